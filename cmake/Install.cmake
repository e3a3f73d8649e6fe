# Installs the client the way Debian desktop programs are installed, and packs the same files as a Debian
# package (`cpack -G DEB`, see scripts/package.sh):
#   <prefix>/lib/velmora/      the executable with everything it loads from beside itself
#   <prefix>/bin/velmora       the launcher that execs it
#   <prefix>/share/applications/velmora.desktop   the handler of the launch-link schemes
#   <prefix>/share/icons/hicolor/…/apps/velmora.* the icon, SVG and PNG sizes
# Included after every target is defined.
include(GNUInstallDirs)

set(TAMARO_PACKAGE_NAME velmora)
set(TAMARO_INSTALL_APPDIR "lib/${TAMARO_PACKAGE_NAME}" CACHE STRING
    "Application folder below the prefix: the executable and the files it loads from beside itself")
set(TAMARO_PACKAGE_MAINTAINER "Velmora maintainers <maintainers@velmora.invalid>" CACHE STRING
    "Maintainer field of the Debian package")

set(TAMARO_EXECUTABLE Velmora)
set(TAMARO_LAUNCHER_NAME ${TAMARO_PACKAGE_NAME})
set(TAMARO_ICON_NAME ${TAMARO_PACKAGE_NAME})
set(TAMARO_DESKTOP_NAME Velmora)
# Qt names the windows' class after the application name, the built-in cloud value "appNameEn".
set(TAMARO_WINDOW_CLASS Velmora)
set(TAMARO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(packaging_source "${CMAKE_SOURCE_DIR}/packaging/linux")
set(packaging_binary "${CMAKE_BINARY_DIR}/packaging")

# The application folder.
install(TARGETS ${TAMARO_EXECUTABLE} RUNTIME DESTINATION "${TAMARO_INSTALL_APPDIR}")
install(TARGETS platform_rooksdk LIBRARY DESTINATION "${TAMARO_INSTALL_APPDIR}")
# The web engine's module, loaded from beside the executable at the first web page.
install(TARGETS webengine_module LIBRARY DESTINATION "${TAMARO_INSTALL_APPDIR}")
set(companions buildnumber.txt userDefineVersion.txt ring.wav enter.wav)
foreach(bundle ${TAMARO_BUNDLES})
    list(APPEND companions ${bundle}.rcc)
endforeach()
list(TRANSFORM companions PREPEND "${CMAKE_BINARY_DIR}/bin/")
install(FILES ${companions} DESTINATION "${TAMARO_INSTALL_APPDIR}")

# The launcher finds the application folder relative to itself, so a DESTDIR or relocated install works.
file(RELATIVE_PATH TAMARO_LAUNCHER_TO_APPDIR "/prefix/${CMAKE_INSTALL_BINDIR}"
                   "/prefix/${TAMARO_INSTALL_APPDIR}")
configure_file("${packaging_source}/launcher.sh.in" "${packaging_binary}/${TAMARO_LAUNCHER_NAME}" @ONLY)
install(PROGRAMS "${packaging_binary}/${TAMARO_LAUNCHER_NAME}" DESTINATION "${CMAKE_INSTALL_BINDIR}")

configure_file("${packaging_source}/velmora.desktop.in" "${packaging_binary}/${TAMARO_PACKAGE_NAME}.desktop"
               @ONLY)
install(FILES "${packaging_binary}/${TAMARO_PACKAGE_NAME}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# Icons: the SVG as drawn, and PNG renderings for the desktops that look up fixed sizes.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to render the icons")
endif()
set(icon_svg "${packaging_source}/velmora.svg")
set(icon_pngs)
foreach(size ${TAMARO_ICON_SIZES})
    set(png "${packaging_binary}/icons/${size}x${size}/${TAMARO_ICON_NAME}.png")
    add_custom_command(OUTPUT "${png}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${packaging_binary}/icons/${size}x${size}"
                       COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${icon_svg}"
                       DEPENDS "${icon_svg}" COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
    list(APPEND icon_pngs "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})
install(FILES "${icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${TAMARO_ICON_NAME}.svg")

# The Debian package. Dependencies on libraries come from dpkg-shlibdeps; the Qt plug-ins, fonts and libsecret
# the client loads at run time are not linked, so they are named here. Desktop database and icon cache are
# refreshed by the triggers of desktop-file-utils and the icon theme, so the package needs no scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TAMARO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TAMARO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Video meeting client")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop client for video meetings, started from tamaro:// meeting links.\nThis build runs on a stand-in meeting engine.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SVG images and icons, the further image formats, the font that stands in for the interface font, Qt's own
# texts in the interface languages, and the keyring's library that remembered passwords are kept through.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt5svg5, qt5-image-formats-plugins, fonts-wqy-microhei, qttranslations5-l10n, libsecret-1-0")
include(CPack)
