#include "document/ProjectData.h"

#include "platform/core/TranslatableText.h"

const ProjectDataField kProjectDataFields[kProjectDataFieldCount] = {
    {"name", QT_TRANSLATE_NOOP("ProjectData", "Project name"), &ProjectData::name},
    {"number", QT_TRANSLATE_NOOP("ProjectData", "Project number"), &ProjectData::number},
    {"client", QT_TRANSLATE_NOOP("ProjectData", "Client"), &ProjectData::client},
    {"site", QT_TRANSLATE_NOOP("ProjectData", "Site"), &ProjectData::site},
    {"engineer", QT_TRANSLATE_NOOP("ProjectData", "Engineer"), &ProjectData::engineer},
    {"company", QT_TRANSLATE_NOOP("ProjectData", "Company"), &ProjectData::company},
    {"date", QT_TRANSLATE_NOOP("ProjectData", "Date"), &ProjectData::date},
    {"revision", QT_TRANSLATE_NOOP("ProjectData", "Revision"), &ProjectData::revision},
    {"revision_note", QT_TRANSLATE_NOOP("ProjectData", "Revision note"),
     &ProjectData::revisionNote},
};

bool ProjectData::IsEmpty() const {
    for (const ProjectDataField& field : kProjectDataFields) {
        if (!(this->*field.text).empty()) return false;
    }
    return true;
}

bool ProjectData::operator==(const ProjectData& other) const {
    for (const ProjectDataField& field : kProjectDataFields) {
        if (this->*field.text != other.*field.text) return false;
    }
    return true;
}
