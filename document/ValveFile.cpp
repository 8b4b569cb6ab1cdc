/*
 * Stores and loads the valve list as plain lines, a fixed number per valve with nothing marking
 * where one valve ends. The position of a line is thus all that tells which text it is, and one
 * extra line break would shift every text after it. Storing therefore checks all records before
 * writing the first, and loading tests the size line of each group to notice a shift. The
 * clipboard's file form uses the same record writer and reader.
 */
#include "document/ValveFile.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "document/Quelm2Doc.h"

namespace {

// The record's texts in the order of their lines in the file.
constexpr std::string CValveRecord::*kFileOrder[] = {
    &CValveRecord::m_strItem,          &CValveRecord::m_strSize,
    &CValveRecord::m_strOpening,       &CValveRecord::m_strKv,
    &CValveRecord::m_strFlow,          &CValveRecord::m_strPressureDrop,
    &CValveRecord::m_strInletPressure, &CValveRecord::m_strNoise,
    &CValveRecord::m_strTemperature,   &CValveRecord::m_strCavitation,
    &CValveRecord::m_strNotes,
};
// Taken from the table, so that reading, skipping and the line numbers in messages follow it: 11
// at present.
constexpr long long kLinesPerValve = sizeof kFileOrder / sizeof kFileOrder[0];

}  // namespace

// Does no checking of its own; Serialize runs ValveRecordFault over the whole list first.
CArchive& WriteValveRecord(CArchive& archive, const CValveRecord& record) {
    for (const auto field : kFileOrder) {
        archive.WriteString(record.*field);
        archive.WriteString("\r\n");
    }
    return archive;
}

// Returns null when the lines run out before the record is full. `partialWithText` tells the two
// cases apart: true if a line already read held text, false at a plain end or after nothing but
// blank lines.
std::unique_ptr<CValveRecord> ReadValveRecord(CArchive& archive, bool* partialWithText) {
    auto record = std::make_unique<CValveRecord>();
    bool anyText = false;
    if (partialWithText) *partialWithText = false;
    for (const auto field : kFileOrder) {
        std::string& text = (*record).*field;
        if (!archive.ReadString(text)) {
            if (partialWithText) *partialWithText = anyText;
            return nullptr;
        }
        anyText = anyText || !text.empty();
        if (HasLineBreak(text)) text = OneLineText(text);
    }
    return record;
}

// Gives the first fault found, or an empty string if the file can keep the record. The names below
// must stay in the order of kFileOrder, as one index serves both.
std::string ValveRecordFault(const CValveRecord& record) {
    static constexpr const char* kFieldNames[] = {
        "item name",      "size",  "opening",     "Kv",         "flow", "pressure drop",
        "inlet pressure", "noise", "temperature", "cavitation", "notes"};
    const std::string valve = record.m_strItem.empty() ? "a valve" : record.m_strItem;
    for (std::size_t f = 0; f < kLinesPerValve; ++f) {
        if (HasLineBreak(record.*kFileOrder[f])) {
            return "the " + std::string(kFieldNames[f]) + " of " + valve +
                   " holds a line break, which the file cannot keep";
        }
    }
    if (!IsSizeText(record.m_strSize)) {
        return "the size of " + valve + " is no valve size, which the file cannot keep";
    }
    return std::string();
}

// Whole groups only: 25 lines left over count as 2 valves, and fewer than 11 as none.
long long SkipValveRecords(CArchive& archive) {
    long long lines = 0;
    while (archive.SkipString())
        ++lines;
    return lines / kLinesPerValve;
}

void CQuelm2Doc::Serialize(CArchive& archive) {
    if (m_fileFormat == FileFormat::Project) {
        SerializeProject(archive);
        return;
    }
    if (archive.IsStoring()) {
        // Checked before a byte is written: a text that would shift every later valve by a
        // line is refused, and the file on disk stays as it was.
        for (int i = 0; i < m_nValves; ++i) {
            const std::string fault = ValveRecordFault(*m_pValves[i]);
            if (!fault.empty()) throw std::runtime_error(fault);
        }
        for (int i = 0; i < m_nValves; ++i)
            WriteValveRecord(archive, *m_pValves[i]);
        return;
    }
    m_strLoadNotice.clear();
    // Loading adds to the valves already listed, so the numbers in messages are taken from this
    // count and refer to the file, not the list.
    const int countBefore = m_nValves;
    while (m_nValves < MAX_VALVES) {
        bool partialWithText = false;
        std::unique_ptr<CValveRecord> record = ReadValveRecord(archive, &partialWithText);
        const long long valve = m_nValves - countBefore;
        if (!record && partialWithText) {
            throw std::runtime_error("the file is damaged: its last valve (valve " +
                                     std::to_string(valve + 1) + ") is incomplete");
        }
        if (!record) return;
        if (!IsSizeText(record->m_strSize)) {
            // Lines out of step: a text that broke over two lines moved every later field.
            throw std::runtime_error("the file is damaged: line " +
                                     std::to_string(valve * kLinesPerValve + 2) +
                                     " should hold the size of valve " + std::to_string(valve + 1));
        }
        m_pValves[m_nValves++] = std::move(record);
    }
    // The list is full: count what the file still holds, so that no valve is dropped unseen.
    const long long left = SkipValveRecords(archive);
    // A file that fills the list exactly leaves nothing over and gives no notice.
    if (left > 0) {
        m_nValvesNotLoaded = left;
        const long long loaded = m_nValves - countBefore;
        m_strLoadNotice = "The file holds " + std::to_string(loaded + left) +
                          " valves; only the first " + std::to_string(loaded) + " were loaded, " +
                          std::to_string(left) + (left == 1 ? " was" : " were") + " not loaded.";
    }
}
