#!/usr/bin/env bash
# Backs up the installed demo's database file DB\DB.WMX through Vostal's window, as a user
# would, under the automation (offscreen), and prints where the backup went:
#   scripts/demo-backup.sh BUILD_DIR [SHOT_DIR]
# The machine is LORVANE_MACHINE's (else the default one), with the demo installed in
# <drive of the Windows folder>\Program Files\Lorvane. The backup goes into a stamped folder of
# <that drive>\数据备份: the folder list is moved there, the backup button pressed and the
# question answered "是" (yes). With SHOT_DIR, pictures of the window and of both questions go
# there as vostal-window.png, vostal-backup-question.png and vostal-restore-question.png (the
# restore question is answered "否", no).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/automation.sh
build="${1:?usage: demo-backup.sh BUILD_DIR [SHOT_DIR]}"
# Absolute: Vostal runs in the install folder.
shots="${2:+$(realpath "$2")}"
machine="$build/bin/lorvane-machine"

windows=$("$machine" folder windows)
drive="${windows%%\\*}"
app_host=$("$machine" path "$drive\\Program Files\\Lorvane")
if [ ! -f "$app_host/Vostal.exe" ] || [ ! -f "$app_host/DB/DB.WMX" ]; then
  echo "   (no backup: Vostal.exe and DB\\DB.WMX are not installed)"
  exit 0
fi
target="$drive\\数据备份"
target_host=$("$machine" path "$target")
mkdir -p "$target_host"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/xdg"
chmod 700 "$work/xdg"
{
  echo "choose $target"
  shot vostal-window
  echo "click Vostal_OK"
  shot vostal-backup-question
  echo "click 6"
  echo "click 1"
  if [ -n "$shots" ]; then
    echo "click plasterData_OK"
    shot vostal-restore-question
    echo "click 7"
  fi
  echo "close"
} > "$work/script.txt"

# Started directly, as the layer's shell starts a program: setup writes files without execute
# bits, and the shell gives an *.exe its owner's read permission as execute permission.
chmod u+x "$app_host/Vostal.exe"
before=$(ls "$target_host")
status=0
# Vostal finds DB\DB.WMX through its own folder; it starts in the current folder.
(cd "$app_host" && XDG_RUNTIME_DIR="$work/xdg" \
  automated offscreen "$work/script.txt" "$work/ui.log" ./Vostal.exe 2>/dev/null) || status=$?
sed 's/^/   /' "$work/ui.log"
if [ "$status" -ne 0 ]; then
  echo "demo-backup: Vostal ended with status $status" >&2
  exit "$status"
fi
made=$(comm -13 <(echo "$before") <(ls "$target_host") | tail -n 1)
if [ -z "$made" ] || ! cmp -s "$target_host/$made/DB.WMX" "$app_host/DB/DB.WMX"; then
  echo "demo-backup: no copy of DB.WMX in a new folder of $target" >&2
  exit 1
fi
echo "   backed up to $target\\$made\\DB.WMX  ($(stat -c %s "$target_host/$made/DB.WMX") bytes," \
  "the same as DB\\DB.WMX; host: $target_host/$made/DB.WMX)"
