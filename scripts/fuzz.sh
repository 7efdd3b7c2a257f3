#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, ASan and UBSan, build-fuzz/) and runs
# every one of them for SECONDS seconds (default 60) over a copy of its seeds in
# tests/fuzz/corpus/<target>/. A target is any executable named fuzz_*; inputs that crash are
# kept in build-fuzz/fuzz-findings/<target>/ and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz

cmake --preset fuzz >/dev/null
mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets" >&2
  exit 0
fi
cmake --build "$build" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  exe=$(find "$build" -type f -executable -name "$target" | head -n 1)
  [ -n "$exe" ] || { echo "$target: not built" >&2; failed+=("$target"); continue; }
  work="$build/fuzz-work/$target"
  findings="$build/fuzz-findings/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$findings"
  if [ -d "tests/fuzz/corpus/$target" ]; then cp -r "tests/fuzz/corpus/$target/." "$work/corpus/"; fi
  echo "== $target: ${seconds}s"
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work/corpus" >"$work/log.txt" 2>&1; then
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|#[0-9]+.*DONE" "$work/log.txt" || true
  else
    echo "$target: FAILED (see $work/log.txt; inputs in $findings/)" >&2
    tail -n 30 "$work/log.txt" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no crashes in ${targets[*]}"
