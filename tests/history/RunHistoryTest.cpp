// The history as the program keeps it: runs driven through the main window on the manual clock,
// with the battery's state set by the test.

#include "history/RunHistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramStart.h"
#include "app/TMainApp.h"
#include "commands/CommandIds.h"
#include "history/History.h"
#include "history/HistoryStore.h"
#include "history/HistoryText.h"
#include "log/RunLog.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/kernel/ManualClock.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/DialogDriver.h"
#include "power/BatteryOptions.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/RunFixture.h"
#include "views/TBatteryDayWindow.h"

namespace {

BatteryState Reading(int minute) {
  return BatteryReading()
      .Percent(90.0 - minute)
      .Energy(45.0 - minute * 0.5)
      .Full(50)
      .Design(57)
      .Power(10.0 + minute)
      .Volts(12)
      .Cycles(42);
}

class RunHistoryTest : public RunFixture {
 protected:
  ~RunHistoryTest() override { CloseHistory(); }

  // Runs the clock minute by minute to `minutes`, the battery reading each minute's figures.
  void RunWithBatteryTo(int minutes) {
    for (int minute = 1; minute <= minutes; ++minute) {
      SetBatteryOverride(Reading(minute));
      AdvanceTo(minute);
    }
  }

  // The history as the next issue's windows will read it, through a connection of its own.
  std::vector<HistoryRun> Runs(int mode) {
    HistoryStore store;
    if (!store.Open(folder.File("zellwart.db"), false, 0)) return {};
    return store.RunsOfMode(mode);
  }
  std::vector<MinuteSample> Samples(std::int64_t runId) {
    HistoryStore store;
    if (!store.Open(folder.File("zellwart.db"), false, 0)) return {};
    return store.MinuteSamples(runId);
  }
};

TEST_F(RunHistoryTest, WithoutABatteryTheProgramMakesNoDatabase) {
  StartIn(Discharge, "", kThreeEntries);
  StartRun();
  AdvanceTo(3);
  AnswerMessageBoxes(IDYES);
  Command(122);
  Command(121);
  AdvanceTo(5);
  Command(122);
  CloseHistory();
  EXPECT_EQ(folder.Listing(), "config dischrge.bak dischrge.txt");
  EXPECT_EQ(AskedBoxes(),
            "Entladung stoppen|Wollen Sie die Entladung wirklich abbrechen?|0x14\n"
            "Entladung stoppen|Wollen Sie die Entladung wirklich abbrechen?|0x14\n");
}

TEST_F(RunHistoryTest, ARunWithABatteryIsKeptBesideUnchangedLogs) {
  SetBatteryOverride(Reading(0));
  StartIn(Discharge, "", kThreeEntries);
  StartRun();
  RunWithBatteryTo(3);
  SetBatteryOverride(Reading(4));
  AnswerMessageBoxes(IDYES);
  AdvanceTo(3, 30);
  Command(122);

  // The logs are exactly those of a machine without a battery.
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(3));
  EXPECT_EQ(folder.Read("dischrge.bak"), ThreeEntriesAnd(2));
  EXPECT_EQ(AskedBoxes(), "Entladung stoppen|Wollen Sie die Entladung wirklich abbrechen?|0x14\n");

  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  const HistoryRun& run = runs[0];
  EXPECT_EQ(HistoryText(run),
            "12:00:00-12:03:30 stopped 3 min | 90% 45Wh -> 86% 43Wh | 50/57Wh 42 cycles | 12W");
  const std::vector<MinuteSample> samples = Samples(run.Id);
  ASSERT_EQ(samples.size(), 3u);
  for (int minute = 1; minute <= 3; ++minute) {
    const MinuteSample& sample = samples[static_cast<size_t>(minute - 1)];
    EXPECT_EQ(sample.Minute, minute);
    EXPECT_EQ(sample.Percent, Reading(minute).Percent);
    EXPECT_EQ(sample.EnergyWh, Reading(minute).EnergyWh);
    EXPECT_EQ(sample.PowerW, Reading(minute).PowerW);
    EXPECT_EQ(sample.VoltageV, 12);
  }
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
  ASSERT_EQ(store.WearSamples().size(), 1u);
  EXPECT_EQ(store.WearSamples()[0].CycleCount, 42);
}

TEST_F(RunHistoryTest, EachMinuteKeepsTheRemainingTimeShownThenAndNothingWhileUnknown) {
  SetBatteryOverride(Reading(0));
  StartIn(Discharge, "", kThreeEntries);
  StartRun();
  std::vector<RemainingEstimate> shown;
  for (int minute = 1; minute <= 6; ++minute) {
    SetBatteryOverride(Reading(minute));
    AdvanceTo(minute);
    shown.push_back(Main()->GetRemainingTime().Shown());
  }
  AnswerMessageBoxes(IDYES);
  Command(122);

  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  const std::vector<MinuteSample> samples = Samples(runs[0].Id);
  ASSERT_EQ(samples.size(), 6u);
  EXPECT_EQ(shown[0].Kind, EstimateKind::Settling);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(samples[i].EstimateMinutes,
              shown[i].Known() ? std::optional<int>(shown[i].Minutes) : std::nullopt);
  }
  EXPECT_TRUE(samples.back().EstimateMinutes);
}

// The battery's first answer comes after start-up: the database is made then, and every day the
// program runs with the battery gets its wear sample, with a run or without.
TEST_F(RunHistoryTest, TheBatteryIsSampledOnEveryDayItIsSeen) {
  StartIn(Discharge);
  EXPECT_FALSE(folder.Exists("zellwart.db"));
  SetBatteryOverride(Reading(0));
  platform.ProcessMessages();
  ASSERT_TRUE(folder.Exists("zellwart.db"));

  // Over midnight without a run: the next reading takes the new day's sample.
  platform.Advance(13 * 3600 * 1000LL);
  BatteryState later = Reading(1);
  later.CycleCount = 43;
  SetBatteryOverride(later);
  platform.ProcessMessages();

  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
  const std::vector<WearSample> wear = store.WearSamples();
  ASSERT_EQ(wear.size(), 2u);
  EXPECT_EQ(wear[0].Day, "2026-12-16");
  EXPECT_EQ(wear[0].CycleCount, 42);
  EXPECT_EQ(wear[1].Day, "2026-12-17");
  EXPECT_EQ(wear[1].CycleCount, 43);
  EXPECT_TRUE(store.RunsOfMode(Discharge).empty());
}

TEST_F(RunHistoryTest, TheBatterysWholeDayIsKeptWithoutARunAndShownInItsWindow) {
  StartIn(Discharge);
  // Without a battery the log's menu is as it always was.
  EXPECT_EQ(GetMenuState(GetMenu(Main()->HWindow), CM_BATTERYDAY, MF_BYCOMMAND), 0xFFFFFFFF);
  // Five minutes of readings, each a change, then five of the same: five rows.
  for (int minute = 0; minute < 10; ++minute) {
    SetBatteryOverride(Reading(std::min(minute, 4)));
    platform.ProcessMessages();
    platform.Advance(60 * 1000);
  }
  EXPECT_NE(GetMenuState(GetMenu(Main()->HWindow), CM_BATTERYDAY, MF_BYCOMMAND), 0xFFFFFFFF);
  const std::int64_t now = CurrentTime() / 60;
  const std::vector<DayReading> day = CurrentHistory()->DayReadings(now - 60, now + 1);
  ASSERT_EQ(day.size(), 5u);
  EXPECT_EQ(day[4].Percent, 86);
  EXPECT_EQ(day[4].PowerW, 14);
  EXPECT_EQ(day[4].Minute - day[0].Minute, 4);

  Command(CM_BATTERYDAY);
  TBatteryDayWindow* window = nullptr;
  for (TWindow* child : platform.Core().Find(Main()->HWindow)->Children()) {
    if (auto* found = dynamic_cast<TBatteryDayWindow*>(child)) window = found;
  }
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetMaxPower(), 15);
}

// Every way a run ends, as the history keeps it.
class RunEndTest;
struct EndCase {
  const char* name;
  std::function<void(RunEndTest&)> end;
  RunEnd kept;
};

void PrintTo(const EndCase& c, std::ostream* out) {
  *out << c.name;
}

class RunEndTest : public RunHistoryTest, public ::testing::WithParamInterface<EndCase> {
 public:
  void Stop() { Command(122); }
  void SwitchMode() { Command(111); }
  void MainsBack() {
    CurrentHistory()->RunEnded(Main()->HWindow, RunEnd::MainsBack);
    Command(122);
  }
  // The program's own stop when the battery dialog's switch is on.
  void MainsComesBack() {
    StopOnMains = 1;
    BatteryState mains = Reading(2);
    mains.OnMains = true;
    mains.Status = BatteryStatus::Charging;
    Supply(mains);
  }
  void PowerLoss() {
    app.reset();
    RunLog.reset();
    StartProgram();
  }
};

TEST_P(RunEndTest, TheRunEndsAsItDid) {
  SetBatteryOverride(Reading(0));
  StartIn(Discharge);
  StartRun();
  RunWithBatteryTo(2);
  AnswerMessageBoxes(IDYES);
  GetParam().end(*this);
  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].End, GetParam().kept);
  EXPECT_EQ(runs[0].Minutes, 2);
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n2\r\n16.12.126\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    All, RunEndTest,
    ::testing::Values(EndCase{"Stop", &RunEndTest::Stop, RunEnd::Stopped},
                      EndCase{"ModeSwitch", &RunEndTest::SwitchMode, RunEnd::Stopped},
                      EndCase{"MainsBackBeforeTheStop", &RunEndTest::MainsBack, RunEnd::MainsBack},
                      EndCase{"MainsComesBack", &RunEndTest::MainsComesBack, RunEnd::MainsBack},
                      EndCase{"Quit", [](RunEndTest&) { CloseHistory(); }, RunEnd::Quit},
                      EndCase{"PowerLoss", &RunEndTest::PowerLoss, RunEnd::CutOff}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunHistoryTest, DeletingAnEntryInTheListDeletesItsRun) {
  SetBatteryOverride(Reading(0));
  StartIn(Discharge, "", kThreeEntries);
  AnswerMessageBoxes(IDYES);
  for (int minutes : {2, 3}) {
    StartRun();
    RunWithBatteryTo(minutes);
    Command(122);
  }
  ASSERT_EQ(Runs(Discharge).size(), 2u);
  platform.SetModalHook([&](HWND dialog) {
    DialogDriver::SelectLines(dialog, 1101, {3});  // "  4: 16.12.126,   2 Minuten"
    DialogDriver::Click(dialog, 1103);
    DialogDriver::Click(dialog, IDOK);
  });
  Command(131);
  EXPECT_EQ(folder.Read("dischrge.txt"),
            "4\r\n100\r\n01.12.126\r\n101\r\n05.12.126\r\n103\r\n10.12.126\r\n3\r\n16.12.126\r\n");
  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].Minutes, 3);
}

// A database the program cannot use: the user hears of it once, and runs and logs go on as
// without it.
struct BrokenCase {
  const char* name;
  std::function<void(const TempFolder&)> make;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.name;
}

class BrokenHistoryTest : public RunHistoryTest,
                          public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenHistoryTest, IsToldOnceAndTouchesNeitherRunNorLog) {
  GetParam().make(folder);
  const std::string before = folder.Read("zellwart.db");
  SetBatteryOverride(Reading(0));
  StartIn(Discharge, "", kThreeEntries);
  AnswerMessageBoxes(IDYES);
  StartRun();
  RunWithBatteryTo(3);
  EXPECT_TRUE(IsRunning());
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(3));
  EXPECT_EQ(folder.Read("dischrge.bak"), ThreeEntriesAnd(2));
  EXPECT_EQ(AskedBoxes(),
            "Verlauf speichern|Der Verlauf der Entleerungen kann nicht gespeichert werden.\n"
            "Prüfen Sie, ob die Datei " +
                folder.File("zellwart.db") +
                " gesperrt, beschädigt oder schreibgeschützt ist.\nDie Logdateien und die "
                "laufende Entleerung sind davon nicht betroffen.|0x30\n");
  // A second run tries again, and says nothing more.
  Command(122);
  StartRun();
  RunWithBatteryTo(2);
  Command(122);
  EXPECT_EQ(AskedBoxes(),
            "Entladung stoppen|Wollen Sie die Entladung wirklich abbrechen?|0x14\n"
            "Entladung stoppen|Wollen Sie die Entladung wirklich abbrechen?|0x14\n");
  CloseHistory();
  EXPECT_EQ(folder.Listing(), "config dischrge.bak dischrge.txt zellwart.db");
  EXPECT_EQ(folder.Read("zellwart.db"), before);
}

INSTANTIATE_TEST_SUITE_P(All, BrokenHistoryTest,
                         ::testing::Values(BrokenCase{"NotADatabase",
                                                      [](const TempFolder& f) {
                                                        f.Write("zellwart.db",
                                                                std::string(8192, 'x'));
                                                      }},
                                           BrokenCase{"AFolderInItsPlace",
                                                      [](const TempFolder& f) {
                                                        std::filesystem::create_directory(
                                                            f.File("zellwart.db"));
                                                      }},
                                           BrokenCase{"MadeByANewerProgram",
                                                      [](const TempFolder& f) {
                                                        SqliteConnection db;
                                                        db.Open(f.File("zellwart.db"), true, 0);
                                                        db.Exec("PRAGMA user_version = 99");
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the history's lock as the run ends: the end is kept and written at the
// next chance, as it happened.
TEST_F(RunHistoryTest, AnEndThatMeetsALockIsWrittenLater) {
  const struct {
    const char* name;
    std::function<void()> nextChance;
  } cases[] = {
      {"the next run",
       [&] {
         StartRun();
         RunWithBatteryTo(1);
       }},
      {"the end of the program", [] { CloseHistory(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetBatteryOverride(Reading(0));
    StartIn(Discharge);
    AnswerMessageBoxes(IDYES);
    StartRun();
    RunWithBatteryTo(2);
    {
      SqliteConnection holder;
      ASSERT_TRUE(holder.Open(folder.File("zellwart.db"), false, 0));
      ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));
      Command(122);
      holder.Exec("COMMIT");
    }
    ASSERT_FALSE(Runs(Discharge).at(0).End.has_value());
    c.nextChance();
    const std::vector<HistoryRun> runs = Runs(Discharge);
    ASSERT_GE(runs.size(), 1u);
    EXPECT_EQ(runs[0].End, RunEnd::Stopped);
    EXPECT_EQ(runs[0].Minutes, 2);
    CloseHistory();
    app.reset();
    std::filesystem::remove(folder.File("zellwart.db"));
    std::filesystem::remove(folder.File("dischrge.txt"));
  }
}

// The power goes after the log's record of a minute and before the history's: the history
// trails the log by that minute, and where that minute fell past midnight, by a day too. The
// next start completes the run from the log; the list's curve and deletion still find it.
TEST_F(RunHistoryTest, ARunCutOffBetweenTheLogAndTheHistoryIsCompletedFromTheLog) {
  const struct {
    const char* name;
    std::int64_t startedAt;  // seconds after noon of 16 December
    const char* lastEntry;   // the log's record of minute 3
  } cases[] = {
      {"within the day", 0, "3\r\n16.12.126\r\n"},
      {"its last minute past midnight", 11 * 3600 + 57 * 60 + 30, "3\r\n17.12.126\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform.Manual().SetSeconds(kStart + c.startedAt);
    SetBatteryOverride(Reading(0));
    StartIn(Discharge, "", kThreeEntries);
    StartRun();
    RunWithBatteryTo(2);
    // Minute 3 reached the log, and then the power went.
    const std::string log = std::string("4\r\n") + (kThreeEntries + 3) + c.lastEntry;
    folder.Write("dischrge.txt", log);
    ASSERT_EQ(Runs(Discharge).at(0).Minutes, 2);
    // Nothing more is written: the start drops the old history as a power loss would.
    app.reset();
    RunLog.reset();
    StartProgram();
    std::vector<HistoryRun> runs = Runs(Discharge);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].End, RunEnd::CutOff);
    EXPECT_EQ(runs[0].Minutes, 3);

    AnswerMessageBoxes(IDYES);
    platform.SetModalHook([&](HWND dialog) {
      DialogDriver::SelectLines(dialog, 1101, {3});
      DialogDriver::Click(dialog, 1103);
      DialogDriver::Click(dialog, IDOK);
    });
    Command(131);
    EXPECT_EQ(folder.Read("dischrge.txt"), kThreeEntries);
    EXPECT_TRUE(Runs(Discharge).empty());
    platform.SetModalHook(nullptr);
    CloseHistory();
    app.reset();
    RunLog.reset();
    std::filesystem::remove(folder.File("zellwart.db"));
  }
}

// The main window, with a look at the folder as it paints for the first time.
class FirstPaintWatch : public TMainWindow {
 public:
  explicit FirstPaintWatch(std::function<void()> atFirstPaint)
      : TMainWindow(nullptr, "Zellwart"), atFirstPaint_(std::move(atFirstPaint)) {}
  void Paint(HDC dc, PAINTSTRUCT& ps) override {
    if (atFirstPaint_) std::exchange(atFirstPaint_, nullptr)();
    TMainWindow::Paint(dc, ps);
  }

 private:
  std::function<void()> atFirstPaint_;
};

class HistoryStartTest : public RunHistoryTest {
 protected:
  // A run of 2 minutes in the history whose minute 3 reached the log before the power went.
  void CutOffBetweenTheLogAndTheHistory() {
    SetBatteryOverride(Reading(0));
    StartIn(Discharge, "", kThreeEntries);
    StartRun();
    RunWithBatteryTo(2);
    folder.Write("dischrge.txt", ThreeEntriesAnd(3));
    app.reset();
    RunLog.reset();
  }
};

// The main window shows before anything of the history is opened. Right after its first paint
// the history starts: the database is made for the battery with the day's wear sample, and a run
// the power cut off is ended and completed from its log before a list or chart can show it.
TEST_F(HistoryStartTest, TheHistoryWaitsForTheMainWindowsFirstPaint) {
  SetBatteryOverride(Reading(0));
  WriteSetting("StartMode", "1");
  bool painted = false;
  StartProgram(new FirstPaintWatch([&] {
    painted = true;
    EXPECT_FALSE(folder.Exists("zellwart.db"));
  }));
  ASSERT_TRUE(painted);
  {
    HistoryStore store;
    ASSERT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
    EXPECT_EQ(store.WearSamples().size(), 1u);
  }
  app.reset();

  CutOffBetweenTheLogAndTheHistory();
  painted = false;
  StartProgram(new FirstPaintWatch([&] {
    painted = true;
    const std::vector<HistoryRun> runs = Runs(Discharge);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].End.has_value());
    EXPECT_EQ(runs[0].Minutes, 2);
  }));
  ASSERT_TRUE(painted);
  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].End, RunEnd::CutOff);
  EXPECT_EQ(runs[0].Minutes, 3);
  EXPECT_EQ(AskedBoxes(), "");
}

// A window the screen never shows still keeps its runs: the first run starts the history.
TEST_F(HistoryStartTest, ARunBeforeTheFirstPaintStartsTheHistoryFirst) {
  CutOffBetweenTheLogAndTheHistory();
  app = std::make_unique<TMainApp>("Zellwart", nullptr, nullptr, "", SW_SHOWNORMAL);
  InitProgramState();
  app->InitMainWindow();
  ASSERT_NE(app->MakeWindow(app->MainWindow), nullptr);
  SendMessage(Main()->HWindow, WM_COMMAND, 121, 0);
  ASSERT_TRUE(Running());
  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].End, RunEnd::CutOff);
  EXPECT_EQ(runs[0].Minutes, 3);
  EXPECT_FALSE(runs[1].End.has_value());
}

}  // namespace
