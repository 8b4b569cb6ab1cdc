/*
 * Runs the sizing form for the page: its starting values and unit lists, which fields are in use,
 * unit conversion, and the calculation itself. CalculateValves() reads the entries into an
 * EnteredDuty, runs the one shared session and answers with its rows. That session stays after the
 * answer, and RowRecord() and RowSheet() take rows from it by number, so a row number is good only
 * until the next calculation. kFields sets the field order on which the arrays in this code rely.
 */
#include "web/PageSizing.h"

#include <array>
#include <string>

#include "document/ListedValveSheet.h"
#include "document/ShownTexts.h"
#include "document/SizingSession.h"
#include "document/UnitSystem.h"
#include "engine/UnitTable.h"
#include "engine/Units.h"
#include "platform/core/InstalledFiles.h"
#include "platform/core/NumberEntry.h"
#include "platform/core/NumberText.h"
#include "web/PageCatalogue.h"
#include "web/PageTexts.h"

namespace {

const char kDialog[] = "CAddValveDlg";

// The form's five number fields and their unit lists, in the dialog's order of reading.
struct FormField {
    const char* name;
    UnitUse use;
    FieldUnit unitField;
};
// FieldsInUse(), the start values in SizingForm() and the value pointers in CalculateValves()
// follow this order by index. A field added or moved here must be added or moved there too.
const FormField kFields[] = {
    {"pressureDrop", UnitUse::PressureDrop, kPressureDropField},
    {"flow", UnitUse::Flow, kFlowField},
    {"inletPressure", UnitUse::InletPressure, kInletPressureField},
    {"temperature", UnitUse::Temperature, kTemperatureField},
    {"kv", UnitUse::FlowCoefficient, kFlowCoefficientField},
};

// Shared between requests: a calculation fills it, and adding a row to the project or showing its
// sheet reads it later.
SizingSession g_session;

// Which fields the mode uses: pressure drop and flow, or the flow coefficient; the inlet
// pressure and the temperature with the noise option, which only the first mode has.
std::array<bool, 5> FieldsInUse(bool useParameters, bool noise) {
    // Noise left ticked has no effect in the flow coefficient mode: only the last of the five
    // fields is then in use.
    const bool noiseInUse = useParameters && noise;
    return {useParameters, useParameters, noiseInUse, noiseInUse, !useParameters};
}

const FormField* FieldNamed(const std::string& name) {
    for (const FormField& field : kFields) {
        if (name == field.name) return &field;
    }
    return nullptr;
}

// A number as the dialog writes it into a field.
std::string FieldText(double value) {
    // Up to 15 significant digits, so a start value is shown without visible rounding.
    return NumberInLanguage(FormatG(value, 15), PageFigureLanguage());
}

int UnitIndex(const nlohmann::json& request, const char* field) {
    const nlohmann::json units = request.value("units", nlohmann::json::object());
    const int index = units.value(field, 0);
    const FormField* form = FieldNamed(field);
    // A missing unit, an unknown field or an index outside the field's list falls back to the
    // first unit, so callers can use the result as a list index unchecked.
    return form && index >= 0 && index < ListSize(form->use) ? index : 0;
}

}  // namespace

nlohmann::json SizingForm() {
    nlohmann::json form;
    // The form starts from the defaults of EnteredDuty, the same ones a calculation starts from,
    // so the two cannot drift apart.
    const EnteredDuty start;
    const double values[] = {start.pressureDrop, start.flow, start.inletPressure,
                             start.temperature, start.kv};
    // The page works with positions in each list, so the duty's unit codes are turned into
    // positions. Inlet pressure has its own function here, and CalculateValves() has its
    // counterpart for the way back.
    const int units[] = {ListIndexOf(UnitUse::PressureDrop, start.pressureDropUnit),
                         ListIndexOf(UnitUse::Flow, start.flowUnit),
                         InletPressureListIndex(start.inletPressureUnit),
                         ListIndexOf(UnitUse::Temperature, start.temperatureUnit), 0};
    for (std::size_t f = 0; f < std::size(kFields); ++f) {
        nlohmann::json items = nlohmann::json::array();
        // The loop ends when UnitAtListIndex() gives null past the last unit.
        for (int i = 0; const UnitRow* unit = UnitAtListIndex(kFields[f].use, i); ++i)
            items.push_back(PageText(kDialog, ListItem(kFields[f].use, *unit)));
        form["fields"][kFields[f].name] = {{"text", FieldText(values[f])}, {"units", items},
                                           {"unit", units[f]}};
    }
    form["systems"] = {PageText(kDialog, "SI"), PageText(kDialog, "US customary")};
    form["series"] = {PageText(kDialog, "Quelm balancing valve series A and B"),
                      PageText(kDialog, "Quelm control valve series C and D")};
    form["methods"] = {PageText(kDialog, "correction tables (VDMA 24422)"),
                       PageText(kDialog, "IEC 60534-8-4")};
    return form;
}

nlohmann::json FieldStates(const nlohmann::json& request) {
    // Anything but "kv" counts as the pressure drop and flow mode, a missing mode included;
    // CalculateValves() tests it the same way.
    const bool useParameters = request.value("mode", "parameters") != "kv";
    const std::array<bool, 5> enabled = FieldsInUse(useParameters, request.value("noise", false));
    nlohmann::json answer;
    for (std::size_t f = 0; f < std::size(kFields); ++f)
        answer["enabled"][kFields[f].name] = enabled[f];
    // The noise option itself follows the mode alone, so it can be ticked while the two fields
    // depending on it are still off.
    answer["enabled"]["noise"] = useParameters;
    return answer;
}

nlohmann::json ConvertedField(const nlohmann::json& request) {
    const FormField* field = FieldNamed(request.value("field", ""));
    const NumberEntry entry = ReadNumberEntry(request.value("text", ""), PageIsGerman());
    const int from = request.value("from", -1);
    const int to = request.value("to", -1);
    // A field that holds no number, or a number German reads two ways, is left for the
    // calculation to judge.
    if (!field || entry.result != NumberEntryResult::Number || from < 0 || to < 0 || from == to)
        return {{"text", request.value("text", "")}};
    const double value = ConvertFieldValue(field->unitField, entry.value, from, to);
    // Six significant digits are written back, so a value converted there and back may differ
    // slightly from the one first typed.
    return {{"text", NumberInLanguage(FormatG(value, 6), PageFigureLanguage())}};
}

nlohmann::json UnitsOfSystemAnswer(const nlohmann::json& request) {
    FieldUnits units{};
    for (std::size_t f = 0; f < std::size(kFields); ++f)
        units[f] = UnitIndex(request, kFields[f].name);
    nlohmann::json answer;
    // With a system given, the units are first switched to it and sent back. Without one, the
    // request only asks which system the present units belong to.
    if (request.contains("system")) {
        units = UnitsOfSystem(static_cast<UnitSystem>(request.value("system", 0)), units);
        for (std::size_t f = 0; f < std::size(kFields); ++f)
            answer["units"][kFields[f].name] = units[f];
    }
    UnitSystem system = UnitSystem::Si;
    // Units that match no single system give -1, which is none of the systems in the form's list.
    answer["system"] = SystemOfUnits(units, system) ? static_cast<int>(system) : -1;
    return answer;
}

nlohmann::json CalculateValves(const nlohmann::json& request) {
    // Cleared before any entry is read, so a refusal further down does not leave the previous
    // calculation in the session.
    g_session.Clear();
    EnteredDuty duty;
    duty.useParameters = request.value("mode", "parameters") != "kv";
    // The series is counted from 1 here: 2 is Control, and any other number is Balancing.
    duty.series = request.value("series", 1) == 2 ? Control : Balancing;
    duty.noiseOption = duty.useParameters && request.value("noise", false);
    duty.noiseMethod = request.value("method", "tables") == "iec" ? NoiseMethod::Iec
                                                                   : NoiseMethod::Tables;
    duty.pressureDropUnit = UnitIndex(request, "pressureDrop");
    duty.flowUnit = UnitIndex(request, "flow");
    // The inlet pressure's list position is turned into a unit code, the reverse of what
    // SizingForm() does.
    duty.inletPressureUnit = InletPressureUnitCode(UnitIndex(request, "inletPressure"));
    duty.temperatureUnit = UnitIndex(request, "temperature");
    const bool cv = UnitIndex(request, "kv") == 1;
    // Set only when the coefficient is what the calculation starts from, whatever unit the unused
    // field shows.
    duty.cvEntered = !duty.useParameters && cv;

    // Every field is read in the dialog's order; one the mode does not use keeps its start
    // value and never refuses the calculation.
    const std::array<bool, 5> enabled = FieldsInUse(duty.useParameters, duty.noiseOption);
    // In the order of kFields. The last entry goes to cv or kv according to its unit, so a Cv
    // number never lands in kv unconverted.
    double* const values[] = {&duty.pressureDrop, &duty.flow, &duty.inletPressure,
                              &duty.temperature, cv ? &duty.cv : &duty.kv};
    const nlohmann::json fields = request.value("fields", nlohmann::json::object());
    for (std::size_t f = 0; f < std::size(kFields); ++f) {
        const NumberEntry entry = ReadNumberEntry(fields.value(kFields[f].name, ""), PageIsGerman());
        if (entry.result == NumberEntryResult::Number) {
            *values[f] = entry.value;
        } else if (enabled[f]) {
            // The first unreadable field in use ends the request, so the page gets one field and
            // one message at a time.
            return {{"refused", {{"field", kFields[f].name},
                                 {"message", NumberEntryMessage(entry, PageEntryTranslator())}}}};
        }
    }
    if (!duty.useParameters) {
        // The range is checked before the Cv is converted, on the number as it was entered.
        const DutyProblem problem = SizingSession::CheckCoefficient(duty);
        if (problem.field != DutyField::None) {
            return {{"refused",
                     {{"field", "kv"},
                      {"message", RangeMessage(problem.low, problem.high)}}}};
        }
        if (cv) duty.kv = KvFromCv(duty.cv);
    }

    nlohmann::json answer;
    const std::string dataDir = NoiseDataDirectory();
    // Entries that are each readable can still fail together; the field name is then empty,
    // because no single one is to blame.
    if (!g_session.Run(duty, dataDir.c_str())) {
        answer["refused"] = {{"field", ""},
                             {"message", PageText(kDialog, "Check the input values")}};
        return answer;
    }
    const int series = duty.series;
    // Two columns without the noise option, four with it. Headings and cells use the same count
    // and so stay aligned.
    const int columns = g_session.Input().noiseOption ? 4 : 2;
    for (int c = 0; c < columns; ++c)
        answer["headings"].push_back(ResultColumnHeading(c, series, PageTranslator()));
    answer["rows"] = nlohmann::json::array();
    for (std::size_t r = 0; r < g_session.RowCount(); ++r) {
        nlohmann::json row;
        for (int c = 0; c < columns; ++c)
            row["cells"].push_back(ResultCellText(g_session.Result(r), series, c,
                                                  PageFigureLanguage(), PageTranslator()));
        row["assessment"] = AssessmentText(g_session.Assessment(r), PageTranslator());
        // At most one row can match, and a recommended row outside the list marks none.
        row["recommended"] = static_cast<int>(r) == g_session.RecommendedRow();
        answer["rows"].push_back(row);
    }
    answer["requiredKv"] =
        RequiredKvText(g_session.RequiredKv(), g_session.ShowsCv(), PageFigureLanguage(),
                       PageTranslator());
    answer["noSize"] = NoSizeText(g_session, PageFigureLanguage(), PageTranslator());
    nlohmann::json messages = nlohmann::json::array();
    // Missing or damaged noise data does not refuse the calculation: its rows are sent along with
    // these messages.
    if (g_session.NoiseDataMissing()) messages.push_back(PageText(kDialog, "Data file not found!"));
    if (!g_session.DamagedNoiseFiles().empty()) {
        std::string paths;
        // Paths are joined with line breaks between them, so one message lists all the damaged
        // files.
        for (const std::string& path : g_session.DamagedNoiseFiles())
            paths += (paths.empty() ? "" : "\n") + path;
        messages.push_back(FilledPattern(PageText(kDialog, "Data file damaged:\n%1"), {paths}));
    }
    answer["messages"] = messages;
    return answer;
}

// The only way the project gets a calculated valve. It gives false, leaving the record untouched,
// when there is no accepted run or the row is outside its results.
bool RowRecord(int row, CValveRecord& record) {
    if (!g_session.HasRun() || !g_session.Accepted() || row < 0 ||
        row >= static_cast<int>(g_session.RowCount()))
        return false;
    record = g_session.RecordOf(static_cast<std::size_t>(row));
    return true;
}

nlohmann::json RowSheet(const nlohmann::json& request) {
    CValveRecord record;
    if (!RowRecord(request.value("row", -1), record)) return {{"error", "no such row"}};
    // RowRecord() has already refused a missing row as -1, so the default 0 is never what picks
    // the size.
    return ValveSheetAnswer(record, "DN " + std::to_string(g_session.Result(request.value("row", 0)).size));
}
