# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# What `cmake --install` puts in place for the desktop program: the program,
# its desktop entry, AppStream metainfo, icons and manual page.

include(GNUInstallDirs)
install(TARGETS ormel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program brings no shared library of its own: the installed executable
# needs no run-time search path (qt_standard_project_setup adds $ORIGIN/../lib).
set_target_properties(ormel PROPERTIES INSTALL_RPATH "")

# The desktop entry, the AppStream metainfo and the icon, all named after the
# app id. A software centre shows the screenshot from the web and links to the
# project's homepage: until they are published somewhere, the metainfo leaves
# them out rather than name an address that does not exist.
set(ORMEL_SCREENSHOT_URL "" CACHE STRING
    "https address where data/screenshots/ormel-question.png is published")
set(ORMEL_HOMEPAGE_URL "" CACHE STRING "https address of the project's homepage")
configure_file(${PROJECT_SOURCE_DIR}/data/ormel.desktop.in ${ORMEL_APP_ID}.desktop @ONLY)
file(READ ${PROJECT_SOURCE_DIR}/data/ormel.metainfo.xml.in ORMEL_METAINFO)
if(NOT ORMEL_SCREENSHOT_URL)
    string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" ORMEL_METAINFO "${ORMEL_METAINFO}")
endif()
if(NOT ORMEL_HOMEPAGE_URL)
    string(REGEX REPLACE "  <url type=\"homepage\">[^<]*</url>\n\n" "" ORMEL_METAINFO "${ORMEL_METAINFO}")
endif()
file(CONFIGURE OUTPUT ${ORMEL_APP_ID}.metainfo.xml CONTENT "${ORMEL_METAINFO}" @ONLY)
# Without a homepage, AppStream 1.0 (Debian 13) notes its absence; older
# AppStream (Debian 12) neither notes it nor knows the remark. Asked once, on
# an empty tree: the install test then accepts that one remark, and the package
# tells lintian why it is there.
set(ORMEL_HOMEPAGE_REMARK OFF)
find_program(APPSTREAMCLI appstreamcli)
if(NOT ORMEL_HOMEPAGE_URL AND APPSTREAMCLI)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/appstream-probe)
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --override=url-homepage-missing=info
                            ${PROJECT_BINARY_DIR}/appstream-probe
                    RESULT_VARIABLE unknown_remark OUTPUT_QUIET ERROR_QUIET)
    if(NOT unknown_remark)
        set(ORMEL_HOMEPAGE_REMARK ON)
    endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/ormel.metainfo.xml.in)
install(FILES ${PROJECT_BINARY_DIR}/${ORMEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${ORMEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/fr.ormel.Ormel.svg RENAME ${ORMEL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/png/ormel-${size}.png RENAME ${ORMEL_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, in French like the program, compressed as man pages are
# installed (gzip -n: the same bytes from every build).
configure_file(${PROJECT_SOURCE_DIR}/data/ormel.1.in ormel.1 @ONLY)
add_custom_command(OUTPUT ormel.1.gz
                   COMMAND gzip -9nkf ormel.1
                   DEPENDS ${PROJECT_BINARY_DIR}/ormel.1 VERBATIM)
add_custom_target(manual_page ALL DEPENDS ormel.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/ormel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

