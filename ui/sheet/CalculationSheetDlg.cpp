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
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "platform/core/NumberText.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"

namespace {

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

QString SheetTextInLanguage(const std::string& english, const TextForm& form) {
    return QString::fromStdString(TextInWords(PlainSheetWord, english, form));
}

QString CalculationSheetHtml(const CalculationSheet& sheet) {
    QString html = QStringLiteral("<html><body><h2>%1</h2>")
                       .arg(Html(TextInWords(SheetWord, sheet.title, sheet.titleForm)));
    QString headings[5];
    for (int c = 0; c < 5; ++c)
        headings[c] = Html(SheetWord(kSheetHeadings[c]));
    for (const SheetSection& section : sheet.sections) {
        html += QStringLiteral("<h3>%1</h3>")
                    .arg(Html(TextInWords(SheetWord, section.title, section.titleForm)));
        html += QStringLiteral(
                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                    "<tr><th align=\"left\">%1</th><th align=\"left\">%2</th>"
                    "<th align=\"right\">%3</th><th align=\"left\">%4</th>"
                    "<th align=\"left\">%5</th></tr>")
                    .arg(headings[0], headings[1], headings[2], headings[3], headings[4]);
        for (const SheetLine& line : section.lines) {
            // A missing figure shows its reason, "-" only where a line has none by design.
            const std::string value = SheetValueText(line, SheetWord);
            html += QStringLiteral(
                        "<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td>"
                        "<td>%4</td><td>%5</td></tr>")
                        .arg(Html(SheetWord(line.quantity)), Html(line.symbol), Html(value),
                             Html(line.unit),
                             Html(TextInWords(SheetWord, line.source, line.sourceForm)));
        }
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}

CCalculationSheetDlg::CCalculationSheetDlg(const CalculationSheet& sheet, QWidget* parent)
    : QDialog(parent),
      m_strText(QString::fromStdString(CalculationSheetText(sheet, PlainSheetWord))),
      m_strHtml(CalculationSheetHtml(sheet)),
      m_strTitle(SheetTextInLanguage(sheet.title, sheet.titleForm)) {
    setWindowTitle(tr("Calculation sheet"));
    setObjectName(QStringLiteral("CalculationSheetDlg"));
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("SheetContent"));
    m_pBrowser->setAccessibleName(m_strTitle);
    m_pBrowser->setHtml(m_strHtml);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::ActionRole);
    QPushButton* pdf = buttons->addButton(tr("Save as P&DF..."), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    copy->setObjectName(QStringLiteral("Copy"));
    print->setObjectName(QStringLiteral("Print"));
    pdf->setObjectName(QStringLiteral("SavePdf"));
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
    auto* data = new QMimeData;
    data->setText(m_strText);
    data->setHtml(m_strHtml);
    QApplication::clipboard()->setMimeData(data);
}

void CCalculationSheetDlg::PrintOn(QPagedPaintDevice& printer) const {
    QTextDocument document;
    document.setHtml(m_strHtml);
    document.print(&printer);
}

void CCalculationSheetDlg::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (RunModalDialog(dialog) != QDialog::Accepted) return;
    PrintOn(printer);
}

bool CCalculationSheetDlg::SavePdf(const QString& path) {
    // Written beside the target first, so a failed write leaves an existing file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowErrorMessage(this, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(m_strTitle);
        writer.setCreator(QStringLiteral("Quelm Valves"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrintOn(writer);
    }
    if (!file.commit()) {
        ShowErrorMessage(this, file.errorString());
        return false;
    }
    return true;
}

void CCalculationSheetDlg::OnSavePdf() {
    QFileDialog dialog(this, tr("Save as PDF"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (RunModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SavePdf(dialog.selectedFiles().first());
}
