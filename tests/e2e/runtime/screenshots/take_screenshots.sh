#!/usr/bin/env bash
# Screenshots of the setup runtime's windows in English and Korean: the
# background, every wizard page, the replace and delete dialogs and the
# uninstall page, taken under Xvfb with ImageMagick while
# wizard_screenshot.exe holds each window still (it names each one).
#
#   tests/e2e/runtime/screenshots/take_screenshots.sh [BUILD_ROOT]   (default build)
#
# Writes docs/screenshots/runtime_*.png.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../support/screenshots.sh"
take_screenshots "${1:-}" tests/e2e/runtime/screenshots/wizard_screenshot.exe
