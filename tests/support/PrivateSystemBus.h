#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// A dbus-daemon of the test's own standing in for the system bus of this process (made once per
// process, so a test that uses it runs in a process of its own, as ctest runs each), and the
// python3-dbusmock templates started on it.
class PrivateSystemBus {
 public:
  // Starts the daemon listening in folder; Address() stays empty when it did not start.
  explicit PrivateSystemBus(const std::string& folder);
  ~PrivateSystemBus();
  PrivateSystemBus(const PrivateSystemBus&) = delete;
  PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

  const std::string& Address() const { return address_; }
  // Starts python3-dbusmock's template on the bus: its process, 0 when it did not start.
  pid_t StartTemplate(const std::string& name);
  // Ends a template's process (as when its service leaves the bus); pid becomes 0.
  void Stop(pid_t& pid);

 private:
  pid_t daemon_ = 0;
  std::vector<pid_t> mocks_;
  std::string address_;
};

// Delivers Qt's events as they come until `done` holds (calling eachTime after each turn);
// false when it does not within 20 s.
bool WaitForEvents(const std::function<bool()>& done,
                   const std::function<void()>& eachTime = nullptr);
