# Cross-building for 64-bit Windows on Debian with MinGW-w64 (the posix thread model, which
# std::thread and std::async need).
#
# The libraries built for the target (Qt, libjpeg-turbo) live outside the repository, under the
# prefix given in ZENTAVO_WINDOWS_PREFIX (environment or cache variable; scripts/windows-libs
# prints it). Only that prefix and MinGW's own folder are searched for the target's libraries,
# so no other Qt build on the machine can be picked up by mistake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZENTAVO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZENTAVO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENTAVO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENTAVO_MINGW_TRIPLE}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

if(NOT ZENTAVO_WINDOWS_PREFIX AND DEFINED ENV{ZENTAVO_WINDOWS_PREFIX})
  set(ZENTAVO_WINDOWS_PREFIX "$ENV{ZENTAVO_WINDOWS_PREFIX}")
endif()
# Packages found at an earlier configure stay in the cache; found in another prefix, they would
# mix two builds of Qt in one program.
if(ZENTAVO_WINDOWS_PREFIX AND DEFINED CACHE{Qt6_DIR} AND Qt6_DIR)
  string(FIND "${Qt6_DIR}" "${ZENTAVO_WINDOWS_PREFIX}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "This build tree found Qt in ${Qt6_DIR}, outside ZENTAVO_WINDOWS_PREFIX "
                        "(${ZENTAVO_WINDOWS_PREFIX}): configure it again with --fresh")
  endif()
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${ZENTAVO_MINGW_TRIPLE})
if(ZENTAVO_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${ZENTAVO_WINDOWS_PREFIX}")
endif()
# Programs run on the build machine; headers, libraries and packages come from the target's side.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must read the target's .pc files only, never the build machine's.
if(ZENTAVO_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${ZENTAVO_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# Test programs run under Wine (cmake/wine-run), in a Wine prefix of the cache's own, so a user's
# ~/.wine is left alone, finding Qt's and MinGW's DLLs in the prefix's bin folder.
if(ZENTAVO_WINDOWS_PREFIX)
  get_filename_component(ZENTAVO_WINE_PREFIX "${ZENTAVO_WINDOWS_PREFIX}/../wine" ABSOLUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${ZENTAVO_WINE_PREFIX}
      WINEPATH=${ZENTAVO_WINDOWS_PREFIX}/bin ${CMAKE_CURRENT_LIST_DIR}/wine-run)
endif()
