# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Writes beside each file of a finished site that compression shrinks (its
# text and the program's code, not its fonts and pictures, compressed
# already) that file compressed ahead of time, as name.br (brotli) and
# name.gz (gzip), for the web server to send as they are (data/web/): the
# smallest each tool makes, once at build time rather than at each answer.
# Both come out the same at each build: gzip keeps no name or date (-n),
# brotli has none.
#
#   cmake -DSITE=folder -DGZIP=gzip -DBROTLI=brotli -P compress.cmake

file(GLOB_RECURSE files ${SITE}/*)
list(FILTER files INCLUDE REGEX "\\.(html|js|css|wasm|webmanifest|svg|txt)$")
foreach(file IN LISTS files)
    execute_process(COMMAND ${GZIP} -9 -n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -f -o ${file}.br ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
