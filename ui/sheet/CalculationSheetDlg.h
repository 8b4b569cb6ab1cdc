#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

#include "document/CalculationSheet.h"

class CDocument;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;

// Who and what a sheet is for, shown above it: the project (its file's name for now), the
// valve and the date; the folder where its PDF is proposed. Empty parts are left out.
struct SheetHeader {
    QString project;
    QString folder;
    QString valve;
    QDate date;
};

// The header of a sheet for `valve` of `document`, dated today: the project is the project's
// name (and number) where it has one, else the file's name without its extension ("Untitled"
// in the run's language before it has a file).
SheetHeader SheetHeaderOf(const CDocument& document, const QString& valve);
// A valve's duty as typed, from its record's texts as the screen shows them ("0,5 l/s").
TypedDuty TypedDutyOf(const CValveRecord& record);

// "Calculation sheet": every input, step and result behind one size's figures, as a table per
// section. The content copies as text (and as a table for spreadsheets and word processors),
// prints, and saves as PDF.
class CCalculationSheetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCalculationSheetDlg(const CalculationSheet& sheet, QWidget* parent = nullptr,
                                  const SheetHeader& header = SheetHeader());

    // The sheet as plain text, laid out as quelm-cli size --explain writes it, in the run's
    // language (English: the same text).
    QString SheetText() const { return m_strText; }
    // The sheet as the HTML the dialog shows and prints.
    QString SheetHtml() const { return m_strHtml; }

    // Puts the sheet on the clipboard, as text and as HTML.
    void OnCopy();
    // Asks for a printer and prints the sheet.
    void OnPrint();
    // Asks for a file name and writes the sheet as PDF there.
    void OnSavePdf();
    // The file "Save as PDF" proposes: "<project> - <valve>.pdf" in the project's folder (the
    // user's documents for a project without a file).
    QString ProposedPdfPath() const;
    // Writes the sheet as a PDF file; false (with the message shown) when it can't be written.
    bool SavePdf(const QString& path);

private:
    void PrintOn(QPagedPaintDevice& printer) const;

    QString m_strText;
    QString m_strHtml;
    QString m_strTitle;
    SheetHeader m_header;
    QTextBrowser* m_pBrowser = nullptr;
};

// A text of the sheet (or a reason it could not be made) in the run's language, for plain text.
QString SheetTextInLanguage(const std::string& english, const ComposedText& form = ComposedText());

// The sheet as HTML in the run's language: a heading, the header line when there is one, and
// a table per section.
QString CalculationSheetHtml(const CalculationSheet& sheet,
                             const SheetHeader& header = SheetHeader());
