# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (POSIX threads, for
# std::thread). The libraries the game needs are looked for in TARNEL_WIN_PREFIX only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TARNEL_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Test executables run through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# pkg-config reads only the Windows libraries, in every configure run and try-compile.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARNEL_WIN_PREFIX)
set(ENV{PKG_CONFIG_LIBDIR} "${TARNEL_WIN_PREFIX}/lib/pkgconfig")
