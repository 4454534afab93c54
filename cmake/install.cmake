# What `cmake --install` puts where a Debian system expects it, and the .deb CPack makes of it
# (make install, make package):
#
#   games/tamborly                                 the game
#   share/games/tamborly/pictures, sounds, ...     its assets: assets/pictures as they are and
#                                                  everything the build made into assets/
#   share/applications/org.tamborly.game.desktop   the menu entry (Game category), in every
#                                                  language of assets/languages/
#   share/metainfo/org.tamborly.game.metainfo.xml  what software centres show, in every language
#   share/icons/hicolor/*/apps/org.tamborly.game.* the burger picture at 48-512 px and as SVG
#   share/man/man6/tamborly.6.gz                   the manual page
#   share/doc/tamborly/copyright, changelog.gz
#
# The program finds share/games/tamborly from its own folder (platform/assets.cpp), so the prefix
# can be anything. Installing builds nothing: the tests are not installed and need not be
# built first (`make package` builds the targets below, then packs).
include_guard(GLOBAL)
set(TAMBORLY_APP_ID org.tamborly.game)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(TAMBORLY_SVG_RENDERER rsvg-convert)
if(NOT TAMBORLY_SVG_RENDERER)
  message(FATAL_ERROR "'rsvg-convert' was not found; it draws the desktop icons (Debian package librsvg2-bin, scripts/setup)")
endif()
find_program(TAMBORLY_GZIP gzip REQUIRED)

# The burger picture as the desktop icon: PNG at each size the hicolor theme lists, and the
# SVG itself (square already) as the scalable one.
set(_tamborly_icon_art "${CMAKE_SOURCE_DIR}/assets/pictures/MeatBurger.svg")
set(_tamborly_icon_sizes 48 64 128 256 512)
set(_tamborly_desktop_files)
foreach(size IN LISTS _tamborly_icon_sizes)
  set(icon "${CMAKE_BINARY_DIR}/desktop/icons/${size}x${size}/${TAMBORLY_APP_ID}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/desktop/icons/${size}x${size}"
    COMMAND "${TAMBORLY_SVG_RENDERER}" -w ${size} -h ${size} -o "${icon}" "${_tamborly_icon_art}"
    DEPENDS "${_tamborly_icon_art}"
    COMMENT "Drawing the ${size} px desktop icon"
    VERBATIM)
  list(APPEND _tamborly_desktop_files "${icon}")
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${_tamborly_icon_art}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${TAMBORLY_APP_ID}.svg")

# Manual pages and the changelog are kept compressed, without a time stamp (-n).
function(_tamborly_gzip source output)
  add_custom_command(OUTPUT "${output}"
    COMMAND "${TAMBORLY_GZIP}" -9nc "${source}" > "${output}"
    DEPENDS "${source}"
    COMMENT "Compressing ${source}")
  set(_tamborly_desktop_files ${_tamborly_desktop_files} "${output}" PARENT_SCOPE)
endfunction()
_tamborly_gzip("${CMAKE_SOURCE_DIR}/desktop/tamborly.6" "${CMAKE_BINARY_DIR}/desktop/tamborly.6.gz")
_tamborly_gzip("${CMAKE_SOURCE_DIR}/desktop/changelog" "${CMAKE_BINARY_DIR}/desktop/changelog.gz")

# The menu entry and the metainfo, in every language of the game's catalogues.
find_program(TAMBORLY_MSGFMT msgfmt REQUIRED)
file(GLOB _tamborly_catalogues CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/languages/*.po")
function(_tamborly_translated kind template output)
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DKIND=${kind}" "-DTEMPLATE=${template}" "-DCATALOGUES=${CMAKE_SOURCE_DIR}/assets/languages"
            "-DOUT=${output}" "-DMSGFMT=${TAMBORLY_MSGFMT}" -P "${CMAKE_SOURCE_DIR}/cmake/desktop-entry.cmake"
    DEPENDS "${template}" ${_tamborly_catalogues} "${CMAKE_SOURCE_DIR}/cmake/desktop-entry.cmake"
    COMMENT "Writing ${output} in every language"
    VERBATIM)
  set(_tamborly_desktop_files ${_tamborly_desktop_files} "${output}" PARENT_SCOPE)
endfunction()
set(_tamborly_entry "${CMAKE_BINARY_DIR}/desktop/${TAMBORLY_APP_ID}.desktop")
set(_tamborly_metainfo "${CMAKE_BINARY_DIR}/desktop/${TAMBORLY_APP_ID}.metainfo.xml")
_tamborly_translated(desktop "${CMAKE_SOURCE_DIR}/desktop/${TAMBORLY_APP_ID}.desktop.in" "${_tamborly_entry}")
configure_file("${CMAKE_SOURCE_DIR}/desktop/${TAMBORLY_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/desktop/${TAMBORLY_APP_ID}.metainfo.xml.in" @ONLY)
_tamborly_translated(xml "${CMAKE_BINARY_DIR}/desktop/${TAMBORLY_APP_ID}.metainfo.xml.in" "${_tamborly_metainfo}")

add_custom_target(tamborly_desktop ALL DEPENDS ${_tamborly_desktop_files})

# What `make play` builds: the program and what it reads at run time, no test.
add_custom_target(game DEPENDS tamborly tamborly_sounds)

install(TARGETS tamborly RUNTIME DESTINATION "${TAMBORLY_PROGRAM_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/pictures" DESTINATION "${TAMBORLY_DATA_DIR}"
        FILES_MATCHING PATTERN "*.svg" PATTERN "manifest.json")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/languages" DESTINATION "${TAMBORLY_DATA_DIR}" FILES_MATCHING PATTERN "*.po")
install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/" DESTINATION "${TAMBORLY_DATA_DIR}"
        PATTERN "*.part.*" EXCLUDE)
install(FILES "${_tamborly_entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_tamborly_metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_BINARY_DIR}/desktop/tamborly.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${CMAKE_SOURCE_DIR}/desktop/copyright" "${CMAKE_BINARY_DIR}/desktop/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The .deb: the shared libraries it links become dependencies by package name
# (dpkg-shlibdeps); the fonts it opens by path are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamborly)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Tamborly maintainers <maintainers@tamborly.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fast-food cooking game for touch screens and mice")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Customers walk up to the counter with orders. Tap the stations to cook
patties and sausages, build burgers and hot dogs, fill cups and fries, and
drag each dish to the customer who asked for it before their patience runs
out. Coins and stars pay for kitchen upgrades between levels; fifty levels
grow busier one after another.

The game plays with a mouse or a touch screen, in a window or full screen.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tamborly.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dosis, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
include(CPack)
