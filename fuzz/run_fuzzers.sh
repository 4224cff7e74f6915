#!/usr/bin/env bash
# Runs each fuzzer of a fuzzing build for SECONDS on JOBS processes (libFuzzer's fork mode).
# Each works on a corpus of its own in the build folder, started from the corpus in the tree, so
# the tree stays as it is while the fuzzer runs. Afterwards every input that found a fault (a
# crash, a leak, a time-out, too much memory) is copied into the tree's corpus, where the test
# command replays it until the fault is mended, and the inputs that reach code the tree's corpus
# does not are merged into it. The last statistics line of each fuzzer is printed at the end.
#   fuzz/run_fuzzers.sh BUILD SECONDS JOBS
set -euo pipefail
build=$(realpath "$1")
seconds=$2
jobs=$3
tree=$(realpath "$(dirname "$0")")

# The targets' scratch folders go into one folder of this run (in /dev/shm when it is there), so
# that those of processes killed when the time is up go with it.
shm=/dev/shm
[ -w "$shm" ] || shm=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$shm/tintwell-fuzzing-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TINTWELL_FUZZ_SCRATCH=$scratch

declare -A dict=([picture_file]=picture.dict [tape_parser]=tape.dict [program]=tape.dict [png]=png.dict [jpeg]=jpeg.dict)
declare -A maxlen=([picture_file]=65536 [tape_parser]=8192 [program]=8192 [png]=65536 [jpeg]=65536)
summary=()
found=0
for target in picture_file tape_parser program png jpeg; do
  fuzzer="$build/fuzz/${target}_fuzzer"
  work="$build/fuzz-work/$target"
  corpus="$work/corpus"
  artifacts="$work/artifacts"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: $seconds s on $jobs processes"
  # The fuzzer runs in its work folder: fork mode leaves its logs in the current one.
  (cd "$work" && "$fuzzer" -fork="$jobs" -max_total_time="$seconds" -max_len="${maxlen[$target]}" \
    -dict="$tree/${dict[$target]}" -artifact_prefix="$artifacts/" -timeout=20 -rss_limit_mb=2048 \
    "$corpus" "$tree/corpus/$target" 2>&1) | tee "$work/fuzz.log" | grep -E '^#|INFO: (fuzzed|exiting)|ERROR|SUMMARY' || true
  for artifact in "$artifacts"/*; do
    [ -f "$artifact" ] || continue
    cp "$artifact" "$tree/corpus/$target/"
    echo "!! $target found a fault: fuzz/corpus/$target/$(basename "$artifact")"
    found=1
  done
  # Only what adds coverage to the tree's corpus goes into it.
  (cd "$work" && "$fuzzer" -merge=1 -max_len="${maxlen[$target]}" "$tree/corpus/$target" "$corpus" \
    >"$work/merge.log" 2>&1) || echo "!! $target: the merge failed, see $work/merge.log"
  added=$(grep -oE '[0-9]+ new files with [0-9]+ new features added' "$work/merge.log" | tail -1 ||
    true)
  stats=$(grep -E '^#[0-9]+' "$work/fuzz.log" | tail -1 || true)
  summary+=("$target: ${stats:-no statistics} (merge into the tree: ${added:-nothing added})")
done
echo
echo "== summary"
printf '%s\n' "${summary[@]}"
exit "$found"
