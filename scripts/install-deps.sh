#!/usr/bin/env bash
# Installs the Debian packages Tintwell builds and tests with, when any is missing. As root it
# installs them; otherwise it prints the one command to run and fails.
set -euo pipefail
packages=(
  # the build
  g++ cmake make pkg-config libsdl2-dev libpng-dev libgif-dev
  # the converter's --fit: stb_image_resize, header only
  libstb-dev
  # the window: Xlib, to tell a window destroyed from outside
  libx11-dev
  # the unit tests and the benchmarks
  libgtest-dev libbenchmark-dev
  # the benchmarks' peers: OpenCV's flood fill, which the fill is measured against
  libopencv-dev
  # the tests in a real window: a virtual display, a window manager, input from outside
  xvfb openbox xdotool x11-utils
  # the close guard's test sends a window manager's close request through Xlib
  python3
  # make package and its test: the .deb's dependencies are read from the libraries it links
  dpkg-dev
  # the web page: emscripten (its optimizer needs node-acorn); its tests: the browser, and npm
  # for the pinned test driver
  emscripten node-acorn chromium npm
  # the sanitizer build and the fuzzers: clang with its sanitizer and libFuzzer runtimes
  clang libclang-rt-14-dev
)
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
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Tintwell needs these packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
