// main() for window tests: an offscreen QApplication set up as the program's
// is, and a watchdog that fails and closes any modal box left open, so a
// stray box cannot hang a test.
#include "application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setupapplication();
    ::testing::InitGoogleTest(&argc, argv);

    QWidget* seen = nullptr;
    QElapsedTimer open;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != seen) {
            seen = modal;
            open.start();
        } else if (modal && open.elapsed() > 3000) {
            ADD_FAILURE() << "a modal window was left open: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    watchdog.start(100);
    return RUN_ALL_TESTS();
}
