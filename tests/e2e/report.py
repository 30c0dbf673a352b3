"""The battery report on the real binary: written from the command line without a display,
rendered by a real browser (headless Chromium) into a picture that is not blank and shows the
wear line above the bars of the latest days, as the page puts them; then "Bericht..." through
the menu, which saves the file and asks the desktop's handler to open it (a stand-in xdg-open
that records what it was handed)."""

import datetime
import os
import sqlite3
import subprocess

import history_views
import settings
from desktop import wait_for
from pixels import Picture

# Colours of the page's wear line and bars.
WEAR = (128, 0, 128)
BARS = (0, 128, 0)


def write_history(folder, today):
    """Runs two and ten days ago and one half a year back, wear samples every month for a year."""
    runs = [(today - datetime.timedelta(days=d), minutes)
            for d, minutes in ((200, 150), (10, 141), (2, 132))]
    db = sqlite3.connect(os.path.join(folder, "zellwart.db"))
    db.executescript(history_views.SCHEMA)
    for run_id, (day, minutes) in enumerate(runs, 1):
        db.execute("INSERT INTO runs VALUES (?, 1, ?, ?, 'stopped', ?, ?, 100, 50, 8, 4, 50, 57,"
                   " 300, 9.5)",
                   (run_id, f"{day}T08:00:00", f"{day}T10:30:10", minutes, f"{day}T10:30:00"))
    for month in range(13):
        day = today - datetime.timedelta(days=30 * month)
        db.execute("INSERT INTO wear_samples VALUES (?, ?, ?, 57, NULL)",
                   (day.isoformat(), f"{day}T08:00:00", 49 + month * 0.4))
    db.commit()
    db.close()
    lines = [str(len(runs))]
    for day, minutes in runs:
        lines += [str(minutes), f"{day.day:02d}.{day.month:02d}.{day.year - 1900}"]
    with open(os.path.join(folder, "dischrge.txt"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode())


def rows_with(picture, colour):
    """The rows of the picture that hold a pixel of the colour (within a little antialiasing)."""
    rows = []
    for y in range(picture.height):
        line = picture.data[3 * y * picture.width:3 * (y + 1) * picture.width]
        for x in range(0, len(line), 3):
            if all(abs(line[x + i] - colour[i]) <= 12 for i in range(3)):
                rows.append(y)
                break
    return rows


def render(ctx, page):
    """The page as headless Chromium draws it, checked for its charts."""
    shot = os.path.join(ctx.artifacts, "report-chromium.png")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                    "--hide-scrollbars", "--window-size=800,1600", f"--screenshot={shot}",
                    "file://" + page], env=env, capture_output=True, timeout=120, check=True)
    picture = Picture(shot)
    white = bytes([255, 255, 255])
    inked = sum(1 for i in range(0, len(picture.data), 3) if picture.data[i:i + 3] != white)
    assert inked > picture.width * picture.height // 50, f"the page is nearly blank: {inked}"
    wear, bars = rows_with(picture, WEAR), rows_with(picture, BARS)
    assert wear and bars, (len(wear), len(bars))
    # The health over time comes before the latest runs.
    assert max(wear) < min(bars), (min(wear), max(wear), min(bars))


def run(ctx):
    folder, config = ctx.new_folder("report")
    settings.write(config, StartMode=1)
    write_history(folder, datetime.date.today())

    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([ctx.binary, "--report", "bericht.html"], cwd=folder, env=env,
                            capture_output=True, timeout=30)
    assert result.returncode == 0, result
    render(ctx, os.path.join(folder, "bericht.html"))

    # The desktop's handler: a stand-in xdg-open first on the PATH.
    handler = os.path.join(os.path.dirname(folder), "handler")
    os.makedirs(handler)
    record = os.path.join(handler, "opened.txt")
    with open(os.path.join(handler, "xdg-open"), "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" >> '{record}'\n")
    os.chmod(os.path.join(handler, "xdg-open"), 0o755)
    app = ctx.start(folder, config, 1,
                    extra_env={"PATH": handler + os.pathsep + os.environ["PATH"]})
    app.menu("Bericht")
    save = app.wait_window("^Bericht speichern$")
    ctx.desktop.activate(save)
    ctx.desktop.key("Return")
    app.wait_gone("^Bericht speichern$")
    saved = os.path.join(folder, "akkubericht.html")
    wait_for("the handler to be asked", lambda: os.path.exists(record), timeout=10)
    with open(record) as f:
        assert f.read().strip() == "file://" + saved, open(record).read()
    with open(saved, "rb") as f:
        assert f.read(15) == b"<!DOCTYPE html>"
    app.menu("Beenden")
    assert app.wait_exit() == 0
    ctx.note("report without a display rendered by Chromium; the menu's report handed to xdg-open")
