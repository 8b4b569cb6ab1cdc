#include "platform/qt/DataExchange.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "platform/core/NumberEntry.h"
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

// The number entry's messages through Qt's translation.
std::string EntryText(const char* text) {
    return QCoreApplication::translate(kNumberEntryScope, text).toStdString();
}

// How to type a number that a German reader would take for thousands.
QString ThousandsMessage(const std::string& typed, const std::string& whole,
                         const std::string& decimal) {
    return QString::fromStdString(ThousandsMessageText(typed, whole, decimal, EntryText));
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
    const QByteArray typed = edit->text().toUtf8();
    const NumberEntry entry =
        ReadNumberEntry(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())),
                        DecimalCommaAccepted());
    if (entry.result != NumberEntryResult::Number) {
        // A field the user cannot edit is never the reason an action is refused: it keeps
        // the value it last held.
        if (!edit->isEnabled()) return;
        pDX->Fail(QString::fromStdString(NumberEntryMessage(entry, EntryText)));
        return;
    }
    value = entry.value;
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
