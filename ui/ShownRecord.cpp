/*
 * Turns stored texts and figures into QStrings in the program's language. The language is looked
 * up on each call, so after a switch the next text asked for comes out in the new one.
 */
#include "ui/ShownRecord.h"

#include <QCoreApplication>

#include "document/ValveRecord.h"
#include "engine/FigureText.h"
#include "platform/qt/Translations.h"
#include "ui/ShownText.h"

namespace {

bool German() {
    return CurrentLanguage() == QLatin1String("de");
}

}  // namespace

const ShownTranslator& QtShownTranslator() {
    // Built once, on first use, and returned by reference, so callers may keep it; the translation
    // itself is looked up each time it is called.
    static const ShownTranslator translator = [](const char* scope, const char* text,
                                                 const char* disambiguation) {
        return QCoreApplication::translate(scope, text, disambiguation).toStdString();
    };
    return translator;
}

FigureLanguage ProgramFigureLanguage() {
    return German() ? FigureLanguage::German : FigureLanguage::English;
}

QString ShownNumber(const std::string& number) {
    return ShownText(NumberInLanguage(number, ProgramFigureLanguage()));
}

QString ShownUnit(const std::string& unit) {
    return ShownText(UnitInLanguage(unit, ProgramFigureLanguage()));
}

QString ShownFigureText(const Figure& figure) {
    return ShownText(ScreenText(figure, ProgramFigureLanguage()));
}

QString ShownTableText(const Figure& figure) {
    // TableText takes no language, so the decimal comma is put in afterwards by ShownNumber.
    return ShownNumber(TableText(figure));
}

QString ShownRecordText(const std::string& bytes, RecordPart part) {
    return QString::fromStdString(
        ShownRecordPart(bytes, part, ProgramFigureLanguage(), QtShownTranslator()));
}

QString ShownRecordField(const CValveRecord& record, std::string CValveRecord::*field) {
    // Only the item name and the notes are told apart; any other member passed here is treated as
    // a figure.
    const RecordPart part = field == &CValveRecord::m_strItem    ? RecordPart::ItemName
                            : field == &CValveRecord::m_strNotes ? RecordPart::Note
                                                                 : RecordPart::Figure;
    return ShownRecordText(record.*field, part);
}
