/*
 * Lets the user pick a printer or a PDF file, a paper size and an orientation, starting from what
 * the given QPrinter is set to. The choice of printer drives the paper list: each change of it
 * runs FillPaperSizes(), which rebuilds m_paperSizes and the paper box together and tries to keep
 * the selected size. An empty printer name stands for the PDF entry throughout. The QPrinter is
 * only read until accept() writes the choices to it.
 */
#include "ui/report/PrintSetupDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Paper offered where the device names none of its own (a PDF file).
std::vector<QPageSize> CommonPaperSizes() {
    std::vector<QPageSize> sizes;
    for (const QPageSize::PageSizeId id :
         {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter,
          QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid}) {
        sizes.emplace_back(id);
    }
    return sizes;
}

}  // namespace

// The dialog keeps a reference to the printer, which must therefore outlive it.
CPrintSetupDlg::CPrintSetupDlg(QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_printer(printer) {
    setWindowTitle(tr("Print Setup"));

    auto* printerGroup = new QGroupBox(tr("Printer"), this);
    m_pPrinterBox = new QComboBox(printerGroup);
    m_pPrinterBox->setObjectName(QStringLiteral("printerName"));
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        m_pPrinterBox->addItem(name, name);
    m_pPrinterBox->addItem(PdfFileChoice(), QString());
    // The PDF entry comes last and is the fallback: with two printers it is index 2, and it stays
    // current for PDF output or when the printer's name is not in the list.
    int current = m_pPrinterBox->count() - 1;
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const int named = m_pPrinterBox->findData(printer.printerName());
        if (named >= 0) current = named;
    }
    m_pPrinterBox->setCurrentIndex(current);
    auto* printerForm = new QFormLayout(printerGroup);
    printerForm->addRow(tr("&Name:"), m_pPrinterBox);

    auto* paperGroup = new QGroupBox(tr("Paper"), this);
    m_pPaperBox = new QComboBox(paperGroup);
    m_pPaperBox->setObjectName(QStringLiteral("paperSize"));
    auto* paperForm = new QFormLayout(paperGroup);
    paperForm->addRow(tr("Si&ze:"), m_pPaperBox);

    auto* orientationGroup = new QGroupBox(tr("Orientation"), this);
    m_pPortrait = new QRadioButton(tr("P&ortrait"), orientationGroup);
    m_pPortrait->setObjectName(QStringLiteral("portrait"));
    m_pLandscape = new QRadioButton(tr("L&andscape"), orientationGroup);
    m_pLandscape->setObjectName(QStringLiteral("landscape"));
    auto* orientationLayout = new QVBoxLayout(orientationGroup);
    orientationLayout->addWidget(m_pPortrait);
    orientationLayout->addWidget(m_pLandscape);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? m_pLandscape : m_pPortrait)
        ->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintSetupDlg::reject);

    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(paperGroup, 1);
    paperRow->addWidget(orientationGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addLayout(paperRow);
    layout->addWidget(buttons);

    // This needs the current printer to be set already, as it reads the name from the box. The
    // signal is connected only afterwards, so setting up the box does not refill the paper list.
    FillPaperSizes(printer.pageLayout().pageSize());
    connect(m_pPrinterBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        const int index = m_pPaperBox->currentIndex();
        // The conditional yields a copy of the size, not a reference into m_paperSizes. That
        // matters because FillPaperSizes() clears the vector before it looks at `keep`.
        FillPaperSizes(index >= 0 ? m_paperSizes[static_cast<std::size_t>(index)] : QPageSize());
    });
    m_pPrinterBox->setFocus();
}

QString CPrintSetupDlg::PdfFileChoice() {
    return tr("Print to File (PDF)");
}

QString CPrintSetupDlg::ChosenPrinterName() const {
    return m_pPrinterBox->currentData().toString();
}

void CPrintSetupDlg::FillPaperSizes(const QPageSize& keep) {
    const QString name = ChosenPrinterName();
    m_paperSizes.clear();
    if (!name.isEmpty()) {
        const QList<QPageSize> offered = QPrinterInfo::printerInfo(name).supportedPageSizes();
        m_paperSizes.assign(offered.begin(), offered.end());
    }
    // Covers both the PDF entry and a printer that reports no sizes, so the list has at least one
    // entry from here on.
    if (m_paperSizes.empty()) m_paperSizes = CommonPaperSizes();
    int selected = -1;
    for (std::size_t i = 0; i < m_paperSizes.size() && keep.isValid(); ++i) {
        // Sizes are compared by their dimensions, not their names, so the same paper is found
        // again under another printer's name for it. If several match, the last one wins.
        if (m_paperSizes[i].isEquivalentTo(keep)) selected = static_cast<int>(i);
    }
    // A size the list lacks but the printer was set to stays on offer, so that OK changes
    // nothing the user did not touch.
    if (selected < 0 && keep.isValid() && name.isEmpty()) {
        m_paperSizes.insert(m_paperSizes.begin(), keep);
        selected = 0;
    }
    // Otherwise a printer starts from its own usual paper.
    for (std::size_t i = 0; i < m_paperSizes.size() && selected < 0; ++i) {
        if (m_paperSizes[i].isEquivalentTo(QPrinterInfo::printerInfo(name).defaultPageSize()))
            selected = static_cast<int>(i);
    }
    // Row i of the box must stay m_paperSizes[i], since accept() and the printer box's handler use
    // the row as an index into the vector.
    m_pPaperBox->clear();
    for (const QPageSize& size : m_paperSizes)
        m_pPaperBox->addItem(size.name());
    // With no match at all, selected is still -1 and the first size is taken.
    m_pPaperBox->setCurrentIndex(std::max(0, selected));
}

void CPrintSetupDlg::accept() {
    const QString name = ChosenPrinterName();
    if (name.isEmpty()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(name);
    }
    // Paper and orientation are set after the output format and printer name, so that they apply
    // to the device just chosen rather than to the previous one.
    const int paper = m_pPaperBox->currentIndex();
    if (paper >= 0) m_printer.setPageSize(m_paperSizes[static_cast<std::size_t>(paper)]);
    m_printer.setPageOrientation(m_pLandscape->isChecked() ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
    QDialog::accept();
}
