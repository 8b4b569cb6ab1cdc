#include "platform/qt/DataExchange.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include "platform/core/NumberText.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Translations.h"

namespace {

// Significant digits of a double written into an edit field.
constexpr int kDoubleDigits = 15;

QString NumberText(double value) {
    return QString::fromStdString(FormatG(value, kDoubleDigits));
}

}  // namespace

// How to type a number that a German reader would take for thousands.
QString ThousandsMessage(const std::string& typed, const std::string& whole,
                         const std::string& decimal) {
    const QString shown = QString::fromStdString(typed).trimmed();
    if (decimal.empty())
        return QCoreApplication::translate(
                   "DataExchange",
                   "\"%1\" reads as thousands. Please type it without points: \"%2\".")
            .arg(shown, QString::fromStdString(whole));
    return QCoreApplication::translate("DataExchange",
                                       "\"%1\" can be read two ways. Please type \"%2\" "
                                       "(without a thousands point) or \"%3\" (with a decimal "
                                       "comma).")
        .arg(shown, QString::fromStdString(whole), QString::fromStdString(decimal));
}

CDataExchange::CDataExchange(QWidget* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

void CDataExchange::PrepareEditCtrl(QLineEdit* edit) {
    m_pLastControl = edit;
}

void CDataExchange::PrepareCtrl(QWidget* control) {
    m_pLastControl = control;
}

void CDataExchange::Fail(const QString& message) {
    m_bFailed = true;
    ShowAppMessage(m_pDlgWnd, message);
    if (!m_pLastControl) return;
    m_pLastControl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl)) edit->selectAll();
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value) {
    if (pDX->Failed()) return;
    pDX->PrepareEditCtrl(edit);
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(NumberText(value));
        return;
    }
    // A number longer than a field takes is refused, never cut to its first characters:
    // cut, 1.00000000000000000000000000000e2 would be read as 1.
    const QString entered = edit->text();
    const QString trimmed =
        QString(entered).remove(QRegularExpression(QStringLiteral("^[ \t]+|[ \t]+$")));
    if (trimmed.size() > static_cast<int>(kMaxNumberChars)) {
        if (!edit->isEnabled()) return;
        pDX->Fail(
            QCoreApplication::translate("DataExchange", "Please enter no more than %1 characters.")
                .arg(kMaxNumberChars));
        return;
    }
    const QByteArray typed = trimmed.toUtf8();
    std::string text(typed.constData(), static_cast<std::size_t>(typed.size()));
    if (DecimalCommaAccepted()) {
        // A German reader takes "15.000" for fifteen thousand: neither reading is guessed.
        std::string whole;
        std::string decimal;
        if (ReadsAsThousands(text, whole, decimal)) {
            if (!edit->isEnabled()) return;
            pDX->Fail(ThousandsMessage(text, whole, decimal));
            return;
        }
        // German writes 1,5; the value is the same, and only the value is kept.
        text = WithDecimalPoint(text);
    }
    double parsed = 0.0;
    if (!ParseDialogNumber(text, parsed)) {
        // A field the user cannot edit is never the reason an action is refused: it keeps
        // the value it last held.
        if (!edit->isEnabled()) return;
        pDX->Fail(QCoreApplication::translate("DataExchange", "Please enter a number."));
        return;
    }
    value = parsed;
}

void DDX_OptionalText(CDataExchange* pDX, QLineEdit* edit, bool& given, double& value) {
    if (pDX->Failed()) return;
    if (!pDX->m_bSaveAndValidate) {
        if (given)
            DDX_Text(pDX, edit, value);
        else
            edit->clear();
        return;
    }
    // A field the user cannot edit keeps what it last held.
    if (!edit->isEnabled()) return;
    given = !edit->text().trimmed().isEmpty();
    if (given) DDX_Text(pDX, edit, value);
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, QString& value) {
    if (pDX->Failed()) return;
    pDX->PrepareEditCtrl(edit);
    if (pDX->m_bSaveAndValidate)
        value = edit->text();
    else
        edit->setText(value);
}

void DDX_CBIndex(CDataExchange* pDX, QComboBox* comboBox, int& index) {
    if (pDX->Failed()) return;
    pDX->PrepareCtrl(comboBox);
    if (pDX->m_bSaveAndValidate)
        index = comboBox->currentIndex();
    else
        comboBox->setCurrentIndex(index);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue) {
    DDV_InRange(pDX, value >= minValue && value <= maxValue, minValue, maxValue);
}

void DDV_InRange(CDataExchange* pDX, bool inRange, double minValue, double maxValue) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    // Nor is a value out of range in a field that cannot be edited.
    if (pDX->LastControl() && !pDX->LastControl()->isEnabled()) return;
    if (!inRange) {
        pDX->Fail(
            QCoreApplication::translate("DataExchange", "Please enter a number between %1 and %2.")
                .arg(NumberText(minValue), NumberText(maxValue)));
    }
}

void DDV_MaxChars(CDataExchange* pDX, const QString& value, int maxChars) {
    if (pDX->Failed()) return;
    if (!pDX->m_bSaveAndValidate) {
        // The limit goes on the edit of the preceding DDX_Text, as the framework does.
        if (auto* edit = qobject_cast<QLineEdit*>(pDX->LastControl())) edit->setMaxLength(maxChars);
        return;
    }
    if (value.length() > maxChars)
        pDX->Fail(
            QCoreApplication::translate("DataExchange", "Please enter no more than %1 characters.")
                .arg(maxChars));
}
