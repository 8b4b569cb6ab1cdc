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

namespace {

// A drop-down list's template height includes its dropped-down list; closed, it is as tall
// as the edit fields beside it.
constexpr int kDropDownClosedHeight = 14;

// Controls are found by an object name that says what they are ("pressureDropEdit").
template <typename Control>
Control* Place(Control* control, const DialogUnits& du, const char* name, int x, int y, int width,
               int height) {
    if (name) control->setObjectName(QLatin1String(name));
    du.place(control, x, y, width, height);
    return control;
}

QLabel* AddStatic(QWidget* dialog, const DialogUnits& du, const QString& text, int x, int y,
                  int width, int height) {
    return Place(new QLabel(text, dialog), du, nullptr, x, y, width, height);
}

QGroupBox* AddGroupBox(QWidget* dialog, const DialogUnits& du, int x, int y, int width,
                       int height) {
    auto* box = Place(new QGroupBox(dialog), du, nullptr, x, y, width, height);
    // A frame only: the controls it frames are the dialog's, and stay above it.
    box->lower();
    return box;
}

QLineEdit* AddEdit(QWidget* dialog, const DialogUnits& du, const char* id, const QString& name,
                   int x, int y) {
    auto* edit = Place(new QLineEdit(dialog), du, id, x, y, 40, 14);
    edit->setAccessibleName(name);
    return edit;
}

QComboBox* AddDropDown(QWidget* dialog, const DialogUnits& du, const char* id, const QString& name,
                       int x, int y) {
    auto* combo = Place(new QComboBox(dialog), du, id, x, y, 40, kDropDownClosedHeight);
    combo->setAccessibleName(name);
    return combo;
}

QRadioButton* AddRadio(QWidget* dialog, const DialogUnits& du, const char* id, const QString& text,
                       int x, int y, int width) {
    auto* radio = Place(new QRadioButton(text, dialog), du, id, x, y, width, 10);
    // Some of them sit on a group box's frame line, which must not show through the text.
    radio->setAutoFillBackground(true);
    return radio;
}

// Tab stops at the checked button of a radio pair, as dialogs have always done; the arrow
// keys then choose within the pair.
void KeepTabStopOnCheckedButton(QButtonGroup* group) {
    auto update = [group] {
        const QList<QAbstractButton*> buttons = group->buttons();
        QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : buttons.value(0);
        for (QAbstractButton* button : buttons)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, update);
    update();
}

// The engine's assessment words, for the translation tools; shown through tr() below.
[[maybe_unused]] constexpr const char* kAssessmentWords[] = {
    QT_TRANSLATE_NOOP("CAddValveDlg", "coarse setting"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "setting below %1"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "good setting"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "little reserve"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "heavy cavitation"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "cavitation"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "no cavitation"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "no noise data"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "noise 35 dB(A) or more"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "below 35 dB(A)"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "a smaller size fits"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "choked flow"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "beyond the method's range"),
};

// The marks that the cavitation cell carries after its figure.
constexpr const char* kCavitationMarks[] = {
    QT_TRANSLATE_NOOP("CAddValveDlg", " (heavy cavitation!)"),
    QT_TRANSLATE_NOOP("CAddValveDlg", " (cavitation!)"),
};

}  // namespace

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

void CAddValveDlg::CreateControls() {
    setWindowTitle(tr("Add new valve"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    const DialogUnits du(this->font());
    setFixedSize(du.size(315, 257));

    // Created in template order, which is also the Tab order.
    m_buttonAddValve =
        Place(new QPushButton(tr("Add valve"), this), du, "addValveButton", 7, 236, 50, 14);
    m_buttonClose = Place(new QPushButton(tr("Close"), this), du, "closeButton", 256, 236, 50, 14);
    m_buttonClose->setDefault(true);
    // Beside the template's buttons, in the free space of their row.
    m_buttonSheet =
        Place(new QPushButton(tr("Calculation sheet..."), this), du, nullptr, 63, 236, 72, 14);
    m_buttonSheet->setObjectName(QStringLiteral("calculationSheetButton"));
    m_buttonSheet->setEnabled(false);
    QLabel* inletPressureUnit = AddStatic(this, du, tr("Unit"), 250, 15, 13, 8);
    QLabel* temperatureUnit = AddStatic(this, du, tr("Unit"), 250, 50, 13, 8);
    m_comboInletPressureUnit =
        AddDropDown(this, du, "inletPressureUnitCombo", tr("Abs. input pressure unit"), 250, 25);
    m_comboTemperatureUnit =
        AddDropDown(this, du, "temperatureUnitCombo", tr("Temperature unit"), 250, 60);
    AddGroupBox(this, du, 165, 5, 141, 75);
    QLabel* inletPressure = AddStatic(this, du, tr("Abs. input pressure"), 180, 15, 62, 8);
    QLabel* temperature = AddStatic(this, du, tr("Temperature"), 180, 50, 50, 8);
    m_editInletPressure =
        AddEdit(this, du, "inletPressureEdit", tr("Abs. input pressure"), 180, 25);
    m_editTemperature = AddEdit(this, du, "temperatureEdit", tr("Temperature"), 180, 60);
    m_checkNoise = Place(new QCheckBox(tr("Noise/Cavitation"), this), du, "noiseCavitationCheck",
                         180, 5, 65, 10);
    m_checkNoise->setAutoFillBackground(true);
    AddGroupBox(this, du, 5, 5, 144, 75);
    m_editPressureDrop = AddEdit(this, du, "pressureDropEdit", tr("Pressure drop"), 19, 25);
    QLabel* pressureDrop = AddStatic(this, du, tr("Pressure drop"), 19, 15, 50, 8);
    QLabel* pressureDropUnit = AddStatic(this, du, tr("Unit"), 87, 15, 13, 8);
    m_comboPressureDropUnit =
        AddDropDown(this, du, "pressureDropUnitCombo", tr("Pressure drop unit"), 87, 25);
    m_editFlow = AddEdit(this, du, "flowEdit", tr("Flow"), 19, 60);
    QLabel* flow = AddStatic(this, du, tr("Flow"), 19, 50, 35, 8);
    m_comboFlowUnit = AddDropDown(this, du, "flowUnitCombo", tr("Flow unit"), 87, 60);
    QLabel* flowUnit = AddStatic(this, du, tr("Unit"), 87, 50, 13, 8);
    m_listResults = Place(new QTreeWidget(this), du, "resultList", 7, 140, 299, 87);
    m_listResults->setAccessibleName(tr("Results"));
    m_buttonCalculate = Place(new QPushButton(tr("Calculate valves"), this), du, "calculateButton",
                              243, 119, 63, 14);
    m_radioValveParameters =
        AddRadio(this, du, "valveParametersRadio", tr("Valve parameters"), 10, 5, 69);
    AddGroupBox(this, du, 5, 85, 106, 40);
    m_radioUseFlowCoefficient =
        AddRadio(this, du, "flowCoefficientRadio", tr("Use flow coefficient"), 10, 85, 80);
    QLabel* kv = AddStatic(this, du, tr("Kv - value"), 21, 95, 40, 8);
    m_editKv = AddEdit(this, du, "kvEdit", tr("Kv - value"), 21, 105);
    // Beside the Kv field, in the room its frame leaves: whether the value is a Kv or a Cv.
    QLabel* kvUnit = AddStatic(this, du, tr("Unit"), 65, 95, 13, 8);
    m_comboKvUnit = AddDropDown(this, du, nullptr, tr("Flow coefficient unit"), 65, 105);
    m_comboKvUnit->setObjectName(QStringLiteral("kvUnitCombo"));
    m_radioBalancingSeries = AddRadio(this, du, "balancingSeriesRadio",
                                      tr("Quelm balancing valve series A and B"), 119, 89, 181);
    m_radioControlSeries = AddRadio(this, du, "controlSeriesRadio",
                                    tr("Quelm control valve series C and D"), 119, 100, 171);
    // Below the series, left of "Calculate valves": one choice that sets every unit field.
    QLabel* unitSystem = AddStatic(this, du, tr("Unit system"), 119, 122, 36, 8);
    m_comboUnitSystem =
        Place(new QComboBox(this), du, nullptr, 157, 119, 80, kDropDownClosedHeight);
    m_comboUnitSystem->setObjectName(QStringLiteral("unitSystemCombo"));
    m_comboUnitSystem->setAccessibleName(tr("Unit system"));
    CreateNoteControls(du);

    // The template was drawn for the English texts: a longer translation grows to the right
    // rather than being cut off.
    if (CurrentLanguage() != QLatin1String("en")) {
        for (QWidget* control : findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QCheckBox*>(control) &&
                !qobject_cast<QRadioButton*>(control))
                continue;
            const int needed = control->sizeHint().width();
            if (needed > control->width()) control->resize(needed, control->height());
        }
    }

    inletPressureUnit->setBuddy(m_comboInletPressureUnit);
    temperatureUnit->setBuddy(m_comboTemperatureUnit);
    inletPressure->setBuddy(m_editInletPressure);
    temperature->setBuddy(m_editTemperature);
    pressureDrop->setBuddy(m_editPressureDrop);
    pressureDropUnit->setBuddy(m_comboPressureDropUnit);
    flow->setBuddy(m_editFlow);
    flowUnit->setBuddy(m_comboFlowUnit);
    kv->setBuddy(m_editKv);
    kvUnit->setBuddy(m_comboKvUnit);
    unitSystem->setBuddy(m_comboUnitSystem);

    const QList<QWidget*> tabOrder = {m_buttonAddValve,
                                      m_buttonSheet,
                                      m_buttonClose,
                                      m_comboInletPressureUnit,
                                      m_comboTemperatureUnit,
                                      m_editInletPressure,
                                      m_editTemperature,
                                      m_checkNoise,
                                      m_editPressureDrop,
                                      m_comboPressureDropUnit,
                                      m_editFlow,
                                      m_comboFlowUnit,
                                      m_listResults,
                                      m_buttonCalculate,
                                      m_radioValveParameters,
                                      m_radioUseFlowCoefficient,
                                      m_editKv,
                                      m_comboKvUnit,
                                      m_radioBalancingSeries,
                                      m_radioControlSeries,
                                      m_comboUnitSystem,
                                      m_comboNoiseMethod};
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);

    // The two radio pairs are independent of each other.
    m_groupMode = new QButtonGroup(this);
    m_groupMode->addButton(m_radioValveParameters);
    m_groupMode->addButton(m_radioUseFlowCoefficient);
    m_groupSeries = new QButtonGroup(this);
    m_groupSeries->addButton(m_radioBalancingSeries);
    m_groupSeries->addButton(m_radioControlSeries);
    KeepTabStopOnCheckedButton(m_groupMode);
    KeepTabStopOnCheckedButton(m_groupSeries);

    m_listResults->setRootIsDecorated(false);
    m_listResults->setItemsExpandable(false);
    m_listResults->setUniformRowHeights(true);
    m_listResults->setAllColumnsShowFocus(true);
    m_listResults->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listResults->header()->setStretchLastSection(false);
    m_listResults->header()->setSectionsMovable(false);
    m_listResults->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Show the selection as clearly when the list does not have the focus.
    QPalette palette = m_listResults->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    m_listResults->setPalette(palette);

    // The check box and the radio pairs follow their state however it changes (mouse,
    // keyboard, an accessibility client's Toggle action), not only on a click.
    connect(m_checkNoise, &QCheckBox::toggled, this, &CAddValveDlg::OnNoiseCavitation);
    connect(m_buttonCalculate, &QPushButton::clicked, this, &CAddValveDlg::OnCalculateValves);
    connect(m_radioValveParameters, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) OnValveParameters();
    });
    connect(m_radioUseFlowCoefficient, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) OnUseFlowCoefficient();
    });
    connect(m_listResults->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAddValveDlg::OnResultItemChanged);
    connect(m_buttonAddValve, &QPushButton::clicked, this, &CAddValveDlg::OnAddValve);
    connect(m_buttonSheet, &QPushButton::clicked, this, &CAddValveDlg::OnCalculationSheet);
    connect(m_radioBalancingSeries, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) OnBalancingSeries();
    });
    connect(m_radioControlSeries, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) OnControlSeries();
    });
    connect(m_buttonClose, &QPushButton::clicked, this, &QDialog::reject);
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
    if (m_nKvUnit == kKvUnitCv) {
        DDX_Text(pDX, m_editKv, m_duty.cv);
        DDV_MinMaxDouble(pDX, m_duty.cv, kMinCv, kMaxCv);
        if (pDX->m_bSaveAndValidate && !pDX->Failed()) m_duty.kv = KvFromCv(m_duty.cv);
    } else {
        DDX_Text(pDX, m_editKv, m_duty.kv);
        DDV_MinMaxDouble(pDX, m_duty.kv, kMinKv, kMaxKv);
    }
}

void CAddValveDlg::OnInitDialog() {
    // The US customary units follow the original ones, so that each item's index stays its
    // unit code; the inlet pressure is absolute (psia), and a head of water is a drop only.
    const QStringList pressureUnits = {QStringLiteral("bar"), QStringLiteral("kPa"),
                                       QStringLiteral("Pa")};
    m_comboInletPressureUnit->addItems(pressureUnits);
    m_comboInletPressureUnit->addItem(tr("psia"));
    // Added later, after the indices already kept in the settings (InletPressureUnitCode).
    m_comboInletPressureUnit->addItems(
        {QStringLiteral("mbar"), tr("psig"), tr("bar g"), tr("kPa g")});
    m_comboTemperatureUnit->addItems({QStringLiteral("Celsius"), QStringLiteral("Kelvin")});
    m_comboTemperatureUnit->addItem(tr("°F"));
    m_comboPressureDropUnit->addItems(pressureUnits);
    m_comboPressureDropUnit->addItems({tr("psi"), tr("ft H2O")});
    m_comboPressureDropUnit->addItems({QStringLiteral("mbar"), tr("m H2O")});
    m_comboFlowUnit->addItems({QStringLiteral("m3/h"), QStringLiteral("dm3/s")});
    m_comboFlowUnit->addItems({tr("gpm"), tr("l/s")});
    m_comboFlowUnit->addItem(tr("l/h"));
    m_comboKvUnit->addItems({tr("Kv"), tr("Cv")});
    m_comboUnitSystem->addItems({tr("SI"), tr("US customary")});
    RestoreUnits();
    UpdateData(false);
    ConnectUnitLists();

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
}

void CAddValveDlg::OnControlSeries() {
    m_radioControlSeries->setChecked(true);
    m_duty.series = Control;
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

void CAddValveDlg::SetResultColumns(bool noiseOption) {
    const int clientWidth = m_listResults->maximumViewportSize().width();
    const int width = clientWidth / (noiseOption ? 4 : 2) - 10;
    // In German the control series' opening is a percentage, the balancing series' a preset.
    QStringList headings = {tr("Valve size"), m_duty.series == Control
                                                  ? tr("Opening", "control series")
                                                  : tr("Opening")};
    if (noiseOption) headings << tr("Noise") << tr("Cavitation");
    m_listResults->setColumnCount(headings.size());
    m_listResults->setHeaderLabels(headings);
    for (int column = 0; column < headings.size(); ++column)
        m_listResults->setColumnWidth(column, width);
    // The last column takes whatever the others leave.
    if (noiseOption) m_listResults->setColumnWidth(3, clientWidth - 3 * width);
}

EnteredDuty CAddValveDlg::CurrentDuty() const {
    EnteredDuty duty = m_duty;
    duty.noiseOption = IsNoiseOptionInForce();
    duty.inletPressureUnit = InletPressureUnitCode(m_nInletPressureUnit);
    duty.cvEntered = !m_duty.useParameters && m_nKvUnit == kKvUnitCv;
    return duty;
}

namespace {

const QString kUnitKeys[] = {
    QStringLiteral("Sizing/PressureDropUnit"), QStringLiteral("Sizing/FlowUnit"),
    QStringLiteral("Sizing/InletPressureUnit"), QStringLiteral("Sizing/TemperatureUnit"),
    QStringLiteral("Sizing/KvUnit")};

}  // namespace

void CAddValveDlg::ConnectUnitLists() {
    const std::array<QComboBox*, 5> lists = UnitLists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        m_shownUnits[i] = lists[i]->currentIndex();
        connect(lists[i], &QComboBox::currentIndexChanged, this,
                [this, i](int) { OnUnitChanged(static_cast<int>(i)); });
    }
    connect(m_comboUnitSystem, &QComboBox::activated, this, &CAddValveDlg::OnUnitSystem);
    ShowUnitSystem();
}

void CAddValveDlg::OnUnitChanged(int field) {
    QComboBox* list = UnitLists()[static_cast<std::size_t>(field)];
    const int from = m_shownUnits[static_cast<std::size_t>(field)];
    const int to = list->currentIndex();
    m_shownUnits[static_cast<std::size_t>(field)] = to;
    QLineEdit* const edits[] = {m_editPressureDrop, m_editFlow, m_editInletPressure,
                                m_editTemperature, m_editKv};
    QLineEdit* edit = edits[field];
    // The number already typed is the same quantity in the new unit: 15 kPa becomes 0.15 bar.
    // A field that holds no number is left for the exchange to judge.
    std::string text = edit->text().toStdString();
    std::string whole;
    std::string decimal;
    // Nor is a number that German can read two ways ("15.000"): the exchange asks about it.
    if (DecimalCommaAccepted()) {
        if (ReadsAsThousands(text, whole, decimal)) text.clear();
        text = WithDecimalPoint(text);
    }
    double value = 0.0;
    const std::size_t f = static_cast<std::size_t>(field);
    if (from >= 0 && to >= 0 && from != to && ParseDialogNumber(text, value)) {
        // A number this conversion wrote and nobody changed since goes on from its full value,
        // so that switching back and forth comes back to what was typed.
        if (edit->text() == m_convertedTexts[f]) value = m_convertedValues[f];
        m_convertedValues[f] = ConvertFieldValue(static_cast<FieldUnit>(field), value, from, to);
        m_convertedTexts[f] = ShownNumber(FormatG(m_convertedValues[f], 6));
        edit->setText(m_convertedTexts[f]);
    }
    ShowUnitSystem();
}

void CAddValveDlg::OnUnitSystem(int index) {
    if (index < 0) return;
    FieldUnits units;
    const std::array<QComboBox*, 5> lists = UnitLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        units[i] = lists[i]->currentIndex();
    units = UnitsOfSystem(static_cast<UnitSystem>(index), units);
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->setCurrentIndex(units[i]);
}

void CAddValveDlg::ShowUnitSystem() {
    FieldUnits units;
    const std::array<QComboBox*, 5> lists = UnitLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        units[i] = lists[i]->currentIndex();
    UnitSystem system = UnitSystem::Si;
    // Units of both systems side by side show no system.
    m_comboUnitSystem->setCurrentIndex(SystemOfUnits(units, system) ? static_cast<int>(system)
                                                                    : -1);
}

std::array<QComboBox*, 5> CAddValveDlg::UnitLists() const {
    return {m_comboPressureDropUnit, m_comboFlowUnit, m_comboInletPressureUnit,
            m_comboTemperatureUnit, m_comboKvUnit};
}

void CAddValveDlg::RestoreUnits() {
    QSettings settings;
    int* const units[] = {&m_duty.pressureDropUnit, &m_duty.flowUnit, &m_nInletPressureUnit,
                          &m_duty.temperatureUnit, &m_nKvUnit};
    const std::array<QComboBox*, 5> lists = UnitLists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        bool ok = false;
        const int unit = settings.value(kUnitKeys[i]).toInt(&ok);
        if (ok && unit >= 0 && unit < lists[i]->count()) *units[i] = unit;
    }
    m_duty.noiseMethod = ChosenNoiseMethod();
    m_comboNoiseMethod->setCurrentIndex(static_cast<int>(m_duty.noiseMethod));
}

void CAddValveDlg::SaveUnits() const {
    QSettings settings;
    const std::array<QComboBox*, 5> lists = UnitLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        settings.setValue(kUnitKeys[i], lists[i]->currentIndex());
}

void CAddValveDlg::AddResultRow(std::size_t index) {
    const ResultRowTexts& texts = m_session.Row(index);
    // The valve keeps the duty as it was typed, so that it is sized again from the same numbers.
    auto* row = new CResultListRow(std::make_unique<CValveRecord>(m_session.RecordOf(index)));
    const int cells = std::min(texts.cellCount, m_listResults->columnCount());
    for (int column = 0; column < cells; ++column)
        row->setText(column, ShownCell(texts.cells[column]));
    m_listResults->addTopLevelItem(row);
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
        m_listResults->findItems(QString::fromStdString(record.m_strSize), Qt::MatchExactly, 0);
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

void CAddValveDlg::MarkResultRows() {
    const int rows =
        std::min<int>(m_listResults->topLevelItemCount(), static_cast<int>(m_session.RowCount()));
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem* row = m_listResults->topLevelItem(i);
        const QString why = ShownAssessment(m_session.Assessment(static_cast<std::size_t>(i)));
        for (int column = 0; column < m_listResults->columnCount(); ++column) {
            row->setToolTip(column, why);
            row->setData(column, Qt::AccessibleDescriptionRole, why);
            if (i == m_session.RecommendedRow()) {
                QFont font = m_listResults->font();
                font.setBold(true);
                row->setFont(column, font);
            }
        }
    }
}

QString CAddValveDlg::ShownCell(const std::string& cell) {
    if (cell == kNoNoiseData) return tr("no data");
    // The cell's figure stays as written; only a cavitation mark after it is words.
    for (const char* mark : kCavitationMarks) {
        const std::size_t length = std::char_traits<char>::length(mark);
        if (cell.size() > length && cell.compare(cell.size() - length, length, mark) == 0)
            return ShownNumber(cell.substr(0, cell.size() - length)) + tr(mark);
    }
    return ShownNumber(cell);
}

QString CAddValveDlg::ShownAssessment(const RowAssessmentWords& words) {
    QStringList reasons;
    for (const AssessmentReason& reason : words.reasons) {
        const QString shown = tr(reason.words);
        reasons << (reason.value.empty() ? shown : shown.arg(QString::fromStdString(reason.value)));
    }
    QString text = reasons.join(QStringLiteral(", "));
    if (words.recommended) return tr("Recommended: %1").arg(text);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

void CAddValveDlg::CreateNoteControls(const DialogUnits& du) {
    // In free room the template leaves, its controls where they are: the required Kv under the
    // Kv box, the noise method in the button row between "Calculation sheet..." and "Close",
    // its label just above it.
    m_labelRequiredKv = AddStatic(this, du, QString(), 7, 128, 110, 8);
    m_labelRequiredKv->setObjectName(QStringLiteral("requiredKvLabel"));
    QLabel* method = AddStatic(this, du, tr("Noise level by:"), 140, 228, 110, 8);
    m_comboNoiseMethod = AddDropDown(this, du, nullptr, tr("Noise level by"), 140, 236);
    m_comboNoiseMethod->setObjectName(QStringLiteral("noiseMethodCombo"));
    m_comboNoiseMethod->resize(du.size(110, kDropDownClosedHeight).width(),
                               m_comboNoiseMethod->height());
    m_comboNoiseMethod->addItems({tr("correction tables (VDMA 24422)"), tr("IEC 60534-8-4")});
    m_comboNoiseMethod->view()->setMinimumWidth(m_comboNoiseMethod->sizeHint().width());
    method->setBuddy(m_comboNoiseMethod);
    connect(m_comboNoiseMethod, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                m_duty.noiseMethod = index == 1 ? NoiseMethod::Iec : NoiseMethod::Tables;
                KeepNoiseMethod(m_duty.noiseMethod);
            });
    // Over the empty list, where the rows would be: why there are none.
    m_labelNoSize = Place(new QLabel(this), du, nullptr, 12, 155, 289, 60);
    m_labelNoSize->setObjectName(QStringLiteral("noSizeLabel"));
    m_labelNoSize->setWordWrap(true);
    m_labelNoSize->setAlignment(Qt::AlignCenter);
    m_labelNoSize->hide();
}

void CAddValveDlg::ShowRunNotes() {
    const bool accepted = m_session.Accepted();
    m_labelRequiredKv->setText(
        accepted ? RequiredKvNote(m_session.RequiredKv(), m_session.ShowsCv()) : QString());
    const bool empty = accepted && m_listResults->topLevelItemCount() == 0;
    m_labelNoSize->setText(empty ? NoSizeNote(m_session) : QString());
    m_labelNoSize->setVisible(empty);
    if (empty) m_labelNoSize->raise();
}
