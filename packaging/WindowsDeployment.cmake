# The Windows folder: zentavo.exe and zentavo-cli.exe beside the DLLs they load, laid out as Qt's
# deployment tool would: Qt's libraries (linked dynamically, so a user may replace them: the LGPL
# asks for that), the Windows platform plugin in platforms\, the native style in styles\, and
# MinGW's C++ runtime. The licence texts of all of them go into licenses\.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::PrintSupport>
        DESTINATION ${ZENTAVO_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# The compiler knows where its own runtime is, natively (MSYS2) and when cross-building.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is (it said '${path}')")
  endif()
  install(FILES ${path} DESTINATION ${ZENTAVO_INSTALL_BINDIR})
endforeach()

# scripts/windows-libs puts the licence texts beside the libraries it builds. A native build
# against another Qt brings its own: then the folder is packaged without them, and says so.
if(ZENTAVO_WINDOWS_PREFIX AND IS_DIRECTORY ${ZENTAVO_WINDOWS_PREFIX}/share/licenses)
  install(DIRECTORY ${ZENTAVO_WINDOWS_PREFIX}/share/licenses/ DESTINATION licenses)
else()
  message(WARNING "No licence texts of Qt, libjpeg-turbo and MinGW found: add them to licenses\\ by hand")
endif()

# The packages: the installer and a portable zip of the same folder (build the target
# windows-packages; they land in package/ of the build folder).
find_program(ZENTAVO_MAKENSIS makensis)
add_custom_target(windows-packages
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DOUT=${CMAKE_BINARY_DIR}/package
          -DNAME=zentavo-${PROJECT_VERSION} -DVERSION=${PROJECT_VERSION} -DMAKENSIS=${ZENTAVO_MAKENSIS} -DSTRIP=${CMAKE_STRIP}
          -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/windows-installer.nsi -DICON=${PROJECT_SOURCE_DIR}/pictures/icon.ico
          -P ${CMAKE_CURRENT_SOURCE_DIR}/MakeWindowsPackages.cmake
  DEPENDS zentavo zentavo-cli
  COMMENT "Making the Windows installer and zip"
  VERBATIM)
