#include "app/ProgramStart.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/TMainApp.h"
#include "history/History.h"
#include "log/LogFile.h"
#include "log/LogPaths.h"
#include "log/RunLog.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/LockHolder.h"
#include "platform/file/ProgramFolder.h"
#include "platform/instance/InstanceApi.h"
#include "platform/kernel/WinConstants.h"
#include "platform/tray/TrayApi.h"
#include "power/BatteryOptions.h"
#include "runs/CompleteCutOffRuns.h"
#include "state/ProgramState.h"

bool RunningCopyShown = false;

namespace {

constexpr const char* kIniFile = "zellwart.ini";
constexpr const char* kSection = "Settings";

// A number typed into the file beyond the 16-bit range is taken to its nearest end rather than
// wrapped round into another value.
std::int16_t ReadSetting(const char* key, int defaultValue) {
  const int value = GetPrivateProfileInt(kSection, key, defaultValue, kIniFile);
  return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

// Flags count 0 as off and any other value as on.
std::int16_t ReadFlag(const char* key, int defaultValue) {
  return ReadSetting(key, defaultValue) != 0 ? 1 : 0;
}

}  // namespace

std::string StartFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return "./";
  // Appending an empty name leaves the folder ending in exactly one '/'.
  return (folder / "").string();
}

bool InitProgramState() {
  // Two copies in one folder would write the same logs in turn and lose each other's runs.
  int lockError = 0;
  const ProgramFolder::Claim claim = ProgramFolder::ClaimCurrent(lockError);
  if (claim == ProgramFolder::Claim::Taken) {
    // The copy that works here comes forward instead, where the session bus can reach it.
    if (ShowRunningCopy(ProgramFolder::CurrentPath(), LockHolder("."))) {
      RunningCopyShown = true;
      return false;
    }
    const std::string text = "Der Zellwart läuft bereits in diesem Ordner:\n" +
                             ProgramFolder::CurrentPath() +
                             "\nEin zweiter würde dessen Logdateien überschreiben.";
    MessageBox(0, text.c_str(), "Zellwart", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Another user could swap the logs of such a folder for links to the user's own files.
  if (claim == ProgramFolder::Claim::Untrusted) {
    const std::string text =
        "Der Ordner gehört einem anderen Benutzer oder kann von anderen "
        "geändert werden:\n" +
        ProgramFolder::CurrentPath() +
        "\nDer Zellwart legt seine Logdateien dort nicht ab. Starten Sie ihn "
        "in einem eigenen Ordner.";
    MessageBox(0, text.c_str(), "Zellwart", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Unlocked, a second copy could start beside this one unseen.
  if (claim == ProgramFolder::Claim::Unlockable) {
    const std::string text = "Der Zellwart kann diesen Ordner nicht für sich sperren:\n" +
                             ProgramFolder::CurrentPath() + "\nGrund: " + ReasonText(lockError) +
                             "\nOhne Sperre könnte ein zweiter Zellwart dessen Logdateien "
                             "überschreiben. Starten Sie ihn in einem anderen Ordner.";
    MessageBox(0, text.c_str(), "Zellwart", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  ProgramDir = ProgramFolder::Current()->Path();
  // A program that lost power in the middle of a write may have left a temporary file. The
  // holder of the folder clears them away: no other copy can be in the middle of one.
  for (RunMode mode : {Countdown, Discharge}) {
    RemoveUnfinishedWrites(LogFilePath(mode));
    RemoveUnfinishedWrites(BackupFilePath(mode));
  }
  RemoveUnfinishedProfileWrites(kIniFile);

  Color = ReadFlag("Color", 1);
  Automatic = ReadFlag("Automatic", 1);
  RoundClock = ReadFlag("RoundClock", 1);
  AlwaysOnTop = ReadFlag("AlwaysOnTop", 1);
  StartMode = ReadSetting("StartMode", 1);
  Downtime = ReadSetting("Downtime", 120);
  ReadBatteryOptions();

  // Only 0 selects countdown mode; anything else typed into the file means discharge mode.
  CurrentMode = StartMode == Countdown ? Countdown : Discharge;
  CountdownMinutes = 0;

  RunLog = std::make_unique<TPerformanceArray>(10, 0, 10);

  ClockWindowHandle = 0;
  ChartWindowHandle = 0;
  // No run is active at start-up: the log file's last entry is an ordinary one, even when the
  // program before this one ended in the middle of a run.
  RunRecordsWritten = 0;

  Randomize(static_cast<std::uint32_t>(CurrentTime()));

  LoadRunLog(CurrentMode);
  // Nothing of it is read before the main window shows; the runs a power loss cut off are
  // completed from the logs as it starts, before any list or chart can show them.
  OpenHistory(
      ProgramDir + "zellwart.db",
      [](HWND owner, const std::string& text) {
        MessageBox(owner, text.c_str(), "Verlauf speichern", MB_OK | MB_ICONEXCLAMATION);
      },
      CompleteCutOffRuns);
  return true;
}

int ProgramMain(HINSTANCE instance, HINSTANCE prevInstance, const char* cmdLine, int cmdShow) {
  TMainApp app("Zellwart", instance, prevInstance, cmdLine, cmdShow);
  if (!InitProgramState()) return RunningCopyShown ? 0 : 1;
  // Started hidden (at login): into the tray where the icon will be, else minimised.
  if (cmdShow == SW_SHOWMINIMIZED && StayInTray && TrayAvailable()) app.nCmdShow = SW_HIDE;
  app.Run();
  CloseHistory();
  RunLog.reset();
  ProgramFolder::Release();
  return app.Status;
}
