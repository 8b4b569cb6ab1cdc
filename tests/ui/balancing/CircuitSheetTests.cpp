/*
 * Tests when the circuits window offers a calculation sheet and what the sheet says, in English
 * and in German. The tests drive the window through its model, table and sheet action. ShownSheets
 * takes the place of the modal dialog runner, so a triggered sheet is kept as text and never waits
 * for a user.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QItemSelectionModel>
#include <QTableView>

#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "tests/ui/balancing/WorkedLoops.h"
#include "ui/balancing/CircuitTableModel.h"
#include "ui/balancing/CircuitsWindow.h"
#include "ui/sheet/CalculationSheetDlg.h"

namespace {

// Keeps the text of every sheet the window shows, instead of running it.
class ShownSheets {
public:
    ShownSheets() {
        m_previous = SetModalDialogRunner([this](QDialog& dialog) {
            // Other dialogs are rejected too but leave no text, so the size of `texts` counts
            // calculation sheets only.
            if (auto* sheet = qobject_cast<CCalculationSheetDlg*>(&dialog))
                texts.push_back(sheet->SheetText() + sheet->SheetHtml());
            return static_cast<int>(QDialog::Rejected);
        });
    }
    ~ShownSheets() { SetModalDialogRunner(m_previous); }
    std::vector<QString> texts;

private:
    ModalDialogRunner m_previous;
};

TEST(CircuitsWindow, CalculationSheetIsForTheCurrentBalancedRowOnly) {
    // Declared before the window, so it is destroyed after it and the runner outlasts the window's
    // dialogs.
    ShownSheets shown;
    CCircuitsWindow window(WorkedLoops(), {});
    QAction& sheet = window.SheetAction();
    window.Table().setCurrentIndex(window.Model().index(0, 0));
    EXPECT_FALSE(sheet.isEnabled());  // not balanced yet
    // The current row does not change here, so the balance itself has to enable the command, not a
    // new selection.
    window.OnBalance();
    EXPECT_TRUE(sheet.isEnabled());
    // The command is in the table's context menu.
    EXPECT_TRUE(window.Table().actions().contains(&sheet));

    sheet.trigger();
    ASSERT_EQ(shown.texts.size(), 1u);
    for (const char* wanted : {"Calculation sheet: circuit Loop 1", "Valve: Loop 1", "50.5738",
                               "42.7827", "\u0394p_b = H \u2212 D", "Valve DN"})
        EXPECT_TRUE(shown.texts[0].contains(QString::fromUtf8(wanted)))
            << wanted << "\n"
            << shown.texts[0].toStdString();

    // An edited row is stale: no sheet until it is balanced again.
    ASSERT_TRUE(window.Model().setData(window.Model().index(0, CCircuitTableModel::ColFlow), "0.3",
                                       Qt::EditRole));
    // Row 0 is still current and only its own figures are stale, which is why moving to row 1
    // enables the command again.
    EXPECT_FALSE(sheet.isEnabled());
    window.Table().setCurrentIndex(window.Model().index(1, 0));
    EXPECT_TRUE(sheet.isEnabled());
    // Changed system data leave every figure stale, so no sheet mixes old and new.
    SystemData system = window.Model().List().system;
    system.settings.minValveDrop = 0.05;
    window.Model().ChangeSystem(system);
    EXPECT_FALSE(sheet.isEnabled());
    // No cell of row 1 was touched since it was balanced: a cell edit makes its own row stale, a
    // system change reaches the others too.
    EXPECT_FALSE(window.Model().RowBalanced(1));
}

TEST(CircuitsWindow, GermanShowsDecimalCommasAndRefusesThousands) {
    InstallTranslations(QStringLiteral("de"));
    std::vector<QString> messages;
    const MessageHandler previous = SetMessageHandler([&messages](const MessageRequest& request) {
        messages.push_back(request.text);
        return IDOK;
    });
    {
        // The inner block makes the window and this runner go before the message handler and the
        // language are put back.
        ShownSheets shown;
        CCircuitsWindow window(WorkedLoops(), {});
        CCircuitTableModel& model = window.Model();
        window.OnBalance();
        EXPECT_EQ(model.data(model.index(0, CCircuitTableModel::ColValveDrop), Qt::DisplayRole),
                  "42,78");
        EXPECT_EQ(model.headerData(CCircuitTableModel::ColSetting, Qt::Horizontal, Qt::DisplayRole),
                  "Voreinstellung");

        // `kPa` is what a taken entry means in the column's unit. The model keeps bar, so 1,5 is
        // stored as 0.015 and multiplied by 100 to compare. Refused entries do not use it.
        struct Typed {
            const char* text;
            bool taken;
            double kPa;
        } typed[] = {
            {"1,5", true, 1.5},        {"2,5 kPa", true, 2.5},
            {"15.000", false, 0.0},  // fifteen thousand or fifteen: neither is guessed
            {"1.500 kPa", false, 0.0}, {"12", true, 12.0},
        };
        // Every entry goes into the same cell, so the order counts: the last one, 12, is what the
        // editor check below expects.
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            const bool taken =
                model.setData(model.index(2, CCircuitTableModel::ColDrop), t.text, Qt::EditRole);
            EXPECT_EQ(taken, t.taken);
            if (taken)
                EXPECT_NEAR(model.List().circuits[2].pressureDrop * 100.0, t.kPa, 1e-9);
            else
                EXPECT_TRUE(model.LastError().contains("Tausender"))
                    << model.LastError().toStdString();
        }
        // What the editor is given reads back as the same value.
        const QString edited =
            model.data(model.index(2, CCircuitTableModel::ColDrop), Qt::EditRole).toString();
        EXPECT_EQ(edited, "12");
        EXPECT_EQ(model.data(model.index(0, CCircuitTableModel::ColFlow), Qt::DisplayRole),
                  "0,159");

        // Row 2 was edited after the balance, yet row 0 keeps its figures, so its sheet is still
        // on offer.
        window.Table().setCurrentIndex(model.index(0, 0));
        window.SheetAction().trigger();
        ASSERT_EQ(shown.texts.size(), 1u);
        for (const char* wanted : {"Strang Loop 1", "Förderhöhe", "50,5738"})
            EXPECT_TRUE(shown.texts[0].contains(QString::fromUtf8(wanted)))
                << wanted << "\n"
                << shown.texts[0].toStdString();
    }
    SetMessageHandler(previous);
    InstallTranslations(QStringLiteral("en"));
}

}  // namespace
