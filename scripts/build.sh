#!/usr/bin/env bash
# Sets up what is missing, then configures (once) and builds the project.
# Build folder: ${KESTRUM_BUILD:-<repo>/build}; Kestrum.exe lands in its bin/.
# Extra arguments go to cmake at configure time, e.g. -DKESTRUM_BENCH=ON.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bash "$KESTRUM_ROOT/scripts/setup.sh"
source "$(kestrum_deps_env)"

prefix_path="$KESTRUM_CURL_PREFIX;$KESTRUM_BENCHMARK_PREFIX"
configured="$KESTRUM_BUILD/.kestrum-configured"
want="$prefix_path|$*"
if [ ! -f "$KESTRUM_BUILD/build.ninja" ] || [ "$(cat "$configured" 2>/dev/null)" != "$want" ]; then
    rm -f "$configured"
    cmake -S "$KESTRUM_ROOT" -B "$KESTRUM_BUILD" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$KESTRUM_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$prefix_path" \
        -DCURL_DIR="$KESTRUM_CURL_PREFIX/lib/cmake/CURL" \
        -Dbenchmark_DIR="$KESTRUM_BENCHMARK_PREFIX/lib/cmake/benchmark" \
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
