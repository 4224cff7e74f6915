# Fails when a source file includes a header from a layer above its own. The layers, from the
# bottom: editions, devices, picture_format, the program (its core in program, then pictures,
# tools, editor, extras and shell, each on the ones before it), hosts/common, hosts/png,
# hosts/tape and hosts/window and convert; hosts/web beside them, without hosts/png (the browser
# has its own PNG encoder); main. Each folder lists the folders it may include from.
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

# The host libraries, each used by its own layer only: SDL and Xlib by the window, libpng by the
# PNG layer, emscripten by the web page. The main functions of the web page include emscripten's headers
# through hosts/web only.
set(LIBRARY_HEADERS "SDL;X11;png;emscripten")
set(LIBRARIES_hosts/window "SDL;X11")
set(LIBRARIES_hosts/png "png")
set(LIBRARIES_hosts/web "emscripten")

set(FAULTS "")
foreach(FOLDER editions devices picture_format program pictures tools editor extras shell
               hosts/common hosts/png hosts/tape hosts/window convert hosts/web main)
  file(GLOB FILES ${SOURCE_DIR}/src/${FOLDER}/*.cpp ${SOURCE_DIR}/src/${FOLDER}/*.h)
  foreach(FILE ${FILES})
    file(STRINGS ${FILE} LINES REGEX "^#include \"")
    foreach(LINE ${LINES})
      string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" INCLUDED "${LINE}")
      list(FIND ALLOWED_${FOLDER} "${INCLUDED}" AT)
      if(AT EQUAL -1)
        string(APPEND FAULTS "\n  ${FILE}: ${LINE}")
      endif()
    endforeach()
    file(STRINGS ${FILE} LINES REGEX "^#include <")
    foreach(LINE ${LINES})
      string(REGEX REPLACE "^#include <([A-Za-z]+).*" "\\1" LIBRARY "${LINE}")
      list(FIND LIBRARY_HEADERS "${LIBRARY}" KNOWN)
      list(FIND LIBRARIES_${FOLDER} "${LIBRARY}" AT)
      if(NOT KNOWN EQUAL -1 AND AT EQUAL -1)
        string(APPEND FAULTS "\n  ${FILE}: ${LINE}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(FAULTS)
  message(FATAL_ERROR "includes that go up a layer, or of a library another layer owns:${FAULTS}")
endif()
