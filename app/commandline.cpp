#include "commandline.h"
#include "printers.h"

#include "orderscommand.h"

#include "shownbytes.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The window systems the window is made for. The toolkit has others that
// would serve it to anyone on the network (vnc), run it unseen (offscreen,
// minimal) or abort without a device (linuxfb, eglfs): those are refused.
#if defined(Q_OS_WIN)
constexpr std::string_view windowsystems[] = {"windows"};
constexpr const char* windowsystemnames = "windows";
#elif defined(Q_OS_MACOS)
constexpr std::string_view windowsystems[] = {"cocoa"};
constexpr const char* windowsystemnames = "cocoa";
#else
constexpr std::string_view windowsystems[] = {"xcb", "wayland"};
constexpr const char* windowsystemnames = "xcb or wayland";
#endif

// A platform as the toolkit reads it: one name, or names to try in turn
// separated by ';'. Plugin arguments after ':' are not taken.
bool windowsystem(std::string_view platform) {
    if (platform.empty())
        return false;
    for (;;) {
        const std::size_t end = platform.find(';');
        const std::string_view name = platform.substr(0, end);
        bool known = false;
        for (std::string_view system : windowsystems)
            known = known || name == system;
        if (!known)
            return false;
        if (end == std::string_view::npos)
            return true;
        platform.remove_prefix(end + 1);
    }
}

// The toolkit's options that take a value and that the program passes on.
constexpr std::string_view passedon[] = {"platform", "display", "session"};

constexpr const char* usage =
    "Usage: tessarin [-platform NAME] [-display DISPLAY] [-session ID]\n"
    "       tessarin --steps NUMBER [POWER] [--double] [--rounding DIRECTION] [--format F]\n"
    "       tessarin --steps-bits PATTERN [--double] [--format F]\n"
    "       tessarin --calc X OP Y [--double] [--rounding DIRECTION] [--format F]\n"
    "       tessarin --orders R1 R2 [R3 R4] [--expect VALUE]\n"
    "       tessarin --orders-bytes B1 B2 B3 B4 [B5 B6 B7 B8] [--expect VALUE]\n"
    "Converts a number between its decimal form and its IEEE 754\n"
    "single-precision bits, in a window (Simplified Chinese).\n"
    "\n"
#if defined(Q_OS_WIN)
    "  -platform NAME     the toolkit's window system: windows, its only one\n"
#else
    "  -platform NAME     the toolkit's window system: xcb (X11) or wayland\n"
#endif
    "  -display DISPLAY   the X11 display to open the window on\n"
    "  -session ID        the session to restore, as a session manager passes it\n"
    "  --orders R1 R2 [R3 R4]\n"
    "                     without a window: two 16-bit registers (decimal, or hex\n"
    "                     with 0x) read as a single in each word order (ABCD, CDAB,\n"
    "                     BADC, DCBA), four as a double (ABCDEFGH, GHEFCDAB,\n"
    "                     BADCFEHG, HGFEDCBA); a line each: the order, the hex, the\n"
    "                     value, its class, and 'implausible' where no device\n"
    "                     would send it\n"
    "  --orders-bytes B1 B2 B3 B4 [B5 B6 B7 B8]\n"
    "                     the same for four or eight bytes in hex (40 49 0F DB)\n"
    "  --expect VALUE     with either: the rows ranked, closest first, by a value\n"
    "                     (230), a range (200-250) or an approximate value\n"
    "                     (约 3.14, ~3.14)\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "The working of a conversion, printed, with no window:\n"
    "  --steps NUMBER [POWER]  二进制's working for NUMBER x 10^POWER, read as the\n"
    "                          mantissa and power fields read them\n"
    "  --steps-bits PATTERN    十进制's working for a pattern: 8 hex digits (0x or H\n"
    "                          allowed), 32 binary digits or two 16-bit registers\n"
    "  --calc X OP Y           浮点运算's working of X OP Y, OP one of + - * / (or × ÷);\n"
    "                          X and Y decimals or machine numbers (C1040000H)\n"
    "  --double                in double precision (PATTERN: 16 hex or 64 binary digits)\n"
    "  --rounding DIRECTION    nearest (ties to even), zero, up, down, or the books'\n"
    "                          away (0舍1入) and jam (恒置1)\n"
    "  --format F              text (what 全部复制 copies), markdown or latex\n"
    "\n"
    "See tessarin(1) for the fields, buttons and messages.\n";

// The toolkit reads "-name" and "--name" alike.
std::string_view optionname(std::string_view argument) {
    if (argument.starts_with("--"))
        argument.remove_prefix(2);
    else if (argument.starts_with("-"))
        argument.remove_prefix(1);
    else
        return {};
    return argument;
}

bool passed(std::string_view name) {
    for (std::string_view option : passedon)
        if (name == option)
            return true;
    return false;
}

// Arguments are echoed with the bytes a terminal would act on escaped.
int refuse(const char* why, const char* argument) {
    std::fprintf(stderr, "tessarin: %s '%s'; see 'tessarin --help'\n", why,
                 shownbytes(argument).c_str());
    return 2;
}

// The options that print and open no window, each with its own arguments.
struct Printer {
    std::string_view option;
    int (*run)(int argc, char* argv[]);
};
constexpr Printer printers[] = {
    {"--steps", stepscommand}, {"--steps-bits", stepscommand}, {"--calc", calccommand}};

} // namespace

std::optional<int> readcommandline(int argc, char* argv[]) {
    if (std::optional<int> status = runorderscommand(argc, argv))
        return status;
    for (int i = 1; i < argc; ++i)
        for (const Printer& printer : printers)
            if (argv[i] == printer.option)
                return printer.run(argc, argv);
    bool platformgiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view name = optionname(argv[i]);
        if (name == "help" || name == "h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (name == "version") {
            std::puts("tessarin " TESSARIN_VERSION);
            return 0;
        }
        if (name.empty())
            return refuse("takes no file or number, only options:", argv[i]);
        if (!passed(name))
            return refuse("unknown option", argv[i]);
        if (i + 1 == argc)
            return refuse("a value is missing after", argv[i]);
        const char* value = argv[i + 1];
        if (name == "platform" && !windowsystem(value)) {
            std::fprintf(stderr,
                         "tessarin: the window opens only on %s, not '%s'; see 'tessarin --help'\n",
                         windowsystemnames, shownbytes(value).c_str());
            return 2;
        }
        platformgiven = platformgiven || name == "platform";
        if (name == "display" && *value == '\0')
            return refuse("the display is empty after", argv[i]);
        // What the program opens besides the toolkit's own connection (the
        // clipboard probe) must find the same display.
        if (name == "display")
            qputenv("DISPLAY", QByteArray(value));
        ++i;
    }
    // The toolkit reads the platform from the environment when the command
    // line names none: a launcher's or a profile's setting is held to the
    // same window systems (an empty one is as good as unset).
    const QByteArray environment = qgetenv("QT_QPA_PLATFORM");
    if (!platformgiven && !environment.isEmpty() && !windowsystem(environment.toStdString())) {
        std::fprintf(stderr,
                     "tessarin: QT_QPA_PLATFORM names '%s', but the window opens only on %s; "
                     "see 'tessarin --help'\n",
                     shownbytes(environment.toStdString()).c_str(), windowsystemnames);
        return 2;
    }
    return std::nullopt;
}
