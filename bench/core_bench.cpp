// The conversions beside the cheapest library routes to the same answers, on
// twelve hand-picked decimals and on a seeded mix of 20,000 inputs as users
// type them; and the encoder's time against the length of its mantissa.
#include "conversion.h"
#include "conversionsteps.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace tessarin;

namespace {

struct Decimal {
    std::string sign, mantissa, exponent;
};

// Short and long mantissas, small and large exponents, subnormals, range edges.
std::vector<Decimal> twelve() {
    return {{"+", "3.14159", "0"},
            {"+", "1", "0"},
            {"+", "-10", ""},
            {"+", "0.1", ""},
            {"+", "2164.8531", "4"},
            {"+", "6.02214076", "23"},
            {"+", "1.602176634", "-19"},
            {"+", "1", "-45"},
            {"+", "3.4028235", "38"},
            {"+", "123456789", "-3"},
            {"+", "-0.000123", "2"},
            {"+", "9.99999", "9"}};
}

// As users type them: 1 to 9 significant digits, the point anywhere (or
// none), either sign, exponents -38 to 38. Seeded, so every run sees the same.
std::vector<Decimal> typedmix() {
    std::mt19937_64 random(20000);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<Decimal> mix;
    for (int n = 0; n < 20000; ++n) {
        int count = pick(1, 9);
        std::string digits(1, char('1' + pick(0, 8)));
        for (int i = 1; i < count; ++i)
            digits += char('0' + pick(0, 9));
        int point = pick(0, count);
        std::string mantissa = digits;
        if (point == 0)
            mantissa = "0." + digits;
        else if (point < count)
            mantissa =
                digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
        mix.push_back({pick(0, 1) ? "+" : "-", mantissa, std::to_string(pick(-38, 38))});
    }
    return mix;
}

// Uniform over the finite normal singles: any sign, exponent field 1 to 254.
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

// Runs `convert` on each input in turn, one conversion per iteration.
template <typename Input, typename Convert>
void each(benchmark::State& state, const std::vector<Input>& inputs, Convert convert) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(inputs[i]));
        benchmark::ClobberMemory();
        if (++i == inputs.size())
            i = 0;
    }
}

void Encodesingle(benchmark::State& state, std::vector<Decimal> decimals) {
    std::vector<DecimalFields> inputs;
    for (const auto& d : decimals)
        inputs.push_back({u16(d.sign), u16(d.mantissa), u16(d.exponent)});
    each(state, inputs, [](const DecimalFields& f) { return encodesingle(f); });
}

// from_chars<float> on the joined text, then its 32 binary digits written
// into a fixed array, as the encoder's outcome holds them: no heap text.
void EncodeBaseline(benchmark::State& state, std::vector<Decimal> decimals) {
    std::vector<std::string> inputs;
    for (const auto& d : decimals)
        inputs.push_back((d.sign == "-" ? "-" : "") + d.mantissa + "e" +
                         (d.exponent.empty() ? "0" : d.exponent));
    each(state, inputs, [](const std::string& s) {
        float f = 0;
        std::from_chars(s.data(), s.data() + s.size(), f);
        auto p = std::bit_cast<std::uint32_t>(f);
        std::array<char16_t, 32> out;
        for (std::size_t b = 0; b < out.size(); ++b)
            out[b] = static_cast<char16_t>(u'0' + (p >> (31 - b) & 1));
        return out;
    });
}

void Decodesingle(benchmark::State& state, std::vector<std::uint32_t> patterns) {
    std::vector<BinaryFields> inputs;
    for (auto p : patterns)
        inputs.push_back({bits(p, 0, 1), bits(p, 1, 8), bits(p, 9, 23)});
    each(state, inputs, [](const BinaryFields& f) { return decodesingle(f); });
}

// printf's seven significant digits of the value.
void DecodeBaseline(benchmark::State& state, std::vector<std::uint32_t> patterns) {
    std::vector<float> inputs;
    for (auto p : patterns)
        inputs.push_back(std::bit_cast<float>(p));
    char buffer[32];
    each(state, inputs,
         [&buffer](float f) { return std::snprintf(buffer, sizeof buffer, "%.6e", f); });
}

// A mantissa of state.range(0) digits (7.777...), most of them past the ones kept.
void EncodeLongMantissa(benchmark::State& state) {
    Text mantissa(std::size_t(state.range(0)) + 1, u'7');
    mantissa[1] = u'.';
    DecimalFields fields{u"+", mantissa, u"-3"};
    for (auto _ : state)
        benchmark::DoNotOptimize(encodesingle(fields));
    state.SetComplexityN(state.range(0));
}

// The working shown for a conversion: encoding the fields, then its steps.
void StepsOfEncoding(benchmark::State& state, DecimalFields fields) {
    for (auto _ : state)
        benchmark::DoNotOptimize(encodesteps(encodesingle(fields)));
}

void StepsOfDecoding(benchmark::State& state, BinaryFields fields) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decodesteps(fields));
}

// 0.333… of 10000 characters, a subnormal of as many, and a hex float of 4000 hex digits.
DecimalFields longmantissa() {
    return {u"+", u"0." + Text(9998, u'3'), u"0"};
}
DecimalFields longsubnormal() {
    return {u"+", u"1." + Text(9998, u'7'), u"-40"};
}
DecimalFields longhexfloat() {
    return {u"+", u"0x1." + Text(4000, u'9') + u"p-3", u""};
}

} // namespace

BENCHMARK_CAPTURE(StepsOfEncoding, point1, DecimalFields{u"+", u"0.1", u"0"});
BENCHMARK_CAPTURE(StepsOfEncoding, subnormal, DecimalFields{u"+", u"1", u"-40"});
BENCHMARK_CAPTURE(StepsOfEncoding, mantissa10000, longmantissa());
BENCHMARK_CAPTURE(StepsOfEncoding, subnormal10000, longsubnormal());
BENCHMARK_CAPTURE(StepsOfEncoding, hexfloat4000, longhexfloat());
BENCHMARK_CAPTURE(StepsOfDecoding, pattern,
                  BinaryFields{u"0", u"01111111", u"00000000000000000000001"});
BENCHMARK_CAPTURE(Encodesingle, twelve, twelve());
BENCHMARK_CAPTURE(EncodeBaseline, twelve, twelve());
BENCHMARK_CAPTURE(Encodesingle, mix, typedmix());
BENCHMARK_CAPTURE(EncodeBaseline, mix, typedmix());
BENCHMARK_CAPTURE(Decodesingle, twelve, patternsof(twelve()));
BENCHMARK_CAPTURE(DecodeBaseline, twelve, patternsof(twelve()));
BENCHMARK_CAPTURE(Decodesingle, mix, normalmix());
BENCHMARK_CAPTURE(DecodeBaseline, mix, normalmix());
BENCHMARK(EncodeLongMantissa)->Arg(10)->Arg(1000)->Arg(1000000);
BENCHMARK_MAIN();
