#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/MessageQueue.h"
#include "platform/core/Platform.h"
#include "platform/core/RandomGenerator.h"
#include "platform/core/TimerTable.h"
#include "platform/filedialog/FileDialogRequest.h"
#include "platform/menu/MenuRegistry.h"
#include "platform/tray/TrayIcon.h"

class BatteryMonitor;
class GdiRegistry;
class HelpWindow;
class IdleInhibitor;
class LoadWorkers;
class ProgramFolder;
class QObject;
class QTimer;
class SleepWatch;
class SoundPlayer;
class TWindow;
class TApplication;
class TrayIconPeer;

// The state behind the Platform context. Only the platform layer uses it.
class PlatformCore {
 public:
  explicit PlatformCore(Platform::Options options);
  ~PlatformCore();

  Clock& GetClock() { return *clock_; }
  RandomGenerator& Random() { return random_; }
  MenuRegistry& Menus() { return menus_; }
  // A menu changed: the window that shows it brings its Qt menu in step.
  void MenuChanged(HMENU menu);
  // Drawing objects and device contexts.
  GdiRegistry& Gdi() { return *gdi_; }
  // The one help window, made on first use; HelpIfMade gives nothing before that.
  HelpWindow& Help();
  HelpWindow* HelpIfMade() const { return help_.get(); }
  // The player of the desktop's event sounds, made on the first sound.
  SoundPlayer& Sound();
  // The battery's state and the window that hears of its changes, made on first use.
  BatteryMonitor& Battery();
  // The worker threads of a load; none run under the manual clock, where the duty is only kept.
  void SetLoadDuty(double duty);
  double LoadDuty() const { return loadDuty_; }
  // The desktop's idle locks, made on first use; and what the program last asked of them.
  IdleInhibitor& Inhibitor();
  bool KeepingAwake() const { return keepingAwake_; }
  void SetKeepingAwake(bool on) { keepingAwake_ = on; }
  // The announcements of sleep and the window that hears of them, made on first use.
  SleepWatch& Sleep();

  // Windows and their handles.
  HWND Register(TWindow* window);
  void Unregister(HWND handle);
  TWindow* Find(HWND handle) const;
  void MarkInvalid(HWND handle);

  // Sends a message at once to the window's dispatcher; 0 for an unknown window.
  LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Input from Qt (mouse, keys, menus, close requests): sent at once, and the pump is asked to
  // deliver whatever the handler posted.
  LRESULT SendInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Timers; while the failure switch is on, SetTimer gives 0.
  UINT SetTimer(HWND window, UINT id, UINT intervalMs);
  void SetTimerFailure(bool fail) { timerFailure_ = fail; }
  bool KillTimer(HWND window, UINT id);

  // The pump: posted, then paint, then timers, until nothing is due.
  void ProcessQueue();
  void SchedulePump();

  // Runs a modal loop until done() is true. For a scripted user the modal hook plays the user;
  // returns false if the loop could not end.
  bool RunModalLoop(HWND modalWindow, const std::function<bool()>& done);

  // Ends the program from outside (a signal): every open message box and dialog closes as if
  // refused, the help window closes, and every modal loop ends.
  void EndNow();
  bool Ending() const { return ending_; }

  // The application object in use (for GetApplication).
  TApplication* Application() const { return application_; }
  void SetApplication(TApplication* app) { application_ = app; }

  // Whether nobody sits at the desk (Platform::Options::scriptedUser).
  bool ScriptedUser() const { return scriptedUser_; }
  void SetModalHook(std::function<void(HWND)> hook) { modalHook_ = std::move(hook); }

  // Message boxes.
  int AskMessageBox(const MessageBoxRequest& request);
  const std::vector<MessageBoxRequest>& MessageBoxLog() const { return messageBoxLog_; }
  // Closes the open boxes of this owner and caption as if refused.
  void CloseMessageBoxes(HWND owner, const std::string& caption);
  void SetMessageBoxResponder(std::function<int(const MessageBoxRequest&)> responder) {
    messageBoxResponder_ = std::move(responder);
  }

  // File dialogs: what was asked, and the test's answer (a path, or nothing for Cancel; the
  // answer may choose another file type in the request).
  const std::vector<FileDialogRequest>& FileDialogLog() const { return fileDialogLog_; }
  void LogFileDialog(const FileDialogRequest& request) { fileDialogLog_.push_back(request); }
  const std::function<std::optional<std::string>(FileDialogRequest&)>& FileDialogResponder() const {
    return fileDialogResponder_;
  }
  void SetFileDialogResponder(
      std::function<std::optional<std::string>(FileDialogRequest&)> responder) {
    fileDialogResponder_ = std::move(responder);
  }

  // The desktop notifications asked for, oldest first.
  const std::vector<DesktopNotification>& NotificationLog() const { return notificationLog_; }
  void LogNotification(const DesktopNotification& n) { notificationLog_.push_back(n); }

  // The file write fault of Platform::SetWriteFaultAfterBytes.
  void SetWriteFault(std::int64_t afterBytes, const std::string& path);

  // Mouse capture and cursor.
  HWND Capture() const { return capture_; }
  void SetCapture(HWND window) { capture_ = window; }
  HCURSOR Cursor() const { return cursor_; }
  void SetCursor(HCURSOR cursor) { cursor_ = cursor; }

  // Whether Shift was held with the key whose message is being handled.
  bool ShiftDown() const { return shiftDown_; }
  void SetShiftDown(bool down) { shiftDown_ = down; }

  // Sounds the bell and counts it: the desktop's event sound for a message beep of this type
  // (0 or an MB_ICON… value), or the given bell.
  void Beep(UINT type = 0);
  int BeepCount() const { return beepCount_; }

  // The program's folder, held and locked while the program runs.
  std::unique_ptr<ProgramFolder>& HeldFolder() { return programFolder_; }

  // The tray icon: what it shows, its Qt side, and for a scripted user whether a tray is there.
  const std::optional<TrayIcon>& ShownTrayIcon() const { return shownTrayIcon_; }
  void SetShownTrayIcon(std::optional<TrayIcon> icon) { shownTrayIcon_ = std::move(icon); }
  std::unique_ptr<TrayIconPeer>& TrayPeer() { return trayPeer_; }
  bool TrayForTests() const { return trayForTests_; }
  void SetTrayForTests(bool available) { trayForTests_ = available; }

 private:
  void ArmRealTimer();
  bool DeliverOne();
  std::int64_t TakeWriteFault(const std::string& path);

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<GdiRegistry> gdi_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<BatteryMonitor> battery_;
  std::unique_ptr<LoadWorkers> load_;
  double loadDuty_ = 0;
  std::unique_ptr<IdleInhibitor> inhibitor_;
  bool keepingAwake_ = false;
  std::unique_ptr<SleepWatch> sleep_;
  MessageQueue queue_;
  MenuRegistry menus_;
  TimerTable timers_;
  RandomGenerator random_;
  std::map<std::uintptr_t, TWindow*> windows_;
  std::vector<HWND> invalid_;
  std::uintptr_t nextHandle_ = 1;
  TApplication* application_ = nullptr;
  QObject* context_ = nullptr;
  QTimer* realTimer_ = nullptr;
  bool pumpScheduled_ = false;
  bool ending_ = false;
  int pumpDepth_ = 0;

  bool scriptedUser_ = false;
  std::function<void()> bell_;
  std::vector<MessageBoxRequest> messageBoxLog_;
  // The boxes open now, innermost last, and whether each was closed from outside.
  struct OpenBox {
    HWND Owner;
    std::string Caption;
    bool Closed;
  };
  std::vector<OpenBox> openBoxes_;
  std::function<int(const MessageBoxRequest&)> messageBoxResponder_;
  std::function<void(HWND)> modalHook_;
  std::vector<FileDialogRequest> fileDialogLog_;
  std::function<std::optional<std::string>(FileDialogRequest&)> fileDialogResponder_;
  std::vector<DesktopNotification> notificationLog_;
  bool timerFailure_ = false;
  // −1 when no write fault is set.
  std::int64_t writeFaultAfterBytes_ = -1;
  std::string writeFaultPath_;
  HWND capture_ = 0;
  HCURSOR cursor_ = 0;
  bool shiftDown_ = false;
  int beepCount_ = 0;
  std::unique_ptr<ProgramFolder> programFolder_;
  std::optional<TrayIcon> shownTrayIcon_;
  bool trayForTests_ = false;
  // Last, so that the icon leaves before anything it might post to.
  std::unique_ptr<TrayIconPeer> trayPeer_;
};
