#include "document/ValveFile.h"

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
constexpr long long kLinesPerValve = sizeof kFileOrder / sizeof kFileOrder[0];

}  // namespace

CArchive& WriteValveRecord(CArchive& archive, const CValveRecord& record) {
    for (const auto field : kFileOrder) {
        archive.WriteString(record.*field);
        archive.WriteString("\r\n");
    }
    return archive;
}

std::unique_ptr<CValveRecord> ReadValveRecord(CArchive& archive) {
    auto record = std::make_unique<CValveRecord>();
    for (const auto field : kFileOrder) {
        if (!archive.ReadString((*record).*field)) return nullptr;
    }
    return record;
}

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
        for (int i = 0; i < m_nValves; ++i)
            WriteValveRecord(archive, *m_pValves[i]);
        return;
    }
    m_strLoadNotice.clear();
    const int countBefore = m_nValves;
    while (m_nValves < MAX_VALVES) {
        std::unique_ptr<CValveRecord> record = ReadValveRecord(archive);
        if (!record) return;
        m_pValves[m_nValves++] = std::move(record);
    }
    // The list is full: count what the file still holds, so that no valve is dropped unseen.
    const long long left = SkipValveRecords(archive);
    if (left > 0) {
        const long long loaded = m_nValves - countBefore;
        m_strLoadNotice = "The file holds " + std::to_string(loaded + left) +
                          " valves; only the first " + std::to_string(loaded) + " were loaded, " +
                          std::to_string(left) + (left == 1 ? " was" : " were") + " not loaded.";
    }
}
