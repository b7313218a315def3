# The Debian package of Solidor (cpack -G DEB, or outils/paquet.sh): the
# program, its windows' module, help, desktop files, icons and manual page
# under /usr; its dependencies computed from the libraries it links
# (dpkg-shlibdeps), plus the French translations of the toolkit's own
# dialogs, which no library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solidor)
set(CPACK_PACKAGE_VENDOR "Les auteurs de Solidor")
set(CPACK_PACKAGE_CONTACT "Les auteurs de Solidor <contact@solidor.fr>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The synopsis, then the long description (CPack indents its lines).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rigid-body statics for mechanical engineering students")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Solidor is a teaching tool for rigid-body statics, in French. The student
isolates a system, declares up to twelve external mechanical actions as
torsors, and Solidor writes and solves the equations of the fundamental
principle of statics, then shows, draws and prints the results.

solidor --resoudre solves studies from the command line without a display.")
include(CPack)
