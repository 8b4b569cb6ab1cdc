/*
 * Builds the calculation sheet of one circuit, from the system's figures down to the balancing
 * valve's own sizing sheet. Each section is filled line by line with a quantity, symbol, key,
 * figure, unit and the source or formula behind it. Most figures are read from the finished
 * balancing result; the water's properties, the mass flow and the temperature difference are
 * worked out again here. The circuit list and the result must belong together, since one row
 * number indexes both.
 */
#include "document/CircuitSheet.h"

#include <string>
#include <utility>

#include "document/CircuitWarnings.h"
#include "document/SheetLines.h"
#include "engine/Units.h"
#include "engine/Water.h"
#include "engine/WaterHeat.h"
#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

namespace {

using sheet_lines::Add;
using sheet_lines::AddComposed;
using sheet_lines::AddMissing;

// A pressure (bar) in the kPa the sheet writes.
double KPaOf(double bar) {
    return PressureFromBar(bar, KPa);
}

// A text put together from a pattern and what fills its %1, %2: the English text, and the
// pattern kept beside it so that the screen can show it in its own words.
ComposedText Composed(const char* pattern, std::vector<std::string> args) {
    // The arguments are kept apart from the pattern, so a translated pattern can still be filled
    // with the same circuit name or size.
    return ComposedText{pattern, std::move(args)};
}

// A yes/no line, 1 or 0 as the sheet's other yes/no lines have it.
void AddYesNo(SheetSection& section, const char* quantity, const char* key, bool yes,
              std::string source) {
    Add(section, quantity, "", key, yes ? 1.0 : 0.0, "", std::move(source));
}

// QT_TRANSLATE_NOOP only marks the text for translation and yields the English literal unchanged,
// so the sheet itself holds English.
const char* const kEntered = QT_TRANSLATE_NOOP("CalculationSheet", "entered");
const char* const kSetting = QT_TRANSLATE_NOOP("CalculationSheet", "a setting of the balancing");

// The water of a circuit given by heat load: its mean temperature and c_p and density there.
void AddWaterLines(SheetSection& s, const Circuit& circuit, const SystemData& system) {
    // By the formula on this line, a supply of 80 C and a difference of 20 K give 70 C. The
    // circuit's difference counts here, which need not be the system's supply less return.
    const double mean = CircuitMeanTemperature(circuit, system);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Mean temperature"), "T_m", "T_mean", mean, "C",
        "T_m = T_s \u2212 \u0394T / 2");
    // Heat capacity is taken at the mean temperature and the inlet pressure, while density below
    // depends on temperature alone; hence the two different sources.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Specific heat capacity"), "c_p", "c_p",
        WaterHeatCapacity(mean, system.inletPressure), "J/(kg K)",
        QT_TRANSLATE_NOOP("CalculationSheet", "IAPWS-IF97 region 1 at T_m and p1"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Density"), "\u03c1", "rho", WaterDensity(mean),
        "kg/m3", QT_TRANSLATE_NOOP("CalculationSheet", "saturated liquid water at T_m (IAPWS)"));
}

SheetSection SystemSection(const CircuitList& list, const BalancingResult& result,
                           const Circuit& circuit) {
    const SystemData& system = list.system;
    SheetSection s{"system", QT_TRANSLATE_NOOP("CalculationSheet", "System"), {}, {}};
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Supply temperature"), "T_s", "T_supply",
        system.supplyTemperature, "C", kEntered);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Return temperature"), "T_r", "T_return",
        system.returnTemperature, "C", kEntered);
    // A flow entered directly needs no water properties, and without a positive difference there
    // is no meaningful mean temperature. AddFlowLines makes the same two distinctions.
    if (circuit.fromHeatLoad && CircuitTemperatureDifference(circuit, system) > 0.0)
        AddWaterLines(s, circuit, system);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Absolute inlet pressure at the valves"), "p1",
        "p1", system.inletPressure, "bar", kEntered);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Least drop of a balancing valve"), "\u0394p_min",
        "dp_min", KPaOf(system.settings.minValveDrop), "kPa", kSetting);
    // An index that is negative or beyond the list names no circuit. The sign is tested before the
    // cast, because -1 would turn into a huge unsigned number.
    const bool indexKnown = result.indexCircuit >= 0 &&
                            static_cast<std::size_t>(result.indexCircuit) < list.circuits.size();
    // The head is worked in one of two directions. Given a pump head of 60 kPa and a common drop
    // of 20, H is 40; otherwise a largest D of 30 and a least valve drop of 3 make H 33, and the
    // pump head becomes 53.
    if (system.pumpHeadGiven) {
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Header differential pressure"), "H", "H",
            KPaOf(result.headerDrop), "kPa",
            QT_TRANSLATE_NOOP("CalculationSheet",
                              "given: H = p_pump \u2212 \u0394p_common (the pump head entered)"));
    } else {
        const std::string index =
            indexKnown ? list.circuits[static_cast<std::size_t>(result.indexCircuit)].name : "-";
        AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Header differential pressure"), "H",
                    "H", KPaOf(result.headerDrop), "kPa",
                    Composed(QT_TRANSLATE_NOOP("CalculationSheet",
                                               "computed: H = D + \u0394p_min of the index "
                                               "circuit %1 (the largest D)"),
                             {index}));
    }
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Common drop of plant and mains"),
        "\u0394p_common", "dp_common", KPaOf(system.commonDrop), "kPa", kEntered);
    // The figure comes from the result in both cases; only its source changes, since a given head
    // is an input and a computed one follows from H.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pump head"), "p_pump", "pump_head",
        KPaOf(result.pumpHead), "kPa",
        system.pumpHeadGiven ? kEntered : "p_pump = H + \u0394p_common");
    return s;
}

// The design flow: given, or carried by the heat load.
void AddFlowLines(SheetSection& s, const Circuit& circuit, const SystemData& system,
                  const CircuitResult& c) {
    // Both kinds of circuit show the flow held in the result, so the sheet agrees with what the
    // balancing used.
    if (!circuit.fromHeatLoad) {
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Design flow"), "Q", "Q", c.flow, "m3/h",
            kEntered);
        return;
    }
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Heat load"), "\u03a6", "load", circuit.heatLoad,
        "W", kEntered);
    const double difference = CircuitTemperatureDifference(circuit, system);
    // A positive difference of the circuit's own counts as entered; otherwise the line names the
    // system's, so 80 C supply and 60 C return give 20 K.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Temperature difference"), "\u0394T", "dT",
        difference, "K",
        circuit.temperatureDifference > 0.0 ? kEntered : "\u0394T = T_s \u2212 T_r");
    // Written as a negation so that NaN is caught too. The mass flow divides by this difference,
    // so the design flow is listed as missing with its reason instead.
    if (!(difference > 0.0)) {
        AddMissing(s, QT_TRANSLATE_NOOP("CalculationSheet", "Design flow"), "Q", "Q", "m3/h", "",
                   QT_TRANSLATE_NOOP("CalculationSheet", "no temperature difference"));
        return;
    }
    const double mean = CircuitMeanTemperature(circuit, system);
    // For 12000 W and 20 K, with c_p near 4190, this is about 0.143 kg/s; at a density near 978
    // kg/m3 the design flow is then about 0.527 m3/h.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Mass flow"), "\u1e41", "m_dot",
        MassFlowFromHeatLoad(circuit.heatLoad, difference, mean, system.inletPressure), "kg/s",
        "\u1e41 = \u03a6 / (c_p\u00b7\u0394T)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Design flow"), "Q", "Q", c.flow, "m3/h",
        "Q = 3600\u00b7\u1e41 / \u03c1");
}

// D: the circuit and its control valve.
void AddDropLines(SheetSection& s, const Circuit& circuit, const CircuitResult& c) {
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Circuit drop without its valves"), "\u0394p_c",
        "dp_circuit", KPaOf(c.circuitDrop), "kPa",
        QT_TRANSLATE_NOOP("CalculationSheet", "entered (pipes, terminal unit, fittings)"));
    // With no control valve D is the circuit's drop alone, and the Kvs and valve drop lines are
    // left out rather than shown as zero.
    if (!c.hasControlValve) {
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Drop without the balancing valve"), "D", "D",
            KPaOf(c.dropWithoutValve), "kPa",
            QT_TRANSLATE_NOOP("CalculationSheet", "D = \u0394p_c (no control valve)"));
        return;
    }
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Control valve Kvs"), "Kvs", "Kvs",
        circuit.controlValveKvs, "m3/h", kEntered);
    // The formula yields bar, and the line shows kPa: a flow of 2 through a Kvs of 4 gives 0.25
    // bar, written as 25. Added to a circuit drop of 20 kPa, that makes D 45.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Control valve drop, open"), "\u0394p_cv",
        "dp_control_valve", KPaOf(c.controlValveDrop), "kPa", "\u0394p_cv = (Q / Kvs)\u00b2");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Drop without the balancing valve"), "D", "D",
        KPaOf(c.dropWithoutValve), "kPa", "D = \u0394p_c + (Q / Kvs)\u00b2");
}

const char* ChoiceSource(CircuitResult::Choice choice) {
    switch (choice) {
        case CircuitResult::Choice::Recommended:
            return QT_TRANSLATE_NOOP("CalculationSheet",
                                     "the recommendation for the valve's duty (balancing series)");
        case CircuitResult::Choice::Smallest:
            return QT_TRANSLATE_NOOP("CalculationSheet",
                                     "the smallest size that passes the duty (none recommended)");
        // Fixed leaves the switch for the return below it, so every path gives a text. With no
        // default case, a compiler can warn about a choice added later.
        case CircuitResult::Choice::Fixed:
            break;
    }
    return QT_TRANSLATE_NOOP("CalculationSheet", "fixed by the engineer");
}

// The balancing valve: its drop and Kv, size and setting, and the flow at that setting.
void AddValveLines(SheetSection& s, const SystemData& system, const CircuitResult& c) {
    // Reached only when D is not at or above H, as the root in the Kv formula needs a positive
    // drop. A flow of 2 at 25 kPa, or 0.25 bar, needs a Kv of 2 / 0.5 = 4.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Balancing valve drop"), "\u0394p_b", "dp_b",
        KPaOf(c.valveDrop), "kPa", "\u0394p_b = H \u2212 D");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Required flow coefficient"), "Kv", "Kv",
        c.kvRequired, "m3/h", "Kv = Q / \u221a\u0394p_b (\u0394p_b in bar)");
    // The drop and the Kv stay on the sheet to show which duty found no size; everything after
    // this depends on a size and is left out.
    if (!c.hasValve) {
        AddMissing(s, QT_TRANSLATE_NOOP("CalculationSheet", "Nominal size"), "DN", "DN", "", "",
                   QT_TRANSLATE_NOOP("CalculationSheet", "no size fits"));
        return;
    }
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Nominal size"), "DN", "DN", c.size, "",
        ChoiceSource(c.choice));
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Opening for Kv"), "o", "opening",
                c.opening, "",
                Composed(QT_TRANSLATE_NOOP("CalculationSheet", "Kv table of DN %1, linear"),
                         {std::to_string(c.size)}));
    // The opening meets the required Kv exactly, but the handwheel takes tenths: 4.37 becomes 4.4.
    // That rounding is why the Kv and the flow are given again at the setting.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Handwheel setting"), "s", "setting", c.setting,
        "", QT_TRANSLATE_NOOP("CalculationSheet", "o rounded to 0.1, within 1.0 ... 9.0"));
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Kv at the setting"), "Kv_s", "Kv_s",
                c.kvAtSetting, "m3/h",
                Composed(QT_TRANSLATE_NOOP("CalculationSheet", "Kv table of DN %1 at s, linear"),
                         {std::to_string(c.size)}));
    // D / Q² and 1 / Kv_s² are resistances in series, driven by H. With H 0.5 bar, D 0.25 bar, Q 2
    // and Kv_s 4.2 they sum to about 0.1192, so the flow is about 2.05 and the deviation about
    // +2.4 %.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Flow at the setting"), "Q\u2032", "Q_at_setting",
        c.flowAtSetting, "m3/h",
        "Q\u2032 = \u221a(H / (D / Q\u00b2 + 1 / Kv_s\u00b2)) (H, D in bar)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Deviation from the design flow"), "\u03b4",
        "deviation", c.deviation, "%", "\u03b4 = (Q\u2032 / Q \u2212 1)\u00b7100");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Tolerance"), "\u00b1\u03b4_max", "tolerance",
        system.settings.tolerance, "%",
        QT_TRANSLATE_NOOP("CalculationSheet", "a setting: a warning beyond it"));
}

void AddAuthorityLines(SheetSection& s, const SystemData& system, const CircuitResult& c) {
    // Authority belongs to the control valve, so without one its warning limits would have nothing
    // to apply to.
    if (!c.hasControlValve) return;
    // A control valve drop of 25 kPa under an H of 50 kPa gives 0.5.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Control valve authority"), "N", "authority",
        c.authority, "", "N = (Q / Kvs)\u00b2 / H");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Authority, warning below"), "N_low",
        "authority_low", system.settings.authorityLow, "", kSetting);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Authority, stronger warning below"), "N_very_low",
        "authority_very_low", system.settings.authorityVeryLow, "", kSetting);
}

SheetSection CircuitSection(const CircuitList& list, const BalancingResult& result,
                            std::size_t row) {
    // Neither index is checked here; CircuitCalculationSheet tests the row against both lists
    // before calling.
    const Circuit& circuit = list.circuits[row];
    const CircuitResult& c = result.circuits[row];
    SheetSection s{"circuit",
                   "",
                   {},
                   Composed(QT_TRANSLATE_NOOP("CalculationSheet", "Circuit %1"), {circuit.name})};
    // The title is filled from the stored pattern, so the English text and the form used for
    // translation cannot drift apart.
    s.title = FilledText(s.titleForm);
    AddFlowLines(s, circuit, list.system, c);
    AddDropLines(s, circuit, c);
    // The row is made signed, rather than the index unsigned, so a negative index matches no row.
    const bool index = static_cast<int>(row) == result.indexCircuit;
    AddYesNo(s, QT_TRANSLATE_NOOP("CalculationSheet", "Index circuit"), "index", index,
             index ? QT_TRANSLATE_NOOP("CalculationSheet",
                                       "yes: the largest D of the system, which sets H")
                   : QT_TRANSLATE_NOOP("CalculationSheet", "no: its D lies below the largest"));
    // A D of 45 kPa against an H of 40 leaves nothing for the balancing valve to take up. Equality
    // belongs here too, because a drop of zero would put a zero under the fraction in Kv = Q /
    // √Δp_b.
    if (c.dropWithoutValve >= result.headerDrop) {
        AddMissing(s, QT_TRANSLATE_NOOP("CalculationSheet", "Balancing valve drop"), "\u0394p_b",
                   "dp_b", "kPa", "\u0394p_b = H \u2212 D",
                   QT_TRANSLATE_NOOP("CalculationSheet", "none: D \u2265 H"));
    } else {
        AddValveLines(s, list.system, c);
    }
    // Authority depends on the control valve's drop and H, not on the balancing valve, so these
    // lines follow in either case.
    AddAuthorityLines(s, list.system, c);
    return s;
}

SheetSection WarningSection(const Circuit& circuit, const SystemData& system,
                            const CircuitResult& c) {
    SheetSection s{"warnings", QT_TRANSLATE_NOOP("CalculationSheet", "Warnings"), {}, {}};
    for (const CircuitWarning& w : c.warnings) {
        // A warning has no figure, so kNone fills that place and its full wording goes where other
        // lines give their source.
        Add(s,
            IsCircuitError(w.issue) ? QT_TRANSLATE_NOOP("CalculationSheet", "Error")
                                    : QT_TRANSLATE_NOOP("CalculationSheet", "Warning"),
            "", "", sheet_lines::kNone, "", CircuitWarningText(w, circuit.name, system));
    }
    // An explicit line tells a circuit without warnings from a section that was never filled.
    if (c.warnings.empty())
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "None"), "", "", sheet_lines::kNone, "", "");
    return s;
}

// The balancing valve's duty as the sizing run took it, and its size's sheet.
CalculationSheet ValveSheet(const SystemData& system, const CircuitResult& c,
                            const NoiseTableSet& tables) {
    SheetRequest request;
    bool noiseChecked = false;
    // If no sizing input can be made, the sheet returned has no sections, and the caller's loop
    // then adds nothing. The noise flag is required by the call but not used here.
    if (!BalancingValveInput(c, system, request.input, noiseChecked)) return CalculationSheet();
    request.size = c.size;
    // The valve's sheet is worked at the exact opening for the required Kv, not at the rounded
    // handwheel setting.
    request.opening = c.opening;
    request.typed.pressureDrop = FormatG(KPaOf(c.valveDrop), 6) + " kPa";
    request.typed.flow = FormatG(c.flow, 6) + " m3/h";
    // The catalogue and the noise tables share one index, so the size's position finds its table.
    // If that table is not loaded, the request keeps its initial table values.
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        if (g_valveCatalogue[i].m_nSize == c.size && tables.tables[i].loaded)
            request.tableValues = tables.tables[i].values;
    }
    return SizeCalculationSheet(request);
}

}  // namespace

CalculationSheet CircuitCalculationSheet(const CircuitList& list, const BalancingResult& result,
                                         std::size_t row, const NoiseTableSet& tables) {
    CalculationSheet sheet;
    // The title is made before the row is checked, so a row outside the list gets an empty name
    // instead of reading past the end.
    const std::string name = row < list.circuits.size() ? list.circuits[row].name : std::string();
    sheet.titleForm =
        Composed(QT_TRANSLATE_NOOP("CalculationSheet", "Calculation sheet: circuit %1"), {name});
    sheet.title = FilledText(sheet.titleForm);
    // Both lists are tested because the sections index each of them; a row missing from either
    // gives a sheet with a title and no sections.
    if (row >= list.circuits.size() || row >= result.circuits.size()) return sheet;
    const Circuit& circuit = list.circuits[row];
    const CircuitResult& c = result.circuits[row];
    sheet.sections.push_back(SystemSection(list, result, circuit));
    sheet.sections.push_back(CircuitSection(list, result, row));
    sheet.sections.push_back(WarningSection(circuit, list.system, c));
    if (!c.hasValve) return sheet;
    // The loop keeps the temporary sheet alive until it ends, and nothing else uses that sheet, so
    // its sections can be moved out instead of copied.
    for (SheetSection& section : ValveSheet(list.system, c, tables).sections) {
        // The valve's own sheet begins where the balancing hands it its duty.
        if (section.key == "duty") {
            section.title = QT_TRANSLATE_NOOP("CalculationSheet", "The balancing valve's duty");
            // The old pattern is cleared along with the title, otherwise a translated screen could
            // still show the replaced heading. The key stays "duty".
            section.titleForm = {};
        }
        sheet.sections.push_back(std::move(section));
    }
    return sheet;
}
