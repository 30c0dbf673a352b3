#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/context/Platform.h"
#include "platform/dialog/MessageBoxes.h"
#include "platform/file/HeldProgramFolder.h"
#include "platform/filedialog/FileDialogScript.h"
#include "platform/kernel/Kernel.h"
#include "platform/menu/MenuRegistry.h"
#include "platform/notify/NotificationSender.h"
#include "platform/notify/NotifyState.h"
#include "platform/shell/ShellScript.h"
#include "platform/tray/TrayIcon.h"

class AwakeKeeper;
class BatteryMonitor;
class Bell;
class GdiRegistry;
class HelpWindow;
class InstanceBus;
class SteadyLoad;
class ProgramFolder;
class SleepWatch;
class SoundPlayer;
class TApplication;
class Translator;
class TWindow;
struct TrayState;

// The state behind the Platform context: the kernel, and every subsystem above it, each made
// here (or on its first use) and handed down through its ServiceSlot. Only the platform layer
// and its tests use it.
class PlatformCore : public Kernel {
 public:
  explicit PlatformCore(Platform::Options options);
  ~PlatformCore();

  // The window of a handle, or null.
  TWindow* Find(HWND handle) const;

  MenuRegistry& Menus() { return menus_; }
  // A menu changed: the window that shows it brings its Qt menu in step.
  void MenuChanged(HMENU menu);
  // The one help window, made on first use.
  HelpWindow& Help();
  // The player of the desktop's event sounds, made on the first sound.
  SoundPlayer& Sound();
  // The battery's state and the window that hears of its changes, made on first use.
  BatteryMonitor& Battery();
  // The steady load's duty; no worker threads run under the manual clock.
  void SetLoadDuty(double duty);
  double LoadDuty() const;
  // What the program last asked of the desktop's idle locks.
  bool KeepingAwake() const;
  // The announcements of sleep and the window that hears of them, made on first use.
  SleepWatch& Sleep();

  // The application object in use (for GetApplication).
  TApplication* Application() const;
  void SetApplication(TApplication* app);

  // Message boxes.
  const std::vector<MessageBoxRequest>& MessageBoxLog() const { return messageBoxes_.Log(); }
  void SetMessageBoxResponder(std::function<int(const MessageBoxRequest&)> responder) {
    messageBoxes_.SetResponder(std::move(responder));
  }

  // File dialogs: what was asked, and the test's answer.
  FileDialogScript& FileDialogs() { return fileDialogs_; }
  // The files handed to the desktop's handler, and the test's answer.
  ShellScript& Shell() { return shell_; }

  // The desktop notifications asked for, oldest first.
  const std::vector<DesktopNotification>& NotificationLog() const { return notifications_.log; }
  // What takes them to the desktop: the session bus, nothing for a scripted user, or a test's.
  void SetNotificationSender(NotificationSender sender) { notificationSender_ = std::move(sender); }

  // The file write fault of Platform::SetWriteFaultAfterBytes.
  void SetWriteFault(std::int64_t afterBytes, const std::string& path);

  // The bells rung so far.
  int BeepCount() const;

  // The program's folder, held and locked while the program runs.
  std::unique_ptr<ProgramFolder>& HeldFolder() { return programFolder_.Folder; }

  // The bus the single-instance code finds and offers copies on: the session bus, none for a
  // scripted user (nothing of a test goes onto the user's bus), or a test's own.
  void SetInstanceBus(std::unique_ptr<InstanceBus> bus);

  // The tray icon shown, and for a scripted user whether a tray is there.
  const std::optional<TrayIcon>& ShownTrayIcon() const;
  void SetTrayForTests(bool available);

  // Empties the subsystems' slots; called once the context is gone, because its subsystems
  // still use each other while they end.
  static void RemoveServices();

 private:
  // Ends the program from outside: every open message box and dialog closes as if refused, and
  // the help window closes.
  void CloseEverything();
  std::int64_t TakeWriteFault(const std::string& path);
  void InstallServices();

  // First, so that every subsystem's end can still show its texts.
  std::unique_ptr<Translator> translator_;
  std::unique_ptr<GdiRegistry> gdi_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<Bell> bell_;
  std::unique_ptr<BatteryMonitor> battery_;
  std::unique_ptr<SteadyLoad> load_;
  std::unique_ptr<AwakeKeeper> awake_;
  std::unique_ptr<SleepWatch> sleep_;
  MenuRegistry menus_;
  MessageBoxes messageBoxes_;
  FileDialogScript fileDialogs_;
  ShellScript shell_;
  NotifyState notifications_;
  NotificationSender notificationSender_;
  // −1 when no write fault is set.
  std::int64_t writeFaultAfterBytes_ = -1;
  std::string writeFaultPath_;
  HeldProgramFolder programFolder_;
  std::unique_ptr<InstanceBus> instanceBus_;
  // Last, so that the tray icon leaves before anything it might post to.
  std::unique_ptr<TrayState> tray_;
};
