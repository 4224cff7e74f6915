#!/usr/bin/env bash
# The converter in a folder another user may write: that user plants symbolic links to a file of
# root's under the names the coming converters' temporary files would have, and the converter,
# run as root, writes through none of them. The file of root's stays as it was, out.png and
# OUT.SSF are files of their own (not links, nor with that file's mode), and no temporary file of
# the converter is left.
#   tests/convert/planted_links_test.sh TINTWELL-CONVERT WORKDIR
set -euo pipefail
convert=$(realpath "$1")
work=$2
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null || ! id nobody >/dev/null 2>&1; then
  echo "SKIP: needs root, setpriv and the user nobody"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/shared"
cd "$work"
chmod 0777 shared
fail() { echo "FAIL: $*" >&2; exit 1; }
umask 022

printf ' 5  30  4 \r\n' > PIC.SSF
echo "root's own" > secret && chmod 0600 secret
as_nobody() { setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups "$@"; }

# Links under the next process ids, in every form the converter's temporary names take; the
# converter's own id must be among them, or the planting is done again.
convert_among_links() {
  local in=$1 out=$2 first pid attempt
  for attempt in 1 2 3 4 5; do
    first=$(($(cat /proc/sys/kernel/ns_last_pid) + 1))
    as_nobody perl -e '
      my ($first, $target) = @ARGV;
      for my $pid ($first .. $first + 400) {
        symlink($target, "shared/.tintwell-convert-$pid$_") for (".png", "-0.png", ".SSF", "-0.SSF");
      }' "$first" "$PWD/secret"
    "$convert" "$in" "$out" --edition 12 2>said.txt &
    pid=$!
    status=0
    wait "$pid" || status=$?
    find shared -type l -user nobody -delete
    if [ "$pid" -ge "$first" ] && [ "$pid" -le $((first + 400)) ]; then return; fi
    rm -f "$out"
  done
  fail "the converter's process id was never among the planted links"
}

for way in "PIC.SSF shared/out.png" "shared/out.png shared/OUT.SSF"; do
  convert_among_links $way
  out=${way#* }
  [ "$status" -eq 0 ] || fail "$way: the converter failed with $status: $(cat said.txt)"
  grep -qx "root's own" secret || fail "$way: the file of root's was written through a link"
  [ -f "$out" ] && [ ! -L "$out" ] || fail "$way: $out is not a file of its own"
  [ "$(stat -c %a "$out")" = 644 ] || fail "$way: $out took the mode $(stat -c %a "$out")"
  [ -z "$(find shared -name '.tintwell-*')" ] || fail "$way: left: $(ls -A shared | head)"
done
grep -q "PNG" shared/out.png || fail "out.png is not a PNG"
[ "$(cat shared/OUT.SSF)" = "$(cat PIC.SSF)" ] || fail "OUT.SSF is not the picture"
echo "converter: no planted link written through"
