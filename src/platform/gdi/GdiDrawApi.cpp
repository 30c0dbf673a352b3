// Drawing through a device context.
#include <cstring>

#include "platform/gdi/FontResolver.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/translate/TranslateApi.h"

namespace {

DeviceContext* FindDc(HDC dc) {
  GdiRegistry* gdi = GdiRegistry::Current();
  return gdi ? gdi->FindDc(dc) : nullptr;
}

// A negative length means the text ends at its first zero byte.
int TextLength(const char* text, int length) {
  if (!text) return 0;
  return length < 0 ? static_cast<int>(std::strlen(text)) : length;
}

// The text as drawn: in the language the program speaks. Measuring goes the same way, so
// that what is placed by its size is drawn at that size.
QString ShownDrawText(const char* text, int length) {
  length = TextLength(text, length);
  // Untranslated or empty text is decoded as given. Otherwise the translated bytes are decoded, so
  // the drawn width can differ from the width of the program's own string.
  if (!Translating() || length == 0) return FontResolver::Decode(text, length);
  const std::string shown = Translate(std::string_view(text, static_cast<size_t>(length)));
  return FontResolver::Decode(shown.c_str(), static_cast<int>(shown.size()));
}

}  // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* context = FindDc(dc);
  return context && context->DrawRectangle(left, top, right, bottom) ? TRUE : FALSE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* context = FindDc(dc);
  // The registry is read only when the context was found, which is also when Current() is known to
  // be non-null. A handle that is not a brush, such as a pen, gives 0 and draws nothing.
  const GdiObject* fill = context ? GdiRegistry::Current()->Find(brush) : nullptr;
  if (!rect || !fill || fill->kind != GdiObject::Kind::Brush) return 0;
  return context->FillWith(*rect, *fill) ? 1 : 0;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* context = FindDc(dc);
  return context && context->DrawEllipse(left, top, right, bottom) ? TRUE : FALSE;
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  DeviceContext* context = FindDc(dc);
  return context && context->DrawPie(left, top, right, bottom, {x1, y1}, {x2, y2}) ? TRUE : FALSE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  DeviceContext* context = FindDc(dc);
  // An unknown context gives 0xFFFFFFFF, the same value as a point outside the drawing area.
  return context ? context->DrawPixel(x, y, color) : 0xFFFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DeviceContext* context = FindDc(dc);
  return context ? context->ReadPixel(x, y) : 0xFFFFFFFF;
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* context = FindDc(dc);
  return context && context->DrawLineTo(x, y) ? TRUE : FALSE;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
  DeviceContext* context = FindDc(dc);
  if (!context) return FALSE;
  // The text passes through ShownDrawText, as GetTextExtentPoint's does, so text placed by its
  // measured size is drawn at that size.
  return context->DrawText(x, y, ShownDrawText(text, length)) ? TRUE : FALSE;
}

DWORD GetTextExtent(HDC dc, const char* text, int length) {
  SIZE size;
  if (!GetTextExtentPoint(dc, text, length, &size)) return 0;
  // Width and height are each cut to 16 bits: a width of 70000 comes back as 4464. A failed call
  // gives 0.
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size) {
  DeviceContext* context = FindDc(dc);
  if (!context || !size) return FALSE;
  *size = context->TextExtent(ShownDrawText(text, length));
  return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
  DeviceContext* target = FindDc(dest);
  if (!target) return FALSE;
  // An unknown source handle is passed on as null, the same as PatBlt's call without a source.
  // What the raster operation then does is left to Blit.
  return target->Blit(x, y, width, height, FindDc(source), sourceX, sourceY, rop) ? TRUE : FALSE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  DeviceContext* context = FindDc(dc);
  if (!context) return FALSE;
  // There is no source and no source offset: only the brush and the destination take part.
  return context->Blit(x, y, width, height, nullptr, 0, 0, rop) ? TRUE : FALSE;
}
