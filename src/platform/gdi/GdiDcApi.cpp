// Device contexts: getting and releasing them, and their state.
#include <algorithm>
#include <utility>

#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/gdi/ScreenSize.h"

namespace {

// Gives null when no registry is current as well as for an unknown handle, so every function below
// fails with 0 or FALSE before touching any state.
DeviceContext* FindDc(HDC dc) {
  GdiRegistry* gdi = GdiRegistry::Current();
  return gdi ? gdi->FindDc(dc) : nullptr;
}

}  // namespace

// The given context is ignored. The new context is a memory context with no window, so it draws
// only into the bitmap selected into it.
HDC CreateCompatibleDC(HDC) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi) return 0;
  return gdi->AddDc(std::make_unique<DeviceContext>(*gdi, DeviceContext::Kind::Memory, nullptr));
}

BOOL DeleteDC(HDC dc) {
  DeviceContext* context = FindDc(dc);
  // Only memory contexts can be deleted here; a window or paint context gives FALSE. Current()
  // cannot be null at this point, because FindDc found the context through it.
  if (!context || context->kind != DeviceContext::Kind::Memory) return FALSE;
  return GdiRegistry::Current()->DeleteDc(dc) ? TRUE : FALSE;
}

int GetDeviceCaps(HDC dc, int index) {
  if (!FindDc(dc)) return 0;
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case HORZRES:
      return ScreenWidth();
    case VERTRES:
      return ScreenHeight();
    case HORZSIZE:
      // Millimetres at 96 dots per inch are pixels * 25.4 / 96, kept in integers as * 254 / 960
      // and truncated: a width of 640 gives 162560 / 960 = 169.
      return ScreenWidth() * 254 / 960;
    case VERTSIZE:
      return ScreenHeight() * 254 / 960;
    case BITSPIXEL:
      // A 4-bit, one-plane, 16-colour screen, in line with the colour scheme GetSysColor reports.
      return 4;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return 16;
    default:
      return 0;
  }
}

UINT SetTextAlign(HDC dc, UINT align) {
  DeviceContext* context = FindDc(dc);
  if (!context) return 0;
  return std::exchange(context->textAlign, align);
}

int SetBkMode(HDC dc, int mode) {
  DeviceContext* context = FindDc(dc);
  // Any other mode is refused: the current mode stays and 0 is returned.
  if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(context->bkMode, mode);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDc(dc);
  if (!context) return 0;
  // The high byte is cleared, so the stored colour, and the previous value a later call returns,
  // is plain RGB.
  return std::exchange(context->bkColor, color & 0x00FFFFFF);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDc(dc);
  if (!context) return 0;
  return std::exchange(context->textColor, color & 0x00FFFFFF);
}

DWORD MoveTo(HDC dc, int x, int y) {
  POINT previous;
  if (!MoveToEx(dc, x, y, &previous)) return 0;
  // Each coordinate is cut to 16 bits, so an x of -1 comes back as 0xFFFF. A failed call also
  // gives 0, the same as a previous position of (0, 0).
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* context = FindDc(dc);
  if (!context) return FALSE;
  if (previous) *previous = context->position;
  context->position = {x, y};
  return TRUE;
}

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOWFRAME:
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
      return RGB(0, 0, 0);
    case COLOR_BTNFACE:
      return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT:
      return RGB(128, 128, 128);
    // Every other index gives white, including COLOR_WINDOW, COLOR_BTNHIGHLIGHT and unknown
    // indices.
    default:
      return RGB(255, 255, 255);
  }
}
