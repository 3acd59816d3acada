#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch folder (no system install) and
# plays a level from there to a screenshot. Then takes that level out of the unpacked
# copy and expects the game to fail: so the run really used its own installed assets,
# not the source tree's.
#   deb_runs_unpacked.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/tarnel_*.deb)
dpkg-deb --field "$deb" Depends | grep -q libsdl2-2.0-0 ||
  { echo "the package does not depend on SDL2"; exit 1; }
dpkg-deb -x "$deb" "$work/root"

game="$work/root/usr/bin/tarnel"
for f in usr/share/applications/tarnel.desktop usr/share/icons/hicolor/scalable/apps/tarnel.svg \
         usr/share/tarnel/rooms/order.txt; do
  [ -f "$work/root/$f" ] || { echo "the package lacks $f"; exit 1; }
done

export SDL_AUDIODRIVER=dummy
"$game" --data-dir "$work/data" --room M1L1 --frames 60 --screenshot "$work/shot.png"
[ "$(stat -c %s "$work/shot.png")" -gt 10000 ] || { echo "no picture from the unpacked game"; exit 1; }

rm "$work/root/usr/share/tarnel/rooms/M1L1.tmx"
if "$game" --headless --data-dir "$work/data" --room M1L1 --frames 5 >/dev/null 2>&1; then
  echo "the unpacked game still found M1L1 with its own copy gone: it reads another assets folder"
  exit 1
fi
echo "the unpacked package plays M1L1"
