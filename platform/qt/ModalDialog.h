#pragma once

#include <functional>

class QDialog;

// Every modal dialog of the program runs through RunModalDialog, so that a test can drive the
// dialog while it is shown non-modally instead of blocking in exec().

// Runs the dialog modally (or hands it to the installed runner); returns its result code.
int RunModalDialog(QDialog& dialog);

using ModalDialogRunner = std::function<int(QDialog&)>;
// Replaces the runner (an empty one restores exec()); returns the previous one.
ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner);
