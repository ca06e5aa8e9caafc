# The program looks for its data at ../share/pellumire, so the installed tree can be moved as a whole.
install(TARGETS pellumire DESTINATION bin)
install(DIRECTORY ${data}/ DESTINATION share/pellumire)
install(FILES assets/pellumire.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
