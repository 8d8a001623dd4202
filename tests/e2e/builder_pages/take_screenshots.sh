#!/usr/bin/env bash
# Screenshots of the builder's item pages with items in them and of every
# item dialog, in Korean, taken under Xvfb with ImageMagick while
# item_pages_screenshot.exe holds each window still.
#
#   tests/e2e/builder_pages/take_screenshots.sh [BUILD_ROOT]   (default build)
#
# Writes docs/screenshots/builder_*.png of those pages and dialogs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
root=$(cd "${1:-$repo/build}" && pwd)
exe=$(find "$root" -path '*tests/e2e/builder_pages/item_pages_screenshot.exe' | head -n 1)
[ -n "$exe" ] || { echo "build item_pages_screenshot first" >&2; exit 1; }
out=$repo/docs/screenshots
mkdir -p "$out"
# A prefix of its own: the frame setting below must not reach the test runs.
export CG_WINEPREFIX=$root/wine-screenshots

inner=$(mktemp)
cat >"$inner" <<'INNER'
set -eu
drive=$CG_WINEPREFIX/drive_c
rm -rf "$drive"/cg_shot_* "$drive"/cg_item_shots
# Xvfb has no window manager: Wine draws the frames and captions itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
wine "$EXE" & pid=$!
step=1
while :; do
  for _ in $(seq 900); do
    [ -s "$drive/cg_shot_ready$step" ] || [ -s "$drive/cg_shot_end" ] && break
    sleep 0.1
  done
  [ -s "$drive/cg_shot_ready$step" ] || break
  read -r name geometry <"$drive/cg_shot_ready$step" || true
  import -window root -crop "$geometry" +repage "$OUT/$name.png"
  touch "$drive/cg_shot_done$step"
  step=$((step + 1))
done
wait $pid
INNER
EXE=$exe OUT=$out "$repo/scripts/wine-run" --session bash "$inner"
status=$?
rm -f "$inner"
ls -l "$out"/builder_*.png
exit $status
