/*
 * Drives the valve list widget and checks it against the document it displays. A test changes the
 * document, or calls the view's own handlers, and then compares each row with texts built from the
 * stored records. The view is expected to follow the document without being told, and to lose its
 * selection on a rebuild, so tests select a row before a change to make that check count. Messages
 * go to a recorder, which must be given its answer before the code that asks runs. The last test
 * goes through a real main window, because key handling depends on it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <map>

#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "tests/support/MessageRecorder.h"
#include "ui/ValveView.h"

namespace {

using Row = std::map<QString, QString>;

// No item name is passed in. The tests expect names such as "Valve 4" once the document has taken
// the record.
CValveRecord Valve(const std::string& size, const std::string& notes = "") {
    return CValveRecord(size, "Setting 2.5", "10.0 kPa", "1.50 m3/h", "4.74 m3/h", "3.0 bar",
                        "<28 dB(A)", "60.0 C", "0.62", notes);
}

// Cells are keyed by heading, so a comparison doesn't depend on column order. The expected texts
// pass through DisplayText, so an error in that function could hide on both sides; the literal
// texts in MirrorsTheDocumentAfterEveryChange guard against that.
Row Expected(const CValveRecord& v) {
    auto text = [](const std::string& bytes) { return QString::fromStdString(DisplayText(bytes)); };
    return {{"Item", text(v.m_strItem)},
            {"Valve size", text(v.m_strSize)},
            {"Opening", text(v.m_strOpening)},
            {"Kv - value", text(v.m_strKv)},
            {"Flow", text(v.m_strFlow)},
            {"Pressure drop", text(v.m_strPressureDrop)},
            {"Abs. input pressure", text(v.m_strInletPressure)},
            {"Temperature", text(v.m_strTemperature)},
            {"Noise", text(v.m_strNoise)},
            {"Cavitation", text(v.m_strCavitation)},
            {"Notes", text(v.m_strNotes)}};
}

// Two columns with the same heading would collapse into one entry, and the row would then no
// longer equal the expected one.
Row Shown(const CValveView& view, int row) {
    Row shown;
    const QTreeWidgetItem* item = view.topLevelItem(row);
    for (int column = 0; column < view.columnCount(); ++column)
        shown[view.headerItem()->text(column)] = item->text(column);
    return shown;
}

// The rows are the document's valves, in order, and none is selected.
void ExpectMirrors(const CQuelm2Doc& doc, const CValveView& view) {
    // A wrong count ends this function before a missing row could be read as a null item. The
    // calling test still goes on.
    ASSERT_EQ(view.topLevelItemCount(), doc.m_nValves);
    for (int i = 0; i < doc.m_nValves; ++i)
        EXPECT_EQ(Shown(view, i), Expected(*doc.m_pValves[i])) << "row " << i;
    EXPECT_TRUE(view.selectedItems().isEmpty());
}

class ValveViewTest : public ::testing::Test {
protected:
    // The column widths expected below add up to 795, so a width of 900 leaves room for all of
    // them.
    ValveViewTest() { view.resize(900, 400); }
    // A count of 3 gives DN 20, DN 25 and DN 30. The sizes serve as distinct labels and need not
    // be catalogue sizes.
    void AddValves(int count) {
        for (int i = 0; i < count; ++i)
            doc.AddValve(Valve("DN " + std::to_string(20 + 5 * i)));
    }
    void Select(int row) { view.setCurrentItem(view.topLevelItem(row)); }

    // The document is declared before the view that points to it, so it is built first and
    // destroyed last.
    CQuelm2Doc doc;
    CValveView view{&doc};
};

TEST_F(ValveViewTest, HasTheElevenColumnsWithTheirWidths) {
    const std::pair<const char*, int> columns[] = {
        {"Item", 60},
        {"Valve size", 60},
        {"Opening", 60},
        {"Kv - value", 70},
        {"Flow", 70},
        {"Pressure drop", 80},
        {"Abs. input pressure", 110},
        {"Temperature", 75},
        {"Noise", 60},
        {"Cavitation", 60},
        {"Notes", 90},
    };
    ASSERT_EQ(view.columnCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(view.headerItem()->text(i), QLatin1String(columns[i].first));
        EXPECT_EQ(view.columnWidth(i), columns[i].second) << columns[i].first;
        EXPECT_EQ(view.FindColumn(QLatin1String(columns[i].first)), i);
    }
    // The lookup is exact: a different case or a trailing blank finds nothing and gives -1.
    EXPECT_EQ(view.FindColumn(QStringLiteral("item")), -1);
    EXPECT_EQ(view.FindColumn(QStringLiteral("Notes ")), -1);
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Valves"));
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(ValveViewTest, MirrorsTheDocumentAfterEveryChange) {
    // Stored bytes are shown as they are: Windows-1252 from old files, UTF-8 from typing.
    doc.AddValve(Valve("DN 20", "Kessel \xB0"));
    ExpectMirrors(doc, view);
    doc.AddValve(Valve("DN 25", "K\xC3\xBChler"));
    doc.AddValve(Valve("DN 32"));
    ExpectMirrors(doc, view);
    // A lone B0 byte is not valid UTF-8 and is shown as the Windows-1252 degree sign, while C3 BC
    // is a valid UTF-8 pair and must come out as one letter, not two.
    EXPECT_EQ(view.topLevelItem(0)->text(10), QStringLiteral("Kessel °"));
    EXPECT_EQ(view.topLevelItem(1)->text(10), QStringLiteral("Kühler"));
    EXPECT_EQ(view.topLevelItem(2)->text(8), QStringLiteral("<28 dB(A)"));

    Select(1);
    doc.AddValve(Valve("DN 40"));  // added while a row is selected
    ExpectMirrors(doc, view);
    EXPECT_EQ(view.topLevelItem(3)->text(0), QStringLiteral("Valve 4"));

    Select(2);
    doc.SetValveNotes(2, "Return");
    ExpectMirrors(doc, view);

    Select(0);
    doc.RemoveValve(0);
    ExpectMirrors(doc, view);
    EXPECT_EQ(view.topLevelItem(0)->text(1), QStringLiteral("DN 25"));

    Select(0);
    doc.OnNewDocument();
    ExpectMirrors(doc, view);
}

TEST_F(ValveViewTest, RemoveAsksAndRemovesOnlyOnOk) {
    struct Case {
        int answer;
        int rows;
        bool modified;
        int selectedAfter;  // -1: none
    };
    for (const Case& c : {Case{IDOK, 2, true, -1}, Case{IDCANCEL, 3, false, 1}}) {
        // Both cases share one document, so each starts from three new valves. The flag is cleared
        // after adding them, so that a set flag can only come from the removal.
        doc.OnNewDocument();
        AddValves(3);
        doc.SetModifiedFlag(false);
        Select(1);

        MessageRecorder messages;
        messages.Expect(c.answer);
        view.OnRemoveValve();

        ASSERT_EQ(messages.messages().size(), 1u);
        const MessageRequest& asked = messages.messages()[0];
        EXPECT_EQ(asked.text, QStringLiteral("Remove selected item?"));
        EXPECT_EQ(asked.caption, QStringLiteral("Confirm delete"));
        EXPECT_EQ(asked.icon, MessageIcon::Question);
        EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);

        EXPECT_EQ(view.topLevelItemCount(), c.rows) << c.answer;
        EXPECT_EQ(doc.IsModified(), c.modified);
        const QList<QTreeWidgetItem*> selected = view.selectedItems();
        // Cancelling must leave row 1 selected, while a removal leaves no selection.
        EXPECT_EQ(selected.isEmpty() ? -1 : view.indexOfTopLevelItem(selected[0]), c.selectedAfter);
        if (c.answer == IDOK) {
            ExpectMirrors(doc, view);
            // Items are renumbered: with row 1 (DN 25) gone, DN 30 moves up from row 2 and changes
            // from "Valve 3" to "Valve 2".
            EXPECT_EQ(view.topLevelItem(1)->text(0), QStringLiteral("Valve 2"));
            EXPECT_EQ(view.topLevelItem(1)->text(1), QStringLiteral("DN 30"));
        }
    }
}

TEST_F(ValveViewTest, RemoveIsEnabledOnlyWhileARowIsSelected) {
    QAction add;
    QAction remove;
    // These actions change only when the handlers are called with them, so update() has to run
    // after each change and before the state is read.
    auto update = [&] {
        view.OnUpdateAddNewValve(&add);
        view.OnUpdateRemoveValve(&remove);
    };
    update();
    EXPECT_TRUE(add.isEnabled());
    EXPECT_FALSE(remove.isEnabled());
    AddValves(2);
    update();
    EXPECT_FALSE(remove.isEnabled());
    Select(1);
    update();
    EXPECT_TRUE(remove.isEnabled());
    doc.SetValveNotes(0, "x");  // any change rebuilds the rows and drops the selection
    update();
    EXPECT_FALSE(remove.isEnabled());
    EXPECT_TRUE(add.isEnabled());
}

// The Delete key reaches "Remove valve" through the main window's accelerators, which run it
// only while it is enabled.
TEST(ValveViewKeys, DeleteRemovesOnlyWithASelection) {
    CSplashWnd::EnableSplash(false);
    CQuelm2Doc doc;
    CMainFrame frame(&doc);
    frame.show();
    QApplication::setActiveWindow(&frame);
    // Shortcuts are delivered only in the active window, so the key presses below would prove
    // nothing if this wait failed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    for (int i = 0; i < 3; ++i)
        doc.AddValve(Valve("DN 50"));
    CValveView* view = frame.GetActiveView();
    view->setFocus();

    {
        // No answer is prepared, as Delete without a selection must not ask. The block ends this
        // recorder before the next one is created.
        MessageRecorder none;
        QTest::keyClick(view, Qt::Key_Delete);
    }
    EXPECT_EQ(doc.m_nValves, 3);

    view->setCurrentItem(view->topLevelItem(2));
    MessageRecorder confirm;
    confirm.Expect(IDOK);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(confirm.texts(), QStringList{QStringLiteral("Remove selected item?")});
    // The three valves are alike, so the count shows that one went but not which.
    EXPECT_EQ(doc.m_nValves, 2);
}

}  // namespace
