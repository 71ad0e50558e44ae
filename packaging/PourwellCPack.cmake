# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by scripts/package: pourwell_<version>_<arch>.deb in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pourwell)
set(CPACK_PACKAGE_VENDOR "Zentu Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pourwell developers <pourwell@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt, SQLCipher, pugixml …) are found by dpkg-shlibdeps. The window also needs
# Qt's platform plugins, which no library links and which Qt's libraries only recommend: without them an install
# with --no-install-recommends would not start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bartender's companion: drink recipes, bar stock and shopping list")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pourwell keeps a recipe database of mixed drinks and shows which of them the
bar's current stock can make. It browses all drinks, favorites and
non-alcoholic drinks, finds drinks by name, directions or ingredient, edits
recipes, keeps the current stock and a shopping list, prints recipes, index
cards and lists, and exchanges drinks with a drink exchange service.
.
The package also holds pourwell-exchange, the drink exchange service, with a
systemd unit that is installed but not enabled.")

# Maintainer scripts: the exchange service's system user, and systemd told about the unit.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/postinst
    ${CMAKE_CURRENT_LIST_DIR}/debian/prerm
    ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
