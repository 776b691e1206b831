#include "form1.h"
#include "waylandframe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tessarin.tessarin"));

    Form1 form;
    showwindow(&form);
    return app.exec();
}
