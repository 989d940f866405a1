# Installation in the freedesktop places and a Debian package built by CPack.
include(GNUInstallDirs)

set(NUMLARK_APP_ID org.numlark.numlark)
set(NUMLARK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/numlark)

install(TARGETS numlark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install also drops the compiler's notes, as Debian's own
# packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/numlark\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${PROJECT_SOURCE_DIR}/data/${NUMLARK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/numlark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/${NUMLARK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${NUMLARK_DOC_DIR} RENAME copyright)

# Debian wants the manual page and the changelog compressed, reproducibly
# (no name or time stamp in the gzip header).
find_program(GZIP gzip REQUIRED)
function(numlark_install_compressed source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed} COMMAND ${GZIP} -9 -n -c ${source} > ${compressed}
                     DEPENDS ${source} VERBATIM)
  add_custom_target(compress_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
configure_file(${PROJECT_SOURCE_DIR}/data/numlark.1.in ${CMAKE_CURRENT_BINARY_DIR}/numlark.1 @ONLY)
numlark_install_compressed(${CMAKE_CURRENT_BINARY_DIR}/numlark.1 ${CMAKE_INSTALL_MANDIR}/man1)
numlark_install_compressed(${PROJECT_SOURCE_DIR}/data/changelog ${NUMLARK_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numlark)
set(CPACK_PACKAGE_VENDOR "The Numlark developers")
set(CPACK_PACKAGE_CONTACT "The Numlark developers <developers@numlark.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for school arithmetic with fractions and factors")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "One window with seven sections, kept up to date while a pupil types: a mixed
number and its improper fraction, that fraction in lowest terms and as a
decimal; a decimal number as a fraction and as a mixed number; the factors
and the prime factors of a number; the smallest common multiple and the
greatest common divisor of two numbers; and the sum, difference, product or
quotient of two mixed numbers with the working shown.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The window is laid out for this sans-serif; without it captions grow into
# their neighbours. The Qt libraries only recommend the platform plugins,
# without which no window opens, and the SVG plugin that draws the window's
# icon. Qt's own translations let its dialogs (printing, the standard
# buttons) speak the window's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n")
include(CPack)

if(BUILD_TESTING AND NOT NUMLARK_SANITIZE)
  add_test(NAME debian_package_installs_and_starts
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package_test.sh ${CMAKE_BINARY_DIR} ${NUMLARK_APP_ID})
endif()
