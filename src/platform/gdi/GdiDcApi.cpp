// Device contexts: getting and releasing them, and their state.
#include <algorithm>
#include <utility>

#include "platform/core/PlatformCore.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/gdi/Surface.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"

namespace {

DeviceContext* FindDc(HDC dc) {
  GdiRegistry* gdi = GdiRegistry::Current();
  return gdi ? gdi->FindDc(dc) : nullptr;
}

}  // namespace

HDC GetDC(HWND window) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi) return 0;
  // Window 0 gives a context that only answers questions about the screen.
  if (window && !Platform::Current().Core().Find(window)) return 0;
  return gdi->AddDc(std::make_unique<DeviceContext>(*gdi, DeviceContext::Kind::Window, window));
}

int ReleaseDC(HWND, HDC dc) {
  DeviceContext* context = FindDc(dc);
  if (!context || context->kind != DeviceContext::Kind::Window) return 0;
  context->MarkChanged();
  GdiRegistry::Current()->DeleteDc(dc);
  return 1;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* ps) {
  if (!ps) return 0;
  *ps = {};
  GdiRegistry* gdi = GdiRegistry::Current();
  TWindow* target = gdi ? Platform::Current().Core().Find(window) : nullptr;
  if (!target || !target->GetSurface()) return 0;
  BOOL erase = FALSE;
  RECT paint = target->TakeInvalidRect(erase);
  const QImage& image = target->GetSurface()->Image();
  paint.left = std::max(paint.left, 0);
  paint.top = std::max(paint.top, 0);
  paint.right = std::min(paint.right, image.width());
  paint.bottom = std::min(paint.bottom, image.height());
  if (paint.right <= paint.left || paint.bottom <= paint.top) paint = {};

  auto context = std::make_unique<DeviceContext>(*gdi, DeviceContext::Kind::Paint, window);
  context->paintClip =
      QRect(paint.left, paint.top, paint.right - paint.left, paint.bottom - paint.top);
  DeviceContext& dc = *context;
  ps->hdc = gdi->AddDc(std::move(context));
  ps->rcPaint = paint;
  // The background is erased here with the class brush; only a window without one is left
  // to erase for itself.
  ps->fErase = erase;
  if (erase) {
    if (const GdiObject* background = gdi->Find(target->WindowClass().hbrBackground)) {
      dc.FillWith(paint, *background);
      ps->fErase = FALSE;
    }
  }
  return ps->hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps) return;
  DeviceContext* context = FindDc(ps->hdc);
  if (!context || context->kind != DeviceContext::Kind::Paint) return;
  context->MarkChanged();
  GdiRegistry::Current()->DeleteDc(ps->hdc);
}

HDC CreateCompatibleDC(HDC) {
  GdiRegistry* gdi = GdiRegistry::Current();
  if (!gdi) return 0;
  return gdi->AddDc(std::make_unique<DeviceContext>(*gdi, DeviceContext::Kind::Memory, nullptr));
}

BOOL DeleteDC(HDC dc) {
  DeviceContext* context = FindDc(dc);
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
      return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
      return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
      return GetSystemMetrics(SM_CXSCREEN) * 254 / 960;
    case VERTSIZE:
      return GetSystemMetrics(SM_CYSCREEN) * 254 / 960;
    case BITSPIXEL:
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
  if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(context->bkMode, mode);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDc(dc);
  if (!context) return 0;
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
    default:
      return RGB(255, 255, 255);
  }
}
