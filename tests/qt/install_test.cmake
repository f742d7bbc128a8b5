# cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=bin -DDATADIR=share -DPROGRAM=tarvel
#       -P install_test.cmake
# Installs BUILD_DIR into PREFIX (emptied first) with `cmake --install` and
# fails unless the program, its desktop entry and its hicolor icons are there,
# and the entry starts that program and names that icon.

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR PREFIX BINDIR DATADIR PROGRAM)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "install_test.cmake: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(expected
    "${BINDIR}/${PROGRAM}"
    "${DATADIR}/applications/tarvel.desktop"
    "${DATADIR}/icons/hicolor/scalable/apps/tarvel.svg")
foreach(size 16 24 32 48 256)
    list(APPEND expected "${DATADIR}/icons/hicolor/${size}x${size}/apps/tarvel.png")
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}\n${output}")
    endif()
endforeach()

if(CMAKE_HOST_UNIX)
    execute_process(COMMAND test -x "${PREFIX}/${BINDIR}/${PROGRAM}" RESULT_VARIABLE not_executable)
    if(not_executable)
        message(FATAL_ERROR "${BINDIR}/${PROGRAM} is not executable")
    endif()
endif()

file(STRINGS "${PREFIX}/${DATADIR}/applications/tarvel.desktop" entry)
foreach(line "Type=Application" "Exec=${PROGRAM}" "Icon=tarvel")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks the line '${line}'")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed ${expected}")
