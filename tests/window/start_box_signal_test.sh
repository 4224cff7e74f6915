#!/usr/bin/env bash
# The boxes a start can show before the program runs (a file on the command line it cannot open,
# a picture of another edition) end on a signal as every other box does: SIGTERM, SIGHUP or
# Ctrl+C takes the box away unanswered and the program ends with 128 plus the signal's number,
# opening nothing. Run it through with_xvfb.sh --wm:
#   tests/window/start_box_signal_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work=$(mktemp -d /tmp/tintwell-start-box-XXXXXX)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "start_box_signal_test: $*" >&2
  show_failure start-box err.txt
  exit 1
}
cd "$work"

printf 'not a picture\n' >notes.txt
printf ' 100  100  141 \n 101  100  4 \n' >LAND13.SSF
# file | signal | what the box is
for c in "notes.txt|TERM|the file that cannot be opened" \
  "LAND13.SSF|HUP|the question about a TINT13 picture" \
  "notes.txt|INT|the file that cannot be opened"; do
  IFS='|' read -r file signal what <<<"$c"
  "$build/tint12" "$file" 2>err.txt &
  pid=$!
  eventually box_shown 12 || fail "$file: no box"
  kill "-$signal" "$pid"
  eventually process_gone "$pid" || fail "SIG$signal did not end the program while $what asked"
  status=0
  wait "$pid" || status=$?
  pid=
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || fail "SIG$signal during $what: status $status, not $expected"
  eventually no_box 12 || fail "the box about $file stayed after SIG$signal"
  [ "$(ls)" = "$(printf 'LAND13.SSF\nerr.txt\nnotes.txt')" ] || fail "SIG$signal during $what left: $(ls)"
done
echo "start boxes: SIGTERM, SIGHUP and SIGINT end the program while they ask"
