#include "platform/sound/SoundPlayer.h"

#include <canberra.h>

#include <QApplication>
#include <QMetaObject>
#include <chrono>

#include "platform/sound/SoundWorker.h"

namespace {

// The theme's bell lasts about 0.15 s; this gap keeps the beeps of a burst apart.
constexpr std::int64_t kGapMs = 300;
// A sound server that has not played a sound within this time is taken as not answering (its
// own timeout is many seconds); the eleven beeps of a countdown's last minute fit in the queue.
constexpr std::int64_t kTimeoutMs = 1500;
constexpr size_t kCapacity = 16;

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

// libcanberra's context, made, used and destroyed on the worker thread only.
class CanberraPlayer {
 public:
  ~CanberraPlayer() {
    if (context_) ca_context_destroy(context_);
  }
  bool Play(const std::string& eventId) {
    if (!made_) Make();
    // libcanberra opens its sound server on the first play; where there is none, or the theme
    // lacks the sound, the bell stands in.
    return context_ &&
           ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId.c_str(),
                           CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr) == CA_SUCCESS;
  }

 private:
  void Make() {
    made_ = true;
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return;
    }
    // The sound server of today's desktops (PulseAudio, or PipeWire in its stead). Straight to
    // the sound card, libcanberra would have ALSA fill the terminal with complaints wherever
    // there is no card; there the bell stands in.
    ca_context_set_driver(context_, "pulse");
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Zellwart", CA_PROP_APPLICATION_ID,
                            "zellwart", CA_PROP_APPLICATION_ICON_NAME, "zellwart", nullptr);
  }

  bool made_ = false;
  ca_context* context_ = nullptr;
};

}  // namespace

SoundPlayer::SoundPlayer() {
  // Shared with the worker, which may outlive this player when a play hangs at the end.
  auto canberra = std::make_shared<CanberraPlayer>();
  worker_ = std::make_unique<SoundWorker>(SoundWorker::Options{
      .play = [canberra](const std::string& eventId) { return canberra->Play(eventId); },
      .bell = Bell,
      .nowMs = SteadyMs,
      .capacity = kCapacity,
      .timeoutMs = kTimeoutMs,
      .gapMs = kGapMs,
  });
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& eventId) {
  worker_->Play(eventId);
}
