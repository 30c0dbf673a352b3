// Drawing objects: creation, selection, deletion and description.
#include <algorithm>
#include <cstring>

#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/resource/ResourceImage.h"
#include "platform/translate/TranslateApi.h"

namespace {

// A null buffer asks for the size: sizeof(T) is returned and nothing is copied. A short buffer
// gets only the leading bytes; for example, a size of 4 for a LOGPEN copies just lopnStyle. A size
// of zero or less gives 0.
template <typename T>
int CopyOut(const T& value, int size, void* buffer) {
  if (!buffer) return sizeof(T);
  int bytes = std::min(size, static_cast<int>(sizeof(T)));
  if (bytes <= 0) return 0;
  std::memcpy(buffer, &value, bytes);
  return bytes;
}

}  // namespace

GdiCounts LiveGdiObjects() {
  GdiRegistry* gdi = GdiRegistry::Current();
  // All counts are zero when no registry is current.
  return gdi ? gdi->Counts() : GdiCounts{};
}

HGDIOBJ GetStockObject(int index) {
  GdiRegistry* gdi = GdiRegistry::Current();
  return gdi ? gdi->Stock(index) : 0;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi) return 0;
  GdiObject pen;
  pen.kind = GdiObject::Kind::Pen;
  pen.penStyle = style;
  pen.null = style == PS_NULL;
  // A width of 0 or less becomes 1. Only PS_NULL sets null; every other style is stored as given.
  pen.penWidth = std::max(1, width);
  pen.color = color & 0x00FFFFFF;
  return gdi->Add(std::move(pen));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi) return 0;
  GdiObject brush;
  brush.kind = GdiObject::Kind::Brush;
  // The high byte is cleared. A brush made here is never null.
  brush.color = color & 0x00FFFFFF;
  return gdi->Add(std::move(brush));
}

HFONT CreateFontIndirect(const LOGFONT* description) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi || !description) return 0;
  GdiObject font;
  font.kind = GdiObject::Kind::Font;
  // Only the description is copied. The Qt font is resolved when the object is first drawn or
  // measured, through GdiObject::Font.
  font.logFont = *description;
  return gdi->Add(std::move(font));
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi || width <= 0 || height <= 0) return 0;
  GdiObject bitmap;
  bitmap.kind = GdiObject::Kind::Bitmap;
  // The given context is ignored. A size too large to allocate leaves a null image, and then no
  // handle is made.
  bitmap.image = QImage(width, height, QImage::Format_RGB32);
  if (bitmap.image.isNull()) return 0;
  // A new bitmap starts black.
  bitmap.image.fill(Qt::black);
  return gdi->Add(std::move(bitmap));
}

HBITMAP LoadBitmap(HINSTANCE, const char* name) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi) return 0;
  const QString stem = ResourceImage::Stem(name);
  // A picture with words in it has an English twin named with "_EN".
  QImage image = Translating() ? ResourceImage::LoadBitmap(stem + "_EN") : QImage();
  if (image.isNull()) image = ResourceImage::LoadBitmap(stem);
  if (image.isNull()) return 0;
  GdiObject bitmap;
  bitmap.kind = GdiObject::Kind::Bitmap;
  bitmap.image = std::move(image);
  return gdi->Add(std::move(bitmap));
}

HICON LoadIcon(HINSTANCE, const char* name) {
  GdiRegistry* gdi = GdiRegistry::Current();
  QString stem = ResourceImage::Stem(name);
  if (!gdi || stem.isEmpty()) return 0;
  // Icons are cached by stem, so a second load returns the first handle. A failed load caches
  // nothing, so a later call tries again.
  if (HICON known = gdi->FindIconByName(stem)) return known;
  QIcon icon = ResourceImage::LoadIcon(stem);
  return icon.isNull() ? 0 : gdi->AddIcon(stem, icon);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  GdiRegistry* gdi = GdiRegistry::Current();
  DeviceContext* context = gdi ? gdi->FindDc(dc) : nullptr;
  // The registry does the selecting. An unknown context gives 0 before the object is looked up.
  return context ? gdi->Select(*context, object) : 0;
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiRegistry* gdi = GdiRegistry::Current();
  return gdi && gdi->Delete(object) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ handle, int size, void* buffer) {
  GdiRegistry* gdi = GdiRegistry::Current();
  const GdiObject* object = gdi ? gdi->Find(handle) : nullptr;
  if (!object) return 0;
  switch (object->kind) {
    case GdiObject::Kind::Bitmap: {
      BITMAP info;
      info.bmWidth = object->image.width();
      info.bmHeight = object->image.height();
      info.bmWidthBytes = static_cast<int>(object->image.bytesPerLine());
      info.bmPlanes = 1;
      // Every bitmap reports one 32-bit plane. bmType and bmBits keep their zero defaults.
      info.bmBitsPixel = 32;
      return CopyOut(info, size, buffer);
    }
    case GdiObject::Kind::Pen: {
      LOGPEN info;
      info.lopnStyle = object->penStyle;
      // Only the x of lopnWidth carries the width; y stays 0.
      info.lopnWidth = {object->penWidth, 0};
      info.lopnColor = object->color;
      return CopyOut(info, size, buffer);
    }
    case GdiObject::Kind::Brush: {
      LOGBRUSH info;
      info.lbStyle = object->null ? BS_NULL : BS_SOLID;
      info.lbColor = object->color;
      return CopyOut(info, size, buffer);
    }
    case GdiObject::Kind::Font:
      // This is the description the font was created from, not the pixel size it resolves to.
      return CopyOut(object->logFont, size, buffer);
  }
  // This is reached only for a kind outside the four handled above.
  return 0;
}
