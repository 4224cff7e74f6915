# Writes the hashes of the editions' program files for the page (cmake -P, from web.cmake's build
# rules), so that a page runs only the program file its own build made:
#   cmake -DSITE=folder -DEDITIONS=13,12,9 -P program_hashes.cmake   (writes SITE/program-hashes.js)
string(REPLACE "," ";" EDITIONS "${EDITIONS}")
set(JS "// Written by the build: the SHA-256 of each edition's program file (tintNN.wasm) it made.\n")
string(APPEND JS "export const ProgramHashes = Object.freeze({\n")
foreach(EDITION ${EDITIONS})
  file(SHA256 ${SITE}/tint${EDITION}.wasm SUM)
  string(APPEND JS "  \"${EDITION}\": \"${SUM}\",\n")
endforeach()
string(APPEND JS "});\n")
# Written even when the sums are the same (a program linked again to the same bytes), so that the
# file is newer than the programs and the next build does not write it again.
file(WRITE ${SITE}/program-hashes.js "${JS}")
