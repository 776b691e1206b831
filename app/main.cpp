#include "commandline.h"
#include "fonts.h"
#include "form1.h"
#include "nodesktop.h"
#include "waylandframe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (std::optional<int> status = readcommandline(argc, argv))
        return *status;
    reportnodesktop(argc, argv);
    FontconfigLoader fontconfig; // while the toolkit connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tessarin.tessarin"));

    fontconfig.join();
    Form1 form;
    showwindow(&form);
    return app.exec();
}
