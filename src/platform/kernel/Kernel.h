#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/kernel/Clock.h"
#include "platform/kernel/MessageQueue.h"
#include "platform/kernel/MessageTarget.h"
#include "platform/kernel/RandomGenerator.h"
#include "platform/kernel/TimerTable.h"
#include "platform/kernel/WinTypes.h"

class QObject;
class QTimer;

// The bottom of the platform: the clock, the handle table of message targets, the message
// queue and its pump, the timers, the modal loop and the input state of the one GUI thread. It
// knows nothing of windows, drawing or menus; the platform context above makes one and every
// subsystem reaches it through Current().
class Kernel {
 public:
  struct Options {
    bool manualClock = false;
    // Calendar time of the manual clock at creation, in seconds since 1970.
    std::int64_t startSeconds = 0;
    // Nobody sits at the desk: a modal loop is ended by the modal hook.
    bool scriptedUser = false;
  };

  explicit Kernel(const Options& options);
  ~Kernel();
  Kernel(const Kernel&) = delete;
  Kernel& operator=(const Kernel&) = delete;

  // The kernel in use. Calling a platform function without one is a programming error.
  static Kernel& Current();
  static bool Exists();

  Clock& GetClock() { return *clock_; }
  RandomGenerator& Random() { return random_; }

  // The handle table: targets and their handles.
  HWND Register(MessageTarget* target);
  void Unregister(HWND handle);
  MessageTarget* Target(HWND handle) const;
  // The target waits for a paint; the pump delivers WM_PAINT after the posted messages.
  void MarkInvalid(HWND handle);

  // Sends a message at once to the target's dispatcher; 0 for an unknown handle.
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
  // Whether nobody sits at the desk (Options::scriptedUser).
  bool ScriptedUser() const { return scriptedUser_; }
  void SetModalHook(std::function<void(HWND)> hook) { modalHook_ = std::move(hook); }
  // Ends the program from outside (a signal): every modal loop ends, nobody is asked any more,
  // and the context's end handler closes what is open (message boxes, dialogs, help).
  void EndNow();
  bool Ending() const { return ending_; }
  // The main message loop has ended: the context's handler closes what outlives the dialogs
  // but not the program (the help window).
  void MainLoopEnded();
  // Set by the platform context, which knows the subsystems above the kernel.
  void SetEndHandlers(std::function<void()> endNow, std::function<void()> mainLoopEnded) {
    endNow_ = std::move(endNow);
    mainLoopEnded_ = std::move(mainLoopEnded);
  }

  // Mouse capture and cursor.
  HWND Capture() const { return capture_; }
  void SetCapture(HWND window) { capture_ = window; }
  HCURSOR Cursor() const { return cursor_; }
  void SetCursor(HCURSOR cursor) { cursor_ = cursor; }
  // Whether Shift was held with the key whose message is being handled.
  bool ShiftDown() const { return shiftDown_; }
  void SetShiftDown(bool down) { shiftDown_ = down; }

 private:
  void ArmRealTimer();
  bool DeliverOne();

  std::unique_ptr<Clock> clock_;
  MessageQueue queue_;
  TimerTable timers_;
  RandomGenerator random_;
  std::map<std::uintptr_t, MessageTarget*> targets_;
  std::vector<HWND> invalid_;
  std::uintptr_t nextHandle_ = 1;
  QObject* context_ = nullptr;
  QTimer* realTimer_ = nullptr;
  bool pumpScheduled_ = false;
  bool ending_ = false;
  bool timerFailure_ = false;
  bool scriptedUser_ = false;
  std::function<void(HWND)> modalHook_;
  std::function<void()> endNow_;
  std::function<void()> mainLoopEnded_;
  HWND capture_ = 0;
  HCURSOR cursor_ = 0;
  bool shiftDown_ = false;
};
