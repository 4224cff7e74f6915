# The editions, by the graphics mode number each is named for, in the order they are built and
# listed: read by the build, the web page's build, the tests, the soak and the install rules.
# tests/program/editions_test.cpp holds it against the edition profiles (kAllEditions).
set(TINTWELL_EDITIONS 13 12 9)
# "13|12|9", for the names that start with an edition (t13-*.tape), and "t13-, t12- or t9-" for
# saying so.
string(JOIN "|" TINTWELL_EDITIONS_PATTERN ${TINTWELL_EDITIONS})
set(TINTWELL_EDITION_PREFIXES ${TINTWELL_EDITIONS})
list(TRANSFORM TINTWELL_EDITION_PREFIXES REPLACE "(.+)" "t\\1-")
list(POP_BACK TINTWELL_EDITION_PREFIXES TINTWELL_LAST_PREFIX)
string(JOIN ", " TINTWELL_EDITION_PREFIXES_TEXT ${TINTWELL_EDITION_PREFIXES})
string(APPEND TINTWELL_EDITION_PREFIXES_TEXT " or ${TINTWELL_LAST_PREFIX}")
unset(TINTWELL_EDITION_PREFIXES)
unset(TINTWELL_LAST_PREFIX)
