# Fails when a host gives the device input past the host session: only the session's input
# functions (host_session.h) and the scripted open the session feeds (scripted_open.cpp) may call
# the device's PressKey, PressFunctionKey, SetMouse and SetClock, so that no host can miss the
# checkpoint taken before a key or a press.
file(GLOB_RECURSE FILES ${SOURCE_DIR}/src/hosts/*.cpp ${SOURCE_DIR}/src/hosts/*.h
     ${SOURCE_DIR}/src/main/*.cpp ${SOURCE_DIR}/src/convert/*.cpp ${SOURCE_DIR}/soak/*.cpp
     ${SOURCE_DIR}/fuzz/*.cpp)
set(SESSION ${SOURCE_DIR}/src/hosts/common/session/host_session.cpp
    ${SOURCE_DIR}/src/hosts/common/session/scripted_open.cpp)
cmake_policy(SET CMP0057 NEW)
set(FAULTS "")
foreach(FILE ${FILES})
  if(FILE IN_LIST SESSION)
    continue()
  endif()
  file(STRINGS ${FILE} LINES REGEX "(^|[^A-Za-z0-9_])(PressKey|PressFunctionKey|SetMouse|SetClock)\\(")
  foreach(LINE ${LINES})
    string(APPEND FAULTS "\n  ${FILE}: ${LINE}")
  endforeach()
endforeach()
if(FAULTS)
  message(FATAL_ERROR "input given to the device past the host session:${FAULTS}")
endif()
