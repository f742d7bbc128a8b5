# Who makes the program and since when: the about box, the Windows version
# record, the rights notice and the packages all read these, so they cannot
# disagree.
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
set(TARVEL_ABOUT_VERSION_LINE "버전 ${TARVEL_VERSION_TEXT}")

# Where the program lives in public. The reserved ".example" domain stands in
# until the project has a home of its own: the packages' AppStream id (the
# domain reversed), the maintainer address and the addresses of the
# screenshots (the pictures of docs/ under <home>/docs/) all follow from it.
set(TARVEL_HOME_DOMAIN "tarvel.example")
set(TARVEL_HOME_URL "https://${TARVEL_HOME_DOMAIN}")
set(TARVEL_MAKER_ADDRESS "${TARVEL_MAKER} <maintainers@${TARVEL_HOME_DOMAIN}>")
string(REPLACE "." ";" _tarvel_domain_parts "${TARVEL_HOME_DOMAIN}")
list(REVERSE _tarvel_domain_parts)
list(JOIN _tarvel_domain_parts "." TARVEL_APP_ID)
string(APPEND TARVEL_APP_ID ".${TARVEL_PROGRAM_NAME}")

# The day and moment of the release, in UTC: those of SOURCE_DATE_EPOCH when
# it is set (scripts/package.sh sets the commit's time), else of now. The
# moment is written as Debian's changelog writes it.
string(TIMESTAMP TARVEL_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP TARVEL_RELEASE_MOMENT "%a, %d %b %Y %H:%M:%S +0000" UTC)

# configure_file() of `template` to `output` with the names above (@VAR@ only).
function(tarvel_configure_identity_file template output)
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/identity.cmake")
    configure_file("${template}" "${output}" @ONLY)
endfunction()

# Makes tarvel_identity.h (maker, rights notice, version) includable by `target`.
function(tarvel_add_identity target)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/tarvel_identity")
    tarvel_configure_identity_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tarvel_identity.h.in"
        "${dir}/tarvel_identity.h")
    target_include_directories(${target} PRIVATE "${dir}")
endfunction()
