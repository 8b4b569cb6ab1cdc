#include "ui/ShownRecord.h"

#include <QCoreApplication>
#include <cstring>

#include "document/ValveRecord.h"
#include "engine/FigureText.h"
#include "platform/qt/Translations.h"
#include "ui/ShownText.h"

namespace {

const char* const kContext = "RecordText";

// The notes the sizing writes (see CavitationWarning) and the item name's pattern.
const char* const kWrittenNotes[] = {
    QT_TRANSLATE_NOOP("RecordText", "cavitation"),
    QT_TRANSLATE_NOOP("RecordText", "heavy cavitation"),
};
const char* const kItemPrefix = "Valve ";

// The noise text of a level the sizing could not work out.
const char* const kNoData = QT_TRANSLATE_NOOP("RecordText", "no data");

bool German() {
    return CurrentLanguage() == QLatin1String("de");
}

QString ShownFigure(const std::string& bytes) {
    if (bytes == kNoData) return QCoreApplication::translate(kContext, kNoData);
    return ShownText(RecordTextInLanguage(bytes, ProgramFigureLanguage()));
}

}  // namespace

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
    return ShownNumber(TableText(figure));
}

QString ShownRecordText(const std::string& bytes, RecordPart part) {
    if (!German()) return ShownText(bytes);
    switch (part) {
        case RecordPart::ItemName: {
            const std::size_t prefix = std::strlen(kItemPrefix);
            const bool numbered =
                bytes.size() > prefix && bytes.compare(0, prefix, kItemPrefix) == 0 &&
                bytes.find_first_not_of("0123456789", prefix) == std::string::npos;
            if (!numbered) return ShownText(bytes);
            return QCoreApplication::translate("RecordText", "Valve %1")
                .arg(QString::fromStdString(bytes.substr(prefix)));
        }
        case RecordPart::Figure:
            return ShownFigure(bytes);
        case RecordPart::Note:
            for (const char* note : kWrittenNotes) {
                if (bytes == note) return QCoreApplication::translate(kContext, note);
            }
            return ShownText(bytes);
    }
    return ShownText(bytes);
}

QString ShownRecordField(const CValveRecord& record, std::string CValveRecord::*field) {
    const RecordPart part = field == &CValveRecord::m_strItem    ? RecordPart::ItemName
                            : field == &CValveRecord::m_strNotes ? RecordPart::Note
                                                                 : RecordPart::Figure;
    return ShownRecordText(record.*field, part);
}
