"""The figures for a fleet on the real binary: --export-metrics without a display, read back by
python3-prometheus-client's OpenMetrics and Prometheus text parsers and served by a real
prometheus-node-exporter through its textfile collector; then the running program keeping the
file of its settings up to date with its clock sped up."""

import importlib.util
import os
import socket
import subprocess
import sys
import urllib.request

import history_views
from desktop import stop_process, wait_for

EXPORTER = "/usr/bin/prometheus-node-exporter"


def _families(text, parser):
    return {f.name: f for f in parser(text)}


def _value(families, name, **labels):
    for sample in families[name].samples:
        if sample.name == name and sample.labels == labels:
            return sample.value
    raise AssertionError(f"no sample {name}{labels}")


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _check_figures(families, folder):
    assert _value(families, "zellwart_runs", mode="discharge") == 3
    assert _value(families, "zellwart_runs", mode="countdown") == 0
    assert _value(families, "zellwart_last_run_minutes", mode="discharge") == 132
    assert _value(families, "zellwart_average_run_minutes", mode="discharge") == 141
    # No battery here: the wear is the history's latest daily sample.
    ratio = _value(families, "zellwart_battery_full_design_ratio")
    assert abs(ratio - (53 - 12 * 0.4) / 57) < 1e-9, ratio
    assert _value(families, "zellwart_program", version="1.0", folder=folder + "/") == 1


def run(ctx):
    if not importlib.util.find_spec("prometheus_client"):
        # Debian's python3-prometheus-client belongs to the system's Python; it is pure Python.
        sys.path.append("/usr/lib/python3/dist-packages")
    from prometheus_client.openmetrics.parser import text_string_to_metric_families as openmetrics
    from prometheus_client.parser import text_string_to_metric_families as prometheus

    base, config = ctx.new_folder("metrics")
    # A folder whose name needs escaping in a label.
    folder = os.path.join(base, 'lab "A" \\ 2')
    os.makedirs(folder)
    history_views.write_history(folder)
    history_views.write_log(folder)
    collected = os.path.join(ctx.work, "metrics", "textfile")
    os.makedirs(collected)
    target = os.path.join(collected, "zellwart.prom")

    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_CONFIG_HOME"] = config
    result = subprocess.run([ctx.binary, "--export-metrics", target], cwd=folder, env=env,
                            capture_output=True, timeout=30)
    assert result.returncode == 0, result.stderr
    with open(target, encoding="utf-8") as f:
        text = f.read()
    with open(os.path.join(ctx.artifacts, "metrics-zellwart.prom"), "w", encoding="utf-8") as f:
        f.write(text)
    _check_figures(_families(text, openmetrics), folder)
    _check_figures(_families(text, prometheus), folder)
    assert not [n for n in os.listdir(collected) if n != "zellwart.prom"], os.listdir(collected)

    # A folder whose name is not UTF-8 (Latin-1 "café"): its label gets U+FFFD, so that the
    # collector still takes the file.
    odd = os.path.join(os.fsencode(base), b"caf\xe9")
    os.makedirs(odd)
    odd_target = os.path.join(ctx.work, "metrics", "odd.prom")
    result = subprocess.run([ctx.binary, "--export-metrics", odd_target], cwd=odd, env=env,
                            capture_output=True, timeout=30)
    assert result.returncode == 0, result.stderr
    with open(odd_target, "rb") as f:
        odd_text = f.read().decode("utf-8")
    for parser in (openmetrics, prometheus):
        label = _families(odd_text, parser)["zellwart_program"].samples[0].labels["folder"]
        assert label == base + "/caf\ufffd/", label

    port = _free_port()
    exporter = subprocess.Popen(
        [EXPORTER, f"--web.listen-address=127.0.0.1:{port}", "--collector.disable-defaults",
         "--collector.textfile", f"--collector.textfile.directory={collected}"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def scrape():
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{port}/metrics", timeout=5) as r:
                    return r.read().decode()
            except OSError:
                return None
        page = wait_for("node_exporter's /metrics", scrape, timeout=20)
    finally:
        stop_process(exporter)
    with open(os.path.join(ctx.artifacts, "metrics-node-exporter.txt"), "w",
              encoding="utf-8") as f:
        f.write(page)
    served = _families(page, prometheus)
    assert _value(served, "node_textfile_scrape_error") == 0
    _check_figures(served, folder)

    # The running program writes the file of its settings at start and every ten minutes: at
    # sixty times the clock's speed that is ten seconds.
    live = os.path.join(collected, "live.prom")
    with open(os.path.join(config, "zellwart.ini"), "w", encoding="utf-8") as f:
        f.write(f"[Export]\nMetricsFile={live}\n")
    app = ctx.start(folder, config, rate=60)
    wait_for("the metrics file at start", lambda: os.path.exists(live), timeout=10)
    os.remove(live)
    wait_for("the metrics file ten minutes later", lambda: os.path.exists(live), timeout=30)
    with open(live, encoding="utf-8") as f:
        _check_figures(_families(f.read(), openmetrics), folder)
    app.desktop.activate(app.main)
    app.desktop.key("alt+F4")
    assert app.wait_exit() == 0
