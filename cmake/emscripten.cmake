# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# The web page's toolchain: Emscripten's own CMake toolchain, found beside the
# emcc that comes first in the PATH, wherever that Emscripten is installed
# (Debian's emcc links into /usr/share/emscripten, an emsdk's environment puts
# its own first). Its toolchain file stands at the same place in either.
#
#   cmake --preset web     (or -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake)
find_program(ORMEL_EMCC emcc)
if(NOT ORMEL_EMCC)
    message(FATAL_ERROR "The web page needs Emscripten's emcc in the PATH: run tools/install-dependencies, or an emsdk's emsdk_env.sh.")
endif()
file(REAL_PATH ${ORMEL_EMCC} ormel_emcc)
get_filename_component(ormel_emscripten ${ormel_emcc} DIRECTORY)
set(ormel_emscripten_toolchain ${ormel_emscripten}/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${ormel_emscripten_toolchain})
    message(FATAL_ERROR "No Emscripten.cmake beside ${ormel_emcc}: expected ${ormel_emscripten_toolchain}.")
endif()
include(${ormel_emscripten_toolchain})
