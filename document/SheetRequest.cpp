/*
 * Turns a listed valve's texts into what a calculation sheet is worked out from. The duty is read
 * back, converted and prepared, then the size is looked up in the catalogue and its opening found
 * from the prepared Kv. Each step needs the one before, and the first that fails ends the work
 * with a reason.
 */
#include "document/SheetRequest.h"

#include <utility>

#include "document/RecordDuty.h"
#include "engine/Catalogue.h"
#include "engine/Units.h"
#include "platform/core/TranslatableText.h"

bool NoiseMethodApplies(const SizingInput& input) {
    SizingInput checked = input;
    checked.noiseOption = true;
    // The Kv stays as it is; only the option's checks count. An entered Kv has no pressure
    // drop to work from.
    checked.useParameters = false;
    return input.useParameters && PrepareSizingInput(checked);
}

void SetRequestCircuit(SheetRequest& request, const EnteredDuty& duty) {
    request.hasCircuit = ControlDutyOf(duty, request.input, request.circuit);
}

bool RefuseSheet(ComposedText form, std::string& reason, ComposedText* reasonForm) {
    // The text is filled before the form is moved away; the other order would read an emptied
    // form.
    reason = FilledText(form);
    if (reasonForm) *reasonForm = std::move(form);
    return false;
}

bool SheetRequestOfRecord(const CValveRecord& record, SheetRequest& request, std::string& reason,
                          ComposedText* reasonForm) {
    auto fail = [&reason, reasonForm](ComposedText form) {
        return RefuseSheet(std::move(form), reason, reasonForm);
    };
    const EnteredDuty duty = DutyOfRecord(record);
    SizingInput& input = request.input;
    // The request is written in place from here on, so a refusal leaves it partly filled.
    input = SizingInputOf(duty);
    request.inletPressureUnit = duty.inletPressureUnit;
    if (!PrepareSizingInput(input)) {
        return fail({QT_TRANSLATE_NOOP("CalculationSheet", "Check the input values"), {}});
    }
    request.size = ReadRecordFigures(record).size;
    const CValveSize* size = CatalogueSize(request.size);
    if (!size) {
        return fail(
            {QT_TRANSLATE_NOOP("CalculationSheet", "The valve's size is not in the catalogue."),
             {}});
    }
    // Takes the Kv as PrepareSizingInput left it; -1 means the size has no opening for it.
    request.opening = size->OpeningForKv(input.kv);
    if (request.opening == -1.0) {
        return fail({QT_TRANSLATE_NOOP("CalculationSheet", "DN %1 cannot pass the valve's duty."),
                     {std::to_string(request.size)}});
    }
    return true;
}
