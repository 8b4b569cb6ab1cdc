# GoogleTest for the WebAssembly build, compiled from Debian's sources in /usr/src/googletest
# (the suites' folder adds it); the names the suites link.
foreach(library gtest gtest_main gmock gmock_main)
    if(TARGET ${library} AND NOT TARGET GTest::${library})
        add_library(GTest::${library} ALIAS ${library})
    endif()
endforeach()
