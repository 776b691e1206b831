#include "application.h"
#include "commandline.h"
#include "fonts.h"
#include "form1.h"
#include "nodesktop.h"
#include "platform/platform.h"
#include "screenfit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (std::optional<int> status = readcommandline(argc, argv))
        return *status;
    reportnodesktop(argc, argv);
    deferfontsetup(); // the first paint draws the shipped faces alone
    QApplication app(argc, argv);
    setupapplication();
    Form1 form;
    platform::showwindow(fittedwindow(&form));
    finishafterfirstpaint(&form);
    return app.exec();
}
