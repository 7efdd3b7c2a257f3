#!/usr/bin/env bash
# Builds the benchmarks with the default preset (build/, release with debug info) and runs every
# one (build/bench/bench_*), printing their figures. BENCH_BUILD_DIR=dir builds into another
# folder with the same settings; extra arguments go to each benchmark (e.g.
# --benchmark_filter=Decoder).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BENCH_BUILD_DIR:-build}"
cmake --preset default -B "$build" -DLORVANE_BENCH=ON >/dev/null
mapfile -t benches < <(cmake --build "$build" --target help | sed -n 's/^\(bench_[A-Za-z0-9_]*\):.*/\1/p' | sort -u)
[ ${#benches[@]} -ne 0 ] || { echo "no benchmarks" >&2; exit 1; }
cmake --build "$build" --target "${benches[@]}"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for bench in "${benches[@]}"; do
  echo "== $bench"
  "$build/bench/$bench" --benchmark_counters_tabular=true "$@"
done
