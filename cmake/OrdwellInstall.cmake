# Where `cmake --install` puts the program, the SDK and their files (GNUInstallDirs).
# The program loads libVistrel.so and its GStreamer plug-ins from its own folder, so it lives
# with them in a folder of its own, and the command folder holds a link to it.
set(ORDWELL_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/ordwell)
set(ORDWELL_INSTALL_UDEVRULESDIR lib/udev/rules.d CACHE STRING
    "Folder of the udev rules, below the install prefix")

# The program finds libkytsdk.so relative to itself, so any prefix works.
file(RELATIVE_PATH ordwell_to_libdir /${ORDWELL_INSTALL_PROGRAMDIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(ordwell PROPERTIES INSTALL_RPATH "\$ORIGIN/${ordwell_to_libdir}")
install(TARGETS ordwell RUNTIME DESTINATION ${ORDWELL_INSTALL_PROGRAMDIR})
install(TARGETS vistrel LIBRARY DESTINATION ${ORDWELL_INSTALL_PROGRAMDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/app/resources/usb/ DESTINATION ${ORDWELL_INSTALL_PROGRAMDIR}/usb
        FILES_MATCHING PATTERN "*.bin")

file(RELATIVE_PATH bindir_to_program /${CMAKE_INSTALL_BINDIR} /${ORDWELL_INSTALL_PROGRAMDIR}/ordwell)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/command-link)
file(CREATE_LINK ${bindir_to_program} ${CMAKE_CURRENT_BINARY_DIR}/command-link/ordwell SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/command-link/ordwell DESTINATION ${CMAKE_INSTALL_BINDIR})

# The SDK for other programs: the library, its public headers and a pkg-config file that
# finds them relative to itself.
# The SDK and the program share one device bench, a library of its own beside the SDK.
install(TARGETS kytsdk sim LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
set_target_properties(kytsdk PROPERTIES INSTALL_RPATH "\$ORIGIN")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/sdk/include/kytsdk
                  ${PROJECT_BINARY_DIR}/sdk/generated/kytsdk
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
file(RELATIVE_PATH pkgconfig_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
get_target_property(KYTSDK_VERSION kytsdk VERSION)
configure_file(${PROJECT_SOURCE_DIR}/packaging/kytsdk.pc.in ${PROJECT_BINARY_DIR}/kytsdk.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kytsdk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/70-ordwell.rules DESTINATION ${ORDWELL_INSTALL_UDEVRULESDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ordwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icon is 78 pixels square, a size the icon theme has no folder for: the fallback folder.
install(FILES ${PROJECT_SOURCE_DIR}/app/resources/images/ordwl_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME ordwell.png)
