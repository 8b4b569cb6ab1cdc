/*
 * Lays out a small fixed box of two texts and an OK button in dialog units, then widens it if the
 * texts need more room. The button and Escape reject while Enter accepts, so the dialog's result
 * does not tell whether the user agreed to anything.
 */
#include "ui/help/HelpMissingDlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/DialogUnits.h"
#include "platform/qt/TemplateText.h"

CHelpMissingDlg::CHelpMissingDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Help"));
    const DialogUnits du(font());
    setFixedSize(du.size(260, 84));

    auto* notFound =
        new QLabel(tr("Adobe Acrobat Reader could not be found installed on your system."), this);
    PlaceText(notFound, du, 22, 18, 213, 8);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("IDC_HELP_OK"));
    // Push buttons in a QDialog are auto-default and would take Enter themselves; with this off,
    // keyPressEvent handles it.
    ok->setAutoDefault(false);
    du.place(ok, 104, 63, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CHelpMissingDlg::reject);

    auto* install = new QLabel(
        tr("You have to install Adobe Acrobat Reader in order to read Quelm help."), this);
    PlaceText(install, du, 18, 39, 222, 8);

    // Longer texts widen the box; the button stays in the middle.
    if (WidenToFit(this, du.x(18)) > 0) ok->move((width() - ok->width()) / 2, ok->y());
    ok->setFocus();
}

void CHelpMissingDlg::keyPressEvent(QKeyEvent* event) {
    // OK is not the default button, yet Enter still closes the box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
