# The web page: the three editions compiled to WebAssembly with emscripten, and the page files,
# in site/ of the build folder. No SDL and no libpng: the page host draws on a canvas itself,
# and PNG pictures go through the browser's own encoder.

tintwell_layer(tintwell_web hosts/web)
target_link_libraries(tintwell_web PUBLIC tintwell_host_common)

set(TINTWELL_SITE ${CMAKE_BINARY_DIR}/site)  # build-web/site with the Makefile
set(TINTWELL_PAGE ${CMAKE_SOURCE_DIR}/src/hosts/web/page)

# Asyncify puts the program's stack aside at every yield and takes it up again; C++ exceptions
# (the program's transfers) are emscripten's JavaScript-based ones, which Asyncify works with.
set(TINTWELL_WEB_LINK_OPTIONS
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE
  -sEXPORT_NAME=createTintwell
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH
  -sEXPORTED_RUNTIME_METHODS=FS
  -sINCOMING_MODULE_JS_API=preRun,onAbort,print,printErr,locateFile)

foreach(EDITION ${TINTWELL_EDITIONS})
  tintwell_main_program(tint${EDITION}_web ${CMAKE_SOURCE_DIR}/src/main/tint${EDITION}_web.cpp)
  target_link_libraries(tint${EDITION}_web PRIVATE tintwell_web tintwell_program)
  target_link_options(tint${EDITION}_web PRIVATE ${TINTWELL_WEB_LINK_OPTIONS})
  set_target_properties(tint${EDITION}_web PROPERTIES
    OUTPUT_NAME tint${EDITION}
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${TINTWELL_SITE})

  # The edition's page.
  set(EDITION_NUMBER ${EDITION})
  configure_file(${TINTWELL_PAGE}/edition.html.in ${TINTWELL_SITE}/tint${EDITION}.html @ONLY)
endforeach()

# The page files that are the same for every edition.
file(GLOB TINTWELL_PAGE_FILES CONFIGURE_DEPENDS
  ${TINTWELL_PAGE}/*.html ${TINTWELL_PAGE}/*.css ${TINTWELL_PAGE}/*.js)
set(TINTWELL_SITE_FILES)
foreach(FILE ${TINTWELL_PAGE_FILES})
  get_filename_component(NAME ${FILE} NAME)
  add_custom_command(OUTPUT ${TINTWELL_SITE}/${NAME}
    COMMAND ${CMAKE_COMMAND} -E copy ${FILE} ${TINTWELL_SITE}/${NAME}
    DEPENDS ${FILE})
  list(APPEND TINTWELL_SITE_FILES ${TINTWELL_SITE}/${NAME})
endforeach()
add_custom_target(tintwell_site ALL DEPENDS ${TINTWELL_SITE_FILES})
