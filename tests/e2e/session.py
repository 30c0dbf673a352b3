"""A person's session: a discharge run stopped after three minutes, a look at the log, a
countdown run into its last minutes, and quitting during that run."""

import logfile
import settings
from desktop import wait_for

# A fake minute lasts three real seconds: time enough to stop a run within the minute in
# which it was asked to stop, short enough for the whole session to take about a minute.
RATE = 20


def toggle_round_clock(ctx, app):
    """Changes one setting through the settings dialog: the round clock is switched off."""
    dialog = app.wait_window("^Einstellungen$")
    ctx.shot(dialog, "settings-dialog.png")
    ctx.desktop.activate(dialog)
    # In tab order after OK, Cancel, Help and the four radio buttons of the two pairs (each has
    # its own tab stop) comes the check box "rund".
    ctx.desktop.key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space", "Return")
    app.wait_gone("^Einstellungen$")


def run(ctx):
    folder, config = ctx.new_folder("session")
    settings.write(config, StartMode=1, Automatic=0, Downtime=12)
    ini_before = open(settings.ini_path(config), "rb").read()

    app = ctx.start(folder, config, RATE)
    today = logfile.date_text(app.today)
    ctx.shot(app.main, "main-window.png")

    # Discharge mode: START, and the clock counts up minute by minute.
    app.click_toolbar("START")
    app.wait_clock("00:00")
    app.wait_clock("00:01")
    ctx.shot(app.windows_titled("^00:01$")[0], "clock-round.png")
    ctx.shot(app.main, "main-window-discharge.png")
    if ctx.features["list"]:
        app.click_toolbar("LIST")
        ctx.look_and_close(app, "^bisherige Entladungen$", "list-dialog.png", "Escape")
    app.wait_clock("00:02")
    app.wait_clock("00:03")

    app.click_toolbar("STOP")
    app.answer("Entladung stoppen", "Ja")
    wait_for("the clock window to close", lambda: app.clock_title() is None)

    assert logfile.read(folder, "dischrge.txt") == [(3, today)], logfile.read(folder, "dischrge.txt")
    assert logfile.read(folder, "dischrge.bak") == [(2, today)], logfile.read(folder, "dischrge.bak")

    if ctx.features["chart"]:
        app.click_toolbar("CHART")
        ctx.look_and_close(app, "^bisherige Entladungen$", "chart.png", "alt+F4")

    if ctx.features["settings"]:
        app.click_toolbar("SETTINGS")
        toggle_round_clock(ctx, app)

    # Countdown mode: twelve minutes by hand, so that the last ten come at once.
    app.menu("Countdown")
    app.menu("Start")
    app.wait_clock("00:12")
    for remaining in ("00:11", "00:10", "00:09", "00:08"):
        app.wait_clock(remaining)
    clock = app.windows_titled("^00:08$")[0]
    ctx.shot(clock, "clock-bar.png" if ctx.features["settings"] else "clock-countdown.png")
    shown = 12 - int(app.clock_title().split(":")[1])

    app.menu("Beenden")
    app.answer("Zellwart beenden", "Ja")
    assert app.wait_exit() == 0, "zellwart did not end cleanly"

    countdown = logfile.read(folder, "countdwn.txt")
    assert countdown and len(countdown) == 1, countdown
    minutes, date = countdown[0]
    # The run may have passed one more minute while the question was open.
    assert date == today and minutes in (shown, shown + 1), (countdown, shown)
    assert logfile.read(folder, "countdwn.bak") == [(minutes - 1, today)], \
        logfile.read(folder, "countdwn.bak")
    # Nothing of the countdown reached the discharge log.
    assert logfile.read(folder, "dischrge.txt") == [(3, today)]
    assert logfile.read(folder, "dischrge.bak") == [(2, today)]
    assert logfile.temporary_files(folder) == []

    if ctx.features["settings"]:
        values = {k.lower(): v for k, v in settings.read(config).items()}
        assert values == {"color": "1", "automatic": "0", "roundclock": "0", "alwaysontop": "1",
                          "startmode": "1", "downtime": "12"}, values
    else:
        assert open(settings.ini_path(config), "rb").read() == ini_before, \
            "zellwart.ini changed without the settings dialog"
