#!/usr/bin/env python3
"""Prints the table of scripts/bench.sh from the results folder it fills."""

import json
import os
import platform
import re
import sys


def pairs(path):
    values = {}
    if os.path.exists(path):
        with open(path) as text:
            for line in text:
                parts = line.split()
                if len(parts) >= 2:
                    values[parts[0]] = parts[1:]
    return values


def number(values, key):
    return float(values[key][0]) if key in values else None


def ratio(a, b):
    return f"{a / b:.2f} x" if a is not None and b else "n/a"


def verdict(value, limit):
    if value is None:
        return "n/a"
    return "met" if value <= limit else "missed"


def machine():
    model = "unknown"
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{os.cpu_count()} processors (nproc), {model}, Linux {platform.release()}"


def growth_rows(folder, name):
    path = os.path.join(folder, f"{name}.json")
    if not os.path.exists(path):
        return [f"| {name} | not built yet: the benchmark lands with its window | | |"]
    with open(path) as text:
        runs = json.load(text)["benchmarks"]
    times = {}
    for run in runs:
        match = re.match(r"(\w+)/(\d+)", run["name"])
        if match and run.get("run_type", "iteration") == "iteration":
            times[(match.group(1), int(match.group(2)))] = run["real_time"]
    rows = []
    for (bench, n), t in sorted(times.items()):
        bigger = times.get((bench, n * 10))
        growth = f"{bigger / t:.1f} x per tenfold" if bigger else ""
        rows.append(f"| {bench} {n} entries | {t:.2f} {runs[0]['time_unit']} | {growth} | |")
    return rows


def ratio_lines(path):
    """The "label  N x" lines that a benchmark program prints after its table."""
    values = {}
    if os.path.exists(path):
        with open(path) as text:
            for line in text:
                match = re.match(r"(.+?)\s+([\d.]+) x$", line.strip())
                if match:
                    values[match.group(1)] = float(match.group(2))
    return values


def paints(values, name):
    """How many paints the count to the first settled paint took in, as " (N paints)"."""
    count = number(values, f"instructions_{name}_paints")
    if count is None:
        return ""
    return f" ({count:.0f} {'paint' if count == 1 else 'paints'})"


def cost_rows(folder):
    """Wake-ups at rest, instructions to the first paint, the minute record and the history's
    reads, each with its baseline."""
    rows = []
    wake = pairs(os.path.join(folder, "wakeups.txt"))
    seconds = wake.get("wakeups_seconds", ["?"])[0]
    bare = number(wake, "wakeups_minimal")
    for source, label, goal in (("none", "no battery", 0),
                                ("upower_full", "UPower (dbusmock), full on mains", 0),
                                ("upower", "UPower (dbusmock), charging", None),
                                ("upower_battery", "UPower (dbusmock), on battery", 11),
                                ("sysfs_full", "kernel (umockdev), full on mains", 0),
                                ("sysfs", "kernel (umockdev), charging", None),
                                ("sysfs_battery", "kernel (umockdev), on battery", 11)):
        value = number(wake, f"wakeups_{source}")
        made = number(wake, f"wakeups_{source}_threads_made")
        returns = number(wake, f"wakeups_{source}_returns")
        shown = f"{value:.0f}" if value is not None else "n/a"
        if returns:
            shown += f" ({returns:.0f} returns of every thread's sleeping calls)"
        if made:
            shown += f" ({made:.0f} threads made)"
        goal_text = f"≤ {goal}: {verdict(value, goal)}" if goal is not None else "reported"
        base = f"bare window {bare:.0f}" if bare is not None else ""
        rows.append(f"| Wake-ups over every thread at rest, {seconds} s, {label} | {shown} | "
                    f"{base} | {goal_text} |")
    ins = pairs(os.path.join(folder, "instructions.txt"))
    for suffix, measure in (("", "Instructions to the first settled paint"),
                            ("_whole", "Instructions to three seconds after the settled paint")):
        bare = number(ins, f"instructions_minimal{suffix}")
        for source, label, goal in (("none", "no battery", 1.15), ("upower", "UPower", 1.2),
                                    ("history", "UPower and ten years of history", 1.2)):
            value = number(ins, f"instructions_{source}{suffix}")
            shown = f"{value / 1e6:.1f} M" if value is not None else "n/a"
            r = value / bare if value is not None and bare else None
            base = f"bare window {bare / 1e6:.1f} M" if bare else ""
            if suffix == "":
                shown += paints(ins, source)
                base += paints(ins, "minimal")
            base += f": {ratio(value, bare)}" if bare else ""
            if suffix == "_whole":
                goal = {"none": None, "upower": 1.15, "history": 1.2}[source]
            goal_text = f"≤ {goal} x: {verdict(r, goal)}" if goal else "reported"
            rows.append(f"| {measure}, {label} | {shown} | {base} | {goal_text} |")
    minute = ratio_lines(os.path.join(folder, "minute.txt"))
    for entries, goal in (("10", None), ("1000", 2), ("100000", None)):
        value = minute.get(f"minute record {entries} / write and sync")
        shown = f"{value:.2f} x" if value is not None else "n/a"
        goal_text = f"≤ {goal} x: {verdict(value, goal)}" if goal else "reported"
        rows.append(f"| Minute record (backup, log, history), {int(entries):,} entries / write "
                    f"and sync | | {shown} | {goal_text} |")
    for key, label, goal in (("minute record 1000 / write and sync, interleaved pairs",
                              "Minute record with the load figures, 1,000 entries / write and "
                              "sync, interleaved pairs, median", 2.5),
                             ("minute record 1000, load figures apart / write and sync, "
                              "interleaved pairs", "Minute record with the load figures in a "
                              "transaction of their own (before), the same", None),
                             ("save 100000 / write and sync", "Log save, 100,000 entries / "
                              "write and sync", 1.5),
                             ("save 1000000 / write and sync", "Log save, 1,000,000 entries / "
                              "write and sync", None),
                             ("save 1000000 / save 100000", "Log save, 1,000,000 / 100,000 "
                              "entries", 10 * 1.5)):
        value = minute.get(key)
        shown = f"{value:.2f} x" if value is not None else "n/a"
        goal_text = f"≤ {goal} x: {verdict(value, goal)}" if goal else "reported"
        rows.append(f"| {label} | | {shown} | {goal_text} |")
    history = ratio_lines(os.path.join(folder, "history.txt"))
    for key, label in (("reads 1 year / SQLite alone", "History reads, 1 year / SQLite alone"),
                       ("reads 10 years / SQLite alone", "History reads, 10 years / SQLite alone"),
                       ("reads 10 years / 1 year", "History reads, 10 years / 1 year"),
                       ("SQLite alone 10 years / 1 year", "SQLite alone, 10 years / 1 year"),
                       ("unfinished mark 10 years / 1 year",
                        "Start's mark of unfinished runs, 10 years / 1 year")):
        value = history.get(key)
        shown = f"{value:.2f} x" if value is not None else "n/a"
        rows.append(f"| {label} | | {shown} | reported |")
    return rows


def main():
    folder = sys.argv[1]
    start = pairs(os.path.join(folder, "startup.txt"))
    cpu = pairs(os.path.join(folder, "cpu.txt"))
    leaks = pairs(os.path.join(folder, "leaks.txt"))
    battery = pairs(os.path.join(folder, "battery.txt"))
    log = {}
    log_path = os.path.join(folder, "logfile.txt")
    if os.path.exists(log_path):
        with open(log_path) as text:
            for line in text:
                match = re.match(r"(load|save) / (.+?)\s+([\d.]+) x$", line.strip())
                if match:
                    log[f"{match.group(1)} / {match.group(2)}"] = float(match.group(3))

    history = None
    history_path = os.path.join(folder, "history.txt")
    if os.path.exists(history_path):
        with open(history_path) as text:
            for line in text:
                match = re.match(r"minute / plain append and sync\s+([\d.]+) x$", line.strip())
                if match:
                    history = float(match.group(1))

    t = ratio(number(start, "zellwart_painted_ms"), number(start, "minimal_painted_ms"))
    m = ratio(number(start, "zellwart_rss_kib"), number(start, "minimal_rss_kib"))
    t_value = (number(start, "zellwart_painted_ms") or 0) / (number(start, "minimal_painted_ms") or 1)
    m_value = (number(start, "zellwart_rss_kib") or 0) / (number(start, "minimal_rss_kib") or 1)
    speed = cpu.get("cpu_speed", ["?"])[0]
    minutes = cpu.get("cpu_program_minutes", ["?"])[0]
    seconds = cpu.get("cpu_real_seconds", ["?"])[0]

    print(f"Machine: {machine()}\n")
    print("| Measure | Zellwart | Baseline / ratio | Goal |")
    print("|---|---|---|---|")
    print(f"| Start-up to the first painted main window | {start.get('zellwart_painted_ms', ['?'])[0]} ms"
          f" | minimal Qt window {start.get('minimal_painted_ms', ['?'])[0]} ms: {t}"
          f" | ≤ 1.3 x: {verdict(t_value, 1.3)} |")
    print(f"| Resident memory after start-up | {start.get('zellwart_rss_kib', ['?'])[0]} KiB"
          f" | minimal Qt window {start.get('minimal_rss_kib', ['?'])[0]} KiB: {m}"
          f" | ≤ 1.3 x: {verdict(m_value, 1.3)} |")
    for name, label, goal in (("zellwart", "no battery", None),
                              ("zellwart_upower", "a battery from UPower", 1.07)):
        value = number(start, f"{name}_rss_later_kib")
        base = number(start, "minimal_rss_later_kib")
        r = value / base if value is not None and base else None
        goal_text = f"≤ {goal} x: {verdict(r, goal)}" if goal else "reported"
        print(f"| Resident memory three seconds after the settled window, {label} | "
              f"{value if value is not None else 'n/a'} KiB | minimal Qt window "
              f"{base if base is not None else 'n/a'} KiB: {ratio(value, base)} | {goal_text} |")
    for clock, label in (("real", f"real clock, {seconds} s"),
                         ("fast", f"{minutes} program minutes at x{speed}, an upper bound")):
        for mode, goal in (("rest", 0.1), ("countdown", 0.1), ("discharge", None)):
            value = number(cpu, f"cpu_{clock}_{mode}_percent")
            shown = f"{value:.3f} % of one core" if value is not None else "n/a"
            minutes_logged = cpu.get(f"cpu_{clock}_{mode}_log_minutes", [""])[0]
            note = f" (log reached {minutes_logged} min)" if minutes_logged else ""
            goal_text = f"< {goal} %: {verdict(value, goal - 1e-9)}" if goal else "reported"
            print(f"| Processor, {mode}, {label} | {shown}{note} | | {goal_text} |")
    battery_seconds = battery.get("battery_real_seconds", ["?"])[0]
    for source, label in (("upower", "UPower (dbusmock)"), ("sysfs", "kernel (umockdev)")):
        for mode in ("rest", "countdown"):
            value = number(battery, f"battery_{source}_{mode}_percent")
            base = number(battery, f"battery_none_{mode}_percent")
            shown = f"{value:.3f} % of one core" if value is not None else "n/a"
            base_shown = f"no battery {base:.3f} %" if base is not None else ""
            print(f"| Processor, {mode}, battery from the {label}, real clock, {battery_seconds} s"
                  f" | {shown} | {base_shown} | < 0.1 %: {verdict(value, 0.1 - 1e-9)} |")
    for key, goal in (("load / plain read", 3), ("load / plain read line by line", 3),
                      ("load / plain read, from the disk", 3),
                      ("save / plain write and sync", 2)):
        value = log.get(key)
        shown = f"{value:.2f} x" if value is not None else "n/a"
        print(f"| Log of 100,000 entries: {key} | | {shown} | ≤ {goal} x: {verdict(value, goal)} |")
    shown = f"{history:.2f} x" if history is not None else "n/a"
    print(f"| History: a minute's database write / plain append and sync of its figures | | {shown} | reported |")
    for row in cost_rows(folder):
        print(row)
    for name in ("ListDialogBenchmark", "ChartBenchmark"):
        for row in growth_rows(folder, name):
            print(row)
    definite = leaks.get("leak_definite_bytes", ["?"])[0]
    blocks = leaks.get("leak_definite_blocks", ["?"])[0]
    indirect = leaks.get("leak_indirect_bytes", ["?"])[0]
    minutes_run = " and ".join(leaks.get("leak_log_minutes", []))
    print(f"| Leaks of the program's own (memcheck, start, both run modes, every dialog, quit)"
          f" | definitely lost {definite} bytes in {blocks} blocks, indirectly {indirect} bytes"
          f" | runs logged {minutes_run} min | none: {verdict(float(definite) if definite != '?' else None, 0)} |")


if __name__ == "__main__":
    main()
