/*
 * Compares the whole text that ValveListCsvForSpreadsheets makes from a document's valve list: a
 * UTF-8 byte order mark, the header row, then a CRLF-ended line for the valve. Because the
 * comparison is exact, a changed column, order or line ending fails both tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/SpreadsheetCsv.h"
#include "tests/document/ValveTestData.h"

namespace {

const char kHeader[] =
    "Item,Valve size,Opening,Kv - value,Flow,Pressure drop,Abs. input pressure,Temperature,"
    "Noise,Cavitation,Notes\r\n";

TEST(SpreadsheetCsv, StartsWithAByteOrderMarkThenTheListsCsv) {
    CQuelm2Doc doc;
    doc.AddValve(FullValve("", "K\xFChler"));  // Windows-1252 bytes
    EXPECT_EQ(ValveListCsvForSpreadsheets(doc),
              std::string("\xEF\xBB\xBF") + kHeader +
                  "Valve 1,65,3.5,11.4,1.0 dm3/s,10 kPa,2 bar,50.0 C,45 dB(A),0.46,"
                  "K\xC3\xBChler\r\n");
}

TEST(SpreadsheetCsv, ATextASpreadsheetWouldWorkOutShowsAsText) {
    struct Case {
        std::string notes;
        std::string field;
    };
    // A leading =, +, -, @ or tab gets an apostrophe, unless the text is a plain number such as -5
    // or +2.5. The apostrophe goes inside the CSV quoting: -x, "y" first becomes '-x, "y", then is
    // quoted with its inner quotes doubled.
    const Case cases[] = {
        // clang-format off
        {"=1+2",           "'=1+2"},
        {"+49 30 1234",    "'+49 30 1234"},
        {"@SUM(A1:A9)",    "'@SUM(A1:A9)"},
        {"-riser",         "'-riser"},
        {"-x, \"y\"",      "\"'-x, \"\"y\"\"\""},
        {"\t=1",           "'\t=1"},
        {"-5",             "-5"},
        {"+2.5",           "+2.5"},
        {"a=b",            "a=b"},
        {"",               ""},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        CQuelm2Doc doc;
        doc.AddValve(KvValve(""));
        doc.SetValveNotes(0, c.notes);
        EXPECT_EQ(ValveListCsvForSpreadsheets(doc),
                  std::string("\xEF\xBB\xBF") + kHeader + "Valve 1,20,62%,0.8,,,,,,," + c.field +
                      "\r\n");
    }
}

}  // namespace
