# A layer's include folder (the build's layers/<layer>/) lets its own headers and those of the
# layers below it be found, and no others: each case compiles one include with that folder
# alone, which must work for a header of the layer or below and fail for one above. Run with
# -DCOMPILER=<c++> -DLAYERS=<build>/layers -DSCRATCH=<a folder of its own>.
#
# Each case: the layer | the header included | found or missing.
set(CASES
  "tools|tools/tools.h|found"
  "tools|program/status_bar.h|found"
  "tools|editor/editor.h|missing"
  "editor|extras/extras.h|missing"
  "extras|shell/program.h|missing"
  "pictures|tools/tools.h|missing"
  "program|pictures/pictures.h|missing"
  "picture_format|program/editor_state.h|missing"
  "devices|picture_format/picture_file.h|missing"
  "editions|devices/device.h|missing"
  "hosts_common|hosts/common/host_session.h|found"
  "hosts_common|picture_format/picture_area.h|found"
  "hosts_common|program/editor_state.h|missing"
  "hosts_common|hosts/png/png_shot.h|missing"
  "hosts_web|hosts/png/png_read.h|missing"
  "hosts_tape|hosts/window/window_host.h|missing"
  "convert|shell/program.h|missing"
  "main|shell/program.h|found")

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(WRONG "")
foreach(CASE ${CASES})
  string(REPLACE "|" ";" PARTS "${CASE}")
  list(GET PARTS 0 LAYER)
  list(GET PARTS 1 HEADER)
  list(GET PARTS 2 EXPECTED)
  file(WRITE ${SCRATCH}/planted.cpp "#include \"${HEADER}\"\n")
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${LAYERS}/${LAYER} ${SCRATCH}/planted.cpp
    RESULT_VARIABLE RESULT OUTPUT_VARIABLE OUT ERROR_VARIABLE OUT)
  if(RESULT EQUAL 0)
    set(GOT found)
  elseif(OUT MATCHES "No such file|file not found")
    set(GOT missing)
  else()
    set(GOT "not compiled:\n${OUT}")
  endif()
  if(NOT GOT STREQUAL EXPECTED)
    string(APPEND WRONG "\n  ${LAYER} including ${HEADER}: ${GOT}, not ${EXPECTED}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(WRONG)
  message(FATAL_ERROR "the layers' include folders let the wrong headers be found:${WRONG}")
endif()
