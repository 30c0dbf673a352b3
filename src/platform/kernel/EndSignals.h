#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP, SIGINT and SIGQUIT (a logout, a shutdown, a closed terminal, Ctrl+C) end the
// program as a quit does, without a question: the handler only notes the signal, and the event
// loop then calls back on the GUI thread. Made once by a running program; the signals' default
// returns with it.
class EndSignals {
 public:
  explicit EndSignals(std::function<void()> onEnd);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  std::function<void()> onEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};
