// Every single-precision pattern, or every n-th (TESSARIN_PATTERN_STRIDE):
// decoding matches the C library's seven digits, and encoding a value's nine
// significant digits gives its bits back.
#include "conversion/conversion.h"
#include "oracle.h"
#include "texts.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace tessarin;
using tessarin::testing::bitstext;
using tessarin::testing::decodedtext;
using tessarin::testing::u16;
using tessarin::testing::utf8;

namespace {

Text sub(std::uint32_t bits, int from, int count) {
    return u16(bitstext(bits).substr(from, count));
}

// Empty when the pattern round-trips, else what went wrong.
std::string checkpattern(std::uint32_t bits) {
    // The 32 binary digits are cut as the format lays them out: the sign at 0, eight exponent bits
    // from 1 and 23 fraction bits from 9.
    auto decoded = decodesingle({sub(bits, 0, 1), sub(bits, 1, 8), sub(bits, 9, 23)});
    std::string expected = decodedtext(bits);
    if (decoded.message || utf8(decoded.output()) != expected) {
        std::string problem = "decodes to ";
        problem += decoded.message ? std::string("a message") : utf8(decoded.output());
        return problem.append(", not ").append(expected);
    }

    float value = std::bit_cast<float>(bits);
    // Infinities and NaNs have no decimal digits to type back, so only their decoding is checked.
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    // One digit before the point and eight after it make nine, enough to tell any two singles
    // apart.
    std::snprintf(buffer, sizeof buffer, "%.8e", value);
    std::string decimal = buffer;
    auto e = decimal.find('e');
    // A minus stays in the mantissa while the sign field is a fixed plus: -2.5 goes in as "+",
    // "-2.50000000" and "+00", and -0 must come back with its sign bit set.
    auto encoded = encodesingle({u"+", u16(decimal.substr(0, e)), u16(decimal.substr(e + 1))});
    if (encoded.message || utf8(encoded.bits()) != bitstext(bits))
        return decimal.append(" encodes to ")
            .append(encoded.message ? std::string("a message") : utf8(encoded.bits()));
    return {};
}

} // namespace

TEST(Patterns, DecodeAndRoundTrip) {
    const char* setting = std::getenv("TESSARIN_PATTERN_STRIDE");
    const std::uint64_t stride = std::max(1L, setting ? std::atol(setting) : 251L);
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    const std::uint64_t total = 1ULL << 32;

    std::atomic<std::uint64_t> failures{0}, checked{0};
    std::mutex report;
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            std::uint64_t count = 0;
            // Each worker takes every workers-th multiple of the stride, so none is missed or done
            // twice: with 4 workers and a stride of 251, worker 1 checks 251, 1255, 2259 and so
            // on.
            for (std::uint64_t p = w * stride; p < total; p += workers * stride) {
                ++count;
                auto problem = checkpattern(static_cast<std::uint32_t>(p));
                if (!problem.empty() && failures++ < 20) {
                    std::lock_guard lock(report);
                    ADD_FAILURE() << bitstext(static_cast<std::uint32_t>(p)) << ": " << problem;
                }
            }
            checked += count;
        });
    for (auto& t : pool)
        t.join();
    EXPECT_EQ(failures, 0u);
    // The multiples of the stride below 2^32 include 0, hence the division rounded up: a stride of
    // 251 gives 17111424.
    EXPECT_EQ(checked, (total + stride - 1) / stride);
    std::printf("checked %llu patterns on %u threads\n",
                static_cast<unsigned long long>(checked.load()), workers);
}
