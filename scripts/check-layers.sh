#!/usr/bin/env bash
# Checks the include rule of docs/architecture.md: a file includes the project's headers only
# from its own folder and from the layers below it. Prints each include that points the wrong
# way, and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Sets `allowed` to what files of folder $1 may include besides their own folder ("-": any).
allowed_for() {
  case "$1" in
    platform/base | platform/res) allowed="" ;;
    platform/text) allowed="platform/base" ;;
    platform/fs) allowed="platform/base platform/text" ;;
    platform/registry) allowed="platform/base platform/text platform/fs" ;;
    platform/shell) allowed="platform/base platform/text platform/fs platform/registry" ;;
    platform/ui) allowed="platform/base platform/text platform/fs platform/registry platform/shell platform/res" ;;
    platform/db) allowed="platform/base platform/text platform/fs" ;;
    common) allowed="platform" ;;
    # setup's parts use each other; mkpackage writes setup's package format; the two
    # command-line tools share tools/cli; the demo's front end runs the link tool's procedure.
    setup/*) allowed="common platform setup" ;;
    tools/mkpackage) allowed="common platform setup tools/cli" ;;
    tools/lorvane-machine) allowed="common platform tools/cli" ;;
    demo) allowed="common platform link-tool" ;;
    vevove | backup-tool | link-tool | tools/*) allowed="common platform" ;;
    *) allowed="-" ;;
  esac
}

# Sets `folder` to the folder of path $1 for the rule: platform/X, setup/X or tools/X, else the
# top folder.
folder_of() {
  local rest="${1#*/}"
  case "$1" in
    platform/*/* | setup/*/* | tools/*/*) folder="${1%%/*}/${rest%%/*}" ;;
    *) folder="${1%%/*}" ;;
  esac
}

status=0
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  header="${rest#*:#include \"}"
  header="${header%%\"*}"
  folder_of "$file"
  from="$folder"
  allowed_for "$from"
  [ "$allowed" = "-" ] && continue
  folder_of "$header"
  to="$folder"
  [ "$to" = "$from" ] && continue
  ok=false
  for layer in $allowed; do
    case "$to/" in "$layer"/*) ok=true ;; esac
  done
  if ! $ok; then
    echo "$file:$line: includes $header ($from may not use $to)"
    status=1
  fi
done < <(git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 grep -Hn '^#include "[^"]*/')
exit $status
