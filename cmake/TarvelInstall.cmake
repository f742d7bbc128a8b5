# Installation of the Linux program with its desktop entry and icons.
# Safe to include more than once and from any directory.

include(GNUInstallDirs)

function(tarvel_install target)
    set(resources_dir "${PROJECT_SOURCE_DIR}/resources")
    include("${resources_dir}/icons/icons.cmake")

    install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(FILES "${resources_dir}/linux/tarvel.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    foreach(size IN LISTS TARVEL_ICON_SIZES)
        install(FILES "${TARVEL_ICON_DIR}/tarvel-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME tarvel.png)
    endforeach()
    install(FILES "${TARVEL_ICON_SVG}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
endfunction()
