#!/usr/bin/env bash
# Runs one Windows program under Wine in the project's prefix; ctest uses it
# as the cross-compiling emulator. Usage: wine-run.sh program.exe [args...]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
if [ -z "${DISPLAY:-}" ]; then
    kestrum_say "DISPLAY is not set; windows would not show (scripts/test.sh starts an Xvfb)"
fi
# Wine starts helper processes (services, RPC, device hosts) on demand from
# whichever program needs them first, and they keep its output open until
# the wineserver ends. The program writes to a file instead, which is shown
# once it exits, so ctest sees it finish when it finishes.
output="$(mktemp)"
trap 'rm -f "$output"' EXIT
wine "$@" >"$output" 2>&1 </dev/null
status=$?
cat "$output"
exit "$status"
