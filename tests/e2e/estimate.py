"""The remaining time on a laptop without hardware: a fake kernel battery (umockdev) is drained
along a real trace (pwrstat's stretch from 21 % to 2 %) while the program runs on the fast
clock. Unplugging starts a discharge run; the status bar first says that the time is being
worked out and then shows it, and the history keeps the figure of each minute, empty while it
was unknown."""

import csv
import os
import sqlite3
import subprocess
import time

import settings
from battery import FakeBattery
from desktop import wait_for

RATE = 20  # a program minute is three real seconds
MINUTES = 12
STATUS_BAR_HEIGHT = 19
TRACE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "traces",
                     "pwrstat-logsample.csv")


def trace_rows():
    """The minutes of pwrstat's long stretch to nearly empty, from 20:41 on: (percent, watts)."""
    rows = []
    with open(TRACE, encoding="utf-8") as file:
        for row in csv.DictReader(file):
            started = rows or row[" time"].strip() == "20:41"
            if not started:
                continue
            if row["charging"] != "0" or (rows and float(row["battery"]) > rows[-1][0]):
                break
            rows.append((float(row["battery"]), float(row["power"])))
    assert len(rows) > 100 and rows[0][0] == 21, rows[:3]
    return rows


def state_text_start(ctx, app):
    """The leftmost column of dark pixels in the status bar's right part: where the battery's
    text begins (a longer text begins further left)."""
    width, height = ctx.desktop.geometry(app.main)[2:]
    raw = subprocess.run(["import", "-window", str(app.main), "-depth", "8", "rgb:-"],
                         env=ctx.desktop.env(), capture_output=True).stdout
    if len(raw) != width * height * 3:
        return None
    for x in range(120, width - 6):
        for y in range(height - STATUS_BAR_HEIGHT + 4, height - 4):
            r, g, b = raw[(y * width + x) * 3:(y * width + x) * 3 + 3]
            if r < 80 and g < 80 and b < 80:
                return x
    return None


def run_with(ctx, fake):
    rows = trace_rows()
    fake.set_level(*rows[0])
    folder, config = ctx.new_folder("estimate")
    settings.write(config, StartMode=1)
    with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
        ini.write("[Battery]\nStartOnBattery=1\nStopOnMains=1\n")
    app = ctx.start(folder, config, RATE, extra_env=fake.env())
    wait_for("the battery's state in the status bar",
             lambda: state_text_start(ctx, app) is not None, timeout=15)

    fake.set_on_battery(True)
    app.wait_window(r"^[0-9]{2,}:[0-9]{2}$", timeout=8)
    time.sleep(60 / RATE / 2)
    settling = state_text_start(ctx, app)
    ctx.shot(app.main, "estimate-settling.png")
    for percent, watts in rows[1:MINUTES + 1]:
        time.sleep(60 / RATE)
        fake.set_level(percent, watts)
    # "wird ermittelt" is wider than any time in hours and minutes.
    shown = state_text_start(ctx, app)
    ctx.shot(app.main, "estimate-shown.png")
    assert settling is not None and shown is not None and shown > settling + 10, \
        (settling, shown)

    fake.set_on_battery(False)
    app.wait_gone(r"^[0-9]{2,}:[0-9]{2}$", timeout=8)
    app.menu("Beenden")
    assert app.wait_exit() == 0

    with sqlite3.connect(os.path.join(folder, "zellwart.db")) as db:
        minutes = db.execute("SELECT minute, estimate_minutes FROM run_minutes ORDER BY minute"
                             ).fetchall()
    ctx.note(f"minute records and their remaining time: {minutes}")
    assert len(minutes) >= MINUTES - 3, minutes
    assert minutes[0] == (1, None), minutes
    later = [estimate for minute, estimate in minutes if minute >= 4]
    assert later and None not in later, minutes
    # The stretch reaches 2 % after 117 minutes: what is shown must be of that order.
    assert all(40 <= estimate <= 300 for estimate in later), minutes


def run_sysfs(ctx):
    fake = FakeBattery("sysfs")
    try:
        run_with(ctx, fake)
    finally:
        fake.stop()
