/*
 * Keeps the drawing objects, device contexts and icons of one platform context in maps keyed by
 * numbers from one shared counter, so object, context and icon handles never collide. The
 * constructor registers the stock pens, brushes and fonts and a 1 x 1 default bitmap, all marked
 * stock so that Delete refuses them and Counts skips them. Each object carries a selection count:
 * AddDc and Select raise it for what a context holds, DeleteDc and replaced selections lower it,
 * and Delete refuses any object whose count is above zero.
 */
#include "platform/gdi/GdiRegistry.h"

#include <cstring>

#include "platform/core/PlatformCore.h"

namespace {

// Handles are the registry's own numbers cast to and from the handle types; the two casts undo
// each other, so Find(ToHandle(id)) looks up id.
HGDIOBJ ToHandle(std::uintptr_t id) {
  return reinterpret_cast<HGDIOBJ>(id);
}
std::uintptr_t ToId(const void* handle) {
  return reinterpret_cast<std::uintptr_t>(handle);
}

// A null brush or pen is still a registered object with a handle; only its null flag says that it
// paints nothing.
GdiObject MakeBrush(COLORREF color, bool null = false) {
  GdiObject brush;
  brush.kind = GdiObject::Kind::Brush;
  brush.color = color;
  brush.null = null;
  return brush;
}

GdiObject MakePen(COLORREF color, bool null = false) {
  GdiObject pen;
  pen.kind = GdiObject::Kind::Pen;
  pen.color = color;
  pen.null = null;
  pen.penStyle = null ? PS_NULL : PS_SOLID;
  return pen;
}

// Fonts made here share one face and family bits; only cell height and weight differ between the
// two stock fonts.
GdiObject MakeFont(int cellHeight, int weight) {
  GdiObject font;
  font.kind = GdiObject::Kind::Font;
  font.logFont.lfHeight = cellHeight;
  font.logFont.lfWeight = weight;
  font.logFont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  std::strcpy(font.logFont.lfFaceName, "Arial");
  return font;
}

}  // namespace

GdiRegistry::GdiRegistry() {
  // Slots of the stock indices not set here keep their 0, which Stock hands back as none.
  stock_[WHITE_BRUSH] = AddStock(MakeBrush(RGB(255, 255, 255)));
  stock_[LTGRAY_BRUSH] = AddStock(MakeBrush(RGB(192, 192, 192)));
  stock_[GRAY_BRUSH] = AddStock(MakeBrush(RGB(128, 128, 128)));
  stock_[DKGRAY_BRUSH] = AddStock(MakeBrush(RGB(64, 64, 64)));
  stock_[BLACK_BRUSH] = AddStock(MakeBrush(RGB(0, 0, 0)));
  stock_[NULL_BRUSH] = AddStock(MakeBrush(0, true));
  stock_[WHITE_PEN] = AddStock(MakePen(RGB(255, 255, 255)));
  stock_[BLACK_PEN] = AddStock(MakePen(RGB(0, 0, 0)));
  stock_[NULL_PEN] = AddStock(MakePen(0, true));
  // The variable-pitch font of dialogs and status lines, and the heavier system font.
  stock_[ANSI_VAR_FONT] = AddStock(MakeFont(13, FW_NORMAL));
  stock_[SYSTEM_FONT] = AddStock(MakeFont(16, FW_BOLD));

  // The default bitmap is one black pixel kept outside stock_ and reached only through
  // DefaultBitmap.
  GdiObject bitmap;
  bitmap.kind = GdiObject::Kind::Bitmap;
  bitmap.image = QImage(1, 1, QImage::Format_RGB32);
  bitmap.image.fill(Qt::black);
  defaultBitmap_ = AddStock(std::move(bitmap));
}

GdiRegistry* GdiRegistry::Current() {
  return Platform::Exists() ? &Platform::Current().Core().Gdi() : nullptr;
}

HGDIOBJ GdiRegistry::AddStock(GdiObject object) {
  object.stock = true;
  return Add(std::move(object));
}

HGDIOBJ GdiRegistry::Add(GdiObject object) {
  std::uintptr_t id = NextHandle();
  objects_.emplace(id, std::move(object));
  return ToHandle(id);
}

GdiObject* GdiRegistry::Find(HGDIOBJ handle) {
  auto it = objects_.find(ToId(handle));
  return it == objects_.end() ? nullptr : &it->second;
}

bool GdiRegistry::Delete(HGDIOBJ handle) {
  auto it = objects_.find(ToId(handle));
  // A pen selected into two contexts has selections 2 and is refused until both contexts let it
  // go.
  if (it == objects_.end() || it->second.stock || it->second.selections > 0) return false;
  objects_.erase(it);
  return true;
}

HGDIOBJ GdiRegistry::Stock(int index) const {
  if (index < 0 || index >= static_cast<int>(stock_.size())) return 0;
  return stock_[index];
}

HDC GdiRegistry::AddDc(std::unique_ptr<DeviceContext> dc) {
  // The context arrives already holding its pen, brush, font and bitmap; each that is a registered
  // object gains a selection here, balancing the Deselect calls of DeleteDc, while 0 or unknown
  // handles are skipped.
  for (HGDIOBJ selected : {dc->pen, dc->brush, dc->font, dc->bitmap}) {
    if (GdiObject* object = Find(selected)) ++object->selections;
  }
  std::uintptr_t id = NextHandle();
  dcs_.emplace(id, std::move(dc));
  return reinterpret_cast<HDC>(id);
}

DeviceContext* GdiRegistry::FindDc(HDC handle) {
  auto it = dcs_.find(ToId(handle));
  return it == dcs_.end() ? nullptr : it->second.get();
}

void GdiRegistry::Deselect(HGDIOBJ handle) {
  // The count never drops below zero, and unknown handles are ignored.
  if (GdiObject* object = Find(handle); object && object->selections > 0) --object->selections;
}

bool GdiRegistry::DeleteDc(HDC handle) {
  auto it = dcs_.find(ToId(handle));
  if (it == dcs_.end()) return false;
  DeviceContext& dc = *it->second;
  // Releasing the four selections before erasing the context is what lets those objects be deleted
  // afterwards.
  for (HGDIOBJ selected : {dc.pen, dc.brush, dc.font, dc.bitmap}) Deselect(selected);
  dcs_.erase(it);
  return true;
}

HGDIOBJ GdiRegistry::Select(DeviceContext& dc, HGDIOBJ handle) {
  GdiObject* object = Find(handle);
  if (!object) return 0;
  HGDIOBJ* slot = nullptr;
  switch (object->kind) {
    case GdiObject::Kind::Pen:
      slot = &dc.pen;
      break;
    case GdiObject::Kind::Brush:
      slot = &dc.brush;
      break;
    case GdiObject::Kind::Font:
      slot = &dc.font;
      break;
    case GdiObject::Kind::Bitmap:
      // A bitmap goes only into a memory context, and into one at a time (the shared default
      // bitmap excepted).
      if (dc.kind != DeviceContext::Kind::Memory) return 0;
      // Reselecting the context's own bitmap passes; a bitmap held by any other context is
      // refused, except the default bitmap, which any number of memory contexts may share, its
      // count rising with each.
      if (dc.bitmap != handle && object->selections > 0 && handle != defaultBitmap_) return 0;
      slot = &dc.bitmap;
      break;
  }
  HGDIOBJ previous = *slot;
  // Selecting what already sits in the slot changes no count; otherwise the old object loses one
  // selection and the new one gains one, so each count matches the slots holding that object.
  if (previous == handle) return previous;
  Deselect(previous);
  ++object->selections;
  *slot = handle;
  return previous;
}

HICON GdiRegistry::AddIcon(const QString& name, const QIcon& icon) {
  std::uintptr_t id = NextHandle();
  // A second icon under the same name gets a new handle and takes the name over; the earlier
  // handle still finds its own icon.
  icons_.emplace(id, icon);
  iconNames_[name] = id;
  return reinterpret_cast<HICON>(id);
}

HICON GdiRegistry::FindIconByName(const QString& name) const {
  auto it = iconNames_.find(name);
  return it == iconNames_.end() ? nullptr : reinterpret_cast<HICON>(it->second);
}

QIcon GdiRegistry::Icon(HICON handle) const {
  auto it = icons_.find(ToId(handle));
  return it == icons_.end() ? QIcon() : it->second;
}

GdiCounts GdiRegistry::Counts() const {
  GdiCounts counts;
  for (const auto& [id, object] : objects_) {
    // Only objects the program made are counted; dcs counts every context, whatever it holds.
    if (object.stock) continue;
    switch (object.kind) {
      case GdiObject::Kind::Pen:
        ++counts.pens;
        break;
      case GdiObject::Kind::Brush:
        ++counts.brushes;
        break;
      case GdiObject::Kind::Font:
        ++counts.fonts;
        break;
      case GdiObject::Kind::Bitmap:
        ++counts.bitmaps;
        break;
    }
  }
  counts.dcs = static_cast<int>(dcs_.size());
  return counts;
}
