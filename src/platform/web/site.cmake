# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Writes a site folder afresh: index.html with the window at start and the
# program's script in it, the program's code beside it, the styles, fonts,
# icons and manifest, and the service worker that keeps them all.
#
#   cmake -DSITE=folder -DWEB=src/platform/web -DICONS=data/icons -DPROGRAM=ormel.js
#         -DWINDOW=window.html -DFONTS=folder -DFONT_LICENSE=file -P site.cmake

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/icons)

file(GLOB fonts ${FONTS}/*.woff2)
file(COPY ${fonts} DESTINATION ${SITE}/fonts)
file(COPY_FILE ${FONT_LICENSE} ${SITE}/fonts/LICENSE-Liberation.txt)
file(COPY_FILE ${ICONS}/fr.ormel.Ormel.svg ${SITE}/icons/ormel.svg)
foreach(size 48 128 256)
    file(COPY ${ICONS}/png/ormel-${size}.png DESTINATION ${SITE}/icons)
endforeach()
file(COPY ${WEB}/ormel.css ${WEB}/manifest.webmanifest DESTINATION ${SITE})

# The program's code stays beside the page; its script goes into the page,
# which then starts it without a second request, and the window at start
# into the page's empty area.
get_filename_component(program ${PROGRAM} DIRECTORY)
file(COPY_FILE ${program}/ormel.wasm ${SITE}/ormel.wasm)
file(READ ${PROGRAM} code)
string(TOLOWER "${code}" lower)
string(FIND "${lower}" "</script" closing)
if(NOT closing EQUAL -1)
    message(FATAL_ERROR "ormel.js holds </script: it cannot go into the page")
endif()
file(READ ${WEB}/index.html html)
file(READ ${WINDOW} window)

function(replace_once placeholder replacement)
    string(FIND "${html}" "${placeholder}" first)
    string(FIND "${html}" "${placeholder}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "index.html has no single place for ${placeholder}")
    endif()
    string(REPLACE "${placeholder}" "${replacement}" html "${html}")
    set(html "${html}" PARENT_SCOPE)
endfunction()
replace_once("<main id=\"form\" aria-label=\"ORMEL\"></main>\n" "${window}")
replace_once("<script src=\"ormel.js\" onerror=\"ormelFailed('network', 'ormel.js')\"></script>" "<script>${code}</script>")
file(WRITE ${SITE}/index.html "${html}")

# The service worker keeps every file of the site; its version changes with
# their contents, so that a new build replaces the old files.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(contents)
set(list "'./'")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND list ", '${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${WEB}/sw.js worker)
string(REPLACE "@VERSION@" "ormel-${version}" worker "${worker}")
string(REPLACE "@FILES@" "${list}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
