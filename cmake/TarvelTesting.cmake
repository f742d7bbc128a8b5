# Registers a GoogleTest program with CTest: natively one CTest test per test
# case; in a cross build one CTest test per program, since each run starts
# Wine and the program reports every case itself.
include(GoogleTest)

function(tarvel_add_gtest target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
    endif()
endfunction()
