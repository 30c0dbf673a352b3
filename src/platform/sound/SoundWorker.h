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
// has been playing longer than the timeout (the server hangs). A play that fails only after
// the timeout rings no bell: its moment has passed. After a hang, and before the first sound
// of a burst, the server is reached afresh (`reconnect`), so that no sound is sent to a server
// that hangs and would play it whenever it comes back. `play` and `reconnect` run on the worker and
// say whether they succeeded; `bell` may be called from either thread; `nowMs` is any steady clock
// in milliseconds.
class SoundWorker {
 public:
  struct Options {
    std::function<bool(const std::string&)> play;
    std::function<bool()> reconnect;
    std::function<void()> bell;
    std::function<std::int64_t()> nowMs;
    size_t capacity = 16;
    std::int64_t timeoutMs = 1000;
    // The time from one sound's start to the next one's, so that the sounds of a burst are
    // heard one by one.
    std::int64_t gapMs = 0;
    // A sound this long after the last contact with the server starts a burst and reaches the
    // server afresh; −1: only after a hang.
    std::int64_t burstAfterMs = -1;
  };

  explicit SoundWorker(Options options);
  // Returns at once: a worker still caught in a play is left to end on its own.
  ~SoundWorker();
  SoundWorker(const SoundWorker&) = delete;
  SoundWorker& operator=(const SoundWorker&) = delete;

  // Never waits for the worker.
  void Play(const std::string& eventId);
  // Drops every sound asked for and not yet begun, and the bell of a play under way; never
  // waits for the worker.
  void Cancel();
  // Waits until every sound asked for has been played or dropped (for tests).
  void WaitUntilIdle();

 private:
  struct Pending {
    std::string eventId;
    std::int64_t startMs = 0;  // when it is to start
    std::uint64_t generation = 0;
  };
  struct Shared {
    Options options;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    SoundQueue spacing{0};
    std::deque<Pending> queue;
    std::int64_t playingSince = -1;
    // Counts the cancels: a sound asked for before the latest one is dropped.
    std::uint64_t generation = 0;
    // The last play or reconnect hung or failed to reach the server.
    bool suspect = false;
    bool contacted = false;
    std::int64_t lastContactMs = 0;
    bool stop = false;
  };
  static void Run(const std::shared_ptr<Shared>& shared);
  // Whether the sound is still to be heard: not cancelled, and not more than the timeout late.
  // Called with the mutex held.
  static bool Due(const Shared& shared, const Pending& sound);
  // Plays one sound (reaching the server afresh first after a hang), with the mutex held on
  // entry and on return.
  static void PlayOne(Shared& shared, std::unique_lock<std::mutex>& lock, const Pending& sound);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};
