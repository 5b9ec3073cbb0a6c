# Gives a Windows program its icon and version resource; does nothing on other systems.
function(zentavo_windows_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(ZENTAVO_RC_NAME ${target})
  set(ZENTAVO_RC_DESCRIPTION "${description}")
  set(ZENTAVO_RC_ICON "${PROJECT_SOURCE_DIR}/pictures/icon.ico")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows-resource.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
