// An empty main window with a menu bar, a list and a status bar, shown maximised; with
// "/QuitAfterShow" it ends as soon as it is painted on the screen, and says so on standard
// output with the processor time it took, as quelm does. Compared with quelm's start-up.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "platform/core/ChildProcessUsage.h"
#include "platform/core/NumberText.h"

namespace {

// Ends the loop at its next turn after the window's first paint, once that is on the screen.
class QuitOncePainted : public QObject {
public:
    explicit QuitOncePainted(QWidget* window) : m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                // In the C locale whatever the desktop's, so that any reader takes the number.
                std::printf("painted: %s ms processor time\n",
                            FormatF(OwnProcessorSeconds() * 1e3, 1).c_str());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled - bare window"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QTreeWidget);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    QuitOncePainted quit(&window);
    if (QCoreApplication::arguments().contains(QStringLiteral("/QuitAfterShow")))
        application.installEventFilter(&quit);
    window.showMaximized();
    return QApplication::exec();
}
