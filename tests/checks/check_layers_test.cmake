# The layer check's own test: a scratch copy of src/ (with cmake/layers.cmake) passes it, and each include planted in the
# copy, one at a time, fails it with the planted file named. Run with -DSOURCE_DIR=<the tree>
# -DSCRATCH=<a folder of its own>.
set(CHECK ${SOURCE_DIR}/tests/checks/check_layers.cmake)
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SOURCE_DIR}/src DESTINATION ${SCRATCH})
file(COPY ${SOURCE_DIR}/cmake/layers.cmake DESTINATION ${SCRATCH}/cmake)

function(run_check OUT_RESULT OUT_TEXT)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SCRATCH} -P ${CHECK}
                  RESULT_VARIABLE RESULT OUTPUT_VARIABLE TEXT ERROR_VARIABLE TEXT)
  set(${OUT_RESULT} ${RESULT} PARENT_SCOPE)
  set(${OUT_TEXT} "${TEXT}" PARENT_SCOPE)
endfunction()

run_check(RESULT TEXT)
if(NOT RESULT EQUAL 0)
  message(FATAL_ERROR "the unchanged copy of src/ fails the layer check:\n${TEXT}")
endif()

# Each case: the file planted (below src/) | its include line, as written there.
set(CASES
  "devices/planted.cpp|#include \"hosts/common/session/host_session.h\""
  "devices/planted.cpp|    #  include \"program/editor_state.h\""
  "devices/deep/planted.h|#include \"editions/edition.h\"\n#include \"shell/program.h\""
  "tools/planted.cpp|#include \"editor/editor.h\""
  "pictures/planted.cpp|#include \"tools/tools.h\""
  "program/planted.cpp|#include \"pictures/pictures.h\""
  "editor/planted.cpp|#include <extras/extras.h>"
  "tools/planted.cpp|#include \"../shell/program.h\""
  "hosts/common/session/planted.cpp|#include \"pictures/pictures.h\""
  "hosts/common/tape_format/planted.cpp|#include \"program/editor_state.h\""
  "hosts/common/shown/planted.cpp|#include \"hosts/common/session/host_session.h\""
  "convert/planted.cpp|#include \"editor/editor.h\""
  "hosts/web/planted.cpp|#include \"hosts/png/png_shot.h\""
  "hosts/common/options/planted.cpp|#include <X11/Xlib.h>"
  "hosts/tape/planted.cpp|#include <libpng16/png.h>"
  "hosts/tape/planted.cpp|#include <png.h>"
  "hosts/web/planted.cpp|#include <SDL2/SDL.h>"
  "hosts/png/planted.cpp|#include <SDL_video.h>"
  "main/planted.cpp|#include <emscripten/html5.h>"
  "hosts/window/sub/planted.cpp|\t#include <emscripten.h>"
  "devices/planted.cpp|#include \"devices/no_such_file.h\""
  "devices/planted.cpp|#include DEVICE_HEADER"
  "gadgets/planted.cpp|#include \"devices/device.h\"")

set(MISSED "")
foreach(CASE ${CASES})
  string(REPLACE "|" ";" PARTS "${CASE}")
  list(GET PARTS 0 FILE)
  list(GET PARTS 1 LINE)
  file(WRITE ${SCRATCH}/src/${FILE} "// planted\n${LINE}\n")
  run_check(RESULT TEXT)
  file(REMOVE ${SCRATCH}/src/${FILE})
  string(FIND "${TEXT}" "src/${FILE}:" NAMED)
  if(RESULT EQUAL 0 OR NAMED EQUAL -1)
    string(APPEND MISSED "\n  src/${FILE}: ${LINE}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(MISSED)
  message(FATAL_ERROR "the layer check let these planted includes through:${MISSED}")
endif()
