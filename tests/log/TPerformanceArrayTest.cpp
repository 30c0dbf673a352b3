/*
 * Checks that a performance array hands back a stored record's minutes and date by index, and that
 * both the record and the array report their class number and name, a zero hash, no equality even
 * with themselves, and print nothing.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "log/TPerformanceArray.h"
#include "log/TPerformanceRecord.h"

TEST(TPerformanceArray, ClassIdentityAndGetRecord) {
  TPerformanceArray log(10, 0, 10);
  log.Add(new TPerformanceRecord(120, {95, 14, 3}));
  log.Add(new TPerformanceRecord(42, {105, 7, 1}));

  std::int16_t minutes = 0;
  LogDate date;
  // Index 1 is the second record added, so its brace list {105, 7, 1} comes back as year 105, day
  // 7, month 1.
  log.GetRecord(1, minutes, date);
  EXPECT_EQ(minutes, 42);
  EXPECT_EQ(date.Day, 7);
  EXPECT_EQ(date.Month, 1);
  EXPECT_EQ(date.Year, 105);

  const TPerformanceRecord& record = static_cast<const TPerformanceRecord&>(log[0]);
  EXPECT_EQ(record.IsA(), 260);
  EXPECT_STREQ(record.NameOf(), "TPerformanceRecord");
  EXPECT_EQ(record.HashValue(), 0u);
  EXPECT_FALSE(record.IsEqual(record));
  EXPECT_EQ(log.IsA(), 261);
  EXPECT_STREQ(log.NameOf(), "TPerformanceArray");
  EXPECT_FALSE(log.IsEqual(log));

  std::ostringstream printed;
  log.PrintOn(printed);
  record.PrintOn(printed);
  EXPECT_EQ(printed.str(), "");
}
