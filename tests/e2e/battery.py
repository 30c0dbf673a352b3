"""The battery on a laptop without hardware: the status bar shows its state, unplugging starts a
run by itself and the mains coming back stops it without a question (both switched on in the
settings file), and the log holds the run. Once against UPower (python3-dbusmock on a private
system bus), once against the kernel's power supplies (umockdev)."""

import json
import os
import sqlite3
import subprocess

import logfile
import settings
from desktop import wait_for
from zellwart import MAIN_CLIENT_HEIGHT

# UPower's answers come by signal; the kernel's by uevent, and the program's poll of the
# power supplies (once a program minute) takes twelve real seconds at the slower rate, longer
# than the test waits: a plug that is noticed in time came by event.
RATES = {"battery-upower": 20, "battery-sysfs": 5, "battery-upower-leaves": 20}
EVENT_WAIT = 8
STATUS_BAR_HEIGHT = 19


def status_bar_state_pixels(ctx, app):
    """How many dark pixels the right part of the status bar holds: the state's text."""
    width, height = ctx.desktop.geometry(app.main)[2:]
    raw = subprocess.run(["import", "-window", str(app.main), "-depth", "8", "rgb:-"],
                         env=ctx.desktop.env(), capture_output=True).stdout
    if len(raw) != width * height * 3:
        return 0
    dark = 0
    for y in range(height - STATUS_BAR_HEIGHT + 4, height - 4):
        for x in range(200, width - 6):
            r, g, b = raw[(y * width + x) * 3:(y * width + x) * 3 + 3]
            if r < 80 and g < 80 and b < 80:
                dark += 1
    return dark


class FakeBattery:
    """battery_fakes.py in Debian's Python, where the fakes' libraries are."""

    def __init__(self, kind):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "battery_fakes.py")
        # The testbed's own udev calls must see the fake sysfs too.
        wrapper = ["umockdev-wrapper"] if kind in ("sysfs", "load", "upower-over-sysfs") else []
        self._process = subprocess.Popen(wrapper + ["/usr/bin/python3", script, kind], text=True,
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = self._process.stdout.readline()
        assert line, f"the {kind} stand-in did not start"
        self._env = json.loads(line)

    def env(self):
        return self._env

    def set_on_battery(self, on_battery):
        self.command("battery" if on_battery else "mains")

    def command(self, command):
        self._process.stdin.write(command + "\n")
        self._process.stdin.flush()
        assert self._process.stdout.readline().strip() == "ok", f"{command} failed"

    def set_level(self, percent, watts):
        self._process.stdin.write(f"level {percent} {watts}\n")
        self._process.stdin.flush()
        assert self._process.stdout.readline().strip() == "ok"

    def stop(self):
        if self._process.poll() is None:
            self._process.stdin.write("quit\n")
            self._process.stdin.close()
            self._process.wait(20)
        self._process.stdout.close()


def run_with(ctx, name, fake):
    folder, config = ctx.new_folder(name)
    settings.write(config, StartMode=1)
    with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
        # A run of a minute or two is kept: no shortest length for automatic runs.
        ini.write("[Battery]\nStartOnBattery=1\nStopOnMains=1\nMinimumMinutes=0\n")
    app = ctx.start(folder, config, RATES[name], extra_env=fake.env())
    assert ctx.desktop.geometry(app.main)[3] >= MAIN_CLIENT_HEIGHT
    wait_for("the battery's state in the status bar",
                           lambda: status_bar_state_pixels(ctx, app) > 20, timeout=15)
    ctx.shot(app.main, f"{name}-on-mains.png")
    assert app.clock_title() is None

    fake.set_on_battery(True)
    app.wait_window(r"^[0-9]{2,}:[0-9]{2}$", timeout=EVENT_WAIT)
    wait_for("the first minute record",
                           lambda: (logfile.read(folder, "dischrge.txt") or [(0, "")])[-1][0] >= 1,
                           timeout=30)
    ctx.shot(app.main, f"{name}-on-battery.png")

    fake.set_on_battery(False)
    app.wait_gone(r"^[0-9]{2,}:[0-9]{2}$", timeout=EVENT_WAIT)
    assert not app.windows_titled("^Entladung stoppen$"), "asked before stopping"
    entries = logfile.read(folder, "dischrge.txt")
    assert len(entries) == 1 and entries[0][0] >= 1, entries
    assert entries[0][1] == logfile.date_text(app.today), entries

    app.menu("Beenden")
    assert app.wait_exit() == 0

    # The history holds the run with the battery's figures, from its first minute record on.
    with sqlite3.connect(os.path.join(folder, "zellwart.db")) as db:
        runs = db.execute("SELECT id, mode, end_reason, minutes, percent_start, energy_start_wh,"
                          " energy_design_wh FROM runs").fetchall()
        assert len(runs) == 1, runs
        run_id, mode, end_reason, minutes, *figures = runs[0]
        assert (mode, end_reason) == (1, "mains_back") and minutes >= 1, runs
        assert None not in figures, runs
        first = db.execute("SELECT minute, percent, energy_wh FROM run_minutes WHERE run_id = ?"
                           " ORDER BY minute LIMIT 1", (run_id,)).fetchone()
        assert first and first[0] == 1 and None not in first, first
        # The battery the run was of, by what it tells of itself.
        batteries = db.execute("SELECT id, vendor, model, serial FROM batteries").fetchall()
        assert [b[1:] for b in batteries] == [("SMP", "5B10W139", "E2E-4711")], batteries
        assert db.execute("SELECT battery_id FROM runs").fetchone()[0] == batteries[0][0]


def scenario(kind):
    """The scenario against one stand-in: "upower" or "sysfs"."""
    def run(ctx):
        fake = FakeBattery(kind)
        try:
            run_with(ctx, f"battery-{kind}", fake)
        finally:
            fake.stop()
    return run


run_upower = scenario("upower")
run_sysfs = scenario("sysfs")


def run_critical(ctx):
    """UPower's critical warning during a run started by unplugging: the run ends by itself with
    a last minute record, without a question, and the history keeps it as cut off."""
    fake = FakeBattery("upower")
    try:
        folder, config = ctx.new_folder("battery-critical")
        settings.write(config, StartMode=1)
        with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
            ini.write("[Battery]\nStartOnBattery=1\nMinimumMinutes=0\n")
        app = ctx.start(folder, config, RATES["battery-upower"], extra_env=fake.env())
        wait_for("the battery's state in the status bar",
                 lambda: status_bar_state_pixels(ctx, app) > 20, timeout=15)
        fake.set_on_battery(True)
        app.wait_window(r"^[0-9]{2,}:[0-9]{2}$", timeout=EVENT_WAIT)
        wait_for("the first minute record",
                 lambda: (logfile.read(folder, "dischrge.txt") or [(0, "")])[-1][0] >= 1,
                 timeout=30)
        fake.command("critical")
        app.wait_gone(r"^[0-9]{2,}:[0-9]{2}$", timeout=EVENT_WAIT)
        assert not app.windows_titled("^Entladung stoppen$"), "asked before ending"
        entries = logfile.read(folder, "dischrge.txt")
        assert len(entries) == 1 and entries[0][0] >= 1, entries
        app.menu("Beenden")
        assert app.wait_exit() == 0
        with sqlite3.connect(os.path.join(folder, "zellwart.db")) as db:
            runs = db.execute("SELECT end_reason, minutes FROM runs").fetchall()
        assert runs == [("cut_off", entries[0][0])], (runs, entries)
    finally:
        fake.stop()


def run_upower_leaves(ctx):
    """UPower leaves the bus during a run started by unplugging, and comes back: while it is away
    the run's minutes hold the kernel's figures (55 %), never UPower's last ones (80 %), and once
    it is back UPower's own (79 %) again; the mains coming back still ends the run."""
    name = "battery-upower-leaves"
    fake = FakeBattery("upower-over-sysfs")
    try:
        folder, config = ctx.new_folder(name)
        settings.write(config, StartMode=1)
        with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
            ini.write("[Battery]\nStartOnBattery=1\nStopOnMains=1\nMinimumMinutes=0\n")
        app = ctx.start(folder, config, RATES[name], extra_env=fake.env())
        wait_for("the battery's state in the status bar",
                 lambda: status_bar_state_pixels(ctx, app) > 20, timeout=15)
        fake.set_on_battery(True)
        app.wait_window(r"^[0-9]{2,}:[0-9]{2}$", timeout=EVENT_WAIT)

        def records_beyond(minutes):
            wait_for(f"a minute record beyond {minutes}",
                     lambda: (logfile.read(folder, "dischrge.txt") or [(0, "")])[-1][0] > minutes,
                     timeout=30)
            return logfile.read(folder, "dischrge.txt")[-1][0]

        minute = records_beyond(1)
        fake.command("leave")
        minute = records_beyond(minute + 1)
        ctx.shot(app.main, f"{name}-away.png")
        fake.command("return")
        records_beyond(minute + 1)
        fake.set_on_battery(False)
        app.wait_gone(r"^[0-9]{2,}:[0-9]{2}$", timeout=EVENT_WAIT)
        app.menu("Beenden")
        assert app.wait_exit() == 0

        with sqlite3.connect(os.path.join(folder, "zellwart.db")) as db:
            percents = [row[0] for row in db.execute(
                "SELECT percent FROM run_minutes ORDER BY minute")]
        # The figures in the order they came, each source once: a minute at a change may find
        # the state unknown, and holds no figure then.
        order = []
        for percent in percents:
            if percent is not None and (not order or order[-1] != round(percent)):
                order.append(round(percent))
        assert order == [80, 55, 79], percents
    finally:
        fake.stop()


def run_weak_charger(ctx):
    """On the mains with a charger too weak for the load (UPower: online, discharging): the
    remaining time is the time to empty, as the history's minutes of a run show, never a time
    to full."""
    fake = FakeBattery("upower")
    try:
        fake.command("weak")
        folder, config = ctx.new_folder("battery-weak-charger")
        settings.write(config, StartMode=1)
        app = ctx.start(folder, config, RATES["battery-upower"], extra_env=fake.env())
        app.click_toolbar("START")

        def estimated():
            with sqlite3.connect(os.path.join(folder, "zellwart.db")) as db:
                return db.execute("SELECT estimate_minutes FROM run_minutes WHERE"
                                  " estimate_minutes IS NOT NULL").fetchall()
        wait_for("a minute with the time to empty",
                 lambda: os.path.exists(os.path.join(folder, "zellwart.db")) and estimated(),
                 timeout=60)
        ctx.shot(app.main, "battery-weak-charger.png")
        # 40 Wh left of the whole (80 Wh of the one battery) at 15 W: 160 to 320 minutes.
        assert all(100 <= row[0] <= 400 for row in estimated()), estimated()
        app.click_toolbar("STOP")
        app.answer("Entladung stoppen", "Ja")
        app.menu("Beenden")
        assert app.wait_exit() == 0
    finally:
        fake.stop()
