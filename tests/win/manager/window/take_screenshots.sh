#!/usr/bin/env bash
# Screenshots of Rosterkeep with two filled panes, taken under Xvfb with
# ImageMagick while rosterkeep_screenshot.exe holds the window open.
#
#   tests/win/manager/window/take_screenshots.sh [BUILD_ROOT]   (default build)
#
# Writes docs/screenshots/rosterkeep.png and rosterkeep_info.png.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../support/screenshots.sh"
# The window says it is ready before its panes have painted their lists.
CG_SHOT_SETTLE=0.5 take_screenshots "${1:-}" tests/win/manager/window/rosterkeep_screenshot.exe \
  rosterkeep rosterkeep_info
