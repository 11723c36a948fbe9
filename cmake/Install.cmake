# Nothing installed holds an absolute path, so the whole prefix can be moved.
install(TARGETS korvath-feud)
# With the notices of the fonts, in licences/.
install(DIRECTORY "${KORVATH_DATA_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME}")
install(FILES packaging/korvath-feud.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The icon is alone on its page.
install(FILES "${KORVATH_DATA_DIR}/pictures/icon_0.png" RENAME korvath-feud.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
