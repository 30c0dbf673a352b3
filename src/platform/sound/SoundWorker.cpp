#include "platform/sound/SoundWorker.h"

#include <algorithm>
#include <thread>

#include <chrono>
#include <utility>

SoundWorker::SoundWorker(Options options) : shared_(std::make_shared<Shared>()) {
  shared_->options = std::move(options);
  shared_->spacing = SoundQueue(shared_->options.gapMs);
  thread_ = std::thread([shared = shared_] { Run(shared); });
}

SoundWorker::~SoundWorker() {
  bool playing;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
    playing = shared_->playingSince >= 0;
  }
  shared_->wake.notify_all();
  // A play that hangs would hold up the end of the program: the worker keeps its own share of
  // the state and ends when the play returns, or with the process.
  if (playing) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

void SoundWorker::Play(const std::string& eventId) {
  const Options& o = shared_->options;
  const std::int64_t now = o.nowMs();
  {
    std::lock_guard lock(shared_->mutex);
    const bool hung = shared_->playingSince >= 0 && now - shared_->playingSince > o.timeoutMs;
    if (!hung && shared_->queue.size() < o.capacity) {
      shared_->queue.push_back({eventId, shared_->spacing.Schedule(now), shared_->generation});
      shared_->wake.notify_one();
      return;
    }
  }
  o.bell();
}

void SoundWorker::Cancel() {
  std::lock_guard lock(shared_->mutex);
  shared_->queue.clear();
  ++shared_->generation;
  shared_->spacing = SoundQueue(shared_->options.gapMs);
  shared_->idle.notify_all();
}

void SoundWorker::WaitUntilIdle() {
  std::unique_lock lock(shared_->mutex);
  shared_->idle.wait(lock, [&] { return shared_->queue.empty() && shared_->playingSince < 0; });
}

void SoundWorker::Run(const std::shared_ptr<Shared>& shared) {
  const Options& o = shared->options;
  std::unique_lock lock(shared->mutex);
  while (true) {
    if (shared->queue.empty()) shared->idle.notify_all();
    shared->wake.wait(lock, [&] { return shared->stop || !shared->queue.empty(); });
    if (shared->stop) return;
    const std::int64_t start = shared->queue.front().startMs;
    const std::int64_t now = o.nowMs();
    if (now < start) {
      // A short relative sleep, not a wait until a point of the clock: a clock that runs at
      // another pace than the kernel's (a sped-up test clock) cannot stretch it.
      lock.unlock();
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::min<std::int64_t>(start - now, 20)));
      lock.lock();
      continue;
    }
    const Pending sound = std::move(shared->queue.front());
    shared->queue.pop_front();
    // Held up past the timeout by a play that hung: too late to belong to what it sounded for,
    // and the bell was rung for the sounds asked for since.
    if (!Due(*shared, sound)) continue;
    PlayOne(*shared, lock, sound);
  }
}

bool SoundWorker::Due(const Shared& shared, const Pending& sound) {
  return sound.generation == shared.generation &&
         shared.options.nowMs() - sound.startMs <= shared.options.timeoutMs;
}

void SoundWorker::PlayOne(Shared& shared, std::unique_lock<std::mutex>& lock,
                          const Pending& sound) {
  const Options& o = shared.options;
  shared.playingSince = o.nowMs();
  const bool burst =
      o.burstAfterMs >= 0 &&
      (!shared.contacted || shared.playingSince - shared.lastContactMs > o.burstAfterMs);
  const bool reconnect = (shared.suspect || burst) && o.reconnect;
  lock.unlock();
  const bool reached = !reconnect || o.reconnect();
  lock.lock();
  bool played = false;
  // Reaching the server may have taken long; the sound goes out only while it is still due.
  if (reached && Due(shared, sound)) {
    lock.unlock();
    played = o.play(sound.eventId);
    lock.lock();
  }
  shared.contacted = true;
  shared.lastContactMs = o.nowMs();
  shared.suspect = !reached || shared.lastContactMs - shared.playingSince > o.timeoutMs;
  shared.playingSince = -1;
  const bool bell = !played && Due(shared, sound);
  if (bell) {
    lock.unlock();
    o.bell();
    lock.lock();
  }
}
