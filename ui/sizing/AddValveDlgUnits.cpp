// The sizing dialog's unit lists: a changed unit converts its field's number, the unit system
// sets them all, and the choice is kept in the settings.
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <array>
#include <string>

#include "document/UnitSystem.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"
#include "ui/sizing/AddValveDlg.h"
#include "ui/sizing/SizingNotes.h"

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
    const std::size_t f = static_cast<std::size_t>(field);
    ConvertEditNumber(edits[field], field, from, to, m_convertedValues[f], m_convertedTexts[f]);
    ConvertControlValveNumbers(field, from, to);
    ShowUnitSystem();
}

void CAddValveDlg::ConvertEditNumber(QLineEdit* edit, int field, int from, int to,
                                     double& converted, QString& convertedText) {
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
    if (from >= 0 && to >= 0 && from != to && ParseDialogNumber(text, value)) {
        // A number this conversion wrote and nobody changed since goes on from its full value,
        // so that switching back and forth comes back to what was typed.
        if (edit->text() == convertedText) value = converted;
        converted = ConvertFieldValue(static_cast<FieldUnit>(field), value, from, to);
        convertedText = ShownNumber(FormatG(converted, 6));
        edit->setText(convertedText);
    }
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
