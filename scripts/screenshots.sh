#!/usr/bin/env bash
# Saves a PNG of every window of the demo wizard into docs/screenshots/: the splash with its
# preparing box, pages 1 to 5 with the side panel, the cancel question and the overwrite
# question, each as a user sees it (title bar, frame, and the windows it owns at their places);
# then Vostal's window and its backup and restore questions; then the installed front end,
# Quarnel's window, its open-file dialog and messages, and the front end after the re-link.
# The full-screen background window behind the wizard is not among them: it is never the active
# window, and a shot pictures only the active window and the windows it owns. Builds what it
# needs with the default preset (SCREENSHOTS_BUILD_DIR=dir builds into another folder with the
# same settings), then installs the demo twice, offscreen, into a machine of its own that it
# removes at the end: the first run walks the pages, the second meets the readme of the first
# and asks. Those pictures are composed by the automation; every window that the real-display
# test walks (scripts/display-test.sh) is then taken again from a real X display (Xvfb with
# the openbox window manager, xwd), frame and title bar as the window manager draws them, and
# replaces the composed one: the splash, pages 1, 2, 3 and 5, the cancel question, the
# uninstaller's window before and after, Vostal's window and questions, Quarnel's window, its
# message and its open-file dialog.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/automation.sh

build="${SCREENSHOTS_BUILD_DIR:-build}"
cmake --preset default -B "$build" >/dev/null
cmake --build "$build" --target setup mkpackage lorvane-machine demo_lorvane demo_database_files \
  Vostal Quarnel
package=$(bash scripts/demo-package.sh "$build")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/xdg" "$work/shots"
chmod 700 "$work/xdg"

walk() {
  bash scripts/demo-walk.sh "$work/shots" "$@" > "$work/walk.txt"
  rm -f "$work/ui.log"
  LORVANE_MACHINE="$work/machine" XDG_RUNTIME_DIR="$work/xdg" \
    automated offscreen "$work/walk.txt" "$work/ui.log" "$package" 2>/dev/null ||
    { cat "$work/ui.log" >&2; echo "screenshots: setup failed" >&2; exit 1; }
}
walk
# The second run keeps only the overwrite question of its pictures.
mkdir -p "$work/first"
mv "$work/shots/"*.png "$work/first/"
walk --reinstall
mv "$work/shots/question-overwrite.png" "$work/first/"

# Vostal's window and its two questions, in the installed demo.
LORVANE_MACHINE="$work/machine" bash scripts/demo-backup.sh "$build" "$work/first" >/dev/null
# Then the front end, Quarnel's window and messages, and the front end after the re-link.
mkdir -p "$work/relink"
LORVANE_MACHINE="$work/machine" XDG_RUNTIME_DIR="$work/xdg" QT_QPA_PLATFORM=offscreen \
  bash scripts/demo-relink.sh "$build" 'C:\Program Files\Lorvane' "$work/relink" >/dev/null
mv "$work/relink/"*.png "$work/first/"

mkdir -p docs/screenshots
rm -f docs/screenshots/*.png
cp "$work/first/"*.png docs/screenshots/
bash scripts/display-test.sh --shots docs/screenshots setup vevove vostal quarnel
ls -l docs/screenshots/
