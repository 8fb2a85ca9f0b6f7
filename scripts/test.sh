#!/usr/bin/env bash
# Builds everything and runs every test under Wine on a private Xvfb (unless
# DISPLAY is set), with one persistent wineserver for the run. Exits with
# ctest's status. Extra arguments go to ctest, e.g. -R smoke_tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bash "$KESTRUM_ROOT/scripts/build.sh"

kestrum_lock_prefix
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    kestrum_stop_xvfb
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -z "${DISPLAY:-}" ]; then
    kestrum_start_xvfb
fi
# A server left from an earlier run may be bound to a display that is gone.
wineserver -k >/dev/null 2>&1 || true
wineserver -p 8>&- 9>&-
# The first Wine process brings up the desktop on this DISPLAY.
wine wineboot.exe </dev/null >/dev/null 2>&1 || true

set +e
(cd "$KESTRUM_BUILD" && ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@" </dev/null)
status=$?
set -e
exit "$status"
