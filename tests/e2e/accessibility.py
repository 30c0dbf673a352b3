"""A screen reader's view: the program on a private session bus with the accessibility bus of
at-spi2-core; its windows' trees read with pyatspi (roles, names, states, values), the status
bar's change heard, focus events while Tab walks a dialog, F1's help closed by Escape, a setting
changed and the dialog closed without the mouse, a run started from the toolbar and the clock
window read."""

import os
import subprocess

from desktop import stop_process, wait_for
from session_bus import SYSTEM_PYTHON, start_bus_daemon

PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")


def _probe(env, *args, check=True):
    result = subprocess.run([SYSTEM_PYTHON, PROBE, *args], env=env, capture_output=True,
                            text=True, timeout=60)
    if result.returncode and check:
        raise AssertionError(f"probe {args}: {result.stdout}{result.stderr}")
    return "" if result.returncode else result.stdout


def run(ctx):
    folder, config = ctx.new_folder("accessibility")
    runtime = os.path.join(os.path.dirname(folder), "runtime")
    os.makedirs(runtime, mode=0o700)
    daemon, address = start_bus_daemon(os.path.join(runtime, "bus"))
    launcher = None
    try:
        env = ctx.desktop.env(DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime)
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
            timeout=20)
        app = ctx.start(folder, config, 1, env={
            "DBUS_SESSION_BUS_ADDRESS": address, "XDG_RUNTIME_DIR": runtime,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        main = wait_for("the main window on the accessibility bus",
                        lambda: _probe(env, "tree", "Zellwart", check=False), timeout=20)
        for expected in ("tool bar ''", "push button 'Start'", "push button 'Stop' disabled",
                         "status bar 'bereit'"):
            assert expected in main, main

        # The menu's keys open the settings; the status bar's new text is heard.
        ctx.desktop.activate(app.main)
        heard = _probe(env, "hear", "object:property-change:accessible-name", "alt+o", "e")
        assert "status bar" in heard, heard
        dialog = app.wait_window("^Einstellungen$")
        settings = _probe(env, "tree", "Einstellungen")
        for expected in ("dialog 'Einstellungen'", "push button 'OK' focused default",
                         "radio button 'Farben' checked", "check box 'rund' checked",
                         "spin button 'Countdown-Zeit' disabled =120"):
            assert expected in settings, settings
        ctx.desktop.activate(dialog)
        heard = _probe(env, "hear", "object:state-changed:focused", "Tab", "Tab", "Tab")
        assert heard.split("\n")[:3] == ["push button 'Abbrechen'", "push button 'Hilfe'",
                                         "radio button 'Farben'"], heard
        # F1 opens the dialog's help topic; Escape closes the help again.
        ctx.desktop.key("F1")
        help_window = app.wait_window("^Zellwart-Hilfe – Die Einstellungen$")
        ctx.desktop.activate(help_window)
        ctx.desktop.key("Escape")
        app.wait_gone("^Zellwart-Hilfe – Die Einstellungen$")
        _probe(env, "act", "Einstellungen", "nach oben", "Toggle")
        _probe(env, "act", "Einstellungen", "OK", "Press")
        app.wait_gone("^Einstellungen$")
        wait_for("the setting written", lambda: "AlwaysOnTop=0" in open(
            os.path.join(config, "zellwart.ini"), encoding="utf-8").read()
            if os.path.exists(os.path.join(config, "zellwart.ini")) else False, timeout=10)

        # A run started from the toolbar; the clock window tells its time.
        _probe(env, "act", "Zellwart", "Start", "Press")
        title = wait_for("the clock window", app.clock_title, timeout=10)
        assert _probe(env, "tree", title).startswith(f"frame '{title}'"), title
        status = _probe(env, "tree", "Zellwart")
        assert "push button 'Stop'\n" in status and "push button 'Start' disabled" in status, status
    finally:
        stop_process(launcher)
        stop_process(daemon)
