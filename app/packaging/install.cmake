# Installation of the program with its desktop entry and icons, the generated
# identity header, and the Windows-only executable resources (manifest,
# version record, icon, strings).
# Safe to include more than once and from any directory.

include(GNUInstallDirs)

# Makes tarvel_identity.h (maker, rights notice, version) includable by `target`.
function(tarvel_add_identity target)
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/identity.cmake")
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/tarvel_identity")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tarvel_identity.h.in"
        "${dir}/tarvel_identity.h" @ONLY)
    target_include_directories(${target} PRIVATE "${dir}")
endfunction()

function(tarvel_install target)
    set(packaging_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    include("${packaging_dir}/identity.cmake")
    include("${packaging_dir}/../../resources/icons/icons.cmake")

    install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(FILES "${packaging_dir}/tarvel.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    foreach(size IN LISTS TARVEL_ICON_SIZES)
        install(FILES "${TARVEL_ICON_DIR}/tarvel-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME tarvel.png)
    endforeach()
    install(FILES "${TARVEL_ICON_SVG}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

    if(WIN32)
        set(TARVEL_WINDOWS_DIR "${packaging_dir}/windows")
        set(rc "${CMAKE_CURRENT_BINARY_DIR}/tarvel.rc")
        configure_file("${TARVEL_WINDOWS_DIR}/tarvel.rc.in" "${rc}" @ONLY)
        target_sources(${target} PRIVATE "${rc}")
        set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
        if(MSVC)
            # The .rc already embeds the manifest; a second one from the linker would clash.
            target_link_options(${target} PRIVATE /MANIFEST:NO)
        endif()
    endif()
endfunction()
