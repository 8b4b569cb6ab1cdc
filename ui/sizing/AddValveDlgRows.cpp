// The sizing dialog's result rows: the session's rows shown in the user's language, with what
// speaks for and against each and the recommended one in bold.
#include <QFont>
#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <string>

#include "engine/ShownFigures.h"
#include "ui/ShownRecord.h"
#include "ui/sizing/AddValveDlg.h"
#include "ui/sizing/ResultListRow.h"

namespace {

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

void CAddValveDlg::SetResultColumns(bool noiseOption) {
    const int clientWidth = m_listResults->maximumViewportSize().width();
    const int width = clientWidth / (noiseOption ? 4 : 2) - 10;
    // In German the control series' opening is a percentage, the balancing series' a preset.
    QStringList headings = {tr("Valve size"), m_duty.series == Control
                                                  ? tr("Opening", "control series")
                                                  : tr("Opening")};
    if (noiseOption) headings << tr("Noise") << tr("Cavitation");
    // A control valve's circuit adds its columns after them, all sharing the list's width.
    const QStringList circuit = ControlValveHeadings();
    headings << circuit;
    m_listResults->setColumnCount(headings.size());
    m_listResults->setHeaderLabels(headings);
    for (int column = 0; column < headings.size(); ++column)
        m_listResults->setColumnWidth(column, width);
    // The last column takes whatever the others leave.
    if (noiseOption && circuit.isEmpty()) m_listResults->setColumnWidth(3, clientWidth - 3 * width);
}

void CAddValveDlg::FitControlValveColumns() {
    // More columns than the template's list was drawn for: each as wide as its heading or its
    // widest cell, the list scrolling sideways where they need more than it has.
    if (!m_session.HasCircuit()) return;
    for (int column = 0; column < m_listResults->columnCount(); ++column)
        m_listResults->resizeColumnToContents(column);
}

void CAddValveDlg::AddResultRow(std::size_t index) {
    const ResultRowTexts& texts = m_session.Row(index);
    // The valve keeps the duty as it was typed, so that it is sized again from the same numbers.
    auto* row = new CResultListRow(std::make_unique<CValveRecord>(m_session.RecordOf(index)));
    const int cells = std::min(texts.cellCount, m_listResults->columnCount());
    for (int column = 0; column < cells; ++column)
        row->setText(column, ShownCell(m_session.Result(index), m_session.Duty().series, column));
    const QStringList circuit = ControlValveCells(index);
    for (int i = 0; i < circuit.size(); ++i)
        row->setText(texts.cellCount + i, circuit[i]);
    m_listResults->addTopLevelItem(row);
}

void CAddValveDlg::MarkResultRows() {
    const int rows =
        std::min<int>(m_listResults->topLevelItemCount(), static_cast<int>(m_session.RowCount()));
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem* row = m_listResults->topLevelItem(i);
        QString why = ShownAssessment(m_session.Assessment(static_cast<std::size_t>(i)));
        if (m_session.HasCircuit())
            why += QLatin1Char('\n') + ControlValveToolTip(static_cast<std::size_t>(i));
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

QString CAddValveDlg::ShownCell(const SizingResult& result, int series, int column) {
    // Made from the run's figures with the cells' own rounding, in the user's language; the
    // English cell texts are the records' business.
    switch (column) {
        case 0:
            return QString::number(result.size);
        case 1:
            return ShownNumber(OpeningCellText(result.opening, series));
        case 2:
            return result.noiseDataMissing ? tr("no data")
                                           : ShownNumber(NoiseCellText(result.noise));
        default: {
            const CavitationVerdict verdict = CavitationVerdictOf(result);
            QString cell = ShownNumber(CavitationFigureText(result.cavitation));
            if (verdict == CavitationVerdict::Heavy) cell += tr(kCavitationMarks[0]);
            if (verdict == CavitationVerdict::Cavitation) cell += tr(kCavitationMarks[1]);
            return cell;
        }
    }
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
