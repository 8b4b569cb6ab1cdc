#pragma once

#include <QDialog>
#include <functional>

#include "document/CalculationSheet.h"
#include "document/CircuitList.h"
#include "document/ProjectData.h"
#include "document/ValveRecord.h"
#include "engine/Sizing.h"

class CCircuitTableModel;
class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QTableView;

// The circuits window: the project's circuits in an editable table with the system data beside
// it, a Balance button and the results as columns beside the inputs. Every change calls
// `changed` with the whole list, so that the project holds it and is marked modified.
class CCircuitsWindow : public QDialog {
    Q_OBJECT
public:
    using AddValves = std::function<bool(const std::vector<CValveRecord>&)>;
    CCircuitsWindow(const CircuitList& list, std::function<void(const CircuitList&)> changed,
                    QWidget* parent = nullptr, AddValves addValves = {});
    ~CCircuitsWindow() override;

    CCircuitTableModel& Model() { return *m_model; }
    QTableView& Table() { return *m_table; }

    // Adds the circuits of tab-separated text after the last row; false (nothing added, the
    // reason shown) when a cell is bad.
    bool PasteText(const QString& text);
    // The same for a CSV file.
    bool ImportFile(const QString& path);
    // The project data the report prints.
    void SetProjectData(const ProjectData& data) { m_project = data; }
    // The balancing report of the current figures (balanced first where rows changed).
    void OnReport();
    void OnReportPdf();
    bool SaveReportPdf(const QString& path);
    void OnBalance();
    // The valves of the selected balanced rows (every row when none is selected), handed to
    // the list; the rows edited since the balancing are balanced again first.
    void OnAddValves();
    // The rows the valves would come from.
    std::vector<int> ChosenRows() const;
    void OnPaste();
    void OnImport();
    void OnInsertRow();
    void OnRemoveRows();
    // The calculation sheet of the current circuit, shown with print and PDF; nothing when
    // its row is not balanced.
    void OnCalculationSheet();
    QAction& SheetAction() { return *m_sheetAction; }
    // The sheet of a balanced row, its warnings in the program's language.
    CalculationSheet CircuitSheet(int row);

private:
    void BuildSystemFields(QWidget* box);
    void ShowSystem();
    void TakeSystem();
    void ShowSummary();
    // Columns as wide as their figures, the warnings wrapped in what is left.
    void FitColumns();
    // The row the sheet command is for: the current one when it is balanced, else -1.
    int SheetRow() const;
    void UpdateSheetCommand();

    CCircuitTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QDoubleSpinBox* m_supply = nullptr;
    QDoubleSpinBox* m_return = nullptr;
    QDoubleSpinBox* m_inlet = nullptr;
    QDoubleSpinBox* m_minDrop = nullptr;
    QDoubleSpinBox* m_tolerance = nullptr;
    QCheckBox* m_headGiven = nullptr;
    QDoubleSpinBox* m_pumpHead = nullptr;
    QDoubleSpinBox* m_commonDrop = nullptr;
    QCheckBox* m_noise = nullptr;
    QLabel* m_summary = nullptr;
    QAction* m_sheetAction = nullptr;
    bool m_showing = false;
    NoiseTableSet m_tables;
    bool m_tablesRead = false;
    std::function<void(const CircuitList&)> m_changed;
    AddValves m_addValves;
    ProjectData m_project;
    // Balances when any row's figures are not the last balancing's; false when the system
    // cannot be balanced (said to the user), and then nothing is.
    bool BalanceIfStale();
    // Balances unless the system's water boils at the valves, which it says instead.
    bool BalanceIfAllowed();
};
