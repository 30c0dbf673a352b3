#pragma once

#include <optional>
#include <vector>

// Finds room for the labels of one axis: each label is a box of its text's width centred on its
// tick. A box that would cross an edge of the window moves inside it; a box that would touch
// one already placed is left out, so labels are offered in order of importance.
class LabelPlacer {
 public:
  explicit LabelPlacer(int windowWidth) : windowWidth_(windowWidth) {}

  // The x to centre a label of this width on in place of x, or none when it has no room.
  std::optional<int> Place(int x, int width);
  // The x to centre a label on so that it stays inside the window, without taking room.
  int Inside(int x, int width) const;

 private:
  struct Box {
    int left;
    int right;  // exclusive
  };

  int windowWidth_;
  std::vector<Box> taken_;
};
