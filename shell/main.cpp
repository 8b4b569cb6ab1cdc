#include <QApplication>

#include "shell/Quelm2App.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CQuelm2App app;
    if (!app.InitInstance(QCoreApplication::arguments().mid(1))) return app.ExitCode();
    QApplication::exec();
    return app.ExitInstance();
}
