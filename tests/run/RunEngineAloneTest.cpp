// The run engine and the battery follower without a window: the manual clock moves, the test
// hands each tick its reading of a scripted battery, and a view records what the run shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramStart.h"
#include "estimate/RemainingTime.h"
#include "history/History.h"
#include "history/HistoryStore.h"
#include "platform/context/Api.h"
#include "run/BatteryFollower.h"
#include "run/RunEngine.h"
#include "run/RunView.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"

namespace {

// Writes down what the run asks to be shown, one line each; the clock's minutes as "clock h:m".
class RecordingView : public RunView {
 public:
  bool StartTicks() override { return Note("ticks on"), ticksFree; }
  void StopTicks() override { Note("ticks off"); }
  void OpenClock(int hours, int minutes) override { Note(Clock("open", hours, minutes)); }
  void ShowClock(int hours, int minutes) override { Note(Clock("clock", hours, minutes)); }
  void ShowRunning(bool running) override { Note(running ? "running" : "idle"); }
  void DrawActivity() override { ++pictures; }
  void NextActivity() override { Note("next picture"); }
  void ShowRunState() override {}
  void ShowReading(const BatteryState&) override {}
  void RunEnded() override { Note("ended"); }
  void StartRunOnBattery(const BatteryState& battery) override { engine->Start(battery, true); }
  void StartCapacityMeasurement(const BatteryState& battery) override { engine->Start(battery); }
  void HoldSupply(bool hold) override { holding = hold; }

  // Takes the lines noted so far.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  RunEngine* engine = nullptr;
  bool ticksFree = true;
  bool holding = false;
  int pictures = 0;

 private:
  static std::string Clock(const char* what, int hours, int minutes) {
    return std::string(what) + " " + std::to_string(hours) + ":" + std::to_string(minutes);
  }
  void Note(const std::string& line) { lines.push_back(line); }
  std::vector<std::string> lines;
};

class RunEngineAloneTest : public ProgramFixture {
 protected:
  ~RunEngineAloneTest() override {
    follower.reset();
    engine.reset();
    CloseHistory();
  }

  // The program's state in this mode, with no window, and the engine and follower over it,
  // handed the options.
  void Begin(RunMode mode) {
    WriteSetting("StartMode", mode == Countdown ? "0" : "1");
    ASSERT_TRUE(InitProgramState());
    engine = std::make_unique<RunEngine>(nullptr, view, CurrentHistory(), remaining, options);
    follower = std::make_unique<BatteryFollower>(*engine, view, options);
    view.engine = engine.get();
  }

  // Seconds of the run, each a tick with this reading.
  void Run(int seconds, const BatteryState& battery) {
    for (int i = 0; i < seconds; ++i) {
      platform.AdvanceSeconds(1);
      engine->Tick(battery);
    }
  }

  std::vector<HistoryRun> Runs(RunMode mode) {
    HistoryStore store;
    if (!store.Open(folder.File("zellwart.db"), false, 0)) return {};
    return store.RunsOfMode(mode);
  }

  RecordingView view;
  RemainingTime remaining;
  RunOptions options;
  std::unique_ptr<RunEngine> engine;
  std::unique_ptr<BatteryFollower> follower;
};

const BatteryState kOnBattery = LaptopBattery(false);

TEST_F(RunEngineAloneTest, AnUnpluggedCountdownTakesTheRemainingTimesFirstFigure) {
  options.Automatic = true;
  options.CountdownFromEstimate = true;
  Begin(Countdown);
  // Just unplugged: the remaining time is being worked out, the countdown starts from the log.
  remaining.Feed(kOnBattery, CurrentTime());
  engine->Start(kOnBattery, true);
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"ticks on", "open 5:0", "running"}));
  for (int minute = 1; minute <= 4; ++minute) {
    Run(60, kOnBattery);
    remaining.Feed(kOnBattery, CurrentTime());
  }
  ASSERT_EQ(remaining.Shown().Kind, EstimateKind::ToEmpty);
  const std::vector<std::string> clock = view.Take();
  ASSERT_EQ(clock.size(), 4u);
  EXPECT_EQ(clock[1], "clock 4:58");  // minute 2: still the log's time
  // Minute 3 takes the figure shown since minute 2; it is kept, counting down from there.
  const std::string taken = clock[2];
  EXPECT_NE(taken, "clock 4:57");
  EXPECT_NE(clock[3], "clock 4:56");
  const int left = CountdownMinutes - 4;
  EXPECT_EQ(clock[3], "clock " + std::to_string(left / 60) + ":" + std::to_string(left % 60));
}

TEST_F(RunEngineAloneTest, ADischargeRunGoesThroughItsMinutesIntoTheLogAndTheHistory) {
  Begin(Discharge);
  engine->Start(kOnBattery);
  EXPECT_TRUE(engine->Running());
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"ticks on", "open 0:0", "running"}));

  Run(3 * 60, kOnBattery);
  EXPECT_EQ(view.pictures, 180);
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"clock 0:1", "next picture", "clock 0:2",
                                                   "next picture", "clock 0:3", "next picture"}));
  // The running entry is in the file after each minute: 3 minutes, today.
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n3\r\n16.12.126\r\n");

  engine->Stop(kOnBattery);
  EXPECT_FALSE(engine->Running());
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"ticks off", "idle", "ended"}));
  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].Minutes, 3);
  EXPECT_EQ(runs[0].End, RunEnd::Stopped);
  EXPECT_EQ(runs[0].PercentStart, 87);
}

TEST_F(RunEngineAloneTest, ACountdownShowsTheTimeLeftAndBeepsInItsLastMinutes) {
  options.Automatic = false;
  options.Downtime = 12;
  Begin(Countdown);
  engine->Start(BatteryState{});
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"ticks on", "open 0:12", "running"}));
  const int beepsBefore = platform.BeepCount();
  Run(3 * 60, BatteryState{});
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"clock 0:11", "clock 0:10", "clock 0:9"}));
  // Eleven minutes left: no beep; ten: one; nine: two.
  EXPECT_EQ(platform.BeepCount() - beepsBefore, 0 + 1 + 2);
  EXPECT_EQ(view.pictures, 0);
}

TEST_F(RunEngineAloneTest, NoFreeTimerStartsNoRun) {
  Begin(Discharge);
  view.ticksFree = false;
  AnswerMessageBoxes(IDOK);
  engine->Start(kOnBattery);
  EXPECT_FALSE(engine->Running());
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"ticks on"}));
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform.MessageBoxLog()[0].Caption, "Entladung starten");
}

TEST_F(RunEngineAloneTest, AnAnnouncedSleepLeavesItsTimeOutOfTheRun) {
  Begin(Discharge);
  engine->Start(kOnBattery);
  Run(2 * 60 + 30, kOnBattery);
  engine->GoingToSleep(kOnBattery);
  platform.AdvanceSeconds(1800);
  engine->WokeUp(kOnBattery);
  Run(60, kOnBattery);
  EXPECT_EQ(engine->ElapsedMinutes(), 3);
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n3\r\n16.12.126\r\n");
  engine->Stop(kOnBattery);

  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
  const std::vector<HistoryRun> runs = store.RunsOfMode(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  const std::vector<RunSleep> sleeps = store.Sleeps(runs[0].Id);
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0].Minute, 2);
  EXPECT_EQ(sleeps[0].SleptAt.substr(11), "12:02:30");
  EXPECT_EQ(sleeps[0].WokeAt.value_or("?").substr(11), "12:32:30");
}

TEST_F(RunEngineAloneTest, ACriticalReadingCutsTheRunOffWithALastRecord) {
  Begin(Discharge);
  follower->Follow(kOnBattery);
  engine->Start(kOnBattery);
  Run(4 * 60 + 20, kOnBattery);
  // Two minutes of energy left at the power drawn now: the run ran to empty.
  const BatteryState critical =
      LaptopBattery(false).Percent(4).Energy(0.3).Power(9).Warning(BatteryWarning::Critical);
  follower->Follow(critical);
  EXPECT_FALSE(engine->Running());
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n4\r\n16.12.126\r\n");
  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].End, RunEnd::CutOff);
  EXPECT_TRUE(runs[0].RanToEmpty);
  EXPECT_EQ(runs[0].PercentEnd, 4);

  // A second critical reading has no run to end, and tells nothing new.
  follower->Follow(critical);
  EXPECT_EQ(Runs(Discharge).size(), 1u);
}

TEST_F(RunEngineAloneTest, TheUnpluggedMainsStartsARunThatEndsTooShortWithoutAnEntry) {
  options.StartOnBattery = true;
  options.StopOnMains = true;
  Begin(Discharge);
  const BatteryState onMains = LaptopBattery(true);
  follower->Follow(onMains);
  follower->Follow(kOnBattery);
  EXPECT_TRUE(view.holding);
  EXPECT_FALSE(engine->Running());
  platform.AdvanceSeconds(3);
  follower->SupplyHeld(kOnBattery);
  EXPECT_FALSE(view.holding);
  EXPECT_TRUE(engine->Running());

  Run(2 * 60, kOnBattery);
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n2\r\n16.12.126\r\n");
  follower->Follow(onMains);
  // A plug that comes and goes again before it holds changes nothing.
  follower->Follow(kOnBattery);
  EXPECT_FALSE(view.holding);
  follower->Follow(onMains);
  follower->SupplyHeld(onMains);
  EXPECT_FALSE(engine->Running());
  // Two minutes are below the five an automatic run needs: the entry goes out again.
  EXPECT_EQ(folder.Read("dischrge.txt"), "0\r\n");
  EXPECT_TRUE(Runs(Discharge).empty());
}

}  // namespace
