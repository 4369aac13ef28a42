#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ source of the repository is not laid out as
# clang-format lays it out with the repository's .clang-format. `tools/check-format.sh --fix`
# rewrites the files instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find common src imagelib tests bench samples \( -name '*.cpp' -o -name '*.h' \))
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
