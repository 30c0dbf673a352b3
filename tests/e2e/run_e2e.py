#!/usr/bin/env python3
"""End-to-end tests: the real zellwart binary on a private X desktop (Xvfb and openbox), used
through the mouse and the keyboard with xdotool, its clock sped up with libfaketime.

    python3 tests/e2e/run_e2e.py [--binary build/zellwart] [--artifacts build/e2e-artifacts]
                                 [scenario ...]

Screenshots, the program's output and a picture of the screen after a failure go to the
artefacts folder. Exits with 1 when a scenario fails.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility  # noqa: E402
import autostart  # noqa: E402
import bar_clock  # noqa: E402
import battery  # noqa: E402
import estimate  # noqa: E402
import hostile_files  # noqa: E402
import history_kills  # noqa: E402
import history_views  # noqa: E402
import installed  # noqa: E402
import language  # noqa: E402
import metrics  # noqa: E402
import one_window  # noqa: E402
import package  # noqa: E402
import power_loss  # noqa: E402
import recent_log  # noqa: E402
import report  # noqa: E402
import session  # noqa: E402
import sleep  # noqa: E402
import text_scale  # noqa: E402
import tray  # noqa: E402
import steady_load  # noqa: E402
import sound_hang  # noqa: E402
import sound_resume  # noqa: E402
import wayland  # noqa: E402
import windows  # noqa: E402
from desktop import Desktop  # noqa: E402
from zellwart import Zellwart  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

SCENARIOS = {
    "session": session,
    "bar-clock": bar_clock,
    "power-loss": power_loss,
    "hostile-files": hostile_files,
    "recent-log": recent_log,
    "history-kills": history_kills,
    "history-views": history_views,
    "report": report,
    "installed": installed,
    "autostart": autostart,
    "package": package,
    "wayland": wayland,
    "battery-upower": battery.run_upower,
    "battery-sysfs": battery.run_sysfs,
    "battery-critical": battery.run_critical,
    "battery-upower-leaves": battery.run_upower_leaves,
    "battery-weak-charger": battery.run_weak_charger,
    "estimate-sysfs": estimate.run_sysfs,
    "windows": windows,
    "sleep": sleep,
    "steady-load": steady_load,
    "metrics": metrics,
    "one-window": one_window,
    "tray": tray,
    "tray-late": tray.run_late,
    "sound-hang": sound_hang,
    "language": language,
    "accessibility": accessibility,
    "text-scale": text_scale,
    "sound-resume": sound_resume,
}

# Windows that other branches are still building; the session uses each once its class is in
# the tree.
FEATURES = {
    "list": "src/views/TListDialog.h",
    "chart": "src/views/TChartWindow.h",
    "settings": "src/ui/TSettingsDialog.h",
}


class Context:
    """What a scenario works with: the desktop, fresh folders, the program, the artefacts."""

    def __init__(self, desktop, binary, artifacts, work, name):
        self.desktop = desktop
        self.binary = binary
        self.artifacts = artifacts
        self.work = work
        self.name = name
        self.features = {k: os.path.exists(os.path.join(SOURCE, v)) for k, v in FEATURES.items()}
        self.notes = []
        self.apps = []

    def new_folder(self, name):
        """A current folder for the program and a settings folder, both empty."""
        folder = os.path.join(self.work, name, "run")
        config = os.path.join(self.work, name, "config")
        os.makedirs(folder)
        os.makedirs(config)
        return folder, config

    def start(self, folder, config, rate, binary=None, **options):
        app = Zellwart(self.desktop, binary or self.binary, folder, config, rate,
                       output=os.path.join(self.artifacts, f"{self.name}-output.txt"), **options)
        self.apps.append(app)
        return app

    def shot(self, window, file_name):
        self.desktop.screenshot(window, os.path.join(self.artifacts, file_name))

    def look_and_close(self, app, pattern, file_name, key):
        """Waits for the program's window titled so, takes its picture and closes it by key."""
        window = app.wait_window(pattern)
        self.shot(window, file_name)
        self.desktop.activate(window)
        self.desktop.key(key)
        app.wait_gone(pattern)

    def note(self, text):
        self.notes.append(text)

    def close_all(self):
        for app in self.apps:
            app.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(SOURCE, "build", "zellwart"))
    parser.add_argument("--artifacts", default=os.path.join(SOURCE, "build", "e2e-artifacts"))
    parser.add_argument("scenarios", nargs="*", help=", ".join(SCENARIOS) + " (default: all)")
    args = parser.parse_args()
    unknown = [s for s in args.scenarios if s not in SCENARIOS]
    if unknown:
        parser.error(f"unknown scenario {', '.join(unknown)}")
    binary = os.path.abspath(args.binary)
    artifacts = os.path.abspath(args.artifacts)
    shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts)
    chosen = args.scenarios or list(SCENARIOS)

    failures = 0
    work = tempfile.mkdtemp(prefix="zellwart-e2e-")
    desktop = Desktop()
    try:
        for name in chosen:
            ctx = Context(desktop, binary, artifacts, work, name)
            began = time.monotonic()
            try:
                scenario = SCENARIOS[name]
                (scenario if callable(scenario) else scenario.run)(ctx)
                status = "passed"
            except Exception:  # a failed check or a window that never came
                failures += 1
                status = "FAILED"
                traceback.print_exc()
                desktop.run("import", "-window", "root",
                            os.path.join(artifacts, f"{name}-failure.png"), check=False)
            finally:
                ctx.close_all()
            skipped = [k for k, on in ctx.features.items() if not on]
            extra = "; ".join(ctx.notes + ([f"not yet built: {', '.join(skipped)}"]
                                           if skipped and name == "session" else []))
            print(f"e2e {name}: {status} in {time.monotonic() - began:.1f} s"
                  + (f" ({extra})" if extra else ""), flush=True)
    finally:
        desktop.stop()
        shutil.rmtree(work, ignore_errors=True)
    print(f"e2e artefacts in {artifacts}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
