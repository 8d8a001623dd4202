# Screenshots of a program's windows, taken under Xvfb with ImageMagick
# while the program holds each window still; sourced by the
# take_screenshots.sh scripts. The program and this helper meet through
# files on drive C: of the screenshot prefix: for its Nth window the program
# writes cg_shot_readyN, holding "GEOMETRY" or "NAME GEOMETRY" (the part of
# the screen to take), and waits for cg_shot_doneN; cg_shot_end, or its end,
# says that no window follows.
#
#   take_screenshots BUILD_ROOT PROGRAM [NAME...]
#
# BUILD_ROOT is the build root ("" for the repository's build), PROGRAM the
# program's path below it (tests/e2e/builder/builder_screenshot.exe); the
# Nth NAME names the Nth window when the program does not name it itself.
# Writes docs/screenshots/NAME.png. CG_SHOT_SETTLE is how many seconds to
# let a window paint after it is ready (default none).

take_screenshots() {
  local root=$1 program=$2
  shift 2
  local repo
  repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  root=$(cd "${root:-$repo/build}" && pwd)
  local exe
  exe=$(find "$root" -path "*$program" | head -n 1)
  [ -n "$exe" ] || { echo "build $(basename "$program" .exe) first" >&2; return 1; }
  local out=$repo/docs/screenshots
  mkdir -p "$out"
  local inner
  inner=$(mktemp)
  cat >"$inner" <<'INNER'
set -eu
drive=$CG_WINEPREFIX/drive_c
rm -f "$drive"/cg_shot_*
# Xvfb has no window manager: Wine draws the frames and captions itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
read -r -a names <<<"$NAMES"
wine "$EXE" & pid=$!
step=1
while :; do
  ready=$drive/cg_shot_ready$step
  for _ in $(seq 1200); do
    [ -s "$ready" ] || [ -e "$drive/cg_shot_end" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$ready" ]; then
    # A program that names no window ends after the last name.
    if [ "$step" -le "${#names[@]}" ]; then
      echo "window $step (${names[$((step - 1))]}) did not come" >&2
      kill $pid 2>/dev/null
      exit 1
    fi
    break
  fi
  read -r first second <"$ready" || true
  if [ -n "${second:-}" ]; then
    name=$first geometry=$second
  else
    name=${names[$((step - 1))]:-} geometry=$first
  fi
  [ -n "$name" ] || { echo "window $step has no name" >&2; kill $pid; exit 1; }
  sleep "${CG_SHOT_SETTLE:-0}"
  import -window root -crop "$geometry" +repage "$OUT/$name.png"
  echo "screenshot: $OUT/$name.png"
  touch "$drive/cg_shot_done$step"
  step=$((step + 1))
done
wait $pid
INNER
  # A prefix of its own: the frame setting must not reach the test runs.
  local status=0
  CG_WINEPREFIX=$root/wine-screenshots EXE=$exe OUT=$out NAMES="$*" \
    "$repo/scripts/wine-run" --session bash "$inner" || status=$?
  rm -f "$inner"
  return $status
}
