#include "views/LabelPlacer.h"

#include <algorithm>

namespace {

// Blank columns kept between two labels, so that their digits never run together.
constexpr int kGap = 1;

}  // namespace

int LabelPlacer::Inside(int x, int width) const {
  // Text centred on x starts at x − width / 2.
  const int left = x - width / 2;
  if (left + width > windowWidth_) return x - (left + width - windowWidth_);
  if (left < 0) return x - left;
  return x;
}

std::optional<int> LabelPlacer::Place(int x, int width) {
  const int centre = Inside(x, width);
  const Box box{centre - width / 2, centre - width / 2 + width};
  const bool clash = std::any_of(taken_.begin(), taken_.end(), [&box](const Box& other) {
    return box.left < other.right + kGap && other.left < box.right + kGap;
  });
  if (clash) return std::nullopt;
  taken_.push_back(box);
  return centre;
}
