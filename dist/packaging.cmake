# `cpack -G DEB` (or `make package`): a Debian package of what dist/ installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME panoly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Who answers for the package: a packager sets this to their own name and
# address (Debian's Maintainer field).
set(PANOLY_PACKAGE_MAINTAINER "Panoly maintainers <panoly@example.org>" CACHE STRING
    "The Debian package's Maintainer: \"Name <address>\"")
set(CPACK_PACKAGE_VENDOR Panoly)
set(CPACK_PACKAGE_CONTACT "${PANOLY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PANOLY_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice race game for one to four players")
set(CPACK_PACKAGE_DESCRIPTION "Panoly is a dice race game for one to four players, each a person or the
computer, on a cross-shaped board: bring your four pieces once round the
ring and into your home before the others. It is played with the mouse or
the keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The binary ships stripped; its debug symbols go into panoly-dbgsym, found
# by debuggers through the binary's build id. CPack strips the binary itself
# once it has copied the symbols out, so it must find it unstripped.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repack_dbgsym.cmake)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window asks for Times New Roman and the Info window for Courier New:
# the Liberation fonts stand in for them with the same metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
# Qt's own package carries only the X11 platform; on a Wayland desktop the
# game runs natively with this plugin, and through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Install under the package's own prefix (/usr) into a staging DESTDIR, so
# the menu entry names /usr/games/panoly, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
# Reproducible: two clones packaged at different times give the same bytes.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake.in
               ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
include(CPack)
