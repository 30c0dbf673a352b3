#pragma once

#include <memory>
#include <string>

class SoundWorker;

// Plays event sounds through libcanberra on a worker thread (SoundWorker), one burst spaced
// out; rings the window system's bell where libcanberra cannot play or its sound server does
// not answer. Made on the first sound.
class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Returns at once.
  void Play(const std::string& eventId);

 private:
  std::unique_ptr<SoundWorker> worker_;
};
