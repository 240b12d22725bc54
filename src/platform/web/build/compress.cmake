# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Writes beside each file of a finished site that compression shrinks (its
# text and the program's code, not its fonts and pictures, compressed
# already) that file compressed ahead of time, as name.br (brotli) and
# name.gz (gzip), for the web server to send as they are (data/web/): the
# smallest each tool makes, once at build time rather than at each request.
# The gzip copies come from zopfli, which searches longer than gzip -9 for
# the same format that every browser reads: a twentieth fewer bytes for the
# tablet on a slow line. Both come out the same at each build: zopfli's
# files keep no name or date, brotli's have none.
#
#   cmake -DSITE=folder -DZOPFLI=zopfli -DBROTLI=brotli -P compress.cmake

file(GLOB_RECURSE files ${SITE}/*)
list(FILTER files INCLUDE REGEX "\\.(html|js|css|wasm|webmanifest|svg|txt)$")
foreach(file IN LISTS files)
    execute_process(COMMAND ${ZOPFLI} --i100 -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -f -o ${file}.br ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
