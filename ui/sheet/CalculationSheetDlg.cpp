/*
 * Turns a finished calculation sheet into plain text and HTML in the run's language, and shows,
 * copies, prints and saves them. SheetHeaderOf() and TypedDutyOf() collect what a sheet says about
 * its project and its valve's typed duty. The dialog's constructor builds both forms once, with
 * the same header line, and keeps the strings rather than the sheet. Copying uses both strings,
 * while printing and PDF output share PrintOn(), which lays out the HTML again for the device.
 */
#include "ui/sheet/CalculationSheetDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "document/ProjectData.h"
#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "platform/core/Document.h"
#include "platform/core/NumberText.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"

namespace {

// Escaping makes characters such as < and & in a name or formula appear as typed instead of being
// read as markup.
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// The sheet's words in the run's language. Long German compounds carry soft hyphens where
// a narrow table cell may break them.
std::string SheetWord(const char* text) {
    return QCoreApplication::translate("CalculationSheet", text).toStdString();
}

// The same words for plain text, where a soft hyphen would only stand in the way.
std::string PlainSheetWord(const char* text) {
    return QCoreApplication::translate("CalculationSheet", text)
        .remove(QChar::SoftHyphen)
        .toStdString();
}

}  // namespace

// Uses the words without soft hyphens, since the result also goes into the PDF's title, the
// proposed file name and the browser's accessible name.
QString SheetTextInLanguage(const std::string& english, const ComposedText& form) {
    return QString::fromStdString(TranslatedSheetText(PlainSheetWord, english, form));
}

namespace {

// "Project: p · Valve: Valve 3 · Date: 2026-12-15", the parts there are.
QString HeaderLine(const SheetHeader& header) {
    QStringList parts;
    if (!header.project.isEmpty())
        parts << QCoreApplication::translate("CalculationSheet", "Project: %1").arg(header.project);
    if (!header.valve.isEmpty())
        parts << QCoreApplication::translate("CalculationSheet", "Valve: %1").arg(header.valve);
    // A default QDate is invalid, so a default SheetHeader gives no date, and with its other parts
    // empty the whole line is empty. Callers test for that and leave the line out.
    if (header.date.isValid()) {
        const bool german = CurrentLanguage() == QLatin1String("de");
        parts << QCoreApplication::translate("CalculationSheet", "Date: %1")
                     .arg(header.date.toString(german ? QStringLiteral("dd.MM.yyyy")
                                                      : QStringLiteral("yyyy-MM-dd")));
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

// A file name's part as a file system takes it: no folder separators or characters that
// Windows refuses.
QString FileNamePart(QString text) {
    // Each refused character becomes one underscore: "Plant A/B: 3" turns into "Plant A_B_ 3". A
    // text of blanks comes back empty, which ProposedPdfPath() relies on to drop the part. The
    // expression is static so that it is compiled once.
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    return text.replace(refused, QStringLiteral("_")).trimmed();
}

}  // namespace

SheetHeader SheetHeaderOf(const CDocument& document, const QString& valve) {
    SheetHeader header;
    const QString path = QString::fromStdString(document.GetPathName());
    // completeBaseName() cuts at the last dot only: "plant.v2.qvp" gives "plant.v2". A file called
    // just ".qvp" gives an empty name, and the document's title takes its place below.
    header.project = IsUntitled(document) ? UntitledTitle() : QFileInfo(path).completeBaseName();
    if (header.project.isEmpty())
        header.project = QString::fromStdString(DisplayText(document.GetTitle()));
    // A project that has a name is named by it, with its number where it has one.
    if (const auto* list = dynamic_cast<const CQuelm2Doc*>(&document)) {
        // Only a CQuelm2Doc carries project data here; another kind of document keeps the name
        // found above. The number is added to a project name but does not replace a missing one,
        // as in "Harbour Building (17)".
        const ProjectData& data = list->GetProjectData();
        if (!data.name.empty()) {
            header.project = QString::fromStdString(data.name);
            if (!data.number.empty())
                header.project += QStringLiteral(" (%1)").arg(QString::fromStdString(data.number));
        }
    }
    // The folder stays empty for a document without a file, which makes ProposedPdfPath() fall
    // back to the user's documents.
    if (!path.isEmpty()) header.folder = QFileInfo(path).absolutePath();
    header.valve = valve;
    header.date = QDate::currentDate();
    return header;
}

TypedDuty TypedDutyOf(const CValveRecord& record) {
    // Takes the field as a pointer to member, so that the duty's texts go through the same
    // ShownRecordField() call that the printed report uses.
    const auto shown = [&record](std::string CValveRecord::*field) {
        return ShownRecordField(record, field).toStdString();
    };
    TypedDuty typed;
    typed.flow = shown(&CValveRecord::m_strFlow);
    typed.pressureDrop = shown(&CValveRecord::m_strPressureDrop);
    // The record writes a Kv without its unit.
    typed.kv = record.m_strKv.empty() ? std::string() : shown(&CValveRecord::m_strKv) + " m³/h";
    typed.inletPressure = shown(&CValveRecord::m_strInletPressure);
    typed.temperature = shown(&CValveRecord::m_strTemperature);
    return typed;
}

namespace {

// The plain text with the header line under its title.
QString WithHeaderLine(QString text, const SheetHeader& header) {
    // The line goes in just after the first line break: "Title\nRows" becomes "Title\nValve:
    // 3\nRows". A text of a single line gets it appended after a new break.
    const QString line = HeaderLine(header);
    if (line.isEmpty()) return text;
    const int titleEnd = text.indexOf(QLatin1Char('\n'));
    return titleEnd < 0 ? text + QLatin1Char('\n') + line
                        : text.insert(titleEnd + 1, line + QLatin1Char('\n'));
}

}  // namespace

// Builds the page by joining strings, so each text from the sheet or header has to be escaped
// before it goes in. Widths, borders and alignment are given as attributes in the markup itself,
// without a style sheet.
QString CalculationSheetHtml(const CalculationSheet& sheet, const SheetHeader& header) {
    QString html = QStringLiteral("<html><body><h2>%1</h2>")
                       .arg(Html(TranslatedSheetText(SheetWord, sheet.title, sheet.titleForm)));
    const QString line = HeaderLine(header);
    if (!line.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    // Translated once, ahead of the loop, because the table of each section repeats the same five
    // headings.
    QString headings[5];
    for (int c = 0; c < 5; ++c)
        headings[c] = Html(SheetWord(kSheetHeadings[c]));
    for (const SheetSection& section : sheet.sections) {
        html += QStringLiteral("<h3>%1</h3>")
                    .arg(Html(TranslatedSheetText(SheetWord, section.title, section.titleForm)));
        html += QStringLiteral(
                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                    "<tr><th align=\"left\">%1</th><th align=\"left\">%2</th>"
                    "<th align=\"right\">%3</th><th align=\"left\">%4</th>"
                    "<th align=\"left\">%5</th></tr>")
                    .arg(headings[0], headings[1], headings[2], headings[3], headings[4]);
        for (const SheetLine& line : section.lines) {
            // A figure that could not be worked out shows why; "-" only where a line has none by
            // design.
            const std::string value = SheetValueText(line, SheetWord);
            // The five values go into one arg() call, which replaces the markers in a single pass.
            // With chained calls, a "%2" inside a value would itself be filled in by the next one.
            html +=
                QStringLiteral(
                    "<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td>"
                    "<td>%4</td><td>%5</td></tr>")
                    .arg(Html(SheetWord(line.quantity)), Html(line.symbol),
                         ShownNumber(value).toHtmlEscaped(), ShownUnit(line.unit).toHtmlEscaped(),
                         Html(TranslatedSheetText(SheetWord, line.source, line.sourceForm)));
        }
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}

// The members are initialised from the sheet before any widget exists. The sheet itself is not
// kept, so the caller may let it go once the constructor returns. A later change of language or
// data does not reach an open dialog.
CCalculationSheetDlg::CCalculationSheetDlg(const CalculationSheet& sheet, QWidget* parent,
                                           const SheetHeader& header)
    : QDialog(parent),
      m_strText(WithHeaderLine(QString::fromStdString(CalculationSheetText(sheet, PlainSheetWord)),
                               header)),
      m_strHtml(CalculationSheetHtml(sheet, header)),
      m_strTitle(SheetTextInLanguage(sheet.title, sheet.titleForm)),
      m_header(header) {
    setWindowTitle(tr("Calculation sheet"));
    setObjectName(QStringLiteral("CalculationSheetDlg"));
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("SheetContent"));
    m_pBrowser->setAccessibleName(m_strTitle);
    m_pBrowser->setHtml(m_strHtml);

    // Copy, Print and PDF have the action role, so clicking them leaves the dialog open. Close has
    // the reject role and arrives through rejected().
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::ActionRole);
    QPushButton* pdf = buttons->addButton(tr("Save as P&DF..."), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    copy->setObjectName(QStringLiteral("Copy"));
    print->setObjectName(QStringLiteral("Print"));
    pdf->setObjectName(QStringLiteral("SavePdf"));
    // Close is the default, so Enter does not start a print or a save unless the focus is on one
    // of those buttons.
    close->setDefault(true);
    connect(copy, &QPushButton::clicked, this, &CCalculationSheetDlg::OnCopy);
    connect(print, &QPushButton::clicked, this, &CCalculationSheetDlg::OnPrint);
    connect(pdf, &QPushButton::clicked, this, &CCalculationSheetDlg::OnSavePdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pBrowser);
    layout->addWidget(buttons);
    // Wide enough for the formulas column without wrapping on a usual screen.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 150, metrics.height() * 40);
}

void CCalculationSheetDlg::OnCopy() {
    // Both forms go into one object, and the program that pastes picks the one it can use. The
    // clipboard takes ownership of the object, so it must not be deleted here.
    auto* data = new QMimeData;
    data->setText(m_strText);
    data->setHtml(m_strHtml);
    QApplication::clipboard()->setMimeData(data);
}

void CCalculationSheetDlg::PrintOn(QPagedPaintDevice& printer) const {
    // Lays out a fresh document from the HTML instead of using the browser's, so page breaks
    // follow the device and the window's width has no effect. The parameter type lets a printer
    // and a PDF writer share this path.
    QTextDocument document;
    document.setHtml(m_strHtml);
    document.print(&printer);
}

void CCalculationSheetDlg::OnPrint() {
    // This printer lasts for one job, so choices made in its dialog do not carry over to the next
    // sheet or to the valve report's shared printer.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (RunModalDialog(dialog) != QDialog::Accepted) return;
    PrintOn(printer);
}

bool CCalculationSheetDlg::SavePdf(const QString& path) {
    // Written beside the target first, so a failed write leaves an existing file whole.
    QSaveFile file(path);
    // On failure the message is shown here, so callers need not report it again; OnSavePdf()
    // ignores the result for that reason.
    if (!file.open(QIODevice::WriteOnly)) {
        ShowErrorMessage(this, file.errorString());
        return false;
    }
    {
        // The writer lives in its own scope so that it is finished with the file before commit()
        // puts it in place.
        QPdfWriter writer(&file);
        writer.setTitle(m_strTitle);
        writer.setCreator(QStringLiteral("Quelm Valves"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrintOn(writer);
    }
    // commit() also fails when an earlier write did, so a disk that fills up while the pages are
    // painted is noticed here. The target then keeps its old content.
    if (!file.commit()) {
        ShowErrorMessage(this, file.errorString());
        return false;
    }
    return true;
}

// A project "Plant A/B" and a valve "Valve 3" give "Plant A_B - Valve 3.pdf". Parts that are empty
// after cleaning are dropped together with their separator, and the sheet's title stands in when
// neither is left.
QString CCalculationSheetDlg::ProposedPdfPath() const {
    QStringList parts;
    for (const QString& part : {m_header.project, m_header.valve}) {
        if (!FileNamePart(part).isEmpty()) parts << FileNamePart(part);
    }
    if (parts.isEmpty()) parts << FileNamePart(m_strTitle);
    const QString folder =
        !m_header.folder.isEmpty()
            ? m_header.folder
            : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(parts.join(QStringLiteral(" - ")) + QStringLiteral(".pdf"));
}

void CCalculationSheetDlg::OnSavePdf() {
    // The proposed path holds both folder and file name, so the dialog opens in that folder with
    // the name filled in.
    QFileDialog dialog(this, tr("Save as PDF"), ProposedPdfPath(), tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: "plant" is saved as "plant.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (RunModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SavePdf(dialog.selectedFiles().first());
}
