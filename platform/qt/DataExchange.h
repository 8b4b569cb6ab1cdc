#pragma once

#include <QString>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

// One exchange between a dialog's members and its controls. Reading stops at the first
// failed field: its message has been shown, the field has the focus with all its text
// selected, and every later DDX_/DDV_ call on this exchange does nothing.
class CDataExchange {
public:
    // saveAndValidate: true reads the controls into the members and checks them,
    // false writes the members into the controls.
    CDataExchange(QWidget* dialog, bool saveAndValidate);

    bool m_bSaveAndValidate;
    QWidget* m_pDlgWnd;

    bool Failed() const { return m_bFailed; }
    // The edit field that the next DDV_ check refers to.
    void PrepareEditCtrl(QLineEdit* edit);
    void PrepareCtrl(QWidget* control);
    QWidget* LastControl() const { return m_pLastControl; }
    // Shows the framework's message for the last prepared control and ends the exchange.
    void Fail(const QString& message);

private:
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// A double as edit text: written "%.*g" with 15 significant digits, read as one number with
// blanks or tabs around, else "Please enter a number."; a number of more than 31 characters is
// refused with "Please enter no more than 31 characters." rather than cut (a disabled field
// that holds no number keeps the value unchanged, without a message).
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value);
// An optional double: an empty field (blanks only) is none, `given` false; anything else is
// read as DDX_Text reads it. Written back empty when none is given. A disabled field is not
// read and keeps `given` and `value` as they are.
void DDX_OptionalText(CDataExchange* pDX, QLineEdit* edit, bool& given, double& value);
// What the user is told about a typed number a German reader takes for thousands ("15.000"),
// from ReadsAsThousands's `whole` and `decimal`: how to type it instead.
QString ThousandsMessage(const std::string& typed, const std::string& whole,
                         const std::string& decimal);
// The edit's text as it stands.
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, QString& value);
// The selected item's index of a drop-down list, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, QComboBox* comboBox, int& index);

// When reading, value must lie within [minValue, maxValue], else "Please enter a number
// between %1 and %2." for the field of the preceding DDX_Text, unless that field is disabled.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue);
// The same where the caller judges the value (`inRange`); the message names the limits given.
void DDV_InRange(CDataExchange* pDX, bool inRange, double minValue, double maxValue);
// When reading, at most maxChars characters, else "Please enter no more than %1
// characters."; when writing, the preceding DDX_Text's edit is limited to maxChars.
void DDV_MaxChars(CDataExchange* pDX, const QString& value, int maxChars);
