"""Zellwart on a Wayland compositor (weston's headless backend): asked for Wayland
(QT_QPA_PLATFORM=wayland) it starts on Qt's Wayland platform, shows its main window as a
toplevel named for its desktop entry, and keeps running; in the same Wayland session with an X
server beside it (as XWayland would be) and no choice made, it runs as an X client, where its
clock window can keep its place and stay on top. Weston's headless backend has no way to type or click into a program (and sway, whose
virtual keyboard could, refuses to run as root, as the tests do), so the runs themselves, and
with them the clock window whose position and raise a Wayland compositor decides, are left to
the scenarios on X."""

import os
import re
import shutil
import subprocess
import tempfile
import time

import settings
from desktop import stop_process, wait_for

SOCKET = "zellwart-e2e"


def protocol_lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def run(ctx):
    weston_binary = shutil.which("weston")
    assert weston_binary, "weston is not installed"
    runtime = tempfile.mkdtemp(prefix="zellwart-e2e-wayland-")
    os.chmod(runtime, 0o700)
    folder, config = ctx.new_folder("wayland")
    settings.write(config, StartMode=0)
    trace = os.path.join(ctx.artifacts, "wayland-protocol.txt")
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LD_PRELOAD")}
    env["XDG_RUNTIME_DIR"] = runtime
    weston = subprocess.Popen(
        [weston_binary, "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0",
         "--no-config"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    try:
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(runtime, SOCKET)),
                 timeout=20)
        app_env = dict(env, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland",
                       WAYLAND_DEBUG="client", XDG_CONFIG_HOME=config)
        with open(trace, "w") as out:
            app = subprocess.Popen([ctx.binary], cwd=folder, env=app_env, stdout=out,
                                   stderr=subprocess.STDOUT)

        def shown():
            if app.poll() is not None:
                raise AssertionError(f"zellwart ended under Wayland with {app.returncode}")
            lines = protocol_lines(trace)
            return (any('xdg_toplevel' in l and 'set_title("Zellwart")' in l for l in lines)
                    and any('set_app_id("zellwart")' in l for l in lines)
                    and any(re.search(r"wl_surface@\d+\.attach\(wl_buffer", l) for l in lines))

        wait_for("the main window as a Wayland toplevel", shown, timeout=30)
        time.sleep(2)  # the program keeps running on its own
        assert app.poll() is None, f"zellwart ended under Wayland with {app.returncode}"
        # Anything but protocol lines would be a complaint of Qt or of the program.
        others = [l for l in protocol_lines(trace) if l and not l.startswith("[")]
        assert others == [], others
        assert os.listdir(folder) == [], os.listdir(folder)
        stop_process(app)

        # The same session with an X server: the program is an X client, nothing on Wayland.
        x_trace = os.path.join(ctx.artifacts, "wayland-xwayland-protocol.txt")
        x_env = ctx.desktop.env(WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland",
                                XDG_RUNTIME_DIR=runtime, WAYLAND_DEBUG="client",
                                XDG_CONFIG_HOME=config)
        with open(x_trace, "w") as out:
            app = subprocess.Popen([ctx.binary], cwd=folder, env=x_env, stdout=out,
                                   stderr=subprocess.STDOUT)
        wait_for("the main window on X",
                 lambda: ctx.desktop.windows("^Zellwart$", pid=app.pid), timeout=30)
        assert not any("xdg_toplevel" in l for l in protocol_lines(x_trace)), x_trace
    finally:
        for process in (app, weston):
            stop_process(process)
        shutil.rmtree(runtime, ignore_errors=True)
