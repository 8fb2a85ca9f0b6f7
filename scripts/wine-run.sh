#!/usr/bin/env bash
# Runs one Windows program under Wine in the project's prefix; ctest uses it
# as the cross-compiling emulator. Usage: wine-run.sh program.exe [args...]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
if [ -z "${DISPLAY:-}" ]; then
    kestrum_say "DISPLAY is not set; windows would not show (scripts/test.sh starts an Xvfb)"
fi
exec wine "$@"
