#include "fonts.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    FontconfigLoader fontconfig; // while the toolkit connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tessarin.Tessarin"));

    fontconfig.join();
    Form1 form;
    form.show();
    return app.exec();
}
