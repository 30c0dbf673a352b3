// The device contexts of a window: GetDC for drawing at any time, BeginPaint and EndPaint for a
// paint handler. Each draws on the surface the window handed to the drawing registry.
#include <algorithm>
#include <utility>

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
  if (window && !TWindow::FromHandle(window)) return 0;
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
  TWindow* target = gdi ? TWindow::FromHandle(window) : nullptr;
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
