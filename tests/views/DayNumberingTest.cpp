/*
 * Tests DayNumbering. DayNumber turns a year, month and day into a day count with 1 January 1994
 * as 0, and YearAndMonth finds the month that holds a given count. The tests check known dates,
 * months and days outside their ranges, that YearAndMonth and DayNumber agree, and dates read from
 * a log file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "log/LogFile.h"
#include "log/TPerformanceArray.h"
#include "runs/LoggedRuns.h"
#include "support/TempFolder.h"
#include "views/DayNumbering.h"

namespace {

struct DayCase {
  int year;
  int month;
  int day;
  std::int32_t number;
};

// 1994 has 365 days, so its last day is 364. Because 1996 is a leap year, 29 February is 789 and 1
// March is 790. Dates before 1994 are negative, down to year 1.
TEST(DayNumbering, CountsDaysOfTheRealCalendarFrom1994) {
  const DayCase cases[] = {
      {1994, 1, 1, 0},       {1994, 12, 31, 364},  {1995, 3, 15, 438}, {1996, 2, 29, 789},
      {1996, 3, 1, 790},     {1999, 12, 31, 2190}, {2000, 3, 1, 2251}, {2026, 1, 1, 11688},
      {2026, 12, 16, 12037}, {1900, 3, 1, -34274}, {1, 1, 1, -727928},
  };
  for (const DayCase& c : cases) {
    EXPECT_EQ(DayNumbering::DayNumber(c.year, c.month, c.day), c.number)
        << c.day << "." << c.month << "." << c.year;
  }
}

// Month 13 carries into January of the next year and month 0 back into December. 29 February 1995
// carries into March, and day 0 is the last day of the month before.
TEST(DayNumbering, CarriesMonthsAndDaysOutsideTheirRange) {
  EXPECT_EQ(DayNumbering::DayNumber(1995, 13, 1), DayNumbering::DayNumber(1996, 1, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, 0, 1), DayNumbering::DayNumber(1994, 12, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, -11, 1), DayNumbering::DayNumber(1994, 1, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, 2, 29), DayNumbering::DayNumber(1995, 3, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, 3, 0), DayNumbering::DayNumber(1995, 2, 28));
}

TEST(DayNumbering, EveryDayLiesInTheMonthItIsAssignedTo) {
  // Steps by 97 over ±800000 days. The check uses month + 1, which can be 13 and depends on the
  // carry tested above.
  for (std::int32_t day = -800000; day <= 800000; day += 97) {
    int year;
    int month;
    DayNumbering::YearAndMonth(day, year, month);
    ASSERT_GE(month, 1);
    ASSERT_LE(month, 12);
    ASSERT_LE(DayNumbering::DayNumber(year, month, 1), day) << day;
    ASSERT_GT(DayNumbering::DayNumber(year, month + 1, 1), day) << day;
  }
}

// The log writes the year counted from 1900; its entries reach the chart as full dates.
TEST(DayNumbering, LogEntriesFallOnTheDaysTheirDatesName) {
  TempFolder folder;
  // The year fields 95, 96, 126 and 00 must give the same day numbers as the 1995, 1996, 2026 and
  // 1900 dates in the first test.
  folder.Write("log.txt",
               "4\r\n1\r\n15.03.95\r\n2\r\n01.03.96\r\n3\r\n16.12.126\r\n4\r\n01.03.00\r\n");
  TPerformanceArray log(10, 0, 10);
  ASSERT_EQ(LoadLogFile(folder.File("log.txt").c_str(), log), 1);
  std::vector<std::int32_t> days;
  for (const LogEntryKey& entry : LogEntryKeys(log)) {
    days.push_back(DayNumbering::DayNumber(entry.Year, entry.Month, entry.Day));
  }
  EXPECT_EQ(days, (std::vector<std::int32_t>{438, 790, 12037, -34274}));
}

}  // namespace
