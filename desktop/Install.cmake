# `cmake --install build [--prefix DIR]`: the program folder under
# lib/lettrix (the program keeps Settings.ini and its logs beside the
# executable, so the prefix must be one its users may write, such as
# ~/.local), a `lettrix` command in bin, and the desktop entry, icons and
# AppStream metainfo where desktops look for them.
include(GNUInstallDirs)
set(LETTRIX_INSTALL_DIR lib/lettrix)

add_executable(make_icons ${CMAKE_SOURCE_DIR}/desktop/make_icons.cpp)
target_link_libraries(make_icons PRIVATE lettrix_core)
set(LETTRIX_ICONS_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${LETTRIX_ICONS_DIR}/256x256/apps/lettrix.png
  COMMAND make_icons ${LETTRIX_ICONS_DIR}
  DEPENDS make_icons
  COMMENT "Drawing the program's icons")
add_custom_target(icons ALL DEPENDS ${LETTRIX_ICONS_DIR}/256x256/apps/lettrix.png)

install(TARGETS Lettrix RUNTIME DESTINATION ${LETTRIX_INSTALL_DIR})
# The shipped files, not the build's program folder, which may hold what a
# developer's runs wrote there.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/program/ DESTINATION ${LETTRIX_INSTALL_DIR})
install(DIRECTORY ${LETTRIX_ICONS_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.example.lettrix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(CODE "
  set(LETTRIX_ENTRY_TEMPLATE \"${CMAKE_SOURCE_DIR}/desktop/org.example.lettrix.desktop.in\")
  set(LETTRIX_INSTALL_DIR \"${LETTRIX_INSTALL_DIR}\")
  set(LETTRIX_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(LETTRIX_BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/desktop/InstallEntry.cmake)
