# The editions, from the build's one list (cmake/editions.cmake), for the test scripts:
#   . tests/support/editions.sh; for e in $(tintwell_editions); do ...
tintwell_editions() {
  sed -n 's/^set(TINTWELL_EDITIONS \([0-9 ]*\))$/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../cmake/editions.cmake"
}
