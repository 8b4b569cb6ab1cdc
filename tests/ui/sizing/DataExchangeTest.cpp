/*
 * Checks the exchange of values between variables and the fields of a form, in both directions. A
 * CDataExchange built with false writes into the controls, and one built with true reads them. The
 * DDX functions move a value, and a DDV check after them applies to the field exchanged last. The
 * first refusal shows a message, marks its field and ends the exchange, so the order of the calls
 * decides which field is reported. The tests run against real widgets, with a recorder collecting
 * the messages.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "QtPrinters.h"
#include "platform/qt/DataExchange.h"
#include "tests/support/MessageRecorder.h"

namespace {

// A bare form with three edit fields and a drop-down list, shown so that focus is real.
class DataExchangeTest : public ::testing::Test {
protected:
    DataExchangeTest() {
        // The loop takes references to the pointers, so the new edits land in the array; a plain
        // copy would leave it null. The form owns the edits as their parent.
        for (QLineEdit*& edit : edits)
            edit = new QLineEdit(&form);
        comboBox = new QComboBox(&form);
        comboBox->addItems({QStringLiteral("bar"), QStringLiteral("kPa")});
        form.show();
        // The focus checks need an active window. This is an EXPECT because the fatal ASSERT
        // macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Declared before the form, so it is still alive while the form and its controls are
    // destroyed.
    MessageRecorder messages;
    QWidget form;
    QLineEdit* edits[3] = {};
    QComboBox* comboBox = nullptr;
};

TEST_F(DataExchangeTest, DoublesAreWrittenWithFifteenSignificantDigits) {
    // Fifteen digits hide binary rounding, so 3.6 * 0.27777 reads 0.999972. Large numbers stay
    // plain until they need more than fifteen digits before the point, as 1e20 does.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10, "10"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {1234567.891, "1234567.891"},
        {1e20, "1e+20"},
        {3.6 * 0.27777, "0.999972"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy, because DDX_Text takes a variable it can also write to, and the cases are const.
        double value = c.value;
        CDataExchange dx(&form, false);
        DDX_Text(&dx, edits[0], value);
        EXPECT_EQ(edits[0]->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(DataExchangeTest, ReadsOneNumberOfAtMost31Characters) {
    // Sized to meet the limit exactly: "1", 29 blanks and "x" make 31 characters and fail as a
    // number, while one blank more makes 32 and fails for length.
    const QString blanks29(29, QLatin1Char(' '));
    const QString notANumber = QStringLiteral("Please enter a number.");
    const QString tooLong = QStringLiteral("Please enter no more than 31 characters.");
    const struct {
        QString text;
        QString message;  // empty: accepted
        double value;
    } cases[] = {
        {QStringLiteral(" \t1.5\t "), QString(), 1.5},
        {QStringLiteral("-2e3"), QString(), -2000},
        {QStringLiteral("0"), QString(), 0},
        {QStringLiteral("0.0"), QString(), 0},
        {QStringLiteral(""), notANumber, 0},
        {QStringLiteral("   "), notANumber, 0},
        {QStringLiteral("1,5"), notANumber, 0},
        {QStringLiteral("1.5 bar"), notANumber, 0},
        {QStringLiteral("bar"), notANumber, 0},
        {QStringLiteral("1") + blanks29 + QStringLiteral("x"), notANumber, 0},
        // A longer number is refused, never cut to its first 31 characters (which would read
        // 1.00000000000000000000000000000e2 as 1); blanks around do not count.
        {QStringLiteral("1.") + QString(29, QLatin1Char('0')) + QStringLiteral("e2"), tooLong, 0},
        {QStringLiteral("1") + blanks29 + QStringLiteral(" x"), tooLong, 0},
        {QStringLiteral("1.") + QString(27, QLatin1Char('0')) + QStringLiteral("e2"), QString(),
         100},
        {QStringLiteral("  1.") + QString(27, QLatin1Char('0')) + QStringLiteral("e2\t "),
         QString(), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        edits[0]->setText(c.text);
        // Guards the test itself: if the edit shortened the text, the length cases would no longer
        // test the exchange.
        ASSERT_EQ(edits[0]->text(), c.text) << "the field itself cut the text";
        // No accepted case reads as 42, so a changed value shows that the member was written.
        double value = 42;
        if (!c.message.isEmpty()) messages.Expect();
        messages.clear();
        CDataExchange dx(&form, true);
        DDX_Text(&dx, edits[0], value);
        EXPECT_EQ(dx.Failed(), !c.message.isEmpty());
        EXPECT_EQ(value, c.message.isEmpty() ? c.value : 42) << "a refused field keeps its member";
        if (c.message.isEmpty()) continue;
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, c.message);
        EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Quelm Valves"));
        EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Exclamation);
    }
}

TEST_F(DataExchangeTest, FirstRefusedFieldEndsTheExchangeWithItsTextSelected) {
    edits[0]->setText(QStringLiteral("1"));
    edits[1]->setText(QStringLiteral("two"));
    edits[2]->setText(QStringLiteral("3"));
    double values[3] = {0, 0, 0};
    messages.Expect();

    CDataExchange dx(&form, true);
    // The loop does not stop at the refusal: the third call is still made and must do nothing by
    // itself.
    for (int i = 0; i < 3; ++i)
        DDX_Text(&dx, edits[i], values[i]);
    // The third value is still 0, and even the typed 3 lies outside 10 to 20. A check that ran
    // after the refusal would add a second message to the single one expected below.
    DDV_MinMaxDouble(&dx, values[2], 10, 20);

    EXPECT_TRUE(dx.Failed());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please enter a number.")});
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[2], 0) << "fields after the refused one are not read";
    EXPECT_EQ(form.focusWidget(), edits[1]);
    EXPECT_EQ(edits[1]->selectedText(), QStringLiteral("two"));
}

TEST_F(DataExchangeTest, RangeCheckNamesItsLimitsAndMarksThePrecedingField) {
    // Both limits belong to the range, as 0.1 and 1840 pass. The last case shows that the message
    // writes its limits with the same fifteen digits as the fields, and 2e6 in full.
    const struct {
        double minValue, maxValue;
        QString text;
        bool accepted;
        const char* message;
    } cases[] = {
        {0.1, 1840, QStringLiteral("0.1"), true, ""},
        {0.1, 1840, QStringLiteral("1840"), true, ""},
        {0.1, 1840, QStringLiteral("0.09"), false, "Please enter a number between 0.1 and 1840."},
        {0.1, 1840, QStringLiteral("1840.5"), false, "Please enter a number between 0.1 and 1840."},
        {1.0 / 3.0, 2e6, QStringLiteral("0"), false,
         "Please enter a number between 0.333333333333333 and 2000000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        messages.clear();
        edits[0]->setText(QStringLiteral("5"));
        edits[2]->setText(c.text);
        // The focus starts on the other field, so finding it on the third edit afterwards proves
        // that the refusal moved it.
        edits[0]->setFocus();
        if (!c.accepted) messages.Expect();
        double first = 0, value = 0;
        CDataExchange dx(&form, true);
        DDX_Text(&dx, edits[0], first);
        DDX_Text(&dx, edits[2], value);
        // The check is given no control. It marks the third edit because that is the field
        // exchanged just before it.
        DDV_MinMaxDouble(&dx, value, c.minValue, c.maxValue);
        EXPECT_EQ(dx.Failed(), !c.accepted);
        if (c.accepted) continue;
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(messages.messages().back().caption, QStringLiteral("Quelm Valves"));
        EXPECT_EQ(form.focusWidget(), edits[2]);
        EXPECT_EQ(edits[2]->selectedText(), c.text);
    }
}

TEST_F(DataExchangeTest, RangeCheckIsSkippedWhenWritingIntoTheControls) {
    // Zero is below the minimum of 0.1, yet a value on its way into the controls is shown as it is
    // and not refused.
    double value = 0;
    CDataExchange dx(&form, false);
    DDX_Text(&dx, edits[0], value);
    DDV_MinMaxDouble(&dx, value, 0.1, 1840);
    EXPECT_FALSE(dx.Failed());
}

TEST_F(DataExchangeTest, DropDownIndexBothWaysWithMinusOneForNone) {
    // Each writing exchange has its own block, so it has ended before the next one is made.
    int index = 1;
    {
        CDataExchange dx(&form, false);
        DDX_CBIndex(&dx, comboBox, index);
    }
    EXPECT_EQ(comboBox->currentText(), QStringLiteral("kPa"));

    index = -1;
    {
        CDataExchange dx(&form, false);
        DDX_CBIndex(&dx, comboBox, index);
    }
    EXPECT_EQ(comboBox->currentIndex(), -1);

    // A value that is neither an entry of the list nor -1, so the -1 below must have come from the
    // empty selection.
    index = 7;
    CDataExchange dx(&form, true);
    DDX_CBIndex(&dx, comboBox, index);
    EXPECT_EQ(index, -1);
}

TEST_F(DataExchangeTest, TextLimitIsSetOnTheEditAndCheckedOnReading) {
    // Exactly 16 characters, the longest text the limit lets through unchanged.
    QString note = QStringLiteral("sixteen chars ok");
    {
        CDataExchange dx(&form, false);
        DDX_Text(&dx, edits[1], note);
        // As with the range check, the limit goes to the field exchanged just before, so DDX_Text
        // has to come first.
        DDV_MaxChars(&dx, note, 16);
    }
    EXPECT_EQ(edits[1]->text(), note);
    EXPECT_EQ(edits[1]->maxLength(), 16);

    // Reading: 16 characters pass, 17 are refused with the field marked.
    const struct {
        QString text;
        bool accepted;
    } cases[] = {
        {QStringLiteral("\u00e4bcdefghijklmnop"), true},
        {QStringLiteral("abcdefghijklmnopq"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // This edit was never given a maximum length. On the second one the field itself would cut
        // the 17 characters and nothing would be left to refuse.
        QLineEdit* edit = edits[2];
        edit->setText(c.text);
        if (!c.accepted) messages.Expect();
        QString value;
        CDataExchange dx(&form, true);
        DDX_Text(&dx, edit, value);
        DDV_MaxChars(&dx, value, 16);
        // Unlike a refused number, an overlong text does reach its variable: DDX_Text has already
        // read it when the length is checked.
        EXPECT_EQ(value, c.text);
        EXPECT_EQ(dx.Failed(), !c.accepted);
        if (c.accepted) continue;
        EXPECT_EQ(messages.texts().back(),
                  QStringLiteral("Please enter no more than 16 characters."));
        EXPECT_EQ(form.focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), c.text);
    }
}

}  // namespace
