/*
 * Gives the status bar prompt and the tool tip for a command number. Both public functions go
 * through Find, which answers recent-file numbers from one shared entry and looks up the others in
 * a constant table. The table holds English source texts; translation happens at each call, so a
 * changed language shows the next time a text is asked for.
 */
#include "shell/CommandTable.h"

#include <QCoreApplication>

#include "shell/CommandIds.h"

namespace {

// Plain pointers to literals keep the table constant at compile time. A command without a tool tip
// has "" there and never a null pointer, because CommandToolTip reads the first character
// unchecked.
struct CommandText {
    int id;
    const char* prompt;
    const char* toolTip;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is.
// Its context, "CommandTable", has to match the one passed to translate() below, or the
// translation is not found and the English text appears. Rows may stand in any order, but if a
// number came twice only the first row would be used.
constexpr CommandText kCommandTexts[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("CommandTable", "Create a new document"),
     QT_TRANSLATE_NOOP("CommandTable", "New")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CommandTable", "Open an existing document"),
     QT_TRANSLATE_NOOP("CommandTable", "Open")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("CommandTable", "Save the active document"),
     QT_TRANSLATE_NOOP("CommandTable", "Save")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CommandTable", "Save the active document with a new name"),
     QT_TRANSLATE_NOOP("CommandTable", "Save As")},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("CommandTable", "Print the active document"),
     QT_TRANSLATE_NOOP("CommandTable", "Print")},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("CommandTable", "Display full pages"),
     QT_TRANSLATE_NOOP("CommandTable", "Print Preview")},
    {ID_FILE_PRINT_SETUP,
     QT_TRANSLATE_NOOP("CommandTable", "Change the printer and printing options"),
     QT_TRANSLATE_NOOP("CommandTable", "Print Setup")},
    {ID_APP_EXIT,
     QT_TRANSLATE_NOOP("CommandTable", "Quit the application; prompts to save documents"),
     QT_TRANSLATE_NOOP("CommandTable", "Exit")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("CommandTable", "Show or hide the toolbar"),
     QT_TRANSLATE_NOOP("CommandTable", "Toggle ToolBar")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("CommandTable", "Show or hide the status bar"),
     QT_TRANSLATE_NOOP("CommandTable", "Toggle StatusBar")},
    {ID_PROGRAM_HELP, QT_TRANSLATE_NOOP("CommandTable", "Displays program help"), ""},
    {ID_APP_ABOUT,
     QT_TRANSLATE_NOOP("CommandTable", "Display program information, version number and copyright"),
     QT_TRANSLATE_NOOP("CommandTable", "About")},
    {ID_EDIT_CUT,
     QT_TRANSLATE_NOOP("CommandTable", "Cut the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("CommandTable", "Cut")},
    {ID_EDIT_COPY,
     QT_TRANSLATE_NOOP("CommandTable", "Copy the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("CommandTable", "Copy")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CommandTable", "Insert Clipboard contents"),
     QT_TRANSLATE_NOOP("CommandTable", "Paste")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CommandTable", "Undo the last action"),
     QT_TRANSLATE_NOOP("CommandTable", "Undo")},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("CommandTable", "Redo the previously undone action"),
     QT_TRANSLATE_NOOP("CommandTable", "Redo")},
    {ID_EDIT_VALVE,
     QT_TRANSLATE_NOOP("CommandTable", "Size the selected valve again and replace it"),
     QT_TRANSLATE_NOOP("CommandTable", "Edit valve")},
    {ID_VALVE_NOTES, QT_TRANSLATE_NOOP("CommandTable", "Edit the note of the selected valve"),
     QT_TRANSLATE_NOOP("CommandTable", "Notes")},
    {ID_CALCULATION_SHEET,
     QT_TRANSLATE_NOOP("CommandTable", "Show how the figures of the selected valve are worked out"),
     QT_TRANSLATE_NOOP("CommandTable", "Calculation sheet")},
    {ID_PROJECT_DATA,
     QT_TRANSLATE_NOOP("CommandTable",
                       "Edit the project's name, client, engineer and revision, and your contact "
                       "block"),
     QT_TRANSLATE_NOOP("CommandTable", "Project data")},
    {ID_BALANCE_CIRCUITS,
     QT_TRANSLATE_NOOP("CommandTable",
                       "Balance the project's circuits: valve sizes, settings and the pump head"),
     QT_TRANSLATE_NOOP("CommandTable", "Balance circuits")},
    {ID_FILE_EXPORT,
     QT_TRANSLATE_NOOP("CommandTable", "Write the valve list to a CSV file or an Excel workbook"),
     QT_TRANSLATE_NOOP("CommandTable", "Export")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("CommandTable", "Switch to the next window pane"),
     QT_TRANSLATE_NOOP("CommandTable", "Next Pane")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("CommandTable", "Switch back to the previous window pane"),
     QT_TRANSLATE_NOOP("CommandTable", "Previous Pane")},
};

// The pointer refers to static data, so callers may keep it and must not free it. Null means the
// number has no entry, which both callers turn into an empty string.
const CommandText* Find(int id) {
    // Covers 57616 to 57631. With kRecentFileCount at 4 the menu's entries are 57616 to 57619, all
    // within the range; the count could grow to 16 without a change here.
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16) {
        // Static because its address is returned; a plain local would be gone by the time the
        // caller reads it.
        static constexpr CommandText kRecent{
            ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("CommandTable", "Open this document"), ""};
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
    return text ? QCoreApplication::translate("CommandTable", text->prompt) : QString();
}

QString CommandToolTip(int id) {
    const CommandText* text = Find(id);
    // Two cases end here: a number without an entry, and an entry whose tip is "", such as
    // ID_PROGRAM_HELP.
    if (!text || !*text->toolTip) return QString();
    return QCoreApplication::translate("CommandTable", text->toolTip);
}
