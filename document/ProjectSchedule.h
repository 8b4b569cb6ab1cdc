#pragma once

#include <string>
#include <vector>

class CQuelm2Doc;

// A valve schedule for engineers who hand projects on: one row per valve with its figures as
// numbers, from the duty each valve was sized with, in the units it was sized in. A quantity
// that valves were sized in different units gets one column per unit, so that every column
// heading names its unit. A valve without a duty keeps its texts (each with its unit) in the
// first column of each quantity.

struct ScheduleCell {
    bool isNumber = false;
    double number = 0.0;
    int decimals = 1;  // how many decimals a number shows
    std::string text;  // UTF-8; a number's cell leaves it empty
};

struct ScheduleTable {
    // The project's data as (label, value) pairs, only those that are set.
    std::vector<std::pair<std::string, std::string>> project;
    std::vector<std::string> headings;
    std::vector<std::vector<ScheduleCell>> rows;  // each as many cells as headings
};

ScheduleTable ValveSchedule(const CQuelm2Doc& document);

// The bill of materials: the count of valves by series and size, balancing first, smallest
// size first; headings "Series", "Size (DN)", "Count".
ScheduleTable BillOfMaterials(const CQuelm2Doc& document);

// The schedule as CSV (RFC 4180, LF line ends): the project's data as label,value lines and a
// blank line where there is any, then the headings and one line per valve; numbers with a
// point as they are held (17 significant digits at most). For a spreadsheet (--bom) it begins
// with a UTF-8 byte-order mark and writes formula-like texts with a leading apostrophe.
std::string ValveScheduleCsv(const CQuelm2Doc& document, bool forSpreadsheet = false);
