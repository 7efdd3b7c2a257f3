#!/usr/bin/env bash
# The main job: builds everything and prepares the default machine, then shows its drives and
# folders. The machine is LORVANE_MACHINE when set, else ~/.local/share/lorvane/machine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
build/bin/lorvane-machine init
