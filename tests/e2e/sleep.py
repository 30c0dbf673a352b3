"""Sleep during a run: logind (python3-dbusmock on a private system bus) announces the sleep,
the program is held (SIGSTOP) while its sped-up clock goes on, as a suspended machine's wall
clock does, then continued and told of the wake: the log holds only the minutes it was awake."""

import os
import signal
import time

import logfile
import settings
from battery import FakeBattery
from desktop import wait_for

# A fake minute lasts three real seconds; the program is held for four fake minutes.
RATE = 20
MINUTE = 60 / RATE
HELD = 4 * MINUTE


def minutes(folder):
    return (logfile.read(folder, "dischrge.txt") or [(0, "")])[-1][0]


def run(ctx):
    fake = FakeBattery("logind")
    try:
        folder, config = ctx.new_folder("sleep")
        settings.write(config, StartMode=1)
        app = ctx.start(folder, config, RATE, extra_env=fake.env())
        fake.command("locked")  # the program listens to logind and holds its delay lock
        app.click_toolbar("START")
        wait_for("the second minute record", lambda: minutes(folder) >= 2, timeout=5 * MINUTE)

        # Answered once the program has let go of its lock: its record is made by then.
        fake.command("sleep")
        before = minutes(folder)
        os.kill(app.pid, signal.SIGSTOP)
        try:
            time.sleep(HELD)
        finally:
            os.kill(app.pid, signal.SIGCONT)
        # Awake again before logind says so, as after a real resume: nothing is counted yet.
        time.sleep(MINUTE / 2)
        assert minutes(folder) == before, (minutes(folder), before)
        fake.command("wake")

        wait_for("the first record after the wake", lambda: minutes(folder) > before,
                 timeout=3 * MINUTE)
        assert minutes(folder) == before + 1, (minutes(folder), before)
        ctx.shot(app.main, "sleep-after-wake.png")
        app.click_toolbar("STOP")
        app.answer("Entladung stoppen", "Ja")
        entries = logfile.read(folder, "dischrge.txt")
        assert len(entries) == 1 and before + 1 <= entries[0][0] <= before + 2, (entries, before)
        app.menu("Beenden")
        assert app.wait_exit() == 0
    finally:
        fake.stop()
