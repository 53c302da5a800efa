# The Linux installation (cmake --install, DESTDIR and the prefix honoured):
# fenk and jex to bin, help.txt and the sample to share/fenk, the manual pages
# and the docs. The DOS-style installer is not installed: under the name
# install it would shadow the system's install command.
install(TARGETS fenk jex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${FENK_BIN_DIR}/help.txt ${PROJECT_SOURCE_DIR}/data/sample.cd
        DESTINATION ${FENK_INSTALL_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/docs/fenk.doc ${PROJECT_SOURCE_DIR}/data/docs/readme
              ${PROJECT_SOURCE_DIR}/data/docs/printdoc.bat ${PROJECT_SOURCE_DIR}/data/docs/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages, compressed as Debian keeps them when gzip is there.
find_program(GZIP_PROGRAM gzip)
foreach(page fenk.1 jex.1)
  set(page_source ${PROJECT_SOURCE_DIR}/data/man/${page})
  if(GZIP_PROGRAM)
    set(page_built ${PROJECT_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${page_built}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
                       COMMAND ${GZIP_PROGRAM} -9 -n -c ${page_source} > ${page_built}
                       DEPENDS ${page_source})
    list(APPEND FENK_MAN_PAGES ${page_built})
  else()
    list(APPEND FENK_MAN_PAGES ${page_source})
  endif()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${FENK_MAN_PAGES})
install(FILES ${FENK_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# make deb: a Debian package of the same files.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "FENK developers <fenk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "BBS CD-ROM directory formatter with the jex text editor")
set(CPACK_PACKAGE_DESCRIPTION
    "FENK converts the directory listing of a CD-ROM into a file list for a bulletin board: header lines dropped, the size and date columns removed and long descriptions joined. jex is the package's full-screen text editor.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/deb)
include(CPack)
