/*
 * Sets up the program for each test: a temporary folder, a Platform on a manual clock with a
 * scripted user and an optional bell, and helpers that start the app, drive it through messages
 * and feed it battery readings. folder is built before platform, so the current folder and
 * XDG_CONFIG_HOME already point into the temporary folder when the platform is made. Most helpers
 * change something and then call ProcessMessages, so the program has handled the change before the
 * test looks.
 */
#include "support/ProgramFixture.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/ProgramStart.h"
#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"

ProgramFixture::ProgramFixture() : ProgramFixture(nullptr) {}

ProgramFixture::ProgramFixture(std::function<void()> bell, Language language)
    : platform({.manualClock = true,
                .startSeconds = kStart,
                .scriptedUser = true,
                .bell = std::move(bell),
                .language = language}) {
  // Fixing TZ to UTC makes local-time conversions of the clock give the same dates on any machine.
  setenv("TZ", "UTC", 1);
  tzset();
}

ProgramFixture::~ProgramFixture() {
  // The override is cleared first, then the app is destroyed, and only after that RunLog.
  SetBatteryOverride(std::nullopt);
  app.reset();
  RunLog.reset();
}

void ProgramFixture::WriteSetting(const char* key, const char* value) {
  WritePrivateProfileString("Settings", key, value, "zellwart.ini");
}

void ProgramFixture::Supply(std::optional<BatteryState> state) {
  // The state in force before the change is read first, and a nullopt supply is compared as a
  // default BatteryState.
  const BatteryState before = GetBatteryState();
  const BatteryState after = state.value_or(BatteryState{});
  SetBatteryOverride(std::move(state));
  platform.ProcessMessages();
  // Only a change of presence or of the mains moves the clock by 4 s; a change of figures alone is
  // delivered at once, as with ReadBattery.
  if (before.Present != after.Present || before.OnMains != after.OnMains)
    platform.AdvanceSeconds(4);
}

void ProgramFixture::ReadBattery(const BatteryState& state) {
  SetBatteryOverride(state);
  platform.ProcessMessages();
}

void ProgramFixture::WriteBattery(const char* key, const char* value) {
  WritePrivateProfileString("Battery", key, value, "zellwart.ini");
}

void ProgramFixture::StartProgram() {
  StartProgram(nullptr);
}

void ProgramFixture::StartProgram(TMainWindow* mainWindow) {
  app = std::make_unique<TMainApp>("Zellwart", nullptr, nullptr, "", SW_SHOWNORMAL);
  InitProgramState();
  if (mainWindow) {
    app->MainWindow = mainWindow;
  } else {
    app->InitMainWindow();
  }
  // ASSERT_NE leaves this void function on failure, so Show is never called on a window that was
  // not made.
  ASSERT_NE(app->MakeWindow(app->MainWindow), nullptr);
  app->MainWindow->Show(SW_SHOWNORMAL);
  platform.ProcessMessages();
}

std::vector<std::string> ProgramFixture::RunLogEntries() const {
  std::vector<std::string> entries;
  for (int i = 0; i < RunLog->GetItemsInContainer(); ++i) {
    std::int16_t minutes;
    LogDate date;
    RunLog->GetRecord(i, minutes, date);
    char text[64];
    std::snprintf(text, sizeof text, "%d@%02d.%02d.%02d", minutes, date.Day, date.Month, date.Year);
    entries.push_back(text);
  }
  return entries;
}

void ProgramFixture::AnswerMessageBoxes(int result) {
  platform.SetMessageBoxResponder([result](const MessageBoxRequest&) { return result; });
}

void ProgramFixture::Command(unsigned id) {
  // Posted rather than sent, so it goes through the message queue like a menu click;
  // ProcessMessages delivers it before returning.
  PostMessage(Main()->HWindow, WM_COMMAND, id, 0);
  platform.ProcessMessages();
}
