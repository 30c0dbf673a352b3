/*
 * Gives drawing tests a memory device context with a bitmap of its own, filled white, and reads
 * drawn pixels back as character rows or as colour counts; the destructor undoes the constructor's
 * steps in reverse order.
 */
#include "support/GdiCanvas.h"

// Members are initialised in declaration order (dc_, bitmap_, previous_), and each of these steps
// uses the result of the one before.
GdiCanvas::GdiCanvas(int width, int height)
    : width_(width),
      height_(height),
      dc_(CreateCompatibleDC(0)),
      bitmap_(CreateCompatibleBitmap(dc_, width, height)),
      previous_(SelectObject(dc_, bitmap_)) {
  // WHITENESS fills the whole bitmap so that undrawn pixels read as white, '.' in Picture.
  PatBlt(dc_, 0, 0, width, height, WHITENESS);
}

GdiCanvas::~GdiCanvas() {
  // The earlier object is selected back before the bitmap is deleted, since a bitmap still
  // selected into a DC cannot be deleted.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

std::vector<std::string> GdiCanvas::Picture(const std::map<COLORREF, char>& legend) const {
  std::vector<std::string> rows;
  for (int y = 0; y < height_; ++y) {
    std::string row;
    for (int x = 0; x < width_; ++x) {
      COLORREF color = At(x, y);
      auto it = legend.find(color);
      // The legend is looked up first, so it can also rename white or black.
      if (it != legend.end()) {
        row += it->second;
      } else {
        row += color == RGB(255, 255, 255) ? '.' : color == RGB(0, 0, 0) ? '#' : '?';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

int GdiCanvas::Count(COLORREF color) const {
  int count = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) count += At(x, y) == color ? 1 : 0;
  }
  return count;
}
