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

// The column titles on the first line, then one line per valve; tabs and line breaks inside a
// text become blanks, so that every valve stays one row. Lines end with LF.
std::string ValvesAsTabText(const std::vector<CValveRecord>& valves);
// A table with a heading row and one row per valve, every text escaped.
std::string ValvesAsHtml(const std::vector<CValveRecord>& valves);
// The valves exactly as a project file holds them.
std::string ValvesAsFileForm(const std::vector<CValveRecord>& valves);

// The complete valves of the project-file form; an incomplete last group is dropped.
std::vector<CValveRecord> ValvesFromFileForm(std::string_view bytes);
// Valves of tab-separated text that starts with our title line (as ValvesAsTabText writes it,
// or as a spreadsheet gives it back: CR LF line ends, trailing empty cells left out). False,
// with no valves, for any other text, or a row of more than eleven cells.
bool ValvesFromTabText(std::string_view text, std::vector<CValveRecord>& valves);
