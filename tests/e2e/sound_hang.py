"""A sound server that accepts and never answers: the countdown's last minutes beep, and still
the minute record comes on time and STOP is answered at once. On the real clock, because the
hang is the sound library's own timeout, which a sped-up clock would shorten."""

import os
import socket
import threading
import time

import logfile
import settings
from desktop import wait_for


class SilentServer:
    """A unix socket that takes every connection and never says a word."""

    def __init__(self, path):
        self.path = path
        self.connections = []
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(16)
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            self.connections.append(conn)

    def close(self):
        self.sock.close()
        for conn in self.connections:
            conn.close()


def run(ctx):
    folder, config = ctx.new_folder("sound-hang")
    # Two minutes by hand: the first minute record comes with ten beeps.
    settings.write(config, StartMode=0, Automatic=0, Downtime=2)
    server = SilentServer(os.path.join(ctx.work, "sound-hang", "pulse"))
    try:
        app = ctx.start(folder, config, 1, extra_env={"PULSE_SERVER": "unix:" + server.path})
        today = logfile.date_text(app.today)
        app.click_toolbar("START")
        app.wait_clock("00:02")
        started = time.monotonic()
        wait_for("the first minute record", lambda: logfile.read(folder, "countdwn.txt") == [(1, today)],
                 timeout=70)
        late = time.monotonic() - started - 60
        # The clock window shows the start a moment after the click that started the stopwatch.
        assert late < 2, f"the minute record came {late:.1f} s late"
        app.wait_clock("00:01", timeout=5)
        wait_for("the sound library to reach the server", lambda: server.connections, timeout=10)

        # The beeps hang in the sound server; the program answers at once.
        asked = time.monotonic()
        app.click_toolbar("STOP")
        app.answer("Countdown stoppen", "Ja", timeout=5)
        wait_for("the clock window to close", lambda: app.clock_title() is None, timeout=5)
        answered = time.monotonic() - asked
        assert answered < 5, f"STOP took {answered:.1f} s"
        ctx.note(f"record {late:+.1f} s after its minute, STOP answered in {answered:.1f} s")

        app.menu("Beenden")
        assert app.wait_exit(timeout=10) == 0, "zellwart did not end cleanly"
    finally:
        server.close()
