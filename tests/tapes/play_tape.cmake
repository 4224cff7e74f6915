# Plays one tape in a fresh, empty working folder (seeded from tapes/fixtures/<tape name>/ when that
# folder exists) and fails when the player's exit status is not 0.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(EXISTS ${FIXTURES})
  file(COPY ${FIXTURES}/ DESTINATION ${WORKDIR})
endif()
execute_process(COMMAND ${PROGRAM} --play ${TAPE}
  WORKING_DIRECTORY ${WORKDIR}
  RESULT_VARIABLE STATUS)
if(NOT STATUS EQUAL 0)
  message(FATAL_ERROR "tape ${TAPE} failed with status ${STATUS}")
endif()
