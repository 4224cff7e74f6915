#!/usr/bin/env bash
# The install: `cmake --install` into a fresh prefix puts exactly the programs, the man pages,
# the desktop entries, the icon and the documents in place, and the installed programs run. As
# root where dpkg is, the .deb too: built with CPack, installed with apt-get, run, removed with
# nothing of it left.
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/tintwell-install-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install_test: $*" >&2
  exit 1
}

# The width and height in a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $3*256+$4, $7*256+$8}'; }

# Runs a tape with a program in a fresh folder; whether the tape held.
plays() {
  local program=$1 tape=$2 dir
  dir=$(mktemp -d "$work/play-XXXXXX")
  (cd "$dir" && "$program" --play "$tape")
}

expected_files() {
  local p
  for p in tint13 tint12 tint9 tintwell-convert; do echo "bin/$p"; done
  for p in tint12.6 tint13.6 tint9.6; do echo "share/man/man6/$p.gz"; done
  echo "share/man/man1/tintwell-convert.1.gz"
  for p in 13 12 9; do echo "share/applications/tintwell-$p.desktop"; done
  for p in 16 32 48 64 256; do echo "share/icons/hicolor/${p}x$p/apps/tintwell.png"; done
  echo "share/icons/hicolor/scalable/apps/tintwell.svg"
  for p in README.md guide.md window.md tape-format.md; do echo "share/doc/tintwell/$p"; done
  for p in "$source_dir"/docs/pictures/*.png; do echo "share/doc/tintwell/pictures/$(basename "$p")"; done
}

# ---- into a prefix ------------------------------------------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
expected_files | sort >"$work/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >&2 || fail "the installed files are not the expected ones"

for e in 13 12 9; do
  entry=$prefix/share/applications/tintwell-$e.desktop
  grep -qx "Exec=tint$e" "$entry" || fail "tintwell-$e.desktop does not start tint$e"
  grep -qx "Icon=tintwell" "$entry" || fail "tintwell-$e.desktop has no icon"
  grep -qx "Name=Tintwell $e" "$entry" || fail "tintwell-$e.desktop is not named Tintwell $e"
  if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
done
for s in 16 32 48 64 256; do
  [ "$(png_size "$prefix/share/icons/hicolor/${s}x$s/apps/tintwell.png")" = "${s}x$s" ] ||
    fail "the ${s}x$s icon is $(png_size "$prefix/share/icons/hicolor/${s}x$s/apps/tintwell.png")"
done
for page in "$prefix"/share/man/man*/*.gz; do gzip -t "$page" || fail "$page is no gzip file"; done
[ "$(zcat "$prefix/share/man/man6/tint13.6.gz")" = ".so man6/tint12.6" ] || fail "tint13(6) is not tint12(6)"

[ "$("$prefix/bin/tint12" --version)" = "TINT12 (Tintwell) $(sed -n 's/^project(Tintwell VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")" ] ||
  fail "the installed tint12 --version says: $("$prefix/bin/tint12" --version)"
"$prefix/bin/tintwell-convert" --version >/dev/null || fail "the installed tintwell-convert does not run"
plays "$prefix/bin/tint13" "$source_dir/tests/tapes/t13-name-entry.tape" ||
  fail "the installed tint13 does not play a tape"

# ---- the .deb -------------------------------------------------------------------------------
if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null || ! command -v apt-get >/dev/null; then
  echo "install_test: the .deb is tested only as root where dpkg and apt-get are"
  exit 0
fi
if dpkg-query -W -f='${Status}' tintwell 2>/dev/null | grep -q "ok installed"; then
  echo "install_test: a tintwell package is installed already; the .deb test leaves it alone"
  exit 0
fi
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/tintwell_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libpng16 libc6; do
  [[ $depends == *$lib* ]] || fail "the package does not depend on $lib: $depends"
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}' >"$work/packaged"
[ -s "$work/packaged" ] || fail "the package holds no files"
apt_get() {
  apt-get -y -qq -o DPkg::Lock::Timeout=120 "$@" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; return 1; }
}
# Whatever happens from here on, the package does not stay installed.
trap 'apt-get -y -qq purge tintwell >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
apt_get install "$deb" || fail "apt-get install of the package failed"
[ "$(/usr/bin/tint12 --version)" = "$("$build/tint12" --version)" ] ||
  fail "the packaged tint12 --version says: $(/usr/bin/tint12 --version)"
plays /usr/bin/tint12 "$source_dir/tests/tapes/t12-title-screen.tape" ||
  fail "the packaged tint12 does not play a tape"
apt_get purge tintwell || fail "apt-get purge tintwell failed"
! dpkg-query -W tintwell >/dev/null 2>&1 || fail "the package is still known to dpkg"
while read -r f; do
  [ ! -e "$f" ] || fail "left after removing the package: $f"
done <"$work/packaged"
[ ! -e /usr/share/doc/tintwell ] || fail "/usr/share/doc/tintwell is left"
echo "install_test: the install and the package hold"
