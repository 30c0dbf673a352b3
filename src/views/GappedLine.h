#pragma once

#include "platform/kernel/WinTypes.h"

// A line through points given one after the other, drawn with the device context's pen; a
// break starts it afresh at the next point. Each point is also set in the colour, since LineTo
// leaves out its end point: a point between two breaks still shows.
class GappedLine {
 public:
  GappedLine(HDC dc, COLORREF colour) : dc_(dc), colour_(colour) {}
  void Add(int x, int y);
  void Break() { drawing_ = false; }

 private:
  HDC dc_;
  COLORREF colour_;
  bool drawing_ = false;
};
