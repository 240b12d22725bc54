# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# The page's own files are named after their content, ormel.<hash>.wasm for
# ormel.wasm: a new build's page names new files, so that no browser cache,
# however long it keeps a file (a server that sends only Last-Modified, or
# max-age), gives a page a file of another build. Only the page (index.html)
# keeps its name, with the service worker, the manifest, fonts and icons.
#
# Each file comes before those that name it: the page's start fetches the
# program's code, the page names the other three.
set(content_named_files ormel.wasm ormel.js ormel.css start.js)

# The name that file, in the folder site, gets from its content.
function(content_name site file result)
    file(SHA256 ${site}/${file} hash)
    string(SUBSTRING ${hash} 0 12 hash)
    string(REGEX REPLACE "^([^.]+)\\." "\\1.${hash}." named ${file})
    set(${result} ${named} PARENT_SCOPE)
endfunction()

# Renames every content-named file of site, and writes the new names where
# the page names them: the page in its attributes, the page's start in the
# one fetch of the program's code.
function(name_by_content site)
    foreach(file IN LISTS content_named_files)
        content_name(${site} ${file} named)
        file(RENAME ${site}/${file} ${site}/${named})
        set(named_somewhere FALSE)
        foreach(referrer index.html start.js)
            if(NOT EXISTS ${site}/${referrer})
                continue()
            endif()
            file(READ ${site}/${referrer} text)
            if(referrer STREQUAL "index.html")
                string(REPLACE "\"${file}\"" "\"${named}\"" renamed "${text}")
            else()
                string(REPLACE "fetch('${file}'" "fetch('${named}'" renamed "${text}")
            endif()
            if(NOT renamed STREQUAL text)
                file(WRITE ${site}/${referrer} "${renamed}")
                set(named_somewhere TRUE)
            endif()
        endforeach()
        # A file that nothing names any more would leave the page without it.
        if(NOT named_somewhere)
            message(FATAL_ERROR "${file} is named neither in the page nor in its start")
        endif()
    endforeach()
endfunction()

# The name under which a site written by name_by_content holds file.
function(named_file site file result)
    get_filename_component(stem ${file} NAME_WE)
    get_filename_component(extension ${file} LAST_EXT)
    file(GLOB candidates RELATIVE ${site} ${site}/${stem}.*${extension})
    list(FILTER candidates INCLUDE REGEX "^${stem}\\.[0-9a-f]+\\${extension}$")
    list(LENGTH candidates found)
    if(NOT found EQUAL 1)
        message(FATAL_ERROR "no single file named after its content for ${file} in ${site}: ${candidates}")
    endif()
    set(${result} ${candidates} PARENT_SCOPE)
endfunction()
