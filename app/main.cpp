#include "application.h"
#include "commandline.h"
#include "form1.h"
#include "nodesktop.h"
#include "platform/platform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (std::optional<int> status = readcommandline(argc, argv))
        return *status;
    reportnodesktop(argc, argv);
    QApplication app(argc, argv);
    setupapplication();
    Form1 form;
    platform::showwindow(&form);
    return app.exec();
}
