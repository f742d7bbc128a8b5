# The application icon: tarvel.svg is the artwork, the PNG frames are rendered
# from it once and kept in the tree, so building needs no SVG renderer.
# tarvel.ico bundles the same frames for the Windows executable.
# Safe to include more than once and from any directory or function.

set(TARVEL_ICON_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(TARVEL_ICON_SIZES 16 24 32 48 256)
set(TARVEL_ICON_SVG "${TARVEL_ICON_DIR}/tarvel.svg")
set(TARVEL_ICON_ICO "${TARVEL_ICON_DIR}/tarvel.ico")

# Compiles the PNG frames into `target` as :/icons/tarvel-<size>.png.
function(tarvel_add_icon_resources target)
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/icons.cmake")
    set(frames "")
    foreach(size IN LISTS TARVEL_ICON_SIZES)
        list(APPEND frames "${TARVEL_ICON_DIR}/tarvel-${size}.png")
    endforeach()
    qt_add_resources(${target} "tarvel_icons"
        PREFIX "/icons"
        BASE "${TARVEL_ICON_DIR}"
        FILES ${frames})
endfunction()
