# The compiler flags of every configuration: warnings (as errors when CI asks), Debian's
# hardening flags for the build that is tested and packaged, or the sanitizers.

if(MSVC)
    add_compile_options(/W4)
    if(QUELM_WARNINGS_AS_ERRORS)
        add_compile_options(/WX)
    endif()
else()
    add_compile_options(-Wall -Wextra)
    # A unity build includes each source into a combined file, where GCC takes a test
    # fixture in an anonymous namespace for one declared in a header.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-subobject-linkage)
    endif()
    if(QUELM_WARNINGS_AS_ERRORS)
        add_compile_options(-Werror)
    endif()
endif()

# Debian's flags as dpkg-buildflags gives them with every hardening feature on, less what is
# not hardening: the optimisation level is the build type's, and the package carries no debug
# information (CPack strips it anyway), so compiling it would only cost time.
if(QUELM_DEBIAN_HARDENING)
    find_program(QUELM_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${QUELM_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-g$|^-O[0-9s]?$|^-ffile-prefix-map=")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endif()

# GNU gold links our executables in a quarter of the time of the default linker (a half under
# the sanitizers), where the compiler takes it; with the compiler cache the links are most
# of what a rebuild of unchanged code still costs.
if(NOT MSVC AND NOT EMSCRIPTEN)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=gold QUELM_LINKER_GOLD)
    if(QUELM_LINKER_GOLD)
        add_link_options(-fuse-ld=gold)
    endif()
endif()

# Objects name the sources relative to the tree, in __FILE__ (which the test macros expand)
# and in debug information, as Debian's builds do: so a clone in another folder compiles to
# the same objects and takes them from the compiler cache, whatever the configuration.
if(NOT MSVC)
    add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()

# Any report stops the program; float-cast-overflow is not part of GCC's `undefined` group.
if(QUELM_SANITIZE)
    if(QUELM_DEBIAN_HARDENING)
        message(FATAL_ERROR "QUELM_SANITIZE and QUELM_DEBIAN_HARDENING exclude each other "
                            "(_FORTIFY_SOURCE hides reads and writes from AddressSanitizer)")
    endif()
    set(QUELM_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${QUELM_SANITIZE_FLAGS})
    add_link_options(${QUELM_SANITIZE_FLAGS})
    # The checks' data point at file names and types: in a position-independent executable
    # that is some 800 000 relocations for the loader at every start, which the command-line
    # suites pay hundreds of times. A fixed-address executable has them resolved at link time.
    # Its code stays position-independent, as Qt requires.
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
