/*
 * Reads lines from bytes held in memory, or appends text to a buffer when storing. Reading and
 * skipping both advance through NextLine, so they agree on where lines end.
 */
#include "platform/core/Archive.h"

#include <cstring>

// A found position holds until m_pos passes it. A missing character is remembered as the size, so
// a file without CR is not searched to its end again for each line.
std::size_t CArchive::NextOf(char ch, std::size_t& cache, bool& cached) {
    if (!cached || cache < m_pos) {
        const void* found = std::memchr(m_bytes.data() + m_pos, ch, m_bytes.size() - m_pos);
        cache = found == nullptr
                    ? m_bytes.size()
                    : static_cast<std::size_t>(static_cast<const char*>(found) - m_bytes.data());
        cached = true;
    }
    return cache;
}

bool CArchive::NextLine(std::size_t& start, std::size_t& end, const char*& extra) {
    const std::size_t size = m_bytes.size();
    extra = nullptr;
    start = m_pos;
    if (m_pos >= size) return false;
    const std::size_t lf = NextOf('\n', m_nextLf, m_bLfKnown);
    const std::size_t cr = NextOf('\r', m_nextCr, m_bCrKnown);
    if (lf < cr) {
        end = lf;
        m_pos = lf + 1;
        return true;
    }
    if (cr < size) {
        end = cr;
        if (cr + 1 == size) {
            m_pos = size;
            // A CR alone at the very end is no line.
            return end > start;
        }
        // A CR takes the next byte with it: an LF is dropped, another byte is handed back to join
        // this line. "ab", CR, "cd" reads as "abc", then "d".
        if (m_bytes[cr + 1] != '\n') extra = &m_bytes[cr + 1];
        m_pos = cr + 2;
        return true;
    }
    end = size;
    m_pos = size;
    return true;
}

bool CArchive::ReadString(std::string& line) {
    std::size_t start = 0;
    std::size_t end = 0;
    const char* extra = nullptr;
    if (IsStoring() || !NextLine(start, end, extra)) {
        line.clear();
        return false;
    }
    line.assign(m_bytes.data() + start, end - start);
    if (extra != nullptr) line += *extra;
    return true;
}

bool CArchive::SkipString() {
    std::size_t start = 0;
    std::size_t end = 0;
    const char* extra = nullptr;
    return IsLoading() && NextLine(start, end, extra);
}

// Adds no line end; the caller includes it in the text.
void CArchive::WriteString(std::string_view text) {
    if (IsStoring()) m_pBuffer->append(text);
}
