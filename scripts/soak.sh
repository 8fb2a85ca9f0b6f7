#!/usr/bin/env bash
# A soak run, not part of the tests: Kestrum.exe ("jk", immediate mode)
# keeps a program running while it is killed over and over for the given
# number of minutes (10 unless given); Kestrum's handle count and private
# bytes are printed after a warm-up and at the end. Exits non-zero when a
# killed program was not started again.
#
#   bash scripts/soak.sh [minutes]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

minutes="${1:-10}"
case "$minutes" in
    ''|*[!0-9]*) kestrum_die "minutes must be a whole number: $minutes" ;;
esac

bash "$KESTRUM_ROOT/scripts/build.sh"
[ -e "$KESTRUM_BUILD/bin/KestrumSoak.exe" ] || kestrum_die "no KestrumSoak.exe in $KESTRUM_BUILD/bin"

kestrum_wine_session

kestrum_say "soak run of $minutes min"
wine "$KESTRUM_BUILD/bin/KestrumSoak.exe" "$((minutes * 60))" </dev/null
