# Turns TARVEL_BUILD_TESTS and TARVEL_BUILD_BENCHMARKS from AUTO into ON or
# OFF, by whether what they need is installed. An explicit ON stays ON, and
# their own find_package(... REQUIRED) then names what is missing.

# tarvel_resolve_auto(OPTION FOUND_VARIABLE WHAT)
function(tarvel_resolve_auto option found what)
    if(NOT "${${option}}" STREQUAL "AUTO")
        return()
    endif()
    if(${found})
        set(${option} ON PARENT_SCOPE)
    else()
        set(${option} OFF PARENT_SCOPE)
        message(STATUS "${option}: OFF, ${what} is not installed (scripts/install-deps.sh --test installs it)")
    endif()
endfunction()

if(CMAKE_CROSSCOMPILING)
    # The cross build compiles GoogleTest from Debian's sources, and its
    # benchmarks need no library.
    if(EXISTS /usr/src/googletest/CMakeLists.txt)
        set(_tarvel_gtest_found TRUE)
    endif()
    set(_tarvel_benchmark_found TRUE)
else()
    if(TARVEL_BUILD_TESTS STREQUAL "AUTO")
        find_package(GTest QUIET)
        set(_tarvel_gtest_found ${GTest_FOUND})
    endif()
    if(TARVEL_BUILD_BENCHMARKS STREQUAL "AUTO")
        find_package(benchmark QUIET)
        set(_tarvel_benchmark_found ${benchmark_FOUND})
    endif()
endif()
tarvel_resolve_auto(TARVEL_BUILD_TESTS _tarvel_gtest_found "GoogleTest")
tarvel_resolve_auto(TARVEL_BUILD_BENCHMARKS _tarvel_benchmark_found "Google Benchmark")
