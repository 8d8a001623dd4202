#!/usr/bin/env bash
# Screenshots of the builder's window in Korean, taken under Xvfb with
# ImageMagick while builder_screenshot.exe holds each window open.
#
#   tests/e2e/builder/take_screenshots.sh [BUILD_ROOT]   (default build)
#
# Writes docs/screenshots/builder_*.png.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/screenshots.sh"
take_screenshots "${1:-}" tests/e2e/builder/builder_screenshot.exe \
  builder_general builder_new_project builder_about builder_registry_folder builder_progress \
  builder_completion builder_window builder_bitmap_chooser builder_background_preview \
  builder_info builder_text_editor \
  builder_shortcuts builder_shortcut_add builder_shortcut_modify \
  builder_other_files builder_other_file_add builder_other_file_modify \
  builder_registry builder_registry_item_add builder_registry_item_modify \
  builder_ini builder_ini_item_add builder_ini_item_modify \
  builder_run builder_uninstall
