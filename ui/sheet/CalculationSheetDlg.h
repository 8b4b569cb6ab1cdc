#pragma once

#include <QDialog>
#include <QString>

#include "document/CalculationSheet.h"

class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;

// "Calculation sheet": every input, step and result behind one size's figures, as a table per
// section. The content copies as text (and as a table for spreadsheets and word processors),
// prints, and saves as PDF.
class CCalculationSheetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCalculationSheetDlg(const CalculationSheet& sheet, QWidget* parent = nullptr);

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
    // Writes the sheet as a PDF file; false (with the message shown) when it can't be written.
    bool SavePdf(const QString& path);

private:
    void PrintOn(QPagedPaintDevice& printer) const;

    QString m_strText;
    QString m_strHtml;
    QString m_strTitle;
    QTextBrowser* m_pBrowser = nullptr;
};

// A text of the sheet (or a reason it could not be made) in the run's language, for plain text.
QString SheetTextInLanguage(const std::string& english, const TextForm& form = TextForm());

// The sheet as HTML in the run's language: a heading and a table per section.
QString CalculationSheetHtml(const CalculationSheet& sheet);
