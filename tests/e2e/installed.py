"""Zellwart as a desktop has it: installed into a fresh prefix, started with the command of its
desktop entry, its logs in the user's data folder, its help found beside the installation, its
beeps asked of the desktop's sound service and its notifications sent over a session bus."""

import configparser
import os
import shlex
import shutil
import subprocess

import logfile
import settings
from desktop import wait_for
from session_bus import SessionBus

RATE = 20


def install(build, prefix):
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                   capture_output=True)


def entry_command(prefix):
    """The desktop entry's command, with the program as installed under prefix."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(prefix, "share", "applications", "zellwart.desktop"),
               encoding="utf-8")
    words = shlex.split(entry["Desktop Entry"]["Exec"])
    return [os.path.join(prefix, "bin", words[0])] + words[1:]


def check_command_line(binary):
    """--help and --version answer without a desktop; a wrong option ends with code 2."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.pop("QT_QPA_PLATFORM", None)
    for args, code, stream, text in ((["--help"], 0, "stdout", "--data-home"),
                                     (["--version"], 0, "stdout", "zellwart "),
                                     (["--nonsense"], 2, "stderr", "unbekannte Option")):
        done = subprocess.run([binary, *args], env=env, capture_output=True, text=True,
                              timeout=20)
        assert done.returncode == code, (args, done.returncode, done.stderr)
        assert text in getattr(done, stream), (args, done.stdout, done.stderr)


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def run(ctx):
    build = os.path.dirname(ctx.binary)
    recorder = os.path.join(build, "tests", "libzellwart_sound_recorder.so")
    assert os.path.exists(recorder), f"{recorder} is missing: build the tests"
    base = os.path.join(ctx.work, "installed")
    prefix = os.path.join(base, "prefix")
    install(build, prefix)
    command = entry_command(prefix)
    assert command[1:] == ["--data-home"], command
    check_command_line(command[0])

    folder, config = ctx.new_folder("installed")
    logs = os.path.join(base, "data", "zellwart")
    sounds = os.path.join(base, "sounds.log")
    settings.write(config, StartMode=0, Automatic=0, Downtime=2)
    bus = SessionBus(base)
    try:
        env = {"XDG_DATA_HOME": os.path.join(base, "data"),
               "DBUS_SESSION_BUS_ADDRESS": bus.address, "ZELLWART_SOUND_LOG": sounds}
        app = ctx.start(folder, config, RATE, binary=command[0], args=command[1:], env=env,
                        preload=[recorder])
        today = logfile.date_text(app.today)

        # A countdown of two minutes: 10 beeps with one remaining, 11 at its end, and one
        # notification when the last minutes begin.
        app.click_toolbar("START")
        app.wait_clock("00:02")
        app.wait_clock("00:01")
        app.wait_clock("00:00")
        wait_for("21 sounds", lambda: len(read_lines(sounds)) >= 21)
        app.click_toolbar("STOP")
        app.answer("Countdown stoppen", "Ja")
        wait_for("the clock window to close", lambda: app.clock_title() is None)
        assert read_lines(sounds) == ["bell"] * 21, read_lines(sounds)
        notes = bus.notifications()
        assert len(notes) == 1, notes
        # The desktop shows the program's name; the summary is short.
        assert notes[0].startswith('"Zellwart" 0 '), notes
        assert '"Letzte Minuten" "Noch 1 Minute' in notes[0], notes

        # The next run's notice of its last minutes takes the place of the first run's: it
        # names the number the service gave that one.
        app.click_toolbar("START")
        app.wait_clock("00:01")
        wait_for("the second run's notice", lambda: len(bus.notifications()) == 2)
        app.click_toolbar("STOP")
        app.answer("Countdown stoppen", "Ja")
        wait_for("the clock window to close", lambda: app.clock_title() is None)
        second = bus.notifications()[1]
        assert second.startswith('"Zellwart" 1 '), second
        assert '"Letzte Minuten" "Noch 1 Minute' in second, second

        # The logs are in the data folder, none in the folder the program was started from.
        assert logfile.read(logs, "countdwn.txt") == [(2, today), (1, today)], os.listdir(logs)
        assert os.listdir(folder) == [], os.listdir(folder)

        # A log that cannot be written ends the next run at its first minute: the minute record
        # comes before that minute's beeps and notice, so the run ends, urgently notified, before
        # its last minutes are announced.
        os.remove(os.path.join(logs, "countdwn.txt"))
        os.mkdir(os.path.join(logs, "countdwn.txt"))
        app.click_toolbar("START")
        app.answer("Minutendatei schreiben", "OK", timeout=20)
        wait_for("the clock window to close", lambda: app.clock_title() is None)
        wait_for("the run's end notified",
                 lambda: any('"Lauf beendet"' in n for n in bus.notifications()[2:]))
        later = bus.notifications()[2:]
        failures = [n for n in later if '"Lauf beendet"' in n]
        assert len(failures) == 1, later
        failure = failures[0]
        assert failure.startswith('"Zellwart" 0 '), failure
        assert '"urgency": 2' in failure, failure
        assert os.path.join(logs, "countdwn.txt") in failure, failure

        # The help comes from the installation's data folder.
        app.menu("Inhalt")
        ctx.look_and_close(app, "^Zellwart-Hilfe – Inhalt$", "help-installed.png", "alt+F4")

        # Quitting with the help open ends the process and frees the shared folder: the desktop
        # entry starts the program again at once.
        app.menu("Inhalt")
        app.wait_window("^Zellwart-Hilfe – Inhalt$")
        app.menu("Beenden")
        assert app.wait_exit() == 0, "zellwart did not end with its help window open"
        app = ctx.start(folder, config, RATE, binary=command[0], args=command[1:], env=env,
                        preload=[recorder])
        app.menu("Beenden")
        assert app.wait_exit() == 0, "zellwart did not end cleanly"
        # Sounds, notifications and the help leave the terminal quiet.
        output = os.path.join(ctx.artifacts, "installed-output.txt")
        assert os.path.getsize(output) == 0, open(output, errors="replace").read(2000)
    finally:
        bus.stop()
        if os.path.exists(bus.log):
            shutil.copy(bus.log, os.path.join(ctx.artifacts, "installed-notifications.log"))
        shutil.rmtree(prefix, ignore_errors=True)
