/*
 * Reads a csv file in pieces through libcsv and hands out its records one by one, each with the
 * line on which it starts. After Open has succeeded, Next calls FeedLine until a record is
 * waiting; FeedLine gives the parser at most one line at a time, and the parser calls OnCell and
 * OnRecordEnd, which fill m_current and queue it in m_ready. Next returns false both at the end
 * and after a failure; only a failure sets m_error.
 */
#include "cli/BatchCsv.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// libcsv's parser states: between records, and inside a cell.
constexpr int kRowNotBegun = 0;
// A quoted cell whose closing quote has been read is in another state, so at the end of the file
// this one tells an open cell from a closed one.
constexpr int kFieldBegun = 2;
constexpr std::size_t kChunkBytes = 64 * 1024;
const char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

BatchCsvReader::BatchCsvReader() {
    // A constructor cannot return a failure, so it is kept for Open to report and for the
    // destructor, which must not free a parser that was never set up.
    m_parserReady = csv_init(&m_parser, 0) == 0;
}

BatchCsvReader::~BatchCsvReader() {
    if (m_parserReady) csv_free(&m_parser);
    if (m_file != nullptr) std::fclose(m_file);
}

bool BatchCsvReader::Open(const std::string& path, std::string& error) {
    std::error_code code;
    // Checked first because on some systems fopen opens a folder and only reading fails. With the
    // error code nothing is thrown; a path that cannot be examined goes on to fopen, whose errno
    // gives the message.
    if (std::filesystem::is_directory(path, code)) {
        error = path + " is a folder, not a CSV file";
        return false;
    }
    // Binary mode keeps CR and LF as they are in the file, which the line count in FeedLine
    // depends on.
    m_file = std::fopen(path.c_str(), "rb");
    if (m_file == nullptr) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!m_parserReady) {
        error = "cannot read " + path + ": out of memory";
        return false;
    }
    return true;
}

void BatchCsvReader::OnCell(void* data, std::size_t size, void* reader) {
    auto* self = static_cast<BatchCsvReader*>(reader);
    self->m_current.cells.emplace_back(static_cast<const char*>(data), size);
}

void BatchCsvReader::OnRecordEnd(int, void* reader) {
    auto* self = static_cast<BatchCsvReader*>(reader);
    self->m_current.line = self->m_recordLine;
    self->m_ready.push_back(std::move(self->m_current));
    // A moved-from record need not be empty, and FeedLine takes empty cells as the sign that a new
    // record begins.
    self->m_current = Record();
}

bool BatchCsvReader::Fail(int line, const std::string& message) {
    m_error = "line " + std::to_string(line) + ": " + message;
    m_finished = true;
    return false;
}

// Feeds libcsv one line (or what there is of it in this piece), keeping count of the lines so
// that every record knows where it starts, also after quoted cells with line breaks.
bool BatchCsvReader::FeedLine() {
    if (m_chunkPos == m_chunk.size()) {
        m_chunk.resize(kChunkBytes);
        const std::size_t got = std::fread(&m_chunk[0], 1, kChunkBytes, m_file);
        m_chunk.resize(got);
        m_chunkPos = 0;
        if (got == 0) {
            if (std::ferror(m_file)) {
                return Fail(m_line, std::string("cannot read on: ") + std::strerror(errno));
            }
            m_finished = true;
            if (m_quoteLine != 0 && m_parser.pstate == kFieldBegun) {
                return Fail(m_quoteLine,
                            "a quoted cell is not closed (a quote that opens a cell needs one "
                            "that closes it)");
            }
            // Completes a last record that has no line break after it.
            csv_fini(&m_parser, OnCell, OnRecordEnd, this);
            return true;
        }
        if (m_atStart) {
            m_atStart = false;
            if (m_chunk.compare(0, 3, kByteOrderMark) == 0) m_chunkPos = 3;
        }
    }
    // A line ends at LF, CR LF or a lone CR (older spreadsheets on the Mac).
    std::size_t end;
    if (m_endedWithCR && m_chunk[m_chunkPos] == '\n') {
        end = m_chunkPos + 1;  // the LF of a CR LF that the piece before cut in two
    } else {
        if (m_lineComplete) {
            ++m_line;
            if (m_parser.pstate == kRowNotBegun && m_current.cells.empty()) m_recordLine = m_line;
        }
        const std::size_t lineEnd = m_chunk.find_first_of("\r\n", m_chunkPos);
        m_lineComplete = lineEnd != std::string::npos;
        end = !m_lineComplete                            ? m_chunk.size()
              : m_chunk.compare(lineEnd, 2, "\r\n") == 0 ? lineEnd + 2
                                                         : lineEnd + 1;
    }
    m_endedWithCR = m_chunk[end - 1] == '\r';
    const std::size_t length = end - m_chunkPos;
    if (csv_parse(&m_parser, m_chunk.data() + m_chunkPos, length, OnCell, OnRecordEnd, this) !=
        length) {
        return Fail(m_line, csv_strerror(csv_error(&m_parser)));
    }
    m_chunkPos = end;
    if (m_parser.quoted != 0 && m_parser.pstate != kRowNotBegun) {
        if (m_quoteLine == 0) m_quoteLine = m_line;
    } else {
        m_quoteLine = 0;
    }
    // Without this limit a forgotten closing quote would make the parser hold the whole rest of
    // the file as one cell.
    if (m_parser.entry_pos > kMaxCellBytes) {
        return Fail(m_quoteLine != 0 ? m_quoteLine : m_line,
                    m_quoteLine != 0
                        ? "a quoted cell is not closed (it runs on for more than 64 KiB)"
                        : "a cell longer than 64 KiB");
    }
    return true;
}

bool BatchCsvReader::Next(Record& record) {
    while (m_ready.empty()) {
        if (m_finished || m_file == nullptr) return false;
        if (!FeedLine()) {
            // Records completed before the failure are still handed out first.
            if (m_ready.empty()) return false;
            break;
        }
    }
    record = std::move(m_ready.front());
    m_ready.pop_front();
    return true;
}
