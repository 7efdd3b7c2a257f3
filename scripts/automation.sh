# Sourced by the scripts that play the programs under the automation: a program reads the
# lines of LORVANE_UI_SCRIPT, writes what it shows and does to LORVANE_UI_LOG, and paints on
# the Qt platform it is given; Qt's own warnings stay out of the output.

# automated PLATFORM SCRIPT LOG COMMAND...: COMMAND played by SCRIPT, its log in LOG.
automated() {
  local platform=$1 script=$2 log=$3
  shift 3
  LORVANE_UI_SCRIPT="$script" LORVANE_UI_LOG="$log" QT_QPA_PLATFORM="$platform" \
    QT_LOGGING_RULES="default.warning=false" "$@"
}

# shot NAME: the script line that saves a picture of the window as $shots/NAME.png; nothing
# when $shots is empty.
shot() { [ -n "$shots" ] && echo "shot $shots/$1.png" || true; }
