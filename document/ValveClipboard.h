#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/ValveRecord.h"

// The forms in which valves go to the clipboard: tab-separated text and an HTML table for
// other programs (the list's eleven columns, texts as UTF-8), and the project file's own form
// (eleven lines per valve, bytes as held) for this program.

// The media type of the project-file form.
extern const char kValveClipboardType[];

// The column titles on the first line, then one line per valve. A text holding a tab, a quote
// or a line break is quoted as spreadsheets quote it ("1/2"" riser"), so that every valve
// stays one row and comes back whole. Lines end with LF.
std::string ValvesAsTabText(const std::vector<CValveRecord>& valves);
// A table with a heading row and one row per valve, every text escaped.
std::string ValvesAsHtml(const std::vector<CValveRecord>& valves);
// The valves exactly as a project file holds them.
std::string ValvesAsFileForm(const std::vector<CValveRecord>& valves);

// The complete valves of the project-file form; an incomplete last group is dropped, and a
// group whose size line holds no size gives no valves at all.
std::vector<CValveRecord> ValvesFromFileForm(std::string_view bytes);
// Why tab-separated text gave no valves, and where.
struct TabTextProblem {
    enum Kind {
        None,
        NotOurTitles,  // the first line is not the list's column titles
        TooManyCells,  // a row has more cells than the list has columns
        NotASize,      // a row's size cell holds no valve size (the file could not keep it)
    };
    Kind kind = None;
    int line = 0;   // 1-based line of the text where the row starts
    int cells = 0;  // cells of that row
};

// Valves of tab-separated text that starts with our title line, read as spreadsheets write it:
// CR LF or LF line ends, trailing empty cells left out, and a cell that starts with a quote
// runs to its closing quote, holding tabs, line breaks and doubled quotes (a line break in a
// cell becomes a blank, as a record is one line per text). False, with no valves, for any
// other text, a row of more than eleven cells, or a row whose size cell is no valve size;
// `problem` then says which.
bool ValvesFromTabText(std::string_view text, std::vector<CValveRecord>& valves,
                       TabTextProblem* problem = nullptr);
