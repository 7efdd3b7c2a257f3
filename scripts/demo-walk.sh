#!/usr/bin/env bash
# Prints the automation script (LORVANE_UI_SCRIPT) that walks the demo wizard with its
# defaults and saves a PNG of each window into SHOT_DIR:
#   scripts/demo-walk.sh SHOT_DIR [--reinstall]
# The walk: the splash, the welcome page, the cancel question answered "继续安装" (stay), the
# agreement accepted, the proposed folder, the copying page, the finish page with its default
# boxes, Finish. With --reinstall the demo's readme is already installed, so the copying page
# asks whether to overwrite it: the walk answers "覆盖" (overwrite), which brings the readme up
# to date; the database file is never overwritten by the package.
set -euo pipefail
dir="${1:?usage: demo-walk.sh SHOT_DIR [--reinstall]}"
reinstall="${2:-}"

cat <<EOF
# The splash is up first; the welcome page follows when its time is over.
shot $dir/splash.png
wait 12324
shot $dir/page1-welcome.png
click 2
shot $dir/question-cancel.png
click 1
click 12324
shot $dir/page2-agreement.png
check 1001
click 12324
shot $dir/page3-destination.png
click 12324
EOF
if [ "$reinstall" = "--reinstall" ]; then
  cat <<EOF
wait 1
shot $dir/question-overwrite.png
click 1
EOF
else
  echo "shot $dir/page4-copying.png"
fi
cat <<EOF
wait 12325
shot $dir/page5-finish.png
click 12325
EOF
