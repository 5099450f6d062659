# cmake --install: the game, its resources and its desktop entry. The program goes to bin/ and res/ to
# share/orvik/res/, where the game looks for it when no res/ stands beside the program. The driver's own
# screens and stages stay out: they serve only the driver, which is not installed.
install(TARGETS orvik RUNTIME DESTINATION bin)
install(DIRECTORY ${ORVIK_RES_DIR}/ DESTINATION share/orvik/res
    PATTERN drive EXCLUDE)
install(FILES ${ORVIK_RES_DIR}/common/window_icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME orvik.png)
# The entry names the program by its full path, which is known only once the prefix is (--prefix);
# a staging DESTDIR is not part of it.
install(CODE "
    set(ORVIK_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/orvik\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/orvik.desktop.in\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/orvik.desktop\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/orvik.desktop\")
")
