# The Debian package of the installed tree (cpack -G DEB in the build folder). It depends on
# the run-time packages that scripts/install-deps names, and on nothing else.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/install-deps --runtime
  OUTPUT_VARIABLE VORKAN_PACCHETTI_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ", " VORKAN_PACCHETTI_RUNTIME "${VORKAN_PACCHETTI_RUNTIME}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorkan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Practice manager for occupational physicians")
set(CPACK_PACKAGE_DESCRIPTION
  "Companies with their sites, departments and job roles, employees, health-surveillance visits with their exam modules and fitness judgements, the documents the law asks for, deadlines, the yearly statutory communication, health reports, invoices and data exchange.")
set(CPACK_PACKAGE_CONTACT "Vorkan <vorkan@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VORKAN_PACCHETTI_RUNTIME}")
# gzip: the package is made by a test at every run, where xz would take most of its time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
