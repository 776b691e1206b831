// Public decimal-to-binary32 vectors: every line must encode to its float32 column.
#include "conversion/conversion.h"
#include "formats/singleformat.h"
#include "oracle.h"
#include "texts.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace tessarin;
using tessarin::testing::bitstext;
using tessarin::testing::u16;
using tessarin::testing::utf8;

// Runs each line of the folder's .txt files through encodesingle and compares the outcome with the
// line's own bits, tallying mismatches so one bad line doesn't end the run.
TEST(Vectors, EveryLineEncodesToItsFloat32Column) {
    const std::filesystem::path folder = TESSARIN_TEST_DATA "/parse-number-fxx";
    std::size_t lines = 0, failures = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".txt")
            continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            ++lines;
            // Columns are fixed: eight hex digits at offset 5, the decimal from offset 31 to the
            // end. A shorter line makes substr throw.
            auto bits = static_cast<std::uint32_t>(std::stoul(line.substr(5, 8), nullptr, 16));
            std::string decimal = line.substr(31);
            auto outcome = encodesingle({u"+", u16(decimal), u""});
            bool infinite = binary32::isinfinite(bits);
            // A pattern of infinity, such as 7F800000, must be refused with msgUnknown, not
            // encoded.
            bool ok = infinite ? outcome.message == msgUnknown
                               : !outcome.message && utf8(outcome.bits()) == bitstext(bits);
            // Every mismatch is counted, but only the first 20 are printed.
            if (!ok && ++failures <= 20)
                ADD_FAILURE() << file.path().filename() << ": " << decimal << " should give "
                              << (infinite ? "msgUnknown" : bitstext(bits));
        }
    }
    EXPECT_EQ(failures, 0u);
    // Without this count, an empty or truncated data folder would pass with zero failures.
    EXPECT_EQ(lines, 21232u);
}
