"""Power loss: a discharge run killed with SIGKILL at many moments around its minute records,
the program restarted in the same folder each time, and the log files checked after each."""

import time

import logfile
import settings

# A fake minute lasts one real second.
RATE = 60
MINUTE = 60 / RATE
KILLS = 32


def kill_moments(count):
    """Where each kill falls: the minute record it aims at (the first, which creates the file,
    or the second, which also copies the backup) and how far before (negative) or after it, in
    real seconds. The offsets cover a third of a minute on either side."""
    moments = []
    for i in range(count):
        offset = -0.33 * MINUTE + 0.66 * MINUTE * ((i * 13) % count) / (count - 1)
        moments.append((1 + i % 2, offset))
    return moments


def watch_and_kill(app, folder, record, offset):
    """Starts a run, watches the log file and kills the program at the chosen moment.

    Returns the minutes of the run's last record seen before the kill (0 if none)."""
    before = logfile.read(folder, "dischrge.txt") or []
    app.click_toolbar("START")
    started = time.monotonic()
    kill_at = started + record * MINUTE + offset
    seen = 0
    while True:
        now = time.monotonic()
        if now >= kill_at:
            break
        try:
            entries = logfile.read(folder, "dischrge.txt") or []
        except (AssertionError, UnicodeDecodeError) as torn:
            raise AssertionError(f"a reader saw a torn log file during the run: {torn}")
        if len(entries) == len(before) + 1:
            seen = entries[-1][0]
            # Aim the kill at the record itself once the one before it has been seen.
            if seen == record - 1:
                kill_at = min(kill_at, time.monotonic() + MINUTE + offset)
        time.sleep(0.003)
    app.kill()
    return seen


def check_files(folder, before_file, before_backup, seen, today):
    """before_file is the log as the run found it (None when there was none)."""
    before = before_file or []
    log = logfile.read(folder, "dischrge.txt") or []
    backup = logfile.read(folder, "dischrge.bak")
    assert log[:len(before)] == before, "an earlier entry is missing"
    if len(log) == len(before):
        # Killed before the run's first record was written.
        assert seen == 0, f"record {seen} was seen but is not in the file"
        # The kill may have come between the backup copy and the save.
        assert backup in (before_backup, before_file), f"backup {backup} changed without a record"
        return 0
    assert len(log) == len(before) + 1, f"{len(log) - len(before)} entries added by one run"
    minutes, date = log[-1]
    assert date == today, date
    # The kill may have come after a record that the watcher had no time to see.
    assert minutes in (seen, seen + 1) and minutes >= 1, (minutes, seen)
    earlier = before + [(minutes - 1, today)] if minutes > 1 else before_file
    # Killed between the backup copy and the save, both files hold the previous record.
    assert backup in (earlier, log), f"backup {backup} is neither {earlier} nor {log}"
    return minutes


def run(ctx):
    folder, config = ctx.new_folder("power-loss")
    settings.write(config, StartMode=1, RoundClock=0)
    kept = 0
    interrupted_writes = 0
    for record, offset in kill_moments(KILLS):
        before = logfile.read(folder, "dischrge.txt")
        before_backup = logfile.read(folder, "dischrge.bak")
        app = ctx.start(folder, config, RATE)
        # The restart clears what a write cut short by the last kill left behind.
        assert logfile.temporary_files(folder) == [], logfile.temporary_files(folder)
        today = logfile.date_text(app.today)
        try:
            seen = watch_and_kill(app, folder, record, offset)
        finally:
            app.close()
        interrupted_writes += len(logfile.temporary_files(folder))
        if check_files(folder, before, before_backup, seen, today):
            kept += 1
    # The last restart loads what the kills left behind.
    app = ctx.start(folder, config, RATE)
    assert logfile.temporary_files(folder) == [], logfile.temporary_files(folder)
    app.menu("Beenden")
    assert app.wait_exit() == 0
    entries = logfile.read(folder, "dischrge.txt")
    assert len(entries) == kept, (len(entries), kept)
    ctx.note(f"{KILLS} kills, {kept} runs kept in the log, "
             f"{interrupted_writes} writes cut short")
