#include "ui/list/NotesDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "document/ValveRecord.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/TemplateText.h"

CNotesDlg::CNotesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Valve notes"));
    const DialogUnits du(font());
    setFixedSize(du.size(154, 57));

    // Template order is the tab order, so the focus starts on OK rather than in the edit box.
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("IDOK"));
    m_pOk->setDefault(true);
    du.place(m_pOk, 20, 35, 50, 14);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    du.place(cancel, 75, 35, 50, 14);

    m_pNoteEdit = new QLineEdit(this);
    m_pNoteEdit->setObjectName(QStringLiteral("IDC_NOTE_TEXT"));
    m_pNoteEdit->setMaxLength(kMaxNoteLength);
    m_pNoteEdit->setAccessibleName(tr("Insert text"));
    du.place(m_pNoteEdit, 5, 15, 145, 12);

    auto* label = new QLabel(tr("Insert text:"), this);
    label->setBuddy(m_pNoteEdit);
    PlaceText(label, du, 5, 5, 30, 8);

    setTabOrder(m_pOk, cancel);
    setTabOrder(cancel, m_pNoteEdit);
    m_pOk->setFocus();

    connect(m_pOk, &QPushButton::clicked, this, &CNotesDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CNotesDlg::reject);
}

void CNotesDlg::accept() {
    // A pasted line break would split the note over two lines of the project file: each
    // break (CR LF, CR or LF) becomes one blank before the length is applied.
    const QString oneLine = QString::fromStdString(OneLineText(m_pNoteEdit->text().toStdString()));
    m_pNoteEdit->setText(oneLine.left(kMaxNoteLength));
    m_strNote = m_pNoteEdit->text();
    QDialog::accept();
}
