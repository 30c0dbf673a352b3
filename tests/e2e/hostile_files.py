"""Hostile conditions on the real program: faults injected into the system calls of its minute
records (strace), a second copy in the same folder, and a logout's SIGTERM."""

import os
import signal
import subprocess
import time

import logfile
import settings
from desktop import wait_for

# A fake minute lasts one real second.
RATE = 60
ERROR_BOX = "Minutendatei schreiben"
BACKUP_BOX = "Sicherung anlegen"

# The calls of the minute records, counted from the moment strace attaches: the new log
# (create, write, flush), the old log's second name for the backup and its rename, the new
# log's rename and the folder's flush. A failed link makes the backup a copy (read the log,
# create, write, flush, rename, flush the folder). Writes also wake the event loop now and
# then, so the write faults fall on either kind. Each position gets two of the three errors.
POSITIONS = ([("openat", k) for k in (1, 2, 3)] + [("write", k) for k in (1, 2, 3, 4)]
             + [("fsync", k) for k in (1, 2, 3, 4)] + [("renameat", k) for k in (1, 2, 3)]
             + [("linkat", k) for k in (1, 2)])
ERRORS = ("ENOSPC", "EIO", "EACCES")


def injections():
    for i, (call, when) in enumerate(POSITIONS):
        for error in (ERRORS[i % 3], ERRORS[(i + 1) % 3]):
            yield call, when, error


def last_minutes(folder, stored):
    """The running entry's minutes in the log (0 for none); the stored entries must be there,
    and the backup must be a whole log too."""
    log = logfile.read(folder, "countdwn.txt") or []
    assert log[:len(stored)] == stored, f"stored entries lost: {log} after {stored}"
    logfile.read(folder, "countdwn.bak")
    assert len(log) <= len(stored) + 1, f"{len(log) - len(stored)} entries added by one run"
    return log[-1][0] if len(log) > len(stored) else 0


def inject(app, folder, stored, call, when, error):
    """One fault in the next minute record. Returns whether the user was told (the run ended)."""
    seen = last_minutes(folder, stored)
    tracer = subprocess.Popen(
        ["strace", "-qq", "-p", str(app.pid), "-o", "/dev/null", "-e", f"trace={call}",
         "-e", f"inject={call}:error={error}:when={when}"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Once the fault has had its record, either the user sees the error or the log moves on.
        told = wait_for(f"{call} #{when} {error}: the error or a later record",
                        lambda: ("told" if app.windows_titled("^" + ERROR_BOX + "$") else
                                 "backup" if app.windows_titled("^" + BACKUP_BOX + "$") else
                                 "moved" if last_minutes(folder, stored) >= seen + 2 else None),
                        timeout=8) == "told"
    finally:
        tracer.terminate()
        tracer.wait()
    last_minutes(folder, stored)
    if told:
        app.answer(ERROR_BOX, "OK")
    # A fault in the backup's own calls is told once, and the run goes on.
    while app.windows_titled("^" + BACKUP_BOX + "$"):
        app.answer(BACKUP_BOX, "OK")
    return told


def faults(ctx, folder, config):
    app = ctx.start(folder, config, RATE)
    stored = []
    today = logfile.date_text(app.today)
    told = 0
    app.click_toolbar("START")
    for call, when, error in injections():
        if inject(app, folder, stored, call, when, error):
            told += 1
            # The run ended with its last good record, which is now an ordinary entry.
            stored = logfile.read(folder, "countdwn.txt") or []
            assert all(date == today for _, date in stored)
            app.click_toolbar("START")
    return app, stored, told


def second_copy(ctx, app, folder, config):
    """A second copy in the folder says so and ends, and the first goes on."""
    before = logfile.read(folder, "countdwn.txt")
    second = subprocess.Popen([ctx.binary], cwd=folder, env=ctx.desktop.env(XDG_CONFIG_HOME=config),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        box = wait_for("the second copy's message",
                       lambda: ctx.desktop.windows("^Zellwart$", pid=second.pid), timeout=30)[0]
        ctx.desktop.activate(box)
        ctx.desktop.key("Return")
        assert second.wait(10) == 1
    finally:
        if second.poll() is None:
            second.kill()
    wait_for("the first copy's next record",
             lambda: logfile.read(folder, "countdwn.txt") != before, timeout=5)


def run(ctx):
    folder, config = ctx.new_folder("hostile-files")
    settings.write(config, StartMode=0, RoundClock=0, Automatic=0, Downtime=999)
    began = time.monotonic()
    app, stored, told = faults(ctx, folder, config)
    ctx.note(f"{len(POSITIONS) * 2} faults injected in {time.monotonic() - began:.0f} s, "
             f"{told} shown to the user")
    second_copy(ctx, app, folder, config)

    # A logout during the run, with the help window open: the program ends at once, without a
    # question, and the log holds the run as of its last record.
    windows = len(app.desktop.titles(app.pid))
    app.menu("Inhalt")
    wait_for("the help window", lambda: len(app.desktop.titles(app.pid)) > windows)
    os.kill(app.pid, signal.SIGTERM)
    assert app.wait_exit(10) == 0
    log = logfile.read(folder, "countdwn.txt")
    assert log[:len(stored)] == stored and len(log) == len(stored) + 1, (log, stored)
    assert not [p for p in os.listdir(folder) if ".tmp" in p], os.listdir(folder)
