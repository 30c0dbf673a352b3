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


def run(ctx):
    folder, config = ctx.new_folder("recent-log")
    settings.write(config, StartMode=1)
    logfile.write(folder, "dischrge.txt", ENTRIES)
    path = os.path.join(folder, "dischrge.txt")
    before = open(path, "rb").read()

    app = ctx.start(folder, config, RATE)
    app.click_toolbar("LIST")
    dialog = app.wait_window("^bisherige Entladungen$")
    ctx.shot(dialog, "list-dialog-recent.png")
    ctx.desktop.activate(dialog)
    ctx.desktop.key("Escape")
    app.wait_gone("^bisherige Entladungen$")

    app.click_toolbar("CHART")
    chart = app.wait_window("^bisherige Entladungen$")
    ctx.shot(chart, "chart-recent.png")
    ctx.desktop.activate(chart)
    ctx.desktop.key("alt+F4")
    app.wait_gone("^bisherige Entladungen$")

    app.menu("über")
    about = app.wait_window("^über den Zellwart$")
    ctx.shot(about, "about-dialog.png")
    ctx.desktop.activate(about)
    ctx.desktop.key("Return")
    app.wait_gone("^über den Zellwart$")

    app.menu("Beenden")
    assert app.wait_exit() == 0
    assert open(path, "rb").read() == before, "looking at the log changed the file"
