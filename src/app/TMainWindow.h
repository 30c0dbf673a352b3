#pragma once

#include "platform/TWindow.h"

// The program's main window.
class TMainWindow : public TWindow {
 public:
  TMainWindow(TWindow* parent, const char* title);
};
