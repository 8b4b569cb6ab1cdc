#include "ui/report/ReportPrinting.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "ui/report/PrintSetupDlg.h"
#include "ui/report/ReportPages.h"
#include "ui/report/ValveReport.h"

namespace {

int g_previewPages = 0;
QPrinter* g_printer = nullptr;

void DeletePrinter() {
    delete g_printer;
    g_printer = nullptr;
}

// A new job or preview starts from the whole report, whatever range the last job printed.
void ResetPageRange(QPrinter& printer) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
}

QPrintPreviewWidget::ViewMode ViewModeForPages(int pages) {
    if (pages >= 3) return QPrintPreviewWidget::AllPagesView;
    if (pages == 2) return QPrintPreviewWidget::FacingPagesView;
    return QPrintPreviewWidget::SinglePageView;
}

int PagesForViewMode(QPrintPreviewWidget::ViewMode mode) {
    switch (mode) {
        case QPrintPreviewWidget::SinglePageView:
            return 1;
        case QPrintPreviewWidget::FacingPagesView:
            return 2;
        case QPrintPreviewWidget::AllPagesView:
            return 3;
    }
    return 0;
}

}  // namespace

int PreviewPages() {
    return g_previewPages;
}
void SetPreviewPages(int pages) {
    g_previewPages = pages;
}

std::vector<int> ReportPagesForPrinter(const QPrinter& printer, int pageCount) {
    int from = 1;
    int to = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }
    // A printer that makes its own copies gets each page once.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    return ReportPageSequence(from, to, copies, printer.collateCopies(),
                              printer.pageOrder() == QPrinter::LastPageFirst);
}

QPrinter& ReportPrinter() {
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        // The printer belongs to the application's lifetime; it must go before Qt's
        // print support does.
        qAddPostRoutine(DeletePrinter);
    }
    return *g_printer;
}

std::unique_ptr<QPrintDialog> CreateReportPrintDialog(QPrinter& printer, int pageCount,
                                                      QWidget* parent) {
    ResetPageRange(printer);
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setMinMax(1, pageCount);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog;
}

bool PrintValveReportOn(QPrinter& printer, const CQuelm2Doc& document, QWidget* parent) {
    const int pageCount = CValveReport::PageCount(document.m_nValves);
    printer.setDocName(ReportDocumentTitle(document));
    QString error;
    if (!PaintValveReport(printer, document, ReportPagesForPrinter(printer, pageCount), &error)) {
        ShowAppMessage(parent, error);
        return false;
    }
    return true;
}

std::unique_ptr<QPrintPreviewDialog> CreateReportPreviewDialog(QPrinter& printer,
                                                               const CQuelm2Doc& document,
                                                               QWidget* parent) {
    // The preview shows every page once, and its Print button prints just that unless the
    // user changes it there: the range and copies of the last job do not carry over.
    ResetPageRange(printer);
    printer.setCopyCount(1);
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    // The preview asks for its pages through the printer with a recording engine in place
    // and gets every page once; its Print button sends the printer itself, which prints what
    // the print dialog chose.
    QObject::connect(
        dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
        [&document, parent](QPrinter* target) {
            const QPaintEngine* engine = target->paintEngine();
            if (engine && engine->type() == QPaintEngine::Picture) {
                const int pageCount = CValveReport::PageCount(document.m_nValves);
                QString error;
                if (!PaintValveReport(*target, document,
                                      ReportPageSequence(1, pageCount, 1, true, false), &error)) {
                    ShowAppMessage(parent, error);
                }
                return;
            }
            PrintValveReportOn(*target, document, parent);
        });
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
        if (PreviewPages() > 0) preview->setViewMode(ViewModeForPages(PreviewPages()));
        QObject::connect(dialog.get(), &QDialog::finished, preview,
                         [preview] { SetPreviewPages(PagesForViewMode(preview->viewMode())); });
    }
    return dialog;
}

void PrintValveReport(QWidget* parent, const CQuelm2Doc& document) {
    QPrinter& printer = ReportPrinter();
    const std::unique_ptr<QPrintDialog> dialog =
        CreateReportPrintDialog(printer, CValveReport::PageCount(document.m_nValves), parent);
    if (RunModalDialog(*dialog) != QDialog::Accepted) return;
    PrintValveReportOn(printer, document, parent);
}

void PreviewValveReport(QWidget* parent, const CQuelm2Doc& document) {
    const std::unique_ptr<QPrintPreviewDialog> dialog =
        CreateReportPreviewDialog(ReportPrinter(), document, parent);
    // The preview takes the whole window, as the pages are what the user came to see.
    if (parent) dialog->resize(parent->window()->size());
    RunModalDialog(*dialog);
}

void PrintSetup(QWidget* parent) {
    CPrintSetupDlg dialog(ReportPrinter(), parent);
    RunModalDialog(dialog);
}
