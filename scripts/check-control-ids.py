#!/usr/bin/env python3
"""The dialogs' control identifiers in src/commands/ControlIds.h against the resource script:
each namespace names its template (kTemplate), and every identifier it gives must be a control
of that template in res/zellwart.rc. Prints what differs and exits 1, or exits 0."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADER = ROOT / "src" / "commands" / "ControlIds.h"
SCRIPT = ROOT / "res" / "zellwart.rc"


def header_ids():
    """{template: {name: id}} from the header's namespaces."""
    dialogs = {}
    for block in re.finditer(r"namespace (\w+) \{(.*?)\}  // namespace", HEADER.read_text(), re.S):
        body = block.group(2)
        template = re.search(r'kTemplate = "(\w+)"', body)
        if not template:
            continue
        ids = {name: int(value) for name, value in re.findall(r"int (k\w+) = (\d+);", body)}
        ids.pop("kValueCount", None)  # a count, not a control
        dialogs[template.group(1)] = ids
    return dialogs


def script_ids():
    """{template: set of control ids} from the resource script's dialog templates."""
    dialogs = {}
    current = None
    for line in SCRIPT.read_text(encoding="utf-8", errors="replace").splitlines():
        start = re.match(r"^(\w+) DIALOG\b", line)
        if start:
            current = dialogs.setdefault(start.group(1), set())
            continue
        if current is None:
            continue
        if line.strip() == "END":
            current = None
            continue
        # A control's identifier follows its text (CONTROL "text", id, … or LTEXT "text", id, …)
        # or, for a control without text, its keyword (SCROLLBAR id, …).
        control = re.match(r'^\s*\w+\s+"[^"]*"\s*,\s*(-?\d+)', line) or re.match(
            r"^\s*(?:SCROLLBAR|LISTBOX|EDITTEXT|COMBOBOX)\s+(-?\d+)", line)
        if control:
            current.add(int(control.group(1)))
    return dialogs


def main():
    wrong = []
    templates = script_ids()
    for template, ids in header_ids().items():
        if template not in templates:
            wrong.append(f"{template}: no such dialog in {SCRIPT.name}")
            continue
        for name, value in sorted(ids.items()):
            if value not in templates[template]:
                wrong.append(f"{template}: {name} = {value} is no control of the template")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
