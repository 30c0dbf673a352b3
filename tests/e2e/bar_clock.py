"""The square clock of a countdown run (RoundClock=0), and leaving through the EXIT button."""

import logfile
import settings

RATE = 60


def run(ctx):
    folder, config = ctx.new_folder("bar-clock")
    settings.write(config, StartMode=0, RoundClock=0, Automatic=1)
    # Three countdown runs on file: the automatic countdown time is their average, 101.
    day = "14.03.95"
    logfile.write(folder, "countdwn.txt", [(100, day), (101, day), (103, day)])

    app = ctx.start(folder, config, RATE)
    today = logfile.date_text(app.today)
    app.click_toolbar("START")
    app.wait_clock("01:41")
    app.wait_clock("01:39", timeout=10)
    ctx.shot(app.windows_titled("^01:39$")[0], "clock-bar-countdown.png")
    ctx.shot(app.main, "main-window-countdown.png")

    app.click_toolbar("EXIT")
    app.answer("Zellwart beenden", "Ja")
    assert app.wait_exit() == 0
    entries = logfile.read(folder, "countdwn.txt")
    assert entries[:3] == [(100, day), (101, day), (103, day)], entries
    assert len(entries) == 4 and entries[3][1] == today and entries[3][0] >= 2, entries
