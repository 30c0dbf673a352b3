// The list dialog open while a run ends, by the mains coming back or by STOP: OK takes only the
// user's deletion to the log and the history, Cancel takes nothing, and the run that ended under
// the dialog is kept whole either way. The chart and the statistics open meanwhile take the run
// in once it has ended, and show the stored runs alone while it goes on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/CommandIds.h"
#include "commands/ControlIds.h"
#include "history/History.h"
#include "history/HistoryStore.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/DialogDriver.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"
#include "views/TChartWindow.h"
#include "views/TPointArray.h"

namespace {

constexpr int kList = ListDialogControls::kListBox;
constexpr int kDelete = ListDialogControls::kDeleteButton;

struct EndCase {
  const char* name;
  bool byMains;  // else STOP from the toolbar
  int button;    // how the list is left
  const char* log;
  std::vector<int> historyMinutes;
};

void PrintTo(const EndCase& c, std::ostream* out) {
  *out << c.name;
}

class AcrossRunEndTest : public ProgramFixture {
 protected:
  ~AcrossRunEndTest() override { CloseHistory(); }

  // Runs start when the mains goes and end when it comes back.
  void StartWithRuns(const std::vector<int>& minutes) {
    WriteBattery("StartOnBattery", "1");
    WriteBattery("StopOnMains", "1");
    WriteBattery("MinimumMinutes", "0");
    WriteSetting("StartMode", "1");
    SetBatteryOverride(LaptopBattery(true));
    StartProgram();
    for (int m : minutes) UnpluggedRun(m);
  }

  // One run of these minutes started by unplugging and ended by the mains.
  void UnpluggedRun(int minutes) {
    Supply(LaptopBattery(false));
    platform.AdvanceSeconds(minutes * 60);
    Supply(LaptopBattery(true));
  }
  std::vector<int> HistoryMinutes() {
    HistoryStore store;
    std::vector<int> minutes;
    if (!store.Open(folder.File("zellwart.db"), false, 0)) return minutes;
    for (const HistoryRun& run : store.RunsOfMode(Discharge)) minutes.push_back(run.Minutes);
    return minutes;
  }
  TChartWindow* Chart() {
    return dynamic_cast<TChartWindow*>(platform.Core().Find(ChartWindowHandle));
  }
};

class ListAcrossRunEndTest : public AcrossRunEndTest,
                             public ::testing::WithParamInterface<EndCase> {};

TEST_P(ListAcrossRunEndTest, TheRunThatEndedIsKeptAndOnlyTheUsersDeletionIsTaken) {
  const EndCase& c = GetParam();
  StartWithRuns({1, 2, 3});
  ASSERT_EQ(HistoryMinutes(), (std::vector<int>{1, 2, 3}));

  Supply(LaptopBattery(false));
  platform.AdvanceSeconds(4 * 60);
  AnswerMessageBoxes(IDYES);
  platform.SetModalHook([&](HWND dialog) {
    DialogDriver::SelectLines(dialog, kList, {0});  // the run of one minute
    DialogDriver::Click(dialog, kDelete);
    if (c.byMains) {
      Supply(LaptopBattery(true));
    } else {
      PostMessage(Main()->HWindow, WM_COMMAND, CM_STOP, 0);
      platform.ProcessMessages();
    }
    ASSERT_FALSE(Running());
    // The list still shows the user's copy.
    EXPECT_EQ(DialogDriver::Lines(dialog, kList).size(), 2u);
    DialogDriver::Click(dialog, c.button);
  });
  Command(CM_LIST);
  EXPECT_EQ(folder.Read("dischrge.txt"), c.log);
  EXPECT_EQ(HistoryMinutes(), c.historyMinutes);
}

constexpr const char* kAll =
    "4\r\n1\r\n16.12.126\r\n2\r\n16.12.126\r\n3\r\n16.12.126\r\n4\r\n16.12.126\r\n";
constexpr const char* kWithoutFirst = "3\r\n2\r\n16.12.126\r\n3\r\n16.12.126\r\n4\r\n16.12.126\r\n";

INSTANTIATE_TEST_SUITE_P(
    All, ListAcrossRunEndTest,
    ::testing::Values(EndCase{"MainsThenOk", true, IDOK, kWithoutFirst, {2, 3, 4}},
                      EndCase{"MainsThenCancel", true, IDCANCEL, kAll, {1, 2, 3, 4}},
                      EndCase{"StopThenOk", false, IDOK, kWithoutFirst, {2, 3, 4}},
                      EndCase{"StopThenCancel", false, IDCANCEL, kAll, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AcrossRunEndTest, TheChartTakesInARunThatEndsWhileItIsOpen) {
  StartWithRuns({10, 11, 12});
  Command(CM_CHART);
  TChartWindow* chart = Chart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetPoints().GetItemsInContainer(), 3);
  EXPECT_EQ(chart->GetMaxMinutes(), 15);

  // A run of 20 minutes: while it goes on, the chart shows the stored runs alone.
  Supply(LaptopBattery(false));
  platform.AdvanceSeconds(20 * 60);
  ASSERT_TRUE(Running());
  EXPECT_EQ(chart->GetPoints().GetItemsInContainer(), 3);
  Supply(LaptopBattery(true));
  ASSERT_FALSE(Running());

  // The same window, drawn again with the run that ended.
  ASSERT_EQ(Chart(), chart);
  EXPECT_EQ(chart->GetPoints().GetItemsInContainer(), 4);
  EXPECT_EQ(chart->GetMaxMinutes(), 30);
  // Ended by STOP, a run is taken in as well.
  Supply(LaptopBattery(false));
  platform.AdvanceSeconds(5 * 60);
  AnswerMessageBoxes(IDYES);
  Command(CM_STOP);
  platform.ProcessMessages();
  EXPECT_EQ(chart->GetPoints().GetItemsInContainer(), 5);
  // The chart still blocks a second one.
  EXPECT_EQ(GetMenuState(GetMenu(Main()->HWindow), CM_CHART, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
}

TEST_F(AcrossRunEndTest, TheStatisticsTakeInARunThatEndsWhileTheyAreOpen) {
  StartWithRuns({10, 11, 12});
  std::vector<std::string> counts;
  std::vector<std::string> longest;
  platform.SetModalHook([&](HWND dialog) {
    auto look = [&] {
      counts.push_back(DialogDriver::Text(dialog, StatisticsDialogControls::kFirstValue));
      longest.push_back(DialogDriver::Text(dialog, StatisticsDialogControls::kFirstValue + 6));
    };
    look();
    Supply(LaptopBattery(false));
    platform.AdvanceSeconds(20 * 60);
    look();
    Supply(LaptopBattery(true));
    look();
    DialogDriver::Click(dialog, IDOK);
  });
  Command(CM_STATISTICS);
  EXPECT_EQ(counts, (std::vector<std::string>{"3", "3", "4"}));
  EXPECT_EQ(longest, (std::vector<std::string>{"12 Minuten", "12 Minuten", "20 Minuten"}));
  EXPECT_EQ(StatisticsDialogHandle, HWND{});
}

}  // namespace
