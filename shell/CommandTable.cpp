#include "shell/CommandTable.h"

#include "shell/CommandIds.h"

namespace {

struct CommandText {
    int id;
    const char* prompt;
    const char* toolTip;
};

constexpr CommandText kCommandTexts[] = {
    {ID_FILE_NEW, "Create a new document", "New"},
    {ID_FILE_OPEN, "Open an existing document", "Open"},
    {ID_FILE_SAVE, "Save the active document", "Save"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name", "Save As"},
    {ID_FILE_PRINT, "Print the active document", "Print"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages", "Print Preview"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options", "Print Setup"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents", "Exit"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar", "Toggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar", "Toggle StatusBar"},
    {ID_PROGRAM_HELP, "Displays program help", ""},
    {ID_APP_ABOUT, "Display program information, version number and copyright", "About"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard", "Cut"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard", "Copy"},
    {ID_EDIT_PASTE, "Insert Clipboard contents", "Paste"},
    {ID_EDIT_UNDO, "Undo the last action", "Undo"},
    {ID_EDIT_REDO, "Redo the previously undone action", "Redo"},
    {ID_EDIT_VALVE, "Size the selected valve again and replace it", "Edit valve"},
    {ID_VALVE_NOTES, "Edit the note of the selected valve", "Notes"},
    {ID_CALCULATION_SHEET, "Show how the figures of the selected valve are worked out",
     "Calculation sheet"},
    {ID_FILE_EXPORT, "Write the valve list to a CSV file or an Excel workbook", "Export"},
    {ID_NEXT_PANE, "Switch to the next window pane", "Next Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane", "Previous Pane"},
};

const CommandText* Find(int id) {
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16) {
        static constexpr CommandText kRecent{ID_FILE_MRU_FILE1, "Open this document", ""};
        return &kRecent;
    }
    for (const CommandText& text : kCommandTexts) {
        if (text.id == id) return &text;
    }
    return nullptr;
}

}  // namespace

QString CommandPrompt(int id) {
    const CommandText* text = Find(id);
    return text ? QString::fromLatin1(text->prompt) : QString();
}

QString CommandToolTip(int id) {
    const CommandText* text = Find(id);
    return text ? QString::fromLatin1(text->toolTip) : QString();
}
