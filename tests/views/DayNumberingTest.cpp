#include <gtest/gtest.h>

#include "views/DayNumbering.h"
#include "views/TChartWindow.h"

namespace {

struct DayCase {
  int year;
  int month;
  int day;
  std::int32_t number;
};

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

TEST(DayNumbering, CarriesMonthsAndDaysOutsideTheirRange) {
  EXPECT_EQ(DayNumbering::DayNumber(1995, 13, 1), DayNumbering::DayNumber(1996, 1, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, 0, 1), DayNumbering::DayNumber(1994, 12, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, -11, 1), DayNumbering::DayNumber(1994, 1, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, 2, 29), DayNumbering::DayNumber(1995, 3, 1));
  EXPECT_EQ(DayNumbering::DayNumber(1995, 3, 0), DayNumbering::DayNumber(1995, 2, 28));
}

TEST(DayNumbering, EveryDayLiesInTheMonthItIsAssignedTo) {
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

TEST(DayNumbering, DateTextsAsTheLogWritesThem) {
  EXPECT_EQ(TChartWindow::DateToDay("15.03.95"), 438);
  EXPECT_EQ(TChartWindow::DateToDay("01.03.96"), 790);
  EXPECT_EQ(TChartWindow::DateToDay("16.12.126"), 12037);
  EXPECT_EQ(TChartWindow::DateToDay("15..03.95"), 438);
  EXPECT_EQ(TChartWindow::DateToDay("01.03.00"), -34274);
}

}  // namespace
