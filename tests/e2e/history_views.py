"""What the history shows, on the real binary: the CSV export from the command line without a
display (byte for byte), then under the desktop the statistics dialog, the chart with the wear
line, the export through the save dialog, and a run's curve opened by a double click in the
list; a screenshot of each."""

import os
import sqlite3
import subprocess

import settings
from desktop import wait_for

# The history as the program keeps it (schema version 1), written here so that it holds a
# battery's figures on a machine without one.
SCHEMA = """
CREATE TABLE runs (id INTEGER PRIMARY KEY, mode INTEGER NOT NULL, started_at TEXT NOT NULL,
  ended_at TEXT, end_reason TEXT, minutes INTEGER NOT NULL DEFAULT 0, last_record_at TEXT,
  percent_start REAL, energy_start_wh REAL, percent_end REAL, energy_end_wh REAL,
  energy_full_wh REAL, energy_design_wh REAL, cycle_count INTEGER, average_power_w REAL);
CREATE INDEX runs_of_mode ON runs (mode, id);
CREATE TABLE run_minutes (run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,
  minute INTEGER NOT NULL, recorded_at TEXT NOT NULL, percent REAL, energy_wh REAL,
  power_w REAL, voltage_v REAL, PRIMARY KEY (run_id, minute)) WITHOUT ROWID;
CREATE TABLE wear_samples (day TEXT PRIMARY KEY, recorded_at TEXT NOT NULL,
  energy_full_wh REAL, energy_design_wh REAL, cycle_count INTEGER);
PRAGMA user_version = 1;
"""

# Three discharge runs over a year, the latest with a curve: (day, minutes).
RUNS = [("2025-12-20", 150), ("2026-06-15", 141), ("2026-12-10", 132)]


def write_history(folder):
    db = sqlite3.connect(os.path.join(folder, "zellwart.db"))
    db.executescript(SCHEMA)
    for run_id, (day, minutes) in enumerate(RUNS, 1):
        db.execute("INSERT INTO runs VALUES (?, 1, ?, ?, 'stopped', ?, ?, 100, 50, 8, 4, 50, 57,"
                   " 300, 9.5)",
                   (run_id, f"{day}T08:00:00", f"{day}T10:30:10", minutes, f"{day}T10:30:00"))
    for minute in range(1, RUNS[-1][1] + 1):
        percent = 100 - minute * 92 / RUNS[-1][1]
        power = 12 if minute < 20 else 9 + (minute % 7) / 7
        db.execute("INSERT INTO run_minutes VALUES (3, ?, ?, ?, NULL, ?, NULL)",
                   (minute, f"2026-12-10T08:{minute % 60:02d}:00", percent, power))
    for month in range(13):
        year, m = (2025, 12) if month == 0 else (2026, month)
        db.execute("INSERT INTO wear_samples VALUES (?, ?, ?, 57, NULL)",
                   (f"{year}-{m:02d}-15", f"{year}-{m:02d}-15T08:00:00", 53 - month * 0.4))
    db.commit()
    db.close()


def write_log(folder):
    lines = [str(len(RUNS))]
    for day, minutes in RUNS:
        year, month, dom = (int(p) for p in day.split("-"))
        lines += [str(minutes), f"{dom:02d}.{month:02d}.{year - 1900}"]
    with open(os.path.join(folder, "dischrge.txt"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode())


def export_without_display(ctx, folder):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([ctx.binary, "--export-csv", "runs.csv", "--mode", "discharge"],
                            cwd=folder, env=env, capture_output=True, timeout=30)
    assert result.returncode == 0, result
    expected = ("mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
                "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
                "average_power_w,battery_model,battery_serial,measured_capacity_wh\r\n")
    for day, minutes in RUNS:
        expected += (f"discharge,{day},{minutes},{day}T08:00:00,{day}T10:30:10,stopped,100.0,8.0,"
                     f"50.00,4.00,50.00,57.00,300,9.50,,,\r\n")
    with open(os.path.join(folder, "runs.csv"), "rb") as f:
        written = f.read()
    assert written == expected.encode(), written


def run(ctx):
    folder, config = ctx.new_folder("history-views")
    settings.write(config, StartMode=1)
    write_log(folder)
    write_history(folder)
    export_without_display(ctx, folder)

    app = ctx.start(folder, config, 1)
    app.menu("Statistik")
    ctx.look_and_close(app, "^Statistik der Entladungen$", "statistics-dialog.png", "Return")
    app.click_toolbar("CHART")
    ctx.look_and_close(app, "^bisherige Entladungen$", "chart-wear.png", "alt+F4")

    # The menu's export through the desktop's save dialog, with the name it suggests: the same
    # bytes as the command line's (the folder has no countdown log).
    app.menu("Exportieren")
    save = app.wait_window("^Entleerungen exportieren$")
    ctx.shot(save, "export-dialog.png")
    ctx.desktop.activate(save)
    ctx.desktop.key("Return")
    app.wait_gone("^Entleerungen exportieren$")
    # The file is written once the dialog has gone, which a busy machine can make us see first.
    wait_for("the menu's export", lambda: os.path.exists(os.path.join(folder, "zellwart.csv")))
    with open(os.path.join(folder, "runs.csv"), "rb") as a, \
            open(os.path.join(folder, "zellwart.csv"), "rb") as b:
        assert a.read() == b.read()

    app.click_toolbar("LIST")
    dialog = app.wait_window("^bisherige Entladungen$")
    ctx.shot(dialog, "list-dialog-history.png")
    ctx.desktop.activate(dialog)
    # The third line of the list (below the dialog's own caption), a double click as a person
    # makes it.
    ctx.desktop.xdotool("mousemove", "--window", str(dialog), "40", "66", "click", "--repeat",
                        "2", "--delay", "80", "1")
    ctx.look_and_close(app, "^Verlauf vom 10.12.2026, 132 Minuten$", "run-curve.png", "alt+F4")
    ctx.desktop.activate(dialog)
    ctx.desktop.key("Escape")
    app.wait_gone("^bisherige Entladungen$")
    app.menu("Beenden")
    assert app.wait_exit() == 0
    ctx.note("export without a display byte for byte; statistics, chart, curve shown")
