// Feeds any bytes to the project file reader, compares what it loads (or its report of a damaged
// file) with a plain reading of the line rules, then saves and checks that the saved file gives
// the same valves back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "document/Quelm2Doc.h"
#include "document/ValveRecord.h"
#include "platform/core/Archive.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The lines of the bytes, one byte at a time, straight from the rules.
std::vector<std::string> PlainLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::string line;
        bool ended = false;
        bool loneFinalCr = false;
        while (i < bytes.size() && !ended) {
            const char c = bytes[i++];
            if (c == '\n') {
                ended = true;
            } else if (c == '\r') {
                ended = true;
                if (i < bytes.size()) {
                    if (bytes[i] != '\n') line += bytes[i];
                    ++i;
                } else {
                    loneFinalCr = line.empty();
                }
            } else {
                line += c;
            }
        }
        if (!loneFinalCr) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> FileLines(const CValveRecord& r) {
    return {r.m_strItem,        r.m_strSize,         r.m_strOpening,       r.m_strKv,
            r.m_strFlow,        r.m_strPressureDrop, r.m_strInletPressure, r.m_strNoise,
            r.m_strTemperature, r.m_strCavitation,   r.m_strNotes};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = PlainLines(bytes);
    // A CR kept in a line (CR CR in the file) is a blank in the record.
    for (std::string& line : lines)
        line = OneLineText(line);
    const std::size_t complete = lines.size() / 11;
    const std::size_t expected = complete < MAX_VALVES ? complete : MAX_VALVES;

    // Damaged: a size line of the valves read that holds no size, or an incomplete last group
    // with text that the reading reaches.
    bool damaged = false;
    for (std::size_t v = 0; v < expected && !damaged; ++v)
        damaged = !IsSizeText(lines[v * 11 + 1]);
    if (complete < MAX_VALVES) {
        for (std::size_t i = complete * 11; i < lines.size(); ++i)
            damaged = damaged || !lines[i].empty();
    }

    CQuelm2Doc doc;
    bool threw = false;
    try {
        CArchive archive = CArchive::ForLoading(bytes);
        doc.Serialize(archive);
    } catch (const std::runtime_error&) {
        threw = true;
    }
    Check(threw == damaged);
    if (damaged) return 0;
    Check(static_cast<std::size_t>(doc.m_nValves) == expected);
    Check(doc.GetLoadNotice().empty() == (complete <= MAX_VALVES));
    std::string plainSaved;
    for (std::size_t v = 0; v < expected; ++v) {
        const std::vector<std::string> texts = FileLines(*doc.m_pValves[v]);
        for (std::size_t f = 0; f < 11; ++f) {
            Check(texts[f] == lines[v * 11 + f]);
            plainSaved += texts[f] + "\r\n";
        }
    }

    std::string saved;
    {
        CArchive archive = CArchive::ForStoring(saved);
        doc.Serialize(archive);
    }
    Check(saved == plainSaved);

    // No text holds a line break, so every file that loads comes back the same.
    CQuelm2Doc again;
    CArchive archive = CArchive::ForLoading(saved);
    again.Serialize(archive);
    Check(again.m_nValves == doc.m_nValves);
    for (int v = 0; v < doc.m_nValves; ++v)
        Check(*again.m_pValves[v] == *doc.m_pValves[v]);
    return 0;
}
