#!/usr/bin/env bash
# Recovery: a tape-driven run that is sent SIGTERM, SIGHUP or SIGINT with unsaved changes writes
# the picture to CAT-recovered.SSF, then CAT-recovered-2.SSF and so on (never over a file), says
# so on standard error and exits with 128 + the signal's number. The recovered file loads back
# to the same picture. A run with nothing unsaved writes nothing. On the title screen the picture
# last left is recovered; a picture named x/y recovers as x_y-recovered.SSF, one with no name as
# untitled-recovered.SSF; a folder under the name is passed over; a Load that failed recovers
# the picture held before it, never its own name. Run as an unprivileged user (when
# this runs as root) in a folder it cannot write, the picture goes to $XDG_STATE_HOME/tintwell/,
# and when that cannot be written either, standard error says why and the status is 3.
#   tests/recovery/signal_recovery_test.sh TINT12 WORKDIR
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# New NAME (CAT unless $name says otherwise), brush squares at the given points, the keys in
# $then (one tape line each), a shot to say the drawing is done (in $shots/, the current folder
# unless set), then a long wait.
draw_tape() {
  printf 'wait 3\nmouse 310 182 1\nwait 1\nmouse 310 182 0\nwait 3\ntype %s\nkey Enter\nwait 3\n' \
    "${name:-CAT}"
  printf 'key F8\nwait 2\n'
  for point in "$@"; do
    printf 'mouse %s 1\nwait 1\nmouse %s 0\nwait 2\n' "$point" "$point"
  done
  for key in ${then:-}; do printf 'key %s\nwait 3\n' "$key"; done
  printf 'shot %s/drawn.png\nwait 999999999\n' "${shots:-.}"
}

# Plays the tape (as $as_user, when set: a command prefix; the arguments after the tape go to the
# program too), sends the signal once it has drawn, and sets status and said.
run_and_signal() {
  local signal=$1 tape=$2 shot=${shots:-.}/drawn.png
  shift 2
  rm -f "$shot"
  ${as_user:-} "$program" --play "$tape" "$@" 2>said.txt &
  local pid=$!
  for _ in $(seq 200); do [ -e "$shot" ] && break; sleep 0.05; done
  [ -e "$shot" ] || { kill -KILL "$pid"; fail "$tape did not reach its drawing"; }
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
# On the title screen after Escape: the picture left is recovered.
rm -f ./*.SSF
then=Esc draw_tape "200 200" > title.tape
run_and_signal TERM title.tape
[ "$status" -eq 143 ] || fail "SIGTERM on the title screen: exit status $status"
[ -s CAT-recovered.SSF ] || fail "the picture left was not recovered from the title screen: $said"

# A Load that fails holds nothing new: on its error screen a signal recovers the picture held
# before it (CAT, left unsaved), or nothing when none was; never the screens that asked for it.
load_nope() {
  printf 'mouse 310 214 1\nwait 1\nmouse 310 214 0\nwait 3\ntype NOPE\nkey Enter\nwait 3\n'
  printf 'expect text 1 1 File not found!!!\nshot drawn.png\nwait 999999999\n'
}
for before in nothing CAT; do
  rm -rf ./*.SSF
  mkdir NOPE.SSF  # there, but not a file that can be read
  if [ "$before" = CAT ]; then
    then=Esc draw_tape "200 200" | sed '/^shot /,$d' > failed-load.tape
  else
    printf 'wait 3\n' > failed-load.tape
  fi
  load_nope >> failed-load.tape
  run_and_signal TERM failed-load.tape
  rmdir NOPE.SSF
  [ "$status" -eq 143 ] || fail "a failed load after $before: exit status $status: $said"
  [ ! -e NOPE-recovered.SSF ] || fail "a failed load after $before recovered NOPE: $said"
  if [ "$before" = CAT ]; then
    grep -q "^ 200  200  1 " CAT-recovered.SSF 2>/dev/null || fail "a failed load lost CAT: $said"
    grep -q "CAT had unsaved changes" <<<"$said" || fail "a failed load after CAT: $said"
  else
    [ -z "$said" ] || fail "a failed load with nothing before: standard error says: $said"
  fi
done

# A folder under the recovery name is passed over.
rm -f ./*.SSF
mkdir CAT-recovered.SSF
draw_tape "200 200" > folder.tape
run_and_signal TERM folder.tape
[ -s CAT-recovered-2.SSF ] || fail "a folder under the name: no CAT-recovered-2.SSF: $said"
rmdir CAT-recovered.SSF

# A name with a slash, whose S fails: x_y-recovered.SSF, in this folder.
name=x/y then=S draw_tape "200 200" > slash.tape
run_and_signal TERM slash.tape
[ "$status" -eq 143 ] || fail "x/y: exit status $status"
[ -s x_y-recovered.SSF ] || fail "x/y: no x_y-recovered.SSF: $said"
grep -q "x_y-recovered.SSF" <<<"$said" || fail "x/y: standard error says: $said"

# F7 on the title screen: a picture with no name, untitled-recovered.SSF.
printf 'wait 3\nkey F7\nwait 3\nexpect title Tintwell 12 - untitled *\nshot drawn.png\nwait 999999999\n' \
  > untitled.tape
run_and_signal TERM untitled.tape
[ -s untitled-recovered.SSF ] || fail "no untitled-recovered.SSF: $said"
! ls ./-* >/dev/null 2>&1 || fail "a recovery file starts with a dash"

# A folder the user cannot write, as an unprivileged user: the state folder, then nowhere.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  mkdir -p locked/shots state-home
  chmod 0755 locked && chmod 0777 locked/shots state-home
  as_user="setpriv --reuid=nobody --regid=$(id -gn nobody) --clear-groups env XDG_STATE_HOME=$PWD/state-home HOME=/nonexistent"
  shots=shots draw_tape "200 200" > locked/away.tape
  cd locked
  shots=shots run_and_signal TERM away.tape
  cd ..
  [ "$status" -eq 143 ] || fail "the state folder: exit status $status: $said"
  [ -s state-home/tintwell/CAT-recovered.SSF ] || fail "nothing in the state folder: $said"
  grep -q "$PWD/state-home/tintwell/CAT-recovered.SSF" <<<"$said" ||
    fail "standard error does not give the full path: $said"
  [ ! -e locked/CAT-recovered.SSF ] || fail "written in the folder that cannot be written"

  mkdir -p state-locked && chmod 0755 state-locked
  as_user="setpriv --reuid=nobody --regid=$(id -gn nobody) --clear-groups env XDG_STATE_HOME=$PWD/state-locked HOME=/nonexistent"
  cd locked
  shots=shots run_and_signal TERM away.tape
  cd ..
  [ "$status" -eq 3 ] || fail "nowhere to write: exit status $status, not 3: $said"
  grep -q "could not be written" <<<"$said" || fail "nowhere to write: standard error says: $said"
  grep -q "Permission denied" <<<"$said" || fail "the system's reason is not given: $said"
  unset as_user
fi
# A timelapse run stopped by a signal: the picture is recovered, the GIF is not whole so it is not
# written, the file of its name stays as it was and no part of the new one is left.
rm -rf lapse && mkdir lapse && cd lapse
echo "the timelapse before" > out.gif
draw_tape "200 200" > lapse.tape
run_and_signal TERM lapse.tape --timelapse out.gif
cd ..
[ "$status" -eq 143 ] || fail "the timelapse run: exit status $status: $said"
[ -s lapse/CAT-recovered.SSF ] || fail "the timelapse run: nothing recovered: $said"
[ "$(cat lapse/out.gif)" = "the timelapse before" ] || fail "a stopped run replaced out.gif"
[ "$(ls -A lapse | sort | tr '\n' ' ')" = "CAT-recovered.SSF drawn.png lapse.tape out.gif said.txt " ] ||
  fail "the timelapse run left: $(ls -A lapse)"
grep -q "out.gif was not written" <<<"$said" || fail "the timelapse run says: $said"

echo "recovery: signals, the title screen, a folder in the way, x/y, no name, the state folder, a timelapse"
