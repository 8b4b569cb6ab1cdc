/*
 * Composes the message, filling both places in one call so that a "%2" inside a file name stays as
 * it is.
 */
#include "ui/help/MissingManual.h"

#include <QCoreApplication>
#include <QDir>

QString MissingManualText(const QFileInfo& manual) {
    return QCoreApplication::translate("MissingManual", "The manual %1 was not found in %2.")
        .arg(manual.fileName(), QDir::toNativeSeparators(manual.absolutePath()));
}
