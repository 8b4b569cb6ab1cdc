#include "document/SizingSession.h"

#include "document/ValveDuty.h"
#include "engine/Catalogue.h"
#include "engine/Units.h"

namespace {

const char kRangeMessage[] = "Please enter a number between %1 and %2.";

}  // namespace

class SizingSession::Collector : public SizingReceiver {
public:
    explicit Collector(SizingSession& session) : m_session(session) {}
    void OnNoiseDataMissing() override { m_session.m_noiseDataMissing = true; }
    void OnNoiseDataDamaged(const char* path) override {
        m_session.m_damagedNoiseFiles.emplace_back(path);
    }
    void OnSizingResult(const SizingResult& result) override {
        SizingSession& s = m_session;
        if (s.m_rowCount == s.m_rows.size()) {
            s.m_rows.emplace_back();
            s.m_results.emplace_back();
        }
        if (!BuildResultRow(result, s.m_duty, s.m_dutyTexts, s.m_rows[s.m_rowCount])) return;
        s.m_results[s.m_rowCount] = result;
        ++s.m_rowCount;
    }

private:
    SizingSession& m_session;
};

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
    m_noiseDataMissing = false;
    m_damagedNoiseFiles.clear();
    m_rowCount = 0;
    m_recommendedRow = -1;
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
    m_recommendedRow =
        ::RecommendedRow(m_results.data(), m_rowCount, m_input.noiseOption, m_duty.series);
}

bool SizingSession::Run(const EnteredDuty& duty, const char* dataDir) {
    if (!Prepare(duty)) return false;
    Collector collector(*this);
    RunSizing(m_input, collector, dataDir);
    Finish();
    return true;
}

bool SizingSession::Run(const EnteredDuty& duty, const NoiseTableSet& tables) {
    if (!Prepare(duty)) return false;
    Collector collector(*this);
    RunSizing(m_input, collector, tables);
    Finish();
    return true;
}

CValveRecord SizingSession::RecordOf(std::size_t row) const {
    CValveRecord record = m_rows[row].record;
    record.m_duty = ValveDutyOf(m_results[row], m_duty);
    return record;
}

int SizingSession::RowOfSize(int size) const {
    for (std::size_t i = 0; i < m_rowCount; ++i) {
        if (m_results[i].size == size) return static_cast<int>(i);
    }
    return -1;
}

RowAssessmentWords SizingSession::Assessment(std::size_t row) const {
    const int recommendedSize = m_recommendedRow >= 0 ? m_results[m_recommendedRow].size : 0;
    return AssessRow(m_results[row], m_input.noiseOption, m_duty.series, recommendedSize);
}

NoSizeReason SizingSession::NothingPasses() const {
    if (!m_hasRun || !m_accepted || m_rowCount > 0) return NoSizeReason::None;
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
    request.rows = m_results.data();
    request.rowCount = m_rowCount;
    request.noiseOption = m_input.noiseOption;
    request.showCv = ShowsCv();
    if (selectedRow >= 0 && static_cast<std::size_t>(selectedRow) < m_rowCount)
        request.chosenSize = m_results[static_cast<std::size_t>(selectedRow)].size;
    return request;
}
