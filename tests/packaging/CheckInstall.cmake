# Installs the build into a staging folder (DESTDIR) under the prefix /usr and checks that
# every file of the list in LISTS (packaging/) is where it belongs (-DWINDOWS=1: the folder a
# Windows user gets).
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
if(WINDOWS)
  file(STRINGS ${LISTS}/installed-files-windows.txt paths REGEX "^[^#]")
else()
  file(STRINGS ${LISTS}/installed-files.txt paths REGEX "^[^#]")
endif()
foreach(path ${paths})
  if(NOT EXISTS ${STAGE}/usr/${path})
    message(FATAL_ERROR "not installed: /usr/${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
