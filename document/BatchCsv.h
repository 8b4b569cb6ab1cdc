#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include <csv.h>

// Reads the records of a batch CSV file one at a time with libcsv (RFC 4180): a quote opens a
// quoted cell only at the start of a cell, anywhere else it is text. The file is read in
// pieces, and no cell grows past kMaxCellBytes nor a record past the cells it may keep, so
// a large file, one whose quote is never closed or a line of endless commas never sits in
// memory whole.
class BatchCsvReader {
public:
    // One record, with the line of the file it starts on (counted from 1).
    struct Record {
        int line = 0;
        std::vector<std::string> cells;  // at most the cells to keep (see KeepCells)
        std::size_t cellCount = 0;       // the cells of the line, also those not kept
        bool textNotKept = false;        // a cell that was not kept held something
        std::string problem;             // why the line cannot be taken (its cells are dropped)
    };

    BatchCsvReader();
    ~BatchCsvReader();
    BatchCsvReader(const BatchCsvReader&) = delete;
    BatchCsvReader& operator=(const BatchCsvReader&) = delete;

    // Opens the file; false with a message when it is missing, unreadable or a folder.
    bool Open(const std::string& path, std::string& error);
    // The next record; false at the end of the file or when the file cannot be read on (then
    // Error() says why, naming the line). A byte-order mark before the first record and blank
    // lines are skipped. A line with a cell longer than kMaxCellBytes comes as a record with
    // only its line and `problem`, and the reading goes on after it.
    bool Next(Record& record);
    const std::string& Error() const { return m_error; }
    // The cells' separator: ',' unless the first line that holds anything has more semicolons
    // than commas outside quotes, as a spreadsheet writes CSV where the comma is the decimal
    // sign. Known once the first record has been read.
    char Separator() const { return m_separator; }
    // From now on keeps at most `count` cells of a record and only counts the others.
    void KeepCells(std::size_t count) { m_keepCells = count; }

    // The longest cell taken: anything longer is almost surely a quote that was never closed.
    static constexpr std::size_t kMaxCellBytes = 64 * 1024;

private:
    static void OnCell(void* data, std::size_t size, void* reader);
    static void OnRecordEnd(int terminator, void* reader);
    bool FeedLine();
    // Chooses the separator from the first line with text in the piece read.
    void DetectSeparator();
    bool Feed(const char* bytes, std::size_t size);
    void LineEnded();
    void SkipLongCell();
    void SkipPiece(std::size_t start, std::size_t end, bool endsLine);
    void HandOutLongLine();
    bool Fail(int line, const std::string& message);

    std::FILE* m_file = nullptr;
    csv_parser m_parser;
    bool m_parserReady = false;
    bool m_atStart = true;
    bool m_separatorKnown = false;
    char m_separator = ',';
    bool m_finished = false;
    std::string m_chunk;
    std::size_t m_chunkPos = 0;
    int m_line = 0;              // the line being fed
    int m_recordLine = 0;        // the line the record in progress starts on
    int m_quoteLine = 0;         // the line an open quoted cell starts on
    bool m_lineComplete = true;  // the last piece fed ended its line
    bool m_endedWithCR = false;  // ... with a CR, which an LF in the next piece may still follow
    bool m_recordEnded = false;  // the line being fed has ended a record (or was blank)
    int m_longCellLine = 0;      // the line of a cell longer than kMaxCellBytes
    // Passing over a cell that grew too long: the rest of a quoted one, then of its line.
    enum class Skip { None, QuotedCell, RestOfLine };
    Skip m_skip = Skip::None;
    bool m_quoteAtPieceEnd = false;  // a quote ended the last piece skipped in a quoted cell
    std::size_t m_keepCells = 0;     // 0: keep every cell
    Record m_current;
    std::deque<Record> m_ready;
    std::string m_error;
};
