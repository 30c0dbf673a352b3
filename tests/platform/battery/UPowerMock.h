#pragma once

#include <sys/types.h>

#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>

// A dbus-daemon of the test's own as the system bus of this process, and python3-dbusmock's
// UPower on it: on mains, one battery charging at 80 %. The process's view of the system bus is
// made once, so each test that uses it runs in a process of its own (as ctest runs them).
class UPowerMock {
 public:
  // The bus's socket lies in the folder.
  explicit UPowerMock(const std::string& folder);
  ~UPowerMock();
  UPowerMock(const UPowerMock&) = delete;
  UPowerMock& operator=(const UPowerMock&) = delete;

  // Whether the bus runs and is this process's system bus; the reason in Error otherwise.
  bool BusReady() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // UPower comes on the bus with its battery; false (and Error) when it does not.
  bool Start();
  // UPower leaves the bus.
  void Stop();
  // The battery's object path.
  const QString& Battery() const { return battery_; }

  // A plain call of the mock's interface on an object (an interface object would introspect
  // the mock and keep what it learnt for the rest of the process); the reply where asked.
  static bool Call(const QString& path, const char* method, const QList<QVariant>& arguments,
                   QDBusMessage* reply = nullptr);
  static bool Call(const char* method, const QList<QVariant>& arguments);

 private:
  std::string error_;
  pid_t bus_ = 0;
  pid_t upower_ = 0;
  QString battery_;
};

// Delivers Qt's events as they come until `done` holds; false when it does not within 20 s.
bool WaitFor(const std::function<bool()>& done, const std::function<void()>& eachTime = nullptr);
