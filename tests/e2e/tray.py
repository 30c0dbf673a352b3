"""The tray on the real binary: a StatusNotifierWatcher stand-in (python3-dbusmock) on a
private session bus, UPower's stand-in on a private system bus. The icon's tooltip and menu
are read over D-Bus and its menu is driven as a tray host drives it: "Start" starts a run,
closing the main window hides it while the run goes on, the mains coming back stops the run by
itself (and the main window comes back with the run's end), closing hides it again, "Zellwart
zeigen" brings it back and "Beenden" ends the program. Started with --hidden, as at login, it
shows only its icon until "Zellwart zeigen"."""

import importlib.util
import os
import re
import subprocess
import sys
import time

import battery
import logfile
import settings
from desktop import stop_process, wait_for
from session_bus import start_bus_daemon

TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "status_notifier_watcher.py")


class TrayHost:
    """A session bus of its own with the watcher on it; reads and drives the registered item."""

    def __init__(self, folder, watcher=True):
        if not importlib.util.find_spec("dbus"):
            # Debian's python3-dbus belongs to the system's Python.
            sys.path.append("/usr/lib/python3/dist-packages")
        import dbus
        self._dbus = dbus
        self._daemon, self.address = start_bus_daemon(os.path.join(folder, "session-bus"))
        self._mock = None
        try:
            self.bus = dbus.bus.BusConnection(self.address)
            if watcher:
                self.start_watcher()
        except BaseException:
            self.stop()
            raise

    def start_watcher(self):
        """The tray's watcher comes onto the bus (a panel starts)."""
        self._mock = subprocess.Popen(
            ["/usr/bin/python3", "-m", "dbusmock", "--session", "--template", TEMPLATE],
            env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the watcher on the bus",
                 lambda: self.bus.name_has_owner("org.kde.StatusNotifierWatcher"), timeout=20)

    def stop_watcher(self):
        stop_process(self._mock)
        wait_for("the watcher to leave the bus",
                 lambda: not self.bus.name_has_owner("org.kde.StatusNotifierWatcher"))

    def item(self):
        """The registered item's bus name, or None."""
        if not self.bus.name_has_owner("org.kde.StatusNotifierWatcher"):
            return None
        watcher = self.bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
        items = watcher.Get("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems",
                            dbus_interface="org.freedesktop.DBus.Properties")
        return str(items[-1]) if items else None

    def _property(self, service, name):
        item = self.bus.get_object(service, "/StatusNotifierItem")
        return item.Get("org.kde.StatusNotifierItem", name,
                        dbus_interface="org.freedesktop.DBus.Properties")

    def title(self, service):
        return str(self._property(service, "Title"))

    def tooltip(self, service):
        _, _, title, text = self._property(service, "ToolTip")
        return f"{title}\n{text}"

    def menu(self, service):
        """The menu's items as {label: id}."""
        menu = self.bus.get_object(service, self._property(service, "Menu"))
        _, (_, _, children) = menu.GetLayout(0, -1, [], dbus_interface="com.canonical.dbusmenu")
        return {str(props.get("label", "")): int(item_id)
                for item_id, props, _ in children if props.get("label")}

    def click(self, service, label):
        menu = self.bus.get_object(service, self._property(service, "Menu"))
        item_id = self.menu(service)[label]
        menu.Event(item_id, "clicked", self._dbus.Int32(0, variant_level=1), self._dbus.UInt32(0),
                   dbus_interface="com.canonical.dbusmenu")

    def stop(self):
        for process in (self._mock, self._daemon):
            stop_process(process)


def run(ctx):
    folder, config = ctx.new_folder("tray")
    settings.write(config, StartMode=1)
    with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
        ini.write("[Battery]\nStopOnMains=1\nStayInTray=1\n")
    host = TrayHost(os.path.dirname(folder))
    fake = battery.FakeBattery("upower")
    try:
        app = ctx.start(folder, config, 20,
                        extra_env={**fake.env(), "DBUS_SESSION_BUS_ADDRESS": host.address})
        service = wait_for("the tray icon", host.item, timeout=15)
        wait_for("the battery in the tooltip", lambda: "Netz" in host.tooltip(service),
                 timeout=15)
        assert host.tooltip(service).startswith("Zellwart"), host.tooltip(service)
        assert list(host.menu(service)) == ["Zellwart zeigen", "Start", "Beenden"], \
            host.menu(service)

        # The dialog "Akku…" with the tray's switch, which a tray makes available.
        ctx.desktop.activate(app.main)
        ctx.desktop.key("alt+o", "a")
        ctx.look_and_close(app, "^Akku$", "tray-battery-dialog.png", "Escape")

        host.click(service, "Start")
        wait_for("the clock window", app.clock_title, timeout=10)
        wait_for("Stop in the tray's menu", lambda: "Stop" in host.menu(service), timeout=10)
        wait_for("the run in the tooltip", lambda: "Entladung läuft" in host.tooltip(service),
                 timeout=10)

        # Closing the main window hides it; the run goes on with its clock window.
        ctx.desktop.activate(app.main)
        ctx.desktop.key("alt+F4")
        wait_for("the main window to hide", lambda: not app.windows_titled("^Zellwart$"))
        assert app.process.poll() is None
        wait_for("a minute of the run", lambda: logfile.read(folder, "dischrge.txt"), timeout=15)
        assert app.clock_title() is not None

        # The mains goes and comes back: the run stops by itself, and the main window comes
        # back with the run's end, as it does after "Hauptfenster verbergen".
        fake.set_on_battery(True)
        wait_for("the unplug in the tooltip", lambda: "Netz" not in host.tooltip(service),
                 timeout=battery.EVENT_WAIT)
        # A change of the supply counts once it has held for a few seconds of the program's clock.
        time.sleep(4)
        fake.set_on_battery(False)
        wait_for("the run to stop with the mains", lambda: app.clock_title() is None,
                 timeout=battery.EVENT_WAIT)
        wait_for("the main window back with the run's end",
                 lambda: app.windows_titled("^Zellwart$"), timeout=10)
        assert len(logfile.read(folder, "dischrge.txt")) == 1

        ctx.desktop.activate(app.main)
        ctx.desktop.key("alt+F4")
        wait_for("the main window to hide again", lambda: not app.windows_titled("^Zellwart$"))
        host.click(service, "Zellwart zeigen")
        wait_for("the main window back", lambda: app.windows_titled("^Zellwart$"), timeout=10)
        ctx.shot(app.main, "tray-shown-again.png")
        host.click(service, "Beenden")
        assert app.wait_exit() == 0

        # Started as at login: into the tray, without a window.
        hidden = subprocess.Popen(
            [ctx.binary, "--hidden"], cwd=folder, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, env=ctx.desktop.env(
                XDG_CONFIG_HOME=config, DBUS_SESSION_BUS_ADDRESS=host.address, **fake.env()))
        try:
            later = wait_for("the hidden start's icon",
                             lambda: host.item() != service and host.item(), timeout=15)
            assert not ctx.desktop.windows("^Zellwart$", pid=hidden.pid)
            host.click(later, "Zellwart zeigen")
            wait_for("its main window", lambda: ctx.desktop.windows("^Zellwart$", pid=hidden.pid),
                     timeout=10)
            host.click(later, "Beenden")
            assert hidden.wait(10) == 0
        finally:
            stop_process(hidden)
    finally:
        fake.stop()
        host.stop()


def run_late(ctx):
    """The tray comes after the program, as a panel often does at login: without one, closing
    the main window minimises it; a StatusNotifierWatcher that then appears on the bus gets the
    icon within seconds, and again when it restarts; an XEmbed tray (trayer) started later on
    the X screen gets it too."""
    folder, config = ctx.new_folder("tray-late")
    settings.write(config, StartMode=1)
    with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
        ini.write("[Battery]\nStayInTray=1\n")
    host = TrayHost(os.path.dirname(folder), watcher=False)
    try:
        app = ctx.start(folder, config, 1, extra_env={"DBUS_SESSION_BUS_ADDRESS": host.address})
        ctx.desktop.activate(app.main)
        ctx.desktop.key("alt+F4")
        time.sleep(1)
        assert app.process.poll() is None, "closing ended the program"
        state = ctx.desktop.run("xprop", "-id", str(app.main), "_NET_WM_STATE", check=False)
        assert "HIDDEN" in state, state

        host.start_watcher()
        service = wait_for("the icon in the tray that came", host.item, timeout=10)
        assert host.tooltip(service).startswith("Zellwart"), host.tooltip(service)
        title = host.title(service)
        assert title == "Zellwart", title
        host.stop_watcher()
        host.start_watcher()
        wait_for("the icon in the restarted tray", host.item, timeout=10)
        host.click(host.item(), "Beenden")
        assert app.wait_exit() == 0
    finally:
        host.stop()

    # On X without a session bus: an XEmbed tray started after the program embeds its icon.
    app = ctx.start(folder, config, 1)
    trayer = None
    try:
        time.sleep(1)
        trayer = subprocess.Popen(["trayer", "--edge", "top", "--align", "right"],
                                  env=ctx.desktop.env(), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        wait_for("the icon embedded in the tray", lambda: embedded(ctx, trayer.pid, app.pid),
                 timeout=10)
    finally:
        stop_process(trayer)


def embedded(ctx, tray_pid, pid):
    """Whether a window of the program sits inside a window of the tray."""
    ours = {int(w) for w in ctx.desktop.xdotool("search", "--all", "--pid", str(pid),
                                                check=False).split()}
    for window in ctx.desktop.xdotool("search", "--all", "--pid", str(tray_pid),
                                      check=False).split():
        tree = ctx.desktop.run("xwininfo", "-tree", "-id", window, check=False)
        inside = {int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M)}
        if ours & inside:
            return True
    return False
