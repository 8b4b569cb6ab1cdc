/*
 * Numbers the commands; CommandTable looks up prompts and tool tips by these values, so each must
 * stay unique.
 */
#pragma once

// The program's command numbers: menu items, accelerators and toolbar buttons share them.
enum CommandId : int {
    ID_REMOVE_VALVE = 32771,
    ID_ADD_NEW_VALVE = 32772,
    ID_PROGRAM_HELP = 32773,
    ID_EDIT_VALVE = 32790,
    ID_VALVE_NOTES = 32791,
    ID_FILE_EXPORT = 32792,
    ID_CALCULATION_SHEET = 32793,
    ID_PROJECT_DATA = 32794,
    ID_BALANCE_CIRCUITS = 32795,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    // Find in CommandTable.cpp treats the sixteen numbers from here, 57616 to 57631, as recent
    // files; a command placed among them would get their prompt.
    ID_FILE_MRU_FILE1 = 57616,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// Recent-file entries are ID_FILE_MRU_FILE1 + 0 .. 3.
constexpr int kRecentFileCount = 4;
