#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "document/EnteredDuty.h"
#include "document/SizingSession.h"
#include "engine/CharacteristicChart.h"
#include "engine/Sizing.h"
#include "engine/Units.h"

class CDataExchange;
class DialogUnits;
class CQuelm2Doc;
class CValveRecord;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
struct RowAssessmentWords;

// The "Add new valve" sizing dialog (template 102): the engineer enters a duty, lists the
// catalogue sizes that pass it with "Calculate valves" and adds the selected one to
// `document` with "Add valve". Every control has an object name that says what it is
// ("pressureDropEdit", "calculateButton").
class CAddValveDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKvUnitKv = 0;
    static constexpr int kKvUnitCv = 1;

    explicit CAddValveDlg(CQuelm2Doc* document, QWidget* parent = nullptr);
    ~CAddValveDlg() override;

    // Exchanges the members with the controls: into them (false) or from them with
    // validation (true). False when a field was refused; its message has been shown.
    bool UpdateData(bool saveAndValidate = true);

    // Folder of the noise correction files, found from the executable's own path ("data"
    // beside it, else the installed folder), so the current directory plays no part; a test
    // may point it at a prepared folder.
    void SetDataFolder(const QString& folder) { m_strDataFolder = folder; }
    const QString& DataFolder() const { return m_strDataFolder; }

    // What "Add valve" does with the chosen row's record: true when it was taken. Without a
    // hook the record goes straight to the document. False from the hook means a full list.
    using ValveHook = std::function<bool(const CValveRecord& record)>;
    void SetAddValveHook(ValveHook hook) { m_addValveHook = std::move(hook); }
    // Re-sizing a listed valve: the dialog is titled "Edit valve", its fields are filled from
    // the record, the rows are calculated at once with the valve's size selected, and "Add
    // valve" becomes "Replace valve", which hands the chosen row's record to `replace`.
    void BeginEdit(const CValveRecord& record, ValveHook replace);

    // The last calculation, for the characteristic chart: its duty in base units, the
    // sizing result of every row (row i is result i), the series its rows were written in,
    // and which row is recommended (-1 for none). No rows before a calculation or after a
    // refused one.
    const SizingInput& RunInput() const { return m_session.Input(); }
    std::vector<SizingResult> RunResults() const;
    int RunSeries() const { return m_nRunSeries; }
    // The last calculation was entered in US customary units: its Kv is shown with the Cv.
    bool RunShowsCv() const { return m_session.ShowsCv(); }
    int RecommendedResultRow() const { return m_session.RecommendedRow(); }
    bool HasCalculated() const { return m_session.HasRun() && m_session.Accepted(); }
    // The sizing the dialog shows.
    const SizingSession& Session() const { return m_session; }
    // Index of the selected result row, or -1.
    int SelectedResultRow() const;
    // Hands the chart what the dialog shows now (chartRequestChanged).
    void EmitChartRequest();

signals:
    // The calculation or the selected result row changed.
    void chartInputChanged();
    // The chart of the last calculation with the selected row, or before one a hint; an empty
    // caption leaves the wording to the chart.
    void chartRequestChanged(const ChartRequest& request, const QString& caption);

public:
    QCheckBox* m_checkNoise = nullptr;
    QTreeWidget* m_listResults = nullptr;
    // The duty as the fields hold it, in their units; the Kv is the one the last run took.
    EnteredDuty m_duty;
    // The inlet pressure unit's place in its list (the list's order is not the codes').
    int m_nInletPressureUnit = Bar;
    // The flow coefficient field's unit beside it: Kv (0) or Cv (1); as Cv the field's value
    // is m_duty.cv and m_duty.kv follows from it when the field is read.
    int m_nKvUnit = kKvUnitKv;

public slots:
    void OnNoiseCavitation();
    void OnCalculateValves();
    void OnValveParameters();
    void OnUseFlowCoefficient();
    void OnAddValve();
    void OnBalancingSeries();
    void OnControlSeries();
    // Shows the calculation sheet of the selected result row.
    void OnCalculationSheet();

protected:
    void DoDataExchange(CDataExchange* pDX);
    void OnInitDialog();
    void SetInputMode(bool bParameters);
    void done(int result) override;

private slots:
    void OnResultItemChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    void CreateControls();
    // A result cell and a row's assessment as the dialog shows them, in the user's language.
    static QString ShownCell(const SizingResult& result, int series, int column);
    static QString ShownAssessment(const RowAssessmentWords& words);
    // The option is in force exactly while the absolute inlet pressure field is enabled.
    bool IsNoiseOptionInForce() const;
    void SetNoiseInputsEnabled(bool enable);
    void SetResultColumns(bool noiseOption);
    void DeleteAllResultRows();
    void OnResultDeleteAllItems();
    // The duty the fields hold, with the option as it is in force.
    EnteredDuty CurrentDuty() const;
    // The units chosen last time, kept in the settings; the construction values when none.
    void RestoreUnits();
    void SaveUnits() const;
    // The unit lists in the order their settings are kept.
    std::array<QComboBox*, 5> UnitLists() const;
    // A changed unit converts the number in its field; the unit system choice sets them all
    // and shows the system the fields' units belong to (none when they are mixed).
    void ConnectUnitLists();
    void OnUnitChanged(int field);
    // Converts the number in `edit` from one unit of a field's list (FieldUnit) to another,
    // going on from `converted` where the field still shows `convertedText`, which it updates.
    static void ConvertEditNumber(QLineEdit* edit, int field, int from, int to, double& converted,
                                  QString& convertedText);
    void OnUnitSystem(int index);
    void ShowUnitSystem();
    // The chart's side of a calculation: forget the last run, then mark the recommended row
    // (bold; tooltips and accessible descriptions say what speaks for or against each row).
    void ConnectChartSignals();
    void BeginChartRun();
    void FinishChartRun();
    // One row of the session's run in the list, with the record "Add valve" stores.
    void AddResultRow(std::size_t row);
    void MarkResultRows();

    CQuelm2Doc* m_pDocument;
    QString m_strDataFolder;
    ValveHook m_addValveHook;

    SizingSession m_session;
    int m_nRunSeries = Balancing;  // of the last calculation that was accepted
    bool m_bEditing = false;

    // The notes beside the result list and the noise method's choice (SizingNotes).
    void CreateNoteControls(const DialogUnits& du);
    void ShowRunNotes();
    QLabel* m_labelRequiredKv = nullptr;
    QLabel* m_labelNoSize = nullptr;
    QComboBox* m_comboNoiseMethod = nullptr;

    // The control valve's circuit beside the template (AddValveDlgControl): the circuit's
    // pressure drop in the pressure drop's unit, the load range in the flow's unit, and the
    // note on the recommendation. Only the control series with pressure drop and flow takes
    // them.
    void CreateControlValveControls(const DialogUnits& du);
    void ExchangeControlValve(CDataExchange* pDX);
    void EnableControlValveInputs();
    void ShowControlValveUnits();
    // A changed unit list (0 pressure drop, 1 flow) converts the circuit's numbers in it.
    void ConvertControlValveNumbers(int field, int from, int to);
    // The duty's circuit in the units the fields show (Edit valve).
    void FillControlValveFields(const EnteredDuty& duty);
    // The columns a circuit adds (authority, the openings at the minimum and maximum flow where
    // given), and a row's cells in them.
    QStringList ControlValveHeadings() const;
    QStringList ControlValveCells(std::size_t row) const;
    void FitControlValveColumns();
    QString ControlValveToolTip(std::size_t row) const;
    void ShowControlValveNote();
    QLineEdit* m_editCircuitDrop = nullptr;
    QLineEdit* m_editMinFlow = nullptr;
    QLineEdit* m_editMaxFlow = nullptr;
    QLabel* m_labelCircuitDropUnit = nullptr;
    QLabel* m_labelMinFlowUnit = nullptr;
    QLabel* m_labelMaxFlowUnit = nullptr;
    QLabel* m_labelControlNote = nullptr;
    // As for the unit lists' fields: the last number a conversion wrote, and its text.
    std::array<double, 3> m_controlConverted{};
    std::array<QString, 3> m_controlConvertedTexts;

    QPushButton* m_buttonAddValve = nullptr;
    QPushButton* m_buttonClose = nullptr;
    QPushButton* m_buttonCalculate = nullptr;
    QPushButton* m_buttonSheet = nullptr;
    QComboBox* m_comboInletPressureUnit = nullptr;
    QComboBox* m_comboTemperatureUnit = nullptr;
    QComboBox* m_comboPressureDropUnit = nullptr;
    QComboBox* m_comboFlowUnit = nullptr;
    QComboBox* m_comboKvUnit = nullptr;
    QComboBox* m_comboUnitSystem = nullptr;
    std::array<int, 5> m_shownUnits{};  // the unit each field's number is in, by UnitLists()
    // The last number a unit change wrote into each field, unrounded, and the text it wrote.
    std::array<double, 5> m_convertedValues{};
    std::array<QString, 5> m_convertedTexts;
    QLineEdit* m_editInletPressure = nullptr;
    QLineEdit* m_editTemperature = nullptr;
    QLineEdit* m_editPressureDrop = nullptr;
    QLineEdit* m_editFlow = nullptr;
    QLineEdit* m_editKv = nullptr;
    QRadioButton* m_radioValveParameters = nullptr;
    QRadioButton* m_radioUseFlowCoefficient = nullptr;
    QRadioButton* m_radioBalancingSeries = nullptr;
    QRadioButton* m_radioControlSeries = nullptr;
    QButtonGroup* m_groupMode = nullptr;
    QButtonGroup* m_groupSeries = nullptr;
};
