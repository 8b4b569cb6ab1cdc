#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "document/Quelm2Doc.h"
#include "document/ValveRecord.h"
#include "platform/core/Archive.h"

// A valve with every text set and every text different, so that a swapped field shows.
inline CValveRecord FullValve(const std::string& item, const std::string& notes) {
    CValveRecord r("65", "3.5", "10 kPa", "1.0 dm3/s", "11.4", "2 bar", "45 dB(A)", "50.0 C",
                   "0.46", notes);
    r.m_strItem = item;
    return r;
}

// A valve sized from a Kv value without the noise option: only size, opening and Kv.
inline CValveRecord KvValve(const std::string& item) {
    CValveRecord r("20", "62%", "", "", "0.8", "", "", "", "", "");
    r.m_strItem = item;
    return r;
}

// The file lines of a valve, in the file's order.
inline std::vector<std::string> FileLines(const CValveRecord& r) {
    return {r.m_strItem,        r.m_strSize,         r.m_strOpening,       r.m_strKv,
            r.m_strFlow,        r.m_strPressureDrop, r.m_strInletPressure, r.m_strNoise,
            r.m_strTemperature, r.m_strCavitation,   r.m_strNotes};
}

// The bytes of a file holding the valves, each line ended by `eol`.
inline std::string FileOf(const std::vector<CValveRecord>& valves,
                          const std::string& eol = "\r\n") {
    std::string bytes;
    for (const CValveRecord& r : valves) {
        for (const std::string& line : FileLines(r))
            bytes += line + eol;
    }
    return bytes;
}

inline std::vector<CValveRecord> ValvesOf(const CQuelm2Doc& doc) {
    std::vector<CValveRecord> valves;
    for (int i = 0; i < doc.m_nValves; ++i)
        valves.push_back(*doc.m_pValves[i]);
    return valves;
}

inline void LoadBytes(CQuelm2Doc& doc, const std::string& bytes) {
    CArchive archive = CArchive::ForLoading(bytes);
    doc.Serialize(archive);
}

inline std::string SaveBytes(CQuelm2Doc& doc) {
    std::string bytes;
    CArchive archive = CArchive::ForStoring(bytes);
    doc.Serialize(archive);
    return bytes;
}

inline void PrintTo(const CValveRecord& r, std::ostream* os) {
    *os << "{";
    for (const std::string& text : FileLines(r))
        *os << "\"" << text << "\" ";
    *os << "}";
}

class CountingView : public CView {
public:
    void OnUpdate(CView*, long, void*) override { ++updates; }
    int updates = 0;
};
