// Every loop form the processor runs against the plain definitions, over
// lengths that leave each remainder of the wide forms' blocks, unaligned
// input, and the values where rounding, clamping and NaNs could part ways.

#include "library/embeddings/code_kernels.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace zyv::library::kernels {
namespace {

// 0 is the empty vector. Others sit on or beside a block boundary: 47 is 32 plus 15 left over, and
// 1025 is 1024 plus one.
const std::size_t kLengths[] = {0,  1,  3,  4,  7,  8,  9,   15,  16,  17,  31,  32,
                                33, 47, 48, 63, 64, 65, 100, 511, 512, 513, 1025};

// Whatever is neither plain nor sse2 prints as avx2, so a new level needs its own case to be named
// properly in failures.
const char* name(Level l) {
    return l == Level::plain ? "plain" : l == Level::sse2 ? "sse2" : "avx2";
}

// Floats stored as a blob would hold them, starting `offset` bytes into the buffer.
std::vector<std::uint8_t> stored(const std::vector<float>& v, std::size_t offset) {
    // The spare byte keeps the buffer non-empty even for no floats at offset 0. With offset 3 and
    // two floats it holds 12 bytes, the second float at 7 to 10.
    std::vector<std::uint8_t> bytes(offset + v.size() * 4 + 1);
    for (std::size_t k = 0; k < v.size(); ++k) {
        const auto bits = std::bit_cast<std::uint32_t>(v[k]);
        // Writes the lowest byte first whatever the host's own byte order is.
        for (int b = 0; b < 4; ++b) bytes[offset + 4 * k + b] = std::uint8_t(bits >> (8 * b));
    }
    return bytes;
}

// Comparing bit patterns tells -0.0 from 0.0 and lets identical NaNs match, neither of which ==
// does.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(SimilarityKernels, PlainIsAlwaysThereAndTheBestIsLast) {
    const auto levels = supported_levels();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), Level::plain);
    EXPECT_EQ(levels.back(), best_level());
}

TEST(SimilarityKernels, DotProductsOfEveryLengthAndStride) {
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> code(-128, 127);
    for (std::size_t n : kLengths) {
        for (std::size_t extra : {std::size_t(0), std::size_t(5)}) {
            // At least 1, so that the rows still have distinct starts when n is 0.
            const std::size_t stride = std::max<std::size_t>(n + extra, 1), rows = 7;
            // One byte in, so no row starts aligned.
            std::vector<std::int8_t> store(1 + rows * stride), query(n);
            for (auto& c : store) c = std::int8_t(code(gen));
            for (auto& c : query) c = std::int8_t(code(gen));
            // The extremes: a row of -128 against a query of -128 and 127.
            for (std::size_t k = 0; k < n; ++k) store[1 + k] = -128;
            for (std::size_t k = 0; k < n; ++k) store[1 + stride + k] = 127;
            // Against the row of -128 this product is 16384, the largest possible; two of them
            // already exceed a signed 16-bit sum. Against the row of 127 it is -16256.
            if (n > 0) query[0] = -128;
            std::vector<std::int32_t> want(rows);
            for (std::size_t r = 0; r < rows; ++r) {
                // The sum is formed in 64 bits, but the result always fits in 32: 1025 products of
                // 16384 make 16793600.
                std::int64_t sum = 0;
                for (std::size_t k = 0; k < n; ++k)
                    sum += std::int64_t(store[1 + r * stride + k]) * query[k];
                want[r] = std::int32_t(sum);
            }
            for (Level level : supported_levels()) {
                // The odd start value exposes rows that are never written, including those of
                // length 0, whose result must be 0.
                std::vector<std::int32_t> got(rows, 12345);
                dot_rows(store.data() + 1, stride, rows, query, got.data(), level);
                EXPECT_EQ(got, want) << name(level) << " n " << n << " stride " << stride;
            }
        }
    }
}

TEST(SimilarityKernels, StandardisingMatchesThePlainRuleBitForBit) {
    std::mt19937 gen(9);
    std::normal_distribution<float> value(0.0f, 3.0f);
    const float big = std::numeric_limits<float>::max();
    for (std::size_t n : kLengths) {
        std::vector<float> x(n), mean(n), inv(n);
        for (std::size_t k = 0; k < n; ++k) {
            x[k] = value(gen);
            mean[k] = value(gen) * 0.1f;
            inv[k] = std::fabs(value(gen));
        }
        // Exactly on the clamp, just past it, a dimension without spread,
        // a negative zero, and x − mean overflowing against a zero weight (NaN).
        const std::vector<std::array<float, 3>> corners = {
            {4, 0, 1}, {-4, 0, 1}, {4.0000005f, 0, 1}, {2, 1, 0}, {-0.0f, 0, 1}, {big, -big, 0}};
        for (std::size_t c = 0; c < corners.size() && c < n; ++c) {
            // Spreads the corner values over different block positions: for n = 64 the first three
            // land on 0, 37 and 10. No tested length is a multiple of 37, so none overwrites
            // another.
            const std::size_t k = (c * 37) % n;
            x[k] = corners[c][0];
            mean[k] = corners[c][1];
            inv[k] = corners[c][2];
        }
        std::vector<float> want(n);
        float want_peak = 0.0f;
        for (std::size_t k = 0; k < n; ++k) {
            const float v = (x[k] - mean[k]) * inv[k];
            // A NaN fails both comparisons and passes through unclamped, and the wide forms have
            // to reproduce that. The last corner gets there: its difference overflows to infinity,
            // and infinity times 0 is NaN.
            want[k] = v < -4.0f ? -4.0f : (v > 4.0f ? 4.0f : v);
            if (!std::isnan(want[k])) want_peak = std::max(want_peak, std::fabs(want[k]));
        }
        for (std::size_t offset : {0u, 1u, 3u}) {
            const auto bytes = stored(x, offset);
            for (Level level : supported_levels()) {
                // 99 lies outside the clamp and a peak of -1 is impossible, so output left
                // unwritten can't pass.
                std::vector<float> z(n, 99.0f);
                float peak = -1.0f;
                // The result speaks of the input, not of z: a NaN that arises during the
                // arithmetic still counts as success, because the stored floats are all finite.
                ASSERT_TRUE(standardize_bytes(bytes.data() + offset, mean.data(), inv.data(), n,
                                              z.data(), peak, level));
                for (std::size_t k = 0; k < n; ++k)
                    ASSERT_EQ(bits(z[k]), bits(want[k]))
                        << name(level) << " n " << n << " k " << k << " offset " << offset;
                EXPECT_EQ(peak, want_peak) << name(level) << " n " << n;
                EXPECT_TRUE(finite_bytes(bytes.data() + offset, n, level));
            }
        }
    }
}

TEST(SimilarityKernels, ANonFiniteElementAnywhereIsFound) {
    const float bad[] = {NAN, -NAN, INFINITY, -INFINITY,
                         std::bit_cast<float>(0x7f800001u)};  // a signalling NaN
    for (std::size_t n : {1u, 8u, 9u, 17u, 512u, 513u}) {
        std::vector<float> mean(n, 0.0f), inv(n, 1.0f), z(n);
        // First, middle and last position, so both whole blocks and the leftover elements get to
        // see the bad value.
        for (std::size_t at : {std::size_t(0), n / 2, n - 1}) {
            for (float b : bad) {
                // The other elements are finite, so only x[at] can cause the refusal.
                std::vector<float> x(n, 1.5f);
                x[at] = b;
                const auto bytes = stored(x, 2);
                for (Level level : supported_levels()) {
                    float peak = 0.0f;
                    EXPECT_FALSE(standardize_bytes(bytes.data() + 2, mean.data(), inv.data(), n,
                                                   z.data(), peak, level))
                        << name(level) << " n " << n << " at " << at;
                    EXPECT_FALSE(finite_bytes(bytes.data() + 2, n, level)) << name(level);
                }
            }
        }
    }
    // Subnormals, zeros of both signs and the largest float are finite.
    const std::vector<float> fine = {0.0f,
                                     -0.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     -std::numeric_limits<float>::max(),
                                     1e-40f,
                                     3.0f,
                                     -7.0f,
                                     std::numeric_limits<float>::max(),
                                     2.0f};
    const auto bytes = stored(fine, 0);
    for (Level level : supported_levels())
        EXPECT_TRUE(finite_bytes(bytes.data(), fine.size(), level)) << name(level);
}

TEST(SimilarityKernels, SumsAndSquaresAddUpAsThePlainLoopDoes) {
    std::mt19937 gen(13);
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (std::size_t n : kLengths) {
        // Starting from values other than zero shows that accumulate adds to what is there and
        // does not overwrite it.
        std::vector<double> want_sum(n, 0.25), want_sq(n, 0.5);
        std::vector<std::vector<float>> rows(5, std::vector<float>(n));
        // Exponents from -30 to 30 mix very different magnitudes, so adding the rows in another
        // order could round differently and be noticed.
        for (auto& row : rows)
            for (float& v : row) v = std::ldexp(mantissa(gen), exponent(gen));
        for (const auto& row : rows)
            for (std::size_t k = 0; k < n; ++k) {
                want_sum[k] += double(row[k]);
                // The square of a float needs at most 48 bits and is exact in a double. Only the
                // addition rounds, so a fused multiply-add gives the same result as this loop.
                want_sq[k] += double(row[k]) * double(row[k]);
            }
        for (Level level : supported_levels()) {
            std::vector<double> sum(n, 0.25), sq(n, 0.5);
            for (const auto& row : rows) {
                const auto bytes = stored(row, 1);
                accumulate(bytes.data() + 1, n, sum.data(), sq.data(), level);
            }
            EXPECT_EQ(sum, want_sum) << name(level) << " n " << n;
            EXPECT_EQ(sq, want_sq) << name(level) << " n " << n;
        }
    }
}

TEST(SimilarityKernels, CodesRoundHalvesAwayFromZeroInEveryForm) {
    std::mt19937 gen(21);
    std::uniform_real_distribution<float> value(-130.0f, 130.0f);
    for (std::size_t n : kLengths) {
        std::vector<float> z(n);
        for (float& v : z) v = value(gen);
        // Halves of both signs, the clamp, NaN and a negative zero.
        const float corners[] = {0.5f,   -0.5f,   1.5f, -2.5f, 126.5f,      -126.5f,
                                 127.4f, -200.0f, NAN,  -0.0f, 0.49999997f, -0.49999997f};
        for (std::size_t c = 0; c < std::size(corners) && c < n; ++c) z[(c * 41) % n] = corners[c];
        std::vector<std::int8_t> want(n);
        std::int64_t want_squares = 0;
        float want_peak = 0.0f;
        for (std::size_t k = 0; k < n; ++k) {
            // The rule every form must follow: -2.5 becomes -3, 126.5 becomes 127, -200 becomes
            // -127 and NaN becomes 0, so -128 never occurs. 0.49999997 must give 0; adding 0.5 in
            // float and cutting off the fraction would give 1.
            const float r = std::isnan(z[k]) ? 0.0f : std::clamp(std::round(z[k]), -127.0f, 127.0f);
            want[k] = std::int8_t(r);
            // The squares are those of the rounded codes, not of the input values.
            want_squares += std::int64_t(r) * std::int64_t(r);
            // The peak is taken before clamping, so -200 counts as 200, while NaN is left out.
            if (!std::isnan(z[k])) want_peak = std::max(want_peak, std::fabs(z[k]));
        }
        for (Level level : supported_levels()) {
            std::vector<std::int8_t> codes(n, 99);
            // A factor of 1 leaves the values as they are, so the expected codes can be taken from
            // z directly.
            EXPECT_EQ(code_values(z, 1.0f, codes.data(), level), want_squares)
                << name(level) << " n " << n;
            EXPECT_EQ(codes, want) << name(level) << " n " << n;
            EXPECT_EQ(peak_of(z, level), want_peak) << name(level) << " n " << n;
        }
    }
}

}  // namespace
}  // namespace zyv::library::kernels
