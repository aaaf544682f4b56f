# Installation under the GNUInstallDirs places and the Debian package made from it.
# The game lives in libexec; bin/marrowgate (games/marrowgate under /usr) is the launcher that
# runs it in the player's own folder. Every path the launcher uses is relative to itself, so the
# tree can be moved.
include(GNUInstallDirs)

set(MG_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/marrowgate)
set(MG_DATA_DEST ${CMAKE_INSTALL_DATADIR}/marrowgate/Data)
set(MG_APP_ID org.marrowgate.marrowgate)

# The launcher sits one folder below the prefix (bin or games), so one relative path serves both.
file(RELATIVE_PATH MG_BIN_TO_GAME ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${MG_GAME_DIR}/marrowgate)
file(RELATIVE_PATH MG_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${MG_DATA_DEST})
configure_file(packaging/marrowgate.in ${CMAKE_BINARY_DIR}/packaging/marrowgate @ONLY)
configure_file(packaging/${MG_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/packaging/${MG_APP_ID}.metainfo.xml @ONLY)

# The Debian revision of the package; the changelog's top entry names the same version.
set(MG_DEBIAN_RELEASE 1)
set(MG_DEBIAN_VERSION ${PROJECT_VERSION}-${MG_DEBIAN_RELEASE})
set(MG_DOC_DEST ${CMAKE_INSTALL_DATADIR}/doc/marrowgate)
configure_file(packaging/marrowgate.6 ${CMAKE_BINARY_DIR}/packaging/marrowgate.6 @ONLY)
configure_file(packaging/debian/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
# Compressed the way Debian keeps them: the most, and without a time stamp, so that every
# build gives the same bytes.
set(MG_COMPRESSED_DOCS)
foreach(file marrowgate.6 changelog.Debian)
  set(compressed ${CMAKE_BINARY_DIR}/packaging/${file}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/${file} > ${compressed}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${file} VERBATIM)
  list(APPEND MG_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(marrowgate-docs ALL DEPENDS ${MG_COMPRESSED_DOCS})

install(TARGETS marrowgate RUNTIME DESTINATION ${MG_GAME_DIR})
# Under /usr the launcher is a game of the system's, in /usr/games as Debian keeps games;
# under any other prefix (~/.local, /opt/...) it goes to bin, which is on the player's PATH.
# Decided when installing, because cpack and cmake --install give the prefix only then.
install(CODE "set(MG_LAUNCHER_DIR ${CMAKE_INSTALL_BINDIR})
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(MG_LAUNCHER_DIR games)
  endif()")
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/marrowgate DESTINATION \${MG_LAUNCHER_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Data/ DESTINATION ${MG_DATA_DEST})
install(FILES packaging/${MG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${MG_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/packaging/marrowgate.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${MG_DOC_DEST})
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME marrowgate)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowgate)
set(CPACK_PACKAGE_VENDOR "Marrowgate developers")
set(CPACK_PACKAGE_CONTACT "Marrowgate developers <marrowgate@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MG_DEBIAN_RELEASE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess against the computer on a 3D board")
# The extended description as Debian shows it: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Marrowgate is a single-player chess game: the light pieces
against the computer on a three-dimensional board, with five playing
strengths and two chess clocks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The library dependencies come from dpkg-shlibdeps, never typed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
