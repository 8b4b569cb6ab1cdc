#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Sizing.h"

// Whether a run's result can be listed: a catalogue size set to a positive opening with a
// positive cavitation figure (the figures of a duty that broke the arithmetic, NaN, are none).
bool IsListableResult(const SizingResult& result);

// One sizing run as every caller takes it, the sizing session and the balancing alike: the
// listable rows of a prepared input, smallest size first, the recommended row among them, and
// the noise files the run found missing or damaged. Runs again with its storage kept, so that
// a batch of duties costs no allocation per duty.
class SizingRun {
public:
    // Sizes `input` (prepared, see PrepareSizingInput) for the series (Balancing, Control),
    // with the noise correction files of `dataDir` or with `tables` read beforehand.
    void Run(const SizingInput& input, int series, const char* dataDir);
    void Run(const SizingInput& input, int series, const NoiseTableSet& tables);
    // Forgets the last run.
    void Clear();

    std::size_t RowCount() const { return m_rows.size(); }
    const SizingResult* Rows() const { return m_rows.data(); }
    const SizingResult& Row(std::size_t row) const { return m_rows[row]; }
    // Index of the row with `size` (DN), or -1.
    int RowOfSize(int size) const;
    // The recommended row (see RecommendedRow), or -1 for none.
    int RecommendedRow() const { return m_recommendedRow; }

    // No noise file was found for a size (said once), and the files read but damaged, by path.
    bool NoiseDataMissing() const { return m_noiseDataMissing; }
    const std::vector<std::string>& DamagedNoiseFiles() const { return m_damagedNoiseFiles; }

private:
    class Collector;
    void Finish(const SizingInput& input, int series);

    std::vector<SizingResult> m_rows;
    int m_recommendedRow = -1;
    bool m_noiseDataMissing = false;
    std::vector<std::string> m_damagedNoiseFiles;
};
