# nlohmann-json for the WebAssembly build: its headers, staged by web/WebBuild.cmake.
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
endif()
