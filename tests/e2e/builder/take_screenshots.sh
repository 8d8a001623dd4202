#!/usr/bin/env bash
# Screenshots of the builder's window in Korean, taken under Xvfb with
# ImageMagick while builder_screenshot.exe holds each window open.
#
#   tests/e2e/builder/take_screenshots.sh [BUILD_ROOT]   (default build)
#
# Writes docs/screenshots/builder_*.png.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
root=$(cd "${1:-$repo/build}" && pwd)
exe=$(find "$root" -path '*tests/e2e/builder/builder_screenshot.exe' | head -n 1)
[ -n "$exe" ] || { echo "build builder_screenshot first" >&2; exit 1; }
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
names=(builder_general builder_new_project builder_about builder_registry_folder
       builder_progress builder_completion builder_window builder_bitmap_chooser
       builder_background_preview builder_info builder_text_editor
       builder_shortcuts builder_shortcut_add builder_shortcut_modify
       builder_other_files builder_other_file_add builder_other_file_modify
       builder_registry builder_registry_item_add builder_registry_item_modify
       builder_ini builder_ini_item_add builder_ini_item_modify
       builder_run builder_uninstall)
for step in $(seq ${#names[@]}); do
  for _ in $(seq 1200); do
    [ -s "$drive/cg_shot_ready$step" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$drive/cg_shot_ready$step" ] || { echo "window $step did not come" >&2; kill $pid; exit 1; }
  import -window root -crop "$(cat "$drive/cg_shot_ready$step")" +repage \
    "$OUT/${names[$((step - 1))]}.png"
  touch "$drive/cg_shot_done$step"
done
wait $pid
INNER
EXE=$exe OUT=$out "$repo/scripts/wine-run" --session bash "$inner"
status=$?
rm -f "$inner"
ls -l "$out"/builder_*.png
exit $status
