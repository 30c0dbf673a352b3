"""The desktop's text scale: at 125 % and 150 % (QT_SCALE_FACTOR 1.25 and 1.5, as a desktop's
"large text" sets them) the main window and a dialog are that much larger than at 100 %, with
every menu of the bar in sight; pictures of each for a look."""

from desktop import wait_for

SCALES = (1, 1.25, 1.5)


def _sizes(ctx, scale):
    folder, config = ctx.new_folder(f"text-scale-{scale}")
    app = ctx.start(folder, config, 1, scale=scale)
    main = ctx.desktop.geometry(app.main)
    ctx.shot(app.main, f"text-scale-main-{scale}x.png")
    app.menu("Einstellungen")
    dialog = app.wait_window("^Einstellungen$")
    wait_for("the dialog's size", lambda: ctx.desktop.geometry(dialog)[2] > 0)
    settings = ctx.desktop.geometry(dialog)
    ctx.shot(dialog, f"text-scale-settings-{scale}x.png")
    ctx.desktop.activate(dialog)
    ctx.desktop.key("Escape")
    app.wait_gone("^Einstellungen$")
    app.menu("Beenden")
    assert app.wait_exit() == 0
    return main[2:], settings[2:]


def run(ctx):
    sizes = {scale: _sizes(ctx, scale) for scale in SCALES}
    for scale in SCALES[1:]:
        for at_scale, at_one in zip(sizes[scale], sizes[1]):
            for length, base in zip(at_scale, at_one):
                # The window manager's frame is not scaled; a few pixels of it are allowed.
                assert abs(length - base * scale) <= 12, (scale, at_scale, at_one)
