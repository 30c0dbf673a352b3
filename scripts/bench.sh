#!/usr/bin/env bash
# The performance budget in one command: builds build-bench/ (optimised), measures Zellwart side
# by side with its baselines in the same run and prints the table of ratios (also kept in
# build-bench/bench-results/table.md). Takes about an hour (the steady load 24 minutes of it);
# starts an X server of its own (Xvfb on a display it picks itself) for the programs it measures
# on a desktop.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/install-deps.sh bench

build="$root/build-bench"
out="$build/bench-results"
scripts/build.sh "$build" -DZELLWART_TESTS=OFF
rm -rf "$out"
mkdir -p "$out"
export ZELLWART_BENCH_OUT="$out"

# Xvfb picks a free display itself (-displayfd) and says which: other X servers on the machine
# (xvfb-run -a starts at :99 and collides with them) are never touched.
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"

desktop() {
  python3 "$root/scripts/bench-desktop.py" "$@"
}

echo "== start-up and memory"
desktop startup "$build/zellwart" "$build/bench/minimal/MinimalWindow" 7 | tee "$out/startup.txt"
echo "== processor share"
desktop cpu "$build/zellwart" 30 10 66 | tee "$out/cpu.txt"
echo "== processor share with a battery source"
desktop battery "$build/zellwart" 66 | tee "$out/battery.txt"
echo "== steady load (8 minutes for each of 6, 10 and 14 W)"
python3 "$root/scripts/bench-steady-load.py" "$build/zellwart" | tee "$out/steady-load.txt"
echo "== wake-ups at rest (ten minutes, all sources at once)"
desktop wakeups "$build/zellwart" "$build/bench/minimal/MinimalWindow" 600 | tee "$out/wakeups.txt"
echo "== instructions to the first settled paint (callgrind)"
"$build/bench/HistoryBenchmark" --write-history "$out/ten-years.db" 10
desktop instructions "$build/zellwart" "$build/bench/minimal/MinimalWindow" "$out/ten-years.db" \
  | tee "$out/instructions.txt"
rm -f "$out/ten-years.db"
echo "== minute record"
"$build/bench/MinuteRecordBenchmark" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true | tee "$out/minute.txt"
echo "== log file"
"$build/bench/LogFileBenchmark" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  | tee "$out/logfile.txt"
echo "== history"
"$build/bench/HistoryBenchmark" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  | tee "$out/history.txt"
echo "== report"
"$build/bench/ReportBenchmark" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  | tee "$out/report.txt"
echo "== list dialog and chart"
for name in ListDialogBenchmark ChartBenchmark; do
  if [[ -x "$build/bench/$name" ]]; then
    "$build/bench/$name" --benchmark_out="$out/$name.json" --benchmark_out_format=json \
      | tee "$out/$name.txt"
  fi
done
echo "== leaks (valgrind)"
desktop leaks "$build/zellwart" "$root/scripts/valgrind-desktop.supp" | tee "$out/leaks.txt"

python3 "$root/scripts/bench-table.py" "$out" | tee "$out/table.md"
