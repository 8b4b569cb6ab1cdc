/*
 * Keeps the engineer's contact lines, name and company in the application's default QSettings, one
 * key for each of the three.
 */
#include "ui/project/EngineerSettings.h"

#include <QSettings>

#include "platform/core/ContactLines.h"

namespace {

const QString kContactLinesKey = QStringLiteral("Report/ContactLines");
const QString kEngineerKey = QStringLiteral("Project/Engineer");
const QString kCompanyKey = QStringLiteral("Project/Company");

}  // namespace

QStringList ContactLinesSetting() {
    const QStringList set = QSettings().value(kContactLinesKey).toStringList();
    // A missing key or a stored list of another length is passed over whole, and the built-in
    // lines are returned instead.
    if (set.size() == kContactLineCount) return set;
    QStringList lines;
    for (const char* line : kContactLines)
        lines << QString::fromUtf8(line);
    return lines;
}

// Pass exactly kContactLineCount lines; ContactLinesSetting() ignores a stored list of any other
// length.
void SaveContactLines(const QStringList& lines) {
    QSettings().setValue(kContactLinesKey, lines);
}

QString ReportContactBlock() {
    return ContactLinesSetting().join(QLatin1Char('\n'));
}

QString EngineerNameSetting() {
    return QSettings().value(kEngineerKey).toString();
}

QString EngineerCompanySetting() {
    return QSettings().value(kCompanyKey).toString();
}

void SaveEngineer(const QString& name, const QString& company) {
    QSettings settings;
    settings.setValue(kEngineerKey, name);
    settings.setValue(kCompanyKey, company);
}
