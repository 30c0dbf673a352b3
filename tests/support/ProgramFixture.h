#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TMainApp.h"
#include "app/TMainWindow.h"
#include "platform/battery/BatteryState.h"
#include "platform/context/Platform.h"
#include "support/TempFolder.h"

// The program in a test: a fresh folder (current folder and configuration folder), the platform
// on the manual clock, and helpers to start the program's state and its main window.
class ProgramFixture : public ::testing::Test {
 protected:
  // 16 December 2026, 12:00 UTC.
  static constexpr std::int64_t kStart = 1797422400;

  ProgramFixture();
  // The same with a bell of the test's own, rung at each beep.
  explicit ProgramFixture(std::function<void()> bell, Language language = Language::German);
  ~ProgramFixture() override;

  void WriteSetting(const char* key, const char* value);
  // Start-up without the message loop: program state, then the main window made and shown.
  void StartProgram();
  // The same with a main window made by the test (a subclass that watches the program).
  void StartProgram(TMainWindow* mainWindow);
  // The entries of RunLog as "minutes@dd.mm.yy" texts.
  std::vector<std::string> RunLogEntries() const;
  // Answers every message box with this result (and records it).
  void AnswerMessageBoxes(int result);
  // Sends a command to the main window as a click on its menu would (posted, then delivered).
  void Command(unsigned id);

  // The machine's battery as the test hands it to the program (see LaptopBattery), gone again
  // when the test ends. Supply: a new state, held long enough for a change of the mains (or of
  // the battery's presence) to count. ReadBattery: a new reading of the same supply, at once.
  void Supply(std::optional<BatteryState> state);
  void ReadBattery(const BatteryState& state);
  // A key of section "Battery" of zellwart.ini.
  void WriteBattery(const char* key, const char* value);
  bool Running() const { return Main()->GetStopwatch().IsRunning(); }

  TMainWindow* Main() const { return static_cast<TMainWindow*>(app->MainWindow); }

  TempFolder folder;
  Platform platform;
  std::unique_ptr<TMainApp> app;
};
