#pragma once

#include <QString>
#include <string>

#include "document/ShownTexts.h"
#include "engine/FigureText.h"

class CValveRecord;

// A record keeps its texts as the program wrote them, in English with a decimal point, so that
// a file is the same whatever the language. The screen, the report, the chart and the sheet
// show them in the program's language through these functions.

// The text as shown: in German "Valve 3" reads "Ventil 3", a figure takes a decimal comma and
// its unit's German writing ("m³/h", "°C"), and only the exact notes the sizing writes
// ("cavitation", "heavy cavitation") are translated. Anything else is shown as it is held
// (UTF-8 as it is, other bytes as Windows-1252).
QString ShownRecordText(const std::string& bytes, RecordPart part);
// One of a record's eleven texts, by its member.
QString ShownRecordField(const CValveRecord& record, std::string CValveRecord::*field);
// A number written by the program with a decimal point ("%.2g" and the like), with the
// decimal comma in German; the rest of the text is left as it is.
QString ShownNumber(const std::string& number);
// A unit as the program writes it ("m3/h", "C"), as the language shows it ("m³/h", "°C").
QString ShownUnit(const std::string& unit);
// Qt's translation as the toolkit-free texts take it.
const ShownTranslator& QtShownTranslator();
// The program's language, for the figure formatter.
FigureLanguage ProgramFigureLanguage();
// A figure as the screen shows it in the program's language ("12,5 kPa" in German).
QString ShownFigureText(const Figure& figure);
// A figure as the balancing table writes it (TableText: the circuits window, its report and
// quelm-cli balance alike), in the program's language.
QString ShownTableText(const Figure& figure);
