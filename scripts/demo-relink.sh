#!/usr/bin/env bash
# After the demo is installed: shows what the front end reads, re-links it through Quarnel's
# window, played by the automation, and shows what the front end reads now. The new back end is
# a branch's books (C:\分店账套\DB.WMX, copied there from the build) unless the front end reads
# those already; then it is the install folder's own DB\DB.WMX again:
#   scripts/demo-relink.sh BUILD_DIR APP_FOLDER [SHOT_DIR]
# APP_FOLDER is the install folder as a Windows path; pictures of the windows go to SHOT_DIR.
# Without a display (or with QT_QPA_PLATFORM=offscreen) the windows play offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/automation.sh
build="${1:?usage: demo-relink.sh BUILD_DIR APP_FOLDER [SHOT_DIR]}"
app="${2:?usage: demo-relink.sh BUILD_DIR APP_FOLDER [SHOT_DIR]}"
shots="${3:-}"
machine="$build/bin/lorvane-machine"
app_host=$("$machine" path "$app")
second='C:\分店账套\DB.WMX'
second_host=$("$machine" path "$second")
work="$build/demo/relink"
rm -rf "$work"
mkdir -p "$work"

platform="${QT_QPA_PLATFORM:-}"
if { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; } || [ "$platform" = offscreen ]; then
  platform=offscreen
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# Runs an installed program under the automation script $1; prints its output, then its UI log. The
# installed file is made executable as the machine's shell does when it starts a program.
play() {
  local script="$1" program="$2" status=0
  chmod a+x "$app_host/$program"
  rm -f "$work/ui.log"
  automated "$platform" "$script" "$work/ui.log" "$app_host/$program" >"$work/stdout.txt" \
    2>"$work/stderr.txt" || status=$?
  sed 's/^/   /' "$work/stdout.txt" "$work/ui.log"
  if [ "$status" -ne 0 ]; then
    cat "$work/stderr.txt" >&2
    echo "demo: $program ended with status $status (log: $work/ui.log)" >&2
    exit "$status"
  fi
}

front_end() {
  local name="$1"
  {
    shot "$name"
    echo "close"
  } > "$work/front.txt"
  play "$work/front.txt" Lorvane.exe
}

echo "== What the front end reads (Lorvane.exe)"
front_end lorvane-front-end

if [ ! -e "$second_host" ]; then
  mkdir -p "$(dirname "$second_host")"
  cp "$build/demo/databases/second/DB.WMX" "$second_host"
fi
target="$second"
if [ -e "$app_host/Net" ] && [ "$(iconv -f GBK -t UTF-8 "$app_host/Net" | tr -d '\r')" = "$second" ]; then
  target="$app\DB\DB.WMX"
fi
echo
echo "== Re-linking the front end to $target with Quarnel.exe"
{
  shot quarnel
  # Linking before a back end is chosen only asks for one.
  echo "click Command1"
  shot quarnel-nothing-chosen
  echo "click 1"
  echo "click Com_back"
  shot quarnel-browse
  echo "choose $target"
  shot quarnel-chosen
  echo "click Command1"
  shot quarnel-linked
  echo "click 1"
  echo "close"
} > "$work/quarnel.txt"
play "$work/quarnel.txt" Quarnel.exe
printf '   Net: %s\n' "$(iconv -f GBK -t UTF-8 "$app_host/Net" | tr -d '\r')"

echo
echo "== What the front end reads now"
front_end lorvane-front-end-relinked
