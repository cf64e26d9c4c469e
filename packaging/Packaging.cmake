# Install rules and the Debian package. The executable goes to bin/, the
# network module to a private library folder that the program finds
# relative to itself, so a build folder, an install and a moved install
# all work.
include(GNUInstallDirs)

set(RAVOLT_APP_ID org.example.ravolt.ScummVMRavolt)
set(RAVOLT_PACKAGE ravolt)
set(RAVOLT_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/ravolt)
set(RAVOLT_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${RAVOLT_PACKAGE})
set(RAVOLT_SITE https://ravolt.example.org/)
set(RAVOLT_MAINTAINER "ScummVM Ravolt developers <ravolt@ravolt.example.org>")

file(RELATIVE_PATH module_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/ravolt)
target_compile_definitions(ravolt_platform PRIVATE RAVOLT_INSTALLED_MODULE_FOLDER="${module_from_bin}")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS ScummVMRavolt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ravolt_network LIBRARY DESTINATION ${RAVOLT_MODULE_DIR})

# The icon theme gets the sizes the program draws its window icon at, from
# the same pre-rendered pixels the program shows.
add_executable(ravolt_icon_png packaging/IconPng.cpp)
target_link_libraries(ravolt_icon_png PRIVATE Qt6::Gui)
get_target_property(widgets_dir ravolt_widgets SOURCE_DIR)
set(icon_files)
foreach(size 16 32 48 64)
    set(png ${CMAKE_BINARY_DIR}/packaging/icons/${size}/${RAVOLT_APP_ID}.png)
    set(rows ${widgets_dir}/resources/ravolt${size}.rgba)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}
        COMMAND ravolt_icon_png ${size} ${rows} ${png}
        DEPENDS ravolt_icon_png ${rows}
        VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants its documents compressed, without a time stamp inside.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(packaging/ScummVMRavolt.6.in ${packaging_out}/ScummVMRavolt.6 @ONLY)
configure_file(packaging/metainfo.xml.in ${packaging_out}/${RAVOLT_APP_ID}.metainfo.xml @ONLY)
foreach(name changelog ScummVMRavolt.6)
    add_custom_command(OUTPUT ${packaging_out}/${name}.gz
        COMMAND gzip -9nf -k ${packaging_out}/${name}
        DEPENDS ${packaging_out}/${name}
        VERBATIM)
endforeach()
add_custom_target(ravolt_packaging_files ALL
    DEPENDS ${icon_files} ${packaging_out}/changelog.gz ${packaging_out}/ScummVMRavolt.6.gz)

install(FILES packaging/ScummVMRavolt.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications RENAME ${RAVOLT_APP_ID}.desktop)
install(FILES ${packaging_out}/${RAVOLT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${packaging_out}/ScummVMRavolt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md packaging/copyright ${packaging_out}/changelog.gz DESTINATION ${RAVOLT_DOC_DIR})

# bash scripts/package.sh builds the package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${RAVOLT_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${RAVOLT_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "ScummVM Ravolt developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher for the ScummVM adventure-game interpreter")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ScummVM Ravolt keeps a catalogue of the games ScummVM knows. Pick a game,
point the launcher at its data folder, choose its options and click Run:
the launcher writes the options into ScummVM's configuration and starts
ScummVM with the matching command line. It also makes desktop shortcuts,
downloads and verifies ScummVM builds, schedules an unattended update and
drives the audio compression tools.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section is for programs in /usr/games, and the
# launcher is installed as an ordinary program in bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RAVOLT_SITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS scummvm)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS scummvm-tools)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
