/*
 * Shows a modal Qt message box, or hands the same question to an installed handler that answers in
 * its place. ShowErrorMessage and ShowAppMessage fill in a caption and pass on to ShowMessage,
 * which packs its arguments into a MessageRequest and looks at the handler slot first. The real
 * box turns the pressed Qt button into the ID numbers callers compare with. The slot is one static
 * shared by the whole process, so a handler stays in force until SetMessageHandler is called
 * again.
 */
#include "platform/qt/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Returned by reference so that SetMessageHandler can move the old handler out and the new one in.
// Until then it is empty, which selects the real box.
MessageHandler& CurrentHandler() {
    static MessageHandler handler;
    return handler;
}

int ShowRealMessageBox(const MessageRequest& request) {
    QMessageBox box(request.owner);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    switch (request.icon) {
        case MessageIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    switch (request.buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            break;
    }
    const int answer = box.exec();
    // Cancel has no case here: it falls to the default branch and, as it is offered only with
    // OkCancel and YesNoCancel, passes both tests below and ends at IDCANCEL.
    switch (answer) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            break;
    }
    // Escape or the close box: cancel where there is one, else the only button.
    if (request.buttons == MessageButtons::Ok) return IDOK;
    if (request.buttons == MessageButtons::YesNo) return IDNO;
    return IDCANCEL;
}

}  // namespace

QString ApplicationTitle() {
    return QStringLiteral("Quelm Valves");
}

int ShowMessage(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                MessageButtons buttons) {
    MessageRequest request{owner, text, caption, icon, buttons};
    if (CurrentHandler()) return CurrentHandler()(request);
    return ShowRealMessageBox(request);
}

void ShowErrorMessage(QWidget* owner, const QString& text) {
    ShowMessage(owner, text, QCoreApplication::translate("MessageBox", "Error"), MessageIcon::Error,
                MessageButtons::Ok);
}

int ShowAppMessage(QWidget* owner, const QString& text, MessageButtons buttons, MessageIcon icon) {
    return ShowMessage(owner, text, ApplicationTitle(), icon, buttons);
}

// The returned handler can be passed back later to restore the earlier state, including an empty
// one.
MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}
