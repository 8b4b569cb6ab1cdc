#pragma once

#include <QDialog>

// "About Quelm": the product name and version, a picture and the maker's contact lines.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 100, IDC_ABOUT_PICTURE = 1018 };

    explicit CAboutDlg(QWidget* parent = nullptr);
};
