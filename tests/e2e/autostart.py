"""Start at login from a build folder: switched on in the dialog "Akku…" of the program run from
the build folder (which PATH does not hold), the autostart entry names the program by its own
path, and dex, which starts a desktop's autostart entries, starts it from there."""

import os
import re
import shlex
import shutil
import signal
import subprocess

import battery
import settings
import windows
from desktop import stop_process, wait_for

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res",
                         "zellwart.rc")


def dialog_units():
    """The dialog "Akku…": its client area and the box "beim Anmelden starten" in dialog units,
    as the resource script has them."""
    with open(RESOURCES, encoding="utf-8") as f:
        text = f.read()
    size = re.search(r"^BATTERYDIALOG DIALOG\s+\d+,\s*\d+,\s*(\d+),\s*(\d+)", text, re.M)
    box = re.search(r'"beim Anmelden starten",.*?,\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\s*$',
                    text, re.M)
    return tuple(map(int, size.groups())), tuple(map(int, box.groups()))


def exec_words(entry):
    with open(entry, encoding="utf-8") as f:
        line = next(l for l in f.read().splitlines() if l.startswith("Exec="))
    return shlex.split(line[len("Exec="):])


def run(ctx):
    dex = shutil.which("dex")
    assert dex, "dex is not installed"
    folder, config = ctx.new_folder("autostart")
    settings.write(config, StartMode=1)
    fake = battery.FakeBattery("upower")
    started = None
    try:
        app = ctx.start(folder, config, 1, extra_env=fake.env())
        ctx.desktop.activate(app.main)
        ctx.desktop.key("alt+o", "a")
        dialog = app.wait_window("^Akku$")
        ctx.desktop.activate(dialog)
        x, y, w, h = ctx.desktop.geometry(dialog)
        client_w = w - 2 * windows.BORDER
        client_h = h - 2 * windows.BORDER - windows.CAPTION
        dialog_dlu, (bx, by, _, bh) = dialog_units()
        ctx.desktop.click(dialog, windows.BORDER + round((bx + 4) * client_w / dialog_dlu[0]),
                          windows.BORDER + windows.CAPTION
                          + round((by + bh / 2) * client_h / dialog_dlu[1]))
        ctx.desktop.key("Return")
        app.wait_gone("^Akku$")

        entry = os.path.join(config, "autostart", "zellwart.desktop")
        wait_for("the autostart entry", lambda: os.path.exists(entry), timeout=5)
        words = exec_words(entry)
        assert words == [ctx.binary, "--data-home", "--hidden"], words

        # dex starts it as a desktop does at login: hidden, its logs in the data folder.
        data = os.path.join(ctx.work, "autostart", "data")
        env = ctx.desktop.env(XDG_CONFIG_HOME=config, XDG_DATA_HOME=data, **fake.env())
        started = subprocess.Popen([dex, "--wait", entry], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_for("the program started by dex", lambda: [
            w for w in ctx.desktop.windows("^Zellwart$", visible=False)
            if w != app.main], timeout=20)
        wait_for("its data folder", lambda: os.path.isdir(os.path.join(data, "zellwart")))
        app.menu("Beenden")
        assert app.wait_exit() == 0
    finally:
        if started:
            for pid in children(started.pid):
                os.kill(pid, signal.SIGTERM)
            stop_process(started)
        fake.stop()


def children(pid):
    """The processes that pid started."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if fields[1] == str(pid):
            found.append(int(entry))
    return found
