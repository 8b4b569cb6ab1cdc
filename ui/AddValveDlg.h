#pragma once

#include <QDialog>

class CQuelm2Doc;

// The "Add new valve" sizing dialog. Valves chosen in it are added to `document`.
class CAddValveDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddValveDlg(CQuelm2Doc* document, QWidget* parent = nullptr);
};
