#include "ui/help/OpenManual.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/core/InstalledFiles.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "ui/help/HelpMissingDlg.h"
#include "ui/help/MissingManual.h"

void OpenManual(QWidget* owner) {
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QFileInfo manual(QString::fromStdString(HelpFilePath(CurrentLanguage().toStdString())));
    // No viewer could help then: say what is missing, and where it was looked for.
    if (!manual.exists()) {
        ShowAppMessage(owner, MissingManualText(manual));
        return;
    }
    // The desktop chooses the viewer and its window; a viewer that starts and then fails is
    // its own to report, since the desktop does not tell us.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual.absoluteFilePath()))) {
        CHelpMissingDlg dialog(owner);
        RunModalDialog(dialog);
    }
}
