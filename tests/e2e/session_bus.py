"""A private D-Bus session bus with python3-dbusmock's notification daemon on it, for the
end-to-end tests: the program sends its notifications there, and the mock's log shows them."""

import importlib.util
import os
import subprocess
import sys

from desktop import stop_process, wait_for

SYSTEM_PYTHON = "/usr/bin/python3"


def _python_with_dbusmock():
    # Debian's python3-dbusmock belongs to the system's Python. Another Python running these
    # scenarios may find it too once a scenario has added the system's modules to its own path,
    # but a child it starts would not.
    if os.path.exists(SYSTEM_PYTHON):
        return SYSTEM_PYTHON
    if importlib.util.find_spec("dbusmock"):
        return sys.executable
    return SYSTEM_PYTHON


def start_bus_daemon(socket):
    """A dbus-daemon listening on the given socket: its process and the bus's address."""
    daemon = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--address=unix:path={socket}",
         "--print-address=1"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = daemon.stdout.readline().strip()
    daemon.stdout.close()
    if not address:
        stop_process(daemon)
        raise RuntimeError("dbus-daemon did not start")
    return daemon, address


class SessionBus:
    """dbus-daemon on a socket of its own and the notification template on it; stop() ends
    both."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "notifications.log")
        self._daemon, self.address = start_bus_daemon(os.path.join(folder, "bus"))
        self._mock = None
        try:
            env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)
            self._mock = subprocess.Popen(
                [_python_with_dbusmock(), "-m", "dbusmock", "--session", "--template",
                 "notification_daemon", "--logfile", self.log],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for("the notification service on the bus", lambda: subprocess.run(
                ["dbus-send", f"--bus={self.address}", "--print-reply",
                 "--dest=org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                 "org.freedesktop.Notifications.GetServerInformation"],
                capture_output=True).returncode == 0, timeout=20)
        except BaseException:
            self.stop()
            raise

    def notifications(self):
        """The Notify calls the service received, each as the text of its arguments."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [line.split(" Notify ", 1)[1].strip() for line in f if " Notify " in line]

    def stop(self):
        for process in (self._mock, self._daemon):
            stop_process(process)
