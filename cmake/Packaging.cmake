# The Debian package made by `cpack -G DEB` from what `cmake --install` puts in
# place. The README's section "Making a Debian package" gives the commands.

set(CPACK_PACKAGE_NAME ormel)
set(CPACK_PACKAGE_VENDOR ORMEL)
# The first line of the package's description is the project's description.
set(CPACK_PACKAGE_DESCRIPTION
    "Petit programme d’exercices en français pour les élèves : une phrase sur deux
nombres entiers laisse en blanc l’expression qui les relie (le double, la
moitié, le carré, la racine carrée) ; l’élève la choisit dans une liste, puis
chaque réponse est jugée, et une série de dix questions se termine par la note
sur 10.")
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(ORMEL_PACKAGE_MAINTAINER "ORMEL" CACHE STRING
    "Maintainer field of the Debian package: name <address> of whoever makes it")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORMEL_PACKAGE_MAINTAINER}")
# The libraries the program links to (Qt, the C++ runtime) are found by
# dpkg-shlibdeps from the executable itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linker sees: Qt loads its platform plugin (xcb, wayland) at run time,
# without which no window opens; and fontconfig draws the window's "Times New
# Roman" face with Liberation Serif, which has the same metrics, so the texts
# fit the fixed layout.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")

include(CPack)
