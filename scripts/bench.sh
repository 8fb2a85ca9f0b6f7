#!/usr/bin/env bash
# Builds the benchmarks (bench/) in their own build folder and runs them
# under Wine. Not part of the tests. Extra arguments go to the benchmark
# executables, e.g. --benchmark_filter=WideString.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

export KESTRUM_BUILD="${KESTRUM_BENCH_BUILD:-$KESTRUM_ROOT/build-bench}"
export KESTRUM_BENCH=1
bash "$KESTRUM_ROOT/scripts/build.sh" -DKESTRUM_TESTS=OFF -DCMAKE_BUILD_TYPE=Release

kestrum_wine_session
for exe in "$KESTRUM_BUILD"/bin/bench_*.exe; do
    [ -e "$exe" ] || kestrum_die "no benchmark executables in $KESTRUM_BUILD/bin"
    wine "$exe" "$@" </dev/null
done
