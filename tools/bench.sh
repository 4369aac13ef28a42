#!/usr/bin/env bash
# Builds everything and runs the template benchmark under Wine on a private Xvfb display,
# printing its table. --quick takes fewer repeats of each figure.
# Usage: tools/bench.sh [--quick]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORNAMO_BUILD_DIR:-$root/build}
"$root/tools/build.sh" >/dev/null

. "$root/tools/xvfb-env.sh"
ornamo_start_xvfb 1280x1024x24
. "$root/tools/wine-env.sh"
ornamo_wine_env "$build" wineprefix-bench >&2
ornamo_unmanaged_windows
# A persistent server makes each measuring process start in milliseconds.
(wineserver -p </dev/null >/dev/null 2>&1 &)

cd "$build/bench/bin"
# Wine's note that the Z: drive has no volume label is not the benchmark's news.
wine ./template_bench.exe "$@" 2> >(grep --line-buffered -v 'Read access denied for device' >&2) | tr -d '\r'
