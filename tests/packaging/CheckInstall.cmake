# Installs the build into a staging folder (DESTDIR) under the prefix /usr and checks that
# every file a desktop needs is where it belongs (-DWINDOWS=1: the folder a Windows user gets).
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
if(WINDOWS)
  # One folder: the programs, the DLLs and plugins they load, and the licences of what ships.
  set(paths
    usr/zentavo.exe usr/zentavo-cli.exe usr/Qt6Core.dll usr/Qt6Gui.dll usr/Qt6Widgets.dll
    usr/platforms/qwindows.dll usr/styles/qwindowsvistastyle.dll
    usr/libstdc++-6.dll usr/libgcc_s_seh-1.dll usr/libwinpthread-1.dll
    usr/licenses/qt/LGPL-3.0-only.txt usr/licenses/libjpeg-turbo/LICENSE.md
    usr/licenses/mingw-w64/mingw-w64-runtime.txt usr/licenses/mingw-w64/gcc-runtime.txt)
else()
  set(paths
    usr/bin/zentavo
    usr/bin/zentavo-cli
    usr/share/applications/org.example.zentavo.desktop
    usr/share/metainfo/org.example.zentavo.metainfo.xml
    usr/share/man/man1/zentavo-cli.1
    usr/share/icons/hicolor/32x32/apps/org.example.zentavo.png
    usr/share/icons/hicolor/64x64/apps/org.example.zentavo.png
    usr/share/icons/hicolor/128x128/apps/org.example.zentavo.png
    usr/share/icons/hicolor/256x256/apps/org.example.zentavo.png)
endif()
foreach(path ${paths})
  if(NOT EXISTS ${STAGE}/${path})
    message(FATAL_ERROR "not installed: /${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
