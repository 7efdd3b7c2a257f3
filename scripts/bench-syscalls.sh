#!/usr/bin/env bash
# System calls per file of an install and of a removal, counted by strace -c -f: setup installs
# packages of 500 and of 1,000 files of 1 KiB (every other one compressed, 100 a folder) and the
# installed uninstaller removes them again; the difference between the two sizes, divided by
# 500, is the cost of one file without the fixed costs of a run. Peers: cp -r and rm -rf of the
# same files, counted the same way. BENCH_BUILD_DIR=dir uses another build folder (default
# build/, built here with the default preset).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/automation.sh
command -v strace >/dev/null || { echo "bench-syscalls: strace is missing (scripts/install-deps.sh)" >&2; exit 1; }
build="${BENCH_BUILD_DIR:-}"
if [ -z "$build" ]; then
  build=build
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target setup mkpackage vevove lorvane-machine >/dev/null
build=$(realpath "$build")
work=$(mktemp -d)
trap '[ -n "${BENCH_KEEP:-}" ] || rm -rf "$work"' EXIT

# The calls of strace -c's table but futex: those are the threads of Qt's painting, which come
# with the frames a run paints, not with its files.
total_calls() { awk '$NF != "total" && $NF != "futex" && $4 ~ /^[0-9]+$/ { n += $4 } END { print n }' "$1"; }

make_package() {  # N DIR
  local n=$1 dir=$2
  mkdir -p "$dir/files"
  printf '[product]\nproductName = "Bench"\n[interface]\nlanguageFlag = "TRUE"\n' > "$dir/manifest.toml"
  head -c 1024 /dev/urandom > "$dir/random.bin"
  for ((j = 0; j < 60; j++)); do echo "line $j of the text"; done > "$dir/text.txt"
  truncate -s 1024 "$dir/text.txt"
  for ((i = 0; i < n; i++)); do
    local folder="d$((i / 100))"
    mkdir -p "$dir/files/$folder"
    if ((i % 2)); then cp "$dir/random.bin" "$dir/files/$folder/f$i.dat"
    else cp "$dir/text.txt" "$dir/files/$folder/f$i.dat"; fi
    printf '[[files]]\nsource = "files/%s/f%d.dat"\nsubfolder = "%s"\nlogForUninstall = true\ncompressed = %s\n' \
      "$folder" "$i" "$folder" "$([ $((i % 2)) -eq 0 ] && echo true || echo false)" >> "$dir/manifest.toml"
  done
  "$build/bin/mkpackage" build "$dir/manifest.toml" -o "$dir/setup.exe" --stub "$build/bin/setup" >/dev/null
  chmod +x "$dir/setup.exe"
}

# run_automated LOG COMMAND...: the command under strace -f in the set's machine, the lines of
# the array `lines` as its automation script.
run_automated() {
  local log=$1; shift
  printf '%s\n' "${lines[@]}" > "$set/script.txt"
  mkdir -p "$set/xdg" && chmod 700 "$set/xdg"
  LORVANE_MACHINE="$set/machine" XDG_RUNTIME_DIR="$set/xdg" \
    automated offscreen "$set/script.txt" "$set/ui.log" strace -f -c -o "$log" "$@" >/dev/null 2>&1
}

declare -A install remove cp rm
for n in 500 1000; do
  set="$work/set$n"
  make_package "$n" "$set"
  lines=("wait 12324" "click 12324" "check 1001" "click 12324" "click 12324" "wait 12325" "click 12325")
  run_automated "$set/install.txt" "$set/setup.exe"
  app="$set/machine/drives/C/Program Files/Bench"
  [ "$(find "$app" -name '*.dat' | wc -l)" -eq "$n" ] || { echo "install of $n files incomplete" >&2; exit 1; }
  # Started as a double click would: the first run starts its copy, which removes.
  lines=("click 1" "wait 1" "click 1")
  run_automated "$set/remove.txt" "$build/bin/lorvane-machine" open 'C:\Program Files\Bench\vevove.exe'
  [ ! -e "$app" ] || { echo "removal of $n files incomplete" >&2; exit 1; }
  strace -f -c -o "$set/cp.txt" cp -r "$set/files" "$set/copy"
  strace -f -c -o "$set/rm.txt" rm -rf "$set/copy"
  install[$n]=$(total_calls "$set/install.txt"); remove[$n]=$(total_calls "$set/remove.txt")
  cp[$n]=$(total_calls "$set/cp.txt"); rm[$n]=$(total_calls "$set/rm.txt")
done

per_file() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 500 }'; }
echo "system calls (strace -c -f, futex apart), 500 and 1,000 files of 1 KiB, 100 a folder:"
printf '  install: %s and %s calls; per file %s (goal <= 15); cp -r per file %s\n' \
  "${install[500]}" "${install[1000]}" "$(per_file "${install[500]}" "${install[1000]}")" \
  "$(per_file "${cp[500]}" "${cp[1000]}")"
printf '  removal: %s and %s calls; per file %s (goal <= 8); rm -rf per file %s\n' \
  "${remove[500]}" "${remove[1000]}" "$(per_file "${remove[500]}" "${remove[1000]}")" \
  "$(per_file "${rm[500]}" "${rm[1000]}")"
# per_call A B: each call's count per file between the two runs, the largest first.
per_call() {
  awk 'FNR == NR && $NF != "total" && $4 ~ /^[0-9]+$/ { a[$NF] = $4; next }
       $NF != "total" && $4 ~ /^[0-9]+$/ { d = ($4 - a[$NF]) / 500; if (d >= 0.05) printf "%6.2f %s\n", d, $NF }' \
    "$1" "$2" | sort -n -r | head -12 | sed 's/^/    /'
}
echo "  install, calls per file:"
per_call "$work/set500/install.txt" "$work/set1000/install.txt"
echo "  removal, calls per file:"
per_call "$work/set500/remove.txt" "$work/set1000/remove.txt"
