#!/usr/bin/env bash
# The launcher, `tintwell PICTURE...`, starts each picture in the edition it belongs to, and one
# every edition holds in the edition last used (TINT12 at first). The editions' --version says
# which one it started, with no window.
#   tests/hosts/launcher_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work=$(mktemp -d /tmp/tintwell-launcher-XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
fail() {
  echo "launcher_test: $*" >&2
  exit 1
}
cd "$work"
printf ' 100  100  141 \r\n 101  100  4 \r\n' >LAND13.SSF
printf ' 600  100  4 \r\n' >WIDE.SSF
printf ' 600  400  4 \r\n' >TALL.SSF
printf ' 10  100  4 \r\n' >ANY.SSF
printf 'no picture\r\n' >NOTES.SSF
starts() {  # LAST PICTURE EDITION
  local last=$1 picture=$2 want=$3 got
  if [ "$last" = none ]; then rm -rf "$XDG_CONFIG_HOME"; else
    mkdir -p "$XDG_CONFIG_HOME/tintwell" && printf 'edition=%s\n' "$last" >"$XDG_CONFIG_HOME/tintwell/settings"
  fi
  got=$("$build/tintwell" --version "$picture" 2>&1) || fail "tintwell $picture failed: $got"
  [ "$got" = "TINT$want (Tintwell) ${got##* }" ] || fail "last $last: $picture started '$got', not TINT$want"
}
for last in none 12 13 9; do
  starts "$last" LAND13.SSF 13
  starts "$last" TALL.SSF 12
done
starts none WIDE.SSF 12
starts 13 WIDE.SSF 12
starts 9 WIDE.SSF 9
starts none ANY.SSF 12
starts 13 ANY.SSF 13
starts 9 ANY.SSF 9
starts 13 NOTES.SSF 13
starts 13 MISSING.SSF 13
# A damaged settings file is ignored with a warning.
mkdir -p "$XDG_CONFIG_HOME/tintwell" && printf 'edition=13\ndamaged\n' >"$XDG_CONFIG_HOME/tintwell/settings"
got=$("$build/tintwell" --version ANY.SSF 2>"$work/err") || fail "a damaged settings file stopped it"
[ "${got%% *}" = TINT12 ] || fail "with damaged settings ANY.SSF started $got"
grep -q "ignoring the settings in" "$work/err" || fail "no warning for damaged settings: $(cat "$work/err")"
# Several pictures: each in its own.
got=$("$build/tintwell" --version LAND13.SSF TALL.SSF | cut -d' ' -f1 | sort | tr '\n' ' ')
[ "$got" = "TINT12 TINT13 " ] || fail "two pictures started: $got"
# With no picture, the edition last used.
printf 'edition=9\n' >"$XDG_CONFIG_HOME/tintwell/settings"
got=$("$build/tintwell" --version)
[ "${got%% *}" = TINT9 ] || fail "with no picture it started $got"
echo "launcher_test: all held"
