#pragma once

#include <string>

// What an output's name says about it: the form its extension names, and whether it is the
// command's own input under another name.

// The forms a command's output can take that a file name's extension names.
enum class NamedForm { None, Csv, Json, Xlsx, ValveList, Project, Pdf };

// The form the extension of `path` names (.csv, .json, .xlsx, .qlm, .qvp, .pdf, any case);
// None for any other name.
NamedForm FormOfName(const std::string& path);
// The extension of a form, with its dot (".csv"); empty for None.
const char* ExtensionOfForm(NamedForm form);

// True when `output` reaches the same file as `input` (another spelling, a hard or symbolic
// link); false when either does not exist.
bool OutputIsInput(const std::string& input, const std::string& output);

// What an output made from a file that was not loaded whole lacks: "the output holds the first
// 1024 valves only; the file holds 1030".
std::string OnlyLoadedValvesText(int loaded, long long notLoaded);
