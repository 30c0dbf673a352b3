"""Windows as the window manager shows them, at scale 1 and 2: the clock's caption drawn by the
program and readable, its own system menu from the keyboard, owned windows above their owner, dialogs that stay answerable, a file
error with a long path that fits the screen, and the scroll bar's text agreeing with what OK
stores after the mouse wheel."""

import os
import re

import settings
from desktop import Desktop, TimeoutFailure, wait_for
from pixels import Picture, components

SCREEN_WIDTH = 1024
# The program's own frame: border, caption bar (with the system-menu box) and the line under it.
BORDER, CAPTION, MENU_BOX = 1, 19, 19
# The settings dialog's client area in dialog units, its scroll bar and its minutes text.
SETTINGS_DLU = (197, 131)
SCROLL_BAR = (106, 70, 76, 8)
MINUTES_TEXT = (61, 70, 43, 8)


def stacking(ctx):
    out = ctx.desktop.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


def assert_above(ctx, window, owner, what):
    ctx.desktop.click(owner, 5, 5)
    wait_for(f"{what} to stay above the main window",
             lambda: (lambda order: window in order and owner in order
                      and order.index(window) > order.index(owner))(stacking(ctx)), timeout=5)


def viewable(ctx, window):
    return "IsViewable" in ctx.desktop.run("xwininfo", "-id", str(window), check=False)


def check_caption(ctx, window, text, scale, file_name):
    """The caption's text is inside the caption bar, centred, whole, in every glyph."""
    path = os.path.join(ctx.artifacts, file_name)
    ctx.desktop.screenshot(window, path, frame=False)
    picture = Picture(path)
    left, top = (BORDER + MENU_BOX) * scale, BORDER * scale
    width, height = picture.width - left - BORDER * scale, (CAPTION - 1) * scale
    area = picture.region(left, top, width, height)
    colours = {}
    for row in area:
        for pixel in row:
            colours[pixel] = colours.get(pixel, 0) + 1
    bar = max(colours, key=colours.get)
    assert bar in ((0, 0, 128), (255, 255, 255)), f"caption bar colour {bar}"
    mask = [[sum(abs(a - b) for a, b in zip(p, bar)) > 200 for p in row] for row in area]
    count, box = components(mask)
    # One piece per digit, two for the colon.
    expected = sum(2 if c == ":" else 1 for c in text)
    assert count == expected, f"{count} pieces of text in the caption, not {expected} ({text})"
    x0, y0, x1, y1 = box
    assert x0 > 0 and x1 < width - 1 and y0 > 0 and y1 < height - 1, f"caption text cut: {box}"
    assert abs(x0 - (width - 1 - x1)) <= 2 * scale, f"caption text not centred: {box} in {width}"
    assert y1 - y0 + 1 >= 9 * scale, f"caption text too small: {box}"


def system_menu_by_key(ctx, app, clock):
    """The clock's own system menu opens from the keyboard: the window managers take Alt+Space
    for a menu of their own, so Shift+F10 opens it. Its "Hauptfenster verbergen" hides the main
    window and then reads "Hauptfenster zeigen", which brings it back: the program's menu, not
    the window manager's."""
    for shown_after in (False, True):
        before = set(ctx.desktop.windows(".*", pid=app.pid))
        ctx.desktop.activate(clock)
        ctx.desktop.key("shift+F10")
        wait_for("the clock's system menu",
                 lambda: set(ctx.desktop.windows(".*", pid=app.pid)) - before, timeout=5)
        if not shown_after:
            ctx.shot(clock, "clock-system-menu.png")
        ctx.desktop.key("Up", "Return")  # the menu's last item
        wait_for("the main window to " + ("come back" if shown_after else "hide"),
                 lambda: bool(app.windows_titled("^Zellwart$")) == shown_after, timeout=5)
    ctx.desktop.xdotool("keyup", "shift", "F10", "Return", check=False)


def dialog_geometry(ctx, dialog):
    x, y, w, h = ctx.desktop.geometry(dialog)
    client_w, client_h = w - 2 * BORDER, h - 2 * BORDER - CAPTION

    def to_pixels(box):
        bx, by, bw, bh = box
        fx, fy = client_w / SETTINGS_DLU[0], client_h / SETTINGS_DLU[1]
        return (BORDER + round(bx * fx), BORDER + CAPTION + round(by * fy), round(bw * fx),
                round(bh * fy))
    return to_pixels


def wheel_then_ok(ctx, app, config):
    """Three notches of the wheel on the scroll bar; OK stores what the text shows."""
    app.click_toolbar("SETTINGS")
    dialog = app.wait_window("^Einstellungen$")
    ctx.desktop.activate(dialog)
    to_pixels = dialog_geometry(ctx, dialog)
    bx, by, bw, bh = to_pixels(SCROLL_BAR)
    ctx.desktop.xdotool("mousemove", "--window", str(dialog), str(bx + bw // 2),
                        str(by + bh // 2), "click", "5", "click", "5", "click", "5")
    tx, ty, tw, th = to_pixels(MINUTES_TEXT)
    before = os.path.join(ctx.artifacts, "settings-after-wheel.png")
    wait_for("the minutes text to change", lambda: (
        ctx.desktop.screenshot(dialog, before, frame=False)
        or Picture(before).region(tx, ty, tw, th) != shown_at_start), timeout=5)
    ctx.desktop.key("Return")
    app.wait_gone("^Einstellungen$")
    stored = int(settings.read(config)["Downtime"])
    assert stored != 120, "the wheel did not move the scroll bar"

    # Opened again, the dialog shows the stored value: the same pixels as before OK.
    app.click_toolbar("SETTINGS")
    dialog = app.wait_window("^Einstellungen$")
    after = os.path.join(ctx.artifacts, "settings-reopened.png")
    wait_for("the dialog to be drawn", lambda: viewable(ctx, dialog))
    ctx.desktop.screenshot(dialog, after, frame=False)
    assert Picture(after).region(tx, ty, tw, th) == Picture(before).region(tx, ty, tw, th), \
        f"the text after the wheel differs from the stored {stored}"
    ctx.desktop.activate(dialog)
    ctx.desktop.key("Escape")
    app.wait_gone("^Einstellungen$")


shown_at_start = None


def modal_dialog(ctx, app, wm):
    """The settings dialog belongs to the main window and cannot be minimised away."""
    global shown_at_start
    app.click_toolbar("SETTINGS")
    dialog = app.wait_window("^Einstellungen$")
    ctx.desktop.activate(dialog)
    transient = ctx.desktop.run("xprop", "-id", str(dialog), "WM_TRANSIENT_FOR")
    assert f"{app.main:#x}" in transient, transient
    extents = ctx.desktop.run("xprop", "-id", str(dialog), "_NET_FRAME_EXTENTS", check=False)
    assert "0, 0, 0, 0" in extents, f"the window manager framed the dialog: {extents}"
    path = os.path.join(ctx.artifacts, f"{wm}settings-dialog-1x.png")
    ctx.desktop.screenshot(dialog, path)
    to_pixels = dialog_geometry(ctx, dialog)
    shown_at_start = Picture(path).region(*to_pixels(MINUTES_TEXT))
    ctx.desktop.xdotool("windowminimize", str(dialog), check=False)
    wait_for("the dialog and its owner to come back",
             lambda: viewable(ctx, dialog) and viewable(ctx, app.main), timeout=5)
    ctx.desktop.activate(dialog)
    ctx.desktop.key("Escape")
    app.wait_gone("^Einstellungen$")


def long_path_error(ctx):
    """A file error naming a long path wraps and keeps its box on the screen."""
    folder, config = ctx.new_folder("windows-long-path")
    folder = os.path.join(folder, "ein-ziemlich-langer-ordnername-fuer-die-protokolle",
                          "und-noch-einer-darunter-damit-der-pfad-lang-wird")
    os.makedirs(os.path.join(folder, "dischrge.txt"))  # a folder: the log cannot be written
    settings.write(config, StartMode=1)
    app = ctx.start(folder, config, 30)
    app.click_toolbar("START")
    box = app.wait_window("^Minutendatei schreiben$", timeout=20)
    wait_for("the message box to be shown", lambda: viewable(ctx, box))
    ctx.shot(box, "file-error-long-path.png")
    x, _, w, _ = ctx.desktop.geometry(box)
    assert x >= 0 and x + w <= SCREEN_WIDTH and w <= SCREEN_WIDTH * 2 // 3 + 40, (x, w)
    # Ticks go on while the box is open, so a slow desktop may see a second one over it.
    for _ in range(10):
        boxes = app.windows_titled("^Minutendatei schreiben$")
        if not boxes:
            break
        try:
            ctx.desktop.activate(boxes[-1])
            ctx.desktop.key("Return")
        except TimeoutFailure:
            pass
    app.wait_gone("^Minutendatei schreiben$")
    app.menu("Beenden")
    assert app.wait_exit() == 0


def session_at(ctx, scale, wm=""):
    folder, config = ctx.new_folder(f"windows-{wm}{scale}x")
    settings.write(config, StartMode=1, Automatic=0, Downtime=120)
    app = ctx.start(folder, config, 1, scale=scale)
    ctx.shot(app.main, f"{wm}main-window-{scale}x.png")
    app.click_toolbar("START")
    clock = app.wait_window("^00:00$")
    wait_for("the clock to be shown", lambda: viewable(ctx, clock))
    check_caption(ctx, clock, "00:00", scale, f"{wm}clock-{scale}x.png")
    assert_above(ctx, clock, app.main, "the clock")
    if scale == 1:
        system_menu_by_key(ctx, app, clock)
    if ctx.features["chart"]:
        app.click_toolbar("CHART")
        chart = app.wait_window("^bisherige Entladungen$")
        wait_for("the chart to be shown", lambda: viewable(ctx, chart))
        assert_above(ctx, chart, app.main, "the chart")
        ctx.shot(chart, f"{wm}chart-{scale}x.png")
        ctx.desktop.activate(chart)
        ctx.desktop.key("alt+F4")
        app.wait_gone("^bisherige Entladungen$")
    if scale == 1 and ctx.features["settings"]:
        modal_dialog(ctx, app, wm)
        wheel_then_ok(ctx, app, config)
    elif ctx.features["settings"]:
        app.click_toolbar("SETTINGS")
        dialog = app.wait_window("^Einstellungen$")
        wait_for("the dialog to be shown", lambda: viewable(ctx, dialog))
        ctx.shot(dialog, f"{wm}settings-dialog-{scale}x.png")
        ctx.desktop.activate(dialog)
        ctx.desktop.key("Escape")
        app.wait_gone("^Einstellungen$")
    app.click_toolbar("STOP")
    box = app.wait_window("^Entladung stoppen$")
    wait_for("the message box to be shown", lambda: viewable(ctx, box))
    ctx.shot(box, f"{wm}message-box-{scale}x.png")
    app.answer("Entladung stoppen", "Ja")
    app.menu("Beenden")
    assert app.wait_exit() == 0


def run(ctx):
    session_at(ctx, 1)
    long_path_error(ctx)
    session_at(ctx, 2)
    # The same under another window manager, one that draws its frames differently.
    openbox = ctx.desktop
    ctx.desktop = Desktop(wm="fluxbox")
    try:
        session_at(ctx, 1, "fluxbox-")
    finally:
        ctx.close_all()
        ctx.desktop.stop()
        ctx.desktop = openbox
