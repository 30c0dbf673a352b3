#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// A dbus-daemon of the test's own standing in for the system or the session bus of this process
// (made once per process, so a test that uses it runs in a process of its own, as ctest runs
// each), and the programs started on it: python3-dbusmock's templates, or any other.
class PrivateBus {
 public:
  enum class Kind { System, Session };

  // Starts the daemon listening in folder; Address() stays empty when it did not start.
  PrivateBus(const std::string& folder, Kind kind);
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& Address() const { return address_; }
  // Starts python3-dbusmock's template on the bus (it knows which bus it belongs on): its
  // process, 0 when it did not start.
  pid_t StartTemplate(const std::string& name);
  // Starts a program that finds the bus in its environment: its process, 0 when it did not
  // start. Its standard output goes to output when given (-1: nowhere).
  pid_t Start(const std::vector<std::string>& command, int output = -1);
  // Ends a template's process (as when its service leaves the bus); pid becomes 0.
  void Stop(pid_t& pid);

 private:
  pid_t daemon_ = 0;
  std::vector<pid_t> started_;
  std::string address_;
};

// Delivers Qt's events as they come until `done` holds (calling eachTime after each turn);
// false when it does not within 20 s.
bool WaitForEvents(const std::function<bool()>& done,
                   const std::function<void()>& eachTime = nullptr);
