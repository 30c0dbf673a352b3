#pragma once

#include <functional>
#include <memory>
#include <string>

class SoundWorker;

// Plays event sounds through libcanberra on a worker thread (SoundWorker), one burst spaced
// out; rings the window system's bell where libcanberra cannot play or its sound server does
// not answer. Made on the first sound; libcanberra is loaded by the first play.
class SoundPlayer {
 public:
  struct Options {
    std::string library = "libcanberra.so.0";
    // Rung in place of a sound that cannot be played; the window system's bell if empty.
    std::function<void()> bell;
  };

  SoundPlayer();
  explicit SoundPlayer(Options options);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Returns at once.
  void Play(const std::string& eventId);
  // Drops the sounds not yet begun; returns at once.
  void Cancel();

 private:
  std::unique_ptr<SoundWorker> worker_;
};
