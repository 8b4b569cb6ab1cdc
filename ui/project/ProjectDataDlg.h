#pragma once

#include <QDialog>
#include <QLineEdit>
#include <array>

#include "document/ProjectData.h"

// "Project data": the project's name, number, client, site, engineer, company, date, revision
// and revision note, and beside them the engineer's own contact block for the report. A
// project without an engineer or company is offered the ones last entered; OK keeps the
// project data in m_data and the engineer's name, company and contact lines in the settings.
class CProjectDataDlg : public QDialog {
    Q_OBJECT
public:
    CProjectDataDlg(const ProjectData& data, QWidget* parent = nullptr);

    void accept() override;

    ProjectData m_data;

    // The fields, in the order of kProjectDataFields, and the six contact lines.
    std::array<QLineEdit*, kProjectDataFieldCount> m_fields{};
    std::array<QLineEdit*, 6> m_contactLines{};
};
