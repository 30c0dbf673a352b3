#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/GdiApi.h"

// A memory device context with a white bitmap of its own, for drawing tests. Picture() turns
// the pixels into rows of characters so that a test can compare whole shapes.
class GdiCanvas {
 public:
  GdiCanvas(int width, int height);
  ~GdiCanvas();
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  // White is '.', black '#', the legend names further colours, anything else is '?'.
  std::vector<std::string> Picture(const std::map<COLORREF, char>& legend = {}) const;
  // How many pixels have the colour.
  int Count(COLORREF color) const;

 private:
  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};
