// Feeds any bytes as a batch CSV file: the reader must read it to its end or stop with a
// message, every record must start on a later line than the one before and on a line the file
// has, and once it has stopped it stays stopped.

#include "document/BatchCsv.h"
#include "fuzz/FuzzCheck.h"

namespace {

// Lines by any of the three line ends (CR LF counts once), as a line count for messages goes.
int LineCount(std::string_view bytes) {
    int lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::string path = fuzz::WriteInputFile(bytes);
    const int lines = LineCount(bytes);

    BatchCsvReader reader;
    std::string error;
    fuzz::Check(reader.Open(path, error), "a regular file opens");
    BatchCsvReader::Record record;
    int previousLine = 0;
    while (reader.Next(record)) {
        fuzz::Check(record.line > previousLine, "records start on later and later lines");
        fuzz::Check(record.line <= lines, "a record starts on a line of the file");
        fuzz::Check(!record.cells.empty() || !record.problem.empty(),
                    "a record has a cell, or says why it has none");
        previousLine = record.line;
    }
    const std::string stopped = reader.Error();
    fuzz::Check(!reader.Next(record), "a reader that stopped stays stopped");
    fuzz::Check(reader.Error() == stopped, "the reason it stopped stays the same");
    return 0;
}
