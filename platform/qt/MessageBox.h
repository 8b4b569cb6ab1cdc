#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every message of the program goes through ShowMessage, so that a test can answer it.

enum class MessageIcon { None, Error, Exclamation, Question, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
// The button that closed the box, with the old framework's numbers.
enum MessageResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

using MessageHandler = std::function<int(const MessageRequest&)>;

// The application title, caption of the framework's own messages.
QString ApplicationTitle();  // "Quelm Valves"

// Shows a modal message box (or hands it to the installed handler) and returns the button.
int ShowMessage(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                MessageButtons buttons = MessageButtons::Ok);
// The system's own error message: caption "Error", error icon, OK.
void ShowErrorMessage(QWidget* owner, const QString& text);
// The framework's message: caption "Quelm Valves", exclamation icon unless given.
int ShowAppMessage(QWidget* owner, const QString& text, MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::Exclamation);

// Replaces the handler (an empty one restores the real message box); returns the previous.
MessageHandler SetMessageHandler(MessageHandler handler);
