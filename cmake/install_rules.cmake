# The Linux installation (cmake --install, DESTDIR and the prefix honoured):
# fenk and jex to bin, help.txt and the sample to share/fenk, the manual pages
# and the docs. The DOS-style installer is not installed: under the name
# install it would shadow the system's install command.
set(FENK_PACKAGE_MAINTAINER "The FENK authors <fenk@example.org>" CACHE STRING
    "Name and mail address of the maintainer, for the Debian package and its changelog")

install(TARGETS fenk jex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripping install (cmake --install --strip, the Debian package) also drops
# the compiler's .comment and .note sections, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP AND EXISTS \"${CMAKE_STRIP}\")
    foreach(program fenk jex)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
    endforeach()
  endif()")
install(FILES ${FENK_BIN_DIR}/help.txt ${PROJECT_SOURCE_DIR}/data/sample.cd
        DESTINATION ${FENK_INSTALL_DATA_DIR})
# The readme of the distribution folder speaks of ./install; an installed
# package has its own.
install(FILES ${PROJECT_SOURCE_DIR}/data/docs/readme.linux DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME readme)
install(FILES ${PROJECT_SOURCE_DIR}/data/docs/fenk.doc ${PROJECT_SOURCE_DIR}/data/docs/printdoc.bat
              ${PROJECT_SOURCE_DIR}/data/docs/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages and the changelog, compressed as Debian keeps them when gzip is
# there.
configure_file(${PROJECT_SOURCE_DIR}/data/docs/changelog.in ${PROJECT_BINARY_DIR}/docs/changelog @ONLY)
find_program(GZIP_PROGRAM gzip)
set(FENK_COMPRESSED_DOCS "")
foreach(doc man/fenk.1 man/jex.1 docs/changelog)
  if(doc MATCHES "^man/")
    set(doc_source ${PROJECT_SOURCE_DIR}/data/${doc})
  else()
    set(doc_source ${PROJECT_BINARY_DIR}/${doc})
  endif()
  if(GZIP_PROGRAM)
    get_filename_component(doc_dir ${PROJECT_BINARY_DIR}/${doc} DIRECTORY)
    set(doc_built ${PROJECT_BINARY_DIR}/${doc}.gz)
    add_custom_command(OUTPUT ${doc_built}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_dir}
                       COMMAND ${GZIP_PROGRAM} -9 -n -c ${doc_source} > ${doc_built}
                       DEPENDS ${doc_source})
  else()
    set(doc_built ${doc_source})
  endif()
  list(APPEND FENK_COMPRESSED_DOCS ${doc_built})
  if(doc MATCHES "^man/")
    install(FILES ${doc_built} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${doc_built} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${FENK_COMPRESSED_DOCS})

# In the Debian package only: lintian's override for help.txt, which is FENK's
# data (the help screens it reads at run time), not documentation.
install(FILES ${PROJECT_SOURCE_DIR}/data/docs/lintian-overrides DESTINATION share/lintian/overrides
        RENAME fenk COMPONENT debian EXCLUDE_FROM_ALL)

# make deb: a Debian package of the same files (a native package: its
# changelog is changelog.gz).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${FENK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FENK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "BBS CD-ROM directory formatter with a text editor")
set(CPACK_PACKAGE_DESCRIPTION "FENK converts the directory listing of a CD-ROM into a file list for a
bulletin board: it drops the listing's header lines, removes the size and
date columns and joins each file's long description into one line. It runs
once from the command line or interactively from a menu bar.
.
jex is the package's full-screen text editor: many files and windows, box,
line and stream blocks, find and replace, word wrap and formatting.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/deb)
# Everything, and the component that only the package has.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};fenk_package;ALL;/"
                                 "${PROJECT_BINARY_DIR};fenk_package;debian;/")
include(CPack)
