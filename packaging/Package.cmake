# `make package`: the Debian package, built by CPack from the install rules.
# (CPack escapes quotes and apostrophes of the description as XML, so it holds none.)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelm-valves)
set(CPACK_PACKAGE_VENDOR "Quelm Applications")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quelm Applications <packages@quelm.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sizing and selection of water valves")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY quelm-valves)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip-like-debian.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quelm.example/")
# The libraries come from the binaries; what they only load or start at run time is named:
# the SVG plugins draw the toolbar and the icon, xdg-open opens the manual, and the report's
# Arial is matched by Liberation Sans; Qt's own German texts make its standard dialogs German.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
