#!/usr/bin/env bash
# Builds Kestrum and starts it under Wine: on your DISPLAY, or on a private
# Xvfb when there is none (then a screenshot shows what it looks like).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bash "$KESTRUM_ROOT/scripts/build.sh"
exe="$KESTRUM_BUILD/bin/Kestrum.exe"

if [ -n "${DISPLAY:-}" ]; then
    kestrum_lock_prefix
    kestrum_say "starting $exe on $DISPLAY; close its window to end"
    # The prefix's server may still belong to another display.
    wineserver -k >/dev/null 2>&1 || true
    cd "$(dirname "$exe")"
    exec wine "$exe" "$@" </dev/null
fi

kestrum_wine_session
shot="$KESTRUM_BUILD/artifacts/run-screen.png"
mkdir -p "$(dirname "$shot")"
(cd "$(dirname "$exe")" && wine "$exe" "$@" </dev/null) &
wine_pid=$!
kestrum_say "Kestrum runs on a private X display $DISPLAY (no DISPLAY was set)."
kestrum_say "Screenshots of the whole screen go to $shot every 5 s;"
kestrum_say "to look live: x11vnc -display $DISPLAY, or run with DISPLAY set. Ctrl+C ends it."
while kill -0 "$wine_pid" 2>/dev/null; do
    sleep 5
    import -window root "$shot.part.png" 2>/dev/null && mv -f "$shot.part.png" "$shot"
done
wait "$wine_pid" || true
