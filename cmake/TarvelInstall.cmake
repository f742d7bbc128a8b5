# Installation of the Linux programs: the window with its desktop entry,
# AppStream metainfo and icons; the command line with its manual page.
# Safe to include more than once and from any directory.

include(GNUInstallDirs)

# `cmake --install` copies nothing unless every file it takes from the build
# exists: a build of one program alone (`--target tarvel`) is refused whole
# rather than installed halfway. Called from the top-level directory before
# any install rule; the rules below register what they take, and the list is
# written once every directory has been read.
function(tarvel_install_check)
    install(CODE "include(\"${CMAKE_CURRENT_BINARY_DIR}/install-check.cmake\")")
    cmake_language(DEFER CALL _tarvel_write_install_check)
endfunction()

function(_tarvel_write_install_check)
    get_property(files GLOBAL PROPERTY TARVEL_BUILT_FILES)
    get_property(targets GLOBAL PROPERTY TARVEL_INSTALLED_TARGETS)
    string(REPLACE ";" "\" \"" files "${files}")
    string(REPLACE ";" " " targets "${targets}")
    string(CONCAT check "set(built_files \"${files}\")\n"
        "set(build_command \"cmake --build ${CMAKE_CURRENT_BINARY_DIR} --target ${targets}\")\n")
    string(APPEND check [[
set(not_built "")
foreach(file IN LISTS built_files)
    if(NOT EXISTS "${file}")
        string(APPEND not_built "\n  ${file}")
    endif()
endforeach()
if(not_built)
    message(FATAL_ERROR "Nothing was installed: the build has not made${not_built}\n"
        "Build them first:\n  ${build_command}")
endif()
]])
    file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/install-check.cmake" CONTENT "${check}")
endfunction()

function(tarvel_install target)
    set(resources_dir "${PROJECT_SOURCE_DIR}/resources")
    include("${resources_dir}/icons/icons.cmake")
    include("${resources_dir}/identity.cmake")

    set_property(GLOBAL APPEND PROPERTY TARVEL_INSTALLED_TARGETS ${target})
    set_property(GLOBAL APPEND PROPERTY TARVEL_BUILT_FILES "$<TARGET_FILE:${target}>")
    install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(FILES "${resources_dir}/linux/tarvel.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    # Software centres look the metainfo up by the component id.
    set(metainfo "${CMAKE_CURRENT_BINARY_DIR}/${TARVEL_APP_ID}.metainfo.xml")
    tarvel_configure_identity_file("${resources_dir}/linux/tarvel.metainfo.xml.in" "${metainfo}")
    install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    foreach(size IN LISTS TARVEL_ICON_SIZES)
        install(FILES "${TARVEL_ICON_DIR}/tarvel-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME tarvel.png)
    endforeach()
    install(FILES "${TARVEL_ICON_SVG}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
endfunction()

# The manual page is Korean, and goes both where a Korean locale looks
# (man/ko) and where every other locale ends up (man/man1): `man tarvel-cli`
# finds it whatever the user's language. gzip -n leaves out the name and
# time, so the page's bytes depend on its text alone.
function(tarvel_install_cli target)
    set(resources_dir "${PROJECT_SOURCE_DIR}/resources")
    include("${resources_dir}/identity.cmake")
    find_program(TARVEL_GZIP gzip REQUIRED)

    set(page "${CMAKE_CURRENT_BINARY_DIR}/tarvel-cli.1")
    tarvel_configure_identity_file("${resources_dir}/linux/tarvel-cli.1.in" "${page}")
    add_custom_command(OUTPUT "${page}.gz"
        COMMAND "${TARVEL_GZIP}" -9 -n -k -f "${page}"
        DEPENDS "${page}"
        COMMENT "Compressing the manual page of ${target}"
        VERBATIM)
    add_custom_target(${target}-manual ALL DEPENDS "${page}.gz")
    # Building the program alone builds its manual page too.
    add_dependencies(${target} ${target}-manual)

    set_property(GLOBAL APPEND PROPERTY TARVEL_INSTALLED_TARGETS ${target})
    set_property(GLOBAL APPEND PROPERTY TARVEL_BUILT_FILES "$<TARGET_FILE:${target}>" "${page}.gz")
    install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    foreach(dir "${CMAKE_INSTALL_MANDIR}/ko/man1" "${CMAKE_INSTALL_MANDIR}/man1")
        install(FILES "${page}.gz" DESTINATION "${dir}")
    endforeach()
endfunction()
