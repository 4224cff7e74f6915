#!/usr/bin/env bash
# Every tracked C++ file as the repository's .clang-format lays it out.
#   tests/checks/format_check.sh SOURCE_DIR
# A file laid out otherwise fails the check; `clang-format -i FILE` mends it.
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench fuzz soak data -name '*.cpp' -o -name '*.h' | sort)
fi
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format lays them out"
