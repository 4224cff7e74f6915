#!/usr/bin/env bash
# Makes the seed inputs of the fuzz corpora from the tests: every scenario tape (for the tape
# parser and the program), and every picture file of the tape fixtures and of the tape runs in a
# build folder (for the picture reader), with the reader's own cases from tests/files_test.cpp in
# small files. Seeds are named seed-*; the inputs the fuzzers added are left as they are.
#   fuzz/seed_corpora.sh [BUILD]     (BUILD: a build folder whose tapes have run; default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus=fuzz/corpus

for tape in tests/tapes/*.tape; do
  cp "$tape" "$corpus/tape_parser/seed-$(basename "$tape")"
  cp "$tape" "$corpus/program/seed-$(basename "$tape")"
done

pictures=$(find tests/tapes/fixtures "$build/tests/tape-runs" -type f -iname '*.ssf' 2>/dev/null |
  sort)
for picture in $pictures; do
  folder=$(basename "$(dirname "$picture")")
  cp "$picture" "$corpus/picture_file/seed-$folder-$(basename "$picture")"
done

# The forms the reader takes and the things that end it.
seed() { printf -- "$2" >"$corpus/picture_file/seed-$1.SSF"; }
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
