/*
 * Lists the project's texts once, in a table of member pointers that both the emptiness test and
 * the comparison walk. A text added to ProjectData without a row here is ignored by both.
 */
#include "document/ProjectData.h"

// Keep the rows equal to kProjectDataFieldCount: a missing one would leave a null member pointer
// for the loops to follow.
const ProjectDataField kProjectDataFields[kProjectDataFieldCount] = {
    {"name", "Project name", &ProjectData::name},
    {"number", "Project number", &ProjectData::number},
    {"client", "Client", &ProjectData::client},
    {"site", "Site", &ProjectData::site},
    {"engineer", "Engineer", &ProjectData::engineer},
    {"company", "Company", &ProjectData::company},
    {"date", "Date", &ProjectData::date},
    {"revision", "Revision", &ProjectData::revision},
    {"revision_note", "Revision note", &ProjectData::revisionNote},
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
