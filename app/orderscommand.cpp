#include "orderscommand.h"
#include "printers.h"
#include "shownbytes.h"

#include "details/orderreadings.h"
#include "reading/expectedvalue.h"
#include "reading/registertext.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using tessarin::RegisterRefusal;

constexpr std::string_view kRegisters = "--orders";
constexpr std::string_view kBytes = "--orders-bytes";
constexpr std::string_view kExpect = "--expect";

// What the command line asks for, as read; `problem` set for a usage error.
struct Request {
    std::string_view option; // kRegisters or kBytes
    std::u16string items;    // the registers or bytes, blank-separated
    std::optional<std::string> expected;
    std::string problem, argument;
};

std::u16string text(const char* argument) {
    return QString::fromLocal8Bit(argument).toStdU16String();
}

std::string utf8(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text)).toStdString();
}

// An option, not a signed register such as -9457.
bool isoption(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

Request readrequest(int argc, char* argv[]) {
    Request request;
    auto problem = [&](const char* why, const char* argument) {
        if (request.problem.empty()) {
            request.problem = why;
            request.argument = argument;
        }
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == kRegisters || argument == kBytes) {
            if (!request.option.empty())
                problem("takes one list of registers or bytes; a second one is", argv[i]);
            request.option = argument == kRegisters ? kRegisters : kBytes;
            // Its items run to the next option.
            for (; i + 1 < argc && !isoption(argv[i + 1]); ++i)
                request.items += text(argv[i + 1]) + u" ";
        } else if (argument == kExpect || argument.starts_with("--expect=")) {
            if (request.expected)
                problem("takes one expected value; a second one is", argv[i]);
            if (argument != kExpect)
                request.expected = std::string(argument.substr(kExpect.size() + 1));
            else if (i + 1 < argc)
                request.expected = argv[++i];
            else
                problem("a value is missing after", argv[i]);
        } else if (isoption(argument)) {
            problem("does not take this option with --orders:", argv[i]);
        } else {
            problem("takes the registers or bytes after --orders or --orders-bytes, not before:",
                    argv[i]);
        }
    }
    if (request.option.empty())
        problem("needs --orders or --orders-bytes for", "--expect");
    return request;
}

// The line shows no control byte from the arguments, escaped by shownbytes().
int refuse(const std::string& why) {
    std::fprintf(stderr, "tessarin: %s\n", shownbytes(why).c_str());
    return 1;
}

int refuseitems(const tessarin::RegisterReading& reading, bool bytes) {
    const std::string item = utf8(reading.item);
    const std::string count = std::to_string(reading.count);
    switch (reading.refusal) {
    case RegisterRefusal::notanitem:
        return refuse(bytes ? "'" + item + "' is not a byte: give each as one or two hex digits"
                            : "'" + item +
                                  "' is not a register: give each as a decimal 0 to 65535 "
                                  "(or -32768 to -1) or in hex with 0x");
    case RegisterRefusal::beyondrange:
        return refuse("'" + item + "' is beyond a 16-bit register (0 to 65535, or -32768 to -1)");
    case RegisterRefusal::count:
    case RegisterRefusal::none:
        break;
    }
    return refuse(bytes ? "--orders-bytes takes 4 bytes (a single) or 8 (a double), not " + count
                        : "--orders takes 2 registers (a single) or 4 (a double), not " + count);
}

const char* classname(tessarin::FloatKind kind) {
    switch (kind) {
    case tessarin::FloatKind::zero:
        return "zero";
    case tessarin::FloatKind::subnormal:
        return "subnormal";
    case tessarin::FloatKind::normal:
        return "normal";
    case tessarin::FloatKind::infinity:
        return "infinity";
    case tessarin::FloatKind::nan:
        return "NaN";
    }
    return "";
}

// The rows in columns: name, hex, value, class, the mark.
void write(const tessarin::OrderReadings& readings) {
    const int namewidth = readings.bytes;
    const int valuewidth = readings.bytes == 8 ? 24 : 13; // "+1.7976931348623157E+308"
    for (const tessarin::OrderReading& row : readings.rows) {
        std::string line = utf8(row.name);
        line.resize(static_cast<std::size_t>(namewidth) + 2, ' ');
        line += utf8(row.hex) + "  ";
        std::string value = utf8(row.valuetext);
        value.resize(std::max(value.size(), static_cast<std::size_t>(valuewidth)), ' ');
        line += value + "  " + classname(row.kind);
        if (row.implausible) {
            line.resize(line.size() + 9 - std::string_view(classname(row.kind)).size(), ' ');
            line += "  implausible";
        }
        std::puts(line.c_str());
    }
}

} // namespace

std::optional<int> runorderscommand(int argc, char* argv[]) {
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        asked = asked || argument == kRegisters || argument == kBytes || argument == kExpect ||
                argument.starts_with("--expect=");
    }
    if (!asked)
        return std::nullopt;

    Request request = readrequest(argc, argv);
    if (!request.problem.empty()) {
        return usageerror(request.problem.c_str(), request.argument);
    }
    const bool bytes = request.option == kBytes;
    tessarin::RegisterReading reading =
        bytes ? tessarin::readbytes(request.items) : tessarin::readregisters(request.items);
    if (!reading.contents)
        return refuseitems(reading, bytes);
    std::optional<tessarin::ExpectedValue> expected;
    if (request.expected) {
        expected = tessarin::readexpected(text(request.expected->c_str()));
        if (!expected)
            return refuse("'" + *request.expected +
                          "' is not an expected value: give a number (230), a range "
                          "(200-250) or an approximate number (约 3.14)");
    }
    write(tessarin::readorders(*reading.contents, expected));
    return 0;
}
