#include <gtest/gtest.h>

#include <QTreeWidget>

#include "document/Quelm2Doc.h"
#include "platform/qt/Translations.h"
#include "tests/german/PrintedTexts.h"
#include "ui/ShownRecord.h"
#include "ui/list/ValveView.h"
#include "ui/sizing/SizingNotes.h"

namespace {

// The program's own words and figures in a record, as each language shows them; what the user
// typed, and what no program of ours writes, stays as it is held.
TEST(ShownRecord, GermanShowsTheProgramsWordsAndFiguresInGerman) {
    const struct {
        const char* bytes;
        RecordPart part;
        const char* german;
    } cases[] = {
        {"Valve 3", RecordPart::ItemName, "Ventil 3"},
        {"Valve 1024", RecordPart::ItemName, "Ventil 1024"},
        {"Valve", RecordPart::ItemName, "Valve"},
        {"Valve 3a", RecordPart::ItemName, "Valve 3a"},
        {"Pump valve", RecordPart::ItemName, "Pump valve"},
        {"cavitation", RecordPart::Note, "Kavitation"},
        {"heavy cavitation", RecordPart::Note, "starke Kavitation"},
        // A note the user typed is shown as typed, figures and all.
        {"cavitation checked", RecordPart::Note, "cavitation checked"},
        {"Kv 1.5 m3/h", RecordPart::Note, "Kv 1.5 m3/h"},
        {"12.5 kPa", RecordPart::Figure, "12,5 kPa"},
        {"1.0 dm3/s", RecordPart::Figure, "1,0 dm³/s"},
        {"3.60 m3/h", RecordPart::Figure, "3,60 m³/h"},
        {"50.0 C", RecordPart::Figure, "50,0 °C"},
        {"323.1 K", RecordPart::Figure, "323,1 K"},
        {"122.0 F", RecordPart::Figure, "122,0 °F"},
        {"1.5e+05 Pa", RecordPart::Figure, "1,5e+05 Pa"},
        {"12.5 ft", RecordPart::Figure, "12,5 ft WS"},
        {"1.2 mH2O", RecordPart::Figure, "1,2 m WS"},
        {"0.5 bar g", RecordPart::Figure, "0,5 bar Ü"},
        {"50 kPa g", RecordPart::Figure, "50 kPa Ü"},
        {"50 psia", RecordPart::Figure, "50 psia"},
        {"1.5 gpm", RecordPart::Figure, "1,5 gpm"},
        {"8.8", RecordPart::Figure, "8,8"},
        {"98%", RecordPart::Figure, "98%"},
        {"1e+02%", RecordPart::Figure, "1e+02%"},
        {"<28 dB(A)", RecordPart::Figure, "<28 dB(A)"},
        {"1.30", RecordPart::Figure, "1,30"},
        {"25", RecordPart::Figure, "25"},
        {"", RecordPart::Figure, ""},
        // A text not written by the program (pasted from elsewhere) is left alone.
        {"DN 25", RecordPart::Figure, "DN 25"},
        {"1.5x", RecordPart::Figure, "1.5x"},
    };
    for (const char* language : {"en", "de"}) {
        InstallTranslations(QLatin1String(language));
        for (const auto& c : cases) {
            const QString expected = QLatin1String(language) == QLatin1String("de")
                                         ? QString::fromUtf8(c.german)
                                         : QString::fromUtf8(c.bytes);
            EXPECT_EQ(ShownRecordText(c.bytes, c.part), expected) << language << " " << c.bytes;
        }
    }
    InstallTranslations(QStringLiteral("en"));
}

CValveRecord SizedValve() {
    CValveRecord valve("25", "8.8", "12.5 kPa", "1.0 dm3/s", "11.4", "2 bar", "31 dB(A)", "50.0 C",
                       "1.20", "cavitation");
    return valve;
}

// The list and the report show the German words, and the record the document keeps (and
// saves) is the same bytes in either language.
TEST(ShownRecord, ListAndReportShowGermanAndTheRecordKeepsItsBytes) {
    InstallTranslations(QStringLiteral("de"));
    CQuelm2Doc document;
    document.AddValve(SizedValve());
    CValveView view(&document);
    view.OnInitialUpdate();
    QStringList row;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        row << view.CellText(0, column);
    const QStringList printed = PrintedTexts(document);
    InstallTranslations(QStringLiteral("en"));

    for (const char* shown :
         {"Ventil 1", "8,8", "12,5 kPa", "1,0 dm³/s", "11,4", "50,0 °C", "1,20", "Kavitation"}) {
        EXPECT_TRUE(row.contains(QString::fromUtf8(shown)))
            << shown << " not in the list row " << row.join(u'|').toStdString();
        EXPECT_TRUE(printed.contains(QString::fromUtf8(shown)))
            << shown << " not in the report " << printed.join(u'|').toStdString();
    }
    CValveRecord kept = SizedValve();
    kept.m_strItem = "Valve 1";
    EXPECT_EQ(*document.m_pValves[0], kept);
}

// The sizing dialog's note on the required Kv writes its figures as the list does.
TEST(ShownRecord, TheRequiredKvNoteTakesTheDecimalComma) {
    InstallTranslations(QStringLiteral("de"));
    const QString kv = RequiredKvNote(20.1, false);
    const QString withCv = RequiredKvNote(11.4, true);
    InstallTranslations(QStringLiteral("en"));
    EXPECT_EQ(kv, QStringLiteral("Kv erforderlich: 20,1 m\u00b3/h"));
    EXPECT_EQ(withCv, QStringLiteral("Kv erforderlich: 11,4 m\u00b3/h (Cv 13,2)"));
    EXPECT_EQ(RequiredKvNote(20.1, false), QStringLiteral("Required Kv: 20.1 m\u00b3/h"));
}

}  // namespace
