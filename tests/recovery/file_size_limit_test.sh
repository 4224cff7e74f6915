#!/usr/bin/env bash
# A file-size limit (ulimit -f, a service's LimitFSIZE=) makes a write fail, not the run end: S on
# a full picture says "Save failed!!!" and the editor goes on, with no file and no temporary file
# left; a signal then says why the picture could be written nowhere (status 3); a timelapse too
# large for the limit is not written and leaves nothing. A timelapse killed half-way (SIGKILL)
# leaves its partial file, which a start in that folder removes once it is a minute old.
# The converter's picture file too large for the limit is not written either.
#   tests/recovery/file_size_limit_test.sh TINT12 TINTWELL-CONVERT WORKDIR
set -euo pipefail
program=$(realpath "$1")
convert=$(realpath "$2")
work=$3
rm -rf "$work"
mkdir -p "$work/state"
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_STATE_HOME=$PWD/state

# New FULL, a dot, then Fill in colour 2 up to that dot's colour: the whole picture is colour 2,
# about five megabytes as a picture file.
cat > full.tape <<'TAPE'
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type FULL
key Enter
wait 3
mouse 100 100 1
wait 1
mouse 100 100 0
wait 2
key C F4
wait 3
mouse 100 100 2
wait 1
mouse 100 100 0
wait 2
mouse 300 300 1
wait 1
mouse 300 300 0
wait 3
expect pixel 500 400 2
TAPE
{ cat full.tape; printf 'key S\nwait 5\nexpect text 1 50 Save failed!!!\nkey Space\nwait 3\n'
  printf 'expect text 1 18 Fill\nexpect title Tintwell 12 - FULL *\n'; } > save.tape
status=0
(ulimit -f 64; exec "$program" --play save.tape) 2>said.txt || status=$?
[ "$status" -eq 0 ] || fail "S under a file-size limit: status $status: $(cat said.txt)"
[ ! -e FULL.SSF ] || fail "S under a file-size limit left FULL.SSF"
[ -z "$(find . -name '.tintwell-*')" ] || fail "S under a file-size limit left: $(ls -A)"

# A signal under the limit: the picture fits nowhere, and standard error says why.
{ cat full.tape; printf 'shot drawn.png\nwait 999999999\n'; } > signal.tape
(ulimit -f 64; exec "$program" --play signal.tape) 2>said.txt &
pid=$!
for _ in $(seq 200); do [ -e drawn.png ] && break; sleep 0.05; done
[ -e drawn.png ] || { kill -KILL "$pid"; fail "signal.tape did not reach its drawing"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 3 ] || fail "a signal under a file-size limit: status $status: $(cat said.txt)"
grep -q "File too large" said.txt || fail "a signal under a file-size limit says: $(cat said.txt)"
[ -z "$(find . state -name '*recovered*' -size +0)" ] || fail "a part of a recovery was left"

# A timelapse larger than the limit (1,320 bytes over 1,024): status 2, nothing left of it.
echo "the timelapse before" > out.gif
status=0
(ulimit -f 1; exec "$program" --play full.tape --timelapse out.gif) 2>said.txt || status=$?
[ "$status" -eq 2 ] || fail "a timelapse under a file-size limit: status $status: $(cat said.txt)"
grep -q "File too large" said.txt || fail "a timelapse under a file-size limit says: $(cat said.txt)"
[ "$(cat out.gif)" = "the timelapse before" ] || fail "out.gif was replaced"
[ -z "$(find . -name '.out.gif.partial-*')" ] || fail "the timelapse left: $(ls -A)"

# A timelapse killed: its partial file stays, and the next start here removes it.
rm -f drawn.png
"$program" --play signal.tape --timelapse out.gif 2>said.txt &
pid=$!
for _ in $(seq 200); do [ -e drawn.png ] && break; sleep 0.05; done
kill -KILL "$pid"
wait "$pid" || true
[ -n "$(find . -name '.out.gif.partial-*')" ] || fail "the killed timelapse left no partial file"
printf 'wait 3\n' > start.tape
# One just written is spared (its writer closes it a moment before the rename), one untouched
# for a minute is not.
"$program" --play start.tape || fail "start.tape failed"
[ -n "$(find . -name '.out.gif.partial-*')" ] || fail "a partial file just written was removed"
touch -d '2 minutes ago' .out.gif.partial-*
"$program" --play start.tape || fail "start.tape failed"
[ -z "$(find . -name '.out.gif.partial-*')" ] || fail "the next start left: $(ls -A)"
# The converter: the full picture as a PNG is small, as a picture file five megabytes.
{ cat full.tape; printf 'key S\nwait 5\n'; } > saved.tape
"$program" --play saved.tape || fail "saved.tape failed"
"$convert" FULL.SSF full.png --edition 12 || fail "FULL.SSF does not convert"
status=0
(ulimit -f 64; exec "$convert" full.png OUT.SSF) 2>said.txt || status=$?
[ "$status" -eq 2 ] || fail "the converter under a file-size limit: status $status: $(cat said.txt)"
grep -q "File too large" said.txt || fail "the converter under a file-size limit says: $(cat said.txt)"
[ ! -e OUT.SSF ] && [ -z "$(find . -name '.tintwell-*')" ] || fail "the converter left: $(ls -A)"
# A PNG too large for the limit, raw and as shown (the window's screenshot): the reason is the
# system's, as for a picture file, and nothing is left of it. The picture is speckled in all its
# colours, so that its PNG is larger than a stdio buffer and libpng's own writes meet the limit.
awk 'BEGIN { srand(7); for (y = 20; y < 200; y++) for (x = 2; x < 200; x++)
  printf " %d  %d  %d \n", x, y, 1 + int(rand() * 15) }' > SPECKS.SSF
for shown in "" --shown; do
  status=0
  (ulimit -f 1; exec "$convert" SPECKS.SSF out.png --edition 12 $shown) 2>said.txt || status=$?
  [ "$status" -eq 2 ] || fail "a PNG $shown under a file-size limit: status $status: $(cat said.txt)"
  grep -q "cannot write out.png: File too large" said.txt ||
    fail "a PNG $shown under a file-size limit says: $(cat said.txt)"
  [ ! -e out.png ] && [ -z "$(find . -name '.tintwell-*')" ] || fail "the PNG $shown left: $(ls -A)"
done
echo "file-size limit: the converter, S, a signal, a timelapse; a killed timelapse's partial file removed"
