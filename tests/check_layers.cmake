# Fails when a source file includes a header from a layer above its own, or a host library that
# another layer owns. Run with -DSOURCE_DIR=<the tree>; tests/check_layers_test.cmake plants
# faults in a scratch copy to show that each kind is caught.
#
# The layers, from the bottom: editions, devices, picture_format, the program (its core in
# program, then pictures, tools, editor, extras and shell, each on the ones before it),
# hosts/common, hosts/png, hosts/tape and hosts/window and convert; hosts/web beside them, without
# hosts/png (the browser has its own PNG encoder); main. Each folder lists the folders it may
# include from. A file belongs to the deepest layer folder that holds it, so the files of a
# sub-folder are checked with its layer's.
set(ALLOWED_editions "editions")
set(ALLOWED_devices "editions;devices")
set(ALLOWED_picture_format "editions;devices;picture_format")
set(BELOW "editions;devices;picture_format")
foreach(F program pictures tools editor extras shell)
  list(APPEND BELOW ${F})
  set(ALLOWED_${F} "${BELOW}")
endforeach()
# The hosts and the converter stand on the devices and the picture file, not on the program: the
# main functions hand the program to a host.
set(UNDER_HOSTS "editions;devices;picture_format")
set(ALLOWED_hosts/common "${UNDER_HOSTS};hosts/common")
set(ALLOWED_hosts/png "${UNDER_HOSTS};hosts/common;hosts/png")
set(ALLOWED_hosts/tape "${UNDER_HOSTS};hosts/common;hosts/png;hosts/tape")
set(ALLOWED_hosts/window "${UNDER_HOSTS};hosts/common;hosts/png;hosts/window")
set(ALLOWED_convert "${UNDER_HOSTS};hosts/common;hosts/png;convert")
set(ALLOWED_hosts/web "${UNDER_HOSTS};hosts/common;hosts/web")
set(ALLOWED_main
    "${BELOW};hosts/common;hosts/png;hosts/tape;hosts/window;convert;hosts/web;main")
set(LAYERS editions devices picture_format program pictures tools editor extras shell
           hosts/common hosts/png hosts/tape hosts/window convert hosts/web main)

# The host libraries, each used by its own layer only: SDL and Xlib by the window, libpng by the
# PNG layer, emscripten by the web page. The main functions of the web page include emscripten's
# headers through hosts/web only. A header is the library's by its path in any of the forms the
# library is included by (<SDL.h>, <SDL2/SDL.h>, <X11/Xlib.h>, <png.h>, <libpng16/png.h>, ...).
set(LIBRARY_HEADERS SDL X11 png emscripten)
set(HEADERS_SDL "^(SDL2/.*|SDL(_[A-Za-z0-9_]+)?\\.h)$")
set(HEADERS_X11 "^(X11|xcb)/")
set(HEADERS_png "^(libpng[0-9]*/)?png[a-z]*\\.h$")
set(HEADERS_emscripten "^emscripten(\\.h$|/)")
set(LIBRARIES_hosts/window "SDL;X11")
set(LIBRARIES_hosts/png "png")
set(LIBRARIES_hosts/web "emscripten")

set(SRC ${SOURCE_DIR}/src)

# The layer of a path below src/ (the deepest layer folder that holds it), or "" for none.
function(layer_of PATH OUT)
  set(FOUND "")
  set(LONGEST 0)
  foreach(L ${LAYERS})
    string(LENGTH "${L}/" N)
    string(SUBSTRING "${PATH}" 0 ${N} HEAD)
    if(HEAD STREQUAL "${L}/" AND N GREATER LONGEST)
      set(FOUND ${L})
      set(LONGEST ${N})
    endif()
  endforeach()
  set(${OUT} "${FOUND}" PARENT_SCOPE)
endfunction()

# The file an include names, below src/: found beside the including file (a quoted include) or
# from src/, where the build's includes are rooted. "" when it is neither.
function(included_file FILE_DIR KIND NAME OUT)
  set(CANDIDATES ${SRC}/${NAME})
  if(KIND STREQUAL "\"")
    list(PREPEND CANDIDATES ${FILE_DIR}/${NAME})
  endif()
  foreach(C ${CANDIDATES})
    if(EXISTS ${C} AND NOT IS_DIRECTORY ${C})
      get_filename_component(REAL ${C} REALPATH)
      file(RELATIVE_PATH REL ${SRC} ${REAL})
      if(NOT REL MATCHES "^\\.\\./")
        set(${OUT} "${REL}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${OUT} "" PARENT_SCOPE)
endfunction()

get_filename_component(SRC ${SRC} REALPATH)
set(FAULTS "")
file(GLOB_RECURSE FILES ${SRC}/*.cpp ${SRC}/*.cc ${SRC}/*.h ${SRC}/*.hpp ${SRC}/*.inc)
list(SORT FILES)
foreach(FILE ${FILES})
  file(RELATIVE_PATH WHERE ${SRC} ${FILE})
  layer_of(${WHERE} FOLDER)
  if(FOLDER STREQUAL "")
    string(APPEND FAULTS "\n  src/${WHERE}: in no layer's folder")
    continue()
  endif()
  get_filename_component(FILE_DIR ${FILE} DIRECTORY)
  file(STRINGS ${FILE} LINES REGEX "^[ \t]*#[ \t]*include")
  foreach(LINE ${LINES})
    string(STRIP "${LINE}" SHOWN)
    if(NOT LINE MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      string(APPEND FAULTS "\n  src/${WHERE}: ${SHOWN} (an include this check cannot read)")
      continue()
    endif()
    set(KIND "${CMAKE_MATCH_1}")
    set(NAME "${CMAKE_MATCH_2}")
    included_file(${FILE_DIR} "${KIND}" "${NAME}" HEADER)
    if(NOT HEADER STREQUAL "")
      layer_of(${HEADER} INCLUDED)
      list(FIND ALLOWED_${FOLDER} "${INCLUDED}" AT)
      if(AT EQUAL -1)
        string(APPEND FAULTS
               "\n  src/${WHERE}: ${SHOWN} (src/${HEADER}: ${FOLDER} may not include it)")
      endif()
      continue()
    endif()
    if(KIND STREQUAL "\"")
      string(APPEND FAULTS "\n  src/${WHERE}: ${SHOWN} (no such file in src/)")
      continue()
    endif()
    foreach(LIBRARY ${LIBRARY_HEADERS})
      list(FIND LIBRARIES_${FOLDER} ${LIBRARY} AT)
      if(NAME MATCHES "${HEADERS_${LIBRARY}}" AND AT EQUAL -1)
        string(APPEND FAULTS "\n  src/${WHERE}: ${SHOWN} (${LIBRARY} is not ${FOLDER}'s)")
      endif()
    endforeach()
  endforeach()
endforeach()
if(FAULTS)
  message(FATAL_ERROR "includes that go up a layer, or of a library another layer owns:${FAULTS}")
endif()
