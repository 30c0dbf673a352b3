"""The desktop's text scale: at 125 % and 150 % (QT_SCALE_FACTOR 1.25 and 1.5, and the font
resolution of 120 dpi that a desktop's "large text" sets) the main window and a dialog are that
much larger than at 100 %, with every menu of the bar in sight; pictures of each for a look."""

from desktop import wait_for

# The name of each case, the scale it should give, and how the desktop asks for it.
CASES = (("1x", 1, {}), ("1.25x", 1.25, {"QT_SCALE_FACTOR": "1.25"}),
         ("1.5x", 1.5, {"QT_SCALE_FACTOR": "1.5"}), ("120dpi", 1.25, {"QT_FONT_DPI": "120"}))


def _sizes(ctx, scale, env):
    folder, config = ctx.new_folder(f"text-scale-{scale}")
    app = ctx.start(folder, config, 1, env=env)
    main = ctx.desktop.geometry(app.main)
    ctx.shot(app.main, f"text-scale-main-{scale}.png")
    app.menu("Einstellungen")
    dialog = app.wait_window("^Einstellungen$")
    wait_for("the dialog's size", lambda: ctx.desktop.geometry(dialog)[2] > 0)
    settings = ctx.desktop.geometry(dialog)
    ctx.shot(dialog, f"text-scale-settings-{scale}.png")
    ctx.desktop.activate(dialog)
    ctx.desktop.key("Escape")
    app.wait_gone("^Einstellungen$")
    app.menu("Beenden")
    assert app.wait_exit() == 0
    return main[2:], settings[2:]


def run(ctx):
    sizes = {name: _sizes(ctx, name, env) for name, _, env in CASES}
    for name, scale, _ in CASES[1:]:
        for at_scale, at_one in zip(sizes[name], sizes["1x"]):
            for length, base in zip(at_scale, at_one):
                # The window manager's frame is not scaled; a few pixels of it are allowed.
                assert abs(length - base * scale) <= 12, (name, at_scale, at_one)
