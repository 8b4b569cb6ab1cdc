#pragma once

#include <QString>
#include <vector>

#include "ui/report/ReportCanvas.h"

class CQuelm2Doc;
class QDate;
class QPaintDevice;
class QPagedPaintDevice;

// Pages of one job in the order they come out: fromPage..toPage (or the reverse), repeated
// for each copy, whole runs when collated, each page `copies` times in a row otherwise.
std::vector<int> ReportPageSequence(int fromPage, int toPage, int copies, bool collate,
                                    bool lastPageFirst);

// The whole printable area of the device in device pixels, from (0, 0).
ReportRect ReportDrawRect(const QPaintDevice& device);
// The paper's bottom margin below the printable area, as wide as that area; empty when the
// device prints on the whole sheet.
ReportRect ReportFooterRect(const QPagedPaintDevice& device);
// A date as the desktop writes dates (its short format).
QString ReportDateText(const QDate& date);

// Paints the listed pages of the report, one device page each, with fonts measured against
// the device. False, with `error` set, when the device cannot start or a page cannot begin.
// Each page has a footer with the date (`printed`, today when null) and its number.
bool PaintValveReport(QPagedPaintDevice& device, const CQuelm2Doc& document,
                      const std::vector<int>& pages, QString* error = nullptr,
                      const QDate* printed = nullptr);
