"""The desktop's language: under LANG=en_US.UTF-8 the program speaks English (its menus' keys,
its question's caption, --help), under de_DE.UTF-8 and C German as always; the log of the same
run is byte for byte the same in each."""

import os
import subprocess

import logfile
import settings
from desktop import wait_for

RATE = 10

# Per language: the run's menu keys (pull-down, then Start, then Stop), the stop question's
# caption and the first line of --help.
LANGUAGES = {
    "en_US.UTF-8": (("alt+r", "a"), ("alt+r", "o"), "Stop discharge", "Usage: zellwart"),
    "de_DE.UTF-8": (("alt+e", "a"), ("alt+e", "o"), "Entladung stoppen", "Aufruf: zellwart"),
    "C": (("alt+e", "a"), ("alt+e", "o"), "Entladung stoppen", "Aufruf: zellwart"),
}


def one_run(ctx, lang, keys_start, keys_stop, caption):
    folder, config = ctx.new_folder("language-" + lang.split(".")[0])
    settings.write(config, StartMode=1)
    app = ctx.start(folder, config, RATE, env={"LANG": lang})
    # The run starts and stops through the menu, by the keys its words give.
    ctx.desktop.activate(app.main)
    ctx.desktop.key(*keys_start)
    app.wait_clock("00:01")
    ctx.shot(app.main, f"language-{lang.split('.')[0]}.png")
    ctx.desktop.activate(app.main)
    ctx.desktop.key(*keys_stop)
    app.answer(caption, "Ja")
    wait_for("the clock window to close", lambda: app.clock_title() is None)
    app.click_toolbar("EXIT")
    assert app.wait_exit() == 0
    return open(os.path.join(folder, "dischrge.txt"), "rb").read()


def run(ctx):
    logs = {}
    for lang, (start, stop, caption, usage) in LANGUAGES.items():
        shown = subprocess.run([ctx.binary, "--help"], capture_output=True, text=True,
                               env=ctx.desktop.env(LANG=lang), check=True).stdout
        assert shown.startswith(usage), (lang, shown.splitlines()[0])
        logs[lang] = one_run(ctx, lang, start, stop, caption)
    entries = [logfile.parse(data) for data in logs.values()]
    assert all(len(e) == 1 and e[0][0] >= 1 for e in entries), entries
    # The same minutes on the same day give the same bytes, whatever the language.
    minutes = {e[0][0] for e in entries}
    if len(minutes) == 1:
        assert len(set(logs.values())) == 1, logs
    else:
        ctx.note(f"runs of {sorted(minutes)} minutes; bytes compared by their form only")
