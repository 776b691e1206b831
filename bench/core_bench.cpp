// The conversions beside the cheapest library routes to the same answers, on
// twelve hand-picked decimals and on a seeded mix of 20,000 inputs as users
// type them; and the encoder's time against the length of its mantissa.
//
// A machine shared with other work changes speed from minute to minute, so
// ours and the baseline never run minutes apart: they take turns in blocks
// of one pass over the inputs each (about a millisecond), which goes first
// changing each round, and each round gives one ratio. The inputs are
// shuffled again before every round, both sides in the same order, so no
// branch predictor learns their sequence. Prints the medians with their
// quartiles, and a note when the host was visibly slower in some rounds.
//   core_bench [ROUNDS]   (default 61)
#include "arithmetic/arithmetic.h"
#include "conversion/conversion.h"
#include "typedmix.h"
#include "working/decodeworking.h"
#include "working/encodeworking.h"
#include "writers/arithmeticphrases.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace tessarin;

namespace {

using tessarin::testing::Decimal;
using tessarin::testing::twelve;
using tessarin::testing::typedmix;

std::vector<std::uint32_t> normalmix() {
    std::mt19937_64 random(20000);
    std::vector<std::uint32_t> mix;
    for (int n = 0; n < 20000; ++n) {
        auto field = std::uniform_int_distribution<std::uint32_t>(1, 254)(random);
        auto fraction = std::uniform_int_distribution<std::uint32_t>(0, (1u << 23) - 1)(random);
        mix.push_back((std::uint32_t(random() & 1) << 31) | field << 23 | fraction);
    }
    return mix;
}

std::vector<std::uint32_t> patternsof(const std::vector<Decimal>& decimals) {
    std::vector<std::uint32_t> out;
    for (const auto& d : decimals) {
        std::string joined = d.mantissa + "e" + (d.exponent.empty() ? "0" : d.exponent);
        float f = std::strtof(joined.c_str(), nullptr);
        out.push_back(std::bit_cast<std::uint32_t>(d.sign == "-" ? -f : f));
    }
    return out;
}

Text u16(const std::string& s) {
    return Text(s.begin(), s.end());
}

Text bits(std::uint32_t p, int from, int count) {
    Text t;
    for (int i = from; i < from + count; ++i)
        t += (p >> (31 - i) & 1) ? u'1' : u'0';
    return t;
}

// The twelve as many times over as the mix is long: a sequence, once
// shuffled, that no branch predictor holds.
template <typename Input>
std::vector<Input> repeated(const std::vector<Input>& few, std::size_t size) {
    std::vector<Input> many;
    while (many.size() < size)
        many.insert(many.end(), few.begin(), few.end());
    return many;
}

std::string joined(const Decimal& d) {
    return (d.sign == "-" ? "-" : "") + d.mantissa + "e" + (d.exponent.empty() ? "0" : d.exponent);
}

// from_chars<float> on the joined text, then its 32 binary digits written
// into a fixed array, as the encoder's outcome holds them: no heap text.
std::array<char16_t, 32> encodebaseline(const std::string& s) {
    float f = 0;
    std::from_chars(s.data(), s.data() + s.size(), f);
    auto p = std::bit_cast<std::uint32_t>(f);
    std::array<char16_t, 32> out;
    for (std::size_t b = 0; b < out.size(); ++b)
        out[b] = static_cast<char16_t>(u'0' + (p >> (31 - b) & 1));
    return out;
}

// printf's seven significant digits of the value.
int decodebaseline(float f) {
    char buffer[32];
    return std::snprintf(buffer, sizeof buffer, "%.6e", f);
}

using Clock = std::chrono::steady_clock;

// One pass over `inputs`, in nanoseconds per conversion.
template <typename Input, typename Convert>
double pass(const std::vector<Input>& inputs, Convert convert) {
    auto start = Clock::now();
    for (const Input& input : inputs) {
        benchmark::DoNotOptimize(convert(input));
        benchmark::ClobberMemory();
    }
    std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    return spent.count() / static_cast<double>(inputs.size());
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    double at = q * static_cast<double>(values.size() - 1);
    auto low = static_cast<std::size_t>(at);
    std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

struct Spread {
    double median, low, high; // with the quartiles
};

Spread spread(const std::vector<double>& values) {
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75)};
}

// A round counts as slow when its baseline pass took this much longer than
// the baseline's fastest quarter of rounds.
constexpr double kSlower = 1.25;

struct Paired {
    Spread ours, baseline, ratio;
    int slowrounds;
};

// `rounds` rounds of a pass of ours and a pass of the baseline over the same
// freshly shuffled inputs, after one round not counted.
template <typename Ours, typename Oursconvert, typename Base, typename Baseconvert>
Paired paired(const std::vector<Ours>& ours, Oursconvert oursconvert, const std::vector<Base>& base,
              Baseconvert baseconvert, int rounds) {
    std::mt19937_64 random(27);
    std::vector<std::size_t> order(ours.size());
    std::vector<double> ourtimes, basetimes, ratios;
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        // Copied in the new order, so that the texts lie in memory as they are
        // read, as a field's text does, not scattered by the shuffle.
        std::vector<Ours> oursnow;
        std::vector<Base> basenow;
        oursnow.reserve(order.size());
        basenow.reserve(order.size());
        for (std::size_t i : order) {
            oursnow.push_back(ours[i]);
            basenow.push_back(base[i]);
        }
        double a = 0, b = 0;
        if (round % 2 == 0) {
            a = pass(oursnow, oursconvert);
            b = pass(basenow, baseconvert);
        } else {
            b = pass(basenow, baseconvert);
            a = pass(oursnow, oursconvert);
        }
        if (round < 0)
            continue; // warming caches and the processor's clock
        ourtimes.push_back(a);
        basetimes.push_back(b);
        ratios.push_back(a / b);
    }
    double fast = quantile(basetimes, 0.25);
    int slow = static_cast<int>(std::count_if(basetimes.begin(), basetimes.end(),
                                              [&](double t) { return t > kSlower * fast; }));
    return {spread(ourtimes), spread(basetimes), spread(ratios), slow};
}

std::string cell(const Spread& s, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, s.median, s.low, s.high);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    int rounds = argc > 1 ? std::atoi(argv[1]) : 61;
    if (rounds < 6) {
        std::fprintf(stderr, "core_bench: at least 6 rounds\n");
        return 2;
    }
    std::vector<Decimal> few = twelve(), mix = typedmix();
    std::vector<Decimal> many = repeated(few, mix.size());
    auto decimalfields = [](const std::vector<Decimal>& decimals) {
        std::vector<DecimalFields> fields;
        for (const auto& d : decimals)
            fields.push_back({u16(d.sign), u16(d.mantissa), u16(d.exponent)});
        return fields;
    };
    auto texts = [](const std::vector<Decimal>& decimals) {
        std::vector<std::string> out;
        for (const auto& d : decimals)
            out.push_back(joined(d));
        return out;
    };
    auto binaryfields = [](const std::vector<std::uint32_t>& patterns) {
        std::vector<BinaryFields> fields;
        for (auto p : patterns)
            fields.push_back({bits(p, 0, 1), bits(p, 1, 8), bits(p, 9, 23)});
        return fields;
    };
    auto floats = [](const std::vector<std::uint32_t>& patterns) {
        std::vector<float> out;
        for (auto p : patterns)
            out.push_back(std::bit_cast<float>(p));
        return out;
    };
    auto encode = [](const DecimalFields& f) { return encodesingle(f); };
    auto decode = [](const BinaryFields& f) { return decodesingle(f); };
    std::vector<std::uint32_t> fewpatterns = repeated(patternsof(few), mix.size());
    std::vector<std::uint32_t> normal = normalmix();

    struct Row {
        const char* label;
        Paired result;
        double goal; // 0: none
        const char* baseline;
    };
    const char* encoderbase = "from_chars<float> + 32 digits in place";
    const char* decoderbase = "snprintf %.6e";
    Row rows[] = {
        {"encoder, twelve decimals",
         paired(decimalfields(many), encode, texts(many), encodebaseline, rounds), 0, encoderbase},
        {"encoder, mix of 20,000",
         paired(decimalfields(mix), encode, texts(mix), encodebaseline, rounds), 1.5, encoderbase},
        {"decoder, twelve patterns",
         paired(binaryfields(fewpatterns), decode, floats(fewpatterns), decodebaseline, rounds), 0,
         decoderbase},
        {"decoder, mix of 20,000",
         paired(binaryfields(normal), decode, floats(normal), decodebaseline, rounds), 0.6,
         decoderbase},
    };

    std::printf("%-26s %-22s %-22s %-20s %-6s %s\n",
                ("conversions, " + std::to_string(rounds) + " rounds").c_str(), "ours (ns)",
                "baseline (ns)", "ours / baseline", "goal", "baseline");
    int slowest = 0;
    for (const Row& row : rows) {
        std::string goal = row.goal == 0 ? ""
                           : row.result.ratio.median <= row.goal
                               ? "<=" + std::to_string(row.goal).substr(0, 4)
                               : "> " + std::to_string(row.goal).substr(0, 4);
        std::printf("%-26s %-22s %-22s %-20s %-6s %s\n", row.label,
                    cell(row.result.ours, "%.1f (%.1f-%.1f)").c_str(),
                    cell(row.result.baseline, "%.1f (%.1f-%.1f)").c_str(),
                    cell(row.result.ratio, "%.2f (%.2f-%.2f)").c_str(), goal.c_str(), row.baseline);
        slowest = std::max(slowest, row.result.slowrounds);
    }
    std::printf("(medians of the rounds, quartiles in brackets; each round one pass of each side "
                "over the same shuffled inputs)\n");
    if (slowest * 10 >= rounds)
        std::printf("note: the host was visibly slower in up to %d of %d rounds (a baseline pass "
                    "over %.2fx its fastest quarter); the ratios pair passes run moments apart\n",
                    slowest, rounds, kSlower);

    // The encoder against the mantissa's length: one conversion at a time.
    std::printf("%-26s %10s %10s\n", "encoder, mantissa length", "ns", "ns/digit");
    for (auto [digits, name] : {std::pair{10, "10"}, {1000, "10^3"}, {1000000, "10^6"}}) {
        Text mantissa(std::size_t(digits) + 1, u'7');
        mantissa[1] = u'.';
        std::vector<DecimalFields> one{{u"+", mantissa, u"-3"}};
        int times = std::max(5, 2000000 / digits);
        std::vector<double> samples;
        for (int n = 0; n < std::min(times, 200); ++n)
            samples.push_back(pass(repeated(one, std::size_t(std::max(1, times / 200))), encode));
        double t = quantile(samples, 0.5);
        std::printf("  %-24s %10.0f %10.2f\n", (std::string(name) + " digits").c_str(), t,
                    t / digits);
    }

    // The working 转换步骤 shows, built after each conversion as the window
    // shows it (records, phrasing, rich text), the conversion included; its
    // goal is 100 ms for a 10000-character mantissa.
    std::printf("%-26s %10s\n", "the working (steps)", "us");
    auto steps = [](const DecimalFields& f) {
        auto working = encodeworking(encodesingle(f));
        return working ? html(phrase(*working)).size() : 0;
    };
    struct Working {
        const char* label;
        DecimalFields fields;
    };
    const Working workings[] = {
        {"0.1", {u"+", u"0.1", u"0"}},
        {"1E-40, a subnormal", {u"+", u"1", u"-40"}},
        {"0.333..., 10000 chars", {u"+", u"0." + Text(9998, u'3'), u"0"}},
        {"1.777...E-40, 10000", {u"+", u"1." + Text(9998, u'7'), u"-40"}},
        {"hex float, 4000 digits", {u"+", u"0x1." + Text(4000, u'9') + u"p-3", u""}},
    };
    for (const Working& w : workings) {
        std::vector<double> samples;
        for (int n = 0; n < 21; ++n)
            samples.push_back(pass(std::vector<DecimalFields>(5, w.fields), steps));
        std::printf("  %-24s %10.1f\n", w.label, quantile(samples, 0.5) / 1000);
    }
    std::vector<BinaryFields> pattern(100, {u"0", u"01111111", u"00000000000000000000001"});
    std::vector<double> samples;
    for (int n = 0; n < 21; ++n)
        samples.push_back(pass(pattern, [](const BinaryFields& f) {
            auto working = decodeworking(f, decodesingle(f));
            return working ? html(phrase(*working)).size() : 0;
        }));
    std::printf("  %-24s %10.1f\n", "decoding a pattern", quantile(samples, 0.5) / 1000);

    // The 浮点运算 window's working of a pair, beside one conversion of the
    // same run; its goal is 50 us.
    struct Calculation {
        const char* label;
        Text x;
        Operation operation;
        Text y;
        Precision precision;
    };
    const Calculation calculations[] = {
        {"0.1 + 0.2", u"0.1", Operation::add, u"0.2", Precision::single},
        {"1 + 1e-8", u"1", Operation::add, u"1e-8", Precision::single},
        {"1.5 x 2.5", u"1.5", Operation::multiply, u"2.5", Precision::single},
        {"1 / 3", u"1", Operation::divide, u"3", Precision::single},
        {"3.4e38 + 3.4e38", u"3.4e38", Operation::add, u"3.4e38", Precision::single},
        {"0.1 + 0.2, double", u"0.1", Operation::add, u"0.2", Precision::double_},
        {"C1040000H - 1e-30", u"C1040000H", Operation::subtract, u"1e-30", Precision::single},
    };
    std::printf("%-26s %10s\n", "the arithmetic (working)", "us");
    for (const Calculation& c : calculations) {
        // As the window does it: both operands read, the records, the plain
        // text and the rich text.
        auto work = [&c](const Calculation&) {
            OperandReading x = readoperand(c.x, c.precision), y = readoperand(c.y, c.precision);
            Document document = phrase(arithmeticworking(*x.operand, c.operation, *y.operand));
            return plaintext(document).size() + html(document).size();
        };
        std::vector<double> times;
        for (int n = 0; n < 21; ++n)
            times.push_back(pass(std::vector<Calculation>(100, c), work));
        std::printf("  %-24s %10.2f\n", c.label, quantile(times, 0.5) / 1000);
    }
    std::vector<DecimalFields> one(100, {u"+", u"0.1", u"0"});
    std::vector<double> baseline;
    for (int n = 0; n < 21; ++n)
        baseline.push_back(pass(one, encode));
    std::printf("  %-24s %10.2f\n", "baseline: encoding 0.1", quantile(baseline, 0.5) / 1000);
    return 0;
}
