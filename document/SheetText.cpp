/*
 * Lays a calculation sheet out as plain text, with columns aligned by characters rather than
 * bytes. The cells of a section are first translated and collected in one flat list while the
 * column widths grow, and only then written, since a width is known only after the section's last
 * line. Widths start afresh in each section, so columns line up within a section but not across
 * sections.
 */
#include "document/SheetText.h"

#include <algorithm>
#include <string_view>

#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

namespace {

// The value column of a figure that was sought but has no more specific reason it is missing.
const char* const kNotWorkedOut = QT_TRANSLATE_NOOP("CalculationSheet", "not worked out");

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "m³/h" is five
        // bytes but counts as 4.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    // A text already as long as the width gets no spaces, and a longer one is not cut.
    for (std::size_t w = CodePoints(text); w < width; ++w)
        out += ' ';
}

}  // namespace

const char* const kSheetHeadings[5] = {
    QT_TRANSLATE_NOOP("CalculationSheet", "Quantity"),
    QT_TRANSLATE_NOOP("CalculationSheet", "Symbol"), QT_TRANSLATE_NOOP("CalculationSheet", "Value"),
    QT_TRANSLATE_NOOP("CalculationSheet", "Unit"), QT_TRANSLATE_NOOP("CalculationSheet", "From")};

std::string SheetValueText(const SheetLine& line, const SheetTranslator& translate) {
    switch (line.state) {
        case LineState::Value:
            return FormatG(line.value, 6);
        case LineState::NotWorkedOut:
            // The reason is dereferenced, so a line without one must hold "" and not null.
            return TranslatedSheetText(translate, *line.reason ? line.reason : kNotWorkedOut);
        case LineState::NotApplicable:
            break;
    }
    return "-";
}

std::string CalculationSheetText(const CalculationSheet& sheet, const SheetTranslator& translate) {
    std::string headings[5];
    for (int c = 0; c < 5; ++c)
        headings[c] = TranslatedSheetText(translate, kSheetHeadings[c]);
    std::string out = TranslatedSheetText(translate, sheet.title, sheet.titleForm) + "\n";
    std::vector<std::string> cells;
    for (const SheetSection& section : sheet.sections) {
        out += "\n" + TranslatedSheetText(translate, section.title, section.titleForm) + "\n";
        // Quantity, symbol, value, unit and source of each line, in a row.
        cells.clear();
        std::size_t widths[4] = {};
        for (int c = 0; c < 4; ++c)
            widths[c] = CodePoints(headings[c]);
        for (const SheetLine& line : section.lines) {
            cells.push_back(TranslatedSheetText(translate, line.quantity));
            cells.push_back(line.symbol);
            cells.push_back(SheetValueText(line, translate));
            cells.push_back(line.unit);
            cells.push_back(TranslatedSheetText(translate, line.source, line.sourceForm));
            // The line just added is the last five cells, so size() - 5 + c is its column c. The
            // source ends the row and needs no width.
            for (int c = 0; c < 4; ++c)
                widths[c] = std::max(widths[c], CodePoints(cells[cells.size() - 5 + c]));
        }
        // Two spaces beyond the widest cell keep neighbouring columns apart.
        for (int c = 0; c < 4; ++c)
            AppendPadded(out, headings[c], widths[c] + 2);
        out += headings[4];
        out += '\n';
        for (std::size_t i = 0; i < cells.size(); i += 5) {
            for (int c = 0; c < 4; ++c)
                AppendPadded(out, cells[i + c], widths[c] + 2);
            out += cells[i + 4];
            out += '\n';
        }
    }
    return out;
}
