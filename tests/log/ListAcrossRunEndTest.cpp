// The list dialog open while a run ends, by the mains coming back or by STOP: OK takes only the
// user's deletion to the log and the history, Cancel takes nothing, and the run that ended under
// the dialog is kept whole either way.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "history/History.h"
#include "history/HistoryStore.h"
#include "platform/battery/BatteryApi.h"
#include "platform/core/Api.h"
#include "platform/testing/DialogDriver.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"

namespace {

constexpr int kList = 1101;
constexpr int kDelete = 1103;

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

class ListAcrossRunEndTest : public ProgramFixture, public ::testing::WithParamInterface<EndCase> {
 protected:
  ~ListAcrossRunEndTest() override { CloseHistory(); }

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
};

TEST_P(ListAcrossRunEndTest, TheRunThatEndedIsKeptAndOnlyTheUsersDeletionIsTaken) {
  const EndCase& c = GetParam();
  WriteBattery("StartOnBattery", "1");
  WriteBattery("StopOnMains", "1");
  WriteBattery("MinimumMinutes", "0");
  WriteSetting("StartMode", "1");
  SetBatteryOverride(LaptopBattery(true));
  StartProgram();
  for (int minutes : {1, 2, 3}) UnpluggedRun(minutes);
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
      PostMessage(Main()->HWindow, WM_COMMAND, 122, 0);
      platform.ProcessMessages();
    }
    ASSERT_FALSE(Main()->GetStopwatch().IsRunning());
    // The list still shows the user's copy.
    EXPECT_EQ(DialogDriver::Lines(dialog, kList).size(), 2u);
    DialogDriver::Click(dialog, c.button);
  });
  Command(131);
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

}  // namespace
