#!/usr/bin/env bash
# Runs a test program under Wine at another DPI than the test prefix's 96: Wine has one DPI
# for the whole system, read from the prefix's LogPixels, so each DPI gets a prefix of its
# own, and a display of its own large enough for the main window at that DPI.
# Usage: run_at_dpi.sh <build dir> <dpi> <program.exe> [arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
dpi=$2
exe=$3
shift 3

. "$root/tools/xvfb-env.sh"
ornamo_start_xvfb "$((1400 * dpi / 96))x$((1000 * dpi / 96))x24"
. "$root/tools/wine-env.sh"
ornamo_wine_env "$build" "wineprefix-dpi$dpi"
ornamo_unmanaged_windows
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
ORNAMO_TEST_DPI=$dpi wine "$exe" "$@"
