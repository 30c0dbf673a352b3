// Arithmetic and rectangle helpers of the drawing interface.
#include <cstdint>
#include <limits>

#include "platform/gdi/GdiApi.h"

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t divisor = c;
  // Round half away from zero: add half the divisor in the direction of the result's sign.
  bool negative = (product < 0) != (divisor < 0);
  std::int64_t magnitude = (product < 0 ? -product : product);
  std::int64_t absDivisor = divisor < 0 ? -divisor : divisor;
  std::int64_t quotient = (magnitude + absDivisor / 2) / absDivisor;
  if (negative) quotient = -quotient;
  if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min()) {
    return -1;
  }
  return static_cast<int>(quotient);
}

BOOL PtInRect(const RECT* rect, POINT point) {
  if (!rect) return FALSE;
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                 point.y < rect->bottom
             ? TRUE
             : FALSE;
}

void SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect) *rect = {left, top, right, bottom};
}
