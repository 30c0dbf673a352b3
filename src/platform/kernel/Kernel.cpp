/*
 * Runs the message machinery of the single GUI thread on Qt: targets get numeric handles, Send
 * calls a target's Dispatch directly, and Post, MarkInvalid and SetTimer only record work for the
 * pump. The pump runs from a queued Qt call or from a single-shot Qt timer aimed at the earliest
 * window timer. Each change to timers or targets re-aims that timer. The last kernel constructed
 * is the one Current() returns until its destructor clears the pointer.
 */
#include "platform/kernel/Kernel.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/kernel/ManualClock.h"
#include "platform/kernel/RealClock.h"
#include "platform/kernel/WinConstants.h"

namespace {

// Enough to empty any sensible queue; a handler that keeps re-posting yields to Qt now and then.
constexpr int kMaxMessagesPerPump = 10000;

Kernel* current = nullptr;

}  // namespace

// The clock is chosen once here; a manual clock also keeps ArmRealTimer from arming, so timers
// fire only when something runs the pump.
Kernel::Kernel(const Options& options) : scriptedUser_(options.scriptedUser) {
  if (options.manualClock) {
    clock_ = std::make_unique<ManualClock>(options.startSeconds);
  } else {
    clock_ = std::make_unique<RealClock>();
  }
  context_ = new QObject();
  realTimer_ = new QTimer(context_);
  realTimer_->setSingleShot(true);
  // A coarse timer may wake the loop early, which then finds nothing due and has to sleep
  // again: two wake-ups a tick instead of one, a cost that counts in a battery tool.
  realTimer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(realTimer_, &QTimer::timeout, context_, [this] { ProcessQueue(); });
  current = this;
}

Kernel::~Kernel() {
  current = nullptr;
  delete context_;  // also drops queued pump calls
}

Kernel& Kernel::Current() {
  if (!current) {
    std::fprintf(stderr, "a platform function was called without a platform context\n");
    std::abort();
  }
  return *current;
}

bool Kernel::Exists() {
  return current != nullptr;
}

// Handles count up from 1 and are never reused, so 0 stays free to mean none and a stale handle
// finds no target.
HWND Kernel::Register(MessageTarget* target) {
  std::uintptr_t id = nextHandle_++;
  targets_[id] = target;
  return reinterpret_cast<HWND>(id);
}

void Kernel::Unregister(HWND handle) {
  targets_.erase(reinterpret_cast<std::uintptr_t>(handle));
  queue_.RemoveWindow(handle);
  timers_.RemoveWindow(handle);
  std::erase(invalid_, handle);
  ArmRealTimer();
}

MessageTarget* Kernel::Target(HWND handle) const {
  auto it = targets_.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == targets_.end() ? nullptr : it->second;
}

void Kernel::MarkInvalid(HWND handle) {
  if (std::find(invalid_.begin(), invalid_.end(), handle) == invalid_.end()) {
    invalid_.push_back(handle);
  }
  SchedulePump();
}

LRESULT Kernel::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageTarget* target = Target(window);
  if (!target) return 0;
  TMessage msg{window, message, wParam, lParam, 0};
  target->Dispatch(msg);
  return msg.Result;
}

LRESULT Kernel::SendInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = Send(window, message, wParam, lParam);
  SchedulePump();
  return result;
}

bool Kernel::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Target(window)) return false;
  queue_.Post({window, message, wParam, lParam});
  SchedulePump();
  return true;
}

// Returns 0 while the failure switch is on or for an unknown window; otherwise the id, with 0
// turned into 1 so success is never 0.
UINT Kernel::SetTimer(HWND window, UINT id, UINT intervalMs) {
  if (timerFailure_ || !Target(window)) return 0;
  timers_.Set(window, id, intervalMs, clock_->Milliseconds());
  ArmRealTimer();
  return id == 0 ? 1 : id;
}

bool Kernel::KillTimer(HWND window, UINT id) {
  bool killed = timers_.Kill(window, id);
  ArmRealTimer();
  return killed;
}

void Kernel::ArmRealTimer() {
  if (clock_->IsManual()) return;
  std::optional<std::int64_t> next = timers_.NextTick();
  if (!next) {
    realTimer_->stop();
    return;
  }
  // Next tick at 5000 ms and now 4200 gives 800; an overdue tick gives 0, and one day (86,400,000
  // ms) caps the wait so the int cast holds.
  std::int64_t wait = std::max<std::int64_t>(0, *next - clock_->Milliseconds());
  realTimer_->start(static_cast<int>(std::min<std::int64_t>(wait, 24 * 3600 * 1000)));
}

void Kernel::SchedulePump() {
  // At most one pump call is queued; the call clears the flag before pumping, so anything posted
  // during the pump schedules a fresh one.
  if (pumpScheduled_) return;
  pumpScheduled_ = true;
  QMetaObject::invokeMethod(
      context_,
      [this] {
        pumpScheduled_ = false;
        ProcessQueue();
      },
      Qt::QueuedConnection);
}

// Delivers at most one thing per call, in fixed priority: a posted message, else one invalid
// window, else one due timer; false only when none is waiting.
bool Kernel::DeliverOne() {
  if (std::optional<MessageQueue::Posted> posted = queue_.Take()) {
    Send(posted->Window, posted->Message, posted->WParam, posted->LParam);
    return true;
  }
  if (!invalid_.empty()) {
    HWND window = invalid_.front();
    // Removed before WM_PAINT is sent, so a handler that marks the window invalid again adds a
    // fresh entry.
    invalid_.erase(invalid_.begin());
    MessageTarget* target = Target(window);
    if (target && target->NeedsPaint()) {
      Send(window, WM_PAINT, 0, 0);
      // A paint handler that did not validate would be asked again forever.
      if (MessageTarget* again = Target(window); again && again->NeedsPaint()) {
        again->DropPaint();
        std::erase(invalid_, window);
      }
    }
    return true;
  }
  if (std::optional<TimerTable::Due> due = timers_.TakeDue(clock_->Milliseconds())) {
    Send(due->Window, WM_TIMER, due->Id, 0);
    return true;
  }
  return false;
}

void Kernel::ProcessQueue() {
  int delivered = 0;
  while (delivered < kMaxMessagesPerPump && DeliverOne()) ++delivered;
  // Hitting the cap means work may remain; a queued pump lets Qt handle its own events first.
  if (delivered == kMaxMessagesPerPump) SchedulePump();
  ArmRealTimer();
}

void Kernel::EndNow() {
  ending_ = true;
  if (endNow_) endNow_();
}

void Kernel::MainLoopEnded() {
  if (mainLoopEnded_) mainLoopEnded_();
}

// Scripted: pump, let the hook play the user once, pump again, and fail if still not done.
// Otherwise pump once and run Qt events until done() or EndNow; that path always returns true.
bool Kernel::RunModalLoop(HWND modalWindow, const std::function<bool()>& done) {
  if (scriptedUser_) {
    ProcessQueue();
    if (!done() && modalHook_) modalHook_(modalWindow);
    ProcessQueue();
    if (!done()) {
      std::fprintf(stderr, "a modal loop of the scripted user was not ended by the test\n");
      return false;
    }
    return true;
  }
  ProcessQueue();
  QEventLoop loop;
  while (!done() && !ending_) loop.processEvents(QEventLoop::WaitForMoreEvents);
  return true;
}
