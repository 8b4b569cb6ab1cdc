# Precompiled headers for the heavy headers that many files of one target include. A header
# set is compiled once per target, so it pays only in targets of several files.

set(QUELM_PCH_QT_WIDGETS
    <QApplication> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPainter> <QPushButton>
    <QString> <QTreeWidget> <QWidget>)
set(QUELM_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
set(QUELM_PCH_CLI <CLI/CLI.hpp> <nlohmann/json.hpp>)

# quelm_precompile_headers(target QT_WIDGETS|GTEST|CLI...)
function(quelm_precompile_headers target)
    if(NOT QUELM_PRECOMPILED_HEADERS)
        return()
    endif()
    set(headers "")
    foreach(set_name ${ARGN})
        list(APPEND headers ${QUELM_PCH_${set_name}})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
