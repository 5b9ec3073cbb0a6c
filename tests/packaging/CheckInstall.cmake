# Installs the build into a staging folder (DESTDIR) under the prefix /usr and checks that
# every file a desktop needs is where it belongs.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(path
    usr/bin/zentavo
    usr/bin/zentavo-cli
    usr/share/applications/org.example.zentavo.desktop
    usr/share/metainfo/org.example.zentavo.metainfo.xml
    usr/share/man/man1/zentavo-cli.1
    usr/share/icons/hicolor/32x32/apps/org.example.zentavo.png
    usr/share/icons/hicolor/64x64/apps/org.example.zentavo.png
    usr/share/icons/hicolor/128x128/apps/org.example.zentavo.png
    usr/share/icons/hicolor/256x256/apps/org.example.zentavo.png)
  if(NOT EXISTS ${STAGE}/${path})
    message(FATAL_ERROR "not installed: /${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
