#!/usr/bin/env bash
# The install: `cmake --install` into a fresh prefix puts exactly the programs, the man pages,
# the desktop entries, the MIME type, the icon and the documents in place, and the installed
# programs run. The .deb too, without touching the system: built with CPack, clean for lintian,
# its dependencies resolvable by apt (simulated), installed with dpkg into a scratch root of its
# own, run from there, and purged from it with nothing of it left.
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tests/support/editions.sh
. "$source_dir/tests/support/editions.sh"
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
  for p in tint13 tint12 tint9 tintwell tintwell-convert; do echo "bin/$p"; done
  for p in tint12.6 tint13.6 tint9.6 tintwell.6; do echo "share/man/man6/$p.gz"; done
  echo "share/man/man1/tintwell-convert.1.gz"
  for p in $(tintwell_editions); do echo "share/applications/tintwell-$p.desktop"; done
  echo "share/applications/tintwell.desktop"
  echo "share/mime/packages/tintwell.xml"
  for p in 16 32 48 64 256; do echo "share/icons/hicolor/${p}x$p/apps/tintwell.png"; done
  echo "share/icons/hicolor/scalable/apps/tintwell.svg"
  for p in README.md guide.md window.md tape-format.md opening-pictures.md copyright; do echo "share/doc/tintwell/$p"; done
  for p in "$source_dir"/docs/pictures/*.png; do echo "share/doc/tintwell/pictures/$(basename "$p")"; done
}

# ---- into a prefix ------------------------------------------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
expected_files | sort >"$work/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >&2 || fail "the installed files are not the expected ones"

for e in $(tintwell_editions); do
  entry=$prefix/share/applications/tintwell-$e.desktop
  grep -qx "Exec=tint$e --pictures-folder %f" "$entry" ||
    fail "tintwell-$e.desktop does not start tint$e with a file in the pictures folder"
  ! grep -q "^MimeType=" "$entry" || fail "tintwell-$e.desktop claims the pictures of every edition"
  grep -qx "StartupWMClass=tint$e" "$entry" || fail "tintwell-$e.desktop names no window class"
  grep -qx "Icon=tintwell" "$entry" || fail "tintwell-$e.desktop has no icon"
  grep -qx "Name=Tintwell $e" "$entry" || fail "tintwell-$e.desktop is not named Tintwell $e"
  desktop-file-validate "$entry" || fail "tintwell-$e.desktop is not a valid desktop entry"
done
# The launcher's entry alone claims the pictures, and starts each in its own edition.
entry=$prefix/share/applications/tintwell.desktop
grep -qx "Exec=tintwell --pictures-folder %F" "$entry" || fail "tintwell.desktop does not start the launcher"
grep -qx "MimeType=image/x-tintwell-ssf;" "$entry" || fail "tintwell.desktop opens no pictures"
desktop-file-validate "$entry" || fail "tintwell.desktop is not a valid desktop entry"
[ "$("$prefix/bin/tintwell" --help | head -1)" = "Usage: tintwell [OPTION]... [PICTURE.SSF]..." ] ||
  fail "the installed tintwell does not run"
for s in 16 32 48 64 256; do
  [ "$(png_size "$prefix/share/icons/hicolor/${s}x$s/apps/tintwell.png")" = "${s}x$s" ] ||
    fail "the ${s}x$s icon is $(png_size "$prefix/share/icons/hicolor/${s}x$s/apps/tintwell.png")"
done
for page in "$prefix"/share/man/man*/*.gz; do gzip -t "$page" || fail "$page is no gzip file"; done
[ "$(zcat "$prefix/share/man/man6/tint13.6.gz")" = ".so man6/tint12.6" ] || fail "tint13(6) is not tint12(6)"
# (The pages are read whole before grep looks: grep -q stops at the first match.)
grep -qF "$prefix/share/doc/tintwell/guide.md" <<<"$(zcat "$prefix/share/man/man6/tint12.6.gz")" ||
  fail "tint12(6) does not name the guide under $prefix"
! grep -q "@[A-Z_]*@" <<<"$(zcat "$prefix"/share/man/man*/*.gz)" || fail "a man page holds a placeholder"
# The MIME type: shared-mime-info's own tool takes it, and *.ssf pictures are of that type.
mkdir -p "$work/mime/packages"
cp "$prefix/share/mime/packages/tintwell.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database refuses tintwell.xml"
grep -q "image/x-tintwell-ssf:\*\.ssf" "$work/mime/globs2" || fail "*.ssf is not a Tintwell picture: $(cat "$work/mime/globs2")"
grep -q "^Copyright: 2026 the Tintwell contributors$" "$prefix/share/doc/tintwell/copyright" ||
  fail "the copyright file lacks the copyright line"

[ "$("$prefix/bin/tint12" --version)" = "TINT12 (Tintwell) $(sed -n 's/^project(Tintwell VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")" ] ||
  fail "the installed tint12 --version says: $("$prefix/bin/tint12" --version)"
"$prefix/bin/tintwell-convert" --version >/dev/null || fail "the installed tintwell-convert does not run"
plays "$prefix/bin/tint13" "$source_dir/tests/tapes/t13-name-entry.tape" ||
  fail "the installed tint13 does not play a tape"

# ---- the .deb, in a scratch root -----------------------------------------------------------
for tool in dpkg dpkg-deb apt-get lintian; do
  command -v "$tool" >/dev/null || fail "$tool is needed for the package's test (make test installs it)"
done
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/tintwell_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libpng16 libc6; do
  [[ $depends == *$lib* ]] || fail "the package does not depend on $lib: $depends"
done
[[ $(dpkg-deb -f "$deb" Maintainer) =~ ^[^\<\>]+\ \<[^@\<\>\ ]+@[^@\<\>\ ]+\>$ ]] ||
  fail "the maintainer is not Name <email>: $(dpkg-deb -f "$deb" Maintainer)"
lintian --no-cfg --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings in the package"; }
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}' >"$work/packaged"
[ -s "$work/packaged" ] || fail "the package holds no files"
for f in /usr/share/doc/tintwell/copyright /usr/share/doc/tintwell/changelog.Debian.gz \
  /usr/share/mime/packages/tintwell.xml; do
  grep -qxF "$f" "$work/packaged" || fail "the package lacks $f"
done
# apt finds everything the package depends on (a simulation: nothing is installed).
apt-get -s -qq -o Debug::NoLocking=1 install "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt cannot install the package's dependencies"; }

# Into a scratch root with a database of its own. Its dependencies are the system's, which that
# database does not know, so they are not checked there; the package has no maintainer scripts.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
: >"$root/var/lib/dpkg/available"
in_root() {
  dpkg --root="$root" --force-not-root --force-depends --log=/dev/null "$@" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2; return 1; }
}
in_root -i "$deb" || fail "dpkg cannot install the package into a scratch root"
[ "$(dpkg-query --root="$root" -W -f='${Status}' tintwell)" = "install ok installed" ] ||
  fail "the scratch root's dpkg does not hold the package installed"
while read -r f; do
  [ -e "$root$f" ] || fail "not installed from the package: $f"
done <"$work/packaged"
[ "$("$root/usr/bin/tint12" --version)" = "$("$build/tint12" --version)" ] ||
  fail "the packaged tint12 --version says: $("$root/usr/bin/tint12" --version)"
plays "$root/usr/bin/tint12" "$source_dir/tests/tapes/t12-title-screen.tape" ||
  fail "the packaged tint12 does not play a tape"
grep -qF "/usr/share/doc/tintwell/guide.md" <<<"$(zcat "$root/usr/share/man/man6/tint12.6.gz")" ||
  fail "the packaged tint12(6) does not name the guide under /usr"
in_root --purge tintwell || fail "dpkg cannot purge the package from the scratch root"
! dpkg-query --root="$root" -W tintwell >/dev/null 2>&1 || fail "the package is still known to dpkg"
left=$(cd "$root" && find . -mindepth 1 -not -path "./var/lib/dpkg*" -not -type d | sed 's|^\.||')
[ -z "$left" ] || fail "left after purging the package: $left"
[ ! -e "$root/usr/share/doc/tintwell" ] || fail "/usr/share/doc/tintwell is left"
echo "install_test: the install and the package hold"
