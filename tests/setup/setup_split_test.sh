#!/usr/bin/env bash
# The set-up split: what `make run`, `make install` and `make package` install holds none of what
# only the tests, the benchmarks, the web page and the fuzzers need, not even as a dependency of a
# dependency; and those commands build only the four programs (and what is installed with them),
# while the test command builds everything.
#   tests/setup/setup_split_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
deps=$source_dir/scripts/install-deps.sh

fail() {
  echo "setup_split_test: $*" >&2
  exit 1
}

list() { "$deps" --list "$1"; }
for group in run package test; do
  [ -n "$(list "$group")" ] || fail "the group $group is empty"
done
! "$deps" --list nothing >/dev/null 2>&1 || fail "an unknown group was taken"

# Every package that make run needs, and what they depend on in turn (Depends and Pre-Depends).
command -v apt-cache >/dev/null || fail "apt-cache is needed to follow the dependencies"
apt-cache show libsdl2-dev >/dev/null 2>&1 || fail "apt-cache knows no libsdl2-dev (run apt-get update)"
closure() {
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "$@" 2>/dev/null | grep -v '^ ' | sort -u
}
# The build's own tools bring python3 (for the glib and SDL build helpers); it is in the test
# group for the close guard's test, which would need it on any machine.
pulled_by_the_build=(python3)
test_only=$(list test | grep -vxF -f <(list package) | grep -vxF -f <(printf '%s\n' "${pulled_by_the_build[@]}"))
for group in run package; do
  brought=$(closure $(list "$group"))
  found=$(grep -xF -f <(printf '%s\n' "$test_only") <<<"$brought" || true)
  [ -z "$found" ] || fail "make's $group set-up brings test-only packages: $(echo $found)"
done
# A sample of the heavy ones, by name, whichever group they are in. (The lists are read whole
# before grep looks: grep -q stops early, and a writer cut off would fail the pipeline.)
run_closure=$(closure $(list run))
test_group=$(list test)
for heavy in chromium emscripten clang libopencv-dev libgtest-dev libbenchmark-dev xvfb lintian; do
  ! grep -qxF "$heavy" <<<"$run_closure" || fail "make run brings $heavy"
  grep -qxF "$heavy" <<<"$test_group" || fail "the test group lacks $heavy"
done

# What each make command runs (make -n prints it without running it).
dry() { make -s -n -C "$source_dir" "$@" BUILD=/nonexistent/build 2>/dev/null; }
for target in run install package; do
  out=$(dry "$target")
  group=run
  [ "$target" = package ] && group=package
  grep -q "install-deps.sh $group\$" <<<"$out" || fail "make $target does not set up the $group group: $out"
  ! grep -q "install-deps.sh test" <<<"$out" || fail "make $target sets up the test group"
  grep -q -- "-DBUILD_TESTING=OFF" <<<"$out" || fail "make $target configures a fresh build with tests"
  builds=$(grep -- "--build" <<<"$out")
  [ "$(grep -c . <<<"$builds")" -eq 1 ] || fail "make $target builds more than once: $builds"
  grep -q -- "--target tint13 tint12 tint9 tintwell tintwell-convert\( tintwell_icon\)\?\$" <<<"$builds" ||
    fail "make $target builds more than the programs: $builds"
done
out=$(dry test-native)
grep -q "install-deps.sh test" <<<"$out" || fail "make test does not set up the test group"
grep -q -- "-DBUILD_TESTING=ON" <<<"$out" || fail "make test does not build the tests"
builds=$(grep -- "--build" <<<"$out")
! grep -q -- "--target" <<<"$builds" || fail "make test builds only some targets"
echo "setup_split_test: the set-up split holds"
