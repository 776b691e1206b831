#include "application.h"
#include "form1.h"
#include "platform/platform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setupapplication();
    Form1 form;
    platform::showwindow(&form);
    return app.exec();
}
