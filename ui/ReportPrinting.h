#pragma once

class QWidget;
class CQuelm2Doc;

// The File menu's printing commands for the valve report.

// "Print...": the print dialog, then every page of the report.
void PrintValveReport(QWidget* parent, const CQuelm2Doc& document);
// "Print Preview": the pages exactly as printed.
void PreviewValveReport(QWidget* parent, const CQuelm2Doc& document);
// "Print Setup...": the printer and page settings used by later jobs.
void PrintSetup(QWidget* parent);

// Pages shown side by side in the preview; kept in the settings by the application.
int PreviewPages();
void SetPreviewPages(int pages);
