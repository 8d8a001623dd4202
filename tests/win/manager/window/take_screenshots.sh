#!/usr/bin/env bash
# Screenshots of Rosterkeep with two filled panes, taken under Xvfb with
# ImageMagick while rosterkeep_screenshot.exe holds the window open.
#
#   tests/win/manager/window/take_screenshots.sh [BUILD_ROOT]   (default build)
#
# Writes docs/screenshots/rosterkeep.png and rosterkeep_info.png.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../../.." && pwd)
root=$(cd "${1:-$repo/build}" && pwd)
exe=$(find "$root" -path '*tests/win/manager/window/rosterkeep_screenshot.exe' | head -n 1)
[ -n "$exe" ] || { echo "build rosterkeep_screenshot first" >&2; exit 1; }
out=$repo/docs/screenshots
mkdir -p "$out"
# A prefix of its own: the frame setting below must not reach the test runs.
export CG_WINEPREFIX=$root/wine-screenshots

inner=$(mktemp)
cat >"$inner" <<'INNER'
set -eu
drive=$CG_WINEPREFIX/drive_c
rm -f "$drive"/cg_shot_*
# Xvfb has no window manager: Wine draws the frames and captions itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
wine "$EXE" & pid=$!
for step in 1 2; do
  for _ in $(seq 600); do [ -s "$drive/cg_shot_ready$step" ] && break; sleep 0.1; done
  [ -s "$drive/cg_shot_ready$step" ] || { echo "window did not come" >&2; kill $pid; exit 1; }
  sleep 0.5
  name=rosterkeep; [ $step = 2 ] && name=rosterkeep_info
  import -window root -crop "$(cat "$drive/cg_shot_ready$step")" +repage "$OUT/$name.png"
  touch "$drive/cg_shot_done$step"
done
wait $pid
INNER
EXE=$exe OUT=$out "$repo/scripts/wine-run" --session bash "$inner"
status=$?
rm -f "$inner"
ls -l "$out"/rosterkeep*.png
exit $status
