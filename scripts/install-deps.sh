#!/usr/bin/env bash
# Installs the Debian packages a make command needs, when any is missing. As root it installs
# them; otherwise it prints the one command to run and fails.
#   scripts/install-deps.sh [GROUP...]     GROUP: run (the default), package, test
#   scripts/install-deps.sh --list GROUP   prints the group's packages, one a line
# Each group holds what the one before it holds: `make run` and `make install` need only the
# build of the programs (run); `make package` the .deb's tools too (package); `make test`,
# `make bench`, `make web`, `make fuzz` and the sanitizer build everything (test).
set -euo pipefail

# ---- run: building and running the four programs ---------------------------------------------
run_packages=(
  # the build
  g++ cmake make pkg-config libsdl2-dev libpng-dev libgif-dev
  # JPEG photos: libjpeg-turbo
  libjpeg62-turbo-dev
  # the converter's --fit: stb_image_resize, header only
  libstb-dev
  # the window: Xlib, to tell a window destroyed from outside and for the clipboard; libdbus,
  # for the desktop's file chooser
  libx11-dev libdbus-1-dev
)
# ---- package: make package ---------------------------------------------------------------------
package_packages=(
  # the .deb's dependencies are read from the libraries it links
  dpkg-dev
)
# ---- test: the tests, the benchmarks, the web page, the fuzzers ---------------------------------
test_packages=(
  # the unit tests and the benchmarks
  libgtest-dev libbenchmark-dev
  # the benchmarks' peers: OpenCV's flood fill, which the fill is measured against, and
  # gifsicle, which the timelapse's size is measured against
  libopencv-dev gifsicle
  # the tests in a real window: a virtual display, a window manager, input from outside
  xvfb openbox xdotool x11-utils
  # the close guard's test sends a window manager's close request through Xlib
  python3
  # the clipboard's test reads and offers the clipboard from a second X client; the file
  # chooser's test runs a stand-in portal on a bus of its own
  xclip dbus-daemon python3-dbus python3-gi
  # the package's test: the .deb's checks, the desktop entries' and the MIME type's
  lintian desktop-file-utils shared-mime-info
  # the web page: emscripten (its optimizer needs node-acorn); its tests: the browser, and npm
  # for the pinned test driver
  emscripten node-acorn chromium npm
  # the sanitizer build and the fuzzers: clang with its sanitizer and libFuzzer runtimes
  clang libclang-rt-14-dev
  # the format and static checks, and the functions' length (ctags)
  clang-format clang-tidy universal-ctags
)

# The packages of a group, with those of the groups below it.
group_packages() {
  case "$1" in
    run) printf '%s\n' "${run_packages[@]}" ;;
    package) group_packages run; printf '%s\n' "${package_packages[@]}" ;;
    test) group_packages package; printf '%s\n' "${test_packages[@]}" ;;
    *) echo "install-deps: no group '$1' (run, package, test)" >&2; return 2 ;;
  esac
}

if [ "${1:-}" = "--list" ]; then
  [ $# -eq 2 ] || { echo "usage: $0 --list GROUP" >&2; exit 2; }
  group_packages "$2"
  exit
fi
[ $# -gt 0 ] || set -- run
packages=()
for group in "$@"; do
  list=$(group_packages "$group")
  mapfile -t -O "${#packages[@]}" packages <<<"$list"
done

# Installed, or provided by an installed package (npm comes with some builds of nodejs).
provided=$(dpkg-query -W -f='${Status} ${Provides}\n' 2>/dev/null | sed -n 's/^install ok installed //p')
installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ] && return 0
  printf '%s\n' "$provided" | tr ',' '\n' | sed 's/ (.*//; s/^ *//' | grep -xF "$1" >/dev/null
}
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Tintwell needs these packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

# Another apt or dpkg (an unattended upgrade, a second make) may hold the package manager's locks.
# apt-get waits for dpkg's own and its front end's (/var/lib/dpkg/lock, lock-frontend) for as long
# as DPkg::Lock::Timeout says, but gives up at once on the lists' and the archives' locks
# (/var/lib/apt/lists/lock, /var/cache/apt/archives/lock); so a run that could not have a lock is
# tried again, every two seconds for up to ten minutes.
apt_get() {
  local log
  log=$(mktemp)
  for _ in $(seq 300); do
    if apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$log"; then
      rm -f "$log"
      return 0
    fi
    grep -qE "Could not get lock|Unable to lock|Unable to acquire" "$log" || break
    sleep 2
  done
  cat "$log" >&2
  rm -f "$log"
  return 1
}
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
