#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

// One worker thread per core, each busy with plain arithmetic for a share (the duty) of every
// tenth of a second and asleep for the rest. The share is the processor time the thread has had,
// so work that other programs take a core from is made up within the same tenth where it can be.
// Nothing touches the disk, the network or the GUI. The threads start with the first duty above 0
// and end, joined, with a duty of 0 or the object's end; a worker notices the end within one
// period. The sleeps are relative, so a clock that jumps or runs fast cannot hold a worker asleep.
class LoadWorkers {
 public:
  explicit LoadWorkers(unsigned threads = DefaultThreads());
  ~LoadWorkers();
  LoadWorkers(const LoadWorkers&) = delete;
  LoadWorkers& operator=(const LoadWorkers&) = delete;

  // 0 to 1; values outside are taken to the nearest end.
  void SetDuty(double duty);
  double Duty() const { return duty_.load(); }
  // How many threads run now.
  unsigned Running() const { return static_cast<unsigned>(threads_.size()); }
  // Periods with some work done since the start, over all threads; tests see the work here.
  std::uint64_t BusyPeriods() const { return busyPeriods_.load(); }

  static unsigned DefaultThreads();
  static constexpr int kPeriodMs = 100;

 private:
  void Start();
  void Stop();
  void Work();

  unsigned count_;
  std::atomic<double> duty_{0};
  std::atomic<std::uint64_t> busyPeriods_{0};
  std::vector<std::thread> threads_;
  std::atomic<bool> stopping_{false};
};
