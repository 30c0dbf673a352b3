"""One window per folder: with a session bus, a second start in the same folder brings the
first copy's main window forward (out of the minimised state, active) and ends with exit code
0 without a box; without a session bus the second start shows "läuft bereits" as before."""

import os
import subprocess

from desktop import stop_process, wait_for
from session_bus import start_bus_daemon


def _start_second(ctx, folder, config, **env):
    return subprocess.Popen([ctx.binary], cwd=folder,
                            env=ctx.desktop.env(XDG_CONFIG_HOME=config, **env),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run(ctx):
    folder, config = ctx.new_folder("one-window")
    daemon, address = start_bus_daemon(os.path.join(os.path.dirname(folder), "session-bus"))
    try:
        first = ctx.start(folder, config, 1, env={"DBUS_SESSION_BUS_ADDRESS": address})
        ctx.desktop.xdotool("windowminimize", "--sync", str(first.main))
        wait_for("the first copy minimised", lambda: not first.windows_titled("^Zellwart$"))

        second = _start_second(ctx, folder, config, DBUS_SESSION_BUS_ADDRESS=address)
        try:
            assert second.wait(20) == 0
        finally:
            if second.poll() is None:
                second.kill()
        wait_for("the first copy's window active again", lambda: ctx.desktop.xdotool(
            "getactivewindow", check=False).strip() == str(first.main), timeout=10)
        ctx.shot(first.main, "one-window-raised.png")

        # Without a session bus the folder's lock alone speaks.
        third = _start_second(ctx, folder, config)
        try:
            box = wait_for("the box of the copy without a bus",
                           lambda: ctx.desktop.windows("^Zellwart$", pid=third.pid), timeout=30)[0]
            ctx.shot(box, "one-window-no-bus.png")
            ctx.desktop.activate(box)
            ctx.desktop.key("Return")
            assert third.wait(10) == 1
        finally:
            if third.poll() is None:
                third.kill()
        assert first.process.poll() is None
    finally:
        stop_process(daemon)
