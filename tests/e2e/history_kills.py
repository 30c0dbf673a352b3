"""The run history through kills of the real binary: discharge runs killed with SIGKILL around
their minute records, as in the power-loss scenario, in a folder whose zellwart.db the program
follows. After each kill the database is whole and holds the run up to the log's last minute
or the one before it (the history is written just after the log); each restart ends the killed
run as cut off."""

import os
import sqlite3

import logfile
import power_loss
import settings

KILLS = 12


def history(folder):
    """The runs of the database as (minutes, end reason) in order, read without changing it."""
    path = os.path.join(folder, "zellwart.db")
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        return db.execute("SELECT minutes, end_reason FROM runs ORDER BY id").fetchall()
    finally:
        db.close()


def run(ctx):
    folder, config = ctx.new_folder("history-kills")
    settings.write(config, StartMode=1, RoundClock=0)
    # An empty file is an empty database: the program follows it without a battery.
    open(os.path.join(folder, "zellwart.db"), "wb").close()
    runs = 0
    for record, offset in power_loss.kill_moments(KILLS):
        before = logfile.read(folder, "dischrge.txt")
        before_backup = logfile.read(folder, "dischrge.bak")
        app = ctx.start(folder, config, power_loss.RATE)
        today = logfile.date_text(app.today)
        try:
            seen = power_loss.watch_and_kill(app, folder, record, offset)
        finally:
            app.close()
        logged = power_loss.check_files(folder, before, before_backup, seen, today)
        kept = history(folder)
        assert all(end == "cut_off" for _, end in kept[:runs]), kept
        if len(kept) == runs:
            # Killed before the run had started.
            assert logged == 0, (logged, kept)
            continue
        assert len(kept) == runs + 1, kept
        minutes, end = kept[-1]
        assert end is None, kept
        assert logged - 1 <= minutes <= logged or (logged == 0 and minutes == 0), (logged, kept)
        runs += 1
    app = ctx.start(folder, config, power_loss.RATE)
    app.menu("Beenden")
    assert app.wait_exit() == 0
    kept = history(folder)
    assert len(kept) == runs and all(end == "cut_off" for _, end in kept), kept
    ctx.note(f"{KILLS} kills, {runs} runs in the history, all cut off")
