# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Installs the build into a scratch tree, as a package would, and checks what a
# desktop needs to list and start the program: exactly the expected files, icons
# of the size their folder says, and a desktop entry and AppStream metainfo
# that the freedesktop validators accept.
#
# cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DDESKTOP_FILE_VALIDATE=...
#       -DAPPSTREAMCLI=... -DHOMEPAGE_REMARK=ON|OFF -P check_install.cmake

foreach(tool IN ITEMS DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "${tool} not found: tools/install-dependencies installs it")
    endif()
endforeach()

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}/usr"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    usr/bin/ormel
    usr/share/doc/ormel/changelog.gz
    usr/share/doc/ormel/copyright
    usr/share/man/man1/ormel.1.gz
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(HOMEPAGE_REMARK)
    list(APPEND expected usr/share/lintian/overrides/ormel)
endif()
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN installed "\n  " installed_text)
    message(FATAL_ERROR "installed files differ.\nexpected:\n  ${expected_text}\ninstalled:\n  ${installed_text}")
endif()

# A PNG's header gives its width and height right after the IHDR tag.
foreach(size IN LISTS icon_sizes)
    set(png "${STAGE}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    file(READ "${png}" header OFFSET 12 LIMIT 12 HEX)
    string(SUBSTRING "${header}" 0 8 tag)
    string(SUBSTRING "${header}" 8 8 width)
    string(SUBSTRING "${header}" 16 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT tag STREQUAL "49484452" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is not a ${size}x${size} PNG")
    endif()
endforeach()

# desktop-file-validate reports warnings and hints yet exits 0: any remark fails.
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${STAGE}/usr/share/applications/${APP_ID}.desktop"
                OUTPUT_VARIABLE remarks ERROR_VARIABLE remarks COMMAND_ERROR_IS_FATAL ANY)
if(NOT remarks STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${remarks}")
endif()

# validate-tree checks the metainfo and that the desktop entry it launches is
# installed beside it. Offline: the screenshot's address is not fetched. The one
# remark accepted is the missing homepage, until the project has one.
set(overrides "")
if(HOMEPAGE_REMARK)
    set(overrides --override=url-homepage-missing=info)
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --explain ${overrides} "${STAGE}"
                COMMAND_ERROR_IS_FATAL ANY)
