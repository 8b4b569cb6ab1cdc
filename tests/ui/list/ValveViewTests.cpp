/*
 * Checks the valve list as the user meets it: its columns and their widths, its rows after changes
 * of the document, and the removal of a valve by command and by the Delete key. Most tests share a
 * fixture in which a document feeds a view and a controller acts on that view. They change the
 * document or call the controller, then read headings and cells back from the view. Questions to
 * the user are caught by a recorder that must be given its answer before the command runs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QTest>
#include <map>

#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "platform/qt/DialogUnits.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageRecorder.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"

namespace {

using Row = std::map<QString, QString>;

// Valves made here differ only in size and notes, so the tests tell rows apart by these.
CValveRecord Valve(const std::string& size, const std::string& notes = "") {
    return CValveRecord(size, "Setting 2.5", "10.0 kPa", "1.50 m3/h", "4.74 m3/h", "3.0 bar",
                        "<28 dB(A)", "60.0 C", "0.62", notes);
}

// Keyed by heading rather than by position, so a text under the wrong heading fails wherever the
// column stands.
Row Expected(const CValveRecord& v) {
    // QString::fromStdString reads UTF-8, so a Windows-1252 byte such as 0xB0 has to go through
    // DisplayText first.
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

Row Shown(const CValveView& view, int row) {
    Row shown;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        shown[view.HeaderText(column)] = view.CellText(row, column);
    return shown;
}

// The rows are the document's valves, in order, and none is selected.
void ExpectMirrors(const CQuelm2Doc& doc, const CValveView& view) {
    ASSERT_EQ(view.RowCount(), doc.m_nValves);
    for (int i = 0; i < doc.m_nValves; ++i)
        EXPECT_EQ(Shown(view, i), Expected(*doc.m_pValves[i])) << "row " << i;
    EXPECT_TRUE(view.SelectedRows().empty());
}

// The members depend on each other in the order of their declaration: the view is built on the
// document and the controller on the view. Destruction runs the other way round, so neither
// outlives what it points to.
class ValveViewTest : public ::testing::Test {
protected:
    ValveViewTest() { view.resize(900, 400); }
    void AddValves(int count) {
        // Three valves are DN 20, DN 25 and DN 30, so the size shows which valve a row holds after
        // a removal.
        for (int i = 0; i < count; ++i)
            doc.AddValve(Valve("DN " + std::to_string(20 + 5 * i)));
    }
    void Select(int row) { view.SelectRow(row); }

    CQuelm2Doc doc;
    CValveView view{&doc};
    CValveListController list{&view};
};

const std::pair<const char*, int> kColumns[] = {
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

// The widths, in pixels for the small system font, grow at least with the list's font.
TEST_F(ValveViewTest, HasTheElevenColumnsWithTheirWidths) {
    const auto& columns = kColumns;
    const DialogUnits du(view.font());
    ASSERT_EQ(view.model()->columnCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(view.HeaderText(i), QLatin1String(columns[i].first));
        EXPECT_GE(view.columnWidth(i), du.fromSystemFont(columns[i].second)) << columns[i].first;
        EXPECT_EQ(view.FindColumn(QLatin1String(columns[i].first)), i);
    }
    // A heading is found only by its exact text: another case or a trailing space gives -1.
    EXPECT_EQ(view.FindColumn(QStringLiteral("item")), -1);
    EXPECT_EQ(view.FindColumn(QStringLiteral("Notes ")), -1);
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Valves"));
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
}

// Every heading and the widest common values fit at the desktop's fonts, from the default
// to a large one, and the columns keep the proportions they have for the small system font.
TEST(ValveViewColumns, HeadingsAndCommonValuesFitAtDesktopFonts) {
    // The application font is shared by all tests of the program and is put back after the loop.
    // Keep to EXPECT inside the loop, since a failing ASSERT would return before that.
    const QFont before = QApplication::font();
    const struct {
        const char* family;  // null: the desktop's default font
        int points;
    } fonts[] = {{nullptr, 0},
                 {"DejaVu Sans", 8},
                 {"DejaVu Sans", 11},
                 {"Liberation Sans", 10},
                 {"DejaVu Sans", 14}};
    for (const auto& f : fonts) {
        QFont font = before;
        if (f.family) {
            font = QFont(QString::fromLatin1(f.family), f.points);
        }
        QApplication::setFont(font);
        // QFontInfo names the font really in use, which may be another one if the requested family
        // is not installed.
        SCOPED_TRACE(QFontInfo(font).family().toStdString() + " " +
                     std::to_string(QFontInfo(font).pointSize()));
        CQuelm2Doc doc;
        CValveRecord widest("", "", "", "12.0 dm3/s", "", "", "<28 dB(A)", "", "", "");
        // The name is set by hand and the record restored, because AddValve would name it by its
        // position, Valve 1.
        widest.m_strItem = "Valve 1024";
        doc.RestoreValves({widest});
        CValveView view(&doc);
        view.resize(1600, 400);
        view.show();
        view.doItemsLayout();

        // The heading and the contents must each fit the column. The ratio may be off by two
        // pixels' worth: "Notes" is to be 90 / 60 = 1.5 times as wide as "Item", so with "Item" at
        // 100 pixels it may be 148 to 152.
        for (int i = 0; i < view.model()->columnCount(); ++i) {
            SCOPED_TRACE(kColumns[i].first);
            EXPECT_LE(view.header()->sectionSizeHint(i), view.columnWidth(i));
            // QTreeView narrows the access of this method, so it is called through the base class;
            // being virtual, it still runs the view's own version.
            EXPECT_LE(static_cast<QAbstractItemView&>(view).sizeHintForColumn(i),
                      view.columnWidth(i));
            // Proportions: each width against the first, to within rounding.
            EXPECT_NEAR(double(view.columnWidth(i)) / view.columnWidth(0),
                        double(kColumns[i].second) / kColumns[0].second, 2.0 / view.columnWidth(0));
        }
    }
    QApplication::setFont(before);
}

TEST_F(ValveViewTest, MirrorsTheDocumentAfterEveryChange) {
    // Stored bytes are shown as they are: Windows-1252 from old files, UTF-8 from typing.
    doc.AddValve(Valve("DN 20", "Kessel \xB0"));
    ExpectMirrors(doc, view);
    doc.AddValve(Valve("DN 25", "K\xC3\xBChler"));
    doc.AddValve(Valve("DN 32"));
    ExpectMirrors(doc, view);
    // Written out as literals, because ExpectMirrors takes its expected texts from DisplayText and
    // could not show a wrong decoding.
    EXPECT_EQ(view.CellText(0, 10), QStringLiteral("Kessel °"));
    EXPECT_EQ(view.CellText(1, 10), QStringLiteral("Kühler"));
    EXPECT_EQ(view.CellText(2, 8), QStringLiteral("<28 dB(A)"));

    // A row is selected before each change from here on, so that the check for an empty selection
    // in ExpectMirrors has something to prove.
    Select(1);
    doc.AddValve(Valve("DN 40"));  // added while a row is selected
    ExpectMirrors(doc, view);
    EXPECT_EQ(view.CellText(3, 0), QStringLiteral("Valve 4"));

    Select(2);
    doc.SetValveNotes(2, "Return");
    ExpectMirrors(doc, view);

    Select(0);
    doc.RemoveValve(0);
    ExpectMirrors(doc, view);
    EXPECT_EQ(view.CellText(0, 1), QStringLiteral("DN 25"));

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
        // Both answers start from the same three valves. The modified flag is cleared after adding
        // them, so that a set flag can only come from the removal.
        doc.OnNewDocument();
        AddValves(3);
        doc.SetModifiedFlag(false);
        // Selected last, since adding valves drops the selection.
        Select(1);

        MessageRecorder messages;
        messages.Expect(c.answer);
        list.OnRemoveValve();

        // Ends the test if there was no question, as the next line reads the first message.
        ASSERT_EQ(messages.messages().size(), 1u);
        const MessageRequest& asked = messages.messages()[0];
        EXPECT_EQ(asked.text, QStringLiteral("Remove selected item?"));
        EXPECT_EQ(asked.caption, QStringLiteral("Confirm delete"));
        EXPECT_EQ(asked.icon, MessageIcon::Question);
        EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);

        EXPECT_EQ(view.RowCount(), c.rows) << c.answer;
        EXPECT_EQ(doc.IsModified(), c.modified);
        EXPECT_EQ(view.SelectedRow(), c.selectedAfter);
        if (c.answer == IDOK) {
            ExpectMirrors(doc, view);
            // The third valve, DN 30, has moved up to row 1 and taken the name that goes with it.
            EXPECT_EQ(view.CellText(1, 0), QStringLiteral("Valve 2"));
            EXPECT_EQ(view.CellText(1, 1), QStringLiteral("DN 30"));
        }
    }
}

TEST_F(ValveViewTest, RemoveIsEnabledOnlyWhileARowIsSelected) {
    QAction add;
    QAction remove;
    // The actions are passed to the controller anew after each step, since they take their state
    // from these calls alone.
    auto update = [&] {
        list.OnUpdateAddNewValve(&add);
        list.OnUpdateRemoveValve(&remove);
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
    // Qt runs a window's shortcuts only while that window is active. Without this wait the first
    // key press could be lost, and the check that nothing was removed would pass for the wrong
    // reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    for (int i = 0; i < 3; ++i)
        doc.AddValve(Valve("DN 50"));
    CValveView* view = frame.GetActiveView();
    view->setFocus();

    {
        // Lives only in this block, so it is gone before the recorder with the answer is made.
        MessageRecorder none;
        QTest::keyClick(view, Qt::Key_Delete);
    }
    EXPECT_EQ(doc.m_nValves, 3);

    view->SelectRow(2);
    MessageRecorder confirm;
    confirm.Expect(IDOK);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(confirm.texts(), QStringList{QStringLiteral("Remove selected item?")});
    EXPECT_EQ(doc.m_nValves, 2);
}

}  // namespace
