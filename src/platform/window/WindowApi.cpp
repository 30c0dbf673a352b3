/*
 * Provides the window functions on top of TWindow objects, their WindowPeer widgets and the
 * current Kernel. Most calls first turn the handle into its TWindow with TWindow::FromHandle and
 * give FALSE, 0 or nothing when there is none; those that touch widgets also need a peer.
 * Messages, timers, capture, the cursor and the shift state go through the Kernel. Showing, moving
 * and titling go to the peer's Qt widgets, and beeps go to the Bell service.
 */
#include "platform/window/WindowApi.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gdi/ScreenSize.h"
#include "platform/gdi/Surface.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/sound/Bell.h"
#include "platform/window/ClientView.h"
#include "platform/window/FrameMetrics.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

Kernel& TheKernel() {
  return Kernel::Current();
}

}  // namespace

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return TheKernel().Post(window, message, wParam, lParam) ? TRUE : FALSE;
}

// The message is only recorded on the window, and FirstPaintDone posts it later; FALSE means only
// that the handle is unknown.
BOOL PostAfterFirstPaint(HWND window, UINT message) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target) return FALSE;
  target->HoldForFirstPaint(message);
  return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return TheKernel().Send(window, message, wParam, lParam);
}

BOOL IsWindow(HWND window) {
  return TWindow::FromHandle(window) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int showCommand) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target || !target->GetPeer()) return FALSE;
  QWidget* top = target->GetPeer()->TopWidget();
  // The result is whether the top widget was visible before the command, not whether the command
  // worked: SW_HIDE on a visible window returns TRUE.
  BOOL wasVisible = top->isVisible() ? TRUE : FALSE;
  switch (showCommand) {
    case SW_HIDE:
      top->hide();
      // A hidden window gets no paint, so the message held by PostAfterFirstPaint is released
      // here.
      target->FirstPaintDone();
      // What it owns stays on screen; a minimised owned window would leave nothing to click.
      for (TWindow* owned : target->Children()) {
        if (owned->GetPeer() && owned->GetPeer()->Frame() &&
            owned->GetPeer()->Frame()->isMinimized())
          owned->GetPeer()->Frame()->showNormal();
      }
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      top->showMinimized();
      // A minimised window gets no paint either, so the held message is released here too.
      target->FirstPaintDone();
      break;
    case SW_RESTORE:
      top->showNormal();
      break;
    // Any other command just shows the widget in whatever state it had.
    default:
      top->show();
      break;
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target || !target->GetPeer()) return FALSE;
  return target->GetPeer()->TopWidget()->isVisible() ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target || !target->GetPeer()) return FALSE;
  return target->GetPeer()->TopWidget()->isMinimized() ? TRUE : FALSE;
}

void SetWindowText(HWND window, const char* text) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target) return;
  // A null text becomes an empty title.
  target->Title = text ? text : "";
  if (target->GetPeer()) target->GetPeer()->SetTitle(target->Title.c_str());
  // A control shows its text in its client area.
  if (target->Attr.Style & WS_CHILD) target->Invalidate(nullptr, TRUE);
}

BOOL EnableWindow(HWND window, BOOL enable) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target) return FALSE;
  BOOL wasDisabled = (target->Attr.Style & WS_DISABLED) ? TRUE : FALSE;
  // A window already in the asked state changes nothing and gets no WM_ENABLE; for example, enable
  // TRUE on a window without WS_DISABLED gives wasDisabled FALSE, equal to !enable, so FALSE
  // returns at once.
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    target->Attr.Style &= ~WS_DISABLED;
  } else {
    target->Attr.Style |= WS_DISABLED;
  }
  // The style is changed before WM_ENABLE is sent, so the handler already sees the new state.
  TheKernel().Send(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (TWindow* target = TWindow::FromHandle(window)) target->Invalidate(rect, erase);
}

void GetClientRect(HWND window, RECT* rect) {
  *rect = {};
  TWindow* target = TWindow::FromHandle(window);
  if (!target || !target->GetSurface()) return;
  rect->right = target->GetSurface()->Image().width();
  rect->bottom = target->GetSurface()->Image().height();
}

void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target || !target->GetPeer()) return;
  // Attr holds the outer geometry, so an unchanged position and size returns before any repaint.
  if (target->Attr.X == x && target->Attr.Y == y && target->Attr.W == width &&
      target->Attr.H == height) {
    return;  // nothing moves, nothing to repaint
  }
  target->Attr.X = x;
  target->Attr.Y = y;
  target->Attr.W = width;
  target->Attr.H = height;
  // Child windows have no frame: their outer size is their client size.
  if (target->Attr.Style & WS_CHILD) {
    target->GetSurface()->Resize(width, height);
    target->GetPeer()->Move(x, y, width, height);
  } else {
    int clientW = 0;
    int clientH = 0;
    // For a framed window FrameMetrics turns the outer size into a client size, allowing for a
    // menu bar when one is set.
    FrameMetrics::ClientSize(target->Attr.Style, target->MenuHandle() != 0, width, height, clientW,
                             clientH);
    WindowPeer& peer = *target->GetPeer();
    peer.Move(x, y, clientW, clientH);
    peer.SetClientSize(clientW, clientH);
    // A sizing frame may have kept the window within its limits.
    if (ClientView* view = peer.View()) target->ClientResized(view->width(), view->height());
    // ClientResized sends WM_SIZE, and its handler may destroy the window, so target is not used
    // after that.
    if (!IsWindow(window)) return;
  }
  if (repaint) target->Invalidate(nullptr, TRUE);
}

HWND SetFocus(HWND window) {
  TWindow* target = TWindow::FromHandle(window);
  if (target && target->GetPeer()) target->GetPeer()->TopWidget()->activateWindow();
  // Only the top widget is activated; the previous focus is never reported, so the result is
  // always 0.
  return 0;
}

HWND SetCapture(HWND window) {
  HWND previous = TheKernel().Capture();
  // An unknown handle stores 0, which also releases any capture; the previous holder is returned
  // either way.
  TheKernel().SetCapture(TWindow::FromHandle(window) ? window : 0);
  return previous;
}

void ReleaseCapture() {
  TheKernel().SetCapture(0);
}

HWND GetCapture() {
  // The stored handle is checked again, so a window destroyed while holding the capture reads as
  // 0.
  return TWindow::FromHandle(TheKernel().Capture()) ? TheKernel().Capture() : 0;
}

BOOL BringWindowToTop(HWND window) {
  TWindow* target = TWindow::FromHandle(window);
  if (!target || !target->GetPeer()) return FALSE;
  // A window brought to the top is seen: a minimised one comes back first.
  target->GetPeer()->KeepShown();
  target->GetPeer()->TopWidget()->raise();
  return TRUE;
}

UINT SetTimer(HWND window, UINT id, UINT intervalMs, void*) {
  // The callback argument is ignored; the Kernel delivers each expiry as WM_TIMER.
  return TheKernel().SetTimer(window, id, intervalMs);
}

BOOL KillTimer(HWND window, UINT id) {
  return TheKernel().KillTimer(window, id) ? TRUE : FALSE;
}

HCURSOR LoadCursor(HINSTANCE, const char* name) {
  // The name is a MAKEINTRESOURCE number compared as an integer, and the instance is ignored.
  const auto id = reinterpret_cast<std::uintptr_t>(name);
  if (id != reinterpret_cast<std::uintptr_t>(IDC_ARROW) &&
      id != reinterpret_cast<std::uintptr_t>(IDC_WAIT)) {
    return 0;
  }
  // A system cursor's handle is its number.
  return reinterpret_cast<HCURSOR>(id);
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = TheKernel().Cursor();
  const HCURSOR wait = LoadCursor(0, IDC_WAIT);
  const bool waitBefore = previous == wait;
  const bool waitNow = cursor == wait;
  // Only a change into or out of the wait cursor touches Qt's override stack: setting wait twice
  // pushes once, and the next non-wait cursor pops once, so pushes and pops stay paired.
  TheKernel().SetCursor(cursor);
  // The wait cursor is Qt's override cursor, set once and taken back once.
  if (waitNow && !waitBefore) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (waitBefore && !waitNow) QGuiApplication::restoreOverrideCursor();
  return previous;
}

HCURSOR GetCursor() {
  return TheKernel().Cursor();
}

short GetKeyState(int virtualKey) {
  // Only VK_SHIFT is tracked. 0x8000 as a short has its top bit set, so a down shift reads
  // negative and every other key reads 0.
  return virtualKey == VK_SHIFT && TheKernel().ShiftDown() ? static_cast<short>(0x8000) : 0;
}

void MessageBeep(UINT type) {
  ServiceSlot<Bell>::Get().Ring(type);
}

void DropPendingBeeps() {
  ServiceSlot<Bell>::Get().DropPending();
}

int GetSystemMetrics(int index) {
  // Any index other than SM_CXSCREEN gives the screen height, not only SM_CYSCREEN.
  return index == SM_CXSCREEN ? ScreenWidth() : ScreenHeight();
}
