#pragma once

#include <memory>
#include <vector>

class QWidget;
class QPrinter;
class QPrintDialog;
class QPrintPreviewDialog;
class CQuelm2Doc;

// The File menu's printing commands for the valve report.

// "Print...": the print dialog, then every page of the report.
void PrintValveReport(QWidget* parent, const CQuelm2Doc& document);
// "Print Preview": the pages exactly as printed.
void PreviewValveReport(QWidget* parent, const CQuelm2Doc& document);
// "Print Setup...": the printer, paper and orientation used by later jobs and previews.
void PrintSetup(QWidget* parent);

// Pages shown side by side in the preview; kept in the settings by the application.
// 1 one page, 2 two facing pages, 3 or more every page; 0 leaves the preview's default.
int PreviewPages();
void SetPreviewPages(int pages);

// The steps behind the commands, each usable without a modal loop.

// The pages a printer's job asks for, from the settings its print dialog left: the chosen
// range within 1..pageCount, and the copies the printer does not make by itself.
std::vector<int> ReportPagesForPrinter(const QPrinter& printer, int pageCount);

// The application's printer, shared by every job, preview and the print setup; made on
// first use and kept until the application ends.
QPrinter& ReportPrinter();
// The print dialog for a report of `pageCount` pages: pages 1..pageCount, all selected.
std::unique_ptr<QPrintDialog> CreateReportPrintDialog(QPrinter& printer, int pageCount,
                                                      QWidget* parent);
// Prints the pages the printer's settings ask for; a failing printer is reported in a
// message box. False when nothing or not everything was printed.
bool PrintValveReportOn(QPrinter& printer, const CQuelm2Doc& document, QWidget* parent);
// The preview window of every page, in the layout PreviewPages() names; closing it keeps
// the layout the user chose last with SetPreviewPages(). The printer's range is reset to every
// page and one copy, so that the preview's Print button prints what it shows. The document
// must outlive it.
std::unique_ptr<QPrintPreviewDialog> CreateReportPreviewDialog(QPrinter& printer,
                                                               const CQuelm2Doc& document,
                                                               QWidget* parent);
