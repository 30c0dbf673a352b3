/*
 * Compares a window's pixels with an expected colour and returns the mismatches as text, so a
 * failing check prints which pixels differ; every read goes through At on the device context the
 * object holds.
 */
#include "support/WindowPixels.h"

#include <cstdio>

namespace {

// Gives one mismatch with a trailing blank as separator: at 5 with RGB(128, 0, 0) the text is
// "5=000080 ", because a COLORREF keeps blue in its high byte.
std::string Mismatch(int at, COLORREF color) {
  char text[32];
  std::snprintf(text, sizeof text, "%d=%06X ", at, static_cast<unsigned>(color));
  return text;
}

}  // namespace

WindowPixels::WindowPixels(HWND window) : window_(window), dc_(GetDC(window)) {}

WindowPixels::~WindowPixels() {
  ReleaseDC(window_, dc_);
}

std::string WindowPixels::RowExcept(int y, int x0, int x1, COLORREF color) const {
  std::string wrong;
  for (int x = x0; x <= x1; ++x) {
    if (At(x, y) != color) wrong += Mismatch(x, At(x, y));
  }
  return wrong;
}

std::string WindowPixels::ColumnExcept(int x, int y0, int y1, COLORREF color) const {
  std::string wrong;
  for (int y = y0; y <= y1; ++y) {
    if (At(x, y) != color) wrong += Mismatch(y, At(x, y));
  }
  return wrong;
}

int WindowPixels::FirstColumnWith(COLORREF color, int x0, int y0, int x1, int y1) const {
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (At(x, y) == color) return x;
    }
  }
  return -1;
}
