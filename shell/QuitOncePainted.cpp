#include "shell/QuitOncePainted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/core/ChildProcessUsage.h"
#include "platform/core/NumberText.h"
#include "shell/SplashWnd.h"

namespace {

// Tells a timing from outside the moment the user sees the program ready, with the processor
// time it took: what follows (closing the windows, saving the settings) is no part of start-up.
void ReportPainted() {
    // In the C locale whatever the desktop's, so that any reader takes the number.
    std::printf("painted: %s ms processor time\n", FormatF(OwnProcessorSeconds() * 1e3, 1).c_str());
    std::fflush(stdout);
}

// Watches every paint of the application until both windows have had theirs. A window's
// paint events of one update come together and are flushed to the screen right after them,
// so the loop ends at the next turn, once the pixels have been handed on.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget* window) : QObject(qApp), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        const QWidget* painted = static_cast<QWidget*>(watched)->window();
        if (painted == m_window) m_windowPainted = true;
        if (painted == CSplashWnd::s_pSplash) m_picturePainted = true;
        // The picture is made while the window is built and shows once the window does.
        const bool pictureDue = CSplashWnd::s_pSplash != nullptr && !m_picturePainted;
        if (m_windowPainted && !pictureDue) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                ReportPainted();
                QCoreApplication::quit();
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_windowPainted = false;
    bool m_picturePainted = false;
};

}  // namespace

void QuitOncePainted(QWidget* window) {
    qApp->installEventFilter(new FirstPaintWatcher(window));
}
