#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "document/Quelm2Doc.h"
#include "document/SizedValveTexts.h"
#include "engine/Units.h"
#include "platform/qt/ModalDialog.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "tests/support/MessageRecorder.h"
#include "ui/chart/CharacteristicPanel.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// The record that "Add valve" stores for one size of the default duty (10 kPa, 1 dm3/s).
CValveRecord DefaultDutyRecord(int size, double opening, int series) {
    EnteredDuty entries;
    entries.series = series;
    entries.kv = 11.384199576606166;
    ResultRowTexts texts;
    EXPECT_TRUE(BuildResultRow(SizingResult{size, opening, 1.0, 1.0}, entries, texts));
    return texts.record;
}

const CValveSize& Catalogue(int size) {
    for (const CValveSize& entry : g_valveCatalogue) {
        if (entry.m_nSize == size) return entry;
    }
    return g_valveCatalogue[0];
}

class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        document.AddValve(DefaultDutyRecord(40, 6.785694, Balancing));  // "6.8", Kv "11.4"
        document.AddValve(DefaultDutyRecord(50, 5.294016, Control));    // "64%"
        ShowListOnChart(list, panel);
        view.OnInitialUpdate();
    }

    void Select(int row) { view.SelectRow(row); }
    const CharacteristicChart& Chart() const { return panel.Chart(); }

    MessageRecorder messages;
    CQuelm2Doc document;
    CValveView view{&document};
    CValveListController list{&view};
    CCharacteristicPanel panel;
};

TEST_F(PanelTest, ShowsTheValveSelectedInTheList) {
    EXPECT_FALSE(Chart().hasDuty);
    EXPECT_EQ(panel.Caption(), "Select a valve in the list to see it on its curve.");

    Select(0);
    ASSERT_TRUE(Chart().hasDuty);
    EXPECT_EQ(Chart().requiredKv, 11.4);  // the record's text
    EXPECT_EQ(Chart().chosenSize, 40);
    EXPECT_EQ(Chart().series, Balancing);
    ASSERT_EQ(Chart().dots.size(), 1u);
    EXPECT_EQ(Chart().dots[0].setting, Catalogue(40).OpeningForKv(11.4));
    EXPECT_EQ(panel.Caption(), "Valve 1: DN 40, opening 6.8, Kv 11.4 m\u00b3/h");
    EXPECT_EQ(panel.accessibleDescription(), panel.Caption());

    // A control-series record states its opening in percent: the axis follows it.
    Select(1);
    EXPECT_EQ(Chart().chosenSize, 50);
    EXPECT_EQ(Chart().series, Control);
    EXPECT_EQ(Chart().settingAxis.ticks.front().label, "23 %");

    // The list is rebuilt after every change, which leaves nothing selected.
    document.AddValve(DefaultDutyRecord(65, 3.933567, Balancing));
    EXPECT_FALSE(Chart().hasDuty);
    Select(2);
    EXPECT_EQ(Chart().chosenSize, 65);
    view.clearSelection();
    EXPECT_FALSE(Chart().hasDuty);
}

// A hand-edited project can hold any size text; one that is no size text (as the valve list
// file reads them: "40", "DN 40") shows the duty without a chosen size (a cast of 1e10 to int
// was undefined and chose DN -2147483648).
TEST_F(PanelTest, ASizeTextThatIsNoCatalogueSizeChoosesNone) {
    struct SizeCase {
        const char* size;
        int chosen;
    };
    const SizeCase cases[] = {
        {"40", 40},        {"DN 40", 40}, {"40.0", 0}, {"1e10", 0}, {"-1e10", 0},
        {"2147483648", 0}, {"-40", 0},    {"0", 0},    {"33", 33},  // no DN 33: chosen, no dot
    };
    for (const SizeCase& c : cases) {
        CValveRecord record = DefaultDutyRecord(40, 6.785694, Balancing);
        record.m_strSize = c.size;
        document.AddValve(record);
        Select(view.RowCount() - 1);
        ASSERT_TRUE(Chart().hasDuty) << c.size;
        EXPECT_EQ(Chart().chosenSize, c.chosen) << c.size;
        EXPECT_EQ(Chart().dots.size(), c.chosen == 40 ? 1u : 0u) << c.size;
    }
}

// The panel keeps its last picture for repaints that change nothing; a new valve must never
// show the old picture.
TEST_F(PanelTest, APaintAfterAChangeShowsTheNewChart) {
    panel.resize(600, 400);
    auto picture = [this] {
        QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
        panel.render(&image);
        return image;
    };
    Select(0);
    const QImage first = picture();
    EXPECT_EQ(picture(), first);  // nothing changed
    Select(1);
    const QImage second = picture();
    EXPECT_NE(second, first);
    panel.resize(640, 400);
    EXPECT_EQ(picture().size(), QSize(640, 400));
}

// Runs every modal dialog through `run` while the test lives; the dialog shows non-modally.
class DialogRunner {
public:
    explicit DialogRunner(std::function<void(CAddValveDlg&)> run)
        : m_previous(SetModalDialogRunner([run](QDialog& dialog) {
              dialog.show();
              if (auto* sizing = qobject_cast<CAddValveDlg*>(&dialog)) run(*sizing);
              dialog.hide();
              return int(QDialog::Rejected);
          })) {}
    ~DialogRunner() { SetModalDialogRunner(m_previous); }

private:
    ModalDialogRunner m_previous;
};

TEST_F(PanelTest, FollowsTheSizingDialogWhileItIsOpen) {
    Select(1);
    bool ran = false;
    bool editing = false;
    const DialogRunner runner([&](CAddValveDlg& dialog) {
        ran = true;
        if (editing) {
            // The panel left the list's valve for the dialog.
            EXPECT_NE(panel.Caption(), "Valve 2: DN 50, opening 64%, Kv 11.4 m\u00b3/h");
            dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
            EXPECT_TRUE(panel.Caption().startsWith("Required Kv 11.4"));
            return;
        }
        EXPECT_FALSE(Chart().hasDuty);
        EXPECT_EQ(panel.Caption(), "Calculate valves to see the duty on the curves.");

        dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
        ASSERT_TRUE(Chart().hasDuty);
        EXPECT_DOUBLE_EQ(Chart().requiredKv, 11.384199576606166);
        EXPECT_EQ(Chart().dots.size(), 8u);
        EXPECT_EQ(Chart().recommendedSize, 40);
        EXPECT_EQ(Chart().chosenSize, 0);
        EXPECT_EQ(panel.Caption(), "Required Kv 11.4 m\u00b3/h  \u2022  recommended: DN 40 at 6.8");

        // Each row the engineer clicks becomes the chart's emphasised size.
        auto* results = dialog.findChild<QTreeWidget*>(QStringLiteral("resultList"));
        for (const int row : {3, 0, 5}) {
            results->setCurrentItem(results->topLevelItem(row));
            EXPECT_EQ(Chart().chosenSize, dialog.RunResults()[row].size) << "row " << row;
            int chosenDots = 0;
            for (const ChartDot& dot : Chart().dots)
                chosenDots += dot.chosen;
            EXPECT_EQ(chosenDots, 1);
        }

        // A refused duty leaves no rows, and the chart shows the curves alone again.
        dialog.findChild<QLineEdit*>(QStringLiteral("pressureDropEdit"))
            ->setText(QStringLiteral("0"));
        messages.Expect();
        dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
        EXPECT_EQ(messages.texts(), QStringList{"Check the input values"});
        EXPECT_FALSE(Chart().hasDuty);
    });
    list.OnAddNewValve();
    ASSERT_TRUE(ran);
    // Closed, the dialog hands the panel back to the list's selection.
    EXPECT_EQ(Chart().chosenSize, 50);
    EXPECT_EQ(Chart().series, Control);

    // Re-sizing a listed valve opens the dialog the same way.
    ran = false;
    editing = true;
    list.OnEditValve();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Chart().chosenSize, 50);
}

// A valve added from the open dialog changes the list (which drops its selection) but not the
// chart, which stays with the dialog until it closes and then shows what the list has left.
TEST_F(PanelTest, AValveAddedFromTheDialogLeavesTheChartWithTheDialog) {
    Select(0);
    bool ran = false;
    const DialogRunner runner([&](CAddValveDlg& dialog) {
        ran = true;
        dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
        auto* results = dialog.findChild<QTreeWidget*>(QStringLiteral("resultList"));
        results->setCurrentItem(results->topLevelItem(3));
        dialog.findChild<QAbstractButton*>(QStringLiteral("addValveButton"))->click();
        EXPECT_EQ(document.m_nValves, 3);
        EXPECT_EQ(Chart().chosenSize, dialog.RunResults()[3].size);
        EXPECT_TRUE(panel.Caption().startsWith("Required Kv 11.4"));
    });
    list.OnAddNewValve();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(Chart().hasDuty);
    EXPECT_EQ(panel.Caption(), "Select a valve in the list to see it on its curve.");
}

// A dialog the view did not open (another window's) leaves the panel with the list.
TEST_F(PanelTest, ADialogTheViewDidNotOpenIsNotFollowed) {
    Select(0);
    CAddValveDlg dialog(&document);
    dialog.show();
    dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
    EXPECT_EQ(Chart().chosenSize, 40);
    EXPECT_EQ(panel.Caption(), "Valve 1: DN 40, opening 6.8, Kv 11.4 m\u00b3/h");
}

TEST_F(PanelTest, CaptionKeepsSmallKvAndShowsCvForUsUnits) {
    const struct {
        const char* name;
        CValveRecord record;
        const char* caption;
    } cases[] = {
        {"a Kv of 0.03 is not written as 0.0",
         CValveRecord("20", "1.2", "", "", "0.03", "", "", "", "", ""),
         "Valve 3: DN 20, opening 1.2, Kv 0.03 m\u00b3/h"},
        // Cv = 7.7 / 0.865 = 8.90.
        {"a valve sized in gpm and psi",
         CValveRecord("40", "6", "5 psi", "20.0 gpm", "7.7", "", "", "", "", ""),
         "Valve 4: DN 40, opening 6, Kv 7.7 m\u00b3/h, Cv 8.9"},
    };
    int row = 2;
    for (const auto& c : cases) {
        document.AddValve(c.record);
        Select(row++);
        EXPECT_EQ(panel.Caption(), QString::fromUtf8(c.caption)) << c.name;
    }

    // The dialog's run in US units: the caption gives the Cv beside the required Kv.
    const DialogRunner runner([&](CAddValveDlg& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("flowUnitCombo"))->setCurrentIndex(Gpm);
        dialog.findChild<QLineEdit*>(QStringLiteral("flowEdit"))
            ->setText(QStringLiteral("15.85032"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
        EXPECT_TRUE(panel.Caption().startsWith(
            QStringLiteral("Required Kv 11.4 m\u00b3/h, Cv 13.2  \u2022  ")))
            << panel.Caption().toStdString();
    });
    list.OnAddNewValve();
}

TEST_F(PanelTest, TheDialogMarksTheRecommendedRowWithoutChangingItsTexts) {
    CAddValveDlg dialog(&document);
    auto* results = dialog.findChild<QTreeWidget*>(QStringLiteral("resultList"));
    dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
    ASSERT_EQ(results->topLevelItemCount(), 8);
    EXPECT_EQ(dialog.RecommendedResultRow(), 2);
    const char* const tips[8] = {"Little reserve",
                                 "Little reserve",
                                 "Recommended: good setting",
                                 "Good setting, a smaller size fits",
                                 "Setting below 5.0",
                                 "Coarse setting",
                                 "Coarse setting",
                                 "Coarse setting"};
    const char* const openings[8] = {"8.8", "8.5", "6.8", "5.3", "3.9", "2.7", "1.8", "1.4"};
    for (int row = 0; row < 8; ++row) {
        const QTreeWidgetItem* item = results->topLevelItem(row);
        EXPECT_EQ(item->text(1), openings[row]);
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(item->toolTip(column), tips[row]) << "row " << row;
            EXPECT_EQ(item->data(column, Qt::AccessibleDescriptionRole).toString(), tips[row]);
            EXPECT_EQ(item->font(column).bold(), row == 2) << "row " << row;
        }
    }

    // A duty with every setting below 5 recommends nothing and marks no row.
    dialog.findChild<QAbstractButton*>(QStringLiteral("flowCoefficientRadio"))->click();
    dialog.findChild<QLineEdit*>(QStringLiteral("kvEdit"))->setText(QStringLiteral("0.3"));
    dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
    ASSERT_GT(results->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.RecommendedResultRow(), -1);
    for (int row = 0; row < results->topLevelItemCount(); ++row)
        EXPECT_FALSE(results->topLevelItem(row)->font(0).bold());
}

class DockTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        CSplashWnd::EnableSplash(false);
    }
    std::unique_ptr<CMainFrame> NewFrame() {
        auto frame = std::make_unique<CMainFrame>(&document);
        frame->resize(1000, 700);
        frame->show();
        return frame;
    }
    // Closes the window as the user would, which keeps its state for the next run.
    static void Close(std::unique_ptr<CMainFrame>& frame) {
        EXPECT_TRUE(frame->close());
        frame.reset();
    }
    static QAction* Toggle(const CMainFrame& frame) {
        for (QAction* menu : frame.menuBar()->actions()) {
            if (menu->text() != "&View") continue;
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == "&Characteristic") return item;
            }
        }
        return nullptr;
    }

    MessageRecorder messages;
    CQuelm2Doc document;
};

TEST_F(DockTest, ShownByDefaultToggledFromTheViewMenuAndRemembered) {
    auto frame = NewFrame();
    CCharacteristicDock* dock = frame->CharacteristicDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(frame->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_FALSE(dock->isHidden());
    QAction* toggle = Toggle(*frame);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle, dock->toggleViewAction());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->statusTip(), "Show or hide the valve characteristic chart");

    toggle->trigger();
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(toggle->isChecked());
    Close(frame);

    frame = NewFrame();
    EXPECT_TRUE(frame->CharacteristicDock()->isHidden());
    EXPECT_FALSE(Toggle(*frame)->isChecked());
    Toggle(*frame)->trigger();
    EXPECT_FALSE(frame->CharacteristicDock()->isHidden());
    Close(frame);
    frame = NewFrame();
    EXPECT_FALSE(frame->CharacteristicDock()->isHidden());

    // Closed from its own title bar, it stays closed next time too.
    frame->CharacteristicDock()->close();
    EXPECT_FALSE(Toggle(*frame)->isChecked());
    Close(frame);
    EXPECT_TRUE(NewFrame()->CharacteristicDock()->isHidden());
}

TEST_F(DockTest, KeepsItsPlaceSizeAndFloatingState) {
    auto frame = NewFrame();
    frame->addDockWidget(Qt::LeftDockWidgetArea, frame->CharacteristicDock());
    frame->resizeDocks({frame->CharacteristicDock()}, {333}, Qt::Horizontal);
    QCoreApplication::processEvents();
    const int width = frame->CharacteristicDock()->width();
    Close(frame);

    frame = NewFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->dockWidgetArea(frame->CharacteristicDock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame->CharacteristicDock()->width(), width);
    EXPECT_FALSE(frame->CharacteristicDock()->isFloating());
    frame->CharacteristicDock()->setFloating(true);
    frame->CharacteristicDock()->setGeometry(120, 140, 420, 360);
    Close(frame);

    frame = NewFrame();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->CharacteristicDock()->isFloating());
    EXPECT_EQ(frame->CharacteristicDock()->size(), QSize(420, 360));
    // The toolbar's showing is not kept: it is back on every start.
    frame->ToolBar()->hide();
    Close(frame);
    frame = NewFrame();
    EXPECT_FALSE(frame->ToolBar()->isHidden());
}

TEST_F(DockTest, ThePanelShowsTheFramesListSelection) {
    document.AddValve(DefaultDutyRecord(40, 6.785694, Balancing));
    auto frame = NewFrame();
    frame->GetActiveView()->OnInitialUpdate();
    const CCharacteristicPanel* panel = frame->CharacteristicDock()->Panel();
    EXPECT_EQ(panel->Chart().chosenSize, 0);
    frame->GetActiveView()->SelectRow(0);
    EXPECT_EQ(panel->Chart().chosenSize, 40);
}

}  // namespace
