"""A real PulseAudio (a null sink) that freezes during a countdown's last minutes and comes back
after the run has ended: the beeps of the frozen minute are never played, none comes after the
run, and the next run beeps again. The server's own log of new sink inputs (pactl subscribe)
counts what it played."""

import os
import shutil
import signal
import subprocess
import threading
import time

import settings
from desktop import stop_process, wait_for

RATE = 6  # a program minute is ten seconds


class PulseServer:
    """pulseaudio on a socket of its own with a null sink, and a count of the sounds it plays."""

    def __init__(self, folder):
        self.socket = os.path.join(folder, "native")
        env = dict(os.environ, XDG_RUNTIME_DIR=folder, HOME=folder, PULSE_SERVER="")
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
             "--use-pid-file=no", "-L", "module-null-sink",
             "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.address = "unix:" + self.socket
        self._lock = threading.Lock()
        self._played = 0
        self._watch = None
        try:
            wait_for("pulseaudio's socket", lambda: subprocess.run(
                ["pactl", "info"], env=dict(env, PULSE_SERVER=self.address),
                capture_output=True).returncode == 0, timeout=20)
            self._watch = subprocess.Popen(["pactl", "subscribe"], text=True,
                                           env=dict(env, PULSE_SERVER=self.address),
                                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            threading.Thread(target=self._count, daemon=True).start()
        except BaseException:
            self.stop()
            raise

    def _count(self):
        for line in self._watch.stdout:
            if "'new' on sink-input" in line:
                with self._lock:
                    self._played += 1

    def played(self):
        with self._lock:
            return self._played

    def freeze(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def stop(self):
        if self.process.poll() is None:
            self.resume()
        for process in (self._watch, self.process):
            stop_process(process)


def run(ctx):
    assert shutil.which("pulseaudio"), "pulseaudio is not installed"
    folder, config = ctx.new_folder("sound-resume")
    settings.write(config, StartMode=0, Automatic=0, Downtime=3)
    server = PulseServer(os.path.join(ctx.work, "sound-resume"))
    try:
        app = ctx.start(folder, config, RATE, extra_env={"PULSE_SERVER": server.address})
        # Two minutes remain: nine beeps, each a sound of the server.
        app.click_toolbar("START")
        app.wait_clock("00:02")
        wait_for("nine beeps played", lambda: server.played() == 9, timeout=10)

        # Frozen through the next minute, whose beeps cannot be played in it; the run ends.
        server.freeze()
        app.wait_clock("00:01")
        time.sleep(1)
        app.click_toolbar("STOP")
        app.answer("Countdown stoppen", "Ja")
        wait_for("the clock window to close", lambda: app.clock_title() is None)
        server.resume()
        time.sleep(4)
        assert server.played() == 9, f"{server.played() - 9} stale beeps after the run"

        # The server is back: the next run's beeps are heard.
        app.click_toolbar("START")
        app.wait_clock("00:02")
        wait_for("the next run's beeps", lambda: server.played() == 18, timeout=10)
        app.click_toolbar("STOP")
        app.answer("Countdown stoppen", "Ja")
        time.sleep(1)
        assert server.played() == 18, server.played()
        app.menu("Beenden")
        assert app.wait_exit() == 0, "zellwart did not end cleanly"
    finally:
        server.stop()
