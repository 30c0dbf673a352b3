#include "platform/load/LoadWorkers.h"

#include <time.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// A little floating-point work the compiler cannot drop; the result goes into a volatile.
double Churn(double x) {
  for (int i = 0; i < 2000; ++i) x = x * 1.0000001 + 0.5 / (x + 1.0);
  return x;
}

// The processor time this thread has had.
Clock::duration ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(now.tv_sec) +
                                                     std::chrono::nanoseconds(now.tv_nsec));
}

}  // namespace

LoadWorkers::LoadWorkers(unsigned threads) : count_(std::max(1u, threads)) {}

LoadWorkers::~LoadWorkers() {
  Stop();
}

unsigned LoadWorkers::DefaultThreads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

void LoadWorkers::SetDuty(double duty) {
  duty = std::clamp(duty, 0.0, 1.0);
  duty_.store(duty);
  if (duty > 0 && threads_.empty()) Start();
  if (duty <= 0) Stop();
}

void LoadWorkers::Start() {
  stopping_.store(false);
  for (unsigned i = 0; i < count_; ++i) threads_.emplace_back([this] { Work(); });
}

void LoadWorkers::Stop() {
  stopping_.store(true);
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

void LoadWorkers::Work() {
  const auto period = std::chrono::milliseconds(kPeriodMs);
  volatile double sink = 1.0;
  while (!stopping_.load()) {
    const auto start = Clock::now();
    const auto busy = std::chrono::duration_cast<Clock::duration>(period * duty_.load());
    // Busy until the thread has had its share of the processor, not merely until that much time
    // has passed: while other work takes the core, the share is made up later in the period, as
    // far as the period allows, so the load holds on a machine that is busy besides.
    const auto hadAtStart = ThreadTime();
    bool worked = false;
    while (ThreadTime() - hadAtStart < busy && Clock::now() - start < period && !stopping_.load()) {
      sink = Churn(sink);
      worked = true;
    }
    if (worked) busyPeriods_.fetch_add(1);
    const auto rest = period - (Clock::now() - start);
    if (rest > Clock::duration::zero()) std::this_thread::sleep_for(rest);
  }
}
