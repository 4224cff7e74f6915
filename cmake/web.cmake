# The web page: the three editions compiled to WebAssembly with emscripten, and the page files,
# in site/ of the build folder. No SDL and no libpng: the page host draws on a canvas itself,
# and PNG pictures go through the browser's own encoder.

tintwell_layer(tintwell_web hosts/web)
target_link_libraries(tintwell_web PUBLIC tintwell_host_common)

set(TINTWELL_SITE ${CMAKE_BINARY_DIR}/site)  # build-web/site with the Makefile
set(TINTWELL_PAGE ${CMAKE_SOURCE_DIR}/src/hosts/web/page)
set(TINTWELL_WRITTEN ${CMAKE_BINARY_DIR}/page-written)  # the page files the build writes, unminified

# Asyncify puts the program's stack aside at every yield and takes it up again; C++ exceptions
# (the program's transfers) are emscripten's JavaScript-based ones, which Asyncify works with.
# Asyncify must take any function that makes an indirect call to be one that may yield (the
# function keys' handlers and the host's Tick are indirect calls); web_asyncify_remove.json
# names the library's functions that never call back into the program, the strings, containers,
# streams, number formatting and the allocator, which then stay as they are (778 KB of
# WebAssembly to 648 KB).
set(TINTWELL_ASYNCIFY_REMOVE ${CMAKE_SOURCE_DIR}/cmake/web_asyncify_remove.json)
set(TINTWELL_WEB_LINK_OPTIONS
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sASYNCIFY_REMOVE=@${TINTWELL_ASYNCIFY_REMOVE}
  -sMODULARIZE
  -sEXPORT_NAME=createTintwell
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH
  -sEXPORTED_RUNTIME_METHODS=FS
  -sINCOMING_MODULE_JS_API=preRun,onAbort,print,printErr,locateFile,instantiateWasm)

# The editor's pass alone (bench/editor_pass_alone.cpp) with the page's Asyncify and exceptions,
# for node: make bench-web holds it against the same program built natively, which shows what
# WebAssembly itself costs the program apart from the page host. Built only for the benchmark.
# Without the page's remove list, whose library functions it mostly lacks (the link would warn of
# each): Asyncify then takes a few more functions, about 5% of a pass, so its figure is a bound.
add_executable(editor_pass_alone_web EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/editor_pass_alone.cpp)
target_link_libraries(editor_pass_alone_web PRIVATE tintwell_program tintwell_host_common
                                                    tintwell_warnings)
target_link_options(editor_pass_alone_web PRIVATE -fexceptions -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH)
set_target_properties(editor_pass_alone_web PROPERTIES
  OUTPUT_NAME editor_pass_alone
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# Every file of the site that is text or the program is also written compressed beside itself
# (NAME.gz, gzip -9), for a server to send as it is to a browser that takes gzip (make serve does;
# docs/web.md says how other servers do).
find_program(TINTWELL_GZIP gzip REQUIRED)
set(TINTWELL_GZIP_COMMAND ${TINTWELL_GZIP} -9 -n -k -f)

# What the page takes from npm, pinned by page/packages/package-lock.json and installed into the
# build folder (again only when the lock changes): omggif's GIF writer, which makes the page's
# timelapse from the program's frames in the edition's colour numbers, and terser, which minifies
# the site's scripts.
find_program(TINTWELL_NPM npm REQUIRED)
find_program(TINTWELL_NODE node REQUIRED)
set(TINTWELL_PAGE_PACKAGES ${CMAKE_BINARY_DIR}/page-packages)
set(TINTWELL_OMGGIF ${TINTWELL_PAGE_PACKAGES}/node_modules/omggif/omggif.js)
set(TINTWELL_TERSER ${TINTWELL_PAGE_PACKAGES}/node_modules/terser/bin/terser)
add_custom_command(OUTPUT ${TINTWELL_OMGGIF} ${TINTWELL_TERSER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TINTWELL_PAGE_PACKAGES}
  COMMAND ${CMAKE_COMMAND} -E copy ${TINTWELL_PAGE}/packages/package.json
    ${TINTWELL_PAGE}/packages/package-lock.json ${TINTWELL_PAGE_PACKAGES}/
  COMMAND ${CMAKE_COMMAND} -E chdir ${TINTWELL_PAGE_PACKAGES}
    ${TINTWELL_NPM} ci --ignore-scripts --no-audit --no-fund --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E touch ${TINTWELL_OMGGIF} ${TINTWELL_TERSER}
  DEPENDS ${TINTWELL_PAGE}/packages/package.json ${TINTWELL_PAGE}/packages/package-lock.json
  COMMENT "Installing the page's npm packages")
# One target installs them, which every target that uses them waits for, so that npm runs once.
add_custom_target(tintwell_page_packages DEPENDS ${TINTWELL_OMGGIF} ${TINTWELL_TERSER})

# The page's scripts and the program's glue are sent minified (a quarter to two fifths less once
# gzipped): local names shortened, comments and spaces left out; the sources in src/ stay as they
# are. An ES module is minified as one, so its own top-level names are shortened too while its
# imports and exports keep theirs; a plain script (the glue, served-from-file.js) keeps its
# top-level names, which the page calls it by. omggif.js is served as npm has it, with its
# notice, and the service worker as the build writes it (it is fetched after the first screen).
#   COMMAND ${TINTWELL_TERSER_RUN} IN ${TINTWELL_MINIFY_MODULE} -o OUT   (or _PLAIN)
set(TINTWELL_TERSER_RUN ${TINTWELL_NODE} ${TINTWELL_TERSER})
set(TINTWELL_MINIFY_PLAIN --compress --mangle)
set(TINTWELL_MINIFY_MODULE --module --compress --mangle)
# The page's scripts that are plain scripts, not modules.
set(TINTWELL_PAGE_PLAIN_SCRIPTS served-from-file.js)

foreach(EDITION ${TINTWELL_EDITIONS})
  tintwell_main_program(tint${EDITION}_web ${CMAKE_SOURCE_DIR}/src/main/tint${EDITION}_web.cpp)
  target_link_libraries(tint${EDITION}_web PRIVATE tintwell_web tintwell_program)
  target_link_options(tint${EDITION}_web PRIVATE ${TINTWELL_WEB_LINK_OPTIONS})
  set_target_properties(tint${EDITION}_web PROPERTIES
    OUTPUT_NAME tint${EDITION}
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${TINTWELL_SITE}
    LINK_DEPENDS ${TINTWELL_ASYNCIFY_REMOVE})
  add_dependencies(tint${EDITION}_web tintwell_page_packages)
  add_custom_command(TARGET tint${EDITION}_web POST_BUILD
    COMMAND ${TINTWELL_TERSER_RUN} ${TINTWELL_SITE}/tint${EDITION}.js ${TINTWELL_MINIFY_PLAIN}
      -o ${TINTWELL_SITE}/tint${EDITION}.js
    COMMAND ${TINTWELL_GZIP_COMMAND} ${TINTWELL_SITE}/tint${EDITION}.js ${TINTWELL_SITE}/tint${EDITION}.wasm
    COMMENT "Minifying and compressing the program of TINT${EDITION}")

  # The edition's page.
  set(EDITION_NUMBER ${EDITION})
  configure_file(${TINTWELL_PAGE}/edition.html.in ${TINTWELL_SITE}/tint${EDITION}.html @ONLY)
  add_custom_command(OUTPUT ${TINTWELL_SITE}/tint${EDITION}.html.gz
    COMMAND ${TINTWELL_GZIP_COMMAND} ${TINTWELL_SITE}/tint${EDITION}.html
    DEPENDS ${TINTWELL_SITE}/tint${EDITION}.html)
  list(APPEND TINTWELL_SITE_COMPRESSED ${TINTWELL_SITE}/tint${EDITION}.html.gz)
endforeach()

# The page files that are the same for every edition.
file(GLOB TINTWELL_PAGE_FILES CONFIGURE_DEPENDS
  ${TINTWELL_PAGE}/*.html ${TINTWELL_PAGE}/*.css ${TINTWELL_PAGE}/*.js
  ${TINTWELL_PAGE}/*.webmanifest)
set(TINTWELL_SITE_FILES)
foreach(FILE ${TINTWELL_PAGE_FILES})
  get_filename_component(NAME ${FILE} NAME)
  if(NOT NAME MATCHES "\\.js$")
    set(PUT ${CMAKE_COMMAND} -E copy ${FILE} ${TINTWELL_SITE}/${NAME})
  elseif(NAME IN_LIST TINTWELL_PAGE_PLAIN_SCRIPTS)
    set(PUT ${TINTWELL_TERSER_RUN} ${FILE} ${TINTWELL_MINIFY_PLAIN} -o ${TINTWELL_SITE}/${NAME})
  else()
    set(PUT ${TINTWELL_TERSER_RUN} ${FILE} ${TINTWELL_MINIFY_MODULE} -o ${TINTWELL_SITE}/${NAME})
  endif()
  add_custom_command(OUTPUT ${TINTWELL_SITE}/${NAME} ${TINTWELL_SITE}/${NAME}.gz
    COMMAND ${PUT}
    COMMAND ${TINTWELL_GZIP_COMMAND} ${TINTWELL_SITE}/${NAME}
    DEPENDS ${FILE} ${TINTWELL_TERSER})
  list(APPEND TINTWELL_SITE_FILES ${TINTWELL_SITE}/${NAME})
endforeach()

add_custom_command(OUTPUT ${TINTWELL_SITE}/omggif.js
  COMMAND ${CMAKE_COMMAND} -E copy ${TINTWELL_OMGGIF} ${TINTWELL_SITE}/omggif.js
  DEPENDS ${TINTWELL_OMGGIF})
list(APPEND TINTWELL_SITE_FILES ${TINTWELL_SITE}/omggif.js)

# The index page's picture of each edition, as the guide's tapes draw it (docs/pictures/).
foreach(EDITION ${TINTWELL_EDITIONS})
  set(PICTURE ${TINTWELL_SITE}/pictures/t${EDITION}-sampler.png)
  add_custom_command(OUTPUT ${PICTURE}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/pictures/t${EDITION}-sampler.png ${PICTURE}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/pictures/t${EDITION}-sampler.png)
  list(APPEND TINTWELL_SITE_FILES ${PICTURE})
endforeach()

# The page's numbers for its commands and the calls the program makes into it, from the
# program's own list.
add_custom_command(OUTPUT ${TINTWELL_SITE}/page-contract.js ${TINTWELL_SITE}/page-contract.js.gz
  COMMAND ${CMAKE_COMMAND} -DHEADER=${CMAKE_SOURCE_DIR}/src/hosts/web/page_contract.h
    -DOUTPUT=${TINTWELL_WRITTEN}/page-contract.js -P ${CMAKE_SOURCE_DIR}/cmake/page_contract.cmake
  COMMAND ${TINTWELL_TERSER_RUN} ${TINTWELL_WRITTEN}/page-contract.js ${TINTWELL_MINIFY_MODULE}
    -o ${TINTWELL_SITE}/page-contract.js
  COMMAND ${TINTWELL_GZIP_COMMAND} ${TINTWELL_SITE}/page-contract.js
  DEPENDS ${CMAKE_SOURCE_DIR}/src/hosts/web/page_contract.h ${CMAKE_SOURCE_DIR}/cmake/page_contract.cmake
    ${TINTWELL_TERSER}
  COMMENT "Writing the page's contract with the program")
list(APPEND TINTWELL_SITE_FILES ${TINTWELL_SITE}/page-contract.js)

# The hashes of the program files, which the page holds each one it is given against.
set(TINTWELL_WEB_PROGRAMS)
foreach(EDITION ${TINTWELL_EDITIONS})
  list(APPEND TINTWELL_WEB_PROGRAMS tint${EDITION}_web)
endforeach()
string(REPLACE ";" "," TINTWELL_EDITIONS_ARGUMENT "${TINTWELL_EDITIONS}")
add_custom_command(OUTPUT ${TINTWELL_SITE}/program-hashes.js ${TINTWELL_SITE}/program-hashes.js.gz
  COMMAND ${CMAKE_COMMAND} -DSITE=${TINTWELL_SITE} -DEDITIONS=${TINTWELL_EDITIONS_ARGUMENT}
    -P ${CMAKE_SOURCE_DIR}/cmake/program_hashes.cmake
  COMMAND ${TINTWELL_GZIP_COMMAND} ${TINTWELL_SITE}/program-hashes.js
  DEPENDS ${TINTWELL_WEB_PROGRAMS} ${CMAKE_SOURCE_DIR}/cmake/program_hashes.cmake
  COMMENT "Writing the hashes of the program files")
list(APPEND TINTWELL_SITE_FILES ${TINTWELL_SITE}/program-hashes.js)

# The icon, drawn by the program of data/icon, which runs on this machine: it is built with the
# machine's own compiler and libpng, not with emscripten's.
find_program(TINTWELL_HOST_CXX NAMES g++ c++ REQUIRED)
set(TINTWELL_ICON_MAKER ${CMAKE_BINARY_DIR}/host/tintwell-make-icon)
add_custom_command(OUTPUT ${TINTWELL_ICON_MAKER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${TINTWELL_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Werror
    -o ${TINTWELL_ICON_MAKER} ${CMAKE_SOURCE_DIR}/data/icon/make_icon.cpp -lpng
  DEPENDS ${CMAKE_SOURCE_DIR}/data/icon/make_icon.cpp
  COMMENT "Building the icon's drawing program for this machine")
# The icons the pages name: the manifest's app icons and the pages' own.
set(TINTWELL_SITE_ICONS
  icons/tintwell.svg icons/192x192/tintwell.png icons/512x512/tintwell.png
  icons/maskable/192x192/tintwell.png icons/maskable/512x512/tintwell.png)
list(TRANSFORM TINTWELL_SITE_ICONS PREPEND ${TINTWELL_SITE}/ OUTPUT_VARIABLE TINTWELL_ICON_FILES)
# The SVG is text, compressed like the page files (5 KB to well under 1 KB): browsers fetch it
# as the page's icon while the page loads.
add_custom_command(OUTPUT ${TINTWELL_ICON_FILES} ${TINTWELL_SITE}/icons/tintwell.svg.gz
  COMMAND ${TINTWELL_ICON_MAKER} ${TINTWELL_SITE}/icons
  COMMAND ${TINTWELL_GZIP_COMMAND} ${TINTWELL_SITE}/icons/tintwell.svg
  DEPENDS ${TINTWELL_ICON_MAKER}
  COMMENT "Drawing the icon")

# The service worker keeps the site's files for the page to start offline, in a cache named by
# the build: a hash of those files, so a new build is a new worker and a new cache.
set(TINTWELL_CACHED)  # the files it keeps, as the site names them
foreach(FILE ${TINTWELL_SITE_FILES} ${TINTWELL_ICON_FILES})
  file(RELATIVE_PATH NAME ${TINTWELL_SITE} ${FILE})
  list(APPEND TINTWELL_CACHED ${NAME})
endforeach()
foreach(EDITION ${TINTWELL_EDITIONS})
  list(APPEND TINTWELL_CACHED tint${EDITION}.html tint${EDITION}.js tint${EDITION}.wasm)
endforeach()
list(SORT TINTWELL_CACHED)
string(REPLACE ";" "," TINTWELL_CACHED_ARGUMENT "${TINTWELL_CACHED}")
add_custom_command(OUTPUT ${TINTWELL_SITE}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${TINTWELL_SITE} -DFILES=${TINTWELL_CACHED_ARGUMENT}
    -DTEMPLATE=${TINTWELL_PAGE}/service-worker.js.in -P ${CMAKE_SOURCE_DIR}/cmake/service_worker.cmake
  DEPENDS ${TINTWELL_SITE_FILES} ${TINTWELL_ICON_FILES} ${TINTWELL_PAGE}/service-worker.js.in
    ${CMAKE_SOURCE_DIR}/cmake/service_worker.cmake tint13_web tint12_web tint9_web
    ${TINTWELL_SITE}/tint13.html ${TINTWELL_SITE}/tint12.html ${TINTWELL_SITE}/tint9.html
  COMMENT "Writing the service worker of this build")
add_custom_target(tintwell_site ALL DEPENDS ${TINTWELL_SITE_FILES} ${TINTWELL_ICON_FILES}
  ${TINTWELL_SITE}/service-worker.js ${TINTWELL_SITE_COMPRESSED})
add_dependencies(tintwell_site tintwell_page_packages)
