// --calc X OP Y: the arithmetic's working on the terminal, with the same
// records and writers as the 浮点运算 window; no window and no display.
#include "printers.h"
#include "shownbytes.h"

#include "arithmetic/arithmetic.h"
#include "writers/arithmeticphrases.h"
#include "writers/writers.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>
#include <tuple>
#include <variant>

namespace {

using namespace tessarin;

std::optional<Operation> operationnamed(const QString& name) {
    if (name == u"+")
        return Operation::add;
    if (name == u"-" || name == u"\u2212")
        return Operation::subtract;
    if (name == u"*" || name == u"×" || name == u"x")
        return Operation::multiply;
    if (name == u"/" || name == u"÷")
        return Operation::divide;
    return std::nullopt;
}

struct Request : WorkingOptions {
    const char* x = nullptr;
    Operation operation = Operation::add;
    const char* y = nullptr;
};

// The request, or the status of a usage error already reported.
std::variant<Request, int> readrequest(int argc, char* argv[]) {
    Request request;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (argument == "--calc") {
            if (request.x)
                return usageerror("the calculation is asked for twice:", argument);
            // Three arguments, whatever they look like ("-1" is a number), but
            // for an option: those begin with "--".
            const char* operands[3] = {};
            for (const char*& operand : operands) {
                operand = value();
                if (!operand || std::string_view(operand).starts_with("--"))
                    return usageerror("X, OP and Y are to follow", argument);
            }
            std::optional<Operation> operation =
                operationnamed(QString::fromLocal8Bit(operands[1]));
            if (!operation)
                return usageerror("the operation is +, -, *, /, × or ÷, not", operands[1]);
            request.x = operands[0];
            request.operation = *operation;
            request.y = operands[2];
        } else if (Taken taken = takeworkingoption(argc, argv, i, request); taken != Taken::no) {
            if (taken == Taken::refused)
                return 2;
        } else {
            return usageerror("unknown option or argument", argument);
        }
    }
    return request;
}

} // namespace

int calccommand(int argc, char* argv[]) {
    std::variant<Request, int> read = readrequest(argc, argv);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const Request& request = std::get<Request>(read);
    OperandReading x = readoperand(fromargument(request.x), request.precision);
    OperandReading y = readoperand(fromargument(request.y), request.precision);
    for (const auto& [name, reading, argument] :
         {std::tuple{"x", &x, request.x}, std::tuple{"y", &y, request.y}})
        if (!reading->operand) {
            std::fprintf(stderr, "tessarin: %s '%s': ", name, shownbytes(argument).c_str());
            print(stderr, Text(reading->message->prompt()) + u"\n");
            return 1;
        }
    ArithmeticWorking working =
        arithmeticworking(*x.operand, request.operation, *y.operand, request.direction);
    print(stdout, write(phrase(working), request.writer));
    return 0;
}
