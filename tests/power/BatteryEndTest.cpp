// How the battery ends runs: short automatic runs leave no entry, a low battery warns, a
// critical one ends the run with a last record, and questions about a run that ended by itself
// close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/History.h"
#include "history/HistoryStore.h"
#include "history/SqliteStatement.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/kernel/ManualClock.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/RunFixture.h"
#include "ui/TStatusBar.h"

namespace {

BatteryState Battery(bool onMains, BatteryWarning warning = BatteryWarning::None) {
  const bool low = warning != BatteryWarning::None;
  return LaptopBattery(onMains)
      .Percent(low ? 4 : 60)
      .Energy(low ? 2 : 30)
      .Power(10)
      .Warning(warning);
}

class BatteryEndTest : public RunFixture {
 protected:
  ~BatteryEndTest() override { CloseHistory(); }

  void StartWith(const char* startOnBattery, const char* stopOnMains) {
    WriteBattery("StartOnBattery", startOnBattery);
    WriteBattery("StopOnMains", stopOnMains);
    SetBatteryOverride(Battery(true));
    StartIn(Discharge, "", kThreeEntries);
  }
  // The runs of the history, discarded ones too, as "minutes end discarded ran_to_empty".
  std::vector<std::string> AllRuns() {
    HistoryStore store;
    std::vector<std::string> runs;
    if (!store.Open(folder.File("zellwart.db"), false, 0)) return runs;
    SqliteStatement query(store.Connection(),
                          "SELECT minutes, coalesce(end_reason, 'running'), discarded, "
                          "ran_to_empty FROM runs ORDER BY id");
    while (query.Next()) {
      runs.push_back(std::to_string(query.Int(0)) + " " + query.Text(1) + " " +
                     std::to_string(query.Int(2)) + " " + std::to_string(query.Int(3)));
    }
    return runs;
  }
  std::string Notices() const {
    std::string text;
    for (const DesktopNotification& n : platform.NotificationLog())
      text += n.Summary + "|" + n.Body + "|" + n.Kind + "\n";
    return text;
  }
};

TEST_F(BatteryEndTest, AShortAutomaticRunLeavesNoEntryAndIsMarkedDiscarded) {
  StartWith("1", "1");
  Supply(Battery(false));
  ASSERT_TRUE(IsRunning());
  platform.AdvanceSeconds(4 * 60 + 30);
  // Meanwhile it is recorded as usual: a power loss now keeps what was written.
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(4));

  Supply(Battery(true));
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(folder.Read("dischrge.txt"), kThreeEntries);
  EXPECT_EQ(folder.Read("dischrge.bak"), kThreeEntries);
  EXPECT_EQ(RunLogEntries(), ThreeStored());
  EXPECT_EQ(AllRuns(), std::vector<std::string>{"4 mains_back 1 0"});
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
  EXPECT_TRUE(store.RunsOfMode(Discharge).empty());

  // The next one that lasts is kept as ever.
  Supply(Battery(false));
  platform.AdvanceSeconds(5 * 60);
  Supply(Battery(true));
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(5));
}

TEST_F(BatteryEndTest, ARunStartedByHandIsKeptHoweverShort) {
  StartWith("1", "1");
  Supply(Battery(false));
  AnswerMessageBoxes(IDYES);
  Command(122);  // the automatic run, stopped at once
  StartRun();
  AdvanceTo(1);
  Supply(Battery(true));
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(1));
  EXPECT_EQ(AllRuns(), (std::vector<std::string>{"0 stopped 1 0", "1 mains_back 0 0"}));
}

TEST_F(BatteryEndTest, ALowBatteryWarnsOnceAndTheStatusBarSaysSo) {
  StartWith("0", "0");
  Supply(Battery(false, BatteryWarning::Low));
  Supply(Battery(false, BatteryWarning::Low));
  // The desktop names the program; the summary is short and the figures are in the body.
  EXPECT_EQ(Notices(), "Akku schwach|4 %|battery\n");
  EXPECT_EQ(Main()->GetStatusBar()->State(), "schwach · 4 % · 10,0 W · wird ermittelt");
  // On mains the warning no longer holds, even where the battery still reports it.
  Supply(Battery(true, BatteryWarning::Low));
  EXPECT_EQ(Main()->GetStatusBar()->State(), "Netz · 4 % · 10,0 W · wird ermittelt");
}

TEST_F(BatteryEndTest, ACriticalBatteryWithoutARunTakesThePlaceOfTheLowWarning) {
  StartWith("0", "0");
  Supply(Battery(false, BatteryWarning::Low));
  Supply(Battery(false, BatteryWarning::Critical));
  EXPECT_EQ(Notices(),
            "Akku schwach|4 %|battery\n"
            "Akku fast leer|4 %\nSchließen Sie das Netzteil an.|battery\n");
  EXPECT_TRUE(platform.NotificationLog().back().Urgent);
}

struct CutOffCase {
  const char* name;
  BatteryWarning warning;
  std::optional<double> energyWh;
  const char* run;  // minutes, end, discarded, ran to empty
};

class CutOffCases : public BatteryEndTest, public ::testing::WithParamInterface<CutOffCase> {};

TEST_P(CutOffCases, ACriticalBatteryEndsTheRunWithALastRecord) {
  const CutOffCase& c = GetParam();
  StartWith("0", "0");
  Supply(Battery(false));
  StartRun();
  JumpTo(7, 59);
  BatteryState state = Battery(false, c.warning);
  state.EnergyWh = c.energyWh;
  // The question of a stop the user began has lost its reason: it closes.
  platform.SetMessageBoxResponder([&](const MessageBoxRequest&) {
    platform.Manual().AdvanceSeconds(1);
    Supply(state);
    return IDYES;
  });
  Command(122);
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(8));
  EXPECT_EQ(AllRuns(), std::vector<std::string>{c.run});
  EXPECT_EQ(Notices(),
            "Lauf beendet|Der Akku ist gleich leer; der Lauf endet nach 8 Minuten.|run-ended\n");
}

INSTANTIATE_TEST_SUITE_P(
    , CutOffCases,
    ::testing::Values(
        // 2 Wh at 10 W: 12 minutes are left, the run did not run to empty.
        CutOffCase{"Critical", BatteryWarning::Critical, 2.0, "8 cut_off 0 0"},
        CutOffCase{"CriticalWithinThreeMinutesOfEmpty", BatteryWarning::Critical, 0.4,
                   "8 cut_off 0 1"},
        CutOffCase{"ActionWithoutFigures", BatteryWarning::Action, std::nullopt, "8 cut_off 0 1"}),
    [](const ::testing::TestParamInfo<CutOffCase>& info) { return info.param.name; });

TEST_F(BatteryEndTest, AQuitQuestionClosesWhenTheMainsEndsTheRun) {
  StartWith("1", "1");
  Supply(Battery(false));
  ASSERT_TRUE(IsRunning());
  platform.AdvanceSeconds(6 * 60);
  // The user would answer No, but the mains comes back first: nothing stands against quitting.
  platform.SetMessageBoxResponder([&](const MessageBoxRequest&) {
    Supply(Battery(true));
    return IDNO;
  });
  EXPECT_TRUE(Main()->CanClose());
  EXPECT_EQ(AllRuns(), std::vector<std::string>{"6 mains_back 0 0"});
}

}  // namespace
