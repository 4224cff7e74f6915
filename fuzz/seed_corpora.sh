#!/usr/bin/env bash
# Makes the seed inputs of the fuzz corpora from the tests: every scenario tape (for the tape
# parser and the program), and every picture file of the tape fixtures and of the tape runs in a
# build folder (for the picture reader), with the reader's own cases from tests/devices/files_test.cpp in
# small files, and the PNG rules' crafted files (for the PNG path). Seeds are named seed-*; the inputs the fuzzers added are left as they are, and so
# is every seed already there: a test that has changed since gives a seed of its own, named with
# the start of its content's hash.
#   fuzz/seed_corpora.sh [BUILD]     (BUILD: a build folder whose tapes have run; default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus=fuzz/corpus

# Copies a file into a corpus as seed-NAME, keeping what is there already.
keep() {
  local file=$1 target=$corpus/$2 name=$3
  if [ -e "$target/seed-$name" ] && ! cmp -s "$file" "$target/seed-$name"; then
    name="${name%.*}-$(sha1sum "$file" | cut -c1-8).${name##*.}"
  fi
  [ -e "$target/seed-$name" ] || cp "$file" "$target/seed-$name"
}

for tape in tests/tapes/*.tape; do
  keep "$tape" tape_parser "$(basename "$tape")"
  keep "$tape" program "$(basename "$tape")"
done

pictures=$(find tests/tapes/fixtures "$build/tests/tapes" -type f -iname '*.ssf' 2>/dev/null |
  sort)
for picture in $pictures; do
  folder=$(basename "$(dirname "$picture")")
  keep "$picture" picture_file "$folder-$(basename "$picture")"
done

# The PNG path: the crafted files of the PNG rules' table, and the tape fixtures' pictures for the
# way from a picture file.
for png in tests/png_cases/*.png; do
  keep "$png" png "$(basename "$png")"
done
for picture in $(find tests/tapes/fixtures -type f -iname '*.ssf' | sort); do
  keep "$picture" png "$(basename "$(dirname "$picture")")-$(basename "$picture")"
done

# The forms the reader takes and the things that end it.
seed() {
  printf -- "$2" >"$corpus/picture_file/.new"
  keep "$corpus/picture_file/.new" picture_file "$1.SSF"
  rm "$corpus/picture_file/.new"
}
seed commas '1,19,15\r\n1,20,4'
seed comma-after-blanks '1 , 19 ,15 ,\r\n'
seed one-a-line '1\n19\r\n15\r'
seed signs '-5 +6 007 100 100 -1'
seed limits '-32768 32767 5 32767 -32768 5'
seed above-range '1 32768 2'
seed fraction '3 1.5 4'
seed letters '4 abc 5'
seed empty-field '4,,5'
seed sign-alone '- 5'
seed two-numbers '10 20'
