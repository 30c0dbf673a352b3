"""A private X desktop for the end-to-end tests: Xvfb with openbox, driven through xdotool."""

import os
import re
import shutil
import subprocess
import tempfile
import time


NO_SESSION_BUS = "unix:path=/nonexistent/zellwart-e2e-session-bus"


class TimeoutFailure(AssertionError):
    pass


def stop_process(process):
    """Ends a helper process: politely first, then for good."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_for(what, probe, timeout=10.0, interval=0.02):
    """Polls probe() until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutFailure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Desktop:
    """Starts Xvfb on a free display number and a window manager on it (openbox unless told
    otherwise); stop() ends both."""

    def __init__(self, width=1024, height=768, wm="openbox"):
        self.home = tempfile.mkdtemp(prefix="zellwart-e2e-desktop-")
        os.chmod(self.home, 0o700)
        self._xvfb = None
        self._wm = None
        self.display = None
        try:
            self._start_xvfb(width, height)
            self._start_wm(wm)
        except BaseException:
            self.stop()
            raise

    def _start_xvfb(self, width, height):
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def _start_wm(self, wm):
        command = {"openbox": ["openbox", "--sm-disable"],
                   "fluxbox": ["fluxbox"]}[wm]
        self._wm = subprocess.Popen(command, env=self.env(HOME=self.home),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A window manager announces itself on the root window once it manages the screen.
        wait_for(wm, lambda: "window id" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False), timeout=20)

    def env(self, **extra):
        """The environment of a program on this desktop (no inherited Qt platform choice)."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LD_PRELOAD", "LANGUAGE",
                            "LC_ALL", "LC_MESSAGES")}
        # The program's own German, whatever the developer's desktop speaks; a scenario that
        # wants another language says so.
        env["LANG"] = "C.UTF-8"
        env["DISPLAY"] = self.display
        env["XDG_RUNTIME_DIR"] = self.home
        # No session bus unless a scenario brings its own: neither the developer's nor one that
        # the bus library would start for the display by itself.
        env["DBUS_SESSION_BUS_ADDRESS"] = NO_SESSION_BUS
        env.update(extra)
        return env

    def stop(self):
        for process in (self._wm, self._xvfb):
            stop_process(process)
        shutil.rmtree(self.home, ignore_errors=True)

    # xdotool and friends

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env(), capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check)

    def windows(self, name_pattern, pid=None, visible=True):
        """Ids of the windows whose whole title matches the regular expression."""
        args = ["search", "--all"]
        if visible:
            args.append("--onlyvisible")
        if pid is not None:
            args += ["--pid", str(pid)]
        args += ["--name", name_pattern]
        out = self.xdotool(*args, check=False)
        return [int(w) for w in out.split()]

    def title(self, window):
        return self.xdotool("getwindowname", str(window), check=False).rstrip("\n")

    def titles(self, pid):
        """The titles of the visible windows of a process, by window id."""
        return {w: self.title(w) for w in self.windows(".*", pid=pid)}

    def geometry(self, window):
        """Absolute x, y, width and height of a window's inside (without the frame)."""
        out = self.run("xwininfo", "-id", str(window), check=False)
        values = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("w", "Width"), ("h", "Height")):
            match = re.search(label + r":\s+(-?\d+)", out)
            if not match:
                return None
            values[key] = int(match.group(1))
        return values["x"], values["y"], values["w"], values["h"]

    def activate(self, window):
        # A window manager under load may drop the request: ask again before giving up.
        for attempt in range(3):
            self.xdotool("windowactivate", "--sync", str(window), check=False)
            try:
                wait_for(f"window {window} to have the focus",
                         lambda: self.xdotool("getactivewindow", check=False).strip() == str(window),
                         timeout=5)
                return
            except TimeoutFailure:
                if attempt == 2:
                    raise

    def click(self, window, x, y):
        """A left click at a point of a window's inside, as a person does it."""
        self.xdotool("mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def key(self, *keys):
        """Keys typed into whatever window has the focus."""
        self.xdotool("key", "--delay", "40", *keys)

    def screenshot(self, window, path, frame=True):
        """Writes a window as PNG; with frame, the window manager's frame is included, once it
        holds the whole window (a window manager that animates a window being restored draws
        its frame small for a moment)."""
        target = self._frame_of(window) if frame else window
        if target != window:
            inside = self.geometry(window)
            try:
                wait_for("the frame around the whole window",
                         lambda: self._frame_holds(target, inside), timeout=5)
            except TimeoutFailure:
                pass  # the picture shows what there is
        self.run("import", "-window", str(target), path)

    def _frame_holds(self, frame, inside):
        outside = self.geometry(frame)
        return inside is None or (outside is not None and outside[2] >= inside[2]
                                  and outside[3] >= inside[3])

    def _frame_of(self, window):
        # The frame is the child of the root window that holds the program's window.
        out = self.run("xwininfo", "-children", "-id", str(window), check=False)
        match = re.search(r"Parent window id: (0x[0-9a-f]+)", out)
        current = window
        while match:
            parent = int(match.group(1), 16)
            root = re.search(r"Root window id: (0x[0-9a-f]+)", out)
            if root and int(root.group(1), 16) == parent:
                return current
            current = parent
            out = self.run("xwininfo", "-children", "-id", str(current), check=False)
            match = re.search(r"Parent window id: (0x[0-9a-f]+)", out)
        return window
