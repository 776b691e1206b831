#include "commandline.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The toolkit's options that take a value and that the program passes on.
constexpr std::string_view passedon[] = {"platform", "display", "session"};

constexpr const char* usage =
    "Usage: tessarin [-platform NAME] [-display DISPLAY]\n"
    "Converts a number between its decimal form and its IEEE 754\n"
    "single-precision bits, in a window (Simplified Chinese).\n"
    "\n"
    "  -platform NAME     the toolkit's window system: xcb (X11) or wayland\n"
    "  -display DISPLAY   the X11 display to open the window on\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n"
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

int refuse(const char* why, const char* argument) {
    std::fprintf(stderr, "tessarin: %s '%s'; see 'tessarin --help'\n", why, argument);
    return 2;
}

} // namespace

std::optional<int> readcommandline(int argc, char* argv[]) {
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
        // What the program opens besides the toolkit's own connection (the
        // clipboard probe) must find the same display.
        if (name == "display")
            qputenv("DISPLAY", QByteArray(argv[i + 1]));
        ++i;
    }
    return std::nullopt;
}
