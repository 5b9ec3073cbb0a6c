# Installs the Windows build into OUT/NAME, strips it, then makes OUT/NAME-setup.exe from it with NSIS and
# OUT/NAME-windows-x64.zip of the same folder. Run by the windows-packages target.
set(stage ${OUT}/${NAME})
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
# Debugging symbols are of no use to a user: the C++ runtime alone shrinks from 23 MB to 2 MB.
file(GLOB_RECURSE binaries ${stage}/*.exe ${stage}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "strip failed: ${status}")
endif()

# The uninstaller removes what the installer put there, file by file, then the folders that are
# left empty, deepest first.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(undo "")
set(folders "")
foreach(file ${files})
  string(REPLACE "/" "\\" path "${file}")
  string(APPEND undo "Delete \"$INSTDIR\\${path}\"\n")
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder)
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  string(REPLACE "/" "\\" path "${folder}")
  string(APPEND undo "RMDir \"$INSTDIR\\${path}\"\n")
endforeach()
file(WRITE ${OUT}/uninstall-files.nsh "${undo}")

if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis not found: install the package nsis")
endif()
execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DSTAGE=${stage} -DFILES=${OUT}/uninstall-files.nsh
                        -DICON=${ICON} -DOUTFILE=${OUT}/${NAME}-setup.exe ${SCRIPT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "makensis failed: ${status}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${NAME}-windows-x64.zip --format=zip ${NAME}
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zip failed: ${status}")
endif()
message(STATUS "Made ${OUT}/${NAME}-setup.exe and ${OUT}/${NAME}-windows-x64.zip")
