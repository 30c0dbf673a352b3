#pragma once

#include <string>

#include "platform/sound/SoundQueue.h"

struct ca_context;
class QElapsedTimer;
class QObject;

// Plays event sounds through libcanberra, one burst spaced out by a SoundQueue; rings the
// window system's bell where libcanberra cannot play. Made on the first sound.
class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void Play(const std::string& eventId);

 private:
  void PlayNow(const std::string& eventId);

  ca_context* context_ = nullptr;
  SoundQueue queue_;
  QElapsedTimer* since_ = nullptr;
  QObject* timers_ = nullptr;  // parent of the pending single-shot starts
};
