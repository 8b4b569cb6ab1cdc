#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads a document's bytes line by line, or writes text into a buffer that is saved afterwards.
// A loading archive works on bytes already in memory; a storing archive only appends to its
// buffer. Both leave the bytes exactly as they are: no encoding, no translation of line ends.
class CArchive {
public:
    // A loading archive over `bytes`, which must outlive it.
    static CArchive ForLoading(std::string_view bytes) { return CArchive(bytes, nullptr); }
    // A storing archive that appends to `buffer`, which must outlive it.
    static CArchive ForStoring(std::string& buffer) { return CArchive({}, &buffer); }

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_pBuffer != nullptr; }
    bool IsLoading() const { return m_pBuffer == nullptr; }

    // Reads the next line into `line` without its terminator. LF ends a line; CR ends it too
    // and takes the following byte with it: an LF makes CR LF the terminator, any other byte
    // becomes the line's last character. At the end of the bytes a line with anything but a
    // lone final CR is returned as it is. False (line empty) when nothing is left.
    bool ReadString(std::string& line);
    // Reads the next line like ReadString and drops it; false when nothing is left.
    bool SkipString();
    // Appends the bytes of `text`, adding nothing.
    void WriteString(std::string_view text);

private:
    CArchive(std::string_view bytes, std::string* buffer) : m_bytes(bytes), m_pBuffer(buffer) {}

    // Moves past the next line: its text is the bytes [start, end) followed by `*extra` when
    // that is not null (the byte after a CR). False when nothing is left.
    bool NextLine(std::size_t& start, std::size_t& end, const char*& extra);
    // Position of the next `ch` at or after m_pos, or the size of the bytes; cached so that
    // long runs of one kind of line end do not rescan the rest of the bytes every time.
    std::size_t NextOf(char ch, std::size_t& cache, bool& cached);

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_nextCr = 0;
    std::size_t m_nextLf = 0;
    bool m_bCrKnown = false;
    bool m_bLfKnown = false;
    std::string* m_pBuffer;
};
