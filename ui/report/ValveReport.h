#pragma once

#include <QString>
#include <QStringList>

#include "ui/report/ReportCanvas.h"

class CQuelm2Doc;
struct ProjectData;
class CValveRecord;

constexpr int kValvesPerPage = 20;
// Points of the footer's texts; small enough for a margin of a few millimetres.
constexpr int kFooterPoints = 7;

// The page range of one print job and the page being drawn, as the print loop hands them on.
struct ReportPrintInfo {
    int m_nMinPage = 1;
    int m_nMaxPage = 1;
    int m_nCurPage = 1;
    ReportRect m_rectDraw;
    // The paper's bottom margin below m_rectDraw, where the footer goes; empty when the page
    // has none. The report's own layout never reaches into it.
    ReportRect m_rectFooter;
    // The date the footer shows, as the desktop writes dates.
    QString m_strDate;
};

// The printed "Valve Information" report of a valve list: a header band and a heading row on
// every page, then up to 20 valves, in device pixels of whatever canvas it draws on.
class CValveReport {
public:
    explicit CValveReport(const CQuelm2Doc& document) : m_document(document) {}

    // Pages that a list of this many valves fills at 20 a page; 1 for an empty list.
    static int PageCount(int valveCount);

    // Sets the job's pages to 1 .. the page count.
    void OnPreparePrinting(ReportPrintInfo& info) const;
    // Draws page m_nCurPage (from 1) inside m_rectDraw.
    void OnPrint(ReportCanvas& canvas, const ReportPrintInfo& info);

    void PrintHeaderBand(ReportCanvas& canvas, const ReportRect& band) const;
    void PrintColumnHeadings(ReportCanvas& canvas, const ReportRect& row) const;
    void PrintValveRow(ReportCanvas& canvas, const ReportRect& row,
                       const CValveRecord& valve) const;
    // The date at the left, the project's name in the middle and "Page N of M" at the right of
    // m_rectFooter, when there is one.
    void PrintPageFooter(ReportCanvas& canvas, const ReportPrintInfo& info) const;
    // The project's data in lines of a few parts each, in the margin above the first page's
    // band; nothing for a project without data.
    void PrintProjectBlock(ReportCanvas& canvas, const ReportRect& block) const;
    static QStringList ProjectBlockLines(const ProjectData& data);
    // Draws one text in its own "Arial" font of `points`; a font that cannot be made leaves
    // the text out.
    static void PrintCell(ReportCanvas& canvas, const ReportRect& rect, const QString& text,
                          int points, unsigned format);

    // Points of the heading and valve rows: 7 on a portrait page, 9 on a landscape one.
    int m_nPrintFontSize = 7;

private:
    const CQuelm2Doc& m_document;
};

// The report's title for the PDF and the print job: the file's title, after the project's
// name where the project has one ("Harbour Building - plant.qvp").
QString ReportDocumentTitle(const CQuelm2Doc& document);

// The eleven printed column labels, left to right.
extern const char* const kReportColumnLabels[11];
