/*
 * Runs a dialog through a replaceable function kept in one static slot; while that slot is empty,
 * the dialog's own exec() blocks until it closes.
 */
#include "platform/qt/ModalDialog.h"

#include <QDialog>

namespace {

ModalDialogRunner& CurrentRunner() {
    static ModalDialogRunner runner;
    return runner;
}

}  // namespace

int RunModalDialog(QDialog& dialog) {
    if (CurrentRunner()) return CurrentRunner()(dialog);
    return dialog.exec();
}

ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner) {
    ModalDialogRunner previous = std::move(CurrentRunner());
    CurrentRunner() = std::move(runner);
    return previous;
}
