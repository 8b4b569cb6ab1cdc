/*
 * Shows the project's fields and the engineer's contact lines side by side and takes the edited
 * texts back on OK. The project fields follow kProjectDataFields: its member pointers read each
 * text in the constructor and write it in accept(), so the table, the labels and m_fields must
 * keep one common order. The contact lines come from the settings and return there. Cancel skips
 * accept(), which leaves m_data and the settings as they were.
 */
#include "ui/project/ProjectDataDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/project/EngineerSettings.h"

namespace {

// The labels of the fields, in the order of kProjectDataFields.
const char* const kFieldLabels[kProjectDataFieldCount] = {
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Project &name:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Project n&umber:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "&Client:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "&Site:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "&Engineer:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "C&ompany:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "&Date:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "&Revision:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Revision no&te:"),
};
// Only marked for translation here; the constructor passes them to tr(), which finds them because
// the context named here is the class's own.
const char* const kContactLabels[6] = {
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Company:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Street:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Town:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Telephone:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Telefax:"),
    QT_TRANSLATE_NOOP("CProjectDataDlg", "Web:"),
};

}  // namespace

CProjectDataDlg::CProjectDataDlg(const ProjectData& data, QWidget* parent)
    : QDialog(parent), m_data(data) {
    setWindowTitle(tr("Project data"));
    auto* project = new QGroupBox(tr("This project"), this);
    auto* projectForm = new QFormLayout(project);
    for (int i = 0; i < kProjectDataFieldCount; ++i) {
        m_fields[i] =
            new QLineEdit(QString::fromStdString(data.*kProjectDataFields[i].text), project);
        m_fields[i]->setObjectName(QString::fromLatin1(kProjectDataFields[i].json));
        projectForm->addRow(tr(kFieldLabels[i]), m_fields[i]);
    }
    // A project that names no engineer is offered the one last entered.
    if (m_fields[4]->text().isEmpty() && m_fields[5]->text().isEmpty()) {
        // Indices 4 and 5 are the engineer and the company in the order of the labels above. The
        // offer is made only when both are empty, so a project that names just a company keeps its
        // blank engineer.
        m_fields[4]->setText(EngineerNameSetting());
        m_fields[5]->setText(EngineerCompanySetting());
    }

    auto* contact = new QGroupBox(tr("Your contact block on the report"), this);
    auto* contactForm = new QFormLayout(contact);
    const QStringList lines = ContactLinesSetting();
    for (int i = 0; i < 6; ++i) {
        // value() gives an empty string past the end of the list, so a short list would leave
        // blank fields.
        m_contactLines[i] = new QLineEdit(lines.value(i), contact);
        m_contactLines[i]->setObjectName(QStringLiteral("contact%1").arg(i + 1));
        contactForm->addRow(tr(kContactLabels[i]), m_contactLines[i]);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CProjectDataDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CProjectDataDlg::reject);

    auto* columns = new QHBoxLayout;
    columns->addWidget(project, 3);
    columns->addWidget(contact, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

// The project's texts are trimmed, while the contact lines are kept as typed. Everything is stored
// before QDialog::accept() closes the dialog, so m_data is complete once the caller sees the
// accepted result.
void CProjectDataDlg::accept() {
    for (int i = 0; i < kProjectDataFieldCount; ++i)
        m_data.*kProjectDataFields[i].text = m_fields[i]->text().trimmed().toStdString();
    SaveEngineer(m_fields[4]->text().trimmed(), m_fields[5]->text().trimmed());
    QStringList lines;
    for (QLineEdit* line : m_contactLines)
        lines << line->text();
    SaveContactLines(lines);
    QDialog::accept();
}
