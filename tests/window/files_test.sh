#!/usr/bin/env bash
# Files from anywhere, in real windows (run it through with_xvfb.sh --wm): a picture named on the
# command line starts each edition in the editor with it loaded, working in its folder (the
# screenshot lands there); a name that is no picture file is said on standard error (escaped, a
# loop of links said as such) and the program starts at the title screen. A picture file dropped on the window of each edition is
# loaded the same way; with unsaved work, the question comes first (Cancel keeps the work, Save
# writes it and opens the dropped file), and a dropped file that is no picture changes nothing. A
# start from the menu (--pictures-folder) works in ~/Pictures/Tintwell, or
# $XDG_PICTURES_DIR/Tintwell, made when missing. A picture of another edition is asked about
# first, on the command line and dropped. The window opens at the size and fullscreen state it was
# closed at, and a damaged settings file is only warned about.
#   tests/window/files_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"
# shellcheck source=tests/support/editions.sh
. "$here/../support/editions.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work=$(mktemp -d /tmp/tintwell-files-XXXXXX)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exec 3>&- 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "files_test: $*" >&2
  show_failure files err.txt
  exit 1
}

# A picture: two dots of colour 4 on row 100 and one of colour 2 below them.
picture() {
  mkdir -p "$(dirname "$1")"
  printf ' 100  100  4 \n 101  100  4 \n 102  101  2 \n' >"$1"
}

# Waits for the program's window: sets win.
wait_window() { window_of "$pid" "^$1" || fail "no window titled '$1'"; }

# Ctrl+F5 writes the screen beside the pictures: the shot, read back as a picture file, holds the
# picture's dots where the picture has them.
shows_picture() {
  local folder=$1 e=$2
  key ctrl+F5
  eventually exists "$folder/TINT$e-0001.png" || fail "no screenshot in $folder: $(ls "$folder")"
  rm -f "$work/shot.SSF"
  # (The screenshot is 640x480 as shown in every edition: the edition reads it back.)
  "$build/tintwell-convert" "$folder/TINT$e-0001.png" "$work/shot.SSF" --edition "$e" >/dev/null ||
    fail "the screenshot does not convert"
  for dot in " 100  100  4 " " 101  100  4 " " 102  101  2 "; do
    grep -qF "$dot" "$work/shot.SSF" || fail "TINT$e does not show the picture's dot$dot"
  done
}

# Destroys the window and waits for the program to end.
end_program() {
  xdotool windowclose "$win"
  eventually process_gone "$pid" || fail "the program did not end"
  wait "$pid" || true
  pid=
}

# ---- a picture named on the command line ----------------------------------------------------
for e in $(tintwell_editions); do
  picture "$work/pictures$e/CAT.SSF"
  mkdir -p "$work/terminal$e" && cd "$work/terminal$e"
  "$build/tint$e" "../pictures$e/CAT.SSF" 2>err.txt &
  pid=$!
  wait_window "Tintwell $e - CAT"
  shows_picture "$work/pictures$e" "$e"
  [ -z "$(ls)" ] || [ "$(ls)" = err.txt ] || fail "tint$e wrote into the folder it was started in: $(ls)"
  end_program
done
cd "$work/terminal12"
printf 'not a picture\n' >notes.txt
"$build/tint12" notes.txt 2>err.txt &
pid=$!
# Said in a box over the window too: a file manager shows no standard error.
eventually box_shown 12 || fail "notes.txt: no box says why it was not opened"
eventually said err.txt "TINT12: cannot open notes.txt: a picture file's name ends in .SSF, and a photo is a PNG or a JPEG" ||
  fail "for notes.txt standard error said: $(cat err.txt)"
answer_box 12 Return
eventually no_box 12 || fail "Return did not close the box about notes.txt"
wait_window "Tintwell 12 - "
eventually title_is "Tintwell 12 - Ctrl+H for help" || fail "notes.txt: $(xdotool getwindowname "$win")"
end_program

# ---- a picture of another edition ---------------------------------------------------------
# LAND13.SSF has colours above 15: TINT12 asks first. Return opens it in TINT13, which takes
# TINT12's place; Escape leaves it, and TINT12 starts at the title screen.
land13() {
  mkdir -p "$(dirname "$1")"
  printf ' 100  100  141 \n 101  100  4 \n 102  101  2 \n' >"$1"
}
land13 "$work/other/LAND13.SSF"
cd "$work/terminal12"
"$build/tint12" ../other/LAND13.SSF 2>err.txt &
pid=$!
eventually box_shown 12 || fail "TINT12 opened a TINT13 picture without asking"
said err.txt "TINT12: LAND13.SSF is a TINT13 picture (3 colours)" || fail "the question said: $(cat err.txt)"
answer_box 12 Return
wait_window "Tintwell 13 - LAND13"
end_program
"$build/tint12" ../other/LAND13.SSF 2>err.txt &
pid=$!
eventually box_shown 12 || fail "TINT12 did not ask the second time"
answer_box 12 Escape
wait_window "Tintwell 12 - "
eventually title_is "Tintwell 12 - Ctrl+H for help" || fail "Cancel opened it: $(xdotool getwindowname "$win")"
end_program
# A link that leads round in a loop is said as such, and a name is printed escaped, so that none
# acts on the terminal.
ln -s loop.SSF loop.SSF
for c in "loop.SSF|its symbolic links go round in a loop" \
  $'odd\e[2J\nname.SSF|there is no such file'; do
  name=${c%%|*}
  "$build/tint12" "$name" 2>err.txt &
  pid=$!
  shown=$(printf '%s' "$name" | sed 's/\x1b/\\x1b/g' | sed -z 's/\n/\\x0a/g')
  eventually box_shown 12 || fail "$shown: no box says why it was not opened"
  eventually said err.txt "TINT12: cannot open $shown: ${c#*|}" ||
    fail "for $shown standard error said: $(cat -A err.txt)"
  ! grep -q $'\e' err.txt || fail "an escape character reached standard error"
  answer_box 12 Return
  eventually no_box 12 || fail "Return did not close the box about $shown"
  wait_window "Tintwell 12 - "
  end_program
done

# ---- a picture file dropped on the window ---------------------------------------------------
drops=$work/drops
mkfifo "$drops"
start_drop_host() {
  local e=$1
  mkdir -p "$work/drop-start$e" && cd "$work/drop-start$e"
  # (The editions it starts are found beside a program, or on the PATH: the drop host is not beside them.)
  PATH="$build:$PATH" "$build/tests/window/tintwell_drop_host" "$e" <"$drops" 2>err.txt &
  pid=$!
  exec 3>"$drops"
  wait_window "Tintwell $e"
  eventually title_is "Tintwell $e - Ctrl+H for help" || fail "the drop host: $(xdotool getwindowname "$win")"
}
drop() { echo "drop $1" >&3; }
stop_drop_host() {
  end_program
  exec 3>&-
}
for e in 13 9 12; do  # TINT12 last: it stays open for the question below
  picture "$work/dropped$e/CAT.SSF"
  start_drop_host "$e"
  drop "$work/dropped$e/CAT.SSF"
  eventually title_is "Tintwell $e - CAT" || fail "TINT$e: the dropped CAT.SSF was not opened: $(xdotool getwindowname "$win")"
  shows_picture "$work/dropped$e" "$e"
  [ "$e" = 12 ] || stop_drop_host
done

# TINT12 with unsaved work: a Pencil dot in the middle of the picture.
click_middle
eventually title_is "Tintwell 12 - CAT *" || fail "the dot left no unsaved mark: $(xdotool getwindowname "$win")"
picture "$work/elsewhere/DOG.SSF"
drop "$work/elsewhere/DOG.SSF"
eventually box_shown 12 || fail "no question before opening DOG over unsaved work"
answer_box 12 Escape
eventually no_box 12 || fail "Escape did not answer the question"
sleep 0.5
title_is "Tintwell 12 - CAT *" || fail "Cancel did not keep the work: $(xdotool getwindowname "$win")"
drop "$work/elsewhere/DOG.SSF"
eventually box_shown 12 || fail "no question the second time"
answer_box 12 Return
eventually title_is "Tintwell 12 - DOG" || fail "Save did not go on to DOG: $(xdotool getwindowname "$win")"
[ "$(wc -l <"$work/dropped12/CAT.SSF")" -gt 3 ] || fail "Save did not write the dot into CAT.SSF"
# A dropped TINT13 picture: asked about; Escape changes nothing, Return opens it in a TINT13 of
# its own beside this window.
drop "$work/other/LAND13.SSF"
eventually box_shown 12 || fail "a dropped TINT13 picture was not asked about"
answer_box 12 Escape
eventually no_box 12 || fail "Escape did not answer the edition question"
sleep 0.5
title_is "Tintwell 12 - DOG" || fail "Cancel changed the window: $(xdotool getwindowname "$win")"
drop "$work/other/LAND13.SSF"
eventually box_shown 12 || fail "a dropped TINT13 picture was not asked about the second time"
answer_box 12 Return
eventually window_titled "Tintwell 13 - LAND13" || fail "the dropped LAND13.SSF did not open in TINT13"
xdotool windowclose "$win"
tint13_gone() { ! window_titled "Tintwell 13 - LAND13"; }
eventually tint13_gone || fail "TINT13 did not end"
wait_window "Tintwell 12 - DOG"
# A dropped file that is no picture: said, and nothing changes.
printf 'not a picture\n' >"$work/elsewhere/notes.txt"
drop "$work/elsewhere/notes.txt"
eventually said err.txt "TINT12: cannot open notes.txt: a picture file's name ends in .SSF, and a photo is a PNG or a JPEG" ||
  fail "for a dropped notes.txt standard error said: $(cat err.txt)"
# The reason shows after the title for a while, and then the title is as it was.
eventually title_is "Tintwell 12 - DOG - cannot open notes.txt: a picture file's name ends in .SSF, and a photo is a PNG or a JPEG" ||
  fail "the window does not say why notes.txt was not opened: $(xdotool getwindowname "$win")"
eventually title_is "Tintwell 12 - DOG" || fail "a dropped notes.txt changed the window: $(xdotool getwindowname "$win")"
stop_drop_host

# ---- a start from the menu: the pictures folder -----------------------------------------------
mkdir -p "$work/menu" && cd "$work/menu"
for where in home xdg; do
  if [ "$where" = home ]; then
    folder=$work/home/Pictures/Tintwell
    env -u XDG_PICTURES_DIR -u XDG_CONFIG_HOME HOME="$work/home" "$build/tint12" --pictures-folder 2>err.txt &
  else
    folder=$work/xdg/Tintwell
    XDG_PICTURES_DIR="$work/xdg" HOME="$work/home" "$build/tint12" --pictures-folder 2>err.txt &
  fi
  pid=$!
  wait_window "Tintwell 12"
  [ -d "$folder" ] || fail "the pictures folder $folder was not made"
  key ctrl+F5
  eventually exists "$folder/TINT12-0001.png" || fail "the screenshot is not in $folder"
  [ ! -e TINT12-0001.png ] || fail "the screenshot went to the folder the program was started in"
  end_program
done
# ---- a photo larger than the screen, named and dropped ---------------------------------------
# 1600 x 1200 of white: made a picture file beside it, PHOTO.SSF, fitted whole below the status
# bar (its top row on row 19), and opened.
photo() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
w, h = 1600, 1200
raw = b"".join(b"\0" + b"\xff" * (3 * w) for _ in range(h))
def chunk(name, data):
    return struct.pack(">I", len(data)) + name + data + struct.pack(">I", zlib.crc32(name + data) & 0xFFFFFFFF)
with open(sys.argv[1], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
              chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY
}
mkdir -p "$work/photos" && photo "$work/photos/PHOTO.png"
cd "$work/terminal12"
"$build/tint9" ../photos/PHOTO.png 2>err.txt &
pid=$!
wait_window "Tintwell 9 - PHOTO"
grep -qF " 1  19  15 " "$work/photos/PHOTO.SSF" || fail "the photo's top left is not on row 19: $(head -3 "$work/photos/PHOTO.SSF")"
grep -qF " 603  348  15 " "$work/photos/PHOTO.SSF" || fail "the photo is not whole: $(tail -3 "$work/photos/PHOTO.SSF")"
end_program
picture "$work/dropped13/CAT.SSF"
start_drop_host 13
drop "$work/photos/PHOTO.png"
eventually title_is "Tintwell 13 - PHOTO-2" || fail "the dropped photo was not opened: $(xdotool getwindowname "$win")"
grep -qF " 288  198  15 " "$work/photos/PHOTO-2.SSF" || fail "TINT13's photo is not whole: $(tail -3 "$work/photos/PHOTO-2.SSF")"
stop_drop_host

# ---- remembered: the window's size and fullscreen, each edition its own ---------------------
settings=${XDG_CONFIG_HOME:?with_xvfb.sh gives the test a settings folder}/tintwell/settings
mkdir -p "$work/remember" && cd "$work/remember"
start9() {
  "$build/tint9" 2>err.txt &
  pid=$!
  wait_window "Tintwell 9"
}
start9
xdotool windowsize "$win" 800 600
eventually size_is 800x600 || fail "the window was not resized: $(xdotool getwindowgeometry "$win")"
end_program
grep -qx "window-9=800x600" "$settings" || fail "the size was not kept: $(cat "$settings")"
start9
eventually size_is 800x600 || fail "the kept size was not used: $(xdotool getwindowgeometry "$win")"
key alt+Return
eventually size_is 1280x1024 || fail "Alt+Enter did not go fullscreen"
end_program
grep -qx "fullscreen-9=yes" "$settings" || fail "fullscreen was not kept: $(cat "$settings")"
grep -qx "window-9=800x600" "$settings" || fail "the windowed size was lost: $(cat "$settings")"
start9
eventually size_is 1280x1024 || fail "it did not open fullscreen again: $(xdotool getwindowgeometry "$win")"
end_program
# A damaged settings file: a warning, and the window as on a first run.
printf 'window-9=800x600\nthis is no setting\n' >"$settings"
start9
eventually said err.txt "TINT9: ignoring the settings in $settings: line 2 is not name=value" ||
  fail "a damaged settings file was not warned about: $(cat err.txt)"
size_is 800x600 && fail "a damaged settings file was used"
end_program
echo "files_test: all held"
