# WebAssembly for the browser page: clang 14 with Debian's wasi-libc and libc++ for wasm32-wasi.
# Only the calculation and the page's exports are built this way; nothing is looked up on the
# build machine.
# No operating system: the module runs in a browser or under Node, with no imports at all.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# A library needs no start-up code to be tried.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Small: no exceptions (the calculation throws none), no type information.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
