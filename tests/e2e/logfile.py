"""Reading the program's log files as a strict reader: what the program writes, exactly."""

import glob
import os
import re

DATE_LINE = re.compile(r"^\d{2}\.\d{2}\.\d{2,}$")


def date_text(day):
    """A date as the log writes it: dd.mm. and the years since 1900 (2026 gives 126)."""
    return f"{day.day:02d}.{day.month:02d}.{day.year - 1900:02d}"


def parse(data, name="log file"):
    """The entries of a log file as (minutes, date text) pairs.

    Fails unless the file is whole: CR LF line ends, a count line that matches the entries
    that follow, plain numbers and well-formed dates, nothing after the last date.
    """
    text = data.decode("ascii")
    assert text.endswith("\r\n"), f"{name} does not end with CR LF: {text!r}"
    lines = text[:-2].split("\r\n")
    assert all("\n" not in l and "\r" not in l for l in lines), f"{name} has stray line ends"
    assert re.fullmatch(r"0|[1-9]\d*", lines[0]), f"{name} has a bad count line {lines[0]!r}"
    count = int(lines[0])
    assert len(lines) == 1 + 2 * count, (
        f"{name}: count line says {count} but {(len(lines) - 1) / 2} entries follow")
    entries = []
    for k in range(count):
        minutes, date = lines[1 + 2 * k], lines[2 + 2 * k]
        assert re.fullmatch(r"-?(0|[1-9]\d*)", minutes), f"{name}: bad minutes {minutes!r}"
        assert DATE_LINE.match(date), f"{name}: bad date {date!r}"
        entries.append((int(minutes), date))
    return entries


def read(folder, file_name):
    """The entries of a log file in folder, or None when the file does not exist."""
    path = os.path.join(folder, file_name)
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    return parse(data, file_name)


def write(folder, file_name, entries):
    """Writes a log file the way the program does."""
    lines = [str(len(entries))]
    for minutes, date in entries:
        lines += [str(minutes), date]
    with open(os.path.join(folder, file_name), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def temporary_files(folder):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(folder, "*.tmp*")))
