#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "document/CircuitList.h"
#include "engine/Balancing.h"

struct ProjectData;
class QPagedPaintDevice;
class QWidget;

// The printed record of a balanced system, in the program's language: the project's data, the
// system data (method, temperatures, total flow, pump head in kPa and metres of head), one
// line per circuit and the index circuit; in German the "Nachweis des hydraulischen
// Abgleichs".

// The report's texts, before they are laid out on pages.
struct BalancingReportTexts {
    QString title;
    QStringList project;  // the project block, a few parts a line
    QStringList system;   // the system data, one fact a line
    QStringList headings;
    std::vector<QStringList> rows;  // one per circuit, cells under the headings
    QString index;                  // the index circuit
    QStringList warnings;           // "circuit: warning", one a line
};
BalancingReportTexts MakeBalancingReportTexts(const ProjectData& project, const CircuitList& list,
                                              const BalancingResult& result);

// Paints the report on the device, as many pages as it takes; false with `error` when the
// device cannot start or a page cannot begin.
bool PaintBalancingReport(QPagedPaintDevice& device, const BalancingReportTexts& texts,
                          QString* error = nullptr);

// The report in the print preview (from which it is printed); the texts are kept while it is
// open.
void PreviewBalancingReport(QWidget* parent, const BalancingReportTexts& texts);
// The report written to a PDF file; false (reported) when it cannot be written.
bool SaveBalancingReportPdf(const QString& path, const BalancingReportTexts& texts,
                            QString* error = nullptr);
