#!/usr/bin/env bash
# Installs what is missing, builds Zellwart and starts it in the current folder (its logs live there).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/zellwart"
