# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Cross-compiling the Windows edition on Debian with its mingw-w64 (package
# g++-mingw-w64-x86-64-posix). The "posix" flavour of the compiler has the
# standard library's threads, which the "win32" flavour lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORMEL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORMEL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORMEL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ORMEL_MINGW_PREFIX}-windres)

# Libraries and headers come from the cross tree only; programs (the tools
# that run during the build) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ORMEL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built for Windows run here under Wine, in the build's own Wine
# prefix: tests/win32/wine-run.in, configured into the build tree.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# Every program stands alone, the tests' too: the C and C++ runtimes and the
# threads library go inside it, so that Windows (or Wine) needs no DLL of
# mingw-w64's beside it, only its own system libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
