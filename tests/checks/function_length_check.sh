#!/usr/bin/env bash
# No function of src/ longer than 60 lines, from its first line to its closing brace. Universal
# Ctags finds the functions and where they end; the font files hold tables, not functions, and
# tables are not counted.
#   tests/checks/function_length_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
ctags --output-format=json --fields=+ne --kinds-C++=f --languages=C++ -R -f - src |
  python3 -c '
import json, sys
LIMIT = 60
long = []
for line in sys.stdin:
    tag = json.loads(line)
    if "end" not in tag:
        continue
    length = tag["end"] - tag["line"] + 1
    if length > LIMIT:
        long.append((length, tag["path"], tag["line"], tag.get("scope", ""), tag["name"]))
for length, path, first, scope, name in sorted(long, reverse=True):
    where = scope + "::" + name if scope else name
    print(f"{path}:{first}: {where} is {length} lines (at most {LIMIT})", file=sys.stderr)
if long:
    sys.exit(1)
print(f"function length: none over {LIMIT} lines")
'
