#!/usr/bin/env bash
# Installs what is missing, builds Zellwart and runs every test headless, builds it once more
# with clang, then runs the tests again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and then the end-to-end tests of the real binary under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# The CI (.ci/run sets ZELLWART_CI) treats compiler warnings as errors; elsewhere they are shown.
werror=OFF
if [ -n "${ZELLWART_CI:-}" ]; then werror=ON; fi

scripts/build.sh build -DZELLWART_WERROR=$werror
(cd build && ctest --output-on-failure -j "$jobs")

# A second compiler sees other faults: the program and its tests build with clang too (not run
# again, the builds above run every test).
CC=clang CXX=clang++ scripts/build.sh build-clang -DZELLWART_BENCH=OFF -DZELLWART_WERROR=$werror

scripts/build.sh build-sanitize -DZELLWART_SANITIZE=ON -DZELLWART_BENCH=OFF -DZELLWART_WERROR=$werror
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

# End-to-end: the real binary on a private X desktop, driven by mouse and keyboard.
python3 tests/e2e/run_e2e.py --binary build/zellwart --artifacts build/e2e-artifacts
echo "All tests passed."
