// flipmemory [CLICKS]: the window offscreen, its banner cells clicked CLICKS
// times (40,000 unless told), each click a flip that converts as 十进制 does.
// Prints the resident memory in KiB after the first 100 clicks and after all
// of them: what a long session of clicks keeps.
#include "bitcells.h"
#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long residentkib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void click(QWidget* banner, int bit) {
    QPointF at = BitCells::cell(bit).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, banner->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(banner, &event);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    long clicks = argc > 1 ? std::atol(argv[1]) : 40000;
    Form1 form([](QWidget*, const tessarin::Message&) {});
    form.show();
    auto* banner = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("+"));
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("1"));
    form.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); // a whole pattern
    long before = 0;
    for (long i = 0; i < clicks; ++i) {
        click(banner, static_cast<int>(i % 32));
        if (i % 100 == 99)
            QApplication::processEvents();
        if (i == 99)
            before = residentkib();
    }
    QApplication::processEvents();
    std::printf("%ld KiB after 100 clicks, %ld KiB after %ld\n", before, residentkib(), clicks);
}
