#include "ui/ShownRecord.h"

#include <QCoreApplication>
#include <cstring>

#include "document/ValveRecord.h"
#include "engine/UnitTable.h"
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

// The German writing of a unit a record writes after its number (" m³/h" for " m3/h"), or
// null where it is written the same.
const char* GermanSuffix(const std::string& written) {
    for (std::size_t i = 0; i < kUnitTableSize; ++i) {
        const UnitRow& row = kUnitTable[i];
        if (row.germanSuffix == nullptr) continue;
        if (written == row.suffix || (row.inletSuffix && written == row.inletSuffix))
            return row.germanSuffix;
    }
    return nullptr;
}
// The noise text of a level the sizing could not work out.
const char* const kNoData = QT_TRANSLATE_NOOP("RecordText", "no data");

bool German() {
    return CurrentLanguage() == QLatin1String("de");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of `text`: an optional "<", sign, digits with a point,
// an exponent; 0 when there is none.
std::size_t NumberLength(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '<') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.'))
        digits += IsDigit(text[i++]) ? 1 : 0;
    if (digits == 0) return 0;
    if (i + 1 < text.size() && text[i] == 'e' &&
        (IsDigit(text[i + 1]) || text[i + 1] == '+' || text[i + 1] == '-')) {
        i += 2;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    return i;
}

QString ShownFigure(const std::string& bytes) {
    if (bytes == kNoData) return QCoreApplication::translate(kContext, kNoData);
    const std::size_t length = NumberLength(bytes);
    if (length == 0) return ShownText(bytes);
    const std::string unit = bytes.substr(length);
    // Only a number followed by a unit, a percent sign or a mark in brackets is ours to show
    // otherwise; anything else (a text pasted from elsewhere) is shown as held.
    if (!unit.empty() && unit[0] != ' ' && unit[0] != '%') return ShownText(bytes);
    const char* german = GermanSuffix(unit);
    const QString shownUnit = german != nullptr ? QString::fromUtf8(german) : ShownText(unit);
    return ShownNumber(bytes.substr(0, length)) + shownUnit;
}

}  // namespace

QString ShownNumber(const std::string& number) {
    QString shown = ShownText(number);
    if (German()) shown.replace(QLatin1Char('.'), QLatin1Char(','));
    return shown;
}

QString ShownUnit(const std::string& unit) {
    if (German()) {
        if (const char* german = GermanSuffix(" " + unit)) return QString::fromUtf8(german + 1);
    }
    return ShownText(unit);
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
