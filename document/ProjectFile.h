#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/CircuitList.h"
#include "document/ProjectData.h"
#include "document/ValveRecord.h"

// The project file (.qvp): UTF-8 JSON with "format": "quelm-valves-project", "version", the
// project data, the valves (their eleven texts and the duty each was sized with, or null), the
// circuits to balance with their system ("circuits", "system") and whatever else a file holds
// (members of newer versions), which is kept as it is.

constexpr int kProjectFormatVersion = 1;
extern const char kProjectFormatName[];  // "quelm-valves-project"

// Everything a project file holds.
struct ProjectContents {
    ProjectData data;
    std::vector<CValveRecord> valves;
    CircuitList circuits;
    // The members this version does not know, at the top and inside "project", as a JSON
    // object {"top": {...}, "project": {...}}; empty when there are none.
    std::string unknown;
    // The format version the file was written in (read; a write always writes this program's).
    long long version = kProjectFormatVersion;
};

// The file's bytes for the contents. A record text that is not UTF-8 is written as it
// displays (Windows-1252 taken to UTF-8).
std::string WriteProjectFile(const ProjectContents& contents);

// Reads a project file. False with `error` (in English, one sentence without its full stop)
// when the bytes are not one; `notice` says what a newer format version may lose when saved
// here, or which of its members are not kept, and stays empty otherwise.
bool ReadProjectFile(std::string_view bytes, ProjectContents& contents, std::string& error,
                     std::string& notice);

// True when the UTF-8 path names a project file (extension .qvp, any case).
bool IsProjectFilePath(std::string_view path);

// The media type of the clipboard form below.
extern const char kProjectClipboardType[];  // "application/x-quelm-valves-project"
// The valves, texts and duties, as the program's own clipboard form carries them: the same
// JSON array as the file's "valves".
std::string ValvesAsProjectForm(const std::vector<CValveRecord>& valves);
// The valves of that form; none when the bytes are not such an array.
std::vector<CValveRecord> ValvesFromProjectForm(std::string_view bytes);
