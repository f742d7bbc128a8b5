# Dependencies of a cross build, taken from the build machine's Debian
# packages: the header-only libraries, and GoogleTest compiled from the
# sources that the googletest package ships.
#
# The packages' own CMake files point at /usr/include, which must never reach
# a Windows compiler: it holds the build machine's C library. Each library
# gets a folder that holds its headers alone, and a package file in CMake's
# redirect folder, which find_package() reads before anything else, so the
# project's find_package() calls stay as they are.

set(_tarvel_headers "${CMAKE_BINARY_DIR}/host-headers")

# tarvel_host_headers(<package> <version> <target> <header dir or file> ...)
function(tarvel_host_headers package version target)
    set(dir "${_tarvel_headers}/${package}")
    file(MAKE_DIRECTORY "${dir}")
    foreach(path IN LISTS ARGN)
        get_filename_component(name "${path}" NAME)
        file(CREATE_LINK "${path}" "${dir}/${name}" SYMBOLIC)
    endforeach()
    string(TOLOWER "${package}" lower)
    file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config.cmake"
        "if(NOT TARGET ${target})\n"
        "  add_library(${target} INTERFACE IMPORTED)\n"
        "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${dir}\")\n"
        "endif()\n")
    file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config-version.cmake"
        "set(PACKAGE_VERSION ${version})\n"
        "if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)\n"
        "  set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
        "else()\n"
        "  set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
        "endif()\n")
endfunction()

tarvel_host_headers(CLI11 2.3 CLI11::CLI11 /usr/include/CLI)
tarvel_host_headers(nlohmann_json 3.11 nlohmann_json::nlohmann_json /usr/include/nlohmann)
tarvel_host_headers(utf8cpp 3.2 utf8cpp /usr/include/utf8cpp/utf8.h /usr/include/utf8cpp/utf8)
tarvel_host_headers(FastFloat 3.9 FastFloat::fast_float /usr/include/fast_float)
tarvel_host_headers(fmt 9.1 fmt::fmt-header-only /usr/include/fmt)
# No libfmt is built for the target: the header-only target compiles fmt into
# its users, which FMT_HEADER_ONLY tells fmt's headers.
file(APPEND "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/fmt-config.cmake"
    "set_target_properties(fmt::fmt-header-only PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)\n")

if(TARVEL_BUILD_TESTS)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    if(EMSCRIPTEN)
        # Threads would need a worker-based build; the tests run on one thread.
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
    file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake"
        "# GTest::gtest and GTest::gtest_main come from the googletest sources.\n")
endif()
