#!/usr/bin/env bash
# Sets up what is missing, then configures (once) and builds the project.
# Build folder: ${KESTRUM_BUILD:-<repo>/build}; Kestrum.exe lands in its bin/.
# Extra arguments go to cmake at configure time, e.g. -DCMAKE_BUILD_TYPE=Debug;
# -DKESTRUM_BENCH=ON (or KESTRUM_BENCH=1) adds the benchmarks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Benchmarks are asked for with KESTRUM_BENCH=1 (bench.sh sets it) or with
# -DKESTRUM_BENCH=ON; only then is Google Benchmark built and named.
for argument in "$@"; do
    case "$argument" in
        -DKESTRUM_BENCH=ON | -DKESTRUM_BENCH:BOOL=ON) KESTRUM_BENCH=1 ;;
    esac
done
export KESTRUM_BENCH="${KESTRUM_BENCH:-0}"

bash "$KESTRUM_ROOT/scripts/setup.sh"
source "$(kestrum_deps_env)"

prefix_path="$KESTRUM_CURL_PREFIX"
bench_options=()
if [ "$KESTRUM_BENCH" = 1 ]; then
    [ -n "${KESTRUM_BENCHMARK_PREFIX:-}" ] || kestrum_die "Google Benchmark was not built (see $KESTRUM_CACHE/logs)"
    prefix_path="$prefix_path;$KESTRUM_BENCHMARK_PREFIX"
    bench_options=(-DKESTRUM_BENCH=ON -Dbenchmark_DIR="$KESTRUM_BENCHMARK_PREFIX/lib/cmake/benchmark")
fi
configured="$KESTRUM_BUILD/.kestrum-configured"
want="$prefix_path|${bench_options[*]}|$*"
if [ ! -f "$KESTRUM_BUILD/build.ninja" ] || [ "$(cat "$configured" 2>/dev/null)" != "$want" ]; then
    rm -f "$configured"
    cmake -S "$KESTRUM_ROOT" -B "$KESTRUM_BUILD" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$KESTRUM_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$prefix_path" \
        -DCURL_DIR="$KESTRUM_CURL_PREFIX/lib/cmake/CURL" \
        "${bench_options[@]}" \
        "$@" </dev/null >"$KESTRUM_CACHE/logs/configure.log" 2>&1 ||
        { cat "$KESTRUM_CACHE/logs/configure.log" >&2; kestrum_die "cmake configure failed"; }
    printf '%s\n' "$want" >"$configured"
fi
# Ninja prints a line per step; keep only what matters (warnings, errors).
if ! cmake --build "$KESTRUM_BUILD" -j"$(nproc)" </dev/null >"$KESTRUM_BUILD/build.log" 2>&1; then
    grep -v '^\[[0-9]*/[0-9]*\] ' "$KESTRUM_BUILD/build.log" >&2 || true
    kestrum_die "build failed (log: $KESTRUM_BUILD/build.log)"
fi
# CMake re-running itself and Ninja's progress lines are not news.
grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^ninja: no work to do' -e '^-- ' -e '^Re-running CMake' \
    "$KESTRUM_BUILD/build.log" >&2 || true
