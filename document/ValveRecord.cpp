/*
 * Holds a valve's texts and the rules for two of their forms: text that must fit one line, and
 * text that can name a size. The checks only read their input; none of them changes a record.
 */
#include "document/ValveRecord.h"

#include <cctype>
#include <utility>

// The order differs from the project file's, where Kv and flow come before the pressure drop. All
// parameters are strings, so a swapped pair still compiles.
CValveRecord::CValveRecord(std::string size, std::string opening, std::string pressureDrop,
                           std::string flow, std::string kv, std::string inletPressure,
                           std::string noise, std::string temperature, std::string cavitation,
                           std::string notes)
    : m_strSize(std::move(size)),
      m_strOpening(std::move(opening)),
      m_strPressureDrop(std::move(pressureDrop)),
      m_strFlow(std::move(flow)),
      m_strKv(std::move(kv)),
      m_strInletPressure(std::move(inletPressure)),
      m_strNoise(std::move(noise)),
      m_strTemperature(std::move(temperature)),
      m_strCavitation(std::move(cavitation)),
      m_strNotes(std::move(notes)) {}

// The unknown members count as well: two valves with equal texts and duties differ when these
// differ.
bool CValveRecord::operator==(const CValveRecord& o) const {
    return m_strItem == o.m_strItem && m_strSize == o.m_strSize && m_strOpening == o.m_strOpening &&
           m_strPressureDrop == o.m_strPressureDrop && m_strFlow == o.m_strFlow &&
           m_strKv == o.m_strKv && m_strInletPressure == o.m_strInletPressure &&
           m_strNoise == o.m_strNoise && m_strTemperature == o.m_strTemperature &&
           m_strCavitation == o.m_strCavitation && m_strNotes == o.m_strNotes &&
           m_duty == o.m_duty && m_strUnknownMembers == o.m_strUnknownMembers;
}

std::string OneLineText(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the CR of a CR LF is dropped; its LF then gives the one blank, so "a\r\nb" becomes
        // "a b". An LF followed by a CR gives two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    return line;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool ReadSizeText(std::string_view text, int& size) {
    size = 0;
    if (text.empty()) return true;
    if (text.substr(0, 2) == "DN") {
        text.remove_prefix(2);
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    // Refuses "DN" without a number. Four digits at most also keep `read` far from overflow.
    if (text.empty() || text.size() > 4) return false;
    int read = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        // "DN65" goes from 6 to 6 * 10 + 5 = 65. `size` is set only after the last digit, so a
        // refused text leaves it 0.
        read = read * 10 + (c - '0');
    }
    size = read;
    return true;
}

bool IsSizeText(std::string_view text) {
    int size = 0;
    return ReadSizeText(text, size);
}
