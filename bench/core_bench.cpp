// The conversions beside the cheapest library routes to the same answers.
#include "conversion.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tessarin;

namespace {

// A fixed mix: short and long mantissas, small and large exponents,
// subnormals, and the edges of the range.
const std::vector<std::pair<std::string, std::string>>& decimals() {
    static const std::vector<std::pair<std::string, std::string>> mix = {
        {"3.14159", "0"},
        {"1", "0"},
        {"-10", ""},
        {"0.1", ""},
        {"2164.8531", "4"},
        {"6.02214076", "23"},
        {"1.602176634", "-19"},
        {"1", "-45"},
        {"3.4028235", "38"},
        {"123456789", "-3"},
        {"-0.000123", "2"},
        {"9.99999", "9"},
    };
    return mix;
}

std::vector<std::uint32_t> patterns() {
    std::vector<std::uint32_t> out;
    for (const auto& [m, e] : decimals())
        out.push_back(std::bit_cast<std::uint32_t>(
            std::strtof((m + "e" + (e.empty() ? "0" : e)).c_str(), nullptr)));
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

void Encodesingle(benchmark::State& state) {
    std::vector<DecimalFields> inputs;
    for (const auto& [m, e] : decimals())
        inputs.push_back({u"+", u16(m), u16(e)});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodesingle(inputs[i]));
        i = (i + 1) % inputs.size();
    }
}

std::vector<std::string> joineddecimals() {
    std::vector<std::string> inputs;
    for (const auto& [m, e] : decimals())
        inputs.push_back(m + "e" + (e.empty() ? "0" : e));
    return inputs;
}

// from_chars<float> on the joined text, then 32 bit characters.
Text librarybits(const std::string& s) {
    float f = 0;
    std::from_chars(s.data(), s.data() + s.size(), f);
    auto p = std::bit_cast<std::uint32_t>(f);
    Text out(32, u'0');
    for (int b = 0; b < 32; ++b)
        out[b] = (p >> (31 - b) & 1) ? u'1' : u'0';
    return out;
}

void EncodeBaseline(benchmark::State& state) {
    auto inputs = joineddecimals();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(librarybits(inputs[i]));
        i = (i + 1) % inputs.size();
    }
}

// The same, returned in the shape the encoder gives: the digits in an EncodeOutcome.
void EncodeBaselineShaped(benchmark::State& state) {
    auto inputs = joineddecimals();
    std::size_t i = 0;
    for (auto _ : state) {
        Text bits = librarybits(inputs[i]);
        EncodeOutcome outcome;
        std::copy(bits.begin(), bits.end(), outcome.digits.begin());
        benchmark::DoNotOptimize(outcome);
        i = (i + 1) % inputs.size();
    }
}

void Decodesingle(benchmark::State& state) {
    std::vector<BinaryFields> inputs;
    for (auto p : patterns())
        inputs.push_back({bits(p, 0, 1), bits(p, 1, 8), bits(p, 9, 23)});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodesingle(inputs[i]));
        i = (i + 1) % inputs.size();
    }
}

// printf's seven significant digits of the value.
void DecodeBaseline(benchmark::State& state) {
    std::vector<float> inputs;
    for (auto p : patterns())
        inputs.push_back(std::bit_cast<float>(p));
    std::size_t i = 0;
    char buffer[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.6e", inputs[i]));
        benchmark::ClobberMemory();
        i = (i + 1) % inputs.size();
    }
}

// The same, returned as the decoder does: a signed UTF-16 text in a DecodeOutcome.
void DecodeBaselineShaped(benchmark::State& state) {
    std::vector<float> inputs;
    for (auto p : patterns())
        inputs.push_back(std::bit_cast<float>(p));
    std::size_t i = 0;
    char buffer[32];
    for (auto _ : state) {
        int n = std::snprintf(buffer, sizeof buffer, "%+.6e", inputs[i]);
        DecodeOutcome outcome;
        outcome.length = static_cast<std::size_t>(
            std::copy(buffer, buffer + n, outcome.units.begin()) - outcome.units.begin());
        benchmark::DoNotOptimize(outcome);
        i = (i + 1) % inputs.size();
    }
}

} // namespace

BENCHMARK(Encodesingle);
BENCHMARK(EncodeBaseline);
BENCHMARK(EncodeBaselineShaped);
BENCHMARK(Decodesingle);
BENCHMARK(DecodeBaseline);
BENCHMARK(DecodeBaselineShaped);
BENCHMARK_MAIN();
