/*
 * Holds a static control's text and draws it. SetText bounds the text by TextLen and repaints once
 * the window exists, GetText copies it out with a terminator, and Paint either draws the icon the
 * text names onto the window's surface or draws the translated text one line per newline.
 */
#include "platform/dialog/TStatic.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/gdi/GdiRegistry.h"
#include "platform/gdi/Surface.h"
#include "platform/translate/TranslateApi.h"
#include "platform/window/WindowApi.h"

TStatic::TStatic(TWindow* parent, int id, int textLength)
    : TControl(parent, id), TextLen(textLength) {}

void TStatic::SetText(const char* text) {
  std::string value = text ? text : "";
  // With TextLen 5, "hello" (5 bytes) becomes "hell", leaving room for the terminator; a TextLen
  // of 0 or less sets no bound.
  if (TextLen > 0 && static_cast<int>(value.size()) >= TextLen) {
    value.resize(static_cast<size_t>(TextLen - 1));
  }
  Title = value;
  if (HWindow) Invalidate(nullptr, TRUE);
}

int TStatic::GetText(char* buffer, int size) const {
  if (!buffer || size <= 0) return 0;
  // A size of 1 copies nothing and writes only the terminator.
  int length = std::min(static_cast<int>(Title.size()), size - 1);
  std::memcpy(buffer, Title.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

void TStatic::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r;
  GetClientRect(HWindow, &r);
  if ((ControlStyle() & 0x0F) == SS_ICON) {
    HICON icon = LoadIcon(0, Title.c_str());
    GdiRegistry* gdi = GdiRegistry::Current();
    if (icon && gdi && GetSurface()) {
      QPainter painter(&GetSurface()->Image());
      painter.drawPixmap(0, 0, gdi->Icon(icon).pixmap(32, 32));
      painter.end();
      GetSurface()->Changed();
    }
    return;
  }
  HFONT font = CreateDialogFont();
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, IsEnabled() ? RGB(0, 0, 0) : RGB(128, 128, 128));
  UINT align = (ControlStyle() & 0x0F) == SS_RIGHT    ? TA_RIGHT
               : (ControlStyle() & 0x0F) == SS_CENTER ? TA_CENTER
                                                      : TA_LEFT;
  // Centred text is anchored at half the client width, right-aligned text at its right edge.
  int x = align == TA_RIGHT ? r.right : align == TA_CENTER ? r.right / 2 : 0;
  SetTextAlign(dc, align | TA_TOP);
  int y = 0;
  size_t start = 0;
  // The text as a whole in the language shown, before its lines are drawn one by one.
  const std::string shown = Translate(Title);
  // The <= lets the text after the last newline count, even when empty: "a\nb" draws "a", then "b"
  // one line lower, and an empty text only advances y.
  while (start <= shown.size()) {
    size_t end = shown.find('\n', start);
    if (end == std::string::npos) end = shown.size();
    int length = static_cast<int>(end - start);
    SIZE size;
    GetTextExtentPoint(dc, "X", 1, &size);
    if (length > 0) TextOut(dc, x, y, shown.c_str() + start, length);
    y += size.cy;
    start = end + 1;
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
}
