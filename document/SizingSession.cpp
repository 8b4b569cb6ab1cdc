#include "document/SizingSession.h"

#include "document/ValveDuty.h"
#include "engine/Catalogue.h"
#include "engine/Units.h"

namespace {

const char kRangeMessage[] = "Please enter a number between %1 and %2.";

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

void SizingSession::Clear() {
    m_hasRun = false;
    m_accepted = false;
    m_refused = DutyValue::None;
    m_run.Clear();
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
    // The records show the Kv the run works with: with pressure drop and flow, the computed one.
    m_duty.kv = m_input.kv;
    BuildDutyTexts(m_duty, m_dutyTexts);
    return true;
}

void SizingSession::Finish() {
    // The rows' texts, in storage kept from run to run.
    const std::size_t count = m_run.RowCount();
    if (m_rows.size() < count) m_rows.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        BuildResultRow(m_run.Row(i), m_duty, m_dutyTexts, m_rows[i]);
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
    const int recommended = m_run.RecommendedRow();
    const int recommendedSize = recommended >= 0 ? m_run.Row(recommended).size : 0;
    return AssessRow(m_run.Row(row), m_input.noiseOption, m_duty.series, recommendedSize);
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
    if (selectedRow >= 0 && static_cast<std::size_t>(selectedRow) < m_run.RowCount())
        request.chosenSize = m_run.Row(static_cast<std::size_t>(selectedRow)).size;
    return request;
}
