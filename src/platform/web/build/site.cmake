# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Writes a site folder afresh: index.html with the window at start, the
# page's start (start.js) and the program's script and code beside it, the
# styles (with the window's places and fonts), each of those four named after
# its content (names.cmake), fonts, icons and manifest, and the service
# worker that keeps them all. The page holds no script or style
# of its own, so that a strict Content-Security-Policy lets it through.
#
#   cmake -DSITE=folder -DWEB=src/platform/web -DICONS=data/icons -DSTART=start.js -DPROGRAM=ormel.js
#         -DWINDOW=window.html -DWINDOW_CSS=window.css -DFONTS=folder -DFONT_LICENSE=file -P site.cmake

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/icons)

file(GLOB fonts ${FONTS}/*.woff2)
file(COPY ${fonts} DESTINATION ${SITE}/fonts)
file(COPY_FILE ${FONT_LICENSE} ${SITE}/fonts/LICENSE-Liberation.txt)
file(COPY_FILE ${ICONS}/fr.ormel.Ormel.svg ${SITE}/icons/ormel.svg)
# The manifest's icons: Android takes the 192 and 512 pixels' for its
# install and splash screens, and the maskable one to cut into its own shape.
foreach(icon 48 128 192 256 512 maskable-512)
    file(COPY ${ICONS}/png/ormel-${icon}.png DESTINATION ${SITE}/icons)
endforeach()
file(COPY_FILE ${START} ${SITE}/start.js)
file(COPY ${WEB}/manifest.webmanifest DESTINATION ${SITE})
# The window's places and fonts come last, as they would in the elements
# themselves.
file(READ ${WEB}/ormel.css styles)
file(READ ${WINDOW_CSS} places)
file(WRITE ${SITE}/ormel.css "${styles}\n/* The window at start, from its layout. */\n${places}")

# The program's script and code, beside the page; the window at start goes
# into the page's empty area.
get_filename_component(program ${PROGRAM} DIRECTORY)
file(COPY_FILE ${program}/ormel.wasm ${SITE}/ormel.wasm)
file(COPY_FILE ${PROGRAM} ${SITE}/ormel.js)
file(READ ${WEB}/index.html html)
file(READ ${WINDOW} window)

include(${CMAKE_CURRENT_LIST_DIR}/replace_once.cmake)
replace_once(html "<main id=\"form\" aria-label=\"ORMEL\"></main>\n" "${window}")
file(WRITE ${SITE}/index.html "${html}")

include(${CMAKE_CURRENT_LIST_DIR}/names.cmake)
name_by_content(${SITE})

# The service worker keeps every file of the site, each checked against its
# SHA-256 here, so that it never keeps a file of another build; its version
# changes with them and with the worker itself, so that a new build replaces
# the old files.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
file(READ ${WEB}/sw.js worker)
set(contents "${worker}")
set(list)
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND list "  '${file}': '${hash}',\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
string(REPLACE "@VERSION@" "ormel-${version}" worker "${worker}")
string(REPLACE "@FILES@" "${list}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
