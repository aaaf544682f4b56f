# Installation under the GNUInstallDirs places and the Debian package made from it.
# The game lives in libexec; bin/marrowgate is the launcher that runs it in the player's own
# folder. Every path the launcher uses is relative to itself, so the tree can be moved.
include(GNUInstallDirs)

set(MG_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/marrowgate)
set(MG_DATA_DEST ${CMAKE_INSTALL_DATADIR}/marrowgate/Data)
set(MG_APP_ID org.marrowgate.marrowgate)

file(RELATIVE_PATH MG_BIN_TO_GAME ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${MG_GAME_DIR}/marrowgate)
file(RELATIVE_PATH MG_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${MG_DATA_DEST})
configure_file(packaging/marrowgate.in ${CMAKE_BINARY_DIR}/packaging/marrowgate @ONLY)
configure_file(packaging/${MG_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/packaging/${MG_APP_ID}.metainfo.xml @ONLY)

install(TARGETS marrowgate RUNTIME DESTINATION ${MG_GAME_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/marrowgate DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Data/ DESTINATION ${MG_DATA_DEST})
install(FILES packaging/${MG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${MG_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowgate)
set(CPACK_PACKAGE_VENDOR "Marrowgate developers")
set(CPACK_PACKAGE_CONTACT "Marrowgate developers <marrowgate@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess against the computer on a 3D board")
set(CPACK_PACKAGE_DESCRIPTION "Marrowgate is a single-player chess game: the light pieces
against the computer on a three-dimensional board, with five playing strengths and two
chess clocks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The library dependencies come from dpkg-shlibdeps, never typed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
