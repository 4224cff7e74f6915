# A layer's include folder (the build's layers/<layer>/) lets the headers of its own layer and of
# those it may include be found (cmake/layers.cmake), and no others. For each layer one file
# includes a header of every layer, and the compiler's list of what it found (-MM; -MG lists a
# header it cannot find by its bare name instead of failing) must hold exactly those it may
# include. Run with -DCOMPILER=<c++> -DLAYERS=<build>/layers -DSOURCE_DIR=<the tree>
# -DSCRATCH=<a folder of its own>.
include(${SOURCE_DIR}/cmake/layers.cmake)

# A header of each layer: the first of its folder.
set(PLANTED "")
foreach(LAYER ${TINTWELL_LAYERS})
  file(GLOB HEADERS RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${LAYER}/*.h)
  list(SORT HEADERS)
  list(GET HEADERS 0 HEADER_${LAYER})
  string(APPEND PLANTED "#include \"${HEADER_${LAYER}}\"\n")
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${SCRATCH}/planted.cpp "${PLANTED}")
set(WRONG "")
foreach(LAYER ${TINTWELL_LAYERS})
  string(REPLACE "/" "_" FOLDER ${LAYER})
  set(INCLUDES ${LAYERS}/${FOLDER})
  if(NOT IS_DIRECTORY ${INCLUDES})
    string(APPEND WRONG "\n  ${LAYER}: no include folder ${INCLUDES}")
    continue()
  endif()
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -MM -MG -I${INCLUDES} ${SCRATCH}/planted.cpp
    RESULT_VARIABLE RESULT OUTPUT_VARIABLE FOUND ERROR_VARIABLE ERRORS)
  if(NOT RESULT EQUAL 0)
    string(APPEND WRONG "\n  ${LAYER}: the includes could not be listed: ${ERRORS}")
    continue()
  endif()
  foreach(OTHER ${TINTWELL_LAYERS})
    string(FIND "${FOUND}" "${INCLUDES}/${HEADER_${OTHER}}" AT)
    list(FIND ALLOWED_${LAYER} ${OTHER} MAY)
    if(AT EQUAL -1 AND NOT MAY EQUAL -1)
      string(APPEND WRONG "\n  ${LAYER} cannot find ${HEADER_${OTHER}}, which it may include")
    elseif(NOT AT EQUAL -1 AND MAY EQUAL -1)
      string(APPEND WRONG "\n  ${LAYER} finds ${HEADER_${OTHER}}, which it may not include")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(WRONG)
  message(FATAL_ERROR "the layers' include folders:${WRONG}")
endif()
