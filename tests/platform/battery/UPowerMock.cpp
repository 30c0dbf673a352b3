/*
 * Starts a dbus-daemon of the test's own and makes it this process's system bus by setting
 * DBUS_SYSTEM_BUS_ADDRESS to the address the daemon prints, before Qt's system bus connection is
 * first used. Start spawns python3-dbusmock's UPower template on that bus, waits for its name,
 * then gives it mains, a charging battery and a display device through the mock's interface. Stop
 * ends only UPower, so Start may follow again, and the destructor ends UPower before the bus.
 * WaitFor delivers Qt's events until a condition holds or 20 s pass.
 */
#include "UPowerMock.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <vector>

// Handed to posix_spawn so that each child inherits this process's environment, and so UPower sees
// the DBUS_SYSTEM_BUS_ADDRESS set in the constructor.
extern char** environ;

namespace {

// Debian's own Python, where python3-dbusmock is installed.
constexpr const char* kPython = "/usr/bin/python3";
const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");

// posix_spawn does not search PATH, so the first argument must be a full path; 0 is returned on
// failure, and callers take any pid of 0 or less as no process.
pid_t Spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

// The child is reaped after SIGTERM, and pid becomes 0 so that a second End, such as the
// destructor's after Stop, does nothing.
void End(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = 0;
}

}  // namespace

bool WaitFor(const std::function<bool()>& done, const std::function<void()>& eachTime) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  QTimer wake;  // so that the deadline is seen when nothing else comes
  wake.start(100);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Blocks until an event comes; the 100 ms timer makes sure this returns often enough to see
    // the deadline and call eachTime.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (eachTime) eachTime();
  }
  return true;
}

UPowerMock::UPowerMock(const std::string& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int out[2];
  if (pipe(out) != 0) {
    error_ = "no pipe";
    return;
  }
  // With --print-address=1 the daemon writes its address to its standard output, which is the
  // pipe's write end.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  bus_ = Spawn({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1",
                "--address=unix:dir=" + folder},
               &actions);
  posix_spawn_file_actions_destroy(&actions);
  // Only the child keeps the write end now, so the read below meets end of file if the daemon dies
  // without printing.
  close(out[1]);
  std::string address;
  char c;
  while (bus_ > 0 && read(out[0], &c, 1) == 1 && c != '\n') address += c;
  close(out[0]);
  if (address.empty()) {
    error_ = "dbus-daemon did not start";
    return;
  }
  // Must come before any QDBusConnection::systemBus(), since Qt connects to the system bus once
  // per process.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
  // A fresh test bus has no UPower yet, so a registered UPower means the connection reaches
  // another bus.
  if (!QDBusConnection::systemBus().isConnected() ||
      QDBusConnection::systemBus().interface()->isServiceRegistered(kService).value()) {
    error_ = "the system bus of this process is not the test's own";
  }
}

UPowerMock::~UPowerMock() {
  End(upower_);
  End(bus_);
}

bool UPowerMock::Start() {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // --system puts the mock on the system bus, which its inherited address points to the test's
  // daemon.
  upower_ = Spawn({kPython, "-m", "dbusmock", "--system", "--template", "upower"}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  if (upower_ <= 0) {
    error_ = "python3-dbusmock did not start";
    return false;
  }
  QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
  if (!WaitFor([&] { return bus->isServiceRegistered(kService).value(); })) {
    error_ = "UPower did not come on the bus";
    return false;
  }
  // The display device is set to the battery's 80 % as well, so that the percent read from it
  // agrees with the battery.
  if (!Call(QStringLiteral("/org/freedesktop/UPower"), "AddAC",
            {QStringLiteral("mock_AC"), QStringLiteral("Netzteil")}) ||
      !Call(QStringLiteral("/org/freedesktop/UPower"), "AddChargingBattery",
            {QStringLiteral("mock_BAT"), QStringLiteral("Akku"), 80.0, qlonglong{1200}}) ||
      !Call(QStringLiteral("/org/freedesktop/UPower"), "SetupDisplayDevice",
            {2u, 1u, 80.0, 40.0, 50.0, 12.5, qlonglong{0}, qlonglong{1200}, true,
             QStringLiteral("battery-good-charging"), 1u})) {
    error_ = "UPower's mock refused its battery";
    return false;
  }
  // The template names a battery's object by its device name.
  battery_ = QStringLiteral("/org/freedesktop/UPower/devices/mock_BAT");
  return true;
}

// The bus and the battery's path stay, so Start can bring UPower back on the same bus.
void UPowerMock::Stop() {
  End(upower_);
}

// A blocking call on UPower's service; false only for an error reply, which is copied to reply
// like any other answer.
bool UPowerMock::Call(const QString& path, const char* method, const QList<QVariant>& arguments,
                      QDBusMessage* reply) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, path, kMock, QString::fromLatin1(method));
  call.setArguments(arguments);
  const QDBusMessage answer = QDBusConnection::systemBus().call(call);
  if (reply) *reply = answer;
  return answer.type() != QDBusMessage::ErrorMessage;
}

// UPower's root object, where the mock's template adds devices and changes their properties.
bool UPowerMock::Call(const char* method, const QList<QVariant>& arguments) {
  return Call(QStringLiteral("/org/freedesktop/UPower"), method, arguments);
}
