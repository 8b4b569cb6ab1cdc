#include "document/SizingSession.h"

#include <algorithm>
#include <cmath>

#include "document/ValveDuty.h"
#include "engine/Catalogue.h"
#include "engine/Units.h"
#include "platform/core/TranslatableText.h"

namespace {

const char kRangeMessage[] = "Please enter a number between %1 and %2.";
// The control valve's circuit: shown by the sizing dialog in the user's language.
const char* const kCircuitDropNegative =
    QT_TRANSLATE_NOOP("CAddValveDlg", "The circuit pressure drop cannot be negative.");
const char* const kCircuitDropMissing = QT_TRANSLATE_NOOP(
    "CAddValveDlg",
    "Enter the circuit pressure drop too, or leave the minimum and maximum flow empty.");
const char* const kMinFlowRange = QT_TRANSLATE_NOOP(
    "CAddValveDlg", "The minimum flow must be greater than 0 and not above the flow.");
const char* const kMaxFlowRange =
    QT_TRANSLATE_NOOP("CAddValveDlg", "The maximum flow must not be below the flow.");
const char kAuthorityRange[] = "Please enter a number greater than %1 and at most %2.";

DutyProblem Problem(DutyField field, const char* message, double low = 0.0, double high = 0.0) {
    return DutyProblem{field, message, low, high};
}

}  // namespace

DutyProblem SizingSession::CheckCoefficient(const EnteredDuty& duty) {
    DutyProblem problem;
    if (duty.useParameters) return problem;
    // A Cv is judged as the Kv it stands for, so that a Cv and its Kv are taken alike by the
    // dialog and the command line; the limits are named in Cv, rounded inwards.
    const double kv = duty.cvEntered ? KvFromCv(duty.cv) : duty.kv;
    const double slack = duty.cvEntered ? 1e-9 * kMaxKv : 0.0;
    if (kv >= kMinKv - slack && kv <= kMaxKv + slack) return problem;
    problem.field = DutyField::FlowCoefficient;
    problem.message = kRangeMessage;
    problem.low = duty.cvEntered ? kMinCv : kMinKv;
    problem.high = duty.cvEntered ? kMaxCv : kMaxKv;
    return problem;
}

DutyProblem SizingSession::CheckControl(const EnteredDuty& duty) {
    const ControlEntry& c = duty.control;
    if (duty.series != Control || !duty.useParameters) return DutyProblem();
    if (!c.circuitDropGiven) {
        return c.minFlowGiven || c.maxFlowGiven
                   ? Problem(DutyField::CircuitDrop, kCircuitDropMissing)
                   : DutyProblem();
    }
    if (!(c.circuitDrop >= 0.0) || !std::isfinite(c.circuitDrop))
        return Problem(DutyField::CircuitDrop, kCircuitDropNegative);
    const double flow = FlowToM3h(duty.flow, duty.flowUnit);
    // A flow of the range equal to the flow in another unit may come back a hair off it.
    const double slack = 1e-9 * flow;
    if (c.minFlowGiven) {
        const double minFlow = FlowToM3h(c.minFlow, c.minFlowUnit);
        if (!(minFlow > 0.0) || !(minFlow <= flow + slack))
            return Problem(DutyField::MinFlow, kMinFlowRange);
    }
    if (c.maxFlowGiven) {
        const double maxFlow = FlowToM3h(c.maxFlow, c.maxFlowUnit);
        if (!(maxFlow >= flow - slack) || !std::isfinite(maxFlow))
            return Problem(DutyField::MaxFlow, kMaxFlowRange);
    }
    if (!(c.minAuthority > 0.0 && c.minAuthority <= 1.0))
        return Problem(DutyField::MinAuthority, kAuthorityRange, 0.0, 1.0);
    return DutyProblem();
}

void SizingSession::Clear() {
    m_hasRun = false;
    m_accepted = false;
    m_refused = DutyValue::None;
    m_run.Clear();
    m_hasCircuit = false;
    m_circuitRecommended = -1;
}

bool SizingSession::Prepare(const EnteredDuty& duty) {
    Clear();
    m_hasRun = true;
    m_duty = duty;
    if (m_duty.cvEntered && !m_duty.useParameters) m_duty.kv = KvFromCv(m_duty.cv);
    m_input = SizingInputOf(m_duty);
    m_accepted = PrepareSizingInput(m_input);
    if (!m_accepted) {
        m_refused = DutyValueOutOfRange(m_input);
        return false;
    }
    // A circuit the checks refuse is refused with the duty, never left out in silence.
    if (CheckControl(m_duty).field != DutyField::None) {
        m_accepted = false;
        return false;
    }
    // The records show the Kv the run works with: with pressure drop and flow, the computed one.
    m_duty.kv = m_input.kv;
    m_hasCircuit = ControlDutyOf(m_duty, m_input, m_circuit);
    // Flows of the range equal to the flow count as it, not as a hair past it.
    if (m_hasCircuit) {
        m_circuit.minFlow = std::min(m_circuit.minFlow, m_circuit.designFlow);
        if (m_circuit.maxFlow > 0.0)
            m_circuit.maxFlow = std::max(m_circuit.maxFlow, m_circuit.designFlow);
    }
    BuildDutyTexts(m_duty, m_dutyTexts);
    return true;
}

void SizingSession::Finish() {
    // The rows' texts, in storage kept from run to run.
    const std::size_t count = m_run.RowCount();
    if (m_rows.size() < count) m_rows.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        BuildResultRow(m_run.Row(i), m_duty, m_dutyTexts, m_rows[i]);
    if (!m_hasCircuit) return;
    if (m_circuitFigures.size() < count) m_circuitFigures.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SizingResult& row = m_run.Row(i);
        m_circuitFigures[i] = ControlValveFigures(*CatalogueSize(row.size), row.opening, m_circuit);
    }
    m_circuitRecommended =
        RecommendedControlRow(m_run.Rows(), m_circuitFigures.data(), count, m_input.noiseOption);
}

int SizingSession::RecommendedRow() const {
    return m_hasCircuit ? m_circuitRecommended : m_run.RecommendedRow();
}

int SizingSession::NearestCircuitRow() const {
    if (!m_hasCircuit || m_circuitRecommended >= 0) return -1;
    return NearestControlRow(m_run.Rows(), m_circuitFigures.data(), m_run.RowCount(),
                             m_input.noiseOption);
}

bool SizingSession::Run(const EnteredDuty& duty, const char* dataDir) {
    if (!Prepare(duty)) return false;
    m_run.Run(m_input, m_duty.series, dataDir);
    Finish();
    return true;
}

bool SizingSession::Run(const EnteredDuty& duty, const NoiseTableSet& tables) {
    if (!Prepare(duty)) return false;
    m_run.Run(m_input, m_duty.series, tables);
    Finish();
    return true;
}

CValveRecord SizingSession::RecordOf(std::size_t row) const {
    // The texts made from the numbers the valve keeps, the note as the row worked it out.
    return SizedValveRecord(ValveDutyOf(m_run.Row(row), m_duty), m_rows[row].record.m_strNotes);
}

RowAssessmentWords SizingSession::Assessment(std::size_t row) const {
    const int recommended = RecommendedRow();
    const int recommendedSize = recommended >= 0 ? m_run.Row(recommended).size : 0;
    return AssessRow(m_run.Row(row), m_input.noiseOption, m_duty.series, recommendedSize,
                     m_hasCircuit);
}

NoSizeReason SizingSession::NothingPasses() const {
    if (!m_hasRun || !m_accepted || m_run.RowCount() > 0) return NoSizeReason::None;
    for (const CValveSize& size : g_valveCatalogue) {
        if (size.OpeningForKv(m_input.kv) != -1.0) return NoSizeReason::PressureTemperature;
    }
    return NoSizeReason::KvBeyondCatalogue;
}

void SizingSession::CatalogueRange(double& smallest, double& largest) {
    CatalogueKvRange(smallest, largest);
}

ChartRequest SizingSession::Chart(int selectedRow) const {
    ChartRequest request;
    request.series = m_duty.series;
    if (!m_hasRun || !m_accepted) return request;
    request.kv = m_input.kv;
    request.rows = m_run.Rows();
    request.rowCount = m_run.RowCount();
    request.noiseOption = m_input.noiseOption;
    request.showCv = ShowsCv();
    request.hasCircuit = m_hasCircuit;
    request.circuit = m_circuit;
    if (selectedRow >= 0 && static_cast<std::size_t>(selectedRow) < m_run.RowCount())
        request.chosenSize = m_run.Row(static_cast<std::size_t>(selectedRow)).size;
    return request;
}
