/*
 * Sets up the dialog with its parent and gives it a title.
 */
#include "ui/AddValveDlg.h"

CAddValveDlg::CAddValveDlg(CQuelm2Doc*, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Add new valve"));
}
