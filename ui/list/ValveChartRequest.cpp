#include "ui/list/ValveChartRequest.h"

#include <QCoreApplication>
#include <optional>
#include <string>

#include "document/RecordDuty.h"
#include "document/SizedValveTexts.h"
#include "engine/SettingScale.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "ui/ShownRecord.h"

namespace {

// Far above any catalogue DN and well inside int: a larger size text names no size.
constexpr double kLargestSizeText = 1e6;

// A valve read from a file or pasted holds texts only: its size, its Kv and its opening, which
// the control series writes as a percentage. False when they name no size and Kv.
bool ReadChartFigures(const CValveRecord& record, ChartRequest& request) {
    double size = 0.0;
    double kv = 0.0;
    std::string opening = record.m_strOpening;
    const bool percent = !opening.empty() && opening.back() == '%';
    if (percent) opening.pop_back();
    double setting = -1.0;
    if (ParseDialogNumber(opening, setting) && percent) setting = SettingForControlPercent(setting);
    request.series = percent ? Control : Balancing;
    if (!ParseDialogNumber(record.m_strSize, size) || !ParseDialogNumber(record.m_strKv, kv) ||
        !(kv > 0.0))
        return false;
    request.kv = kv;
    request.chosenSize = size >= 1.0 && size < kLargestSizeText ? static_cast<int>(size) : 0;
    request.chosenSetting = setting;
    request.showCv = UsesUsUnits(DutyOfRecord(record));
    return true;
}

}  // namespace

ChartRequest ListedValveChartRequest(const CValveRecord& record, QString& caption) {
    ChartRequest request;
    const QString name = ShownRecordField(record, &CValveRecord::m_strItem);
    caption = name.isEmpty() ? QString() : name + QStringLiteral(": ");
    // A valve sized here is shown at the exact Kv and setting it was sized with.
    if (const std::optional<ValveDuty>& duty = record.m_duty) {
        request.series = duty->series;
        request.kv = duty->kv;
        request.chosenSize = duty->size;
        request.chosenSetting = duty->opening;
        request.showCv = UsesUsUnits(*duty);
        // A control valve kept with its circuit shows how it controls there.
        SizingInput input = SizingInputOf(*duty);
        request.hasCircuit =
            PrepareSizingInput(input) && ControlDutyOf(*duty, input, request.circuit);
    } else if (!ReadChartFigures(record, request)) {
        caption += QCoreApplication::translate("ValveChartRequest", "no size and Kv to show");
        return request;
    }
    caption +=
        (request.series == Control
             ? QCoreApplication::translate("ValveChartRequest", "DN %1, opening %2, Kv %3 m³/h",
                                           "control series")
             : QCoreApplication::translate("ValveChartRequest", "DN %1, opening %2, Kv %3 m³/h"))
            .arg(ShownRecordField(record, &CValveRecord::m_strSize),
                 ShownRecordField(record, &CValveRecord::m_strOpening),
                 ShownRecordField(record, &CValveRecord::m_strKv));
    if (request.showCv)
        caption += QCoreApplication::translate("ValveChartRequest", ", Cv %1")
                       .arg(ShownNumber(CvText(CvFromKv(request.kv))));
    return request;
}
