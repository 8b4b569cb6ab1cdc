/*
 * Presents a circuit list as a table whose first columns are editable inputs and whose later ones
 * show balancing results. Edits do not touch the list directly: setData, InsertCircuits,
 * RemoveCircuits and ChangeSystem push an undo command, whose redo runs at once and calls back
 * into SetCircuitAt, InsertAt, RemoveAt or SetSystem. Those change the data and tell the views.
 * Balance fills in the results, and m_fresh holds one flag per row saying whether its figures
 * still belong to its inputs. While there is a result, the circuits, the flags and the circuit
 * results must keep the same length and order.
 */
#include "ui/balancing/CircuitTableModel.h"

#include <QCoreApplication>
#include <QFont>
#include <QUndoCommand>
#include <utility>

#include "document/CircuitReader.h"
#include "document/CircuitWarnings.h"
#include "engine/FigureText.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"

namespace {

// The column names of a circuits file, by input column.
const char* const kCircuitFileColumns[] = {"circuit", "flow", "load", "dt", "dp", "kvs", "size"};

// Numbers as the program's language writes them: German with a decimal comma.
QString CircuitNumber(double value, int digits) {
    return ShownNumber(FormatG(value, digits));
}

// A result figure as the balancing table writes it, in the program's language.
QString TableFigure(FigureKind kind, double value) {
    return ShownTableText(Figure{kind, value});
}

// The number a typed cell starts with ("15.000" of "15.000 kPa"), blanks around it included.
std::string LeadingNumber(const std::string& text) {
    // If the text has no other character, the search returns npos and substr gives the whole text;
    // a cell that starts with a letter gives an empty string.
    const std::size_t end = text.find_first_not_of(" \t+-0123456789.,");
    return text.substr(0, end);
}

// A typed cell as the readers of files take it: in German the decimal comma becomes a point,
// and a number a German reader takes for thousands ("15.000") is refused with how to type it.
bool TypedCellText(const QString& typed, std::string& text, QString& refusal) {
    text = typed.toStdString();
    if (!DecimalCommaAccepted()) return true;
    std::string whole;
    std::string decimal;
    // Only the leading number is tested, so a unit typed after it makes no difference. The call
    // also fills `whole` and `decimal`, which the message needs.
    if (ReadsAsThousands(LeadingNumber(text), whole, decimal)) {
        refusal = ThousandsMessage(LeadingNumber(text), whole, decimal);
        return false;
    }
    text = WithDecimalPoint(text);
    return true;
}

// Holds the whole circuit before and after, so that undo restores each field, whichever of them
// the edit of one cell has changed. The row number stays right because the stack undoes and redoes
// its steps strictly in order.
class SetCircuitCommand : public QUndoCommand {
public:
    SetCircuitCommand(CCircuitTableModel& model, int row, Circuit before, Circuit after)
        : m_model(model), m_row(row), m_before(std::move(before)), m_after(std::move(after)) {
        setText(QCoreApplication::translate("CircuitTable", "Edit circuit"));
    }
    void redo() override { m_model.SetCircuitAt(m_row, m_after); }
    void undo() override { m_model.SetCircuitAt(m_row, m_before); }

private:
    CCircuitTableModel& m_model;
    int m_row;
    Circuit m_before, m_after;
};

// Keeps its own copy of the circuits, so redo can insert them again after an undo; undo only needs
// the position and their number.
class InsertCircuitsCommand : public QUndoCommand {
public:
    InsertCircuitsCommand(CCircuitTableModel& model, int position, std::vector<Circuit> circuits,
                          const QString& what)
        : m_model(model), m_position(position), m_circuits(std::move(circuits)) {
        setText(what);
    }
    void redo() override { m_model.InsertAt(m_position, m_circuits); }
    void undo() override { m_model.RemoveAt(m_position, static_cast<int>(m_circuits.size())); }

private:
    CCircuitTableModel& m_model;
    int m_position;
    std::vector<Circuit> m_circuits;
};

// The reverse of InsertCircuitsCommand: the circuits are copied before they go, as undo has no
// other source for them. Their result figures do not come back, because InsertAt marks the rows as
// not balanced.
class RemoveCircuitsCommand : public QUndoCommand {
public:
    RemoveCircuitsCommand(CCircuitTableModel& model, int position, std::vector<Circuit> circuits)
        : m_model(model), m_position(position), m_circuits(std::move(circuits)) {
        setText(QCoreApplication::translate("CircuitTable", "Remove circuits"));
    }
    void redo() override { m_model.RemoveAt(m_position, static_cast<int>(m_circuits.size())); }
    void undo() override { m_model.InsertAt(m_position, m_circuits); }

private:
    CCircuitTableModel& m_model;
    int m_position;
    std::vector<Circuit> m_circuits;
};

// Undo brings back the system data but not the figures, since SetSystem drops the balancing result
// in both directions.
class SystemCommand : public QUndoCommand {
public:
    SystemCommand(CCircuitTableModel& model, SystemData before, SystemData after)
        : m_model(model), m_before(before), m_after(after) {
        setText(QCoreApplication::translate("CircuitTable", "Change system data"));
    }
    void redo() override { m_model.SetSystem(m_after); }
    void undo() override { m_model.SetSystem(m_before); }

private:
    CCircuitTableModel& m_model;
    SystemData m_before, m_after;
};

}  // namespace

CCircuitTableModel::CCircuitTableModel(const CircuitList& list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_fresh(list.circuits.size(), 0) {}

int CCircuitTableModel::rowCount(const QModelIndex& parent) const {
    // Qt asks for the children of each cell as well; a flat table has none, so a valid parent gets
    // 0.
    return parent.isValid() ? 0 : static_cast<int>(m_list.circuits.size());
}

int CCircuitTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColCount;
}

Qt::ItemFlags CCircuitTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The columns before ColIndex are the inputs. setData uses the same limit, and
    // kCircuitFileColumns follows the same order, so a new input column belongs before ColIndex
    // and needs an entry there.
    if (index.column() < ColIndex) f |= Qt::ItemIsEditable;
    return f;
}

QString CCircuitTableModel::Heading(int column) {
    // The one list of the circuit table's headings, for the window and the report alike.
    static const char* const kHeadings[ColCount] = {
        QT_TRANSLATE_NOOP("CircuitTable", "Circuit"),
        QT_TRANSLATE_NOOP("CircuitTable", "Flow m3/h"),
        QT_TRANSLATE_NOOP("CircuitTable", "Heat load W"),
        QT_TRANSLATE_NOOP("CircuitTable", "\u0394T K"),
        QT_TRANSLATE_NOOP("CircuitTable", "Drop kPa"),
        QT_TRANSLATE_NOOP("CircuitTable", "Kvs"),
        QT_TRANSLATE_NOOP("CircuitTable", "Fixed DN"),
        QT_TRANSLATE_NOOP("CircuitTable", "Index"),
        QT_TRANSLATE_NOOP("CircuitTable", "Valve kPa"),
        QT_TRANSLATE_NOOP("CircuitTable", "Kv"),
        QT_TRANSLATE_NOOP("CircuitTable", "DN"),
        QT_TRANSLATE_NOOP("CircuitTable", "Setting"),
        QT_TRANSLATE_NOOP("CircuitTable", "At setting m3/h"),
        QT_TRANSLATE_NOOP("CircuitTable", "Dev. %"),
        QT_TRANSLATE_NOOP("CircuitTable", "Authority"),
        QT_TRANSLATE_NOOP("CircuitTable", "Cavitation"),
        QT_TRANSLATE_NOOP("CircuitTable", "Level dB(A)"),
        QT_TRANSLATE_NOOP("CircuitTable", "Warnings")};
    if (column < 0 || column >= ColCount) return QString();
    // The array holds only the English texts marked for translation. Translating at each call
    // keeps the headings in the current language, where a static array of translated texts would
    // stay in that of its first use.
    return QCoreApplication::translate("CircuitTable", kHeadings[column]);
}

QVariant CCircuitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    // Rows are numbered from 1 for the user, while the model counts from 0.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= ColCount) return QVariant();
    return Heading(section);
}

QVariant CCircuitTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    const int row = index.row();
    const Circuit& c = m_list.circuits[static_cast<std::size_t>(row)];
    if (role == Qt::ToolTipRole) {
        const QString warnings = Warnings(row).join(QStringLiteral("\n"));
        // An empty QVariant means no tooltip at all.
        return warnings.isEmpty() ? QVariant() : QVariant(warnings);
    }
    if (role == Qt::TextAlignmentRole) {
        return index.column() == ColName || index.column() == ColWarnings
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The index circuit is bold only while its own figures are current; once its row is edited,
    // the bold type goes together with the star in the Index column.
    if (role == Qt::FontRole && RowBalanced(row) && row == m_result.indexCircuit) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    // Shown to four figures; edited with every digit, so that an edit that only moves the
    // cursor changes nothing.
    const int digits = role == Qt::EditRole ? 15 : 4;
    switch (index.column()) {
        case ColName:
            return QString::fromStdString(c.name);
        case ColFlow:
            // A circuit is given either by its flow or by its heat load; the cell of the one not
            // in use stays blank.
            return c.fromHeatLoad ? QVariant() : QVariant(CircuitNumber(c.flow, digits));
        case ColLoad:
            // Heat loads are shown to eight figures, since at four a load of 12345 W would lose
            // its last digit.
            return c.fromHeatLoad
                       ? QVariant(CircuitNumber(c.heatLoad, role == Qt::EditRole ? 15 : 8))
                       : QVariant();
        case ColDt:
            // Zero or less counts as not given and shows as a blank cell, and the same goes for
            // the Kvs and the fixed size below.
            return c.fromHeatLoad && c.temperatureDifference > 0.0
                       ? QVariant(CircuitNumber(c.temperatureDifference, digits))
                       : QVariant();
        case ColDrop:
            // Held in bar but shown and edited in kPa: 0.15 bar reads 15.
            return CircuitNumber(PressureFromBar(c.pressureDrop, KPa), digits);
        case ColKvs:
            return c.controlValveKvs > 0.0 ? QVariant(CircuitNumber(c.controlValveKvs, digits))
                                           : QVariant();
        case ColSize:
            return c.fixedSize > 0 ? QVariant(c.fixedSize) : QVariant();
        default:
            return role == Qt::DisplayRole ? ResultText(row, index.column()) : QVariant();
    }
}

// A row's figures count only while there is a balancing result and the row has not changed since.
// Warnings and ResultText ask this before they index m_result.circuits, and a row out of range
// gets false.
bool CCircuitTableModel::RowBalanced(int row) const {
    return m_hasResult && row >= 0 && static_cast<std::size_t>(row) < m_fresh.size() &&
           m_fresh[static_cast<std::size_t>(row)] != 0;
}

QStringList CCircuitTableModel::Warnings(int row) const {
    if (!RowBalanced(row)) return QStringList();
    const CircuitResult& r = m_result.circuits[static_cast<std::size_t>(row)];
    const char decimalMark = DecimalCommaAccepted() ? ',' : '.';
    QStringList texts;
    for (const CircuitWarning& w : r.warnings) {
        const QByteArray pattern =
            QCoreApplication::translate("CircuitWarning", CircuitWarningPattern(w.issue)).toUtf8();
        // The name and the system data come from the current list, yet they are still those that
        // were balanced: changing either of them makes RowBalanced false.
        texts << QString::fromStdString(
            CircuitWarningText(w, m_list.circuits[static_cast<std::size_t>(row)].name,
                               m_list.system, pattern.constData(), decimalMark));
    }
    return texts;
}

QVariant CCircuitTableModel::ResultText(int row, int column) const {
    // In the figure columns a blank cell means the row is not balanced, while a dash means it is
    // balanced but the figure does not apply to it.
    if (!RowBalanced(row)) return QVariant();
    const CircuitResult& r = m_result.circuits[static_cast<std::size_t>(row)];
    // The drop and the Kv go by the pressure the valve takes, the size, setting, flow and
    // deviation by hasValve, so a Kv can stand beside a dash for the size.
    const bool throttles = r.valveDrop > 0.0;
    switch (column) {
        case ColIndex:
            return row == m_result.indexCircuit ? QStringLiteral("*") : QString();
        case ColValveDrop:
            return throttles ? TableFigure(FigureKind::Pressure, r.valveDrop) : QStringLiteral("-");
        case ColKv:
            return throttles ? TableFigure(FigureKind::Kv, r.kvRequired) : QStringLiteral("-");
        case ColValveSize:
            return r.hasValve ? QString::number(r.size) : QStringLiteral("-");
        case ColSetting:
            return r.hasValve ? TableFigure(FigureKind::Opening, r.setting) : QStringLiteral("-");
        case ColFlowAtSetting:
            return r.hasValve ? TableFigure(FigureKind::Flow, r.flowAtSetting)
                              : QStringLiteral("-");
        case ColDeviation:
            return r.hasValve ? TableFigure(FigureKind::Percentage, r.deviation)
                              : QStringLiteral("-");
        case ColAuthority:
            return r.hasControlValve ? TableFigure(FigureKind::Ratio, r.authority)
                                     : QStringLiteral("-");
        case ColCavitation:
            return r.noiseChecked ? TableFigure(FigureKind::Cavitation, r.cavitation)
                                  : QStringLiteral("-");
        case ColNoise:
            return r.noiseChecked && !r.noiseDataMissing ? TableFigure(FigureKind::Level, r.noise)
                                                         : QStringLiteral("-");
        case ColWarnings:
            return Warnings(row).join(QStringLiteral("; "));
        default:
            return QVariant();
    }
}

bool CCircuitTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() >= ColIndex) return false;
    const int row = index.row();
    // The entry is read into a copy, so one that is refused leaves the list as it was, with the
    // reason in m_lastError.
    Circuit changed = m_list.circuits[static_cast<std::size_t>(row)];
    // A name is taken as typed; only figures are read in the program's language.
    std::string text = value.toString().toStdString();
    if (index.column() != ColName && !TypedCellText(value.toString(), text, m_lastError))
        return false;
    std::string message;
    // The column's name in a circuits file selects the field, so a typed cell is read by the same
    // rules as a file. The check against ColIndex above keeps the index within the names.
    if (!ReadCircuitValue(kCircuitFileColumns[index.column()], text, changed, message)) {
        m_lastError = QString::fromStdString(message);
        return false;
    }
    m_lastError.clear();
    // An entry that changes nothing is accepted, but makes no undo step and leaves the row's
    // figures current.
    if (changed == m_list.circuits[static_cast<std::size_t>(row)]) return true;
    // push() takes ownership and runs redo() at once, so the list has already changed when this
    // returns.
    m_undo.push(
        new SetCircuitCommand(*this, row, m_list.circuits[static_cast<std::size_t>(row)], changed));
    return true;
}

void CCircuitTableModel::InsertCircuits(int position, const std::vector<Circuit>& circuits,
                                        const QString& what) {
    // With no circuits, InsertAt would announce a last row before the first, which Qt does not
    // allow.
    if (circuits.empty()) return;
    m_undo.push(new InsertCircuitsCommand(*this, position, circuits, what));
}

void CCircuitTableModel::RemoveCircuits(int position, int count) {
    // A range that reaches outside the table is refused as a whole, not cut short: with 5 rows,
    // removing 3 from position 3 does nothing.
    if (count <= 0 || position < 0 || position + count > rowCount()) return;
    const auto first = m_list.circuits.begin() + position;
    m_undo.push(
        new RemoveCircuitsCommand(*this, position, std::vector<Circuit>(first, first + count)));
}

void CCircuitTableModel::ChangeSystem(const SystemData& system) {
    if (system == m_list.system) return;
    m_undo.push(new SystemCommand(*this, m_list.system, system));
}

// Applies a change without recording it; SetCircuitCommand calls it in both directions. The old
// figures stay in m_result, but the cleared flag keeps them from being shown.
void CCircuitTableModel::SetCircuitAt(int row, const Circuit& circuit) {
    m_list.circuits[static_cast<std::size_t>(row)] = circuit;
    m_fresh[static_cast<std::size_t>(row)] = 0;
    // The row's inputs and its figures (now stale); the other rows stay as they are.
    emit dataChanged(index(row, 0), index(row, ColCount - 1));
    emit ListChanged();
}

void CCircuitTableModel::InsertAt(int position, const std::vector<Circuit>& circuits) {
    const int count = static_cast<int>(circuits.size());
    // Qt's range includes its last row: 3 circuits at position 2 are announced as rows 2 to 4. The
    // list may change only between the begin and end calls, so that views can carry their
    // selection and indexes over.
    beginInsertRows(QModelIndex(), position, position + count - 1);
    m_list.circuits.insert(m_list.circuits.begin() + position, circuits.begin(), circuits.end());
    m_fresh.insert(m_fresh.begin() + position, circuits.size(), 0);
    // The blank results only hold the new rows' places, so that later rows still find their own
    // figures; the flags of 0 keep the blanks from being shown.
    if (m_hasResult)
        m_result.circuits.insert(m_result.circuits.begin() + position, circuits.size(),
                                 CircuitResult());
    // The index circuit moves along with its row: if it is row 4, inserting 2 circuits at position
    // 4 or before makes it row 6. A value of -1 lies below any valid position and stays.
    if (m_hasResult && m_result.indexCircuit >= position) m_result.indexCircuit += count;
    endInsertRows();
    // Sent after endInsertRows(), so that whoever listens finds the model complete.
    emit ListChanged();
}

// The range must lie within the list; RemoveCircuits checks this before it makes its command.
void CCircuitTableModel::RemoveAt(int position, int count) {
    beginRemoveRows(QModelIndex(), position, position + count - 1);
    m_list.circuits.erase(m_list.circuits.begin() + position,
                          m_list.circuits.begin() + position + count);
    m_fresh.erase(m_fresh.begin() + position, m_fresh.begin() + position + count);
    if (m_hasResult) {
        m_result.circuits.erase(m_result.circuits.begin() + position,
                                m_result.circuits.begin() + position + count);
        // Removing 2 rows from position 3 turns index circuit 5 into 3, while index circuit 4 is
        // itself removed and becomes -1; index circuit 2 stays as it is.
        if (m_result.indexCircuit >= position + count)
            m_result.indexCircuit -= count;
        else if (m_result.indexCircuit >= position)
            m_result.indexCircuit = -1;
    }
    endRemoveRows();
    emit ListChanged();
}

void CCircuitTableModel::SetSystem(const SystemData& system) {
    m_list.system = system;
    // Every figure follows from the system: none is the last balancing's any more.
    if (m_hasResult) {
        // This alone hides the figures of all rows, since RowBalanced asks for it first; the flags
        // can stay as they are until Balance sets them anew.
        m_hasResult = false;
        // An empty table has no last row to name, so the signal is sent only when there are rows.
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColCount - 1));
    }
    emit SystemChanged();
    emit ListChanged();
}

// Makes no undo step and does not emit ListChanged, because the figures are derived and the inputs
// stay as they are.
void CCircuitTableModel::Balance(const NoiseTableSet& tables) {
    m_result = BalanceSystem(m_list.circuits, m_list.system, tables);
    m_hasResult = true;
    // Marks all rows as current, including those edited or inserted since the last balancing, and
    // brings the flags to the list's length.
    m_fresh.assign(m_list.circuits.size(), 1);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColCount - 1));
}
