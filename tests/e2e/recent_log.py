"""A log of runs from 2025 and 2026 as a new user sees it: the list with its two-digit years and
whole lines, the chart with its labels inside the window, and the about box. Nothing is
stored by looking."""

import os

import logfile
import settings

RATE = 1

# The longest lines the list can show: three-digit minutes and entry numbers.
ENTRIES = [(183, "17.02.125"), (240, "05.03.125"), (255, "20.09.125"), (212, "31.12.125"),
           (230, "10.02.126"), (999, "15.06.126"), (250, "01.11.126")]


def look(ctx, app, open_window, title, shot, close_key):
    """Opens a window, takes its screenshot and closes it with a key."""
    open_window()
    window = app.wait_window(f"^{title}$")
    ctx.shot(window, shot)
    ctx.desktop.activate(window)
    ctx.desktop.key(close_key)
    app.wait_gone(f"^{title}$")


def run(ctx):
    folder, config = ctx.new_folder("recent-log")
    settings.write(config, StartMode=1)
    logfile.write(folder, "dischrge.txt", ENTRIES)
    path = os.path.join(folder, "dischrge.txt")
    before = open(path, "rb").read()

    app = ctx.start(folder, config, RATE)
    look(ctx, app, lambda: app.click_toolbar("LIST"), "bisherige Entladungen",
         "list-dialog-recent.png", "Escape")
    look(ctx, app, lambda: app.click_toolbar("CHART"), "bisherige Entladungen",
         "chart-recent.png", "alt+F4")
    look(ctx, app, lambda: app.menu("über"), "über den Zellwart", "about-dialog.png", "Return")

    app.menu("Beenden")
    assert app.wait_exit() == 0
    assert open(path, "rb").read() == before, "looking at the log changed the file"
