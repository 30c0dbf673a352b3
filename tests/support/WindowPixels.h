#pragma once

#include <string>

#include "platform/window/WindowApi.h"

// Reads a window's client surface through a window device context held for the object's
// lifetime. Colours are compared as COLORREF.
class WindowPixels {
 public:
  explicit WindowPixels(HWND window);
  ~WindowPixels();
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  // The columns from x0 to x1 (both included) of row y that do not have the colour, as
  // "x=colour" texts; empty when the whole run has it.
  std::string RowExcept(int y, int x0, int x1, COLORREF color) const;
  // The same for rows y0 to y1 of column x.
  std::string ColumnExcept(int x, int y0, int y1, COLORREF color) const;
  // The leftmost column in the box (both ends included) that holds a pixel of the colour;
  // -1 when there is none.
  int FirstColumnWith(COLORREF color, int x0, int y0, int x1, int y1) const;

 private:
  HWND window_;
  HDC dc_;
};
