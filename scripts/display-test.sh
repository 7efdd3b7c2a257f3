#!/usr/bin/env bash
# Tests on a real X display: Xvfb with the openbox window manager, and Xvfb alone, with Qt's
# xcb platform (QT_QPA_PLATFORM unset). Each program of the table below is walked twice: once
# offscreen by the automation, which saves a shot of each window it looks at, and once on the
# display by the keyboard (xdotool) as a user would, with no automation at all. At each look
# a picture of the whole screen (xwd -root) is held against the offscreen shot of that window,
# the windows it owns included (build/tests/screen_compare). Then the end-to-end suites run
# once on the display with QT_QPA_PLATFORM=xcb.
#   scripts/display-test.sh [--shots DIR] [NAME...]
# With names, only those programs of the table are walked, and the suites do not run. With --shots the pictures of the screen at the looks of the first walk (with the window
# manager) are also saved as DIR/NAME.png, cut to the window and the windows it owns.
# Failures leave their pictures in build/display-test/. Exit status 0 only when all passed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/automation.sh
root=$PWD
shots_out=""
if [ "${1:-}" = "--shots" ]; then
  shots_out="$(realpath -m "${2:?--shots DIR}")"
  shift 2
fi
only=("$@")

bash scripts/install-deps.sh
build=build
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
compare="$build/tests/screen_compare"
package=$(bash scripts/demo-package.sh "$build")

results="$root/$build/display-test"
rm -rf "$results"
mkdir -p "$results"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/xdg"
chmod 700 "$work/xdg"
export XDG_RUNTIME_DIR="$work/xdg" QT_LOGGING_RULES="default.warning=false"

# The demo package without its background.
stage="$work/stage-nobg"
cp -r "$build/demo/stage" "$stage"
sed -i 's/^showBackground = true/showBackground = false/' "$stage/manifest.toml"
"$build/bin/mkpackage" build "$stage/manifest.toml" -o "$work/setup-nobg.exe" --stub "$build/bin/setup" >/dev/null
chmod +x "$work/setup-nobg.exe"

# --- The programs: one line each, a name, its walk (tests/display/walks) and the function
# that starts it in the machine $1 (the caller sets the platform and the UI log). ---
start_setup() { LORVANE_MACHINE="$1" "$root/$package"; }
start_setup_nobg() { LORVANE_MACHINE="$1" "$work/setup-nobg.exe"; }
start_vevove() {
  install_demo "$1"
  local program
  program="$(LORVANE_MACHINE="$1" "$build/bin/lorvane-machine" path 'C:\Program Files\Lorvane')/vevove.exe"
  # Written by setup as a Windows file; the host runs it as the shell of the machine would.
  chmod u+x "$program"
  LORVANE_MACHINE="$1" "$program"
}
# A tool of the installed demo, started in its own folder as its shortcut does.
start_tool() {
  install_demo "$1"
  local folder
  folder="$(LORVANE_MACHINE="$1" "$build/bin/lorvane-machine" path 'C:\Program Files\Lorvane')"
  chmod u+x "$folder/$2"
  cd "$folder"
  LORVANE_MACHINE="$1" "./$2"
}
start_vostal() { start_tool "$1" Vostal.exe; }
start_quarnel() { start_tool "$1" Quarnel.exe; }
programs=(
  "setup       setup.walk       start_setup"
  "setup-nobg  setup-quit.walk  start_setup_nobg"
  "vevove      vevove.walk      start_vevove"
  "vostal      vostal.walk      start_vostal"
  "quarnel     quarnel.walk     start_quarnel"
)
if [ ${#only[@]} -gt 0 ]; then
  chosen=()
  for entry in "${programs[@]}"; do
    for name in "${only[@]}"; do [ "${entry%% *}" = "$name" ] && chosen+=("$entry"); done
  done
  programs=("${chosen[@]}")
fi

# The demo installed offscreen with its defaults, as the uninstaller's starting point.
install_demo() {
  bash scripts/demo-walk.sh "$work/unused" > "$work/install.txt"
  sed -i '/^shot /d' "$work/install.txt"
  env -u LORVANE_UI_LOG LORVANE_MACHINE="$1" LORVANE_UI_SCRIPT="$work/install.txt" QT_QPA_PLATFORM=offscreen \
    "$root/$package" >/dev/null 2>&1 || { echo "display-test: installing the demo failed" >&2; exit 1; }
}

# The automation script of a walk: its auto lines, a shot for each look.
reference_script() {
  local walk=$1 shots=$2
  while read -r verb rest; do
    case "$verb" in
      auto) echo "$rest" ;;
      look) echo "shot $shots/${rest%% *}.png" ;;
      click) echo "check ${rest%% *}" ;;
    esac
  done < <(grep -v '^\s*\(#\|$\)' "$walk")
}

wait_for() {  # wait_for SECONDS COMMAND...: true once COMMAND succeeds
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -ge $until ] && return 1
    sleep 0.2
  done
}

# The viewable windows of programs of the layer: client area and frame on the screen, caption.
geometry_of() {
  xwininfo "$@" 2>/dev/null |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
list_windows() {
  local id client extents
  for id in $(xdotool search --onlyvisible --classname '.' 2>/dev/null); do
    client=$(geometry_of -id "$id")
    # The window manager's frame around it (left, right, top, bottom), if any.
    extents=$({ xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null || true; } | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$client" ] && echo "$client $(frame_of "$client" "${extents:-0 0 0 0}") $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}
frame_of() {  # frame_of "X Y W H" "LEFT RIGHT TOP BOTTOM"
  local x y w h l r t b
  read -r x y w h <<<"$1"
  read -r l r t b <<<"$2"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

screen_matches() {  # screen_matches SHOT SHARE OUT [CUT]: the screen now, held against SHOT
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3.png"
  list_windows > "$3.windows"
  local status=0
  "$compare" "$1" "$3.png" "$3.windows" "${2:-0.01}" ${4:+"$4"} > "$3.txt" 2>&1 || status=$?
  { echo "-- $(date +%T.%N)"; cat "$3.windows" "$3.txt"; } >> "$3.tries"
  return $status
}

# The program (and any copy of itself that it started) has shown a window and ended.
ended() { grep -q '^show' "$1" 2>/dev/null && tail -n 1 "$1" | grep -q '^exit'; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# walk_on_display NAME WALK START LABEL: the walk typed on the display.
walk_on_display() {
  local name=$1 walk=$2 start=$3 label=$4 run="$work/run-$1-$4"
  mkdir -p "$run"
  ( unset QT_QPA_PLATFORM; LORVANE_UI_LOG="$run/ui.log" "$start" "$run/machine" ) >/dev/null 2>&1 &
  local pid=$! step=0
  while read -r verb rest; do
    step=$((step + 1))
    case "$verb" in
      look)
        local shot=${rest%% *} share=""
        [ "$rest" != "$shot" ] && share=${rest#* }
        local cut=""
        if [ -n "$shots_out" ] && [ "$label" = wm ]; then mkdir -p "$shots_out"; cut="$shots_out/$shot.png"; fi
        if wait_for 15 screen_matches "$work/shots-$name/$shot.png" "$share" "$run/$step" "$cut"; then
          echo "ok   $label $name: $shot"
        else
          fail "$label $name: $shot does not match the screen"
          sed 's/^/       /' "$run/$step.txt"
          cp "$run/$step.png" "$results/$label-$name-$shot-screen.png"
          cp "$run/$step.windows" "$results/$label-$name-$shot-windows.txt"
          cp "$run/$step.tries" "$results/$label-$name-$shot-compare.txt"
          cp "$work/shots-$name/$shot.png" "$results/$label-$name-$shot-offscreen.png"
        fi
        ;;
      keys) sleep 0.3; xdotool key --delay 150 $rest ;;
      click)
        local x y
        read -r _ x y <<<"$rest"
        xdotool mousemove --window "$(xdotool getwindowfocus)" "$x" "$y" click 1
        ;;
      page)
        wait_for 15 grep -qxs "page $rest" "$run/ui.log" || fail "$label $name: page $rest did not come"
        ;;
      exit)
        wait_for 20 ended "$run/ui.log" || fail "$label $name: did not end"
        ;;
    esac
  done < <(grep -v '^\s*\(#\|$\)' "tests/display/walks/$walk")
  # What is left of the walk goes, by the process ids its windows give.
  for id in $(xdotool search --onlyvisible --classname '.' 2>/dev/null); do
    kill "$(xdotool getwindowpid "$id" 2>/dev/null)" 2>/dev/null || true
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  wait_for 10 sh -c '[ -z "$(xdotool search --onlyvisible --classname . 2>/dev/null)" ]' || true
}

# The reference shots, offscreen.
for entry in "${programs[@]}"; do
  read -r name walk start <<<"$entry"
  mkdir -p "$work/shots-$name" "$work/ref-$name"
  reference_script "tests/display/walks/$walk" "$work/shots-$name" > "$work/ref-$name/script.txt"
  ( automated offscreen "$work/ref-$name/script.txt" "$work/ref-$name/ui.log" \
      "$start" "$work/ref-$name/machine" ) >/dev/null 2>&1 && wait_for 30 ended "$work/ref-$name/ui.log" ||
    { fail "offscreen $name"; sed "s/^/       /" "$work/ref-$name/ui.log" 2>/dev/null || true; }
done

# The display: Xvfb as large as the offscreen screen, at 96 dpi, on a free display number.
Xvfb -displayfd 3 -screen 0 800x800x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$work/display" || { echo "display-test: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

openbox >/dev/null 2>&1 &
wm=$!
pids+=($wm)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "openbox did not start"
# It says so before it manages windows; the splash is up only for a moment.
sleep 1
for entry in "${programs[@]}"; do
  read -r name walk start <<<"$entry"
  walk_on_display "$name" "$walk" "$start" wm
done

# The end-to-end suites, once, on the display.
for suite in "$build"/tests/*_e2e_test; do
  [ ${#only[@]} -gt 0 ] && break
  if QT_QPA_PLATFORM=xcb "$suite" --gtest_brief=1 > "$work/e2e.txt" 2>&1; then
    echo "ok   xcb $(basename "$suite")"
  else
    fail "xcb $(basename "$suite")"
    tail -n 30 "$work/e2e.txt"
  fi
done

kill "$wm"
wait "$wm" 2>/dev/null || true
for entry in "${programs[@]}"; do
  read -r name walk start <<<"$entry"
  walk_on_display "$name" "$walk" "$start" bare
done

if [ "$failures" -gt 0 ]; then
  echo "display-test: $failures failed (pictures in $results)"
  exit 1
fi
echo "display-test: all passed"
