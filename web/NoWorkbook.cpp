// The browser edition is built without the workbook library: asked for a workbook, it says so.
#include "document/XlsxExport.h"

namespace {

const char kNoWorkbook[] = "the browser edition does not make workbooks (.xlsx); export CSV";

}  // namespace

bool ValveListXlsx(const CQuelm2Doc&, std::string&, std::string& why, std::vector<std::string>*) {
    why = kNoWorkbook;
    return false;
}

bool ValveListXlsx(const CQuelm2Doc&, std::string&, std::string& why, std::vector<CellWarning>&) {
    why = kNoWorkbook;
    return false;
}
