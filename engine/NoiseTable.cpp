#include "engine/NoiseTable.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/NumberText.h"
#include "platform/core/RegularFile.h"

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// Longest number text taken; a longer one counts as unreadable.
constexpr std::size_t kMaxNumberLength = 127;

bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// Characters of a text, either from memory or streamed from a file through a fixed buffer.
class CharSource {
public:
    CharSource(const char* text, std::size_t length) : m_data(text), m_end(length) {}
    explicit CharSource(std::FILE* file) : m_file(file), m_data(m_buffer) {}

    int Peek() {
        if (m_pos == m_end && !Refill()) return EOF;
        return static_cast<unsigned char>(m_data[m_pos]);
    }
    void Skip() { ++m_pos; }

private:
    bool Refill() {
        if (m_file == nullptr) return false;
        m_end = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
        m_pos = 0;
        return m_end > 0;
    }

    std::FILE* m_file = nullptr;
    char m_buffer[4096];
    const char* m_data;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};

// Single precision from an unsigned number text, as a float conversion stores it (overflow
// gives an infinity, underflow zero).
float ToFloat(const char* first, const char* last) {
    float value = 0.0f;
    if (ReadDecimal(first, last, value).ec == std::errc()) return value;
    double wide = 0.0;
    ReadDecimal(first, last, wide);
    return wide > FLT_MAX ? HUGE_VALF : 0.0f;
}

// Reads one decimal number the way "%f" does; false when there is none at this point (the
// offending character stays, so every later read fails as well).
bool ReadNumber(CharSource& in, float& value) {
    while (IsBlank(in.Peek()))
        in.Skip();
    char text[kMaxNumberLength + 1];
    std::size_t n = 0;
    bool negative = false;
    auto take = [&](int c) {
        if (n < kMaxNumberLength) text[n] = static_cast<char>(c);
        ++n;
        in.Skip();
    };
    if (in.Peek() == '+' || in.Peek() == '-') {
        negative = in.Peek() == '-';
        in.Skip();
    }
    std::size_t digits = 0;
    while (IsDigit(in.Peek())) {
        take(in.Peek());
        ++digits;
    }
    if (in.Peek() == '.') {
        take('.');
        while (IsDigit(in.Peek())) {
            take(in.Peek());
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (in.Peek() == 'e' || in.Peek() == 'E') {
        // Only a complete exponent belongs to the number.
        take('e');
        if (in.Peek() == '+' || in.Peek() == '-') take(in.Peek());
        if (!IsDigit(in.Peek())) return false;
        while (IsDigit(in.Peek()))
            take(in.Peek());
    }
    if (n > kMaxNumberLength) return false;
    const float magnitude = ToFloat(text, text + n);
    value = negative ? -magnitude : magnitude;
    return true;
}

// True when the text held exactly its 110 numbers and nothing else but blanks.
bool ReadValues(CharSource& in, double values[kDlfValueCount]) {
    // The holding variable starts at zero: a file with nothing readable is all zeros, and a
    // failed read repeats the last number read.
    float holding = 0.0f;
    bool blocked = false;
    for (int k = 0; k < kDlfValueCount; ++k) {
        if (!blocked && !ReadNumber(in, holding)) blocked = true;
        values[k] = static_cast<double>(holding);
    }
    if (blocked) return false;
    while (IsBlank(in.Peek()))
        in.Skip();
    return in.Peek() == EOF;
}

}  // namespace

bool ParseDlfValues(const char* text, std::size_t length, double values[kDlfValueCount]) {
    CharSource in(text, length);
    return ReadValues(in, values);
}

bool DlfTable::Load() {
    // A folder or a FIFO in the file's place counts as missing; reading either would give
    // zeros or wait for ever.
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) return false;
    CharSource in(file);
    whole = ReadValues(in, values);
    std::fclose(file);
    return true;
}

bool DlfValuesSound(const double values[kDlfValueCount]) {
    // No correction of a sound level comes near 100 dB; a larger or non-finite entry can only
    // be a damaged file.
    constexpr double kLargestCorrection = 100.0;
    for (int k = 0; k < kDlfValueCount; ++k)
        if (!(std::fabs(values[k]) <= kLargestCorrection)) return false;
    return true;
}

bool SetDlfPath(DlfTable& table, const char* dataDir, int size) {
    const std::size_t dirLength = std::strlen(dataDir);
    const bool needsSeparator =
        dirLength > 0 && dataDir[dirLength - 1] != '/' && dataDir[dirLength - 1] != kPathSeparator;
    const int written =
        std::snprintf(table.path, kDlfPathCapacity, "%s%s%s%d.prn", dataDir,
                      needsSeparator ? (kPathSeparator == '/' ? "/" : "\\") : "", "dlf", size);
    if (written < 0 || static_cast<std::size_t>(written) >= kDlfPathCapacity) {
        table.path[0] = '\0';
        return false;
    }
    return true;
}

bool DlfTableSound(const DlfTable& table) {
    return table.whole && DlfValuesSound(table.values);
}
