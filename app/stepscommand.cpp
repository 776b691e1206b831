// The working of a conversion on the terminal: the same records and writers
// as the steps window, no window and no display.
#include "printers.h"
#include "shownbytes.h"

#include "conversion/conversion.h"
#include "conversion/doublepattern.h"
#include "conversion/patterntext.h"
#include "working/decodeworking.h"
#include "working/encodeworking.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <cstdio>
#include <optional>

namespace {

using namespace tessarin;

struct Request : WorkingOptions {
    bool bits = false; // --steps-bits
    const char* number = nullptr;
    const char* power = nullptr;
};

// The request, or the status of a usage error already reported.
std::variant<Request, int> readrequest(int argc, char* argv[]) {
    Request request;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (argument == "--steps" || argument == "--steps-bits") {
            if (request.number)
                return usageerror("the working is asked for twice:", argument);
            request.bits = argument == "--steps-bits";
            if (!(request.number = value()))
                return usageerror(request.bits ? "a pattern is missing after"
                                               : "a number is missing after",
                                  argument);
            // A power of ten may follow the number; options begin with "--".
            if (!request.bits && i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--"))
                request.power = argv[++i];
        } else if (Taken taken = takeworkingoption(argc, argv, i, request); taken != Taken::no) {
            if (taken == Taken::refused)
                return 2;
        } else {
            return usageerror("unknown option or argument", argument);
        }
    }
    return request;
}

int encode(const Request& request) {
    // The number's own sign goes to the sign field, so that the working says
    // the number is negative, not that two signs make it so.
    Text number = fromargument(request.number);
    Text sign = u"+";
    if (!number.empty() && (number[0] == u'-' || number[0] == u'+')) {
        sign = Text(1, number[0]);
        number.erase(0, 1);
    }
    Text power = request.power ? fromargument(request.power) : Text();
    EncodeOutcome outcome = encodesingle({sign, number, power});
    std::optional<EncodeWorking> working =
        encodeworking(outcome, request.precision, request.direction);
    if (!working) {
        print(stderr, u"tessarin: " + Text(outcome.message->prompt()) + u"\n");
        return 1;
    }
    print(stdout, write(phrase(*working), request.writer));
    if (working->result.raised.overflow && request.direction == Direction::nearesteven) {
        print(stderr, u"tessarin: " + Text(msgUnknown.prompt()) + u"\n");
        return 1;
    }
    return 0;
}

int decode(const Request& request) {
    Text text = fromargument(request.number);
    std::optional<std::uint64_t> bits;
    if (request.precision == Precision::double_)
        bits = readdoublepattern(text);
    else if (auto single = readpattern(text, RegisterOrder::bigendian))
        bits = single->bits();
    if (!bits) {
        std::fprintf(stderr,
                     request.precision == Precision::double_
                         ? "tessarin: '%s' is no double's pattern: give 16 hex digits "
                           "(0x400921FB54442D18, 400921FB54442D18H) or 64 binary digits\n"
                         : "tessarin: '%s' is no single's pattern: give 8 hex digits (0x40490FD0, "
                           "40490FD0H), 32 binary digits or two 16-bit registers (0x4049 0x0FD0)\n",
                     shownbytes(request.number).c_str());
        return 1;
    }
    DecodeWorking working = patternworking(*bits, request.precision);
    print(stdout, write(phrase(working), request.writer));
    return 0;
}

} // namespace

int stepscommand(int argc, char* argv[]) {
    std::variant<Request, int> read = readrequest(argc, argv);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const Request& request = std::get<Request>(read);
    if (!request.number)
        return usageerror("--steps or --steps-bits is missing among", argv[1]);
    return request.bits ? decode(request) : encode(request);
}
