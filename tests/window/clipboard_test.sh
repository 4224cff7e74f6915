#!/usr/bin/env bash
# The clipboard, in real windows (run it through with_xvfb.sh --wm), against a second X client
# (xclip) that reads and offers it. Ctrl+C offers the screen as shown as image/png, a picture of
# noise larger than one piece of a request (INCR); read back it converts to the very picture file
# Save writes. Ctrl+V opens the clipboard's PNG, the window's own copy and then another program's,
# as PASTE.SSF and PASTE2.SSF (the same file again), asks first
# about unsaved work (Cancel keeps it), types the clipboard's text (its first line) into a line
# the program reads, says when the clipboard holds no picture, opens a file copied in a file
# manager as a dropped one (a TINT13 picture asked about first), and fits a large photo (4 MB,
# read in pieces) to TINT13's screen.
#   tests/window/clipboard_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work=$(mktemp -d /tmp/tintwell-clipboard-XXXXXX)
pid='' offer=''
cleanup() {
  for p in "$pid" "$offer"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "clipboard_test: $*" >&2
  exit 1
}

changed() { ! cmp -s "$1" "$2"; }
clip() { xclip -selection clipboard "$@"; }
# Offers a file on the clipboard from xclip, in the foreground so that it can be ended.
offer() {
  if [ -n "$offer" ]; then
    kill "$offer" 2>/dev/null || true
    wait "$offer" 2>/dev/null || true
  fi
  clip -quiet -t "$1" -i "$2" >/dev/null 2>&1 &
  offer=$!
  eventually clip_holds "$1" || fail "xclip does not offer $1"
}
clip_holds() { clip -o -t TARGETS 2>/dev/null | grep -qx "$1"; }

# A picture of noise: every pixel inside the frame of TINT12 in a colour of chance.
python3 - "$work/pictures/NOISE.SSF" <<'PY'
import os, random, sys
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
random.seed(27)
with open(sys.argv[1], "w") as f:
    for y in range(19, 479):
        for x in range(1, 639):
            c = random.randrange(16)
            if c:
                f.write(f" {x}  {y}  {c} \n")
PY
# A photo of noise larger than any screen, 4 MB of colours.
python3 - "$work/photo.png" <<'PY'
import os, struct, sys, zlib
w, h = 1300, 1100
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"".join(b"\0" + os.urandom(3 * w) for _ in range(h))
with open(sys.argv[1], "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))
PY
cp "$work/pictures/NOISE.SSF" "$work/as-made.SSF"

# ---- Ctrl+C: the screen as shown, read by another client ----------------------------------------
cd "$work/pictures"
"$build/tint12" NOISE.SSF 2>"$work/err.txt" &
pid=$!
eventually window_titled "Tintwell 12 - NOISE" || fail "no window with NOISE"
key ctrl+s  # saved as S saves it: the writer's own form, which a conversion gives back
eventually changed NOISE.SSF "$work/as-made.SSF" || fail "Ctrl+S did not write NOISE.SSF"
key ctrl+c
eventually title_has "copied the screen" || fail "Ctrl+C said nothing: $(xdotool getwindowname "$win")"
eventually clip_holds image/png || fail "the clipboard offers no image/png: $(clip -o -t TARGETS 2>&1)"
clip -o -t image/png >"$work/copied.png" || fail "the clipboard's image/png could not be read"
[ "$(stat -c %s "$work/copied.png")" -gt 65536 ] || fail "the copy is too small to go in pieces"
"$build/tintwell-convert" "$work/copied.png" "$work/COPIED.SSF" >/dev/null || fail "the copy is no PNG of the screen"
cmp -s "$work/COPIED.SSF" NOISE.SSF || fail "the copy does not hold the picture"
# Served for as long as the program runs: read again, the same.
clip -o -t image/png | cmp -s - "$work/copied.png" || fail "the second read differs"

# ---- Ctrl+V: the picture pasted, the same picture -----------------------------------------------
# From the window's own copy (in pieces to itself), then from another program.
key ctrl+v
eventually title_is "Tintwell 12 - PASTE" || fail "the window's own copy was not pasted: $(xdotool getwindowname "$win") $(cat "$work/err.txt")"
cmp -s PASTE.SSF NOISE.SSF || fail "PASTE.SSF is not the picture copied"
offer image/png "$work/copied.png"
key ctrl+v
eventually title_is "Tintwell 12 - PASTE2" || fail "the pasted picture was not opened: $(xdotool getwindowname "$win") $(cat "$work/err.txt")"
cmp -s PASTE2.SSF NOISE.SSF || fail "PASTE2.SSF is not the picture copied"
cmp -s PASTE.SSF NOISE.SSF || fail "the second paste changed PASTE.SSF"
# With unsaved work the question comes first; Cancel keeps everything.
click_middle
eventually title_is "Tintwell 12 - PASTE2 *" || fail "the dot left no unsaved mark"
key ctrl+v
eventually box_shown 12 || fail "no question before pasting over unsaved work"
answer_box 12 Escape
eventually no_box 12 || fail "Escape did not answer the question"
sleep 0.5
title_is "Tintwell 12 - PASTE2 *" || fail "Cancel did not keep the work: $(xdotool getwindowname "$win")"
[ ! -e PASTE3.SSF ] || fail "Cancel still wrote PASTE3.SSF"

# ---- text: typed into a line; no picture where one is wanted -------------------------------------
printf 'DOG\nthe second line is not typed\n' >"$work/text.txt"
offer UTF8_STRING "$work/text.txt"
key ctrl+v
eventually said "$work/err.txt" "TINT12: cannot paste: the clipboard holds no picture" ||
  fail "text pasted as a picture was not said: $(cat "$work/err.txt")"
key A  # save as: the name is asked for
sleep 0.5
key ctrl+v
sleep 0.5
key Return
eventually title_is "Tintwell 12 - DOG" || fail "the pasted name was not typed: $(xdotool getwindowname "$win")"
exists DOG.SSF || fail "no DOG.SSF"

# ---- a file copied in a file manager (text/uri-list): opened as a dropped one -------------------
# A TINT13 picture is asked about first (Escape takes nothing); one every edition holds opens.
mkdir -p "$work/other"
printf ' 100  100  141 \n 101  100  4 \n 102  101  2 \n' >"$work/other/LAND13.SSF"
printf 'file://%s/other/LAND13.SSF\r\n' "$work" >"$work/files.txt"
offer text/uri-list "$work/files.txt"
key ctrl+v
eventually box_shown 12 || fail "a pasted TINT13 picture was not asked about: $(cat "$work/err.txt")"
said "$work/err.txt" "TINT12: LAND13.SSF is a TINT13 picture (3 colours)" ||
  fail "the question said: $(cat "$work/err.txt")"
answer_box 12 Escape
eventually no_box 12 || fail "Escape did not answer the question about LAND13.SSF"
sleep 0.5
title_is "Tintwell 12 - DOG" || fail "Cancel opened LAND13.SSF: $(xdotool getwindowname "$win")"
printf ' 10  30  4 \n' >"$work/other/SMALL.SSF"
printf '# copied\nfile://%s/other/SMALL.SSF\n' "$work" >"$work/files.txt"
offer text/uri-list "$work/files.txt"
key ctrl+v
eventually title_is "Tintwell 12 - SMALL" ||
  fail "the pasted SMALL.SSF was not opened: $(xdotool getwindowname "$win") $(cat "$work/err.txt")"
no_box 12 || fail "SMALL.SSF was asked about"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# ---- a large photo, in pieces, fitted to TINT13's screen -----------------------------------------
mkdir -p "$work/thirteen" && cd "$work/thirteen"
"$build/tint13" 2>"$work/err13.txt" &
pid=$!
eventually window_titled "Tintwell 13" || fail "no TINT13 window"
offer image/png "$work/photo.png"
key ctrl+v
eventually title_is "Tintwell 13 - PASTE" || fail "the photo was not opened: $(xdotool getwindowname "$win") $(cat "$work/err13.txt")"
[ "$(wc -l <PASTE.SSF)" -gt 30000 ] || fail "the fitted photo holds too little: $(wc -l <PASTE.SSF) pixels"
echo "clipboard_test: all held"
