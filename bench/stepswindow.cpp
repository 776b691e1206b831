// stepswindow [ROUNDS]: 二进制 clicked in the window offscreen with 转换步骤
// open, for the long mantissas whose working core_bench times. Prints, in
// milliseconds, medians of ROUNDS (21 unless told): the conversion alone;
// the rich working the window shows (records, phrasing, rich text); and the
// click as a whole, from the press to the working laid out and drawn in the
// window, the conversion and the main window's own work included.
#include "conversion/conversion.h"
#include "form1.h"
#include "working/encodeworking.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(const std::function<void()>& work) {
    auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QString text(const tessarin::Text& t) {
    return QString::fromStdU16String(t);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    Form1 form([](QWidget*, const tessarin::Message&) {});
    form.show();
    auto field = [&](const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name)); };
    auto* binary = form.findChild<QPushButton*>(QStringLiteral("Command2"));
    field("Text1")->setText(QStringLiteral("+"));
    field("Text2")->setText(QStringLiteral("0.1"));
    field("Text3")->setText(QStringLiteral("0"));
    binary->click();
    for (QAction* action : form.findChild<QLabel*>(QStringLiteral("Label2"))->actions())
        if (action->text() == QStringLiteral("显示转换步骤…"))
            action->trigger();
    QTextEdit* view = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == QStringLiteral("转换步骤"))
            view = window->findChild<QTextEdit*>(QStringLiteral("StepsText"));
    if (!view) {
        std::fprintf(stderr, "stepswindow: 转换步骤 did not open\n");
        return 1;
    }
    QApplication::processEvents();

    struct Case {
        const char* label;
        tessarin::DecimalFields fields;
    };
    const Case cases[] = {
        {"0.1", {u"+", u"0.1", u"0"}},
        {"0.333..., 10000 chars", {u"+", u"0." + tessarin::Text(9998, u'3'), u"0"}},
        {"1.777...E-40, 10000", {u"+", u"1." + tessarin::Text(9998, u'7'), u"-40"}},
        {"hex float, 4000 digits", {u"+", u"0x1." + tessarin::Text(4000, u'9') + u"p-3", u""}},
    };
    std::printf("%-26s %12s %12s %12s\n", "the working in the window", "convert ms", "working ms",
                "click ms");
    for (const Case& c : cases) {
        std::vector<double> converting, working, clicking;
        field("Text1")->setText(text(c.fields.sign));
        field("Text2")->setText(text(c.fields.mantissa));
        field("Text3")->setText(text(c.fields.exponent));
        for (int round = 0; round < rounds; ++round) {
            tessarin::EncodeOutcome outcome;
            converting.push_back(milliseconds([&] { outcome = tessarin::encodesingle(c.fields); }));
            working.push_back(milliseconds([&] {
                auto made =
                    tessarin::html(tessarin::phrase(tessarin::encodeworking(outcome.typed)));
                if (made.empty())
                    std::abort();
            }));
            clicking.push_back(milliseconds([&] {
                binary->click();
                view->document()->documentLayout()->documentSize(); // laid out whole
                QApplication::processEvents();                      // and drawn
            }));
        }
        std::printf("  %-24s %12.2f %12.2f %12.2f\n", c.label, median(converting), median(working),
                    median(clicking));
    }
    return 0;
}
