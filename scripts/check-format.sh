#!/usr/bin/env bash
# Checks that C++ sources follow .clang-format. Without arguments every tracked source is
# checked (the tree is kept formatted, so this is what CI runs); with --changed [BASE] only the
# sources that differ from BASE (default HEAD: the uncommitted changes), for a quick look
# before a commit. Exits non-zero when any file differs.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--changed" ]; then
  base="${2:-HEAD}"
  mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
                       git ls-files --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
[ ${#files[@]} -eq 0 ] && exit 0

# clang-format names each place that differs (file:line: error: ...) and fails when any does.
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 clang-format --dry-run -Werror
