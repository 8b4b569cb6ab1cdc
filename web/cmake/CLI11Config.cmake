# CLI11 for the WebAssembly build: its headers, staged by web/WebBuild.cmake.
if(NOT TARGET CLI11::CLI11)
    add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
endif()
