# Registers a GoogleTest program with CTest: natively one CTest test per test
# case; in a cross build one CTest test per program, since each run starts
# Wine or node and the program reports every case itself.
include(GoogleTest)

function(tarvel_add_gtest target)
    if(EMSCRIPTEN)
        # Under node main's result must become the exit status, and the
        # cases may need more than the initial memory.
        target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
    endif()
endfunction()
