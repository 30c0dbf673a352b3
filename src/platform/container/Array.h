#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/container/Object.h"

// An owning, growable array of Objects, indexed from its lower bound without gaps in the order
// of adding. It starts with room for upper − lower + 1 entries and, when an entry is added to a
// full array, makes room for delta more. Removing an entry deletes it.
class Array : public Object {
 public:
  Array(int upper, int lower = 0, int delta = 0);
  ~Array() override;

  int IsA() const override { return ArrayClass; }
  const char* NameOf() const override { return "Array"; }
  unsigned HashValue() const override { return 0; }
  // Equal when the other is of the same class and holds pairwise equal entries.
  bool IsEqual(const Object& other) const override;
  void PrintOn(std::ostream& out) const override;

  int GetItemsInContainer() const { return static_cast<int>(items_.size()); }
  // The number of entries the array has room for before it grows again.
  int Capacity() const { return capacity_; }

  // Takes ownership of item and puts it at the end.
  void Add(Object* item);
  // Removes and deletes the entry at index; the later entries move down one place. An index
  // outside the array is ignored.
  void Destroy(int index);
  // Removes and deletes all entries.
  void Flush();
  // Makes room for at least count entries in one step, as a loader that knows its size does;
  // the capacity stays on the array's growth steps.
  void Reserve(int count);

  // A number that changes with every Add, Destroy and Flush and that no other array has had:
  // whoever keeps something made from the entries knows by it whether that is still theirs.
  std::uint64_t Version() const { return version_; }

  // The entry at index; throws std::out_of_range outside the array.
  Object& At(int index) const;
  Object& operator[](int index) const { return At(index); }

 private:
  void Grow(int needed);
  void Changed();

  std::vector<std::unique_ptr<Object>> items_;
  int lower_;
  int delta_;
  int capacity_;
  std::uint64_t version_ = 0;
};
