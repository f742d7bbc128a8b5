# What scripts/package.sh takes from a build besides the programs, in
# <build>/packaging/: the version, and on Linux the Debian package's control
# data, on Windows the Korean read-me of the zip archive. On Linux
# `cmake --install` also puts tarvel-cli and its manual page in place.

include("${PROJECT_SOURCE_DIR}/resources/identity.cmake")
set(_tarvel_packaging "${PROJECT_BINARY_DIR}/packaging")
file(CONFIGURE OUTPUT "${_tarvel_packaging}/version" CONTENT "${PROJECT_VERSION}\n")

if(WIN32)
    # Notepad shows UTF-8 reliably when the file starts with a byte-order
    # mark and its lines end in CRLF.
    set(_tarvel_readme "${PROJECT_SOURCE_DIR}/resources/windows/readme.ko.txt.in")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_tarvel_readme}")
    file(READ "${_tarvel_readme}" _tarvel_readme_text)
    string(ASCII 239 187 191 _tarvel_byte_order_mark)
    file(CONFIGURE OUTPUT "${_tarvel_packaging}/읽어보기.txt"
        CONTENT "${_tarvel_byte_order_mark}${_tarvel_readme_text}"
        @ONLY NEWLINE_STYLE CRLF)
elseif(NOT EMSCRIPTEN)
    include("${PROJECT_SOURCE_DIR}/cmake/TarvelInstall.cmake")
    tarvel_install_cli(tarvel-cli)
    foreach(file control changelog copyright)
        tarvel_configure_identity_file("${PROJECT_SOURCE_DIR}/resources/debian/${file}.in"
            "${_tarvel_packaging}/debian/${file}")
    endforeach()
endif()
