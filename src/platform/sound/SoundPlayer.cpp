#include "platform/sound/SoundPlayer.h"

#include <canberra.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// The theme's bell lasts about 0.15 s; this gap keeps the beeps of a burst apart.
constexpr std::int64_t kGapMs = 300;

}  // namespace

SoundPlayer::SoundPlayer() : queue_(kGapMs), since_(new QElapsedTimer()), timers_(new QObject()) {
  since_->start();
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

SoundPlayer::~SoundPlayer() {
  delete timers_;  // drops the starts still waiting
  delete since_;
  if (context_) ca_context_destroy(context_);
}

void SoundPlayer::Play(const std::string& eventId) {
  const std::int64_t now = since_->elapsed();
  const std::int64_t start = queue_.Schedule(now);
  if (start == now) {
    PlayNow(eventId);
    return;
  }
  QTimer::singleShot(static_cast<int>(start - now), Qt::PreciseTimer, timers_,
                     [this, eventId] { PlayNow(eventId); });
}

void SoundPlayer::PlayNow(const std::string& eventId) {
  // libcanberra opens its sound server or device on the first play; where there is none, or
  // the theme lacks the sound, the bell stands in.
  if (context_ &&
      ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId.c_str(),
                      CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr) == CA_SUCCESS) {
    return;
  }
  QApplication::beep();
}
