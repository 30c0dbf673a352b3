#!/usr/bin/env python3
"""Desktop measurements of Zellwart under an X server (run inside xvfb-run by scripts/bench.sh).

  bench-desktop.py startup ZELLWART MINIMAL RUNS       start-up time and memory, side by side
  bench-desktop.py cpu ZELLWART SPEED MINUTES SECONDS  processor share at rest and during runs
  bench-desktop.py leaks ZELLWART SUPPRESSIONS         a whole session under valgrind memcheck
  bench-desktop.py battery ZELLWART SECONDS            processor share with a battery source
  bench-desktop.py wakeups ZELLWART MINIMAL SECONDS    wake-ups of every thread at rest, per source
  bench-desktop.py instructions ZELLWART MINIMAL DB    instructions to the first settled paint

Each prints lines "key value" for the table. Zellwart runs in a fresh folder with its own
settings file; every process started here is ended here, by its own id.
"""

import glob
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# The main window is 325 x 200 pixels outside, 323 x 160 inside its frame, caption and menu bar.
CLIENT_HEIGHT = 160
START_BUTTON = (80, 16)  # toolbar button 2 (x 53..107, y 0..33 below the menu bar)
EXIT_BUTTON = (26, 16)
STOP_BUTTON = (134, 16)
LIST_BUTTON = (188, 16)
CHART_BUTTON = (242, 16)
SETTINGS_BUTTON = (296, 16)


def sh(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def find_window(pid, timeout=60.0, visible=True):
    """The first window of process pid, polled as fast as xdotool answers."""
    deadline = time.monotonic() + timeout
    flags = ["--onlyvisible"] if visible else []
    while time.monotonic() < deadline:
        out = sh("xdotool", "search", *flags, "--pid", str(pid)).stdout.split()
        if out:
            return int(out[0])
    raise RuntimeError(f"no window of process {pid}")


def shot(window):
    """The window's pixels, without the xwd header; None while it cannot be read."""
    data = subprocess.run(["xwd", "-silent", "-id", str(window)], capture_output=True).stdout
    if len(data) < 100:
        return None
    header = int.from_bytes(data[0:4], "big")
    colours = int.from_bytes(data[19 * 4:20 * 4], "big")
    return data[header + colours * 12:]


def painted(pixels):
    """More than one colour: something was drawn on the background."""
    return pixels is not None and pixels.count(pixels[:4]) * 4 < len(pixels)


def wait_painted(window, settle=0.4, timeout=30.0):
    """Time at which the window first showed what it shows once it has settled."""
    return wait_settled(window, settle, timeout)[0]


def wait_settled(window, settle, timeout, note=lambda: None):
    """The time of the first frame that showed what the window shows once it has settled, and
    what note() returned right after that frame was taken: whatever note() finds then was done
    before the frame could be seen."""
    frames = []
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        taken = time.monotonic()
        pixels = shot(window)
        frames.append((taken, pixels, note()))
        if painted(pixels):
            first, _, noted = next(f for f in frames if f[1] == pixels)
            if taken - first >= settle:
                return first, noted
    raise RuntimeError("window never settled")


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def thread_times(pid):
    """Each live thread's time on a processor in nanoseconds (schedstat), by thread id."""
    times = {}
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            with open(os.path.join(task, "schedstat")) as stat:
                times[os.path.basename(task)] = int(stat.read().split()[0])
        except (OSError, IndexError, ValueError):
            pass
    return times


def cpu_seconds_between(before, after):
    """The processor time of every thread between two thread_times, in seconds: a thread that
    began in between counts whole; one that ended in between is missing from both."""
    return sum(ns - before.get(tid, 0) for tid, ns in after.items()) / 1e9


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Sandbox:
    """A fresh folder for the logs and the settings, as a new user would have it."""

    def __init__(self, start_mode=None):
        self.folder = tempfile.mkdtemp(prefix="zellwart-bench-")
        config = os.path.join(self.folder, "config")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(config)
        os.makedirs(runtime, mode=0o700)
        if start_mode is not None:
            with open(os.path.join(config, "zellwart.ini"), "w") as ini:
                ini.write(f"[Settings]\r\nStartMode={start_mode}\r\n")
        self.env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                        QT_QPA_PLATFORM="xcb")

    def start(self, argv, speed=None, extra_env=None):
        """Starts argv here; with a speed, its clocks run that many times as fast (libfaketime,
        loaded directly so that the program keeps the process id that is measured)."""
        env = dict(self.env, **(extra_env or {}))
        if speed:
            library = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0]
            env = dict(env, LD_PRELOAD=library, FAKETIME=f"+0 x{speed}")
        return subprocess.Popen(argv, cwd=self.folder, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def log_minutes(self, name):
        """The minutes of the last entry of a log file, the running run's."""
        try:
            with open(os.path.join(self.folder, name)) as log:
                lines = log.read().split()
            return int(lines[-2]) if len(lines) >= 3 else 0
        except (OSError, ValueError):
            return 0

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def start_window_manager():
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return manager


def click(window, point):
    menu_bar = int(re.search(r"Height:\s+(\d+)", sh("xwininfo", "-id", str(window)).stdout)
                   .group(1)) - CLIENT_HEIGHT
    x, y = point
    sh("xdotool", "mousemove", "--window", str(window), str(x), str(y + menu_bar), "click", "1")


def key(window, *keys):
    """Keys to the window, brought to the front first."""
    sh("xdotool", "windowactivate", "--sync", str(window))
    press(*keys)


def press(*keys):
    """Keys to whatever has the focus: a message box or dialog in front of the main window."""
    sh("xdotool", "key", "--delay", "60", *keys)


def windows(pid):
    return [int(w) for w in sh("xdotool", "search", "--onlyvisible", "--pid", str(pid)).stdout.split()]


def startup(zellwart, minimal, runs):
    """Start-up time and resident memory of Zellwart without a battery, with one from UPower
    (dbusmock) and of the minimal window, in turn: memory half a second after the settled window
    and three seconds after it."""
    manager = start_window_manager()
    results = {"zellwart": [], "zellwart_upower": [], "minimal": []}
    try:
        # One untimed start of each fills the font and shader caches for both alike.
        order = [("minimal", minimal), ("zellwart", zellwart), ("zellwart_upower", zellwart)]
        for warm in (True,) + (False,) * runs:
            for name, binary in order:
                fake = FakeBattery("upower") if name.endswith("_upower") else None
                box = Sandbox()
                began = time.monotonic()
                process = box.start([binary], extra_env=battery_env(fake))
                try:
                    window = find_window(process.pid)
                    mapped = time.monotonic()
                    shown = wait_painted(window)
                    time.sleep(0.5)
                    rss = rss_kib(process.pid)
                    time.sleep(2.5)
                    rss_later = rss_kib(process.pid)
                finally:
                    stop(process)
                    if fake:
                        fake.stop()
                    box.remove()
                if not warm:
                    results[name].append((mapped - began, shown - began, rss, rss_later))
            order.reverse()  # no program always goes first
    finally:
        stop(manager)
    for name, rows in results.items():
        print(f"{name}_mapped_ms {statistics.median(r[0] for r in rows) * 1000:.0f}")
        print(f"{name}_painted_ms {statistics.median(r[1] for r in rows) * 1000:.0f}")
        print(f"{name}_rss_kib {statistics.median(r[2] for r in rows):.0f}")
        print(f"{name}_rss_later_kib {statistics.median(r[3] for r in rows):.0f}")
    print(f"startup_runs {runs}")


def processor_seconds(box, zellwart, start_run, seconds, speed=None, extra_env=None):
    """The processor time Zellwart uses over `seconds` once its window is painted (and, with
    start_run, after a click on START)."""
    process = box.start([zellwart], speed, extra_env)
    try:
        window = find_window(process.pid)
        wait_painted(window)
        if start_run:
            click(window, START_BUTTON)
        time.sleep(0.5)
        before = thread_times(process.pid)
        time.sleep(seconds)
        used = cpu_seconds_between(before, thread_times(process.pid))
        if process.poll() is not None:
            raise RuntimeError("Zellwart ended during the measurement")
    finally:
        stop(process)
    return used


def cpu(zellwart, speed, minutes, real_seconds):
    """Processor share of one core, at rest and in each run mode, measured twice: over
    `minutes` of program time with the clocks sped up `speed` times, and over `real_seconds` of
    the real clock. Sped up, libfaketime makes the event loop poll about a hundred times a tick
    (the poll timeouts and the clock disagree), so that figure is an upper bound; the real-clock
    one, which includes the first minute record when real_seconds passes 60, is the true cost."""
    manager = start_window_manager()
    try:
        for clock, window_seconds, share_of in (("fast", minutes * 60 / speed, minutes * 60),
                                                ("real", real_seconds, real_seconds)):
            for mode, start_mode, log in (("rest", 1, None), ("countdown", 0, "countdwn.txt"),
                                          ("discharge", 1, "dischrge.txt")):
                box = Sandbox(start_mode)
                used = processor_seconds(box, zellwart, bool(log), window_seconds,
                                         speed if clock == "fast" else None)
                print(f"cpu_{clock}_{mode}_percent {used / share_of * 100:.4f}")
                if log:
                    print(f"cpu_{clock}_{mode}_log_minutes {box.log_minutes(log)}")
                box.remove()
    finally:
        stop(manager)
    print(f"cpu_program_minutes {minutes}")
    print(f"cpu_speed {speed}")
    print(f"cpu_real_seconds {real_seconds}")


class FakeBattery:
    """The end-to-end tests' battery stand-ins (UPower through dbusmock, or a umockdev sysfs),
    run in Debian's Python where their libraries are: charging at 80 %, or with full, on mains
    and fully charged."""

    def __init__(self, kind, full=False, on_battery=False):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e",
                              "battery_fakes.py")
        wrapper = ["umockdev-wrapper"] if kind == "sysfs" else []
        self.process = subprocess.Popen(wrapper + ["/usr/bin/python3", script, kind], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.env = json.loads(self.process.stdout.readline())
        for command, wanted in (("full", full), ("battery", on_battery)):
            if wanted:
                self.process.stdin.write(command + "\n")
                self.process.stdin.flush()
                if self.process.stdout.readline().strip() != "ok":
                    raise RuntimeError(f"the {kind} stand-in did not take {command}")

    def stop(self):
        self.process.stdin.write("quit\n")
        self.process.stdin.close()
        self.process.wait(20)


def battery(zellwart, real_seconds):
    """Processor share at rest and in a countdown while the battery source is at work: against
    UPower (dbusmock on a private system bus) and against the kernel's power supplies
    (umockdev, whose preloaded library sits in every file call of the program); and, as the
    baseline, with no battery at all."""
    manager = start_window_manager()
    try:
        for source in ("none", "upower", "sysfs"):
            for mode, start_mode in (("rest", 1), ("countdown", 0)):
                fake = FakeBattery(source) if source != "none" else None
                env = fake.env if fake else {"DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/nonexistent"}
                box = Sandbox(start_mode)
                try:
                    used = processor_seconds(box, zellwart, mode == "countdown", real_seconds,
                                             extra_env=env)
                finally:
                    if fake:
                        fake.stop()
                print(f"battery_{source}_{mode}_percent {used / real_seconds * 100:.4f}")
                box.remove()
    finally:
        stop(manager)
    print(f"battery_real_seconds {real_seconds}")


def traced(pid):
    with open(f"/proc/{pid}/status") as status:
        return any(line.startswith("TracerPid:") and line.split()[1] != "0" for line in status)


def battery_env(fake):
    return fake.env if fake else {"DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/nonexistent"}


# The calls a thread sleeps in; a futex counts only where it waited.
SLEEPING_CALLS = ("poll", "ppoll", "epoll_wait", "epoll_pwait", "select", "pselect6", "nanosleep",
                  "clock_nanosleep", "futex")


# Returns closer together than this are one wake-up of the machine: a timer's thread waking its
# helpers (the X connection's reader, a reading thread) within the same moment.
MOMENT_S = 0.01


def count_wakeups(path):
    """Returns of every thread's sleeping calls in an strace -f file, the moments they fall into
    (returns less than MOMENT_S apart are one), and the threads made."""
    pending = {}
    returns = created = 0
    times = []
    with open(path) as text:
        for line in text:
            tid, _, call = line.partition(" ")
            call = call.strip()
            call = call.split(" ", 1)[1] if call[:1].isdigit() else call  # the time
            if call.endswith("<unfinished ...>"):
                pending[tid] = call
                continue
            if call.startswith("<..."):
                call = pending.pop(tid, "") + call
            name = call.split("(", 1)[0]
            if name in ("clone", "clone3") and re.search(r"\) += \d+", call):
                created += 1
            if name not in SLEEPING_CALLS or not re.search(r"\) += ", call):
                continue
            if name == "futex" and ("FUTEX_WAIT" not in call or "EAGAIN" in call):
                continue
            returns += 1
            clock = line.split()[1]
            hours, minutes, seconds = clock.split(":")
            times.append(int(hours) * 3600 + int(minutes) * 60 + float(seconds))
    times.sort()
    moments = sum(1 for i, t in enumerate(times) if i == 0 or t - times[i - 1] >= MOMENT_S)
    return returns, moments, created


def wakeups(zellwart, minimal, seconds):
    """How often the program wakes: the moments at which any of its threads returns from a call
    it sleeps in (its event loop's poll, a wait on a condition, a sleep; returns less than
    MOMENT_S apart are one moment), and those returns, over `seconds` once the window has
    settled, with no battery, with UPower (dbusmock) and with the kernel's power supplies
    (umockdev), each with a battery charging, full on mains and unplugged (a time to empty shown),
    and for the minimal window, all at the same time. strace follows every thread (-f); the
    threads made meanwhile are counted beside."""
    manager = start_window_manager()
    runs = []
    tracers = []
    sources = ("none", "upower", "upower_full", "upower_battery", "sysfs", "sysfs_full",
               "sysfs_battery", "minimal")
    try:
        for source in sources:
            kind = source.split("_")[0]
            fake = FakeBattery(kind, source.endswith("_full"), source.endswith("_battery")) \
                if kind in ("upower", "sysfs") else None
            box = Sandbox(1)
            process = box.start([minimal if source == "minimal" else zellwart],
                                extra_env=battery_env(fake))
            runs.append((source, fake, box, process))
            # Each settles before the next covers it.
            wait_painted(find_window(process.pid, timeout=120), timeout=120)
        time.sleep(3.0)
        for source, _, box, process in runs:
            out = os.path.join(box.folder, "wakeups.txt")
            tracers.append((source, out, subprocess.Popen(
                ["strace", "-f", "-qq", "-tt", "-p", str(process.pid), "-e",
                 "trace=" + ",".join(SLEEPING_CALLS + ("clone", "clone3")), "-o", out],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)))
        deadline = time.monotonic() + 10
        while not all(traced(p.pid) for _, _, _, p in runs) and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(seconds)
        for source, out, tracer in tracers:
            tracer.terminate()
            tracer.wait()
            returns, moments, created = count_wakeups(out)
            print(f"wakeups_{source} {moments}")
            print(f"wakeups_{source}_returns {returns}")
            print(f"wakeups_{source}_threads_made {created}")
            kept = os.environ.get("ZELLWART_BENCH_OUT")
            if kept:  # each return with its time and thread, to see what woke it
                shutil.copy(out, os.path.join(kept, f"wakeups-{source}.txt"))
    finally:
        for _, _, tracer in tracers:
            if tracer.poll() is None:
                tracer.kill()
        for _, fake, box, process in runs:
            stop(process)
            if fake:
                fake.stop()
            box.remove()
        stop(manager)
    print(f"wakeups_seconds {seconds}")


# Callgrind dumps its counts each time a top-level window's paint returns: Qt's widgets paint
# and put the pixels on the screen in one call for both programs, Zellwart and the minimal window.
PAINT_DUMP = "--dump-after=QWidgetRepaintManager::paintAndFlush*"


def dumped_parts(out):
    """The numbers of the parts that callgrind has begun to write to out.N so far."""
    folder, name = os.path.split(out)
    return sorted(int(f[len(name) + 1:]) for f in os.listdir(folder)
                  if re.fullmatch(re.escape(name) + r"\.\d+", f))


def read_part(out, number):
    """(trigger, instructions) of a part, once callgrind has written it whole."""
    deadline = time.monotonic() + 60
    while True:
        with open(f"{out}.{number}") as text:
            lines = text.read().splitlines()
        trigger = next((line.split(":", 2)[2].strip() for line in lines
                        if line.startswith("desc: Trigger:")), None)
        total = next((int(line.split()[1]) for line in lines if line.startswith("totals:")), None)
        if total is not None:
            return trigger, total
        if time.monotonic() > deadline:
            raise RuntimeError(f"callgrind part {number} never finished")
        time.sleep(0.2)


def instructions(zellwart, minimal, history):
    """Instructions (callgrind) from the start to the first settled paint: the sum of the parts
    that callgrind dumped after each paint, up to the last part that had begun when the bench
    first saw the settled pixels (a paint returns before its pixels can be seen, and its part
    begins as it returns). Beside it the whole, dumped (callgrind_control --dump) once the
    window has shown the same pixels for three seconds (what the program does right after its
    window shows counts: the history's start, the battery's first readings). Zellwart
    without a battery, with UPower, with UPower and a history of ten years (the file
    `history`), and the minimal window."""
    manager = start_window_manager()
    try:
        for name, source, db in (("minimal", None, None), ("none", None, None),
                                 ("upower", "upower", None), ("history", "upower", history)):
            fake = FakeBattery(source) if source else None
            box = Sandbox()
            if db:
                shutil.copy(db, os.path.join(box.folder, "zellwart.db"))
            out = os.path.join(box.folder, "callgrind.out")
            process = box.start(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                                 PAINT_DUMP, minimal if name == "minimal" else zellwart],
                                extra_env=battery_env(fake))
            try:
                window = find_window(process.pid, timeout=300)
                _, seen = wait_settled(window, 2.0, 300, lambda: dumped_parts(out))
                if not seen:
                    raise RuntimeError(f"{name}: no paint was dumped ({PAINT_DUMP})")
                painted_parts = max(seen)
                time.sleep(1.0)
                sh("callgrind_control", "--dump", str(process.pid))
                deadline = time.monotonic() + 60
                whole_parts = None
                while whole_parts is None:
                    if time.monotonic() > deadline:
                        raise RuntimeError(f"{name}: callgrind_control --dump wrote nothing")
                    time.sleep(0.2)
                    for number in dumped_parts(out):
                        if number > painted_parts and \
                                not read_part(out, number)[0].startswith("--dump-after"):
                            whole_parts = number
                            break
                counts = [read_part(out, number)[1] for number in range(1, whole_parts + 1)]
            finally:
                stop(process)
                if fake:
                    fake.stop()
                box.remove()
            print(f"instructions_{name} {sum(counts[:painted_parts])}")
            print(f"instructions_{name}_paints {painted_parts}")
            print(f"instructions_{name}_whole {sum(counts)}")
    finally:
        stop(manager)


def close_others(pid, main_window):
    """Closes the program's other windows as a user would, through the window manager."""
    for other in windows(pid):
        if other != main_window:
            key(other, "alt+F4")
            time.sleep(3)


def leaks(zellwart, suppressions, speed=60):
    """Start, ten program minutes of each run mode, every dialog, quit; under memcheck."""
    manager = start_window_manager()
    box = Sandbox(0)
    report = os.path.join(box.folder, "memcheck.txt")
    process = box.start(["valgrind", "--tool=memcheck",
                         "--leak-check=full", "--show-leak-kinds=definite,indirect",
                         "--errors-for-leak-kinds=definite,indirect", "--num-callers=30",
                         f"--suppressions={suppressions}", f"--log-file={report}", zellwart],
                        speed)
    try:
        window = find_window(process.pid, timeout=300)
        wait_painted(window, settle=2.0, timeout=300)
        ten_minutes = 600 / speed + 3  # real seconds, with room for the slow start of a run
        click(window, START_BUTTON)  # countdown, the start mode
        time.sleep(ten_minutes)
        key(window, "alt+m", "e")  # discharge mode; the countdown stops after a Yes
        time.sleep(3)
        press("Return")
        time.sleep(3)
        click(window, START_BUTTON)
        time.sleep(ten_minutes)
        click(window, STOP_BUTTON)
        time.sleep(3)
        press("Return")
        time.sleep(3)
        for button in (LIST_BUTTON, SETTINGS_BUTTON):  # modal dialogs: Escape closes them
            click(window, button)
            time.sleep(8)
            press("Escape")
            time.sleep(3)
        click(window, CHART_BUTTON)  # the chart window: closed through the window manager
        time.sleep(8)
        close_others(process.pid, window)
        for item in ("udiaeresis", "i"):  # about box, help window
            key(window, "alt+h", item)
            time.sleep(8)
            press("Escape")
            time.sleep(3)
            close_others(process.pid, window)
        click(window, EXIT_BUTTON)
        process.wait(300)
    finally:
        stop(process)
        stop(manager)
    with open(report) as text:
        log = text.read()
    def total(kind):
        found = re.findall(rf"{kind} lost: ([\d,]+) bytes in ([\d,]+) blocks", log)
        return (int(found[-1][0].replace(",", "")), int(found[-1][1].replace(",", ""))) \
            if found else (0, 0)
    definite, indirect = total("definitely"), total("indirectly")
    print(f"leak_definite_bytes {definite[0]}")
    print(f"leak_definite_blocks {definite[1]}")
    print(f"leak_indirect_bytes {indirect[0]}")
    print(f"leak_exit_code {process.returncode}")
    print(f"leak_log_minutes {box.log_minutes('countdwn.txt')} {box.log_minutes('dischrge.txt')}")
    kept = os.environ.get("ZELLWART_BENCH_OUT")
    if kept:
        shutil.copy(report, os.path.join(kept, "memcheck.txt"))
    box.remove()


def main():
    command = sys.argv[1]
    if command == "startup":
        startup(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif command == "cpu":
        cpu(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    elif command == "battery":
        battery(sys.argv[2], int(sys.argv[3]))
    elif command == "wakeups":
        wakeups(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif command == "instructions":
        instructions(sys.argv[2], sys.argv[3], sys.argv[4])
    elif command == "leaks":
        leaks(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
