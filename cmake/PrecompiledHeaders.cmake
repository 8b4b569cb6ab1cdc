# Precompiled headers for the heavy headers that many files of one target include. A header
# set is compiled once per target, so it pays only in targets of several files; in a unity
# build only where the target's files make more than one combined file, since one combined
# file reads each header once anyway: precompiling them for every target cost more CPU than
# it saved.

# Not <QApplication>: it brings in the X11 typedef `Display`, which would clash with our own
# names in every file of the target.
set(QUELM_PCH_QT_WIDGETS
    <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QString>
    <QTreeWidget> <QWidget>)
set(QUELM_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
set(QUELM_PCH_CLI <CLI/CLI.hpp> <nlohmann/json.hpp>)

# quelm_precompile_headers(target QT_WIDGETS|GTEST|CLI...)
function(quelm_precompile_headers target)
    if(NOT QUELM_PRECOMPILED_HEADERS)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    # Several files: three at least, or in a unity build more than one combined file holds.
    set(least 3)
    if(CMAKE_UNITY_BUILD)
        set(least 9)
        if(CMAKE_UNITY_BUILD_BATCH_SIZE)
            math(EXPR least "${CMAKE_UNITY_BUILD_BATCH_SIZE} + 1")
        endif()
    endif()
    if(count LESS least)
        return()
    endif()
    set(headers "")
    foreach(set_name ${ARGN})
        list(APPEND headers ${QUELM_PCH_${set_name}})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
