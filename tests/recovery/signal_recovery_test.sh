#!/usr/bin/env bash
# Recovery: a tape-driven run that is sent SIGTERM, SIGHUP or SIGINT with unsaved changes writes
# the picture to CAT-recovered.SSF, then CAT-recovered-2.SSF and so on (never over a file), says
# so on standard error and exits with 128 + the signal's number. The recovered file loads back
# to the same picture. A run with nothing unsaved writes nothing.
#   tests/recovery/signal_recovery_test.sh TINT12 WORKDIR
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# New CAT, brush squares at the given points, a shot to say the drawing is done, then a long wait.
draw_tape() {
  printf 'wait 3\nmouse 310 182 1\nwait 1\nmouse 310 182 0\nwait 3\ntype CAT\nkey Enter\nwait 3\n'
  printf 'key F8\nwait 2\n'
  for point in "$@"; do
    printf 'mouse %s 1\nwait 1\nmouse %s 0\nwait 2\n' "$point" "$point"
  done
  printf 'shot drawn.png\nwait 999999999\n'
}

# Plays the tape, sends the signal once it has drawn, and sets status and said.
run_and_signal() {
  local signal=$1 tape=$2
  rm -f drawn.png
  "$program" --play "$tape" 2>said.txt &
  local pid=$!
  for _ in $(seq 200); do [ -e drawn.png ] && break; sleep 0.05; done
  [ -e drawn.png ] || { kill -KILL "$pid"; fail "$tape did not reach its drawing"; }
  kill "-$signal" "$pid"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the run did not end on $signal"; }
  status=0
  wait "$pid" || status=$?
  said=$(cat said.txt)
}

draw_tape "200 200" "400 300" > first.tape
run_and_signal TERM first.tape
[ "$status" -eq 143 ] || fail "SIGTERM: exit status $status, not 143"
[ -s CAT-recovered.SSF ] || fail "no CAT-recovered.SSF"
grep -q "CAT-recovered.SSF" <<<"$said" || fail "standard error does not name the file: $said"
cp CAT-recovered.SSF first.SSF

# A second and a third run: new names, the first file untouched.
draw_tape "300 100" > second.tape
run_and_signal HUP second.tape
[ "$status" -eq 129 ] || fail "SIGHUP: exit status $status, not 129"
[ -s CAT-recovered-2.SSF ] || fail "no CAT-recovered-2.SSF"
cmp -s first.SSF CAT-recovered.SSF || fail "CAT-recovered.SSF was replaced"
run_and_signal INT second.tape
[ "$status" -eq 130 ] || fail "SIGINT: exit status $status, not 130"
[ -s CAT-recovered-3.SSF ] || fail "no CAT-recovered-3.SSF"
cmp -s CAT-recovered-2.SSF CAT-recovered-3.SSF || fail "the same picture was recovered differently"

# Nothing drawn: nothing to recover.
draw_tape > blank.tape
run_and_signal TERM blank.tape
[ "$status" -eq 143 ] || fail "SIGTERM with nothing unsaved: exit status $status"
[ ! -e CAT-recovered-4.SSF ] || fail "a picture with nothing unsaved was recovered"
[ -z "$said" ] || fail "with nothing unsaved, standard error says: $said"

# The recovered file loads back to the same picture: the two brush squares of 19 x 19 pixels.
cat > load.tape <<'EOF'
wait 3
mouse 310 214 1
wait 1
mouse 310 214 0
wait 3
type CAT-recovered
key Enter
wait 3
expect text 1 18 Pencil
expect pixel 191 191 1
expect pixel 209 209 1
expect pixel 200 200 1
expect pixel 190 200 0
expect pixel 210 200 0
expect pixel 391 291 1
expect pixel 409 309 1
expect pixel 410 300 0
expect pixel 300 100 0
expect title Tintwell 12 - CAT-recovered
key S
wait 3
EOF
"$program" --play load.tape || fail "the recovered picture does not load back as it was drawn"
cmp -s first.SSF CAT-recovered.SSF || fail "saving the loaded picture again gives another file"
echo "recovery: 4 runs, 3 files recovered"
