/*
 * Turns announcements of sleep and wake, from logind or from Announce, into WM_POWERBROADCAST sent
 * to the notify window, with sleeping_ keeping each change to one message. A sleep arms a kernel
 * timer on a handle registered for this target; a wake or destruction unregisters that handle. On
 * each tick Dispatch compares the clock's time asleep with the value it saved.
 */
#include "platform/sleep/SleepWatch.h"

#include "platform/kernel/Kernel.h"
#include "platform/sleep/LogindSleepSource.h"
#include "platform/sleep/SleepApi.h"

namespace {

constexpr UINT kMissingWakeTimer = 1;

}  // namespace

SleepWatch::SleepWatch() = default;

SleepWatch::~SleepWatch() {
  StopWatching();
}

void SleepWatch::StartSystemSource() {
  if (logind_) return;
  logind_ = std::make_unique<LogindSleepSource>([this](bool sleeping) { Announce(sleeping); });
}

void SleepWatch::Announce(bool sleeping) {
  // Repeats are dropped, so logind's own wake after one already made up by Dispatch sends no
  // second resume.
  if (sleeping == sleeping_) return;
  sleeping_ = sleeping;
  if (sleeping) {
    WatchForMissingWake();
  } else {
    StopWatching();
  }
  if (window_) {
    Kernel::Current().SendInput(window_, WM_POWERBROADCAST,
                                sleeping ? PBT_APMSUSPEND : PBT_APMRESUMESUSPEND, 0);
  }
}

void SleepWatch::WatchForMissingWake() {
  if (!Kernel::Exists()) return;
  Kernel& kernel = Kernel::Current();
  // Registered once per watch; StopWatching clears handle_, so the next sleep registers anew.
  if (!handle_) handle_ = kernel.Register(this);
  awakeSinceMs_ = kernel.GetClock().Milliseconds();
  asleepMs_ = kernel.GetClock().AsleepMilliseconds();
  kernel.SetTimer(handle_, kMissingWakeTimer, kAwakeUnannouncedMs);
}

void SleepWatch::StopWatching() {
  if (!handle_) return;
  if (Kernel::Exists()) Kernel::Current().Unregister(handle_);
  handle_ = 0;
}

void SleepWatch::Dispatch(TMessage& msg) {
  if (msg.Message != WM_TIMER || !sleeping_) return;
  const Clock& clock = Kernel::Current().GetClock();
  // The machine slept after all (the wake's announcement was lost): it has to be awake this
  // long from its waking.
  if (clock.AsleepMilliseconds() != asleepMs_) {
    awakeSinceMs_ = clock.Milliseconds();
    asleepMs_ = clock.AsleepMilliseconds();
    return;
  }
  // With the time asleep unchanged, a tick 90000 ms after awakeSinceMs_ waits; one at 120000 ms or
  // later ends the sleep.
  if (clock.Milliseconds() - awakeSinceMs_ < kAwakeUnannouncedMs) return;
  // Announce(false) stops the watch before logind's delay lock is taken again.
  Announce(false);
  if (logind_) logind_->WokeUnannounced();
}
