#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "platform/testing/DialogDriver.h"
#include "state/ProgramState.h"
#include "support/RunFixture.h"

namespace {

constexpr int kList = 1101;
constexpr int kDelete = 1103;
constexpr const char* kLog = "3\r\n50\r\n14.03.95\r\n60\r\n15.03.95\r\n70\r\n16.03.95\r\n";

// What the user does during a run that has written its records of minutes 1 and 2.
enum class Step {
  DeleteFirstOk,           // delete the entry 50 in the list and press OK
  DeleteFirstCancel,       // the same, then Cancel
  OpenListCancel,          // open the list and close it with Cancel
  OpenChart,               // open the chart window (it stays open)
  RecordThenDeleteCancel,  // in the list: the minute record of minute 3, then delete, Cancel
  DeleteThenRecordCancel,  // in the list: delete, the minute record of minute 3, then Cancel
  Stop,                    // STOP, answered Yes
};

struct KeepCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<int> kept;  // the stored entries the user kept
  int runMinutes;         // the run's entry in the file afterwards
};

void PrintTo(const KeepCase& c, std::ostream* out) {
  *out << c.name;
}

class RunEntryKeptTest : public RunFixture, public ::testing::WithParamInterface<KeepCase> {
 protected:
  // The log file of the kept entries and the run with these minutes, written today.
  static std::string FileOf(const std::vector<int>& kept, int runMinutes) {
    std::string text = std::to_string(kept.size() + 1) + "\r\n";
    for (int m : kept) text += std::to_string(m) + "\r\n" + DateOf(m) + "\r\n";
    return text + std::to_string(runMinutes) + "\r\n16.12.126\r\n";
  }
  static std::string DateOf(int minutes) { return std::to_string(minutes / 10 + 9) + ".03.95"; }

  // Opens the list dialog; play acts the user inside it and must close it.
  void InList(const std::function<void(HWND)>& play) {
    platform.SetModalHook(play);
    Command(131);
    platform.SetModalHook(nullptr);
  }

  void Do(Step step) {
    switch (step) {
      case Step::DeleteFirstOk:
      case Step::DeleteFirstCancel:
        InList([step](HWND dialog) {
          DialogDriver::SelectLines(dialog, kList, {0});
          DialogDriver::Click(dialog, kDelete);
          DialogDriver::Click(dialog, step == Step::DeleteFirstOk ? IDOK : IDCANCEL);
        });
        break;
      case Step::OpenListCancel:
        InList([](HWND dialog) { DialogDriver::Click(dialog, IDCANCEL); });
        break;
      case Step::OpenChart:
        Command(132);
        break;
      case Step::RecordThenDeleteCancel:
      case Step::DeleteThenRecordCancel:
        InList([this, step](HWND dialog) {
          if (step == Step::RecordThenDeleteCancel) AdvanceTo(3);
          DialogDriver::SelectLines(dialog, kList, {0});
          DialogDriver::Click(dialog, kDelete);
          if (step == Step::DeleteThenRecordCancel) AdvanceTo(3);
          DialogDriver::Click(dialog, IDCANCEL);
        });
        break;
      case Step::Stop:
        Command(122);
        break;
    }
  }
};

TEST_P(RunEntryKeptTest, TheFileHoldsTheKeptEntriesAndTheRun) {
  const KeepCase& c = GetParam();
  StartIn(Discharge, "", kLog);
  AnswerMessageBoxes(IDYES);
  StartRun();
  AdvanceTo(2);
  for (Step step : c.steps) Do(step);
  const bool stopped = c.steps.back() == Step::Stop;
  if (!stopped) AdvanceTo(c.runMinutes);

  EXPECT_EQ(folder.Read("dischrge.txt"), FileOf(c.kept, c.runMinutes));
  std::vector<std::string> stored;
  for (int m : c.kept) stored.push_back(std::to_string(m) + "@" + DateOf(m));
  if (stopped) stored.push_back(std::to_string(c.runMinutes) + "@16.12.126");
  EXPECT_EQ(RunLogEntries(), stored);
  EXPECT_EQ(AskedBoxes().find("Minutendatei"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    All, RunEntryKeptTest,
    ::testing::Values(
        KeepCase{
            "DeleteOkThenReopenList", {Step::DeleteFirstOk, Step::OpenListCancel}, {60, 70}, 3},
        KeepCase{"DeleteOkThenOpenChart", {Step::DeleteFirstOk, Step::OpenChart}, {60, 70}, 3},
        KeepCase{"DeleteOkWithChartOpen", {Step::OpenChart, Step::DeleteFirstOk}, {60, 70}, 3},
        KeepCase{"DeleteOkThenStop", {Step::DeleteFirstOk, Step::Stop}, {60, 70}, 2},
        KeepCase{"DeleteCancelThenStop", {Step::DeleteFirstCancel, Step::Stop}, {50, 60, 70}, 2},
        KeepCase{"RecordWhileOpenThenDeleteCancelThenStop",
                 {Step::RecordThenDeleteCancel, Step::Stop},
                 {50, 60, 70},
                 3},
        KeepCase{"DeleteThenRecordWhileOpenThenCancelThenStop",
                 {Step::DeleteThenRecordCancel, Step::Stop},
                 {50, 60, 70},
                 3},
        KeepCase{"ReopenListTwiceInOneMinute",
                 {Step::OpenListCancel, Step::OpenListCancel},
                 {50, 60, 70},
                 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A log without its owner's write permission is protected, also from root: the first minute
// record fails with the file error, the run ends and the file stays as it was.
TEST_F(RunEntryKeptTest, AWriteProtectedLogEndsTheRunAtItsFirstRecord) {
  StartIn(Discharge, "", kLog);
  ASSERT_EQ(::chmod(folder.File("dischrge.txt").c_str(), 0444), 0);
  AnswerMessageBoxes(IDOK);
  StartRun();
  AdvanceTo(1);
  EXPECT_TRUE(IsIdle());
  const std::string asked = AskedBoxes();
  EXPECT_EQ(asked.rfind("Minutendatei schreiben|", 0), 0u) << asked;
  EXPECT_EQ(folder.Read("dischrge.txt"), kLog);
  struct stat info {};
  ASSERT_EQ(::stat(folder.File("dischrge.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

}  // namespace
