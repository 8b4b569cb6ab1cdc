/*
 * Checks the note dialog by itself and then as the valve list opens it, by double click or by
 * Enter. The fixture shows a view over three valves that all carry the note "old", and the
 * controller opens the dialog for the row concerned. A step queued in the DialogDriver types and
 * closes the dialog, and the test then looks at the stored note, the neighbouring notes and the
 * modified flag. The last test also saves the document and opens it again, to show that a note
 * cannot shift the valves after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "document/Quelm2Doc.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestFiles.h"
#include "ui/list/NotesDlg.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"

namespace {

// With the focus on OK and an empty field, pressing Enter at once accepts an empty note, and the
// list then clears the valve's note.
TEST(NotesDlg, OpensEmptyWithTheFocusOnOk) {
    CNotesDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Valve notes"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_NOTE_TEXT"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("IDOK"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("IDCANCEL"));
    // Stops the test before a missing control is used through a null pointer.
    ASSERT_TRUE(edit && ok && cancel);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(edit->maxLength(), 16);
    EXPECT_TRUE(ok->isDefault());
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Insert text:"));
    EXPECT_EQ(labels[0]->buddy(), edit);

    dialog.show();
    // Qt reports a focus widget only for the active window, so the dialog has to be active before
    // the focus is checked.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), ok);
    // Tab goes from OK to Cancel and then round to the text field.
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // Neither typing nor pasting gets past 16 characters.
    QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefghijklmnop"));
    edit->clear();
    // insert() obeys the same length limit as the keyboard: of 20 digits the first 16 stay.
    edit->insert(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(edit->text(), QStringLiteral("1234567890123456"));
}

// The first two accept the dialog and store the text; the other three leave the note as it was.
enum class Finish { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

struct NotesCase {
    const char* name;
    const char* typed;
    Finish finish;
    const char* note;  // the valve's note afterwards
    // Also false when the dialog is accepted with the text the valve already has.
    bool modified;
};

// The TEST_F tests below use this fixture as well. They have no parameter and must not call
// GetParam.
class NotesEditing : public ::testing::TestWithParam<NotesCase> {
protected:
    // This work is done in SetUp and not in a constructor because ASSERT_TRUE needs a function
    // that returns void.
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            doc.AddValve(CValveRecord("DN 20", "", "", "", "", "", "", "", "", "old"));
        // Cleared once the valves are in, so that IsModified tells only of what the test does.
        doc.SetModifiedFlag(false);
        view.resize(900, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Double-clicks the viewport at `pos` with the mouse cursor there.
    void DoubleClick(QPoint pos) {
        // The real cursor is moved too, so that the position in the event and the one QCursor
        // reports agree.
        QCursor::setPos(view.viewport()->mapToGlobal(pos));
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }

    CQuelm2Doc doc;
    CValveView view{&doc};
    CValveListController list{&view};
};

TEST_P(NotesEditing, DoubleClickEditsTheNoteOfThatRow) {
    const NotesCase& c = GetParam();
    DialogDriver dialogs;
    dialogs.Expect([&c](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_NOTE_TEXT"));
        ASSERT_TRUE(edit);
        EXPECT_TRUE(edit->text().isEmpty());  // the valve's note is not offered
        // Key by key, with the character's text, as a keyboard delivers it.
        for (const QChar ch : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        switch (c.finish) {
            case Finish::OkButton:
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("IDOK")),
                                  Qt::LeftButton);
                break;
            case Finish::EnterKey:
                // Sent to the dialog itself, which presses its default button, OK.
                QTest::keyClick(&dialog, Qt::Key_Return);
                break;
            case Finish::CancelButton:
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("IDCANCEL")),
                                  Qt::LeftButton);
                break;
            case Finish::EscapeKey:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
            case Finish::CloseBox:
                dialog.close();
                break;
        }
    });
    // The dialog opens and closes within this call, so the results can be checked right after it.
    DoubleClick(view.RowRect(1).center());

    EXPECT_EQ(dialogs.titles(), QStringList{QStringLiteral("Valve notes")});
    EXPECT_EQ(doc.m_pValves[1]->m_strNotes, c.note);
    EXPECT_EQ(doc.m_pValves[0]->m_strNotes, "old");
    EXPECT_EQ(doc.m_pValves[2]->m_strNotes, "old");
    EXPECT_EQ(doc.IsModified(), c.modified);
    // Columns count from 0, so 10 is the eleventh and last of a valve's texts, the note.
    EXPECT_EQ(view.CellText(1, 10), QString::fromUtf8(c.note));
    // A stored change leaves no row selected. For the other cases the selection is left unchecked.
    if (c.modified) {
        EXPECT_TRUE(view.SelectedRows().empty());
    }
}

// The case names become part of the test names, so each must be unique and hold only letters and
// digits. The notes are compared as UTF-8 bytes: the six characters of "Kühler" are stored as
// seven bytes. Twenty typed letters, a to t, are cut to the 16 up to p.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotesEditing,
    ::testing::Values(
        NotesCase{"OkStoresTheText", "Hot side", Finish::OkButton, "Hot side", true},
        NotesCase{"EnterAtOnceClearsTheNote", "", Finish::EnterKey, "", true},
        NotesCase{"TypingStopsAtSixteen", "abcdefghijklmnopqrst", Finish::OkButton,
                  "abcdefghijklmnop", true},
        NotesCase{"TypedTextIsStoredAsUtf8", "Kühler", Finish::OkButton, "K\xC3\xBChler", true},
        // Nothing to undo, nothing to save.
        NotesCase{"SameTextChangesNothing", "old", Finish::OkButton, "old", false},
        NotesCase{"CancelKeepsTheNote", "Hot side", Finish::CancelButton, "old", false},
        NotesCase{"EscapeKeepsTheNote", "Hot side", Finish::EscapeKey, "old", false},
        NotesCase{"CloseBoxKeepsTheNote", "Hot side", Finish::CloseBox, "old", false}),
    [](const ::testing::TestParamInfo<NotesCase>& info) { return info.param.name; });

TEST_F(NotesEditing, DoubleClickBelowTheLastRowOpensNothing) {
    DialogDriver noDialog;
    const QRect last = view.RowRect(2);
    // Three row heights below the last row's bottom edge, where no valve lies. No step is queued,
    // and an opened dialog would show up in the titles.
    DoubleClick(QPoint(last.center().x(), last.bottom() + 3 * last.height()));
    EXPECT_TRUE(noDialog.titles().isEmpty());
    EXPECT_FALSE(doc.IsModified());
}

// Without a mouse: Enter on the selected row edits its note.
TEST_F(NotesEditing, EnterEditsTheSelectedRowsNote) {
    view.SelectRow(2);
    view.setFocus();
    DialogDriver dialogs;
    dialogs.Expect([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_NOTE_TEXT"))->setText("Supply");
        dialog.accept();
    });
    // The key goes to the view, not to a dialog, so this tests the way from the list to the note.
    // Row 2 is the selected one, and row 1 must keep its note.
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(doc.m_pValves[2]->m_strNotes, "Supply");
    EXPECT_EQ(doc.m_pValves[1]->m_strNotes, "old");
}

// A note with a line break, pasted or set, is stored as one line: the project saved and opened
// again has every valve in its place.
TEST_F(NotesEditing, ALineBreakInANoteBecomesABlankAndTheFileStaysInStep) {
    struct Case {
        const char* name;
        QString text;
        bool paste;
    };
    // CR LF is one break and must give one blank, not two. The longest text has 13 characters, so
    // the limit of 16 cuts nothing off.
    const Case cases[] = {
        {"pasted LF", QStringLiteral("first\nsecond"), true},
        {"pasted CR", QStringLiteral("first\rsecond"), true},
        {"pasted CR LF", QStringLiteral("first\r\nsecond"), true},
        {"set LF", QStringLiteral("first\nsecond"), false},
        {"set CR", QStringLiteral("first\rsecond"), false},
        {"set CR LF", QStringLiteral("first\r\nsecond"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver dialogs;
        dialogs.Expect([&c](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_NOTE_TEXT"));
            ASSERT_TRUE(edit);
            if (c.paste) {
                // Pasting and setText reach the field by different ways, and both must end in the
                // same stored note.
                QGuiApplication::clipboard()->setText(c.text);
                edit->setFocus();
                edit->paste();
            } else {
                edit->setText(c.text);
            }
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("IDOK")),
                              Qt::LeftButton);
        });
        DoubleClick(view.RowRect(1).center());
        EXPECT_EQ(doc.m_pValves[1]->m_strNotes, "first second");

        TempFolder folder;
        const std::string path = folder.File("p.qlm");
        std::string error;
        ASSERT_TRUE(doc.OnSaveDocument(path, error)) << error;
        // A second document, so that what is compared below was read from the file and not left in
        // memory.
        CQuelm2Doc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path, error)) << error;
        ASSERT_EQ(reopened.m_nValves, 3);
        EXPECT_EQ(reopened.m_pValves[1]->m_strNotes, "first second");
        // A break kept in the note of row 1 would add a line to the file and push each later text
        // out of place. The name, size and note of the valve after it show that this did not
        // happen.
        EXPECT_EQ(reopened.m_pValves[2]->m_strItem, "Valve 3");
        EXPECT_EQ(reopened.m_pValves[2]->m_strSize, "DN 20");
        EXPECT_EQ(reopened.m_pValves[2]->m_strNotes, "old");
    }
}

}  // namespace
