/*
 * Holds the preview's pages-side-by-side setting in one process-wide variable, which starts at 0
 * and takes any value set.
 */
#include "ui/ReportPrinting.h"

namespace {
int g_previewPages = 0;
}

void PrintValveReport(QWidget*, const CQuelm2Doc&) {}
void PreviewValveReport(QWidget*, const CQuelm2Doc&) {}
void PrintSetup(QWidget*) {}
int PreviewPages() { return g_previewPages; }
void SetPreviewPages(int pages) { g_previewPages = pages; }
