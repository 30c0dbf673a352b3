#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog/MessageBoxRequest.h"
#include "platform/filedialog/FileDialogRequest.h"
#include "platform/kernel/WinTypes.h"
#include "platform/notify/DesktopNotification.h"
#include "platform/shell/ShellRequest.h"
#include "platform/translate/Language.h"
#include "platform/tray/TrayIcon.h"

class Clock;
class ManualClock;
class PlatformCore;

// The platform context, the top of the platform layer: it owns the kernel and every subsystem
// and hands each what it needs, so that no folder below has to look up to it. The program creates
// one at start; a test creates one per test, mostly with the manual clock and a scripted user, and
// tears it down at the end.
class Platform {
 public:
  struct Options {
    bool manualClock = false;
    // Calendar time of the manual clock at creation, in seconds since 1970.
    std::int64_t startSeconds = 0;
    // Nobody sits at the desk: message boxes are answered by the responder (else No, or OK), a
    // modal loop is ended by the modal hook, nothing waits for the help window to be closed,
    // and the bell is silent unless one is given below.
    bool scriptedUser = false;
    // Sounds the bell in place of the system's (a test records the beeps here).
    std::function<void()> bell = nullptr;
    // The language the texts are shown in; the program passes the desktop's.
    Language language = Language::German;
  };

  explicit Platform(Options options);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // The context in use. Calling a platform function without one is a programming error.
  static Platform& Current();
  static bool Exists();
  // Whether a display is there to show windows on (or a Qt platform plug-in was chosen).
  static bool DesktopAvailable();

  Clock& GetClock();
  // The manual clock; only valid when the platform was created with one.
  ManualClock& Manual();

  // Delivers everything that is due, in the platform's order: posted messages, then paints,
  // then timers; returns when nothing is left.
  void ProcessMessages();
  // Deletes the widgets of windows that are gone. A running program's event loop does this by
  // itself; a test or benchmark that opens many windows without one calls it between them.
  void DisposeClosedWidgets();
  // Moves the manual clock on and delivers what became due; a long span gives one merged tick.
  void Advance(std::int64_t milliseconds);
  // Moves the manual clock on in steps of one second, delivering after each step.
  void AdvanceSeconds(std::int64_t seconds);

  // Test switches and recorders.
  void SetTimerFailure(bool fail);
  // Makes the next file write fail part-way, as a full disk does: after this many bytes have
  // gone into the file, or at its flush when all of them fit. With a path, only a write of that
  // file counts. A negative count switches the fault off.
  void SetWriteFaultAfterBytes(std::int64_t bytes, const std::string& path = "");
  // Makes the folders act as on a file system without hard links: every link fails.
  void RefuseHardLinks(bool refused);
  void SetMessageBoxResponder(std::function<int(const MessageBoxRequest&)> responder);
  const std::vector<MessageBoxRequest>& MessageBoxLog() const;
  // Answers the file dialogs: a path, or nothing for Cancel.
  void SetFileDialogResponder(
      std::function<std::optional<std::string>(FileDialogRequest&)> responder);
  const std::vector<FileDialogRequest>& FileDialogLog() const;
  // Answers ShellExecute for a scripted user (its result; the desktop takes the file unless
  // set), and the files handed to the desktop's handler, oldest first.
  void SetShellResponder(std::function<int(const ShellRequest&)> responder);
  const std::vector<ShellRequest>& ShellLog() const;
  // Called when a modal loop starts for a scripted user; it must end the loop (for a dialog:
  // close it), because nobody else can.
  void SetModalHook(std::function<void(HWND modalWindow)> hook);
  int BeepCount() const;
  // The desktop notifications asked for, oldest first.
  const std::vector<DesktopNotification>& NotificationLog() const;
  // Whether the desktop has a tray, for a scripted user (none unless set), and the icon shown.
  void SetTrayAvailable(bool available);
  const std::optional<TrayIcon>& ShownTrayIcon() const;

  PlatformCore& Core() { return *core_; }

 private:
  std::unique_ptr<PlatformCore> core_;
};
