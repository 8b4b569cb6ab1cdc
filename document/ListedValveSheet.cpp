/*
 * Builds the calculation sheet of a valve in the list, in two steps: ListedValveRequest makes a
 * request from the kept duty or, failing that, from the valve's texts, and ListedValveSheet turns
 * it into a sheet. Either source can be refused, and the reason then travels back through both
 * functions.
 */
#include "document/ListedValveSheet.h"

#include <cstring>
#include <utility>
#include <vector>

#include "document/RecordDuty.h"
#include "document/SheetLines.h"
#include "platform/core/TranslatableText.h"

namespace {

// The record's text that a name DutyOfRecord calls unreadable stands for.
const std::string& NamedText(const CValveRecord& record, const char* name) {
    // The names must match those DutyOfRecord reports, letter for letter; any other name falls
    // through to the Kv text.
    if (std::strcmp(name, "pressure drop") == 0) return record.m_strPressureDrop;
    if (std::strcmp(name, "flow") == 0) return record.m_strFlow;
    if (std::strcmp(name, "inlet pressure") == 0) return record.m_strInletPressure;
    if (std::strcmp(name, "temperature") == 0) return record.m_strTemperature;
    return record.m_strKv;
}

}  // namespace

bool ListedValveRequest(const CValveRecord& record, SheetRequest& request, bool& fromTexts,
                        std::string& reason, ComposedText* reasonForm) {
    // Set before any return, so the caller has it even when the request is refused.
    fromTexts = !record.m_duty;
    if (record.m_duty) {
        const ValveDuty& duty = *record.m_duty;
        request = SheetRequest();
        request.input = SizingInputOf(duty);
        request.size = duty.size;
        request.opening = duty.opening;
        // The same checks the run made; the Kv it works out is the one the run took.
        if (!PrepareSizingInput(request.input)) {
            return RefuseSheet(
                {QT_TRANSLATE_NOOP("CalculationSheet", "Check the input values"), {}}, reason,
                reasonForm);
        }
        SetRequestCircuit(request, duty);
        return true;
    }
    std::vector<const char*> unreadable;
    // Called only for the names it collects; the duty it returns is dropped, and
    // SheetRequestOfRecord below starts from the record again.
    DutyOfRecord(record, &unreadable);
    if (!unreadable.empty()) {
        std::string named;
        // A flow text "abc" and a temperature text "x" give: flow "abc", temperature "x".
        for (const char* name : unreadable) {
            if (!named.empty()) named += ", ";
            named += name;
            named += " \"" + NamedText(record, name) + "\"";
        }
        return RefuseSheet(
            {QT_TRANSLATE_NOOP("CalculationSheet", "The valve's texts cannot be read: %1."),
             {named}},
            reason, reasonForm);
    }
    return SheetRequestOfRecord(record, request, reason, reasonForm);
}

bool ListedValveSheet(const CValveRecord& record, const char* dataDir, CalculationSheet& sheet,
                      std::string& reason, ComposedText* reasonForm, const TypedDuty& typed) {
    SheetRequest request;
    bool fromTexts = false;
    if (!ListedValveRequest(record, request, fromTexts, reason, reasonForm)) return false;
    // Must follow ListedValveRequest, which resets the whole request for a kept duty and would
    // wipe it.
    request.typed = typed;
    sheet = SizeCalculationSheet(request, dataDir);
    if (fromTexts) {
        SheetSection note{"duty_source",
                          QT_TRANSLATE_NOOP("CalculationSheet", "Duty read from rounded texts"),
                          {},
                          {}};
        sheet_lines::Add(
            note, QT_TRANSLATE_NOOP("CalculationSheet", "Duty"), "", "duty_from_texts",
            sheet_lines::kNone, "",
            QT_TRANSLATE_NOOP("CalculationSheet",
                              "read back from the valve's rounded texts: it may differ from the "
                              "duty the valve was sized for"));
        // Placed first so the reader meets the caution before any figure.
        sheet.sections.insert(sheet.sections.begin(), std::move(note));
    }
    return true;
}
