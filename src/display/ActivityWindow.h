#pragma once

#include "platform/kernel/WinTypes.h"

// Where a load activity draws: the main window and the heights of the two bars that frame its
// activity area. The main window hands one to the activity on every tick.
struct ActivityWindow {
  HWND Window = 0;
  int ToolBarHeight = 0;
  int StatusBarHeight = 0;

  // The client rectangle less the toolbar at the top and the status bar at the bottom, taken
  // afresh from the window on every call.
  RECT Area() const;
};

// Whether an area has no pixels (a minimised or squeezed window): activities then draw nothing.
bool IsEmptyArea(const RECT& area);
