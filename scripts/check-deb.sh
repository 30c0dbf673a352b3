#!/usr/bin/env bash
# Checks the Debian package as a user of a fresh Debian 12 gets it: makes the package from a
# build folder, has lintian look it over, installs it with apt into a new Debian 12 root (debootstrap), validates its
# desktop entry and metainfo there, looks its icon up by name in the theme, and starts the
# program (from the desktop entry's command) under Xvfb. Needs root and the network; the first
# run takes some minutes.
#
#   scripts/check-deb.sh [build folder] [root folder]
set -euo pipefail
source="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$source/build}" && pwd)"
target="${2:-/tmp/zellwart-deb-check}"

for tool in debootstrap lintian; do
  if ! command -v $tool >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $tool
  fi
done
cmake "$build" >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/zellwart_*.deb | head -n 1)"
lintian --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings"

if [[ ! -x "$target/bin/bash" ]]; then
  debootstrap --variant=minbase bookworm "$target" http://deb.debian.org/debian >/dev/null
fi
cp "$deb" "$target/tmp/"
cp "$source/scripts/find-theme-icon.py" "$target/tmp/"
mount -t proc proc "$target/proc"
trap 'umount "$target/proc"' EXIT

chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  DEBIAN_FRONTEND=noninteractive deb="$(basename "$deb")" /bin/bash -euo pipefail -c '
cd /tmp
apt-get update -qq
apt-get install -y -qq "./$deb" >/dev/null
echo "installed: $(dpkg-query -W zellwart)"
# Tools of the check only, not of the program.
apt-get install -y -qq --no-install-recommends desktop-file-utils appstream python3 xvfb xauth \
  fontconfig >/dev/null
desktop-file-validate /usr/share/applications/zellwart.desktop
echo "desktop entry: valid"
appstreamcli validate --pedantic --no-net /usr/share/metainfo/org.zellwart.Zellwart.metainfo.xml
# Qt asks for "Sans Serif" for its menu bar; the package brings a font that answers it.
sans=$(fc-match -f "%{family}" "Sans Serif")
[[ $sans != *Mono* ]] || { echo "the menu bar would be drawn in $sans"; exit 1; }
echo "menu bar font: $sans"
python3 /tmp/find-theme-icon.py zellwart
zellwart --version
zellwart --help >/dev/null
set +e
zellwart --nonsense 2>/dev/null
[[ $? == 2 ]] || { echo "a wrong option does not end with 2"; exit 1; }
# Started as the menu starts it, the program keeps running until it is ended.
command=$(sed -n "s/^Exec=//p" /usr/share/applications/zellwart.desktop)
timeout 15 xvfb-run -a $command
code=$?
set -e
[[ $code == 124 ]] || { echo "zellwart ended by itself with $code"; exit 1; }
[[ -d /root/.local/share/zellwart ]] || { echo "no data folder"; exit 1; }
echo "zellwart ran from its desktop entry; its data folder is /root/.local/share/zellwart"
'
echo "The package checks out on a fresh Debian 12."
