#include "ui/list/ValveChartRequest.h"

#include <QCoreApplication>
#include <optional>
#include <string>

#include "document/RecordDuty.h"
#include "document/SizedValveTexts.h"
#include "engine/Units.h"
#include "ui/ShownRecord.h"

namespace {

// A valve read from a file or pasted holds texts only: its size, its Kv and its opening, which
// the control series writes as a percentage. False when they name no Kv; a size text that
// names no size shows the duty without a chosen size.
bool ReadChartFigures(const CValveRecord& record, ChartRequest& request) {
    const RecordFigures figures = ReadRecordFigures(record);
    request.series = figures.series;
    if (!figures.hasKv || !(figures.kv > 0.0)) return false;
    request.kv = figures.kv;
    request.chosenSize = figures.size;
    request.chosenSetting = figures.setting;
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
