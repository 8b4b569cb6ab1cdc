#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "document/EnteredDuty.h"
#include "document/SizedValveTexts.h"
#include "document/ValveRecord.h"
#include "engine/CharacteristicChart.h"
#include "engine/ControlValve.h"
#include "engine/Recommendation.h"
#include "engine/Sizing.h"
#include "engine/SizingRun.h"

// The entry a check of the duty speaks about.
enum class DutyField { None, FlowCoefficient, CircuitDrop, MinFlow, MaxFlow, MinAuthority };

// What is wrong with an entered duty before it is run: the field, and the message the sizing
// dialog shows for it in English ("%1" and "%2" stand for `low` and `high`), translated where
// it is shown.
struct DutyProblem {
    DutyField field = DutyField::None;
    const char* message = "";
    double low = 0.0;
    double high = 0.0;
};

// Why a run that was accepted lists no size.
enum class NoSizeReason {
    None,                 // rows were listed (or nothing has run)
    KvBeyondCatalogue,    // no size can be set to the required Kv
    PressureTemperature,  // the pressure-temperature limits leave every passing size out
};

// One sizing of an entered duty, as the sizing dialog, `quelm-cli size`, Edit valve and the
// balancing's "Add valves to list" do it: the duty in, then the run's rows as values (with the
// record texts made from them), the recommendation and its reasons, the required Kv, why no
// size is listed, and the chart's request. The run itself is a SizingRun, the one the
// balancing takes each circuit's valve from. Runs again with its storage kept, so that a batch
// of duties costs no allocation per duty.
class SizingSession {
public:
    // The flow coefficient as typed, Kv 0.1 ... 1840 m3/h or Cv 0.12 ... 2127 US gpm at 1 psi;
    // only with the coefficient entered (the mode without pressure drop and flow).
    static DutyProblem CheckCoefficient(const EnteredDuty& duty);
    // The control valve's circuit as entered, against the duty it belongs to: a circuit drop of
    // 0 or more (given whenever a flow of the load range is), a minimum flow above 0 and not
    // above the flow, a maximum flow not below it, a least authority above 0 and at most 1.
    // Only where the circuit counts (the control series with pressure drop and flow).
    static DutyProblem CheckControl(const EnteredDuty& duty);

    // Sizes `duty` with the noise correction files of `dataDir`, or with `tables` read
    // beforehand. False when the duty is refused (a value out of range, see Refused), which
    // lists nothing.
    bool Run(const EnteredDuty& duty, const char* dataDir);
    bool Run(const EnteredDuty& duty, const NoiseTableSet& tables);
    // Forgets the last run.
    void Clear();

    bool HasRun() const { return m_hasRun; }
    bool Accepted() const { return m_accepted; }
    // The value that made the run refuse the duty.
    DutyValue Refused() const { return m_refused; }
    // The duty as entered, with the Kv the run took (m3/h), and its input in base units.
    const EnteredDuty& Duty() const { return m_duty; }
    const SizingInput& Input() const { return m_input; }

    // The listed rows, smallest size first: the run's figures and the row's texts (cells and
    // record, the record keeping the duty it was sized with).
    std::size_t RowCount() const { return m_run.RowCount(); }
    const SizingResult* Results() const { return m_run.Rows(); }
    const SizingResult& Result(std::size_t row) const { return m_run.Row(row); }
    const ResultRowTexts& Row(std::size_t row) const { return m_rows[row]; }
    // The record "Add valve" stores for a row, with its kept duty.
    CValveRecord RecordOf(std::size_t row) const;
    // Index of the row with `size` (DN), or -1.
    int RowOfSize(int size) const { return m_run.RowOfSize(size); }

    // The noise files of the run: none found for a size (said once), and those read but
    // damaged, by path.
    bool NoiseDataMissing() const { return m_run.NoiseDataMissing(); }
    const std::vector<std::string>& DamagedNoiseFiles() const { return m_run.DamagedNoiseFiles(); }

    // The recommended row (-1 for none) and what speaks for and against each row. With a
    // control valve's circuit, the row of highest authority whose installed openings stay
    // within 10 ... 90 % (see RecommendedControlRow).
    int RecommendedRow() const;
    RowAssessmentWords Assessment(std::size_t row) const;

    // With a control valve's circuit: its duty in base units, each row's figures in it, and
    // when no row is recommended the one nearest to it (-1 without a circuit or rows).
    bool HasCircuit() const { return m_hasCircuit; }
    const ControlDuty& Circuit() const { return m_circuit; }
    const ControlFigures& CircuitFigures(std::size_t row) const { return m_circuitFigures[row]; }
    int NearestCircuitRow() const;

    // The Kv the duty needs (m3/h) and, when the duty is in US customary units, that the Cv
    // (US gpm at 1 psi) goes beside it.
    double RequiredKv() const { return m_input.kv; }
    bool ShowsCv() const { return UsesUsUnits(m_duty); }
    // Why an accepted run lists nothing; with KvBeyondCatalogue, the Kv range the catalogue's
    // sizes can be set to (m3/h).
    NoSizeReason NothingPasses() const;
    static void CatalogueRange(double& smallest, double& largest);

    // The characteristic chart of the run, with the row `selectedRow` (-1: none) emphasised.
    // Its row pointer stays valid until the session runs again.
    ChartRequest Chart(int selectedRow) const;

private:
    bool Prepare(const EnteredDuty& duty);
    void Finish();

    EnteredDuty m_duty;
    SizingInput m_input;
    bool m_hasRun = false;
    bool m_accepted = false;
    DutyValue m_refused = DutyValue::None;
    SizingRun m_run;
    DutyTexts m_dutyTexts;
    // The texts of the run's rows, row for row (storage kept: it may hold more).
    std::vector<ResultRowTexts> m_rows;
    bool m_hasCircuit = false;
    ControlDuty m_circuit;
    std::vector<ControlFigures> m_circuitFigures;  // row for row, storage kept
    int m_circuitRecommended = -1;
};
