// An empty main window with a menu bar, a list and a status bar, shown maximised; with
// "/QuitAfterShow" it ends as soon as it is shown. Compared with quelm's start-up.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled - bare window"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QTreeWidget);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.showMaximized();
    if (QCoreApplication::arguments().contains(QStringLiteral("/QuitAfterShow")))
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
