# What the WebAssembly build needs before the libraries are defined: the header-only libraries
# from Debian (CLI11, nlohmann-json, fast_float) staged in a folder of their own, since the
# machine's /usr/include also holds the C library's headers, which must not stand in for
# emscripten's; libcsv and GoogleTest compiled from their Debian sources; and the flags every
# object shares.

# C++ exceptions as WebAssembly has them (CLI11 reports through them).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

set(QUELM_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${QUELM_WEB_INCLUDE})
foreach(header CLI nlohmann fast_float)
    if(NOT EXISTS /usr/include/${header})
        message(FATAL_ERROR "/usr/include/${header} is missing: run scripts/install-deps.sh web")
    endif()
    file(CREATE_LINK /usr/include/${header} ${QUELM_WEB_INCLUDE}/${header} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${QUELM_WEB_INCLUDE})

# find_package() finds these small configurations, which name the staged headers.
set(QUELM_WEB_PACKAGES ${CMAKE_SOURCE_DIR}/web/cmake)
set(CLI11_DIR ${QUELM_WEB_PACKAGES} CACHE PATH "" FORCE)
set(nlohmann_json_DIR ${QUELM_WEB_PACKAGES} CACHE PATH "" FORCE)
set(GTest_DIR ${QUELM_WEB_PACKAGES} CACHE PATH "" FORCE)

# libcsv from its Debian source package.
set(QUELM_LIBCSV_SOURCE ${CMAKE_BINARY_DIR}/sources/libcsv)
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/debian-source.sh libcsv ${QUELM_LIBCSV_SOURCE}
                COMMAND_ERROR_IS_FATAL ANY)
enable_language(C)
add_library(csv STATIC ${QUELM_LIBCSV_SOURCE}/libcsv.c)
target_include_directories(csv SYSTEM PUBLIC ${QUELM_LIBCSV_SOURCE})
target_compile_options(csv PRIVATE -w)
