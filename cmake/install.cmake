# Running and installing the game like a Linux game.
#
# The build tree links content/ next to the binary, so build/<preset>/kerbside runs
# from any folder. `cmake --install` puts the binary in bin/, the content in
# share/kerbside/ (the binary finds it at ../share/kerbside), and a desktop entry and
# an icon where desktops look for them.
include(GNUInstallDirs)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

add_executable(kerbside-make-icon tools/icon/make_icon.cpp)
target_link_libraries(kerbside-make-icon PRIVATE game_art engine_desktop kerb_options)
set(kerb_icon ${CMAKE_BINARY_DIR}/kerbside.png)
add_custom_command(OUTPUT ${kerb_icon} COMMAND kerbside-make-icon ${kerb_icon} 256 DEPENDS kerbside-make-icon
                   COMMENT "Painting the application icon")
add_custom_target(kerbside_icon ALL DEPENDS ${kerb_icon})

install(TARGETS kerbside RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kerbside)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kerbside.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kerb_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
