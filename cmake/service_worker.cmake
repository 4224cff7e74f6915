# Writes the site's service worker (cmake -P, from web.cmake's build rules): the template with
# the list of the files it keeps and the build's id, a hash of those files' names and bytes, so
# that any change to any of them is a new worker with a cache of its own.
#   cmake -DSITE=folder -DFILES=a,b,c -DTEMPLATE=service-worker.js.in -P service_worker.cmake
string(REPLACE "," ";" NAMES "${FILES}")
set(SUMS "")
set(LISTED "")
foreach(NAME ${NAMES})
  file(SHA256 ${SITE}/${NAME} SUM)
  string(APPEND SUMS "${NAME} ${SUM}\n")
  string(APPEND LISTED "  \"${NAME}\",\n")
endforeach()
string(SHA256 WHOLE "${SUMS}")
string(SUBSTRING "${WHOLE}" 0 16 TINTWELL_BUILD_ID)
set(TINTWELL_CACHED_FILES "${LISTED}")
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
# configure_file leaves a worker with the same text as it was, older than the files it lists:
# made newer, it is not written again at every build.
file(TOUCH ${SITE}/service-worker.js)
