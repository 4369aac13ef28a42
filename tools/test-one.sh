#!/usr/bin/env bash
# Builds one test program and runs it, or some of its cases, under Wine on a private Xvfb
# display, as tools/test.sh runs the whole suite.
# Usage: tools/test-one.sh <suite> [gtest filter] [more GoogleTest options]
#   tools/test-one.sh files                     every case of tests/files
#   tools/test-one.sh files 'DamagedFiles.*'    one fixture
#   tools/test-one.sh gui UndoTest.AClickThatMovesNothingIsNoStep --gtest_repeat=3
# <suite> is a folder of tests/ (its program is build/tests/bin/.../<suite>_tests.exe).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORNAMO_BUILD_DIR:-$root/build}
if [ $# -lt 1 ]; then
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
suite=$1
filter=${2:-*}
shift $(($# < 2 ? $# : 2))

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/tools/build.sh"
else
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  cmake --build "$build" --target "${suite}_tests"
fi
exe=$(find "$build/tests/bin" -name "${suite}_tests.exe" -print -quit)
if [ -z "$exe" ]; then
  echo "no test program ${suite}_tests.exe below $build/tests/bin" >&2
  exit 2
fi

. "$root/tools/xvfb-env.sh"
ornamo_start_xvfb 1280x1024x24
. "$root/tools/wine-env.sh"
ornamo_wine_env "$build" wineprefix-test
ornamo_unmanaged_windows
wine "$exe" --gtest_filter="$filter" "$@"
