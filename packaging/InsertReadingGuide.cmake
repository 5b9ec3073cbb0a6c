# Puts the file INSERT in place of the line '.\" READING GUIDE' of TEMPLATE, giving OUTPUT.
file(READ ${TEMPLATE} page)
file(READ ${INSERT} guide)
string(FIND "${page}" ".\\\" READING GUIDE\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} has no line '.\\\" READING GUIDE'")
endif()
string(REPLACE ".\\\" READING GUIDE\n" "${guide}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
