/*
 * Runs a private dbus-daemon for a test, together with the programs started on it, and pumps Qt
 * events until a condition holds. The constructor spawns the daemon with its standard output on a
 * pipe, reads the first line as the bus address and exports it as this process's system or session
 * bus address, so programs started later through Start, which inherit environ, find that bus. Each
 * started process is recorded so the destructor can end them before the daemon; Stop ends one
 * early and drops it from that record.
 */
#include "support/PrivateBus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

pid_t Spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  // The pointers stay valid for as long as arguments lives, which covers the spawn call; the
  // trailing null ends the list.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // argv[0] serves as the program's path, because posix_spawn does no PATH search, so commands
  // need absolute paths. A failed spawn gives 0, which callers read as not started.
  if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

void End(pid_t pid) {
  // A pid of 0 means not started or already stopped. waitpid reaps the child after SIGTERM.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace

PrivateBus::PrivateBus(const std::string& folder, Kind kind) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int out[2];
  // If the pipe fails, nothing is spawned and address_ stays empty.
  if (::pipe(out) != 0) return;
  // The daemon's stdout goes into the pipe, where --print-address=1 writes the address, and the
  // daemon's copy of the read end is closed.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  daemon_ = Spawn({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1",
                   "--address=unix:dir=" + folder},
                  &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  char c;
  while (daemon_ > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
  ::close(out[0]);
  // Without an address, no environment variable is set.
  if (address_.empty()) return;
  ::setenv(kind == Kind::System ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS",
           address_.c_str(), 1);
}

PrivateBus::~PrivateBus() {
  for (pid_t pid : started_) End(pid);
  End(daemon_);
}

pid_t PrivateBus::StartTemplate(const std::string& name) {
  // Debian's own Python, where python3-dbusmock is installed.
  return Start({"/usr/bin/python3", "-m", "dbusmock", "--template", name});
}

pid_t PrivateBus::Start(const std::vector<std::string>& command, int output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const pid_t started = Spawn(command, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // A program that failed to start is not recorded, so the destructor never signals it.
  if (started <= 0) return 0;
  started_.push_back(started);
  return started;
}

void PrivateBus::Stop(pid_t& pid) {
  // Dropped from started_ first, so the destructor does not signal this pid a second time.
  std::erase(started_, pid);
  End(pid);
  pid = 0;
}

bool WaitForEvents(const std::function<bool()>& done, const std::function<void()>& eachTime) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  QTimer wake;  // so that the deadline is seen when nothing else comes
  // Fires every 100 ms, so processEvents with WaitForMoreEvents returns at least that often even
  // when nothing else arrives.
  wake.start(100);
  // done is tested before the deadline, so a condition that already holds returns true even once
  // 20 s have passed.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (eachTime) eachTime();
  }
  return true;
}
