#pragma once

#include <QDialog>
#include <QPageSize>
#include <vector>

class QComboBox;
class QPrinter;
class QRadioButton;

// "Print Setup": the printer, the paper size and the orientation of later print jobs and
// previews. The choice goes to the printer only when the user confirms it with OK.
class CPrintSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPrintSetupDlg(QPrinter& printer, QWidget* parent = nullptr);

    // The printer list's entry for writing a PDF file instead of printing.
    static QString PdfFileChoice();

    void accept() override;

private:
    // Offers the paper sizes of the chosen printer, keeping `keep` selected where it can.
    void FillPaperSizes(const QPageSize& keep);
    QString ChosenPrinterName() const;

    QPrinter& m_printer;
    QComboBox* m_pPrinterBox;
    QComboBox* m_pPaperBox;
    QRadioButton* m_pPortrait;
    QRadioButton* m_pLandscape;
    std::vector<QPageSize> m_paperSizes;
};
