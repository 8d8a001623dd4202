#!/usr/bin/env bash
# Screenshots of the builder's item pages with items in them and of every
# item dialog, in Korean, taken under Xvfb with ImageMagick while
# item_pages_screenshot.exe holds each window still (it names each one).
#
#   tests/e2e/builder_pages/take_screenshots.sh [BUILD_ROOT]   (default build)
#
# Writes docs/screenshots/builder_*.png of those pages and dialogs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/screenshots.sh"
root=$(cd "${1:-$here/../../../build}" && pwd)
# The folder the program fills with its items, left by an earlier run.
rm -rf "$root/wine-screenshots/drive_c/cg_item_shots"
take_screenshots "$root" tests/e2e/builder_pages/item_pages_screenshot.exe
