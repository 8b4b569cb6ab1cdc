#pragma once

#include <QFileInfo>
#include <QString>

// "The manual help.pdf was not found in /usr/bin.": the manual's file name and the folder it
// was looked for in first, in the run's language.
QString MissingManualText(const QFileInfo& manual);
