#!/usr/bin/env bash
# The static checks of .clang-tidy over every source file below src/ that the build compiles.
#   tests/checks/tidy_check.sh SOURCE_DIR BUILD_DIR
# Any finding fails the check, with the finding printed.
set -euo pipefail
source_dir=$1
build_dir=$2
[ -f "$build_dir/compile_commands.json" ] || { echo "tidy: no $build_dir/compile_commands.json" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
run-clang-tidy -p "$build_dir" -j "$(nproc)" -quiet \
  "^$source_dir/src/" >"$out" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q 'warning:\|error:' "$out"; then
  grep -v '^[0-9]* warnings\? generated\.$\|^Suppressed\|^Use -header-filter\|^clang-tidy-' "$out" >&2
  echo "tidy: findings above (.clang-tidy says which checks run)" >&2
  exit 1
fi
echo "tidy: no findings in $(grep -c '"file": "'"$source_dir"'/src/' "$build_dir/compile_commands.json") files"
