/*
 * Implements Array as a vector of unique_ptr with its own logical capacity, kept apart from the
 * vector's, and a version number taken from a process-wide counter that each change bumps.
 */
#include "platform/container/Array.h"

#include <algorithm>
#include <atomic>
#include <ostream>
#include <stdexcept>

namespace {

// Atomic, so arrays used from different threads still never get the same version.
std::atomic<std::uint64_t> lastVersion{0};

}  // namespace

// An upper bound below lower gives capacity 0; e.g. Array(9) has room for 10 entries and lower
// bound 0.
Array::Array(int upper, int lower, int delta)
    : lower_(lower), delta_(delta), capacity_(upper >= lower ? upper - lower + 1 : 0) {
  items_.reserve(static_cast<size_t>(capacity_));
  Changed();
}

void Array::Changed() {
  version_ = ++lastVersion;
}

Array::~Array() = default;

bool Array::IsEqual(const Object& other) const {
  if (other.IsA() != IsA()) return false;
  const auto& that = static_cast<const Array&>(other);
  if (that.items_.size() != items_.size()) return false;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]->IsEqual(*that.items_[i])) return false;
  }
  return true;
}

void Array::PrintOn(std::ostream& out) const {
  out << NameOf() << " {";
  for (const auto& item : items_) {
    out << ' ';
    item->PrintOn(out);
  }
  out << " }";
}

void Array::Add(Object* item) {
  // Owned before growing, so the item is deleted even if reserving or push_back throws.
  std::unique_ptr<Object> owned(item);
  if (GetItemsInContainer() >= capacity_) Grow(GetItemsInContainer() + 1);
  items_.push_back(std::move(owned));
  Changed();
}

void Array::Destroy(int index) {
  // Indexes are shifted by the lower bound: with lower 1, index 1 is the first entry.
  int position = index - lower_;
  if (position < 0 || position >= GetItemsInContainer()) return;
  items_.erase(items_.begin() + position);
  Changed();
}

void Array::Flush() {
  items_.clear();
  Changed();
}

void Array::Reserve(int count) {
  if (count > capacity_) Grow(count);
}

Object& Array::At(int index) const {
  int position = index - lower_;
  if (position < 0 || position >= GetItemsInContainer()) {
    throw std::out_of_range("Array index out of range");
  }
  return *items_[static_cast<size_t>(position)];
}

// The array grows in steps of delta (at least one place). The vector underneath grows on its
// own geometric schedule, so many small steps stay cheap.
void Array::Grow(int needed) {
  int step = delta_ > 0 ? delta_ : 1;
  int missing = needed - capacity_;
  // Rounds the shortfall up to whole steps: with capacity 10, delta 4 and needed 11, missing is 1,
  // which is one step, so capacity becomes 14.
  capacity_ += (missing + step - 1) / step * step;
  if (static_cast<size_t>(capacity_) > items_.capacity()) {
    items_.reserve(std::max(static_cast<size_t>(capacity_), items_.capacity() * 2));
  }
}
