#!/usr/bin/env bash
# The main job: builds everything with the release preset (build-release/: -O2, no debug
# information, warnings as errors), builds the demo package build-release/demo/setup-lorvane.exe and
# installs it into the machine (LORVANE_MACHINE when set, else ~/.local/share/lorvane/machine).
#
# With a display ($DISPLAY or $WAYLAND_DISPLAY, and QT_QPA_PLATFORM not "offscreen") the wizard
# opens in a window for you to walk. Without one, the automation walks it with its defaults
# (offscreen) and saves a picture of every window into build-release/demo/screenshots/. Either way the
# script then prints what was installed and where: the install folder's files, the shortcuts
# and the product's registry key. Then it prints the stock rows the front end (Lorvane.exe) reads
# through its linked tables, re-links it to another back end through Quarnel's window
# (scripts/demo-relink.sh) and prints what the front end reads now; last, it backs up the
# installed database file through Vostal (scripts/demo-backup.sh) and prints where it went.
#
# Running it again installs over the earlier install, as a user's second run would: the
# package keeps the database file (DB\DB.WMX is placed only when missing) and asks before it
# replaces the readme; the automated walk answers "覆盖" (overwrite).
#
# DEMO_BUILD_DIR=dir builds into another folder with the same settings as the release preset.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/automation.sh

bash scripts/install-deps.sh
build="${DEMO_BUILD_DIR:-build-release}"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build"
machine="$build/bin/lorvane-machine"
"$machine" init >/dev/null
package=$(bash scripts/demo-package.sh "$build")

# The wizard proposes <drive of the Windows folder>\Program Files\Lorvane\.
windows=$("$machine" folder windows)
app="${windows%%\\*}\\Program Files\\Lorvane"
app_host=$("$machine" path "$app")

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
shots=""
if { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } &&
   [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "== The setup wizard is open in its own window."
  "$package"
else
  shots="$build/demo/screenshots"
  rm -rf "$shots"
  mkdir -p "$shots"
  walk=()
  [ -e "$app_host/readme.txt" ] && walk=(--reinstall)
  bash scripts/demo-walk.sh "$(realpath "$shots")" "${walk[@]}" > "$build/demo/walk.txt"
  rm -f "$build/demo/ui.log"
  echo "== Walking the setup wizard with its defaults (offscreen)"
  status=0
  automated offscreen "$build/demo/walk.txt" "$build/demo/ui.log" "$package" 2>/dev/null ||
    status=$?
  sed 's/^/   /' "$build/demo/ui.log"
  if [ "$status" -ne 0 ]; then
    echo "demo: setup ended with status $status (log: $build/demo/ui.log)" >&2
    exit "$status"
  fi
fi

echo
echo "== Installed into $app\\  ($app_host)"
if [ -d "$app_host" ]; then
  (cd "$app_host" && find . -type f | sed 's|^\./||' | sort | while read -r f; do
    printf '   %-20s %8d bytes\n' "$f" "$(stat -c %s "$f")"
  done)
else
  echo "   (nothing: the wizard was left before the copying page)"
fi

echo
echo "== Shortcuts (lorvane-machine links; start one with lorvane-machine open 'LINK')"
"$machine" links | sed 's/^/   /'

echo
echo "== Registry: HKEY_CURRENT_USER\\Software\\Lorvane"
"$machine" reg export 'HKEY_CURRENT_USER\Software\Lorvane' | tr -d '\r' | sed '/^$/d; s/^/   /'

# The front end and its back ends: what it reads, a re-link through Quarnel, what it reads now.
if [ -e "$app_host/Quarnel.exe" ]; then
  echo
  bash scripts/demo-relink.sh "$build" "$app" "$shots"
fi

echo
echo "== Backup of DB\\DB.WMX through Vostal (offscreen)"
bash scripts/demo-backup.sh "$build" $shots

echo
echo "== Package: $package, $(stat -c %s "$package") bytes for $(du -cb "$build/demo/stage/files" | tail -1 | cut -f1) bytes of files"
echo "== Machine: $("$machine" init | sed -n 's/^machine: //p')"
if [ -n "$shots" ]; then
  echo "== Screenshots of every window: $shots/"
  ls "$shots" | sed 's/^/   /'
fi
