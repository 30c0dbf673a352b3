"""The real Zellwart binary on the test desktop, used the way a person uses it."""

import datetime
import glob
import os
import signal
import subprocess

from desktop import wait_for

# The thread-safe libfaketime (Qt runs threads of its own), wherever Debian put it.
FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1")), "")

# The main window's client area is 160 pixels high (200 outer, less frame, caption and menu
# bar); everything above it in the program's top-level window is the menu bar.
MAIN_CLIENT_HEIGHT = 160

# Toolbar buttons: left edge in the client area; each is 55 wide, and its top row is -1.
TOOLBAR = {"EXIT": -1, "START": 53, "STOP": 107, "LIST": 161, "CHART": 215, "SETTINGS": 269}

# Menu commands as key strokes: the pull-down's mnemonic with Alt, then the item's mnemonic.
MENU = {
    "Countdown": ("alt+m", "c"),
    "Entladung": ("alt+m", "e"),
    "Beenden": ("alt+m", "b"),
    "Start": ("alt+e", "a"),
    "Stop": ("alt+e", "o"),
    "Liste": ("alt+l", "l"),
    "Grafik": ("alt+l", "g"),
    "Statistik": ("alt+l", "s"),
    "Exportieren": ("alt+l", "x"),
    "Bericht": ("alt+l", "b"),
    "Einstellungen": ("alt+o", "e"),
    "Hauptfenster verbergen": ("alt+o", "h"),
    "Inhalt": ("alt+h", "i"),
    "über": ("alt+h", "udiaeresis"),
}

CLOCK_TITLE = r"^[0-9]{2,}:[0-9]{2}$"


class Zellwart:
    """One process of the program, started in a folder with its own settings folder.

    rate speeds the program's clocks up (calendar and monotonic) with libfaketime; the program's
    day starts at 08:00 today, so that a fast clock never runs past midnight.
    """

    def __init__(self, desktop, binary, folder, config, rate=1, output=None, args=(), env=None,
                 preload=(), extra_env=None, scale=1):
        self.desktop = desktop
        self.folder = folder
        self.started = datetime.datetime.now()
        self.today = self.started.date()
        self.scale = scale
        extra = env or {}
        env = desktop.env(XDG_CONFIG_HOME=config, **extra)
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        preloads = list(preload)
        if rate != 1:
            assert FAKETIME_LIBRARY, "libfaketime is not installed"
            preloads.append(FAKETIME_LIBRARY)
            env["FAKETIME"] = f"@{self.today.isoformat()} 08:00:00 x{rate}"
            env["FAKETIME_NO_CACHE"] = "1"
            # File times stay real: faked ones make fontconfig rebuild its shared caches on
            # every start, under a lock that other programs then wait for.
            env["NO_FAKE_STAT"] = "1"
        for key, value in (extra_env or {}).items():
            # Preloaded libraries add up (umockdev's, libfaketime and the scenario's own).
            if key == "LD_PRELOAD":
                preloads.insert(0, value)
            else:
                env[key] = value
        if preloads:
            env["LD_PRELOAD"] = ":".join(preloads)
        self._output = open(output or os.devnull, "ab")
        self.process = subprocess.Popen([binary, *args], cwd=folder, env=env,
                                        stdout=self._output, stderr=subprocess.STDOUT)
        self.main = wait_for("the main window", self._find_main, timeout=30)[0]

    def _find_main(self):
        if self.process.poll() is not None:
            raise AssertionError(f"zellwart ended at start with {self.process.returncode}")
        return self.desktop.windows("^Zellwart$", pid=self.process.pid)

    @property
    def pid(self):
        return self.process.pid

    # Looking at the program

    def windows_titled(self, pattern):
        return self.desktop.windows(pattern, pid=self.pid)

    def wait_window(self, pattern, timeout=10):
        return wait_for(f"a window titled {pattern!r}", lambda: self.windows_titled(pattern),
                        timeout)[0]

    def wait_gone(self, pattern, timeout=10):
        wait_for(f"the window titled {pattern!r} to close",
                 lambda: not self.windows_titled(pattern), timeout)

    def clock_title(self):
        """The clock window's title, or None while there is no clock window."""
        windows = self.windows_titled(CLOCK_TITLE)
        return self.desktop.title(windows[0]) if windows else None

    def wait_clock(self, text, timeout=30):
        return wait_for(f"the clock to show {text}", lambda: self.clock_title() == text, timeout)

    # Doing things

    def click_toolbar(self, button):
        self.desktop.activate(self.main)
        x = (TOOLBAR[button] + 55 // 2) * self.scale
        y = self.menu_bar_height() + 16 * self.scale
        self.desktop.click(self.main, x, y)

    def menu_bar_height(self):
        """In screen pixels."""
        geometry = self.desktop.geometry(self.main)
        return geometry[3] - MAIN_CLIENT_HEIGHT * self.scale

    def menu(self, item):
        self.desktop.activate(self.main)
        self.desktop.key(*MENU[item])

    def answer(self, caption, button, timeout=10):
        """Answers the message box with this caption: "Ja", "Nein" or "OK"."""
        box = self.wait_window("^" + caption + "$", timeout)
        self.desktop.activate(box)
        if button in ("Ja", "OK"):
            self.desktop.key("Return")  # the default button
        else:
            self.desktop.key("alt+n")
        self.wait_gone("^" + caption + "$")

    def wait_exit(self, timeout=10):
        try:
            code = self.process.wait(timeout)
        finally:
            self._output.close()
        return code

    def kill(self):
        """Ends the process at once, as a power loss would."""
        os.kill(self.pid, signal.SIGKILL)
        self.process.wait()
        self._output.close()

    def close(self):
        """Makes sure the process is gone (after a failure)."""
        if self.process.poll() is None:
            self.kill()
