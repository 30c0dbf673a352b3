#!/usr/bin/env bash
# Installs what building, running and testing Zellwart needs on Debian 12, skipping what is there.
# With the argument "bench", also what scripts/bench.sh needs to drive the program on a desktop.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libudev-dev libxcb1-dev libsqlite3-dev qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation
  xvfb xauth
  openbox fluxbox xdotool faketime x11-utils imagemagick python3 strace
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop pulseaudio pulseaudio-utils
  dbus dbus-daemon dbus-session-bus-common python3-dbusmock python3-dbus python3-gi umockdev
  at-spi2-core python3-pyatspi
  gir1.2-umockdev-1.0 libumockdev0
  desktop-file-utils appstream lintian
  python3-prometheus-client prometheus-node-exporter
  python3-html5lib python3-lxml chromium
  weston qt6-wayland trayer dex
)
if [[ "${1:-}" == bench ]]; then
  packages+=(x11-apps valgrind)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
