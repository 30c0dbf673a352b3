#!/usr/bin/env python3
"""How well a steady-load run holds its target, on a stand-in battery whose power follows the
program's use of the processor (tests/e2e/battery_fakes.py "load": 4 W idle, 16 W with every
core busy, one reading a second), for targets of 6, 10 and 14 W by default:

    bench-steady-load.py ZELLWART [--minutes 8] [--targets 6 10 14] [--contend]

For each target the real binary runs on its own desktop (Xvfb) at the real speed, and the
stand-in's own per-second power gives the figures: the settle time (from the start until every
later half-minute's mean stays within ±5 % of the target), each minute's error after the
three-minute settle, and the coefficient of variation of those minutes' means. The goals are
±5 % per minute and a variation of at most 3 %. A busy machine makes the figures worse: the
workers then get less of the processor than they ask for.

With --contend, two other processes each keep a core busy from the middle of the run on, and
the line adds how long after that the half-minute means came back within ±5 % for good (goal:
three minutes).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

import settings  # noqa: E402
from battery import FakeBattery  # noqa: E402
from desktop import Desktop  # noqa: E402
from zellwart import Zellwart  # noqa: E402

SETTLE_S = 180


def read_power(path):
    with open(path, encoding="ascii") as f:
        rows = [tuple(map(float, line.split())) for line in f if line.strip()]
    start = rows[0][0]
    return [(t - start, w) for t, w in rows]


def settle_time(samples, target):
    """The first second after which every half-minute's mean is within ±5 % of the target."""
    windows = []
    for begin in range(0, int(samples[-1][0]) - 29, 5):
        inside = [w for t, w in samples if begin <= t < begin + 30]
        if inside:
            windows.append((begin, statistics.fmean(inside)))
    for i, (begin, _) in enumerate(windows):
        if all(abs(mean - target) <= 0.05 * target for _, mean in windows[i:]):
            return begin
    return None


def minute_means(samples):
    means = []
    minute = SETTLE_S
    while minute + 60 <= samples[-1][0]:
        inside = [w for t, w in samples if minute <= t < minute + 60]
        means.append(statistics.fmean(inside))
        minute += 60
    return means


def back_within(samples, target, since):
    """Seconds after `since` until every later half-minute stays within ±5 %, or None."""
    later = [(t - since, w) for t, w in samples if t >= since]
    return settle_time(later, target) if later else None


def measure(binary, target, minutes, work, contend=False):
    folder = os.path.join(work, f"{target}W", "run")
    config = os.path.join(work, f"{target}W", "config")
    os.makedirs(folder)
    os.makedirs(config)
    settings.write(config, StartMode=1)
    with open(settings.ini_path(config), "a", encoding="utf-8") as ini:
        ini.write(f"[Battery]\nSteadyLoad=1\nLoadWatts={target}\n")
    power_log = os.path.join(work, f"{target}W-power.txt")
    spinners = []
    contended_at = None
    desktop = Desktop()
    fake = FakeBattery("load")
    app = None
    try:
        app = Zellwart(desktop, binary, folder, config, extra_env=fake.env())
        fake.command(f"follow {app.pid}")
        app.click_toolbar("START")
        app.wait_clock("00:00")
        fake.command(f"log {power_log}")
        began = time.monotonic()
        if contend:
            time.sleep(minutes * 30)
            contended_at = time.monotonic() - began
            spinners = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
                        for _ in range(2)]
            time.sleep(minutes * 30)
        else:
            time.sleep(minutes * 60)
    finally:
        for spinner in spinners:
            spinner.kill()
            spinner.wait()
        if app:
            app.close()
        fake.stop()
        desktop.stop()
    samples = read_power(power_log)
    means = minute_means(samples)
    settled = settle_time(samples, target)
    errors = [(m - target) / target * 100 for m in means]
    cv = statistics.stdev(means) / statistics.fmean(means) * 100 if len(means) > 1 else None
    print(f"target {target} W: settle {settled if settled is not None else 'never'} s, "
          f"minutes after {SETTLE_S // 60}: "
          + " ".join(f"{e:+.1f} %" for e in errors)
          + (f", CV {cv:.1f} %" if cv is not None else "")
          + f", worst {max(map(abs, errors), default=float('nan')):.1f} %"
          + (f", back within ±5 % {back_within(samples, target, contended_at)} s after two "
             "cores were taken" if contended_at is not None else ""), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--minutes", type=float, default=8)
    parser.add_argument("--targets", type=float, nargs="+", default=[6, 10, 14])
    parser.add_argument("--contend", action="store_true")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="zellwart-bench-load-")
    try:
        for target in args.targets:
            measure(os.path.abspath(args.binary), target, args.minutes, work, args.contend)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
