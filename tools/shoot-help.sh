#!/usr/bin/env bash
# Refreshes the pictures of the help file (help/images/) from the real program under Xvfb:
# the main window's pages and menus with the sample leaderboard open (tools/screenshot.sh) and
# every dialog (tools/shoot-dialogs.sh), cut out and saved as palette PNGs; and the window on
# screens of 96, 144 and 192 DPI, for the help and the README (docs/dpi-*.png).
# Usage: tools/shoot-help.sh        (then rebuild: the help file takes the new pictures)
# Nothing started here outlives the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORNAMO_BUILD_DIR:-$root/build}
images="$root/help/images"
work="$build/shots/help"
rm -rf "$work"
mkdir -p "$work" "$images"
cmake --build "$build" --target ornamo Pictra sample_templates dialog_gallery layout_diagrams >/dev/null

# The main window at 1200 x 720: wide enough for every control at its place.
for page in edit preview code file-menu edit-menu; do
  ORNAMO_SHOT_OPEN='Samples\leaderboard.atp' "$root/tools/screenshot.sh" "$work/main-$page.png" 1200 720 "$page" >/dev/null
done
# The layout check: its window over the code page, with a template that breaks each rule;
# and the program's own drawings of a layout that breaks each rule and one that does not.
"$root/tools/wine-build-step.sh" "$build" "$build/tests/bin/layout_diagrams.exe" "$work/" >/dev/null
ORNAMO_SHOT_COPY="$work/layout-check.atp" ORNAMO_SHOT_OPEN='layout-check.atp' \
  "$root/tools/screenshot.sh" "$work/main-layout-check.png" 1200 720 layout-check >/dev/null
# The same window on screens of 96, 144 and 192 DPI, each 1200 x 720 device-independent
# pixels (the README shows them whole, the help the top left corner of each).
for dpi in 96 144 192; do
  ORNAMO_SHOT_DPI=$dpi ORNAMO_SHOT_OPEN='Samples\leaderboard.atp' "$root/tools/screenshot.sh" \
    "$work/dpi-$dpi.png" $((1200 * dpi / 96)) $((720 * dpi / 96)) >/dev/null
done
"$root/tools/shoot-dialogs.sh" shell "$work/shell.png" >/dev/null
"$root/tools/shoot-dialogs.sh" props "$work/props.png" >/dev/null

# Window pictures have few colours: a palette of 256 keeps them exact or nearly so, at a
# fraction of the size. No time stamps, so unchanged pictures stay unchanged files.
save() {
  local from=$1 to=$2
  shift 2
  convert "$work/$from" "$@" +repage +dither -colors 256 -strip \
    -define png:exclude-chunks=date,time PNG8:"$images/$to"
  echo "help/images/$to"
}
save main-edit.png main-window.png
save main-preview.png preview-page.png
save main-code.png code-page.png
save main-file-menu.png file-menu.png -crop 430x300+0+0
save main-edit-menu.png edit-menu.png -crop 430x300+0+0
for dpi in 96 144 192; do
  save "dpi-$dpi.png" "dpi-$dpi.png" -crop "$((560 * dpi / 96))x$((200 * dpi / 96))+0+0"
  convert "$work/dpi-$dpi.png" +dither -colors 256 -strip -define png:exclude-chunks=date,time \
    PNG8:"$root/docs/dpi-$dpi.png"
  echo "docs/dpi-$dpi.png"
done
# The editing canvas with its rulers and the sample with its tagline selected.
save main-edit.png edit-canvas.png -crop 830x225+24+196
save main-layout-check.png layout-check-window.png -crop 502x334+679+117
save main-layout-check.png layout-count.png -crop 340x80+850+616
for rule in aligned label appeal covered; do
  for case in warns passes; do
    save "layout-$rule-$case.bmp" "layout-$rule-$case.png"
  done
done
for set in shell props; do
  while read -r name left top right bottom; do
    save "$set.png" "dialog-$name.png" -crop "$((right - left))x$((bottom - top))+$left+$top"
  done <"$work/$set.txt"
done
