/*
 * Keeps the noise method in the settings as a number and returns the dialog's notes as QStrings in
 * the user's language.
 */
#include "ui/sizing/SizingNotes.h"

#include <QCoreApplication>
#include <QSettings>

#include "document/SizedValveTexts.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "ui/ShownRecord.h"

namespace {

const char kNoiseMethodKey[] = "Sizing/NoiseMethod";

}  // namespace

NoiseMethod ChosenNoiseMethod() {
    // Compared rather than cast, so a stored number that belongs to neither method gives Tables,
    // not an invalid enum value.
    return QSettings().value(QLatin1String(kNoiseMethodKey)).toInt() ==
                   static_cast<int>(NoiseMethod::Iec)
               ? NoiseMethod::Iec
               : NoiseMethod::Tables;
}

void KeepNoiseMethod(NoiseMethod method) {
    // Renumbering NoiseMethod would change what settings already stored mean.
    QSettings().setValue(QLatin1String(kNoiseMethodKey), static_cast<int>(method));
}

QString RequiredKvNote(double kv, bool showCv) {
    return QString::fromStdString(
        RequiredKvText(kv, showCv, ProgramFigureLanguage(), QtShownTranslator()));
}

QString NoSizeNote(const SizingSession& session) {
    return QString::fromStdString(
        NoSizeText(session, ProgramFigureLanguage(), QtShownTranslator()));
}
