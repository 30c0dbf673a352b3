// The menus of a window: its menu bar and its system menu. The menus themselves live in the
// menu registry; a window only names the one it shows.
#include "platform/kernel/ServiceSlot.h"
#include "platform/menu/MenuApi.h"
#include "platform/menu/MenuRegistry.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"

HMENU GetMenu(HWND window) {
  TWindow* w = TWindow::FromHandle(window);
  return w ? w->MenuHandle() : 0;
}

BOOL SetMenu(HWND window, HMENU menu) {
  TWindow* w = TWindow::FromHandle(window);
  if (!w) return FALSE;
  w->SetMenuHandle(menu);
  ServiceSlot<MenuRegistry>::Get().SetOwner(menu, window, false);
  ServiceSlot<MenuRegistry>::Get().Changed(menu);
  return TRUE;
}

HMENU GetSystemMenu(HWND window, BOOL revert) {
  TWindow* w = TWindow::FromHandle(window);
  if (!w) return 0;
  if (revert) {
    w->ResetSystemMenu();
    return 0;
  }
  return w->SystemMenuHandle();
}
