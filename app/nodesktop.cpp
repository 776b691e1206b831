#include "nodesktop.h"

#include "shownbytes.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Held {
    QtMsgType type;
    // A copy: the context's own pointer need not outlive the handler call.
    QByteArray category;
    QString text;
};

QMutex lock;
QList<Held> held;
bool holding = true;
QByteArray platformoption; // -platform's value, if given
QByteArray displayoption;  // -display's value, if given

// The plugin named in the toolkit's "Could not find/load the Qt platform
// plugin "NAME" ..." warning, and whether it was found at all.
QByteArray failedplugin(bool& unknown) {
    for (const Held& message : held) {
        const bool find = message.text.startsWith(u"Could not find the Qt platform plugin");
        if (!find && !message.text.startsWith(u"Could not load the Qt platform plugin"))
            continue;
        const qsizetype open = message.text.indexOf(u'"');
        const qsizetype close = message.text.indexOf(u'"', open + 1);
        if (open < 0 || close < 0)
            continue;
        unknown = find;
        return message.text.mid(open + 1, close - open - 1).toLocal8Bit();
    }
    // No such warning was queued, so the name is what was asked for, the option before the
    // environment.
    unknown = false;
    return platformoption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformoption;
}

QByteArray cause() {
    bool unknown = false;
    const QByteArray plugin = failedplugin(unknown);
    if (unknown)
        return "Qt has no platform plugin \"" + plugin + "\" (from -platform or QT_QPA_PLATFORM)";
    // A list goes by its first name: "xcb;wayland" is reported as an X11 failure.
    if (plugin.isEmpty() || plugin.startsWith("xcb")) {
        const QByteArray display = displayoption.isEmpty() ? qgetenv("DISPLAY") : displayoption;
        if (display.isEmpty())
            return qEnvironmentVariableIsSet("DISPLAY") ? "DISPLAY is empty" : "DISPLAY is not set";
        return "cannot open the X11 display \"" + display + "\"";
    }
    if (plugin.startsWith("wayland")) {
        QByteArray display = qgetenv("WAYLAND_DISPLAY");
        // wayland-0 is the name Wayland clients fall back on when the variable is unset.
        return "cannot connect to the Wayland display \"" +
               (display.isEmpty() ? QByteArray("wayland-0") : display) + "\"";
    }
    return "the platform plugin \"" + plugin + "\" did not start";
}

void passon(const Held& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QMutexLocker locked(&lock);
    if (!holding) { // came from another thread while started() ran
        locked.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held.append({type, context.category, text});
        return;
    }
    // The toolkit aborts once this returns: the line, then an ordinary exit
    // (no destructors: the font thread may still run).
    qInstallMessageHandler(nullptr);
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
        for (const Held& message : held)
            passon(message);
    // The cause names a display or a plugin as given: its bytes escaped where
    // a terminal would act on them.
    std::fprintf(stderr,
                 "tessarin: cannot open its window: %s. It needs a graphical desktop (X11 or "
                 "Wayland); without one, run it under a virtual X server: xvfb-run tessarin\n",
                 shownbytes(cause().toStdString()).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Runs inside the application's constructor once the window system is up.
void started() {
    QList<Held> messages;
    {
        const QMutexLocker locked(&lock);
        if (!holding)
            return;
        holding = false;
        qInstallMessageHandler(nullptr);
        // Taken under the lock but replayed after it is released, so other threads can log
        // meanwhile.
        messages.swap(held);
    }
    for (const Held& message : messages)
        passon(message);
}

QByteArray valueof(int argc, char* argv[], const char* option) {
    for (int i = 1; i + 1 < argc; ++i) {
        // Drops one dash of two, so "--platform" compares as "-platform"; an empty argument stops
        // at the first test.
        const char* name = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (std::strcmp(name, option) == 0)
            return argv[i + 1];
    }
    return {};
}

} // namespace

void reportnodesktop(int argc, char* argv[]) {
    // Both options are stored before the handler that reads them can run.
    platformoption = valueof(argc, argv, "-platform");
    displayoption = valueof(argc, argv, "-display");
    qInstallMessageHandler(handler);
    qAddPreRoutine(started);
}
