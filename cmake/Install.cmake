# What an installed copy is made of: the program in bin/, its assets (authored and generated) in
# share/farm, where the program looks for them first; a desktop entry, icons and AppStream metadata
# named after the game's package identifier; and a .deb made by CPack.
include(GNUInstallDirs)

# The identity comes from the game's own settings, so the entry and the package never disagree with it.
file(READ "${PROJECT_SOURCE_DIR}/assets/settings/game_settings.json" farm_settings)
string(JSON FARM_APP_ID GET "${farm_settings}" androidIdentifier)
string(JSON FARM_PRODUCT_NAME GET "${farm_settings}" productName)
string(JSON FARM_COMPANY_NAME GET "${farm_settings}" companyName)
string(JSON FARM_VERSION GET "${farm_settings}" version)

set(farm_packaging "${PROJECT_BINARY_DIR}/packaging")
configure_file(packaging/farm.desktop.in "${farm_packaging}/${FARM_APP_ID}.desktop" @ONLY)
configure_file(packaging/farm.metainfo.xml.in "${farm_packaging}/${FARM_APP_ID}.metainfo.xml" @ONLY)

# Icons at the hicolor theme's sizes, drawn from the SVG by the game's own rasterizer.
set(farm_icon "${PROJECT_SOURCE_DIR}/packaging/farm-icon.svg")
set(farm_icon_files "")
foreach(size 16 24 32 48 64 128 256 512)
  set(icon "${farm_packaging}/icons/hicolor/${size}x${size}/apps/${FARM_APP_ID}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${farm_packaging}/icons/hicolor/${size}x${size}/apps"
    COMMAND svgpreview "${farm_icon}" "${icon}" ${size} ${size}
    DEPENDS svgpreview "${farm_icon}"
    COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
  list(APPEND farm_icon_files "${icon}")
endforeach()
add_custom_target(farm_icons ALL DEPENDS ${farm_icon_files})

install(TARGETS farm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/farm)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/farm)
install(FILES "${farm_packaging}/${FARM_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${farm_packaging}/${FARM_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY "${farm_packaging}/icons/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES "${farm_icon}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME "${FARM_APP_ID}.svg")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME farm)
set(CPACK_PACKAGE_VERSION "${FARM_VERSION}")
set(CPACK_PACKAGE_VENDOR "${FARM_COMPANY_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Farm games for children of three to six")
set(CPACK_PACKAGE_CONTACT "${FARM_COMPANY_NAME}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries are found from the program by dpkg-shlibdeps; the fonts it draws with are data, named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-comic-neue")
include(CPack)
