#include "fonts.h"
#include "form1.h"
#include "waylandframe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    FontconfigLoader fontconfig; // while the toolkit connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tessarin.tessarin"));

    fontconfig.join();
    Form1 form;
    showwindow(&form);
    return app.exec();
}
