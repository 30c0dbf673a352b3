#pragma once

#include <memory>
#include <vector>

#include "display/ActivityWindow.h"
#include "platform/kernel/WinTypes.h"

class TWindow;

// The client pixels of a window at one moment, row by row.
struct PixelGrid {
  int Width = 0;
  int Height = 0;
  std::vector<COLORREF> Pixels;

  COLORREF At(int x, int y) const { return Pixels[y * Width + x]; }
  int Count(COLORREF colour) const;
  // The smallest box (exclusive right and bottom) around the pixels of a colour; empty if none.
  RECT Bounds(COLORREF colour) const;
  // How many pixels differ from the given colour within a box.
  int CountOtherThan(COLORREF colour, const RECT& box) const;
};

// A borderless window for the load activities to draw in, with bands for the toolbar and the
// status bar that frame its activity area. The platform context must exist before it.
class ActivityCanvas {
 public:
  ActivityCanvas(int width, int height, int toolBarHeight, int statusBarHeight);
  ~ActivityCanvas();
  ActivityCanvas(const ActivityCanvas&) = delete;
  ActivityCanvas& operator=(const ActivityCanvas&) = delete;

  const ActivityWindow& Target() const { return target_; }
  RECT Area() const { return target_.Area(); }
  RECT Client() const;
  // Paints a box of the client area (bands included) in one colour.
  void Fill(const RECT& box, COLORREF colour);
  PixelGrid Pixels() const;

 private:
  std::unique_ptr<TWindow> window_;
  ActivityWindow target_;
};
