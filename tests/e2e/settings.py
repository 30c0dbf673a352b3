"""The settings file zellwart.ini as a person or the settings dialog leaves it."""

import os
import re


def ini_path(config):
    return os.path.join(config, "zellwart.ini")


def write(config, **values):
    os.makedirs(config, exist_ok=True)
    lines = ["[Settings]"] + [f"{key}={value}" for key, value in values.items()]
    with open(ini_path(config), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def read(config):
    """The keys of section Settings (names as written) with their text values."""
    values = {}
    section = None
    with open(ini_path(config), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            header = re.fullmatch(r"\[(.*)\]", line)
            if header:
                section = header.group(1).strip().lower()
            elif section == "settings" and "=" in line:
                key, value = line.split("=", 1)
                values[key.strip()] = value.strip()
    return values
