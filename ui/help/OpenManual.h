#pragma once

class QWidget;

// The Help command: opens the user manual in the desktop's viewer for PDF files, without
// waiting for it. The program's folder becomes the current folder and stays so. A manual
// that is not there is named in a message; a viewer that cannot be started brings the
// Help dialog, modal over `owner`.
void OpenManual(QWidget* owner);
