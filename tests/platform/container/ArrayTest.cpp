/*
 * Tests the owning Array: growth in delta steps, Destroy deleting one entry and shifting the rest,
 * Flush and destruction deleting every entry, and indexing from a lower bound. Each Counted raises
 * a counter of the test's own when deleted, so each test sees exactly how many entries the array
 * deleted.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "platform/container/Array.h"

namespace {

// An entry that counts how many of its kind have been deleted.
class Counted : public Object {
 public:
  Counted(int value, int& deleted) : value_(value), deleted_(deleted) {}
  ~Counted() override { ++deleted_; }
  int IsA() const override { return 300; }
  const char* NameOf() const override { return "Counted"; }
  unsigned HashValue() const override { return static_cast<unsigned>(value_); }
  // The kind is compared first, so the cast only ever meets another Counted.
  bool IsEqual(const Object& other) const override {
    return other.IsA() == IsA() && static_cast<const Counted&>(other).value_ == value_;
  }
  void PrintOn(std::ostream& out) const override { out << value_; }
  int Value() const { return value_; }

 private:
  int value_;
  // Each test declares the counter before its array, so the counter outlives every entry.
  int& deleted_;
};

int ValueAt(const Array& array, int index) {
  return static_cast<const Counted&>(array[index]).Value();
}

}  // namespace

// Bounds 0..10 give 11 slots; the 12th Add grows by the delta to 21, and the 22nd to 31.
TEST(Array, GrowsByDeltaOnlyWhenFull) {
  int deleted = 0;
  Array array(10, 0, 10);
  EXPECT_EQ(array.Capacity(), 11);
  for (int i = 0; i < 11; ++i) array.Add(new Counted(i, deleted));
  EXPECT_EQ(array.Capacity(), 11);
  array.Add(new Counted(11, deleted));
  EXPECT_EQ(array.Capacity(), 21);
  for (int i = 12; i < 22; ++i) array.Add(new Counted(i, deleted));
  EXPECT_EQ(array.Capacity(), 31);
  EXPECT_EQ(array.GetItemsInContainer(), 22);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(ValueAt(array, i), i);

  // Reserving in one step stays on the growth steps.
  array.Reserve(45);
  // From 31 the steps of 10 pass 41, which is short of 45, and stop at 51.
  EXPECT_EQ(array.Capacity(), 51);
}

TEST(Array, DestroyRemovesOneAndMovesTheRestDown) {
  int deleted = 0;
  Array array(10, 0, 10);
  for (int i = 0; i < 4; ++i) array.Add(new Counted(i, deleted));
  array.Destroy(1);
  EXPECT_EQ(deleted, 1);
  ASSERT_EQ(array.GetItemsInContainer(), 3);
  EXPECT_EQ(ValueAt(array, 0), 0);
  EXPECT_EQ(ValueAt(array, 1), 2);
  EXPECT_EQ(ValueAt(array, 2), 3);

  // With entries at 0..2 left, indexes 3 and -1 delete nothing, so the counter stays 1.
  array.Destroy(3);
  array.Destroy(-1);
  EXPECT_EQ(array.GetItemsInContainer(), 3);
  EXPECT_EQ(deleted, 1);
  EXPECT_THROW(array.At(3), std::out_of_range);
}

TEST(Array, FlushAndDestructionDeleteEveryEntry) {
  int deleted = 0;
  {
    // Three slots growing one at a time still hold all five entries before Flush.
    Array array(2, 0, 1);
    for (int i = 0; i < 5; ++i) array.Add(new Counted(i, deleted));
    array.Flush();
    EXPECT_EQ(deleted, 5);
    EXPECT_EQ(array.GetItemsInContainer(), 0);
    for (int i = 0; i < 3; ++i) array.Add(new Counted(i, deleted));
  }
  // Five deleted by Flush and three by the array's destructor.
  EXPECT_EQ(deleted, 8);
}

TEST(Array, IndexesFromItsLowerBound) {
  int deleted = 0;
  // Bounds 1..5 give 5 slots; the first Add lands at index 1, and index 0 lies below the bound.
  Array array(5, 1, 1);
  EXPECT_EQ(array.Capacity(), 5);
  array.Add(new Counted(7, deleted));
  array.Add(new Counted(8, deleted));
  EXPECT_EQ(ValueAt(array, 1), 7);
  EXPECT_EQ(ValueAt(array, 2), 8);
  EXPECT_THROW(array.At(0), std::out_of_range);
}
