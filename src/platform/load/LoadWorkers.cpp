#include "platform/load/LoadWorkers.h"

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// A little floating-point work the compiler cannot drop; the result goes into a volatile.
double Churn(double x) {
  for (int i = 0; i < 2000; ++i) x = x * 1.0000001 + 0.5 / (x + 1.0);
  return x;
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
    bool worked = false;
    while (Clock::now() - start < busy && !stopping_.load()) {
      sink = Churn(sink);
      worked = true;
    }
    if (worked) busyPeriods_.fetch_add(1);
    const auto rest = period - (Clock::now() - start);
    if (rest > Clock::duration::zero()) std::this_thread::sleep_for(rest);
  }
}
