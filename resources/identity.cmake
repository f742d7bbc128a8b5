# Who makes the program and since when: the about box, the Windows version
# record and the rights notice all read these, so they cannot disagree.
# Safe to include more than once and from any directory or function.

set(TARVEL_TITLE "타르벨")
# The Linux program's file, desktop entry and window class: ASCII, as X11
# window properties are Latin-1.
set(TARVEL_PROGRAM_NAME "tarvel")
set(TARVEL_MAKER "타르벨 개발팀")
set(TARVEL_COPYRIGHT_YEAR "2026")
set(TARVEL_ABOUT_TITLE_LINE "${TARVEL_TITLE}, ${TARVEL_MAKER}")
set(TARVEL_RIGHTS_NOTICE "Copyright (C) ${TARVEL_COPYRIGHT_YEAR} ${TARVEL_MAKER}")
# Four-part version of the top-level project(), e.g. 1.0.0.1.
set(TARVEL_VERSION_TEXT "${PROJECT_VERSION}")
string(REPLACE "." "," TARVEL_VERSION_COMMAS "${PROJECT_VERSION}")

# Makes tarvel_identity.h (maker, rights notice, version) includable by `target`.
function(tarvel_add_identity target)
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/identity.cmake")
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/tarvel_identity")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tarvel_identity.h.in"
        "${dir}/tarvel_identity.h" @ONLY)
    target_include_directories(${target} PRIVATE "${dir}")
endfunction()
