// Build tool: turns the Markdown user manual into help.pdf, the file the Help command opens.
// Usage: make_help_pdf MANUAL.md OUT.pdf

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const QColor kHeadingColour(0x0B, 0x4F, 0x6C);
const QColor kMutedColour(0x5F, 0x6F, 0x7A);
const QColor kRuleColour(0xB8, 0xCB, 0xD8);
const QColor kTableHeadColour(0xE3, 0xF0, 0xF6);
const QColor kCodeBackground(0xF1, 0xF5, 0xF8);
// The few words of the layout itself, per language of the manual.
struct ManualWords {
    const char* language;
    const char* footer;
    const char* pageOf;  // "%1" this page, "%2" the count
    const char* title;
};
const ManualWords kManualWords[] = {
    {"en", "Quelm Valves 2.1 \u2014 User manual", "Page %1 of %2", "Quelm Valves User Manual"},
    {"de", "Quelm Valves 2.1 \u2014 Handbuch", "Seite %1 von %2", "Quelm Valves \u2013 Handbuch"},
};
const ManualWords* g_words = &kManualWords[0];

QStringList BodyFamilies() {
    return {"Liberation Sans", "Arial", "DejaVu Sans"};
}

QStringList CodeFamilies() {
    return {"Liberation Mono", "Courier New", "DejaVu Sans Mono"};
}

QFont BodyFont(double points) {
    QFont font;
    font.setFamilies(BodyFamilies());
    font.setPointSizeF(points);
    return font;
}

// Sizes below are in points; `pt` converts a point to the layout's units.
void StyleHeading(QTextCursor& cursor, int level, double pt) {
    static const double kPoints[] = {0, 22, 14, 11.5, 10.5, 10, 10};
    QTextCharFormat chars;
    chars.setFontFamilies(BodyFamilies());
    chars.setFontPointSize(kPoints[qBound(1, level, 6)]);
    chars.setFontWeight(QFont::Bold);
    chars.setForeground(kHeadingColour);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(chars);

    QTextBlockFormat block = cursor.blockFormat();
    block.setTopMargin(pt * (level == 1 ? 0 : (level == 2 ? 14 : 9)));
    block.setBottomMargin(pt * (level == 1 ? 2 : 4));
    cursor.clearSelection();
    cursor.setBlockFormat(block);
}

bool IsCodeBlock(const QTextBlock& block) {
    return block.isValid() && (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
                               block.blockFormat().nonBreakableLines());
}

// The Markdown reader makes one block per line of a code sample; joined into one block with
// line separators, a sample gets one background without seams between its lines.
void JoinCodeLines(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        while (IsCodeBlock(block) && IsCodeBlock(block.next())) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock);
            cursor.deleteChar();
            cursor.insertText(QString(QChar::LineSeparator));
        }
    }
}

// Inline code such as an option name must not break at its hyphens; a word joiner after
// each hyphen keeps it on one line.
void KeepInlineCodeTogether(QTextDocument& doc) {
    QList<int> joins;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (IsCodeBlock(block)) continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().fontFixedPitch()) continue;
            const QString text = fragment.text();
            for (int i = 0; i + 1 < text.size(); ++i) {
                if (text[i] == u'-' && !text[i + 1].isSpace())
                    joins.append(fragment.position() + i + 1);
            }
        }
    }
    QTextCursor cursor(&doc);
    for (auto it = joins.crbegin(); it != joins.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.insertText(QString(QChar(0x2060)));
    }
}

// Inline code and code blocks come out of the Markdown reader as fixed-pitch text whose
// family is only a hint; give them a real monospace face at a size that matches the body.
void StyleFixedPitchText(QTextDocument& doc, double pt) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const bool codeBlock = IsCodeBlock(block);
        if (codeBlock) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setBackground(kCodeBackground);
            format.setLeftMargin(pt * 8);
            format.setTopMargin(pt * 2);
            format.setBottomMargin(pt * 6);
            cursor.setBlockFormat(format);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !(codeBlock || fragment.charFormat().fontFixedPitch()))
                continue;
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat chars;
            chars.setFontFamilies(CodeFamilies());
            chars.setFontPointSize(8.5);
            if (!codeBlock) chars.setForeground(kHeadingColour);
            cursor.mergeCharFormat(chars);
        }
    }
}

// Tables get a tinted heading row and thin rules between the rows, nothing more.
void StyleTable(QTextTable* table, double pt) {
    QTextTableFormat format = table->format();
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellPadding(pt * 3);
    format.setCellSpacing(0);
    format.setTopMargin(pt * 2);
    format.setBottomMargin(pt * 8);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeaderRowCount(1);
    table->setFormat(format);

    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBorder(0);
            cellFormat.setBottomBorder(pt * 0.75);
            cellFormat.setBottomBorderBrush(kRuleColour);
            cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            if (row == 0) {
                cellFormat.setBackground(kTableHeadColour);
                cellFormat.setFontWeight(QFont::Bold);
            }
            cell.setFormat(cellFormat);
        }
    }
}

// The line right under the title is the subtitle.
void StyleSubtitle(QTextCursor& cursor, double pt) {
    QTextCharFormat chars;
    chars.setFontPointSize(12);
    chars.setForeground(kMutedColour);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(chars);
    QTextBlockFormat block = cursor.blockFormat();
    block.setTopMargin(0);
    block.setBottomMargin(pt * 10);
    cursor.clearSelection();
    cursor.setBlockFormat(block);
}

void StyleDocument(QTextDocument& doc, double pt) {
    bool afterTitle = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        QTextCursor cursor(block);
        if (level > 0) {
            StyleHeading(cursor, level, pt);
        } else if (afterTitle) {
            StyleSubtitle(cursor, pt);
        } else {
            QTextBlockFormat format = block.blockFormat();
            format.setTopMargin(0);
            format.setBottomMargin(pt * 5);
            format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
            cursor.setBlockFormat(format);
        }
        afterTitle = level == 1;
    }
    JoinCodeLines(doc);
    KeepInlineCodeTogether(doc);
    StyleFixedPitchText(doc, pt);
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) StyleTable(table, pt);
    }
}

// Pictures keep their proportions and are shrunk to the text's width when wider; the layout
// measures them in 96-dpi pixels.
void FitImages(QTextDocument& doc, double maxWidth) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture =
                doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            if (picture.isNull()) continue;
            const double width = std::min<double>(picture.width(), maxWidth);
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

// The text layout has no "keep with next": a heading that would sit at the foot of a page
// with hardly any of its text below it starts the next page instead. Each break moves what
// follows, so the whole document is laid out again before the next heading is judged.
void KeepHeadingsWithText(QTextDocument& doc, double pageHeight, double minimumBelow) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0 ||
            format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        layout->documentSize();
        const QRectF box = layout->blockBoundingRect(block);
        const double pageBottom = (std::floor(box.top() / pageHeight) + 1) * pageHeight;
        if (pageBottom - box.bottom() >= minimumBelow) continue;
        QTextBlockFormat breaking = format;
        breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(breaking);
        doc.markContentsDirty(0, doc.characterCount());
    }
}

void DrawFooter(QPainter& painter, const QRectF& band, int page, int pageCount) {
    painter.save();
    painter.setPen(QPen(kRuleColour, 0));
    painter.drawLine(band.topLeft(), band.topRight());
    painter.setFont(BodyFont(8));
    painter.setPen(kMutedColour);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(g_words->footer));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromUtf8(g_words->pageOf).arg(page).arg(pageCount));
    painter.restore();
}

bool WritePdf(QTextDocument& doc, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setTitle(QString::fromUtf8(g_words->title));
    writer.setCreator(QStringLiteral("Quelm Valves"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(22, 18, 22, 14), QPageLayout::Millimeter));

    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    const double footerHeight = writer.resolution() * 0.45;  // a bit under 12 mm
    const QSizeF body(area.width(), area.height() - footerHeight);

    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDefaultFont(BodyFont(10));
    doc.setDocumentMargin(0);
    // The layout scales margins, paddings and borders from 96-dpi pixels to the device.
    const double pt = 96.0 / 72.0;
    doc.setIndentWidth(pt * 16);
    StyleDocument(doc, pt);
    doc.setPageSize(body);
    FitImages(doc, body.width() * 96.0 / writer.resolution());
    KeepHeadingsWithText(doc, body.height(), writer.resolution() / 72.0 * 60);

    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const int pageCount = doc.pageCount();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) writer.newPage();
        const QRectF slice(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -slice.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = slice;
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(slice);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        DrawFooter(painter,
                   QRectF(0, body.height() + footerHeight * 0.4, body.width(), footerHeight * 0.6),
                   page + 1, pageCount);
    }
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    // A build step must not need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 3 && argc != 4) {
        std::fputs("usage: make_help_pdf MANUAL.md OUT.pdf [en|de]\n", stderr);
        return 2;
    }
    if (argc == 4) {
        g_words = nullptr;
        for (const ManualWords& words : kManualWords) {
            if (std::strcmp(words.language, argv[3]) == 0) g_words = &words;
        }
        if (!g_words) {
            std::fprintf(stderr, "make_help_pdf: no such language: %s\n", argv[3]);
            return 2;
        }
    }
    QFile manual(QString::fromLocal8Bit(argv[1]));
    if (!manual.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_help_pdf: cannot read %s: %s\n", argv[1],
                     qPrintable(manual.errorString()));
        return 1;
    }
    QTextDocument doc;
    // Pictures are named relative to the manual.
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(manual.fileName()).absolutePath() + u'/'));
    doc.setMarkdown(QString::fromUtf8(manual.readAll()), QTextDocument::MarkdownDialectGitHub);

    // Written through QSaveFile so that a failed run never leaves a half-written help.pdf.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || !WritePdf(doc, out) || !out.commit()) {
        std::fprintf(stderr, "make_help_pdf: cannot write %s: %s\n", argv[2],
                     qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
