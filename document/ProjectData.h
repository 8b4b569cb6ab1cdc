#pragma once

#include <string>

// What a project says about itself, kept in the project file and printed on its report. UTF-8
// texts, each may be empty.
struct ProjectData {
    std::string name;
    std::string number;
    std::string client;
    std::string site;
    std::string engineer;
    std::string company;
    std::string date;
    std::string revision;
    std::string revisionNote;

    // True when every text is empty.
    bool IsEmpty() const;
    bool operator==(const ProjectData& other) const;
    bool operator!=(const ProjectData& other) const { return !(*this == other); }
};

// The texts in the order the dialog and the report show them, with their JSON names.
struct ProjectDataField {
    const char* json;   // the member's name in the project file
    const char* label;  // its name in English
    std::string ProjectData::*text;
};
constexpr int kProjectDataFieldCount = 9;
extern const ProjectDataField kProjectDataFields[kProjectDataFieldCount];
