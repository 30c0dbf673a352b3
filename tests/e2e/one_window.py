"""One window per folder: with a session bus, a second start in the same folder brings the
first copy's main window forward (out of the minimised state, active) and ends with exit code
0 without a box; without a session bus the second start shows "läuft bereits" as before, and so
it does when another process took the folder's bus name first. Ctrl+C ends a copy as a quit."""

import os
import signal
import subprocess

from desktop import stop_process, wait_for
from session_bus import start_bus_daemon


def _start_second(ctx, folder, config, **env):
    return subprocess.Popen([ctx.binary], cwd=folder,
                            env=ctx.desktop.env(XDG_CONFIG_HOME=config, **env),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def _refused(ctx, second, what, shot=None):
    """The second copy shows "läuft bereits"; answered, it ends with exit code 1."""
    try:
        box = wait_for(f"the box of the copy {what}",
                       lambda: ctx.desktop.windows("^Zellwart$", pid=second.pid), timeout=30)[0]
        if shot:
            ctx.shot(box, shot)
        ctx.desktop.activate(box)
        ctx.desktop.key("Return")
        assert second.wait(10) == 1
    finally:
        if second.poll() is None:
            second.kill()


# Owns a bus name with an object whose Show answers with success, as a squatter would.
SQUATTER = """
import sys
from gi.repository import Gio, GLib
node = Gio.DBusNodeInfo.new_for_xml(
    '<node><interface name="de.zellwart.Instance"><method name="Show"/></interface></node>')
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.register_object("/de/zellwart/Instance", node.interfaces[0],
                    lambda *call: call[-1].return_value(None), None, None)
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
              "RequestName", GLib.Variant("(su)", (sys.argv[1], 4)), None, 0, -1, None)
print("owned", flush=True)
GLib.MainLoop().run()
"""


def bus_name(folder):
    """The bus name of the copy working in folder (as it names the folder: ending in '/')."""
    value = 14695981039346656037
    for byte in os.fsencode(os.path.realpath(folder)) + b"/":
        value = ((value ^ byte) * 1099511628211) % (1 << 64)
    return f"de.zellwart.Instance.F{value:016x}"


def squatted(ctx, address):
    """A process owns the folder's bus name before the program starts there: the second start
    is not fooled by its answer and says "läuft bereits"."""
    folder, config = ctx.new_folder("one-window-squatted")
    squatter = subprocess.Popen(["/usr/bin/python3", "-c", SQUATTER, bus_name(folder)],
                                env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address),
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        assert squatter.stdout.readline().strip() == "owned"
        first = ctx.start(folder, config, 1, env={"DBUS_SESSION_BUS_ADDRESS": address})
        _refused(ctx, _start_second(ctx, folder, config, DBUS_SESSION_BUS_ADDRESS=address),
                 "that found a squatter")
        # Ctrl+C in the terminal ends the copy as a quit, with exit code 0.
        os.kill(first.pid, signal.SIGINT)
        assert first.wait_exit(10) == 0
        ctx.note("a squatter's answer refused, Ctrl+C a quit")
    finally:
        stop_process(squatter)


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
        _refused(ctx, _start_second(ctx, folder, config), "without a bus", "one-window-no-bus.png")
        assert first.process.poll() is None
        squatted(ctx, address)
    finally:
        stop_process(daemon)
