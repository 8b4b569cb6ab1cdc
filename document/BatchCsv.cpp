#include "document/BatchCsv.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/OpenModes.h"

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
const char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

BatchCsvReader::BatchCsvReader() {
    // Every line break outside quotes ends a record, also on a blank line: a line that ends
    // without one ends inside a quoted cell. So the reader learns where quotes are open from
    // the parser's callbacks alone.
    m_parserReady = csv_init(&m_parser, CSV_REPALL_NL) == 0;
}

BatchCsvReader::~BatchCsvReader() {
    if (m_parserReady) csv_free(&m_parser);
    if (m_file != nullptr) std::fclose(m_file);
}

bool BatchCsvReader::Open(const std::string& path, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code)) {
        error = path + " is a folder, not a CSV file";
        return false;
    }
    m_file = std::fopen(path.c_str(), kReadBytes);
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
    Record& record = self->m_current;
    ++record.cellCount;
    if (size > kMaxCellBytes && self->m_longCellLine == 0)
        self->m_longCellLine = self->m_quoteLine != 0 ? self->m_quoteLine : self->m_line;
    if (self->m_keepCells != 0 && record.cells.size() >= self->m_keepCells) {
        record.textNotKept = record.textNotKept || size > 0;
    } else if (self->m_longCellLine == 0) {
        record.cells.emplace_back(static_cast<const char*>(data), size);
    }
}

void BatchCsvReader::OnRecordEnd(int, void* reader) {
    auto* self = static_cast<BatchCsvReader*>(reader);
    self->m_recordEnded = true;
    // A blank line, or the LF of a CR LF, ends a record of no cells: nothing to hand out.
    if (self->m_longCellLine != 0) {
        self->HandOutLongLine();
    } else if (self->m_current.cellCount > 0) {
        self->m_current.line = self->m_recordLine;
        self->m_ready.push_back(std::move(self->m_current));
    }
    self->m_current = Record();
}

// A record whose cell was too long is handed out as its line and the reason alone, so that the
// batch reports it and goes on.
void BatchCsvReader::HandOutLongLine() {
    Record refused;
    refused.line = m_longCellLine;
    refused.problem = "a cell longer than 64 KiB";
    m_ready.push_back(std::move(refused));
    m_longCellLine = 0;
}

// A cell past the limit while it is gathered: the parser lets go of what it holds, and the
// rest of the cell (up to its closing quote, if it is quoted) and of its line are passed over
// without being parsed.
void BatchCsvReader::SkipLongCell() {
    const bool quoted = m_parser.quoted != 0;
    if (m_longCellLine == 0) m_longCellLine = quoted && m_quoteLine != 0 ? m_quoteLine : m_line;
    csv_free(&m_parser);
    m_parserReady = csv_init(&m_parser, CSV_REPALL_NL) == 0;
    m_current = Record();
    m_skip = quoted ? Skip::QuotedCell : Skip::RestOfLine;
    m_quoteAtPieceEnd = false;
}

// Passes over one piece of a line while a cell that was too long is skipped: in a quoted cell
// up to the quote that closes it (a doubled quote is text), then to the end of the line, where
// the line is handed out as refused.
void BatchCsvReader::SkipPiece(std::size_t start, std::size_t end, bool endsLine) {
    std::size_t i = start;
    if (m_skip == Skip::QuotedCell && m_quoteAtPieceEnd) {
        m_quoteAtPieceEnd = false;
        if (i < end && m_chunk[i] == '"')
            ++i;  // the second quote of a doubled one that the pieces cut in two
        else
            m_skip = Skip::RestOfLine;
    }
    for (; m_skip == Skip::QuotedCell && i < end; ++i) {
        if (m_chunk[i] != '"') continue;
        if (i + 1 == end) {
            m_quoteAtPieceEnd = true;
        } else if (m_chunk[i + 1] == '"') {
            ++i;
        } else {
            m_skip = Skip::RestOfLine;
        }
    }
    if (m_skip == Skip::RestOfLine && endsLine) {
        m_skip = Skip::None;
        m_recordEnded = true;
        HandOutLongLine();
        LineEnded();
    }
}

bool BatchCsvReader::Feed(const char* bytes, std::size_t size) {
    if (csv_parse(&m_parser, bytes, size, OnCell, OnRecordEnd, this) != size)
        return Fail(m_line, csv_strerror(csv_error(&m_parser)));
    // The cell in progress is past the limit: it can only be refused, and no more of it is
    // gathered, so the parser never holds more than the limit and one piece.
    if (m_parser.entry_pos > kMaxCellBytes) {
        SkipLongCell();
        if (!m_parserReady) return Fail(m_line, "out of memory");
    }
    return true;
}

// A line that ended without ending a record ended inside a quoted cell.
void BatchCsvReader::LineEnded() {
    if (m_recordEnded) {
        m_quoteLine = 0;
    } else if (m_quoteLine == 0) {
        m_quoteLine = m_line;
    }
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
            // A last line without its line break ends as if it had one.
            if (m_skip == Skip::QuotedCell && !m_quoteAtPieceEnd) {
                return Fail(m_longCellLine,
                            "a quoted cell is not closed (a quote that opens a cell needs one "
                            "that closes it)");
            }
            if (m_skip != Skip::None) {
                m_skip = Skip::None;
                HandOutLongLine();
            } else if (!m_lineComplete) {
                if (!Feed("\n", 1)) return false;
                LineEnded();
            }
            if (m_quoteLine != 0) {
                return Fail(m_quoteLine,
                            "a quoted cell is not closed (a quote that opens a cell needs one "
                            "that closes it)");
            }
            csv_fini(&m_parser, OnCell, OnRecordEnd, this);
            return true;
        }
        if (m_atStart) {
            m_atStart = false;
            if (m_chunk.compare(0, 3, kByteOrderMark) == 0) m_chunkPos = 3;
        }
        if (!m_separatorKnown) DetectSeparator();
    }
    // A line ends at LF, CR LF or a lone CR (older spreadsheets on the Mac).
    std::size_t end;
    const bool restOfCRLF = m_endedWithCR && m_chunk[m_chunkPos] == '\n';
    if (restOfCRLF) {
        end = m_chunkPos + 1;  // the LF of a CR LF that the piece before cut in two
    } else {
        if (m_lineComplete) {
            ++m_line;
            m_recordEnded = false;
            if (m_quoteLine == 0) m_recordLine = m_line;
        }
        const std::size_t lineEnd = m_chunk.find_first_of("\r\n", m_chunkPos);
        m_lineComplete = lineEnd != std::string::npos;
        end = !m_lineComplete                            ? m_chunk.size()
              : m_chunk.compare(lineEnd, 2, "\r\n") == 0 ? lineEnd + 2
                                                         : lineEnd + 1;
    }
    m_endedWithCR = m_chunk[end - 1] == '\r';
    const std::size_t start = m_chunkPos;
    m_chunkPos = end;
    if (m_skip != Skip::None) {
        SkipPiece(start, end, m_lineComplete && !restOfCRLF);
        return true;
    }
    if (!Feed(m_chunk.data() + start, end - start)) return false;
    if (m_lineComplete && !restOfCRLF) LineEnded();
    return true;
}

void BatchCsvReader::DetectSeparator() {
    // Blank lines before the header say nothing; a header longer than the piece read is judged
    // by what the piece holds of it.
    std::size_t begin = m_chunk.find_first_not_of(" \t\r\n", m_chunkPos);
    if (begin == std::string::npos) return;
    m_separatorKnown = true;
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (std::size_t i = begin; i < m_chunk.size(); ++i) {
        const char c = m_chunk[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\r' || c == '\n') break;
        commas += c == ',' ? 1 : 0;
        semicolons += c == ';' ? 1 : 0;
    }
    if (semicolons > commas) {
        m_separator = ';';
        csv_set_delim(&m_parser, ';');
    }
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
