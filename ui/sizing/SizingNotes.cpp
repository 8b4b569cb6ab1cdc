#include "ui/sizing/SizingNotes.h"

#include <QCoreApplication>
#include <QSettings>

#include "document/SizedValveTexts.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "ui/ShownRecord.h"

namespace {

// Figures in the program's language: German with a decimal comma.
QString Kv(double kv) {
    return ShownNumber(KvText(kv));
}

const char kNoiseMethodKey[] = "Sizing/NoiseMethod";

}  // namespace

NoiseMethod ChosenNoiseMethod() {
    return QSettings().value(QLatin1String(kNoiseMethodKey)).toInt() ==
                   static_cast<int>(NoiseMethod::Iec)
               ? NoiseMethod::Iec
               : NoiseMethod::Tables;
}

void KeepNoiseMethod(NoiseMethod method) {
    QSettings().setValue(QLatin1String(kNoiseMethodKey), static_cast<int>(method));
}

QString RequiredKvNote(double kv, bool showCv) {
    if (showCv) {
        return QCoreApplication::translate("CAddValveDlg", "Required Kv: %1 m\u00b3/h (Cv %2)")
            .arg(Kv(kv), ShownNumber(CvText(CvFromKv(kv))));
    }
    return QCoreApplication::translate("CAddValveDlg", "Required Kv: %1 m\u00b3/h").arg(Kv(kv));
}

QString NoSizeNote(const SizingSession& session) {
    const NoSizeReason reason = session.NothingPasses();
    if (reason == NoSizeReason::None) return QString();
    const double kv = session.RequiredKv();
    if (reason == NoSizeReason::PressureTemperature) {
        return QCoreApplication::translate(
                   "CAddValveDlg",
                   "No size listed: the pressure-temperature limits leave every size that passes "
                   "Kv %1 m\u00b3/h out.")
            .arg(Kv(kv));
    }
    double smallest = 0.0;
    double largest = 0.0;
    SizingSession::CatalogueRange(smallest, largest);
    return QCoreApplication::translate(
               "CAddValveDlg",
               "No size can pass Kv %1 m\u00b3/h: the catalogue's sizes are set from Kv %2 to "
               "below %3 m\u00b3/h.")
        .arg(Kv(kv), ShownNumber(FormatG(smallest, 6)), ShownNumber(FormatG(largest, 6)));
}
