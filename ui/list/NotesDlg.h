#pragma once

#include <QDialog>
#include <QString>

#include "document/ValveRecord.h"

class QLineEdit;
class QPushButton;

// "Valve notes": a short note typed for one valve. Always opens empty; OK keeps the text in
// m_strNote, Cancel keeps nothing.
class CNotesDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 130, IDC_NOTE_TEXT = 1017 };
    static constexpr int kMaxNoteLength = kMaxNoteChars;

    explicit CNotesDlg(QWidget* parent = nullptr);

    void accept() override;

    QString m_strNote;

private:
    QLineEdit* m_pNoteEdit;
    QPushButton* m_pOk;
};
