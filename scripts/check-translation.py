#!/usr/bin/env python3
"""Checks the translation against the program's German texts, both ways.

Every German text of the program's code (a string literal with German words, in src/) has its
words in a source of res/translations/zellwart_en.ts, whole or as a part of a composed text;
and every source of the translation is still a text of the program (its fixed parts are found
in src/ or res/zellwart.rc): a German text changed in the code leaves a translation behind
that nothing shows, and this fails. The verse of the discharge's pictures, file and database
formats, the metrics and the battery report stay as they are in every language and are not
checked.
"""

import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TS = ROOT / "res" / "translations" / "zellwart_en.ts"
GERMAN = re.compile(r"[äöüÄÖÜß„]|\b(der|die|das|und|nicht|ist|werden|Sie|ein|eine|mit|von|bis|"
                    r"zu|Datei|Minuten?|Stunden|Tage|Werte|Akku\w*|Lauf|Entleerung\w*|Netz|kann|wird)\b")
UNCHECKED = ("DrawVerse.cpp", "HistorySchema.cpp", "OpenMetricsText.cpp", "RunsCsv.cpp")
# The battery report is a file the program writes, in German like its other files; only its
# menu item and the boxes around its saving are shown by the program itself.
UNCHECKED_FOLDERS = ("report",)
SHOWN_IN_REPORT = ("SaveReport.cpp", "ReportMenuItem.cpp")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "0": "\0"}


def unescape(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), literal)


def program_sources():
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in (".cpp", ".h") and "testing" not in path.parts:
            yield path, path.read_text(encoding="utf-8")


def literals(text):
    """The string literals of a source, adjacent ones joined as the compiler joins them."""
    text = re.sub(r"(?m)^\s*//.*$|(?<=[;,)(])\s*//[^\n]*", "", text)
    text = re.sub(r'"\s*\n\s*"', "", text)
    return [unescape(m) for m in LITERAL.findall(text)]


def main():
    ts = TS.read_text(encoding="utf-8")
    sources = [html.unescape(s) for s in re.findall(r"<source>(.*?)</source>", ts, re.S)]
    known = "\n".join(sources)
    shown = [ROOT.joinpath(*name).read_text(encoding="utf-8")
             for name in (("res", "zellwart.rc"), ("help", "zellwart.hlp"))]
    faults = []
    for path, text in program_sources():
        found = literals(text)
        shown.extend(found)
        if path.name in UNCHECKED:
            continue
        if path.parent.name in UNCHECKED_FOLDERS and path.name not in SHOWN_IN_REPORT:
            continue
        for literal in found:
            if not GERMAN.search(literal) or literal.startswith(("platform/", "app/")):
                continue
            # The command line's messages all begin with the program's name.
            for piece in re.split(r"%[-0-9.]*[sdf]|%%|\0|^zellwart: ", literal):
                for line in piece.split("\n"):
                    if line.strip() and line.strip() not in known:
                        faults.append(f"{path.relative_to(ROOT)}: no translation holds {line!r}")
    everything = "\n".join(shown)
    for source in sources:
        if source.startswith("#"):  # the about box's texts, known by their hash
            continue
        for part in re.split(r"%[1-9]", source):
            for line in part.split("\n"):
                # Quotation marks come from the code's own quoting of a name.
                line = line.strip().strip("„“")
                if line.strip() and line.strip() not in everything:
                    faults.append(f"{TS.name}: the program no longer shows {line.strip()!r}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
