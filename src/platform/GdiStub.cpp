// Placeholder for the drawing layer: paints validate the window and draw nothing.
#include "platform/GdiApi.h"
#include "platform/PlatformCore.h"
#include "platform/TWindow.h"

HGDIOBJ GetStockObject(int index) {
  return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(1000 + index));
}

HDC BeginPaint(HWND window, PAINTSTRUCT* ps) {
  *ps = {};
  if (TWindow* w = Platform::Current().Core().Find(window))
    ps->rcPaint = w->TakeInvalidRect(ps->fErase);
  return 0;
}

void EndPaint(HWND, const PAINTSTRUCT*) {}
HDC GetDC(HWND) {
  return 0;
}
int ReleaseDC(HWND, HDC) {
  return 1;
}
