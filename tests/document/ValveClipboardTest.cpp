/*
 * Checks the forms in which valves travel over the clipboard: tab-separated text, an HTML table
 * and the bytes of a project file. Rows of text are read only under the title line in kTitles, and
 * TabTextProblem tells why a text was refused. The paste test takes one document's valves through
 * the file form, which keeps Windows-1252 bytes, and through the tab text, which is UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/Quelm2Doc.h"
#include "document/ValveClipboard.h"
#include "tests/document/ValveTestData.h"

namespace {

using Valves = std::vector<CValveRecord>;

// The column order is not the file's: Temperature stands before Noise here, while FileLines puts
// the noise first.
const char kTitles[] =
    "Item\tValve size\tOpening\tKv - value\tFlow\tPressure drop\tAbs. input pressure\t"
    "Temperature\tNoise\tCavitation\tNotes\n";

// Two valves as a copy takes them: one full with a Windows-1252 note, one from a Kv value.
Valves TwoValves() {
    return {FullValve("Valve 1", "K\xFChler"), KvValve("Valve 2")};
}

TEST(ValveClipboard, TabTextHasTheTitlesThenOneLinePerValveInColumnOrder) {
    // Empty cells are written too: Valve 2 ends with seven tabs after 0.8, which makes eleven
    // cells.
    EXPECT_EQ(ValvesAsTabText(TwoValves()),
              std::string(kTitles) +
                  "Valve 1\t65\t3.5\t11.4\t1.0 dm3/s\t10 kPa\t2 bar\t50.0 C\t45 dB(A)\t0.46\t"
                  "K\xC3\xBChler\n"
                  "Valve 2\t20\t62%\t0.8\t\t\t\t\t\t\t\n");
    EXPECT_EQ(ValvesAsTabText({}), kTitles);

    // A text with a tab or a quote is quoted as a spreadsheet quotes it, and comes back whole.
    CValveRecord awkward = KvValve("Valve 1");
    awkward.m_strNotes = "a\tb \"c\"";
    // A leading quote alone makes the cell quoted: an opening quote, the doubled quote, x and the
    // closing quote.
    awkward.m_strItem = "\"x";
    const std::string text = ValvesAsTabText({awkward});
    EXPECT_EQ(text,
              std::string(kTitles) + "\"\"\"x\"\t20\t62%\t0.8\t\t\t\t\t\t\t\"a\tb \"\"c\"\"\"\n");
    Valves back;
    ASSERT_TRUE(ValvesFromTabText(text, back));
    EXPECT_EQ(back, Valves{awkward});
}

TEST(ValveClipboard, TabTextIsReadAsSpreadsheetsWriteIt) {
    struct Case {
        const char* name;
        std::string rows;  // after the title line
        std::string item;  // of the first valve
        std::string notes;
        std::size_t valves;
    };
    // Cells left out at the end of a row read as empty. Inside quotes a CR LF gives one blank,
    // while a lone CR and a lone LF give one each. A quote never closed must not swallow the lines
    // after it, so that case still finds its second valve.
    const Case cases[] = {
        {"a quoted cell with doubled quotes", "\"1/2\"\" riser\"\t20\r\n", "1/2\" riser", "", 1},
        {"a quote inside a cell is itself", "1/2\" riser\t20\n", "1/2\" riser", "", 1},
        {"a quoted tab stays in its cell", "\"a\tb\"\t20\t\t\t\t\t\t\t\t\tn\n", "a\tb", "n", 1},
        {"a quoted line break is a blank", "\"two\r\nlines\"\t20\nValve 2\n", "two lines", "", 2},
        {"a quoted lone CR or LF is a blank", "\"a\rb\nc\"\t20\n", "a b c", "", 1},
        {"text after the closing quote is kept", "\"a\"b\t20\n", "ab", "", 1},
        {"a quote never closed is a character", "\"open\t20\nValve 2\n", "\"open", "", 2},
        {"an empty quoted cell", "\"\"\t20\n", "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Valves valves;
        TabTextProblem problem;
        ASSERT_TRUE(ValvesFromTabText(kTitles + c.rows, valves, &problem));
        EXPECT_EQ(problem.kind, TabTextProblem::None);
        ASSERT_EQ(valves.size(), c.valves);
        EXPECT_EQ(valves[0].m_strItem, c.item);
        EXPECT_EQ(valves[0].m_strSize, "20");
        EXPECT_EQ(valves[0].m_strNotes, c.notes);
    }
}

TEST(ValveClipboard, TabTextThatHoldsNoValvesSaysWhyAndWhere) {
    struct Case {
        const char* name;
        std::string text;
        TabTextProblem::Kind kind;
        int line;
        int cells;
    };
    const std::string twelve = "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl";
    const Case cases[] = {
        {"other text", "Valve 1\t20\t62%\n", TabTextProblem::NotOurTitles, 1, 0},
        {"a row of twelve cells", std::string(kTitles) + twelve + "\n",
         TabTextProblem::TooManyCells, 2, 12},
        {"after a cell of two lines", std::string(kTitles) + "\"a\nb\"\n\n" + twelve + "\t\t\n",
         TabTextProblem::TooManyCells, 5, 14},
        {"a size cell holding no size", std::string(kTitles) + "Valve 1\t20\nsecond\tValve 2\n",
         TabTextProblem::NotASize, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Valves valves;
        TabTextProblem problem;
        EXPECT_FALSE(ValvesFromTabText(c.text, valves, &problem));
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.line, c.line);
        EXPECT_EQ(problem.cells, c.cells);
    }
}

TEST(ValveClipboard, HtmlIsATableWithEveryTextEscaped) {
    CValveRecord valve = KvValve("Valve 1");
    valve.m_strNotes = "<b>\"A&B\"</b>";
    const std::string html = ValvesAsHtml({valve});
    EXPECT_NE(html.find("<tr><th>Item</th><th>Valve size</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;</td></tr>"), std::string::npos)
        << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST(ValveClipboard, PasteIntoAnotherDocumentRecreatesTheValves) {
    CQuelm2Doc source;
    source.InsertValves(0, TwoValves());
    CQuelm2Doc target;
    target.AddValve(FullValve("", "already there"));

    // The project-file form keeps the bytes as they are.
    const Valves fromFileForm = ValvesFromFileForm(ValvesAsFileForm(source.Valves()));
    EXPECT_EQ(fromFileForm, source.Valves());
    // The name Valve 1 is taken in the target, so the pasted Valve 1 and Valve 2 become Valve 2
    // and Valve 3.
    ASSERT_TRUE(target.InsertValves(target.m_nValves, fromFileForm));
    EXPECT_EQ(ValvesOf(target), (Valves{FullValve("Valve 1", "already there"),
                                        FullValve("Valve 2", "K\xFChler"), KvValve("Valve 3")}));

    // Our tab-separated text gives the same valves, the texts as UTF-8.
    Valves fromText;
    ASSERT_TRUE(ValvesFromTabText(ValvesAsTabText(source.Valves()), fromText));
    EXPECT_EQ(fromText, (Valves{FullValve("Valve 1", "K\xC3\xBChler"), KvValve("Valve 2")}));
}

TEST(ValveClipboard, TabTextIsReadOnlyUnderOurTitleLine) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
        std::size_t valves;
    };
    // sizeof counts the closing NUL, so minus 2 drops both the NUL and the line feed.
    const std::string titlesCrLf = std::string(kTitles).substr(0, sizeof kTitles - 2) + "\r\n";
    const Case cases[] = {
        {"from a spreadsheet: CR LF, trailing empty cells left out",
         titlesCrLf + "Valve 1\t20\t62%\t0.8\r\n\r\n", true, 1},
        {"titles only", kTitles, true, 0},
        {"other text", "Valve 1\t20\t62%\n", false, 0},
        {"empty", "", false, 0},
        {"titles in another order", "Valve size\tItem\n20\tValve 1\n", false, 0},
        {"a row of twelve cells", std::string(kTitles) + "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\n",
         false, 0},
    };
    for (const Case& c : cases) {
        // The stale valve shows that the result is emptied even when the text is refused.
        Valves valves{KvValve("stale")};
        EXPECT_EQ(ValvesFromTabText(c.text, valves), c.accepted) << c.name;
        EXPECT_EQ(valves.size(), c.valves) << c.name;
    }
    Valves valves;
    ASSERT_TRUE(ValvesFromTabText(cases[0].text, valves));
    EXPECT_EQ(valves[0], KvValve("Valve 1"));
}

TEST(ValveClipboard, FileFormDropsAnIncompleteLastValve) {
    const std::string bytes = ValvesAsFileForm(TwoValves());
    // The second valve has no note, so its last line is only a line end. Without those two bytes
    // the valve is incomplete and is dropped quietly, whereas a document that loads an incomplete
    // valve with text throws.
    EXPECT_EQ(ValvesFromFileForm(bytes.substr(0, bytes.size() - 2)).size(), 1u);
    EXPECT_TRUE(ValvesFromFileForm("").empty());
}

}  // namespace
