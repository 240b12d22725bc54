# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# The Debian package made by `cpack -G DEB` from what `cmake --install` puts in
# place. The README's section "Making a Debian package" gives the commands.

set(CPACK_PACKAGE_NAME ormel)
set(CPACK_PACKAGE_VENDOR "The ORMEL authors")
# The first line of the package's description is the project's description.
set(CPACK_PACKAGE_DESCRIPTION
    "Petit programme d’exercices en français pour les élèves : une phrase sur deux
nombres entiers laisse en blanc l’expression qui les relie (le double, la
moitié, le carré, la racine carrée) ; l’élève la choisit dans une liste, puis
chaque réponse est jugée, et une série de dix questions se termine par la note
sur 10.")

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)

# Whoever makes the package is its maintainer. Unless told otherwise, it is the
# name and address that Debian's own tools (dch, dh_make) take from the
# environment: DEBFULLNAME and DEBEMAIL, or NAME and EMAIL. With neither
# address, cpack stops and asks for one rather than make up a contact.
set(maintainer_name "$ENV{DEBFULLNAME}")
if(NOT maintainer_name)
    set(maintainer_name "$ENV{NAME}")
endif()
set(maintainer_address "$ENV{DEBEMAIL}")
if(NOT maintainer_address)
    set(maintainer_address "$ENV{EMAIL}")
endif()
if(maintainer_address MATCHES "<") # already "Name <address>", as dch allows
    set(maintainer_default "${maintainer_address}")
elseif(maintainer_address)
    set(maintainer_default "${maintainer_name} <${maintainer_address}>")
endif()
set(ORMEL_PACKAGE_MAINTAINER "${maintainer_default}" CACHE STRING
    "Maintainer field of the Debian package: \"Name <address>\" of whoever makes it")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORMEL_PACKAGE_MAINTAINER}")

# What no linker sees, and so dpkg-shlibdeps cannot find from the executable
# (which gives Qt's libraries and the C++ runtime):
# - qt6-wayland: the Wayland platform plugin, without which no window opens on
#   a Wayland session that has no X server (Qt's X11 plugin comes with
#   libqt6gui6, which the executable links to);
# - fonts-liberation: fontconfig draws the window's "Times New Roman" face with
#   Liberation Serif, which has the same metrics, so the texts fit the fixed
#   layout;
# - qt6-translations-l10n: Qt's French translation (qtbase_fr.qm), loaded at
#   start so that Qt's own texts (the field's context menu, names of keys) are
#   French whatever the desktop's language; without it the program runs with
#   Qt's English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, fonts-liberation, qt6-translations-l10n")

# The program is installed without its symbols, as in Debian's own packages,
# and, as dh_strip does, without the .comment and .note sections, which say
# only which compiler made it.
set(CPACK_STRIP_FILES ON)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ormel\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# Debian's files beside the program: the licence in Debian's machine-readable
# form, and the changelog of this (native) package, compressed as Debian asks.
configure_file(data/debian/changelog.in changelog @ONLY)
add_custom_command(OUTPUT changelog.gz
                   COMMAND gzip -9nkf changelog
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS changelog.gz)
install(FILES data/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Until the project has a homepage, lintian's run of the AppStream validator
# fails on the one remark that test_install accepts: the file says why.
if(ORMEL_HOMEPAGE_REMARK)
    install(FILES data/debian/lintian-overrides RENAME ormel
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()

include(CPack)
