"""A discharge run with a steady load on a laptop without hardware: the stand-in battery's power
follows the program's use of the processor (4 W idle, 16 W with every core busy). The run asks
the desktop not to blank or suspend (a screensaver and logind from python3-dbusmock on private
buses), the workers run while it lasts and are gone when it stops, and the history keeps the
run's load and figures. A second run ends by SIGTERM, which takes the workers with it. The
machine is shared, so the power's accuracy is left to the bench."""

import os
import sqlite3
import subprocess
import time

import logfile
import settings
from battery import FakeBattery
from desktop import stop_process, wait_for
from session_bus import _python_with_dbusmock, start_bus_daemon

RATE = 4
TARGET_W = 6
HERE = os.path.dirname(os.path.abspath(__file__))


class Buses:
    """A session bus with a screensaver and a system bus with logind, each its own dbus-daemon."""

    def __init__(self, folder):
        self.saver_log = os.path.join(folder, "screensaver.log")
        self._processes = []
        self.session = self._daemon(os.path.join(folder, "session"))
        self.system = self._daemon(os.path.join(folder, "system"))
        self._mock(self.session, ["--session", "--template",
                                  os.path.join(HERE, "screensaver_template.py"),
                                  "--logfile", self.saver_log], "org.freedesktop.ScreenSaver")
        self._mock(self.system, ["--system", "--template", "logind"], "org.freedesktop.login1",
                   DBUS_SYSTEM_BUS_ADDRESS=self.system)

    def _daemon(self, socket):
        daemon, address = start_bus_daemon(socket)
        self._processes.append(daemon)
        return address

    def _mock(self, address, args, name, **env):
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address, **env)
        self._processes.append(subprocess.Popen(
            [_python_with_dbusmock(), "-m", "dbusmock", *args], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(f"{name} on its bus", lambda: subprocess.run(
            ["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner", f"string:{name}"],
            capture_output=True).returncode == 0, timeout=20)

    def env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.session, "DBUS_SYSTEM_BUS_ADDRESS": self.system}

    def sleep_locks(self):
        """The "what" of every inhibitor logind holds."""
        out = subprocess.run(
            ["dbus-send", f"--bus={self.system}", "--print-reply", "--dest=org.freedesktop.login1",
             "/org/freedesktop/login1", "org.freedesktop.login1.Manager.ListInhibitors"],
            capture_output=True, text=True).stdout
        return [line.split('"')[1] for line in out.splitlines()
                if line.strip().startswith('string "') and ":" in line]

    def saver_calls(self, method):
        if not os.path.exists(self.saver_log):
            return 0
        with open(self.saver_log, encoding="utf-8", errors="replace") as f:
            return sum(1 for line in f if f" {method} " in line or line.rstrip().endswith(method))

    def stop(self):
        for process in reversed(self._processes):
            stop_process(process)


def threads(pid):
    return len(os.listdir(f"/proc/{pid}/task"))


def run(ctx):
    folder, config = ctx.new_folder("steady-load")
    buses = Buses(os.path.dirname(folder))
    fake = FakeBattery("load")
    try:
        run_with(ctx, folder, config, buses, fake)
    finally:
        fake.stop()
        buses.stop()


def run_with(ctx, folder, config, buses, fake):
    settings.write(config, StartMode=1)
    with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
        ini.write(f"[Battery]\nSteadyLoad=1\nLoadWatts={TARGET_W}\n")
    env = dict(fake.env(), **buses.env())
    app = ctx.start(folder, config, RATE, extra_env=env)
    fake.command(f"follow {app.pid}")
    fake.command(f"log {os.path.join(ctx.artifacts, 'steady-load-power.txt')}")
    resting = threads(app.pid)

    app.click_toolbar("START")
    app.wait_clock("00:00")
    wait_for("the desktop asked not to blank", lambda: buses.saver_calls("Inhibit") == 1)
    wait_for("logind asked not to sleep", lambda: "sleep:idle" in buses.sleep_locks())
    wait_for("the load's workers", lambda: threads(app.pid) > resting)
    app.wait_clock("00:03", timeout=90)
    ctx.shot(app.main, "steady-load-running.png")

    app.click_toolbar("STOP")
    app.answer("Entladung stoppen", "Ja")
    stopped = time.monotonic()
    wait_for("the workers to end", lambda: threads(app.pid) <= resting, timeout=5)
    ctx.note(f"workers gone {time.monotonic() - stopped:.2f} s after the stop")
    wait_for("the screensaver's cookie back", lambda: buses.saver_calls("UnInhibit") == 1)
    wait_for("logind's lock given back", lambda: "sleep:idle" not in buses.sleep_locks())
    assert logfile.read(folder, "dischrge.txt")[-1][0] >= 3

    # A second run, ended from outside: the program and its workers go at once.
    app.click_toolbar("START")
    wait_for("the load's workers", lambda: threads(app.pid) > resting)
    os.kill(app.pid, 15)
    assert app.wait_exit(timeout=5) == 0

    with sqlite3.connect(os.path.join(folder, "zellwart.db")) as db:
        runs = db.execute("SELECT end_reason, minutes, load_kind, load_target_w, energy_used_wh,"
                          " measured_power_w FROM runs ORDER BY id").fetchall()
    assert len(runs) == 2, runs
    end, minutes, kind, target, energy, power = runs[0]
    assert (end, kind, target) == ("stopped", 1, TARGET_W) and minutes >= 3, runs
    # Figures the readings gave: some energy, a power above nothing; how close to the target
    # a shared machine lets it come is the bench's question.
    assert energy and energy > 0 and power and power > 3, runs
    assert runs[1][0] == "quit" and runs[1][2] == 1, runs
