# Installation in the freedesktop places and a Debian package built by CPack.
include(GNUInstallDirs)

if(TARGET numlark)
  install(TARGETS numlark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/numlark.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/numlark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/org.numlark.Numlark.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numlark RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numlark)
set(CPACK_PACKAGE_VENDOR "The Numlark developers")
set(CPACK_PACKAGE_CONTACT "The Numlark developers <numlark@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for school arithmetic with fractions and factors")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for this sans-serif; without it captions grow into
# their neighbours.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35")
include(CPack)

if(BUILD_TESTING)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME desktop_entry_is_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/data/numlark.desktop)
  add_test(NAME metainfo_is_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${PROJECT_SOURCE_DIR}/data/org.numlark.Numlark.metainfo.xml)
  if(TARGET numlark AND NOT NUMLARK_SANITIZE)
    add_test(NAME debian_package_installs_and_starts
             COMMAND ${PROJECT_SOURCE_DIR}/tests/package_test.sh ${CMAKE_BINARY_DIR})
  endif()
endif()
