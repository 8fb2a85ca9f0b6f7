# Shared by the scripts in this folder; sourced, never run on its own.

KESTRUM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KESTRUM_CACHE="${KESTRUM_CACHE:-$HOME/.cache/kestrum}"
KESTRUM_BUILD="${KESTRUM_BUILD:-$KESTRUM_ROOT/build}"
export KESTRUM_WINEPREFIX="${KESTRUM_WINEPREFIX:-$KESTRUM_CACHE/wineprefix}"
export KESTRUM_CACHE KESTRUM_BUILD

export WINEPREFIX="$KESTRUM_WINEPREFIX"
export WINEARCH=win64
export WINEDEBUG=-all
# winemenubuilder would write .desktop files and menu entries for the prefix.
export WINEDLLOVERRIDES="${KESTRUM_WINEDLLOVERRIDES:-winemenubuilder.exe=d}"

kestrum_say() { printf 'kestrum: %s\n' "$*" >&2; }
kestrum_die() { printf 'kestrum: error: %s\n' "$*" >&2; exit 1; }

# Runs a command as root: directly when we are root, through sudo otherwise.
kestrum_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        # No terminal to ask for a password on: sudo must not need one.
        sudo -n "$@" </dev/null
    else
        kestrum_die "need root for: $* (no sudo found)"
    fi
}

# Starts a private Xvfb on a free display and exports DISPLAY.
# Sets KESTRUM_XVFB_PID; stop it with kestrum_stop_xvfb.
kestrum_start_xvfb() {
    local fdfile n
    fdfile="$(mktemp)"
    # 8 and 9 are our lock descriptors: a long-lived child must not keep them.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
        3>"$fdfile" 8>&- 9>&- </dev/null >/dev/null 2>&1 &
    KESTRUM_XVFB_PID=$!
    for n in $(seq 1 200); do
        if grep -q '^[0-9][0-9]*$' "$fdfile" 2>/dev/null; then
            export DISPLAY=":$(head -n1 "$fdfile")"
            rm -f "$fdfile"
            return 0
        fi
        kill -0 "$KESTRUM_XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$fdfile"
    kestrum_die "Xvfb did not start"
}

kestrum_stop_xvfb() {
    if [ -n "${KESTRUM_XVFB_PID:-}" ]; then
        kill "$KESTRUM_XVFB_PID" 2>/dev/null || true
        wait "$KESTRUM_XVFB_PID" 2>/dev/null || true
        KESTRUM_XVFB_PID=
    fi
}

# Serialises users of one Wine prefix (test runs, run.sh, prefix creation):
# each of them needs the prefix's wineserver bound to its own display.
kestrum_lock_prefix() {
    mkdir -p "$(dirname "$KESTRUM_WINEPREFIX")"
    exec 8>"$KESTRUM_WINEPREFIX.lock"
    if ! flock -n 8; then
        kestrum_say "waiting for another user of $KESTRUM_WINEPREFIX to finish"
        flock 8
    fi
}

# For a script that runs Wine programs: takes the prefix, makes sure there
# is a display (a private Xvfb when DISPLAY is unset) and keeps one
# wineserver on it for the rest of the script; undone when the script exits.
kestrum_wine_session() {
    kestrum_lock_prefix
    trap kestrum_end_wine_session EXIT
    trap 'exit 130' INT TERM
    if [ -z "${DISPLAY:-}" ]; then
        kestrum_start_xvfb
    fi
    # A server left from an earlier run may be bound to a display that is gone.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p 8>&- 9>&-
    # The first Wine process brings up the desktop on this DISPLAY.
    wine wineboot.exe </dev/null >/dev/null 2>&1 || true
}

kestrum_end_wine_session() {
    wineserver -k >/dev/null 2>&1 || true
    kestrum_stop_xvfb
}

kestrum_deps_env() { printf '%s\n' "$KESTRUM_CACHE/deps.env"; }
