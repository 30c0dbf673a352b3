/*
 * Computes the activity area from the window's current client rectangle, and tests whether a
 * rectangle has no pixels.
 */
#include "display/ActivityWindow.h"

#include "platform/window/WindowApi.h"

RECT ActivityWindow::Area() const {
  RECT area;
  GetClientRect(Window, &area);
  area.top += ToolBarHeight;
  area.bottom -= StatusBarHeight;
  return area;
}

bool IsEmptyArea(const RECT& area) {
  return area.right <= area.left || area.bottom <= area.top;
}
