# The installed game finds its assets from where it lies, so any prefix will do.
install(TARGETS vantrel DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/baked DESTINATION share/vantrel)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION share/vantrel OPTIONAL)
install(FILES cmake/vantrel.desktop DESTINATION share/applications)
install(FILES "assets/Sprites/Images/Image - App Icon.svg" DESTINATION share/icons/hicolor/scalable/apps RENAME vantrel.svg)
