#pragma once

#include <QStringList>

#include "document/Quelm2Doc.h"
#include "tests/ui/report/RecordingCanvas.h"
#include "ui/report/ValveReport.h"

// The texts of a document's first report page, in the order they are printed.
inline QStringList PrintedTexts(const CQuelm2Doc& document) {
    CValveReport report(document);
    RecordingCanvas canvas;
    ReportPrintInfo info;
    info.m_rectDraw = {0, 0, 4800, 6800};
    report.OnPrint(canvas, info);
    QStringList texts;
    for (const RecordedText& text : canvas.texts)
        texts << text.text;
    return texts;
}
