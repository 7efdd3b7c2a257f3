#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize the same happens in a separate build
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize

bash scripts/install-deps.sh
# Quiet Qt, and under the sanitizers leave out the leaks of system libraries (they reach the
# programs the tests start as well).
export QT_LOGGING_RULES="default.warning=false"
if [ "$preset" = sanitize ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0"
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
