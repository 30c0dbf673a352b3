"""Reads the program's accessibility tree over AT-SPI, as a screen reader would; run with the
system's Python (pyatspi), on the bus the program is on.

    atspi_probe.py tree TITLE            the tree of the window titled TITLE, one line each
    atspi_probe.py act TITLE NAME ACTION runs an action of a window's child (or sets =VALUE)
    atspi_probe.py hear EVENT KEYS...    types the keys and prints the events of that type heard
"""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

SKIPPED = {"menu", "menu bar"}


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for child in desktop:
        if child is not None and child.name.lower() == "zellwart":
            return child
    raise SystemExit("zellwart is not on the accessibility bus")


def window(title):
    for child in app():
        if child is not None and child.name == title:
            return child
    raise SystemExit(f"no window {title!r}")


def line(node):
    states = node.getState()
    text = f"{node.getRoleName()} {node.name!r}"
    for state, word in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSED, "focused"),
                        (pyatspi.STATE_IS_DEFAULT, "default")):
        if states.contains(state):
            text += " " + word
    if not states.contains(pyatspi.STATE_ENABLED) and node.getRoleName() != "label":
        text += " disabled"
    try:
        value = node.queryValue()
        text += f" ={value.currentValue:g}"
    except NotImplementedError:
        pass
    return text


def tree(node, depth=0):
    print("  " * depth + line(node))
    if node.getRoleName() in SKIPPED or node.getRoleName() == "list":
        return
    for child in node:
        if child is not None:
            tree(child, depth + 1)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            if child.getRoleName() not in SKIPPED:
                yield from descendants(child)


def hear(event_type, *keys):
    heard = []

    def on_event(event):
        # A state's change is heard when the state comes, not when it goes.
        if "state-changed" not in event.type or event.detail1:
            heard.append(f"{event.source.getRoleName()} {event.source.name!r}")

    pyatspi.Registry.registerEventListener(on_event, event_type)
    loop = GLib.MainLoop()

    def do():
        subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
        GLib.timeout_add(1500, loop.quit)
        return False

    GLib.timeout_add(300, do)
    loop.run()
    print("\n".join(heard))


def act(title, name, action):
    for child in descendants(window(title)):
        if child.name == name:
            if action.startswith("="):
                child.queryValue().currentValue = float(action[1:])
                return
            actions = child.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if action in names:
                actions.doAction(names.index(action))
                return
            raise SystemExit(f"{name!r} has the actions {names}")
    raise SystemExit(f"no {action} on {name!r} in {title!r}")


if __name__ == "__main__":
    command, *args = sys.argv[1:]
    if command == "tree":
        tree(window(args[0]))
    elif command == "act":
        act(*args)
    elif command == "hear":
        hear(*args)
