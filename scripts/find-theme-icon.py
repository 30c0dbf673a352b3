#!/usr/bin/env python3
"""Looks an icon up by its name in the hicolor theme, as a desktop does: through the folders
that the theme's index.theme lists, under each base folder of $XDG_DATA_DIRS.

    python3 scripts/find-theme-icon.py zellwart

Prints each file found; exits with 1 when there is none."""

import configparser
import os
import sys


def main():
    name = sys.argv[1]
    data_dirs = os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share"
    found = []
    for base in data_dirs.split(":"):
        theme = os.path.join(base, "icons", "hicolor")
        index = configparser.ConfigParser(interpolation=None, strict=False)
        if not index.read(os.path.join(theme, "index.theme")):
            continue
        for folder in index["Icon Theme"]["Directories"].split(","):
            for extension in ("png", "svg", "xpm"):
                path = os.path.join(theme, folder.strip(), f"{name}.{extension}")
                if os.path.isfile(path):
                    found.append(path)
    print("\n".join(found))
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
