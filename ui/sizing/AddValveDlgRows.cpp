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
    return QString::fromStdString(
        ResultCellText(result, series, column, ProgramFigureLanguage(), QtShownTranslator()));
}

QString CAddValveDlg::ShownAssessment(const RowAssessmentWords& words) {
    return QString::fromStdString(AssessmentText(words, QtShownTranslator()));
}
