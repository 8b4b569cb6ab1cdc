// Feeds any bytes as pasted clipboard text, in the project file's form and as tab-separated
// text. What is read, written again and read back must give the same text (the first writing
// may change a text: line breaks become blanks, other bytes become UTF-8), and the
// HTML table written from it must have exactly one row per valve, whatever the texts hold.

#include "document/RecordColumns.h"
#include "document/ValveClipboard.h"
#include "fuzz/FuzzCheck.h"

namespace {

std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The file form's line rules let a CR into a text (CR CR, or CR before another byte); such a
// text cannot come back from one line, so only valves without a CR must survive its round trip.
bool AnyCr(const std::vector<CValveRecord>& valves) {
    for (const CValveRecord& valve : valves) {
        for (const RecordColumn& column : kRecordColumns) {
            if ((valve.*column.field).find('\r') != std::string::npos) return true;
        }
    }
    return false;
}

void CheckHtml(const std::vector<CValveRecord>& valves) {
    const std::string html = ValvesAsHtml(valves);
    fuzz::Check(Count(html, "<tr>") == valves.size() + 1, "one HTML row per valve");
    fuzz::Check(Count(html, "<table>") == 1 && Count(html, "</table>") == 1, "one HTML table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);

    const std::vector<CValveRecord> fromFile = ValvesFromFileForm(bytes);
    const std::string fileForm = ValvesAsFileForm(fromFile);
    const std::vector<CValveRecord> fileAgain = ValvesFromFileForm(fileForm);
    if (!AnyCr(fromFile)) {
        fuzz::Check(fileAgain.size() == fromFile.size(), "the file form gives every valve back");
        fuzz::Check(ValvesAsFileForm(fileAgain) == fileForm, "the file form reads back as written");
    }
    CheckHtml(fromFile);

    std::vector<CValveRecord> fromTabs;
    if (!ValvesFromTabText(bytes, fromTabs)) {
        fuzz::Check(fromTabs.empty(), "refused text gives no valves");
        return 0;
    }
    const std::string tabText = ValvesAsTabText(fromTabs);
    std::vector<CValveRecord> tabsAgain;
    fuzz::Check(ValvesFromTabText(tabText, tabsAgain), "written tab text reads back");
    fuzz::Check(tabsAgain.size() == fromTabs.size(), "tab text gives every valve back");
    fuzz::Check(ValvesAsTabText(tabsAgain) == tabText, "tab text reads back as written");
    CheckHtml(fromTabs);
    return 0;
}
