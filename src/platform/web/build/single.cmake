# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Writes ormel.html from a site folder: the whole page in one file, with its
# scripts, the program's code, the styles, fonts and icon in it, to be opened
# from a disk or a USB stick with no web server (file://). It has no service
# worker: the file is on the device already.
#
#   cmake -DSITE=folder -DOUTPUT=ormel.html -P single.cmake

function(data_url file type result)
    execute_process(COMMAND base64 -w0 ${file} OUTPUT_VARIABLE encoded RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "base64 cannot read ${file}")
    endif()
    set(${result} "data:${type};base64,${encoded}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/replace_once.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/names.cmake)
foreach(file IN LISTS content_named_files)
    named_file(${SITE} ${file} named_${file})
endforeach()

file(READ ${SITE}/index.html html)
file(READ ${SITE}/${named_start.js} start)
file(READ ${SITE}/${named_ormel.js} program)
file(READ ${SITE}/${named_ormel.css} styles)
foreach(part start program styles)
    string(TOLOWER "${${part}}" lower)
    string(FIND "${lower}" "</s" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "the page's ${part} holds </s: it cannot go into the page")
    endif()
endforeach()

# The program's code comes from the page itself.
data_url(${SITE}/${named_ormel.wasm} application/wasm code)
replace_once(start "fetch('${named_ormel.wasm}'" "fetch('${code}'")

file(GLOB fonts RELATIVE ${SITE} ${SITE}/fonts/*.woff2)
foreach(font IN LISTS fonts)
    data_url(${SITE}/${font} font/woff2 url)
    replace_once(styles "url(\"${font}\")" "url(\"${url}\")")
    # The fonts are in the page: nothing to fetch ahead.
    string(REPLACE "<link rel=\"preload\" href=\"${font}\" as=\"font\" type=\"font/woff2\" crossorigin>\n" ""
           html "${html}")
endforeach()
data_url(${SITE}/icons/ormel.svg image/svg+xml icon)
replace_once(html "<link rel=\"icon\" href=\"icons/ormel.svg\"" "<link rel=\"icon\" href=\"${icon}\"")

# No app to install from a file, and nothing to fetch.
replace_once(html "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n" "")
replace_once(html "<link rel=\"apple-touch-icon\" href=\"icons/ormel-256.png\">\n" "")
replace_once(html "<link rel=\"preload\" href=\"${named_ormel.js}\" as=\"script\">\n" "")
replace_once(html "<link rel=\"preload\" href=\"${named_ormel.wasm}\" as=\"fetch\" type=\"application/wasm\" crossorigin>\n" "")
replace_once(html "<script src=\"${named_start.js}\"></script>" "<script>\n${start}</script>")
replace_once(html "<link rel=\"stylesheet\" href=\"${named_ormel.css}\">" "<style>\n${styles}</style>")
replace_once(html "<script src=\"${named_ormel.js}\"></script>" "<script>\n${program}</script>")
file(WRITE ${OUTPUT} "${html}")
