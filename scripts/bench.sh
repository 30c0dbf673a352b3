#!/usr/bin/env bash
# The performance budget in one command: builds build-bench/ (optimised), measures Zellwart side
# by side with its baselines in the same run and prints the table of ratios (also kept in
# build-bench/bench-results/table.md). Takes about 35 minutes (the steady load alone 24); needs
# an X server only for the
# programs it starts under its own xvfb-run.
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

desktop() {
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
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
echo "== log file"
"$build/bench/LogFileBenchmark" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  | tee "$out/logfile.txt"
echo "== history"
"$build/bench/HistoryBenchmark" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  | tee "$out/history.txt"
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
