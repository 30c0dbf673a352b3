#include "app/TMainWindow.h"

TMainWindow::TMainWindow(TWindow* parent, const char* title) : TWindow(parent, title) {
  Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  Attr.X = 130;
  Attr.Y = 50;
  Attr.W = 325;
  Attr.H = 200;
}
