#pragma once

#include "platform/kernel/WinTypes.h"

// The panels and lines that dialog templates name with the class "Shade". They have no window
// of their own: the dialog draws them on its background, under its controls.
class Shade {
 public:
  static constexpr int RecessedPanel = 1;
  static constexpr int HorizontalLine = 2;
  static constexpr int VerticalLine = 3;
  static constexpr int RaisedLine = 4;

  // Draws a shade of that style into the box (pixels, right and bottom exclusive).
  static void Draw(HDC dc, const RECT& box, int style);
};
