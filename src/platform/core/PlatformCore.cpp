/*
 * Runs a platform context's core: a table from integer handles to TWindow objects and a pump of
 * Windows-style messages. Send dispatches at once, while Post, MarkInvalid and SendInput schedule
 * a pump through a queued Qt call, and each pump delivers posted messages, then paints, then due
 * timers. Under the real clock a single-shot QTimer waits for the next tick; under the manual
 * clock timers fire only when something pumps. Message boxes and modal loops ask the user through
 * Qt, or, for a scripted user, the test's responder and modal hook.
 */
#include "platform/core/PlatformCore.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "platform/battery/BatteryApi.h"
#include "platform/battery/BatteryMonitor.h"
#include "platform/core/ManualClock.h"
#include "platform/core/RealClock.h"
#include "platform/dialog/MessageBoxDialog.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/FileFaults.h"
#include "platform/file/ProgramFolder.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/help/HelpWindow.h"
#include "platform/inhibit/IdleInhibitor.h"
#include "platform/load/LoadWorkers.h"
#include "platform/sleep/SleepWatch.h"
#include "platform/sound/SoundApi.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/tray/TrayIconPeer.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

namespace {

// Enough to empty any sensible queue; a handler that keeps re-posting yields to Qt now and then.
constexpr int kMaxMessagesPerPump = 10000;

}  // namespace

PlatformCore::PlatformCore(Platform::Options options)
    : scriptedUser_(options.scriptedUser), bell_(std::move(options.bell)) {
  if (options.manualClock) {
    clock_ = std::make_unique<ManualClock>(options.startSeconds);
  } else {
    clock_ = std::make_unique<RealClock>();
  }
  gdi_ = std::make_unique<GdiRegistry>();
  // It parents the real timer and receives the queued pump calls, so deleting it stops both.
  context_ = new QObject();
  realTimer_ = new QTimer(context_);
  realTimer_->setSingleShot(true);
  // A coarse timer may wake the loop early, which then finds nothing due and has to sleep
  // again: two wake-ups a tick instead of one, a cost that counts in a battery tool.
  realTimer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(realTimer_, &QTimer::timeout, context_, [this] { ProcessQueue(); });
  // The hook captures this, so the destructor removes it first.
  SetWriteFaultHook([this](const std::string& path) { return TakeWriteFault(path); });
}

PlatformCore::~PlatformCore() {
  SetWriteFaultHook(nullptr);
  SetHardLinksRefused(false);
  // A wait cursor left behind would stay over the next context's windows.
  if (cursor_ && cursor_ == LoadCursor(0, IDC_WAIT)) QGuiApplication::restoreOverrideCursor();
  delete context_;  // also drops queued pump calls
}

HelpWindow& PlatformCore::Help() {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  return *help_;
}

SoundPlayer& PlatformCore::Sound() {
  if (!sound_) sound_ = std::make_unique<SoundPlayer>();
  return *sound_;
}

BatteryMonitor& PlatformCore::Battery() {
  if (!battery_) {
    // Post drops the change for a window no longer registered.
    battery_ = std::make_unique<BatteryMonitor>(
        [this](HWND window) { Post(window, WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, 0); });
  }
  return *battery_;
}

IdleInhibitor& PlatformCore::Inhibitor() {
  if (!inhibitor_) inhibitor_ = std::make_unique<IdleInhibitor>();
  return *inhibitor_;
}

void PlatformCore::SetLoadDuty(double duty) {
  // 1.5 becomes 1.0 and −0.2 becomes 0.
  loadDuty_ = std::clamp(duty, 0.0, 1.0);
  if (clock_->IsManual()) return;
  if (!load_) load_ = std::make_unique<LoadWorkers>();
  load_->SetDuty(loadDuty_);
}

SleepWatch& PlatformCore::Sleep() {
  if (!sleep_) sleep_ = std::make_unique<SleepWatch>();
  return *sleep_;
}

HWND PlatformCore::Register(TWindow* window) {
  // Handles count up from 1 and are never reused, so 0 and stale handles find no window.
  std::uintptr_t id = nextHandle_++;
  windows_[id] = window;
  return reinterpret_cast<HWND>(id);
}

void PlatformCore::Unregister(HWND handle) {
  // Nothing of the window stays in the pump, and the real timer is re-armed because this window's
  // timer may have been the next due.
  windows_.erase(reinterpret_cast<std::uintptr_t>(handle));
  queue_.RemoveWindow(handle);
  timers_.RemoveWindow(handle);
  std::erase(invalid_, handle);
  ArmRealTimer();
}

TWindow* PlatformCore::Find(HWND handle) const {
  auto it = windows_.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == windows_.end() ? nullptr : it->second;
}

void PlatformCore::MarkInvalid(HWND handle) {
  if (std::find(invalid_.begin(), invalid_.end(), handle) == invalid_.end()) {
    invalid_.push_back(handle);
  }
  SchedulePump();
}

LRESULT PlatformCore::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWindow* target = Find(window);
  if (!target) return 0;
  TMessage msg{window, message, wParam, lParam, 0};
  target->Dispatch(msg);
  return msg.Result;
}

LRESULT PlatformCore::SendInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = Send(window, message, wParam, lParam);
  SchedulePump();
  return result;
}

bool PlatformCore::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Find(window)) return false;
  queue_.Post({window, message, wParam, lParam});
  SchedulePump();
  return true;
}

UINT PlatformCore::SetTimer(HWND window, UINT id, UINT intervalMs) {
  // An id of 0 is reported as 1, and the interval counts from the clock's current milliseconds.
  if (timerFailure_ || !Find(window)) return 0;
  timers_.Set(window, id, intervalMs, clock_->Milliseconds());
  ArmRealTimer();
  return id == 0 ? 1 : id;
}

bool PlatformCore::KillTimer(HWND window, UINT id) {
  bool killed = timers_.Kill(window, id);
  ArmRealTimer();
  return killed;
}

void PlatformCore::ArmRealTimer() {
  if (clock_->IsManual()) return;
  std::optional<std::int64_t> next = timers_.NextTick();
  if (!next) {
    realTimer_->stop();
    return;
  }
  // A tick already past waits 0 ms. The cap of one day (86,400,000 ms) fits an int, so a tick 25
  // hours away wakes the loop early; it finds nothing due and re-arms.
  std::int64_t wait = std::max<std::int64_t>(0, *next - clock_->Milliseconds());
  realTimer_->start(static_cast<int>(std::min<std::int64_t>(wait, 24 * 3600 * 1000)));
}

void PlatformCore::SchedulePump() {
  // Calls coalesce into one. The flag clears before the pump runs, so a message posted during it
  // schedules another.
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

bool PlatformCore::DeliverOne() {
  // One item per call, posted messages before paints before timers; false when nothing waits.
  if (std::optional<MessageQueue::Posted> posted = queue_.Take()) {
    Send(posted->Window, posted->Message, posted->WParam, posted->LParam);
    return true;
  }
  if (!invalid_.empty()) {
    HWND window = invalid_.front();
    // Leaving the list before the paint lets the handler mark the window again. A window that is
    // unregistered or already validated is skipped but still counts as delivered.
    invalid_.erase(invalid_.begin());
    TWindow* target = Find(window);
    if (target && target->IsInvalid()) {
      Send(window, WM_PAINT, 0, 0);
      // A paint handler that did not validate would be asked again forever.
      if (TWindow* again = Find(window); again && again->IsInvalid()) {
        BOOL erase = FALSE;
        again->TakeInvalidRect(erase);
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

void PlatformCore::ProcessQueue() {
  ++pumpDepth_;
  int delivered = 0;
  while (delivered < kMaxMessagesPerPump && DeliverOne()) ++delivered;
  --pumpDepth_;
  // A pump stopped by the cap leaves the rest to a queued one, so Qt's events run in between.
  if (delivered == kMaxMessagesPerPump) SchedulePump();
  ArmRealTimer();
}

bool PlatformCore::RunModalLoop(HWND modalWindow, const std::function<bool()>& done) {
  // The scripted user gets one turn: pump, let the hook play the user if the loop is not yet done,
  // then pump what the hook posted. A loop still open after that returns false.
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
  // The pump empties first; the loop then blocks on Qt's events and returns true even when EndNow
  // ends it.
  ProcessQueue();
  QEventLoop loop;
  while (!done() && !ending_) loop.processEvents(QEventLoop::WaitForMoreEvents);
  return true;
}

void PlatformCore::EndNow() {
  // Set first, so any box asked from now on is answered at once.
  ending_ = true;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
      dialog->reject();
    }
  }
  if (help_) help_->Close();
}

int PlatformCore::AskMessageBox(const MessageBoxRequest& request) {
  // Logged even while ending. Nested boxes stack, so resize drops this box and any left above it.
  // A box closed from outside answers No or OK whatever was chosen, so a yes/no dialog rejected by
  // CloseMessageBoxes gives IDNO.
  messageBoxLog_.push_back(request);
  bool yesNo = (request.Style & MB_TYPEMASK) == MB_YESNO;
  // The program is ending: nobody is asked any more.
  if (ending_) return yesNo ? IDNO : IDOK;
  openBoxes_.push_back({request.Owner, request.Caption, false});
  const size_t index = openBoxes_.size() - 1;
  int result = yesNo ? IDNO : IDOK;  // nobody answers: No, or OK
  if (!scriptedUser_) {
    result = MessageBoxDialog::Ask(request, *this);
  } else if (messageBoxResponder_) {
    result = messageBoxResponder_(request);
  }
  const bool closed = openBoxes_[index].Closed;
  openBoxes_.resize(index);
  if (closed) return yesNo ? IDNO : IDOK;
  return result;
}

void PlatformCore::CloseMessageBoxes(HWND owner, const std::string& caption) {
  bool any = false;
  for (OpenBox& box : openBoxes_) {
    if (box.Owner == owner && box.Caption == caption && !box.Closed) box.Closed = any = true;
  }
  if (!any) return;
  // Qt dialogs are matched by title alone.
  const QString title = QString::fromStdString(caption);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget);
        dialog && dialog->isVisible() && dialog->windowTitle() == title) {
      dialog->reject();
    }
  }
}

void PlatformCore::SetWriteFault(std::int64_t afterBytes, const std::string& path) {
  writeFaultAfterBytes_ = afterBytes;
  writeFaultPath_ = path;
}

// The bytes that the next write of path may put down before the fault hits it, or −1 when no
// fault is set for it. A fault hits once.
std::int64_t PlatformCore::TakeWriteFault(const std::string& path) {
  // An empty path matches any file: after SetWriteFault(100, "") the next write of any path gets
  // 100, and later writes get −1.
  if (writeFaultAfterBytes_ < 0) return -1;
  if (!writeFaultPath_.empty() && writeFaultPath_ != path) return -1;
  const std::int64_t bytes = writeFaultAfterBytes_;
  writeFaultAfterBytes_ = -1;
  return bytes;
}

void PlatformCore::Beep(UINT type) {
  // Every bell is counted. A given bell replaces the sound, and a scripted user without one hears
  // nothing.
  ++beepCount_;
  if (bell_) {
    bell_();
  } else if (!scriptedUser_) {
    Sound().Play(BeepSound(type));
  }
}

void PlatformCore::MenuChanged(HMENU menu) {
  Menu* m = menus_.Find(menu);
  // The owner's whole menu bar is synced, and only when the owner has a Qt peer and a menu.
  if (!m || m->isSystemMenu) return;
  TWindow* window = Find(m->owner);
  if (window && window->GetPeer() && window->MenuHandle()) {
    window->GetPeer()->SyncMenuBar(window->MenuHandle());
  }
}
