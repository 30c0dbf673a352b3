/*
 * Reads a stored point's day number and minutes back out.
 */
#include "views/TPointArray.h"

#include "views/TPoint.h"

void TPointArray::GetPoint(int index, std::int32_t& x, std::int16_t& y) const {
  const auto& point = static_cast<const TPoint&>(At(index));
  x = point.X;
  y = point.Y;
}
