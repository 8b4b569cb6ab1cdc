// The sizing dialog's controls at the template's places (dialog units), their Tab order and
// their connections.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "platform/qt/DialogUnits.h"
#include "platform/qt/Translations.h"
#include "ui/sizing/AddValveDlg.h"
#include "ui/sizing/SizingNotes.h"

namespace {

// A drop-down list's template height includes its dropped-down list; closed, it is as tall
// as the edit fields beside it.
constexpr int kDropDownClosedHeight = 14;
// The template's 315 dialog units and the control valve's room beside them.
constexpr int kControlValveLeft = 313;
constexpr int kControlValveWidth = 114;
constexpr int kDialogWidth = kControlValveLeft + kControlValveWidth + 6;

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

}  // namespace

void CAddValveDlg::CreateControls() {
    setWindowTitle(tr("Add new valve"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    const DialogUnits du(this->font());
    // Wider than the template: the control valve's circuit sits to the right of it.
    setFixedSize(du.size(kDialogWidth, 257));

    // Created in template order, which is also the Tab order.
    m_buttonAddValve =
        Place(new QPushButton(tr("Add valve"), this), du, "addValveButton", 7, 236, 50, 14);
    m_buttonClose = Place(new QPushButton(tr("Close"), this), du, "closeButton", 256, 236, 50, 14);
    m_buttonClose->setDefault(true);
    // Beside the template's buttons, in the free space of their row.
    m_buttonSheet =
        Place(new QPushButton(tr("Calculation sheet..."), this), du, nullptr, 61, 236, 66, 14);
    m_buttonSheet->setObjectName(QStringLiteral("calculationSheetButton"));
    m_buttonSheet->setEnabled(false);
    // The unit column sits a little right of the template's 250, so that "Abs. input
    // pressure" in German ("Eintrittsdruck (absolut)") has room before it.
    QLabel* inletPressureUnit = AddStatic(this, du, tr("Unit"), 257, 15, 13, 8);
    QLabel* temperatureUnit = AddStatic(this, du, tr("Unit"), 257, 50, 13, 8);
    m_comboInletPressureUnit =
        AddDropDown(this, du, "inletPressureUnitCombo", tr("Abs. input pressure unit"), 257, 25);
    m_comboTemperatureUnit =
        AddDropDown(this, du, "temperatureUnitCombo", tr("Temperature unit"), 257, 60);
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
    CreateControlValveControls(du);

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
                                      m_comboNoiseMethod,
                                      m_editCircuitDrop,
                                      m_editMinFlow,
                                      m_editMaxFlow};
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

void CAddValveDlg::CreateControlValveControls(const DialogUnits& du) {
    const int x = kControlValveLeft;
    auto* box = AddGroupBox(this, du, x, 5, kControlValveWidth, 118);
    box->setTitle(tr("Control valve in its circuit"));
    box->setObjectName(QStringLiteral("controlValveBox"));
    const struct {
        QString label;
        const char* name;
        QLineEdit** edit;
        QLabel** unit;
        int y;
    } fields[] = {
        {tr("Circuit pressure drop"), "circuitDropEdit", &m_editCircuitDrop,
         &m_labelCircuitDropUnit, 17},
        {tr("Minimum flow"), "minFlowEdit", &m_editMinFlow, &m_labelMinFlowUnit, 47},
        {tr("Maximum flow"), "maxFlowEdit", &m_editMaxFlow, &m_labelMaxFlowUnit, 77},
    };
    for (const auto& f : fields) {
        QLabel* label = AddStatic(this, du, f.label, x + 7, f.y, kControlValveWidth - 14, 8);
        *f.edit = AddEdit(this, du, f.name, f.label, x + 7, f.y + 10);
        (*f.edit)->setPlaceholderText(tr("optional"));
        *f.unit = AddStatic(this, du, QString(), x + 51, f.y + 13, kControlValveWidth - 58, 8);
        label->setBuddy(*f.edit);
    }
    m_labelCircuitDropUnit->setObjectName(QStringLiteral("circuitDropUnitLabel"));
    m_labelMinFlowUnit->setObjectName(QStringLiteral("minFlowUnitLabel"));
    m_labelMaxFlowUnit->setObjectName(QStringLiteral("maxFlowUnitLabel"));
    m_editCircuitDrop->setToolTip(
        tr("The drop across the rest of the circuit the valve controls "
           "(coil, pipes, fittings) at the flow; with it each row shows "
           "the valve's authority"));
    m_editMinFlow->setToolTip(tr("The smallest load's flow: the row shows the opening it needs"));
    m_editMaxFlow->setToolTip(tr("The largest load's flow: the row shows the opening it needs"));
    // Under the box, beside the result list: what the recommendation of a control valve is.
    m_labelControlNote = AddStatic(this, du, QString(), x, 128, kControlValveWidth, 99);
    m_labelControlNote->setObjectName(QStringLiteral("controlNoteLabel"));
    m_labelControlNote->setWordWrap(true);
    m_labelControlNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CAddValveDlg::CreateNoteControls(const DialogUnits& du) {
    // In free room the template leaves, its controls where they are: the required Kv under the
    // Kv box, the noise method in the button row between "Calculation sheet..." and "Close",
    // its label just above it.
    m_labelRequiredKv = AddStatic(this, du, QString(), 7, 128, 110, 8);
    m_labelRequiredKv->setObjectName(QStringLiteral("requiredKvLabel"));
    // Wide enough to show "correction tables (VDMA 24422)" whole, in German too.
    QLabel* method = AddStatic(this, du, tr("Noise level by:"), 131, 228, 122, 8);
    m_comboNoiseMethod = AddDropDown(this, du, nullptr, tr("Noise level by"), 131, 236);
    m_comboNoiseMethod->setObjectName(QStringLiteral("noiseMethodCombo"));
    m_comboNoiseMethod->resize(du.size(122, kDropDownClosedHeight).width(),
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
