# Combined ("unity") files that name their sources relative to the tree. CMake's own include
# each source by its absolute path, so a clone in another folder gets other combined files:
# the compiler cache then finds none of them by their text and runs the preprocessor for every
# hit. These include "engine/Sizing.cpp" through the tree's root on the include path, and are
# the same bytes wherever the tree lies. The batches are CMake's: the same sources, in the same
# order, as many to a file.

# Makes the combined files of one target that has UNITY_BUILD on, and compiles them instead.
function(quelm_relocatable_unity target)
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(type ${target} TYPE)
    if(NOT unity OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        return()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(sources ${target} SOURCES)
    get_target_property(batch_size ${target} UNITY_BUILD_BATCH_SIZE)
    if(NOT batch_size)
        set(batch_size 8)
    endif()

    set(included "")
    set(relatives "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.(cpp|cxx|cc)$" OR source MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE
                   OUTPUT_VARIABLE path)
        get_source_file_property(skip ${path} DIRECTORY ${source_dir} SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(generated ${path} DIRECTORY ${source_dir} GENERATED)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${path} NORMALIZE in_tree)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE in_build)
        if(skip OR generated OR NOT in_tree OR in_build)
            continue()
        endif()
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
        list(APPEND included ${path})
        list(APPEND relatives ${relative})
    endforeach()

    # Batches of batch_size, the last one shorter.
    set(combined "")
    list(LENGTH relatives count)
    set(first 0)
    while(first LESS count)
        list(SUBLIST relatives ${first} ${batch_size} batch)
        set(text "")
        foreach(relative IN LISTS batch)
            string(APPEND text "#include \"${relative}\"\n")
        endforeach()
        list(LENGTH combined index)
        set(file ${binary_dir}/${target}_combined/combined_${index}.cpp)
        # Written only when it changes, so that configuring again rebuilds nothing.
        file(CONFIGURE OUTPUT ${file} CONTENT "/* Made by the build. */\n\n${text}")
        list(APPEND combined ${file})
        math(EXPR first "${first} + ${batch_size}")
    endwhile()
    # Generated sources (the resources' file) are compiled on their own: CMake would include
    # them by their absolute path.
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    if(combined STREQUAL "")
        return()
    endif()
    # The sources stay in the target, so that AUTOMOC still reads them and IDEs list them.
    set_source_files_properties(${included} DIRECTORY ${source_dir}
                                PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${combined})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# Every target of `dir` and the folders below it.
function(quelm_relocatable_unity_below dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        quelm_relocatable_unity(${target})
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        quelm_relocatable_unity_below(${subdir})
    endforeach()
endfunction()
