#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/MenuRegistry.h"
#include "platform/MessageQueue.h"
#include "platform/Platform.h"
#include "platform/RandomGenerator.h"
#include "platform/TimerTable.h"
#include "platform/filedialog/FileDialogRequest.h"

class GdiRegistry;
class HelpWindow;
class QObject;
class QTimer;
class SoundPlayer;
class TWindow;
class TApplication;

// The state behind the Platform context. Only the platform layer uses it.
class PlatformCore {
 public:
  explicit PlatformCore(Platform::Options options);
  ~PlatformCore();

  Clock& GetClock() { return *clock_; }
  RandomGenerator& Random() { return random_; }
  MessageQueue& Queue() { return queue_; }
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

  // Windows and their handles.
  HWND Register(TWindow* window);
  void Unregister(HWND handle);
  TWindow* Find(HWND handle) const;
  void MarkInvalid(HWND handle);

  // Sends a message at once to the window's dispatcher; 0 for an unknown window.
  LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Timers.
  UINT SetTimer(HWND window, UINT id, UINT intervalMs);
  bool KillTimer(HWND window, UINT id);

  // The pump: posted, then paint, then timers, until nothing is due.
  void ProcessQueue();
  void SchedulePump();

  // Runs a modal loop until done() is true. Under the manual clock the modal hook plays the
  // user; returns false if the loop could not end.
  bool RunModalLoop(HWND modalWindow, const std::function<bool()>& done);

  // The application object in use (for GetApplication).
  TApplication* Application() const { return application_; }
  void SetApplication(TApplication* app) { application_ = app; }

  // Message boxes.
  int AskMessageBox(const MessageBoxRequest& request);
  std::vector<MessageBoxRequest> messageBoxLog;
  std::function<int(const MessageBoxRequest&)> messageBoxResponder;
  std::function<void(HWND)> modalHook;
  // File dialogs: what was asked, and the test's answer (a path, or nothing for Cancel).
  std::vector<FileDialogRequest> fileDialogLog;
  std::function<std::optional<std::string>(const FileDialogRequest&)> fileDialogResponder;
  bool timerFailure = false;
  // The file write fault of SetWriteFaultAfterBytes; −1 when none is set.
  std::int64_t writeFaultAfterBytes = -1;
  std::string writeFaultPath;
  HWND capture = 0;
  HCURSOR cursor = 0;
  int beepCount = 0;
  std::vector<DesktopNotification> notificationLog;

 private:
  void ArmRealTimer();
  bool DeliverOne();

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<GdiRegistry> gdi_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<SoundPlayer> sound_;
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
  int pumpDepth_ = 0;
};
