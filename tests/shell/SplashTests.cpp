#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

#include "shell/SplashWnd.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/MessageRecorder.h"

namespace {

class Splash : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start({}));
        // The picture shows once the main window has; the offscreen platform activates every
        // window it shows (a window manager does not give it the focus: see below).
        for (int i = 0; i < 100 && CSplashWnd::s_pSplash && CSplashWnd::s_pSplash->isHidden(); ++i)
            QTest::qWait(5);
        QApplication::setActiveWindow(&Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        for (int i = 0; i < 3; ++i)
            Doc().AddValve(SampleValve());
        Doc().SetModifiedFlag(false);
        View().doItemsLayout();
        ASSERT_NE(CSplashWnd::s_pSplash, nullptr);
    }
    QPoint RowCentre(int row) {
        return QPoint(10, View().RowRect(row).center().y());
    }
    int SelectedRow() {
        const std::vector<int> selected = View().SelectedRows();
        return selected.empty() ? -1 : selected.front();
    }
};

TEST_F(Splash, ShowsThePictureCentredWithoutFrame) {
    CSplashWnd* splash = CSplashWnd::s_pSplash;
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(716, 422));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->geometry().center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_FALSE(splash->accessibleName().isEmpty());
    auto* timer = splash->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10000);
    // Shown pixel for pixel as the stored bitmap is (rows the right way up, colours in order).
    const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage stored =
        QImage(CSplashWnd::PicturePath(), "bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(shown, stored);
}

// A window manager keeps a transient above its owner (and only above its owner), so the
// picture is not buried under the maximised main window nor laid over other programs; and it
// never takes the keyboard from the main window.
TEST_F(Splash, StaysAboveTheMainWindowWithoutTakingTheFocus) {
    CSplashWnd* splash = CSplashWnd::s_pSplash;
    ASSERT_NE(splash->windowHandle(), nullptr);
    EXPECT_EQ(splash->windowHandle()->transientParent(), Frame().windowHandle());
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(splash->testAttribute(Qt::WA_ShowWithoutActivating));
}

// Mapped before its owner, the picture ends up under it: a window manager stacks a transient
// above an owner that it already manages. So it waits for its owner to be shown.
TEST(SplashOwner, APictureWhoseOwnerIsHiddenShowsRightAfterTheOwner) {
    MessageRecorder messages;
    QWidget owner;
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(&owner);
    CSplashWnd* splash = CSplashWnd::s_pSplash;
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isHidden());
    owner.show();
    EXPECT_TRUE(splash->isHidden());
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->windowHandle()->transientParent(), owner.windowHandle());
    splash->HideSplash();
    CSplashWnd::EnableSplash(false);
}

TEST_F(Splash, ClosesWhenItsTimerRunsOut) {
    // The real timer, shortened: waiting ten seconds would show nothing more.
    CSplashWnd::s_pSplash->findChild<QTimer*>()->start(1);
    for (int i = 0; i < 200 && CSplashWnd::s_pSplash; ++i)
        QTest::qWait(5);
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr);
}

TEST_F(Splash, TheFirstKeyPressOnlyClosesIt) {
    View().SelectRow(1);
    View().setFocus();
    {
        MessageRecorder nothing;  // Delete would ask to remove the valve
        QTest::keyClick(&View(), Qt::Key_Delete);
    }
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr);
    EXPECT_EQ(Doc().m_nValves, 3);

    MessageRecorder asked;
    asked.Expect(IDCANCEL);
    QTest::keyClick(&View(), Qt::Key_Delete);
    EXPECT_EQ(asked.texts(), QStringList{QStringLiteral("Remove selected item?")});
}

TEST_F(Splash, TheFirstClickOnlyClosesIt) {
    QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(0));
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr);
    EXPECT_EQ(SelectedRow(), -1);
    QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(0));
    EXPECT_EQ(SelectedRow(), 0);
}

// A message that start-up shows over the splash ("Failed to open document.") takes its first
// click or key; the splash closes on it too.
TEST_F(Splash, InputToAModalWindowShownOverItReachesThatWindow) {
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
    } ways[] = {
        {"click on OK",
         [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); }},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        CSplashWnd::ShowSplash(&Frame());
        ASSERT_NE(CSplashWnd::s_pSplash, nullptr);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quelm Valves"),
                        QStringLiteral("Failed to open document."), QMessageBox::Ok, &Frame());
        box.setWindowModality(Qt::ApplicationModal);
        int answered = -1;
        QObject::connect(&box, &QMessageBox::finished,
                         [&answered](int result) { answered = result; });
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));

        way.answer(box);

        EXPECT_EQ(answered, QMessageBox::Ok) << "the first input did not reach the message";
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(CSplashWnd::s_pSplash, nullptr);
    }
}

TEST_F(Splash, MovesReleasesAndWheelPassThrough) {
    QTest::mouseMove(View().viewport(), RowCentre(1));
    QTest::keyRelease(&View(), Qt::Key_A);
    QWheelEvent wheel(QPointF(RowCentre(1)), View().viewport()->mapToGlobal(QPointF(RowCentre(1))),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(View().viewport(), &wheel);
    EXPECT_NE(CSplashWnd::s_pSplash, nullptr);
}

}  // namespace
