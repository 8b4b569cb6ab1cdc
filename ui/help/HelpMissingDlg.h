#pragma once

#include <QDialog>

// "Help": tells the user that the manual could not be opened for want of a PDF reader.
class CHelpMissingDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 144, IDC_HELP_OK = 1021 };

    explicit CHelpMissingDlg(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
