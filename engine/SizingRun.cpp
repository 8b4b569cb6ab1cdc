/*
 * Collects what one sizing run reports through callbacks into a list that can be kept and indexed.
 * Each run builds a collector, which empties the results of the run before, lets RunSizing fill in
 * the rows and the noise file notes, and picks the recommended row last, because that choice needs
 * the complete list.
 */
#include "engine/SizingRun.h"

#include "engine/Recommendation.h"

bool IsListableResult(const SizingResult& result) {
    // Comparisons with NaN are false, so `> 0.0` turns NaN away as well.
    return result.size > 0 && result.opening > 0.0 && result.cavitation > 0.0;
}

class SizingRun::Collector : public SizingReceiver {
public:
    explicit Collector(SizingRun& run) : m_run(run) { m_run.Clear(); }
    void OnNoiseDataMissing() override { m_run.m_noiseDataMissing = true; }
    void OnNoiseDataDamaged(const char* path) override {
        m_run.m_damagedNoiseFiles.emplace_back(path);
    }
    void OnSizingResult(const SizingResult& result) override {
        if (IsListableResult(result)) m_run.m_rows.push_back(result);
    }

private:
    SizingRun& m_run;
};

void SizingRun::Clear() {
    m_rows.clear();
    m_recommendedRow = -1;
    m_noiseDataMissing = false;
    m_damagedNoiseFiles.clear();
}

void SizingRun::Run(const SizingInput& input, int series, const char* dataDir) {
    Collector collector(*this);
    RunSizing(input, collector, dataDir);
    Finish(input, series);
}

void SizingRun::Run(const SizingInput& input, int series, const NoiseTableSet& tables) {
    Collector collector(*this);
    RunSizing(input, collector, tables);
    Finish(input, series);
}

void SizingRun::Finish(const SizingInput& input, int series) {
    // The leading :: reaches the free function; without it the name would find the member, which
    // takes no arguments.
    m_recommendedRow = ::RecommendedRow(m_rows.data(), m_rows.size(), input.noiseOption, series);
}

int SizingRun::RowOfSize(int size) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].size == size) return static_cast<int>(i);
    }
    return -1;
}
