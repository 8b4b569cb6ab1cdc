/*
 * Checks that a valve list model reports each change of its document as the expected row signals,
 * and that its cells then agree with the document. The tests of changes fill a document, build the
 * model on it, attach Qt's model tester and a recorder, and only then make the change, so the
 * signals of the setup are not recorded. The recorded texts are compared in order, and then every
 * cell with the stored valves. The last test looks at the headings alone.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>
#include <functional>

#include "document/Quelm2Doc.h"
#include "ui/ShownRecord.h"
#include "ui/list/ValveListModel.h"

namespace {

// The constructor takes size, opening, pressure drop, flow, Kv, inlet pressure, noise,
// temperature, cavitation and notes, which is not the column order of the list. The item name is
// not among them: the document gives it when the valve is added.
CValveRecord ModelValve(const std::string& size, const std::string& notes = "") {
    return CValveRecord(size, "3.5", "10 kPa", "1.0 dm3/s", "11.4", "", "<28 dB(A)", "", "", notes);
}

// Every signal the rows of the model gave, in order: "+2..3" rows inserted, "-1..1" removed,
// "~0..4" changed, "reset".
class RowSignals {
public:
    explicit RowSignals(CValveListModel& model) {
        // The lambdas keep a pointer to this object, while the connections last as long as the
        // model. The recorder must therefore not be copied or moved, and must still exist whenever
        // the model signals a change.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             m_seen << QStringLiteral("+%1..%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             m_seen << QStringLiteral("-%1..%2").arg(first).arg(last);
                         });
        // Only rows are written down, so a change of one cell and a change of a whole row both
        // read "~2..2".
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             m_seen << QStringLiteral("~%1..%2").arg(from.row()).arg(to.row());
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [this] { m_seen << QStringLiteral("reset"); });
    }
    // Empties the record as it hands it over, so a second call gives only what came after the
    // first.
    QStringList Take() { return std::exchange(m_seen, {}); }

private:
    QStringList m_seen;
};

// The model's cells are the document's valves as the list shows them.
void ExpectModelShows(const CValveListModel& model, const CQuelm2Doc& doc) {
    // A wrong row count ends the comparison before a cell is read. ASSERT leaves this function
    // only; the calling test goes on.
    ASSERT_EQ(model.rowCount(), doc.m_nValves);
    // Entry n belongs to column n, so the order must follow the model's columns, with an entry for
    // each of them.
    std::string CValveRecord::*const fields[] = {
        &CValveRecord::m_strItem,          &CValveRecord::m_strSize,
        &CValveRecord::m_strOpening,       &CValveRecord::m_strKv,
        &CValveRecord::m_strFlow,          &CValveRecord::m_strPressureDrop,
        &CValveRecord::m_strInletPressure, &CValveRecord::m_strTemperature,
        &CValveRecord::m_strNoise,         &CValveRecord::m_strCavitation,
        &CValveRecord::m_strNotes};
    for (int row = 0; row < doc.m_nValves; ++row) {
        for (int column = 0; column < CValveListModel::kColumnCount; ++column) {
            EXPECT_EQ(model.index(row, column).data().toString(),
                      ShownRecordField(*doc.m_pValves[row], fields[column]))
                << "row " << row << " column " << column;
        }
    }
}

struct ModelChangeCase {
    const char* name;
    std::function<void(CQuelm2Doc&)> change;
    // Empty when no row may be reported; ListUpdated is expected even then.
    QStringList rowSignals;
};

// From five valves numbered 1 to 5, each change of the document reaches the list as the rows
// it touched: one note is one row, never a rebuild; renumbering is a change of the rows after
// the gap.
TEST(ValveListModel, EachChangeReportsOnlyTheRowsItTouched) {
    const ModelChangeCase cases[] = {
        {"the note of one valve", [](CQuelm2Doc& d) { d.SetValveNotes(2, "Return"); }, {"~2..2"}},
        {"one valve sized again",
         [](CQuelm2Doc& d) { d.ReplaceValve(4, ModelValve("65")); },
         {"~4..4"}},
        {"the same valve set again", [](CQuelm2Doc& d) { d.SetValve(1, *d.m_pValves[1]); }, {}},
        {"valves appended",
         [](CQuelm2Doc& d) {
             d.InsertValves(5, {ModelValve("80"), ModelValve("80")});
         },
         {"+5..6"}},
        {"a valve inserted before others",
         [](CQuelm2Doc& d) { d.InsertValves(1, {ModelValve("80")}); },
         {"+1..1", "~2..5"}},
        {"the last valve removed", [](CQuelm2Doc& d) { d.RemoveValves({4}); }, {"-4..4"}},
        {"two valves apart removed",
         [](CQuelm2Doc& d) {
             // The higher row goes first, so row 1 still has its number when its turn comes. The
             // old valves 1, 3 and 5 remain, and the last two are renamed Valve 2 and Valve 3,
             // hence the change of rows 1 to 2.
             d.RemoveValves({1, 3});
         },
         {"-3..3", "-1..1", "~1..2"}},
        {"three neighbours removed",
         [](CQuelm2Doc& d) {
             d.RemoveValves({0, 1, 2});
         },
         {"-0..2", "~0..1"}},
        {"a new document", [](CQuelm2Doc& d) { d.OnNewDocument(); }, {"-0..4"}},
        {"the project data",
         [](CQuelm2Doc& d) {
             d.SetProjectData([] {
                 ProjectData data;
                 data.name = "Plant";
                 return data;
             }());
         },
         {}},
        {"other valves, as many",
         [](CQuelm2Doc& d) {
             // Five valves for five are changed in place, whereas the seven of the next case make
             // the model reset.
             std::vector<CValveRecord> others(5, ModelValve("15"));
             d.RestoreValves(others);
         },
         {"~0..4"}},
        {"other valves, more of them",
         [](CQuelm2Doc& d) { d.RestoreValves(std::vector<CValveRecord>(7, ModelValve("15"))); },
         {"reset"}},
    };
    for (const ModelChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CQuelm2Doc doc;
        for (const char* size : {"20", "25", "32", "40", "50"})
            doc.AddValve(ModelValve(size));
        CValveListModel model(&doc);
        // Qt's own checks of a model's promises, after every signal.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        RowSignals seen(model);
        QSignalSpy updated(&model, &CValveListModel::ListUpdated);
        c.change(doc);
        EXPECT_EQ(seen.Take(), c.rowSignals);
        // One notice for each change, however many row signals it gave: none for the project data,
        // three for the two valves apart.
        EXPECT_EQ(updated.count(), 1);
        ExpectModelShows(model, doc);
    }
}

// A list loaded with names that are not positions is renumbered by an addition: the rows keep
// their valves and only their names change.
TEST(ValveListModel, RenumberingChangesTheNamesInPlace) {
    CQuelm2Doc doc;
    std::vector<CValveRecord> loaded = {ModelValve("20"), ModelValve("25"), ModelValve("32")};
    for (std::size_t i = 0; i < loaded.size(); ++i)
        loaded[i].m_strItem = "Pump " + std::to_string(i + 7);
    doc.RestoreValves(loaded);
    CValveListModel model(&doc);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    RowSignals seen(model);
    doc.AddValve(ModelValve("40"));
    // The new row comes first, then the new names of the three rows above it, which were Pump 7 to
    // Pump 9.
    EXPECT_EQ(seen.Take(), (QStringList{"+3..3", "~0..2"}));
    ExpectModelShows(model, doc);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Valve 1"));
}

TEST(ValveListModel, HeadingsInEnglishBesideTheShownOnes) {
    CQuelm2Doc doc;
    CValveListModel model(&doc);
    QStringList english;
    for (int column = 0; column < model.columnCount(); ++column) {
        english << model.headerData(column, Qt::Horizontal, Qt::UserRole).toString();
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), english.back());
    }
    EXPECT_EQ(english,
              (QStringList{"Item", "Valve size", "Opening", "Kv - value", "Flow", "Pressure drop",
                           "Abs. input pressure", "Temperature", "Noise", "Cavitation", "Notes"}));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
}

}  // namespace
