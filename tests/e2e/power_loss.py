"""Power loss: a discharge run killed with SIGKILL at many moments around its minute records,
the program restarted in the same folder each time, and the log files checked after each. Then
the same for a log that is a symbolic link into another folder, and kills at each system call
of a minute record (strace), once where the old log becomes the backup by a hard link and once
as on a file system without hard links, where the backup is a copy."""

import os
import subprocess
import time

import logfile
import settings
from desktop import wait_for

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
    """before_file is the log as the run found it (None when there was none); seen is None when
    nobody watched the run."""
    before = before_file or []
    log = logfile.read(folder, "dischrge.txt") or []
    backup = logfile.read(folder, "dischrge.bak")
    assert log[:len(before)] == before, "an earlier entry is missing"
    if len(log) == len(before):
        # Killed before the run's first record was written.
        assert not seen, f"record {seen} was seen but is not in the file"
        # The kill may have come between the backup copy and the save.
        assert backup in (before_backup, before_file), f"backup {backup} changed without a record"
        return 0
    assert len(log) == len(before) + 1, f"{len(log) - len(before)} entries added by one run"
    minutes, date = log[-1]
    assert date == today, date
    # The kill may have come after a record that the watcher had no time to see.
    assert minutes >= 1 and (seen is None or minutes in (seen, seen + 1)), (minutes, seen)
    earlier = before + [(minutes - 1, today)] if minutes > 1 else before_file
    # Killed between the backup copy and the save, both files hold the previous record.
    assert backup in (earlier, log), f"backup {backup} is neither {earlier} nor {log}"
    return minutes


def timed_kills(ctx, folder, config, count, linked=""):
    """count kills at moments around the first two records; returns the runs kept. With linked,
    the log is a link to that file, whose folder must stay free of temporary files too."""
    kept = 0
    interrupted_writes = 0
    for record, offset in kill_moments(count):
        before = logfile.read(folder, "dischrge.txt")
        before_backup = logfile.read(folder, "dischrge.bak")
        app = ctx.start(folder, config, RATE)
        # The restart clears what a write cut short by the last kill left behind.
        assert logfile.temporary_files(folder) == [], logfile.temporary_files(folder)
        if linked:
            assert logfile.temporary_files(os.path.dirname(linked)) == []
        today = logfile.date_text(app.today)
        try:
            seen = watch_and_kill(app, folder, record, offset)
        finally:
            app.close()
        interrupted_writes += len(logfile.temporary_files(folder))
        if check_files(folder, before, before_backup, seen, today):
            kept += 1
        if linked:
            assert os.path.islink(os.path.join(folder, "dischrge.txt")), "the log lost its link"
    return kept, interrupted_writes


# The system calls of the first two minute records that change the files, in the order they
# come: the new log's flush, the old log's second name for the backup and its rename, the new
# log's rename and the folder's flush. Without hard links the backup is a copy: its own flush
# and rename come before the log's. A kill falls on each.
STEPS = [("fsync", n) for n in (1, 2, 3, 4)] + [("renameat", n) for n in (1, 2, 3, 4)]
LINK_STEPS = [("linkat", n) for n in (1, 2)]


def traced(pid):
    with open(f"/proc/{pid}/status") as status:
        return any(line.startswith("TracerPid:") and line.split()[1] != "0" for line in status)


def step_kill(ctx, folder, config, call, when, links):
    """Kills the program at the when-th call of the kind after the run's start; returns whether
    the run kept a record. Without links, every hard link fails as on FAT."""
    before = logfile.read(folder, "dischrge.txt")
    before_backup = logfile.read(folder, "dischrge.bak")
    app = ctx.start(folder, config, RATE)
    assert logfile.temporary_files(folder) == [], logfile.temporary_files(folder)
    today = logfile.date_text(app.today)
    calls = f"{call},linkat" if call != "linkat" else call
    command = ["strace", "-qq", "-f", "-p", str(app.pid), "-o", "/dev/null", "-e",
               f"trace={calls}", "-e", f"inject={call}:signal=SIGKILL:when={when}"]
    if not links:
        command += ["-e", "inject=linkat:error=EPERM"]
    tracer = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("strace to attach", lambda: traced(app.pid), timeout=10)
        app.click_toolbar("START")
        assert app.wait_exit(4 * MINUTE + 10) is not None
    finally:
        tracer.terminate()
        tracer.wait()
        app.close()
    return check_files(folder, before, before_backup, None, today)


def run(ctx):
    folder, config = ctx.new_folder("power-loss")
    settings.write(config, StartMode=1, RoundClock=0)
    kept, interrupted_writes = timed_kills(ctx, folder, config, KILLS)
    # Kills at each step of the records, with links and without.
    steps = 0
    for links in (True, False):
        for call, when in STEPS + (LINK_STEPS if links else []):
            if step_kill(ctx, folder, config, call, when, links):
                kept += 1
            steps += 1
    # The last restart loads what the kills left behind.
    app = ctx.start(folder, config, RATE)
    assert logfile.temporary_files(folder) == [], logfile.temporary_files(folder)
    app.menu("Beenden")
    assert app.wait_exit() == 0
    entries = logfile.read(folder, "dischrge.txt")
    assert len(entries) == kept, (len(entries), kept)

    # A log that is a link into another folder: the link stays, its target is replaced, and the
    # old target becomes the backup.
    linked_folder, linked_config = ctx.new_folder("power-loss-linked")
    settings.write(linked_config, StartMode=1, RoundClock=0)
    synced = os.path.join(os.path.dirname(linked_folder), "synced")
    os.makedirs(synced)
    target = os.path.join(synced, "runs.txt")
    logfile.write(synced, "runs.txt", [])
    os.symlink(target, os.path.join(linked_folder, "dischrge.txt"))
    linked_kept, _ = timed_kills(ctx, linked_folder, linked_config, KILLS // 4, linked=target)
    assert len(logfile.read(synced, "runs.txt")) == linked_kept
    ctx.note(f"{KILLS} timed kills and {steps} at system calls, {kept} runs kept in the log, "
             f"{interrupted_writes} writes cut short; {KILLS // 4} kills with a linked log")
