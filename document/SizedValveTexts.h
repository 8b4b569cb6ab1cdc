#pragma once

#include <string>

#include "document/EnteredDuty.h"
#include "document/ValveDuty.h"
#include "document/ValveRecord.h"
#include "engine/Sizing.h"

// The flow coefficient the sizing dialog and the command line accept: Kv 0.1 to 1840 m3/h; a
// Cv is judged as the Kv it stands for, and the Cv limits are those named in its message (the
// Kv range in Cv, rounded inwards).
constexpr double kMinKv = 0.1;
constexpr double kMaxKv = 1840.0;
constexpr double kMinCv = 0.12;
constexpr double kMaxCv = 2127.0;

// The text of a Kv (m3/h) as the records write it: one decimal, more where one decimal would
// lose the value.
std::string KvText(double kv);
// The same for a Cv (US gpm, 1 psi).
std::string CvText(double cv);
// The unit texts a record carries after its numbers (" kPa", " gpm", " F" ...), by unit code.
const char* PressureSuffix(int unit);
// The same for the absolute inlet pressure: " psia" for psi, the gauge units as they are.
const char* InletPressureSuffix(int unit);
const char* FlowSuffix(int unit);
const char* TemperatureSuffix(int unit);

// The texts of one result row (two cells, or four with the option) and its valve record.
struct ResultRowTexts {
    std::string cells[4];
    int cellCount = 2;
    CValveRecord record;
};

// The record texts that depend on the duty alone, the same for every row of one run.
struct DutyTexts {
    std::string pressureDrop;
    std::string flow;
    std::string kv;
    std::string inletPressure;
    std::string temperature;
};

// Texts of the row and record for one sizing result of `duty`; false when the result makes no
// row (see IsListableResult).
bool BuildResultRow(const SizingResult& result, const EnteredDuty& duty, ResultRowTexts& row);

// A valve sized here keeps its numbers (ValveDuty); its nine figure texts are made from them
// here, by the same writer as its row's record, so that the numbers kept (in the list, in a
// project file) give the texts back byte for byte. The item name and the note are not touched.
void MakeFigureTexts(const ValveDuty& duty, CValveRecord& record);
// The record of a valve sized here: its duty, the texts made from it, and its note (the
// sizing's cavitation word, which the row worked out).
CValveRecord SizedValveRecord(const ValveDuty& duty, std::string note);

// The same with the duty's texts made once beforehand by BuildDutyTexts, for callers that
// build many rows of one duty.
void BuildDutyTexts(const EnteredDuty& duty, DutyTexts& texts);
bool BuildResultRow(const SizingResult& result, const EnteredDuty& duty, const DutyTexts& dutyTexts,
                    ResultRowTexts& row);
