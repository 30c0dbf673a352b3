#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sound/SoundQueue.h"

// Plays sounds on a thread of its own, so that a sound server that does not answer never holds
// up the caller. The queue is bounded; a sound is dropped, and the bell rung in its place, when
// the queue is full, when its start is more than the timeout past, or when the sound before it
// has been playing longer than the timeout (the server hangs). `play` runs on the worker and
// says whether the sound was played; `bell` may be called from either thread; `nowMs` is any
// steady clock in milliseconds.
class SoundWorker {
 public:
  struct Options {
    std::function<bool(const std::string&)> play;
    std::function<void()> bell;
    std::function<std::int64_t()> nowMs;
    size_t capacity = 16;
    std::int64_t timeoutMs = 1000;
    // The time from one sound's start to the next one's, so that the sounds of a burst are
    // heard one by one.
    std::int64_t gapMs = 0;
  };

  explicit SoundWorker(Options options);
  // Returns at once: a worker still caught in a play is left to end on its own.
  ~SoundWorker();
  SoundWorker(const SoundWorker&) = delete;
  SoundWorker& operator=(const SoundWorker&) = delete;

  // Never waits for the worker.
  void Play(const std::string& eventId);
  // Waits until every sound asked for has been played or dropped (for tests).
  void WaitUntilIdle();

 private:
  struct Shared {
    Options options;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    SoundQueue spacing{0};
    std::deque<std::pair<std::string, std::int64_t>> queue;  // event and when it is to start
    std::int64_t playingSince = -1;
    bool stop = false;
  };
  static void Run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};
