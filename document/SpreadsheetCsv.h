#pragma once

#include <string>

class CQuelm2Doc;

// The valve list as CSV made for a spreadsheet (the desktop's Export): the list's CSV with a
// UTF-8 byte-order mark first, so that a spreadsheet's default import reads the texts as
// UTF-8, and every text that a spreadsheet would take for a formula (one starting with =, +,
// -, @, a tab or a carriage return, and not a plain number) written with a leading apostrophe,
// so that it shows as text and is never worked out.
std::string ValveListCsvForSpreadsheets(const CQuelm2Doc& document);

// Appends one record text (bytes as held) as a CSV field for a spreadsheet: as UTF-8, with a
// leading apostrophe where the spreadsheet would take it for a formula.
void AppendSpreadsheetField(std::string& out, const std::string& bytes);
