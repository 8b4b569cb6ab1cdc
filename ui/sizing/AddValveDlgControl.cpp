// The sizing dialog's control valve in its circuit: the circuit's pressure drop and the load
// range beside the template's fields, the rows' authority and installed openings, their gains
// and warnings in the tool tips, and the note on the recommendation.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "document/ControlValveTexts.h"
#include "document/SizedValveTexts.h"
#include "document/UnitSystem.h"
#include "engine/Units.h"
#include "platform/qt/DataExchange.h"
#include "ui/ShownRecord.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// A figure written by the program, as the program's language writes it.
QString Shown(const std::string& figure) {
    return QString::fromStdString(RecordTextInLanguage(figure, ProgramFigureLanguage()));
}

// A composed text of the control valve's words in the program's language.
QString ShownComposed(const ComposedText& text) {
    // The pattern is translated before its figures go in, so a translation may move or repeat the
    // markers. With two arguments the loop takes i = 1, then 0, filling %2 before %1.
    QString shown = QCoreApplication::translate("ControlValve", text.pattern);
    // From the last, so that %1 never eats the start of a %10.
    for (int i = static_cast<int>(text.args.size()); i-- > 0;)
        shown.replace(QStringLiteral("%") + QString::number(i + 1), Shown(text.args[i]));
    return shown;
}

// Only the first character changes. The empty text is tested first because it has no text[0] to
// write to.
QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

// DoDataExchange calls this last, when m_duty already holds the pressure drop, the flow and their
// units, which the check below depends on.
void CAddValveDlg::ExchangeControlValve(CDataExchange* pDX) {
    ControlEntry& c = m_duty.control;
    DDX_OptionalText(pDX, m_editCircuitDrop, c.circuitDropGiven, c.circuitDrop);
    DDX_OptionalText(pDX, m_editMinFlow, c.minFlowGiven, c.minFlow);
    DDX_OptionalText(pDX, m_editMaxFlow, c.maxFlowGiven, c.maxFlow);
    // Writing to the fields ends here, and so does a read that an earlier field has already
    // refused, so that one exchange does not report a second problem.
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    // The fields are in the units of the pressure drop and the flow beside them.
    c.circuitDropUnit = m_duty.pressureDropUnit;
    c.minFlowUnit = m_duty.flowUnit;
    c.maxFlowUnit = m_duty.flowUnit;
    // The units above have to be stored first, since the check receives the whole duty and the
    // circuit's numbers mean nothing without them.
    const DutyProblem problem = SizingSession::CheckControl(m_duty);
    if (problem.field == DutyField::None) return;
    // Any problem that is not about the minimum or maximum flow is reported at the circuit's
    // pressure drop.
    pDX->PrepareEditCtrl(problem.field == DutyField::MinFlow   ? m_editMinFlow
                         : problem.field == DutyField::MaxFlow ? m_editMaxFlow
                                                               : m_editCircuitDrop);
    pDX->Fail(tr(problem.message));
}

// Both choices count, so the mode and the series handlers each call this after changing m_duty.
// Disabling a field leaves its text in place, and it is there again when the field is enabled.
void CAddValveDlg::EnableControlValveInputs() {
    const bool enable = m_duty.series == Control && m_duty.useParameters;
    for (QLineEdit* edit : {m_editCircuitDrop, m_editMinFlow, m_editMaxFlow})
        edit->setEnabled(enable);
}

void CAddValveDlg::ShowControlValveUnits() {
    // The units of the pressure drop and the flow, as the language writes them ("m³/h").
    const int pressure = m_comboPressureDropUnit->currentIndex();
    const int flow = m_comboFlowUnit->currentIndex();
    // An index of -1 means that nothing is chosen in the list, and the label is then empty. The +
    // 1 skips the suffix's first character.
    const QString pressureUnit = pressure < 0 ? QString() : ShownUnit(PressureSuffix(pressure) + 1);
    const QString flowUnit = flow < 0 ? QString() : ShownUnit(FlowSuffix(flow) + 1);
    m_labelCircuitDropUnit->setText(pressureUnit);
    m_labelMinFlowUnit->setText(flowUnit);
    m_labelMaxFlowUnit->setText(flowUnit);
}

// Each field has its own slot for the unrounded number and its text: 0 for the circuit's drop, 1
// for the minimum flow, 2 for the maximum. Sharing a slot between the two flows would let one
// overwrite the other's number. For other unit lists no number changes.
void CAddValveDlg::ConvertControlValveNumbers(int field, int from, int to) {
    if (field == kPressureDropField) {
        ConvertEditNumber(m_editCircuitDrop, field, from, to, m_controlConverted[0],
                          m_controlConvertedTexts[0]);
    } else if (field == kFlowField) {
        ConvertEditNumber(m_editMinFlow, field, from, to, m_controlConverted[1],
                          m_controlConvertedTexts[1]);
        ConvertEditNumber(m_editMaxFlow, field, from, to, m_controlConverted[2],
                          m_controlConvertedTexts[2]);
    }
    ShowControlValveUnits();
}

// BeginEdit copies the duty into m_duty before calling this, so the target units are already
// there. The fields themselves change at the UpdateData(false) that follows.
void CAddValveDlg::FillControlValveFields(const EnteredDuty& duty) {
    // The fields show the circuit in the units of the pressure drop and the flow.
    ControlEntry& c = m_duty.control;
    c = duty.control;
    // Each number is converted by way of the base unit, bar here and m³/h for the flows. Its old
    // unit is read before the lines below overwrite it; in the other order the conversion would
    // change nothing.
    c.circuitDrop =
        PressureFromBar(PressureToBar(c.circuitDrop, c.circuitDropUnit), m_duty.pressureDropUnit);
    c.circuitDropUnit = m_duty.pressureDropUnit;
    c.minFlow = FlowFromM3h(FlowToM3h(c.minFlow, c.minFlowUnit), m_duty.flowUnit);
    c.maxFlow = FlowFromM3h(FlowToM3h(c.maxFlow, c.maxFlowUnit), m_duty.flowUnit);
    c.minFlowUnit = m_duty.flowUnit;
    c.maxFlowUnit = m_duty.flowUnit;
}

// The order and conditions here must match ControlValveCells, or the figures land under the wrong
// headings. With a maximum flow but a minimum of 0, both give two entries: authority and the
// opening at maximum flow.
QStringList CAddValveDlg::ControlValveHeadings() const {
    QStringList headings;
    if (!m_session.HasCircuit()) return headings;
    headings << tr("Authority");
    if (m_session.Circuit().minFlow > 0.0) headings << tr("Opening at min. flow");
    if (m_session.Circuit().maxFlow > 0.0) headings << tr("Opening at max. flow");
    return headings;
}

QStringList CAddValveDlg::ControlValveCells(std::size_t row) const {
    QStringList cells;
    if (!m_session.HasCircuit()) return cells;
    const ControlFigures& f = m_session.CircuitFigures(row);
    cells << Shown(AuthorityCellText(f.authority));
    if (m_session.Circuit().minFlow > 0.0) cells << Shown(ControlOpeningCellText(f.openingAtMin));
    if (m_session.Circuit().maxFlow > 0.0) cells << Shown(ControlOpeningCellText(f.openingAtMax));
    return cells;
}

// The first line lists the gains, and each warning follows on a line of its own. The circuit is
// not tested here, so the caller asks only for rows of a run that has one.
QString CAddValveDlg::ControlValveToolTip(std::size_t row) const {
    const ControlFigures& f = m_session.CircuitFigures(row);
    const ControlDuty& circuit = m_session.Circuit();
    QStringList gains;
    if (circuit.minFlow > 0.0)
        gains << tr("%1 at the minimum flow").arg(Shown(GainCellText(f.gainAtMin)));
    // The design flow belongs to every circuit, so the list of gains is never empty.
    gains << tr("%1 at the design flow").arg(Shown(GainCellText(f.gainAtDesign)));
    if (circuit.maxFlow > 0.0)
        gains << tr("%1 at the maximum flow").arg(Shown(GainCellText(f.gainAtMax)));
    QStringList lines{tr("Installed gain: %1").arg(gains.join(QStringLiteral(", ")))};
    for (const ControlWarning& w :
         ControlWarnings(f, m_session.Result(row).size, circuit, m_session.Duty().flowUnit))
        lines << Capitalised(ShownComposed(w.text));
    return lines.join(QLatin1Char('\n'));
}

// ShowRunNotes calls this after refused runs too, which clears the note of the run before.
void CAddValveDlg::ShowControlValveNote() {
    QString note;
    NoControlChoice none;
    const int recommended = m_session.RecommendedRow();
    if (!m_session.Accepted() || !m_session.HasCircuit()) {
        note.clear();
    } else if (recommended >= 0) {
        const std::size_t row = static_cast<std::size_t>(recommended);
        // The percent signs in "10% to 90%" are no markers for arg(), which looks for a digit
        // after the sign; a translation has to keep them that way.
        note = tr("Recommended as a control valve: DN %1, the highest authority (%2) whose "
                  "installed openings stay within 10% to 90% of the stroke.")
                   .arg(m_session.Result(row).size)
                   .arg(Shown(AuthorityCellText(m_session.CircuitFigures(row).authority)));
    } else if (NoControlChoiceOf(m_session, none)) {
        QStringList reasons;
        for (const ControlWarning& w : none.reasons)
            reasons << ShownComposed(w.text);
        // These reasons are plain texts translated in the dialog's own context, while the warnings
        // above carry figures and use the "ControlValve" context.
        for (const char* words : none.noiseReasons)
            reasons << tr(words);
        // One arg() call with four strings fills all markers together, so a percent sign inside a
        // reason is not taken for a marker. The size becomes a string to fit that call.
        note = Capitalised(QCoreApplication::translate("ControlValve", none.pattern)
                               .arg(Shown(none.low), Shown(none.high), QString::number(none.size),
                                    reasons.join(QStringLiteral("; "))));
    }
    // Set on every path: with no circuit, or no recommendation and no reasons for it, the text is
    // empty.
    m_labelControlNote->setText(note);
}
