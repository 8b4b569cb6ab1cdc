/*
 * Gathers the texts that the windows, report, chart, messages and calculation sheets show, and
 * checks that none stays English in German. Each kind has a function without arguments that builds
 * its object, drives it and returns labelled ShownText entries. The list at the end pairs these
 * functions with strings allowed to read the same, and one parameterised test hands each pair to
 * UntranslatedTexts. Two further tests look at the chart's decimal comma and a sheet's copied
 * text. The language and the message handler outlast the call that sets them, so code here that
 * changes one puts it back.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeWidget>

#include "document/Quelm2Doc.h"
#include "engine/CharacteristicChart.h"
#include "platform/core/ContactLines.h"
#include "platform/qt/MessageBox.h"
#include "shell/AboutDlg.h"
#include "shell/MainFrame.h"
#include "tests/german/PrintedTexts.h"
#include "tests/german/WindowTexts.h"
#include "tests/support/SheetKinds.h"
#include "tests/ui/report/RecordingCanvas.h"
#include "ui/ShownRecord.h"
#include "ui/chart/ChartCanvas.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/help/HelpMissingDlg.h"
#include "ui/list/NotesDlg.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"
#include "ui/report/PrintSetupDlg.h"
#include "ui/report/ValveReport.h"
#include "ui/sheet/CalculationSheetDlg.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// Figures that read the same in both languages.
const QStringList kSameInBoth = {
    QStringLiteral("OK"),        QStringLiteral("Status"),       QStringLiteral("&Name:"),
    QStringLiteral("Kv (m³/h)"), QStringLiteral("&English"),     QStringLiteral("&Deutsch"),
    QStringLiteral("English"),   QStringLiteral("Deutsch"),      QStringLiteral("Quelm v2.1"),
    QStringLiteral("Quelm"),     QStringLiteral("Quelm Valves"),
};

// The figures agree with each other: 1.50 m3/h at 10.0 kPa, which is 0.1 bar, needs a Kv of 1.50 /
// sqrt(0.1) = 4.74.
CValveRecord Valve() {
    return CValveRecord("DN 25", "2.5", "10.0 kPa", "1.50 m3/h", "4.74 m3/h", "3.0 bar", "30 dB(A)",
                        "60.0 C", "1.20", "heavy cavitation");
}

std::vector<ShownText> MainWindowTexts() {
    // The document is declared before the frame that is given its address, so it is destroyed
    // after it; the same order is kept wherever a frame or dialog takes a document.
    CQuelm2Doc document;
    document.AddValve(Valve());
    CMainFrame frame(&document);
    frame.GetActiveView()->OnInitialUpdate();
    frame.UpdateCommandUI();
    return WindowTexts(frame);
}

std::vector<ShownText> SizingDialogTexts() {
    CQuelm2Doc document;
    CAddValveDlg dialog(&document);
    auto type = [&dialog](const char* id, const char* text) {
        // The ids must match the object names in the dialog: findChild gives null for an unknown
        // name, and the result is used at once.
        dialog.findChild<QLineEdit*>(QLatin1String(id))->setText(QLatin1String(text));
    };
    // A run with the option: the four headings and every row's assessment.
    dialog.findChild<QAbstractButton*>(QStringLiteral("noiseCavitationCheck"))->click();
    type("pressureDropEdit", "20");
    type("flowEdit", "2.5");
    type("inletPressureEdit", "1.6");
    type("temperatureEdit", "90");
    dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
    std::vector<ShownText> texts = WindowTexts(dialog);
    const QTreeWidget* list = dialog.findChild<QTreeWidget*>(QStringLiteral("resultList"));
    // The assessments are read from column 3 of each top-level row after the calculation, and join
    // the list under a label of their own.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts.push_back({QStringLiteral("cavitation cell"), list->topLevelItem(row)->text(3)});
    return texts;
}

// Serves the dialogs that can be built without arguments. Each instance is a plain function, so it
// fits WindowCase::make; a dialog that needs more, such as the print setup with its printer, has
// its own function.
template <typename Dialog>
std::vector<ShownText> DialogTexts() {
    Dialog dialog;
    return WindowTexts(dialog);
}

std::vector<ShownText> PrintSetupTexts() {
    QPrinter printer;
    CPrintSetupDlg dialog(printer);
    return WindowTexts(dialog);
}

std::vector<ShownText> ReportTexts() {
    CQuelm2Doc document;
    document.AddValve(Valve());
    // The valve's figures are data; the program's own words among them (the item name, the
    // sizing's note) are checked on their own (ShownRecord).
    QStringList data;
    // Walks the record's fields through member pointers and fetches each in its shown form, since
    // that is the form to compare with the printed text.
    for (std::string CValveRecord::*field :
         {&CValveRecord::m_strItem, &CValveRecord::m_strSize, &CValveRecord::m_strOpening,
          &CValveRecord::m_strPressureDrop, &CValveRecord::m_strFlow, &CValveRecord::m_strKv,
          &CValveRecord::m_strInletPressure, &CValveRecord::m_strNoise,
          &CValveRecord::m_strTemperature, &CValveRecord::m_strCavitation,
          &CValveRecord::m_strNotes})
        data << ShownRecordField(*document.m_pValves[0], field);
    std::vector<ShownText> texts;
    for (const QString& text : PrintedTexts(document)) {
        // Only a text that equals a field as a whole is left out. A figure inside a longer
        // sentence does not hide that sentence from the check.
        if (!data.contains(text)) texts.push_back({QStringLiteral("report"), text});
    }
    return texts;
}

// Keeps the texts that the chart draws.
class ChartTextCanvas : public ChartCanvas {
public:
    void DrawLine(const QPointF&, const QPointF&, const ChartPen&) override {}
    void DrawPolyline(const QPointF*, int, const ChartPen&) override {}
    void DrawMarker(ChartMarker, const QPointF&, double, const QColor&, const ChartPen&) override {}
    void FillRect(const QRectF&, const QColor&) override {}
    void DrawText(const QString& text, const QPointF&, ChartAnchor, const ChartFont&,
                  const QColor&) override {
        // Keeps the text in drawing order. Nothing empties the list, so each chart is drawn on a
        // new canvas.
        texts.push_back({QStringLiteral("chart"), text});
    }
    QSizeF TextSize(const QString& text, const ChartFont& font) override {
        // Measures by a fixed rule instead of a real font, so the layout does not depend on the
        // installed fonts: ten characters at 12 pixels are 72 wide and 14.4 high.
        return QSizeF(text.size() * font.pixelSize * 0.6, font.pixelSize * 1.2);
    }
    std::vector<ShownText> texts;
};

std::vector<ShownText> ChartTexts() {
    std::vector<ShownText> texts;
    // A run with a recommended size and a chosen one, and a run that no size can pass.
    const SizingResult rows[] = {{25, 6.5, 1.0, 20.0}, {32, 4.0, 1.0, 20.0}};
    // Four charts in all, two Kv values for each of two series. The limit of 100 below merely
    // tells the two values apart: 2.0 gets both rows, 5000 gets a null pointer with a count of 0.
    for (const double kv : {2.0, 5000.0}) {
        for (const int series : {Balancing, Control}) {
            ChartRequest request;
            request.series = series;
            request.kv = kv;
            request.rows = kv < 100 ? rows : nullptr;
            request.rowCount = kv < 100 ? 2 : 0;
            request.chosenSize = 32;
            CharacteristicChart chart;
            BuildCharacteristicChart(request, chart);
            ChartTextCanvas canvas;
            DrawCharacteristicChart(canvas, chart, QRectF(0, 0, 800, 500),
                                    RunCaption(chart, series));
            texts.insert(texts.end(), canvas.texts.begin(), canvas.texts.end());
        }
    }
    return texts;
}

// The German chart writes its figures with the decimal comma, ticks and caption alike.
TEST(GermanChart, FiguresTakeTheDecimalComma) {
    const SizingResult rows[] = {{25, 6.5, 1.0, 20.0}, {32, 4.0, 1.0, 20.0}};
    QStringList shown;
    for (const int series : {Balancing, Control}) {
        ChartRequest request;
        request.series = series;
        request.kv = 2.5;
        request.rows = rows;
        request.rowCount = 2;
        request.chosenSize = 32;
        CharacteristicChart chart;
        BuildCharacteristicChart(request, chart);
        ChartTextCanvas canvas;
        // The chart is already built at this point, so the commas must come from the drawing and
        // from RunCaption, which both run while German is in force.
        InstallTranslations(QStringLiteral("de"));
        DrawCharacteristicChart(canvas, chart, QRectF(0, 0, 800, 500), RunCaption(chart, series));
        InstallTranslations(QStringLiteral("en"));
        // The canvas holds finished strings, so reading them after the return to English does not
        // change them.
        for (const ShownText& text : canvas.texts)
            shown << text.text;
    }
    // These two checks show that figures were drawn at all; without them the search below for a
    // digit, a point and a digit would also pass on an empty list.
    EXPECT_TRUE(shown.contains(QStringLiteral("Kv 2,5 m³/h"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("0,5"))) << shown.join(u'|').toStdString();
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))))
            << text.toStdString();
}

std::vector<ShownText> MessageTexts() {
    std::vector<ShownText> texts;
    // The handler writes into the local list by reference, so the previous handler has to be back
    // in place before this function returns. Its answer is No, whatever the message asks.
    const MessageHandler previous = SetMessageHandler([&texts](const MessageRequest& request) {
        texts.push_back({QStringLiteral("caption"), request.caption});
        texts.push_back({QStringLiteral("message"), request.text});
        return static_cast<int>(IDNO);
    });
    {
        CQuelm2Doc document;
        CAddValveDlg dialog(&document);
        auto* kv = dialog.findChild<QLineEdit*>(QStringLiteral("kvEdit"));
        auto* calculate = dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"));
        // One entry that is no number and one number too large: 5000 is also the Kv that the chart
        // texts use for a run no size can pass.
        for (const char* typed : {"x", "5000"}) {
            kv->setText(QLatin1String(typed));
            calculate->click();
        }
        // The Kv becomes an ordinary number again before the pressure drop is set to 0, so that
        // neither earlier entry can be the cause of this message.
        kv->setText(QStringLiteral("5"));
        dialog.findChild<QLineEdit*>(QStringLiteral("pressureDropEdit"))
            ->setText(QStringLiteral("0"));
        calculate->click();
    }
    {
        CQuelm2Doc document;
        document.AddValve(Valve());
        CMainFrame frame(&document);
        CValveView& view = *frame.GetActiveView();
        view.OnInitialUpdate();
        view.SelectRow(0);
        // A row has to be selected first, as the command acts on the list's selection; the handler
        // then records what it says and answers No.
        frame.ListController()->OnRemoveValve();
    }
    {
        // A listed valve whose size cannot pass its duty has no calculation sheet.
        CQuelm2Doc document;
        document.AddValve(CValveRecord("20", "5", "", "", "40.0", "", "", "", "", ""));
        CMainFrame frame(&document);
        CValveView& view = *frame.GetActiveView();
        view.OnInitialUpdate();
        view.SelectRow(0);
        frame.ListController()->OnCalculationSheet();
    }
    SetMessageHandler(previous);
    return texts;
}

// A formula alone reads the same in any language: it has no word, that is no run of four or
// more letters standing on its own (not inside a symbol such as c_pipe, fp,turb or \u03b7turb)
// other than the formulas' own floor and Psat.
QString WordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![\\w,])[A-Za-z][a-z]{3,}"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        // An exempt word is passed over, but a later one still counts. The whole text is returned,
        // not just the word, so that a failure shows the line it came from; a text without words
        // gives an empty string.
        if (found != QLatin1String("floor") && found != QLatin1String("Psat")) return text;
    }
    return QString();
}

// Every sheet's dialog, its headings, each line's quantity and source, and the copied text.
std::vector<ShownText> CalculationSheetTexts() {
    std::vector<ShownText> texts;
    for (const CalculationSheet& sheet : EverySheetKind()) {
        CCalculationSheetDlg dialog(sheet);
        const std::vector<ShownText> window = WindowTexts(dialog);
        texts.insert(texts.end(), window.begin(), window.end());
        const QTextDocument* content = dialog.findChild<QTextBrowser*>()->document();
        // The cursor at a block's start tells whether the block lies in a table. Outside one, the
        // column falls back to 0, so titles and notes are kept. Inside, row 0 is kept in full and
        // the other rows only in columns 0 and 4.
        for (QTextBlock block = content->begin(); block.isValid(); block = block.next()) {
            // Symbols, figures and units read the same in both: only the words count.
            QTextCursor at(block);
            const QTextTable* table = at.currentTable();
            const int column = table ? table->cellAt(at).column() : 0;
            const bool heading = table && table->cellAt(at).row() == 0;
            if (heading || column == 0 || column == 4)
                texts.push_back({QStringLiteral("sheet"), WordsOf(block.text())});
        }
        // A line without words still adds an empty entry, here and above, so the number of entries
        // depends on the sheet's lines and not on their wording.
        for (const QString& line : dialog.SheetText().split(u'\n'))
            texts.push_back({QStringLiteral("sheet text"), WordsOf(line)});
    }
    return texts;
}

// The text is taken while German is in force and English is back before the checks. The pattern
// wants the symbol FL and its figure on one line that starts with a visible character, with spaces
// alone between the two.
TEST(GermanSheet, CopiedTextIsPlainGermanWithTheFiguresAsInEnglish) {
    InstallTranslations(QStringLiteral("de"));
    const CCalculationSheetDlg dialog(EverySheetKind().front());
    const QString text = dialog.SheetText();
    InstallTranslations(QStringLiteral("en"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Rechenblatt: DN 50 bei Handradstellung 3.50\n")))
        << text.toStdString();
    // Figures keep their decimal point; the breaking hints of the table's long words stay out of
    // the plain text, whose columns line up by the letters people see.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n\\S.* FL +0\\.9875 "))))
        << text.toStdString();
    // The second check gives the first its meaning: the table does carry soft hyphens, so their
    // absence from the plain text is not just a sheet without any.
    EXPECT_FALSE(text.contains(QChar::SoftHyphen));
    EXPECT_TRUE(dialog.SheetHtml().contains(QChar::SoftHyphen));
}

// One row of the parameterised test: the name for the report, the function that produces the
// texts, and the strings this window may show unchanged in addition to kSameInBoth.
struct WindowCase {
    const char* name;
    std::vector<ShownText> (*make)();
    QStringList sameInBoth;
};

class GermanTexts : public ::testing::TestWithParam<WindowCase> {};

TEST_P(GermanTexts, NoTextOfTheWindowStaysEnglish) {
    const WindowCase& window = GetParam();
    // The function is passed on uncalled, so its window is built inside the helper and not
    // beforehand in whatever language is in force.
    const QStringList same = UntranslatedTexts(window.make, kSameInBoth + window.sameInBoth);
    EXPECT_TRUE(same.isEmpty()) << window.name << " shows English in German:\n"
                                << same.join(u'\n').toStdString();
}

// Gives each contact line by itself and also the whole block as one string, so that either form
// may appear unchanged.
QStringList ContactTexts() {
    QStringList lines;
    for (const char* line : kContactLines)
        lines << QString::fromUtf8(line);
    lines << QString::fromStdString(ContactBlock());
    return lines;
}

// A new window needs a function and a row here. ContactTexts() is called while this list is made,
// but the text functions are only named and run later, in the test.
INSTANTIATE_TEST_SUITE_P(
    EveryWindow, GermanTexts,
    ::testing::Values(WindowCase{"main window", MainWindowTexts, {}},
                      // The circuit pressure drop's unit beside its field reads the same.
                      WindowCase{"sizing dialog", SizingDialogTexts, {QStringLiteral("kPa")}},
                      WindowCase{"notes dialog", DialogTexts<CNotesDlg>, {}},
                      WindowCase{"about box", DialogTexts<CAboutDlg>, ContactTexts()},
                      WindowCase{"help dialog", DialogTexts<CHelpMissingDlg>, {}},
                      WindowCase{"print setup", PrintSetupTexts, {}},
                      WindowCase{"report", ReportTexts, ContactTexts()},
                      WindowCase{"chart", ChartTexts, {}}, WindowCase{"messages", MessageTexts, {}},
                      WindowCase{"calculation sheet", CalculationSheetTexts, {}}),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        // Test names may hold only letters, digits and underscores, so "main window" becomes
        // "main_window". They must also differ from each other after the change.
        QString name = QLatin1String(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

}  // namespace
