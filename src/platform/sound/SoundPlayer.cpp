#include "platform/sound/SoundPlayer.h"

#include <QApplication>
#include <QMetaObject>
#include <chrono>

#include "platform/sound/CanberraPlayer.h"
#include "platform/sound/SoundWorker.h"

namespace {

// The theme's bell lasts about 0.15 s; this gap keeps the beeps of a burst apart.
constexpr std::int64_t kGapMs = 300;
// A sound server that has not played a sound within this time is taken as not answering (its
// own timeout is many seconds); the eleven beeps of a countdown's last minute fit in the queue.
constexpr std::int64_t kTimeoutMs = 1500;
constexpr size_t kCapacity = 16;
// The beeps of a minute come within a few seconds; the next minute's start a new burst, which
// first reaches the sound server afresh (a server that hangs then keeps no beep for later).
constexpr std::int64_t kBurstAfterMs = 5000;

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The window system's bell, rung by the GUI thread whichever thread asks.
void Bell() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        app, [] { QApplication::beep(); }, Qt::QueuedConnection);
  }
}

}  // namespace

SoundPlayer::SoundPlayer() : SoundPlayer(Options{}) {}

SoundPlayer::SoundPlayer(Options options) {
  // Shared with the worker, which may outlive this player when a play hangs at the end.
  auto canberra = std::make_shared<CanberraPlayer>(std::move(options.library));
  worker_ = std::make_unique<SoundWorker>(SoundWorker::Options{
      .play = [canberra](const std::string& eventId) { return canberra->Play(eventId); },
      .reconnect = [canberra] { return canberra->Reconnect(); },
      .bell = options.bell ? std::move(options.bell) : Bell,
      .nowMs = SteadyMs,
      .capacity = kCapacity,
      .timeoutMs = kTimeoutMs,
      .gapMs = kGapMs,
      .burstAfterMs = kBurstAfterMs,
  });
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& eventId) {
  worker_->Play(eventId);
}

void SoundPlayer::Cancel() {
  worker_->Cancel();
}
