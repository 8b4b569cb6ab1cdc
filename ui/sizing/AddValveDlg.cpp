#include "ui/sizing/AddValveDlg.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <memory>

#include "document/Quelm2Doc.h"
#include "document/RecordDuty.h"
#include "document/SizedValveTexts.h"
#include "document/UnitSystem.h"
#include "engine/Recommendation.h"
#include "engine/ShownFigures.h"
#include "engine/UnitTable.h"
#include "engine/Units.h"
#include "platform/core/InstalledFiles.h"
#include "platform/core/NumberText.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"
#include "ui/sheet/CalculationSheetDlg.h"
#include "ui/sizing/ResultListRow.h"
#include "ui/sizing/SizingNotes.h"

CAddValveDlg::CAddValveDlg(CQuelm2Doc* document, QWidget* parent)
    : QDialog(parent),
      m_pDocument(document),
      m_strDataFolder(QString::fromStdString(NoiseDataDirectory())) {
    CreateControls();
    OnInitDialog();
    ConnectChartSignals();
}

CAddValveDlg::~CAddValveDlg() {
    // Rows go while the dialog is whole, so no selection signal reaches it half destroyed.
    DeleteAllResultRows();
    m_listResults->selectionModel()->disconnect(this);
}

bool CAddValveDlg::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CAddValveDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, m_comboFlowUnit, m_duty.flowUnit);
    DDX_CBIndex(pDX, m_comboInletPressureUnit, m_nInletPressureUnit);
    DDX_CBIndex(pDX, m_comboTemperatureUnit, m_duty.temperatureUnit);
    DDX_CBIndex(pDX, m_comboPressureDropUnit, m_duty.pressureDropUnit);
    DDX_CBIndex(pDX, m_comboKvUnit, m_nKvUnit);
    // Every field is read in both modes; one that cannot be edited never refuses the exchange.
    DDX_Text(pDX, m_editPressureDrop, m_duty.pressureDrop);
    DDX_Text(pDX, m_editFlow, m_duty.flow);
    DDX_Text(pDX, m_editInletPressure, m_duty.inletPressure);
    DDX_Text(pDX, m_editTemperature, m_duty.temperature);
    const bool cv = m_nKvUnit == kKvUnitCv;
    DDX_Text(pDX, m_editKv, cv ? m_duty.cv : m_duty.kv);
    // The session's rule, the command line's too: a Cv is judged as the Kv it stands for.
    EnteredDuty typed = m_duty;
    typed.useParameters = false;
    typed.cvEntered = cv;
    const DutyProblem problem = SizingSession::CheckCoefficient(typed);
    DDV_InRange(pDX, problem.field == DutyField::None, problem.low, problem.high);
    if (cv && pDX->m_bSaveAndValidate && !pDX->Failed()) m_duty.kv = KvFromCv(m_duty.cv);
    ExchangeControlValve(pDX);
}

void CAddValveDlg::OnInitDialog() {
    // Each item's index is its unit code (the inlet pressure's list has its own order).
    const std::pair<QComboBox*, UnitUse> unitLists[] = {
        {m_comboInletPressureUnit, UnitUse::InletPressure},
        {m_comboTemperatureUnit, UnitUse::Temperature},
        {m_comboPressureDropUnit, UnitUse::PressureDrop},
        {m_comboFlowUnit, UnitUse::Flow},
        {m_comboKvUnit, UnitUse::FlowCoefficient}};
    for (const auto& [combo, use] : unitLists) {
        for (int i = 0; const UnitRow* unit = UnitAtListIndex(use, i); ++i)
            combo->addItem(QCoreApplication::translate("CAddValveDlg", ListItem(use, *unit)));
    }
    m_comboUnitSystem->addItems({tr("SI"), tr("US customary")});
    RestoreUnits();
    UpdateData(false);
    ConnectUnitLists();
    ShowControlValveUnits();

    // Opening the dialog makes the executable's folder the current one, as it always has; the
    // noise correction files no longer depend on it (see DataFolder).
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    SetNoiseInputsEnabled(false);
    m_buttonAddValve->setEnabled(false);
    SetInputMode(true);

    const int width = m_listResults->maximumViewportSize().width() / 2 - 10;
    m_listResults->setHeaderLabels({tr("Valve size"), tr("Opening")});
    m_listResults->setColumnWidth(0, width);
    m_listResults->setColumnWidth(1, width);

    m_duty.series = Balancing;
    m_radioBalancingSeries->setChecked(true);
    EnableControlValveInputs();

    UpdateData(false);
}

void CAddValveDlg::SetInputMode(bool bParameters) {
    m_duty.useParameters = bParameters;
    m_editPressureDrop->setEnabled(bParameters);
    m_comboPressureDropUnit->setEnabled(bParameters);
    m_editFlow->setEnabled(bParameters);
    m_comboFlowUnit->setEnabled(bParameters);
    m_editKv->setEnabled(!bParameters);
    m_comboKvUnit->setEnabled(!bParameters);
    // Checking one button of an exclusive pair unchecks the other.
    (bParameters ? m_radioValveParameters : m_radioUseFlowCoefficient)->setChecked(true);
    m_checkNoise->setEnabled(bParameters);
    if (!bParameters)
        SetNoiseInputsEnabled(false);
    else if (m_checkNoise->isChecked())
        SetNoiseInputsEnabled(true);
    EnableControlValveInputs();
}

bool CAddValveDlg::IsNoiseOptionInForce() const {
    return m_editInletPressure->isEnabledTo(this);
}

void CAddValveDlg::SetNoiseInputsEnabled(bool enable) {
    m_editInletPressure->setEnabled(enable);
    m_comboInletPressureUnit->setEnabled(enable);
    m_editTemperature->setEnabled(enable);
    m_comboTemperatureUnit->setEnabled(enable);
}

void CAddValveDlg::OnNoiseCavitation() {
    // The inputs follow the check mark itself, so a change that arrives twice or from
    // outside a click can never leave them out of step with it.
    SetNoiseInputsEnabled(m_duty.useParameters && m_checkNoise->isChecked());
}

void CAddValveDlg::OnValveParameters() {
    SetInputMode(true);
}

void CAddValveDlg::OnUseFlowCoefficient() {
    SetInputMode(false);
}

void CAddValveDlg::OnBalancingSeries() {
    m_radioBalancingSeries->setChecked(true);
    m_duty.series = Balancing;
    EnableControlValveInputs();
}

void CAddValveDlg::OnControlSeries() {
    m_radioControlSeries->setChecked(true);
    m_duty.series = Control;
    EnableControlValveInputs();
}

void CAddValveDlg::OnCalculateValves() {
    DeleteAllResultRows();
    BeginChartRun();
    m_buttonAddValve->setEnabled(false);
    m_buttonSheet->setEnabled(false);
    m_labelRequiredKv->clear();
    m_labelNoSize->hide();
    if (!UpdateData(true)) return;

    const bool accepted =
        m_session.Run(CurrentDuty(), QFile::encodeName(m_strDataFolder).constData());
    // The records show the computed Kv; the Kv field keeps what was typed.
    m_duty.kv = m_session.Input().kv;
    if (!accepted) {
        ShowRunNotes();
        ShowErrorMessage(this, tr("Check the input values"));
        return;
    }

    SetResultColumns(m_session.Input().noiseOption);
    if (m_session.NoiseDataMissing()) ShowErrorMessage(this, tr("Data file not found!"));
    for (std::size_t row = 0; row < m_session.RowCount(); ++row)
        AddResultRow(row);
    FitControlValveColumns();
    // One message for the whole run, however many files are damaged.
    if (!m_session.DamagedNoiseFiles().empty()) {
        QStringList paths;
        for (const std::string& path : m_session.DamagedNoiseFiles())
            paths << QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
        ShowErrorMessage(this, tr("Data file damaged:\n%1").arg(paths.join(QLatin1Char('\n'))));
    }
    FinishChartRun();
    ShowRunNotes();
}

EnteredDuty CAddValveDlg::CurrentDuty() const {
    EnteredDuty duty = m_duty;
    duty.noiseOption = IsNoiseOptionInForce();
    duty.inletPressureUnit = InletPressureUnitCode(m_nInletPressureUnit);
    duty.cvEntered = !m_duty.useParameters && m_nKvUnit == kKvUnitCv;
    return duty;
}

std::vector<SizingResult> CAddValveDlg::RunResults() const {
    if (!HasCalculated()) return {};
    return std::vector<SizingResult>(m_session.Results(),
                                     m_session.Results() + m_session.RowCount());
}

void CAddValveDlg::OnResultItemChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    if (!selected.isEmpty())
        m_buttonAddValve->setEnabled(true);
    else if (!deselected.isEmpty() && !m_listResults->selectionModel()->hasSelection())
        m_buttonAddValve->setEnabled(false);
    m_buttonSheet->setEnabled(m_listResults->selectionModel()->hasSelection());
}

void CAddValveDlg::OnCalculationSheet() {
    const int row = SelectedResultRow();
    if (row < 0 || !HasCalculated() || row >= static_cast<int>(m_session.RowCount())) return;
    SheetRequest request;
    request.input = m_session.Input();
    request.size = m_session.Result(row).size;
    request.opening = m_session.Result(row).opening;
    request.inletPressureUnit = InletPressureUnitCode(m_nInletPressureUnit);
    SetRequestCircuit(request, m_session.Duty());
    if (const CValveRecord* record = ResultRowRecord(m_listResults->topLevelItem(row)))
        request.typed = TypedDutyOf(*record);
    // Not in the list yet, the valve goes by its size.
    const QString valve = QStringLiteral("DN %1").arg(request.size);
    CCalculationSheetDlg dialog(
        SizeCalculationSheet(request, QFile::encodeName(m_strDataFolder).constData()), this,
        m_pDocument ? SheetHeaderOf(*m_pDocument, valve) : SheetHeader());
    RunModalDialog(dialog);
}

void CAddValveDlg::OnAddValve() {
    const CValveRecord* record = nullptr;
    for (int i = 0; i < m_listResults->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_listResults->topLevelItem(i);
        if (row->isSelected()) record = ResultRowRecord(row);
    }
    if (!record) return;
    bool taken = false;
    if (m_addValveHook)
        taken = m_addValveHook(*record);
    else if (m_pDocument)
        taken = m_pDocument->AddValve(*record);
    else
        return;
    if (!taken) ShowErrorMessage(this, tr("Too many valves!"));
}

void CAddValveDlg::BeginEdit(const CValveRecord& record, ValveHook replace) {
    // A valve sized here is filled from the numbers it was sized with; any other from its
    // texts, which hold a Kv.
    const NoiseMethod chosenMethod = m_duty.noiseMethod;
    const EnteredDuty duty = DutyToResize(record);
    m_duty = duty;
    FillControlValveFields(duty);
    m_nInletPressureUnit = std::max(0, InletPressureListIndex(duty.inletPressureUnit));
    m_nKvUnit = duty.cvEntered ? kKvUnitCv : kKvUnitKv;
    // A valve sized with the noise check is worked out again by the method it was sized
    // with, which its project remembers; the user's own choice in the settings stays.
    if (record.m_duty && record.m_duty->noiseOption) {
        const QSignalBlocker keepSetting(m_comboNoiseMethod);
        m_comboNoiseMethod->setCurrentIndex(static_cast<int>(m_duty.noiseMethod));
    } else {
        m_duty.noiseMethod = chosenMethod;
    }
    m_bEditing = true;
    UpdateData(false);
    m_checkNoise->setChecked(duty.noiseOption);
    SetInputMode(duty.useParameters);
    if (duty.useParameters) SetNoiseInputsEnabled(duty.noiseOption);
    if (duty.series == Control)
        OnControlSeries();
    else
        OnBalancingSeries();
    setWindowTitle(tr("Edit valve"));
    m_buttonAddValve->setText(tr("Replace valve"));
    m_addValveHook = std::move(replace);
    // The rows for the valve's duty at once, with its present size chosen, so that the
    // engineer starts from what is listed.
    OnCalculateValves();
    const QList<QTreeWidgetItem*> current =
        m_listResults->findItems(QString::number(ValveSize(record)), Qt::MatchExactly, 0);
    if (!current.isEmpty()) m_listResults->setCurrentItem(current.first());
}

void CAddValveDlg::OnResultDeleteAllItems() {
    for (int i = 0; i < m_listResults->topLevelItemCount(); ++i) {
        if (m_listResults->topLevelItem(i)->type() == CResultListRow::kType)
            static_cast<CResultListRow*>(m_listResults->topLevelItem(i))->FreeRecord();
    }
}

void CAddValveDlg::DeleteAllResultRows() {
    OnResultDeleteAllItems();
    m_listResults->clear();
}

void CAddValveDlg::done(int result) {
    // The units of a new valve are the user's choice; an edited valve's come from its record.
    if (!m_bEditing) SaveUnits();
    // The rows and their records live no longer than the dialog's run.
    DeleteAllResultRows();
    QDialog::done(result);
}

void CAddValveDlg::ConnectChartSignals() {
    connect(m_listResults->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAddValveDlg::chartInputChanged);
    connect(this, &CAddValveDlg::chartInputChanged, this, &CAddValveDlg::EmitChartRequest);
}

void CAddValveDlg::EmitChartRequest() {
    if (!HasCalculated()) {
        ChartRequest request;
        request.series = m_nRunSeries;
        emit chartRequestChanged(request, tr("Calculate valves to see the duty on the curves."));
        return;
    }
    emit chartRequestChanged(m_session.Chart(SelectedResultRow()), QString());
}

int CAddValveDlg::SelectedResultRow() const {
    const QList<QTreeWidgetItem*> selected = m_listResults->selectedItems();
    return selected.isEmpty() ? -1 : m_listResults->indexOfTopLevelItem(selected.first());
}

void CAddValveDlg::BeginChartRun() {
    m_session.Clear();
    emit chartInputChanged();
}

void CAddValveDlg::FinishChartRun() {
    m_nRunSeries = m_session.Duty().series;
    MarkResultRows();
    emit chartInputChanged();
}

void CAddValveDlg::ShowRunNotes() {
    const bool accepted = m_session.Accepted();
    m_labelRequiredKv->setText(
        accepted ? RequiredKvNote(m_session.RequiredKv(), m_session.ShowsCv()) : QString());
    const bool empty = accepted && m_listResults->topLevelItemCount() == 0;
    m_labelNoSize->setText(empty ? NoSizeNote(m_session) : QString());
    m_labelNoSize->setVisible(empty);
    if (empty) m_labelNoSize->raise();
    ShowControlValveNote();
}
