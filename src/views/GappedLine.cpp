/*
 * Moves to the first point after a break, and draws a line otherwise.
 */
#include "views/GappedLine.h"

#include "platform/context/Api.h"

void GappedLine::Add(int x, int y) {
  if (drawing_) {
    LineTo(dc_, x, y);
  } else {
    MoveTo(dc_, x, y);
  }
  SetPixel(dc_, x, y, colour_);
  drawing_ = true;
}
