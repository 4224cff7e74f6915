# Run by CPack after the install into its staging folder, before the .deb is packed: what only
# the package has, the Debian changelog (gzipped as Debian keeps it, beside the copyright file)
# and lintian's overrides (data/lintian-overrides says why).
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share")
set(changelog "${root}/doc/tintwell/changelog.Debian")
configure_file("${CPACK_TINTWELL_CHANGELOG}" "${changelog}" COPYONLY)
execute_process(COMMAND gzip -9 -n -f "${changelog}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot gzip the package's changelog")
endif()
configure_file("${CPACK_TINTWELL_OVERRIDES}" "${root}/lintian/overrides/tintwell" COPYONLY)
