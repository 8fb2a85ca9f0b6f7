#!/usr/bin/env bash
# Builds everything and runs every test under Wine on a private Xvfb (unless
# DISPLAY is set), with one persistent wineserver for the run. Exits with
# ctest's status. Extra arguments go to ctest, e.g. -R smoke_tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

bash "$KESTRUM_ROOT/scripts/build.sh"

kestrum_wine_session

set +e
(cd "$KESTRUM_BUILD" && ctest --output-on-failure -j"$(nproc)" "$@" </dev/null)
status=$?
set -e
exit "$status"
