# Writes the manual page OUTPUT from TEMPLATE: the project's version and the calculation's figures
# (the script FIGURES that write-figures wrote) in place of their @NAME@, then, given INSERT, that
# file in place of the line '.\" READING GUIDE'.
include(${FIGURES})
file(READ ${TEMPLATE} page)
# A name that is neither would be left empty: refused, so that no page says "from -01-01".
string(REGEX MATCHALL "@[A-Z_]+@" marks "${page}")
foreach(mark IN LISTS marks)
  string(REPLACE "@" "" name "${mark}")
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${TEMPLATE} names ${mark}, which is neither the version nor one of write-figures' figures")
  endif()
endforeach()
string(CONFIGURE "${page}" page @ONLY)
if(DEFINED INSERT)
  file(READ ${INSERT} guide)
  string(FIND "${page}" ".\\\" READING GUIDE\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} has no line '.\\\" READING GUIDE'")
  endif()
  string(REPLACE ".\\\" READING GUIDE\n" "${guide}" page "${page}")
endif()
file(WRITE ${OUTPUT} "${page}")
