# Installs the man pages with the guide's folder under the prefix of this install, gzipped as
# Debian keeps them (no name or time in the gzip header, so the package is reproducible).
# Set by the install rule: TINTWELL_MAN_PAGES, TINTWELL_MAN_WORK, TINTWELL_MAN_DIR,
# TINTWELL_GUIDE_DIR.
set(guide_dir "${CMAKE_INSTALL_PREFIX}/${TINTWELL_GUIDE_DIR}")
file(MAKE_DIRECTORY "${TINTWELL_MAN_WORK}")
foreach(page ${TINTWELL_MAN_PAGES})
  get_filename_component(name "${page}" NAME)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section "${name}")
  file(READ "${page}" text)
  string(REPLACE "@TINTWELL_DOC_DIR@" "${guide_dir}" text "${text}")
  file(WRITE "${TINTWELL_MAN_WORK}/${name}" "${text}")
  execute_process(COMMAND gzip -9 -n -f "${TINTWELL_MAN_WORK}/${name}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot gzip the man page ${name}")
  endif()
  file(INSTALL "${TINTWELL_MAN_WORK}/${name}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${TINTWELL_MAN_DIR}/man${section}")
endforeach()
