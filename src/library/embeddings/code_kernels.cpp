/*
 * Runs the number loops of similarity ranking at a level picked at run time. The public functions
 * at the bottom choose a form by level; a level without a form of its own falls back to a narrower
 * one. The plain forms define the results. A wide form handles whole blocks, then passes the index
 * it reached to the plain form as `from`, so the tail follows the same rule. Callers that name a
 * level must take it from supported_levels(), since an avx2 form uses instructions that other
 * processors lack.
 */
#include "library/embeddings/code_kernels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZYV_KERNELS_X86 1
#endif

namespace zyv::library::kernels {

namespace {

// The exponent bits of a 32-bit float. All of them set means a NaN or an infinity: 1.0f is
// 0x3f800000 and does not match, while infinity, 0x7f800000, does.
constexpr std::uint32_t kExponent = 0x7f800000u;

// Element k of a stored little-endian float array.
inline std::uint32_t bits_at(const std::uint8_t* bytes, std::size_t k) noexcept {
    std::uint32_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // memcpy accepts any alignment; reading through a float pointer would need an address
        // divisible by 4, which a blob need not have.
        std::memcpy(&bits, bytes + 4 * k, 4);
    } else {
        const std::uint8_t* p = bytes + 4 * k;
        bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    }
    return bits;
}

// A NaN fails both comparisons and so comes back unchanged, which the AVX2 clamp has to reproduce.
inline float clamp4(float v) noexcept {
    return v < -4.0f ? -4.0f : (v > 4.0f ? 4.0f : v);
}

// One code: the clamped scaled value rounded half away from zero (its
// integer part corrected by its fraction, exact for |v| <= 127).
inline std::int32_t code_of(float v) noexcept {
    // Only a NaN differs from itself. It must be replaced, and the range limited, before the
    // integer cast, which is undefined for a NaN or an out-of-range value.
    v = v == v ? v : 0.0f;
    v = v < -127.0f ? -127.0f : (v > 127.0f ? 127.0f : v);
    // For -2.5, whole is -2 and fraction -0.5, so the result is -3; 2.4 gives 2. Adding 0.5 and
    // truncating instead would turn the largest float below 0.5 into 1, because that sum rounds up
    // to 1.0.
    const auto whole = static_cast<std::int32_t>(v);
    const float fraction = v - static_cast<float>(whole);
    return whole + std::int32_t(fraction >= 0.5f) - std::int32_t(fraction <= -0.5f);
}

// ---- plain forms: the definitions the wider forms must match ----

void accumulate_plain(const std::uint8_t* bytes, std::size_t from, std::size_t n, double* sum,
                      double* squares) noexcept {
    // Adds to what the arrays already hold, so the caller zeroes them before the first vector. A
    // float's 24-bit significand squared fits the 53 bits of a double, so x * x is exact.
    for (std::size_t k = from; k < n; ++k) {
        const double x = std::bit_cast<float>(bits_at(bytes, k));
        sum[k] += x;
        squares[k] += x * x;
    }
}

bool finite_plain(const std::uint8_t* bytes, std::size_t from, std::size_t n) noexcept {
    for (std::size_t k = from; k < n; ++k)
        if ((bits_at(bytes, k) & kExponent) == kExponent) return false;
    return true;
}

bool standardize_plain(const std::uint8_t* bytes, const float* mean, const float* inv_dev,
                       std::size_t from, std::size_t n, float* z, float& peak) noexcept {
    for (std::size_t k = from; k < n; ++k) {
        const std::uint32_t bits = bits_at(bytes, k);
        // Tests the raw input, not the result: after the clamp an infinity could look like an
        // ordinary 4 or -4. A false return leaves the elements before k already written to z.
        if ((bits & kExponent) == kExponent) return false;
        const float v = clamp4((std::bit_cast<float>(bits) - mean[k]) * inv_dev[k]);
        z[k] = v;
        const float a = std::fabs(v);
        peak = peak < a ? a : peak;  // a NaN never wins
    }
    return true;
}

// Continues from the peak passed in, so a wide form can hand over its own maximum along with the
// index where the tail begins.
float peak_plain(std::span<const float> z, std::size_t from, float peak) noexcept {
    for (std::size_t k = from; k < z.size(); ++k) {
        const float a = std::fabs(z[k]);
        peak = peak < a ? a : peak;
    }
    return peak;
}

std::int64_t codes_plain(std::span<const float> z, std::size_t from, float scale,
                         std::int8_t* codes) noexcept {
    std::int64_t squares = 0;
    for (std::size_t k = from; k < z.size(); ++k) {
        const std::int32_t code = code_of(z[k] * scale);
        codes[k] = static_cast<std::int8_t>(code);
        squares += std::int64_t(code) * code;
    }
    return squares;
}

// With codes in -127..127 a product is at most 16129, so the true sum fits 32 bits up to 133144
// elements. Beyond that it wraps modulo 2^32, which doesn't depend on the order of addition; that
// lets the wide forms add in lanes and still match.
inline std::int32_t dot_plain(const std::int8_t* a, const std::int8_t* b, std::size_t from,
                              std::size_t n) noexcept {
    // Summed as unsigned so an overlong row wraps instead of overflowing.
    std::uint32_t sum = 0;
    for (std::size_t k = from; k < n; ++k)
        sum += static_cast<std::uint32_t>(std::int32_t(a[k]) * std::int32_t(b[k]));
    return static_cast<std::int32_t>(sum);
}

// Rows start stride bytes apart but only query.size() of them are read, so padding at a row's end
// never enters the sum.
void dot_rows_plain(const std::int8_t* rows, std::size_t stride, std::size_t count,
                    std::span<const std::int8_t> query, std::int32_t* out) noexcept {
    for (std::size_t r = 0; r < count; ++r)
        out[r] = dot_plain(rows + r * stride, query.data(), 0, query.size());
}

#if defined(ZYV_KERNELS_X86)

// ---- SSE2: part of every x86-64 processor ----

float peak_sse2(std::span<const float> z) noexcept {
    const std::size_t n = z.size();
    std::size_t k = 0;
    // Clearing the top bit of each lane removes the sign, the lane equivalent of fabs.
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 lanes = _mm_setzero_ps();
    for (; k + 4 <= n; k += 4)  // maxps keeps its second operand when one is NaN
        lanes = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(z.data() + k), magnitude), lanes);
    alignas(16) float four[4];
    _mm_store_ps(four, lanes);
    // The lanes start at zero and skip NaNs, so none of the four can be a NaN here and the order
    // of the max calls doesn't matter.
    const float peak = std::max(std::max(four[0], four[1]), std::max(four[2], four[3]));
    return peak_plain(z, k, peak);
}

// The first lane is widened to 64 bits before the additions, so four large lanes cannot overflow
// the total.
inline std::int64_t sum_lanes(__m128i v) noexcept {
    alignas(16) std::int32_t part[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(part), v);
    return std::int64_t(part[0]) + part[1] + part[2] + part[3];
}

std::int64_t codes_sse2(std::span<const float> z, float scale, std::int8_t* codes) noexcept {
    const std::size_t n = z.size();
    std::size_t k = 0;
    const __m128 s = _mm_set1_ps(scale), lo = _mm_set1_ps(-127.0f), hi = _mm_set1_ps(127.0f);
    const __m128 half = _mm_set1_ps(0.5f), minus_half = _mm_set1_ps(-0.5f);
    // The same steps as code_of on four values: NaN to 0, clamp, truncate, then correct by the
    // fraction. A change to the rounding rule has to be made there, here and in eight_codes.
    auto four_codes = [&](const float* p) {
        __m128 v = _mm_mul_ps(_mm_loadu_ps(p), s);
        v = _mm_and_ps(v, _mm_cmpord_ps(v, v));  // NaN to 0
        v = _mm_min_ps(_mm_max_ps(v, lo), hi);
        const __m128i whole = _mm_cvttps_epi32(v);
        const __m128 fraction = _mm_sub_ps(v, _mm_cvtepi32_ps(whole));
        const __m128i up = _mm_castps_si128(_mm_cmpge_ps(fraction, half));
        const __m128i down = _mm_castps_si128(_mm_cmple_ps(fraction, minus_half));
        // With 2.5, whole is 2 and the `up` mask is -1, so 2 - (-1) gives 3. With -2.5 the `down`
        // mask is added, giving -3.
        return _mm_add_epi32(_mm_sub_epi32(whole, up), down);  // a mask is -1
    };
    std::int64_t squares = 0;
    __m128i sums = _mm_setzero_si128();  // 8 * 127^2 per step: no overflow below 2^14 steps
    std::size_t steps = 0;
    for (; k + 8 <= n; k += 8) {
        // Packing saturates to 16 bits, but the codes are already within -127..127, so no value
        // changes here or in the pack to 8 bits below.
        const __m128i c16 = _mm_packs_epi32(four_codes(z.data() + k), four_codes(z.data() + k + 4));
        sums = _mm_add_epi32(sums, _mm_madd_epi16(c16, c16));
        // Only the low eight bytes are stored; the second operand merely fills the half that is
        // dropped.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(codes + k), _mm_packs_epi16(c16, c16));
        // One step adds at most 2 * 127^2 = 32258 to a lane, so 8192 steps reach at most
        // 264257536, well inside 32 bits, before the lanes are moved to the 64-bit total.
        if (++steps == 8192) {
            squares += sum_lanes(sums);
            sums = _mm_setzero_si128();
            steps = 0;
        }
    }
    squares += sum_lanes(sums);
    return squares + codes_plain(z, k, scale, codes);
}

// Sixteen codes widened to 16 bits, in order.
inline __m128i widen_lo(__m128i x) noexcept {
    // Unpacking x with itself puts each byte in both halves of a 16-bit lane, and the arithmetic
    // shift keeps the upper copy with its sign: -2 is 0xFE, becomes 0xFEFE, then 0xFFFE, which is
    // -2 again.
    return _mm_srai_epi16(_mm_unpacklo_epi8(x, x), 8);
}
inline __m128i widen_hi(__m128i x) noexcept {
    return _mm_srai_epi16(_mm_unpackhi_epi8(x, x), 8);
}

// `wide` holds the query already widened to 16 bits, at least query.size() elements of it. The
// 8-bit query is still needed for the tail: with n = 50, blocks is 48 and dot_plain adds elements
// 48 and 49.
void dot_rows_sse2(const std::int8_t* rows, std::size_t stride, std::size_t count,
                   std::span<const std::int8_t> query, const std::int16_t* wide,
                   std::int32_t* out) noexcept {
    const std::size_t n = query.size(), blocks = n / 16 * 16;
    for (std::size_t r = 0; r < count; ++r) {
        const std::int8_t* row = rows + r * stride;
        __m128i acc = _mm_setzero_si128();
        for (std::size_t k = 0; k < blocks; k += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
            const auto* q = reinterpret_cast<const __m128i*>(wide + k);
            // madd multiplies eight 16-bit pairs and adds neighbouring products into four 32-bit
            // lanes; two products of 8-bit values can't overflow a lane.
            acc = _mm_add_epi32(acc, _mm_madd_epi16(widen_lo(x), _mm_loadu_si128(q)));
            acc = _mm_add_epi32(acc, _mm_madd_epi16(widen_hi(x), _mm_loadu_si128(q + 1)));
        }
        // Folds four lanes into one: the first shuffle swaps the halves, the second swaps
        // neighbours. Lanes 1, 2, 3, 4 become 4, 6, 4, 6 and then 10 in each.
        acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, 0x4e));
        acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, 0xb1));
        // The tail is added as unsigned so that an overlong row wraps here just as it does in
        // dot_plain.
        const auto head = static_cast<std::uint32_t>(_mm_cvtsi128_si32(acc));
        out[r] = static_cast<std::int32_t>(
            head + static_cast<std::uint32_t>(dot_plain(row, query.data(), blocks, n)));
    }
}

// ---- AVX2: chosen at run time ----

__attribute__((target("avx2"))) void accumulate_avx2(const std::uint8_t* bytes, std::size_t n,
                                                     double* sum, double* squares) noexcept {
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        const __m128 x = _mm_loadu_ps(reinterpret_cast<const float*>(bytes + 4 * k));
        const __m256d d = _mm256_cvtps_pd(x);
        // Each slot k gets exactly one addition per vector, as in the plain form, so no
        // floating-point sum is reordered and the results stay identical to the bit.
        _mm256_storeu_pd(sum + k, _mm256_add_pd(_mm256_loadu_pd(sum + k), d));
        _mm256_storeu_pd(squares + k,
                         _mm256_add_pd(_mm256_loadu_pd(squares + k), _mm256_mul_pd(d, d)));
    }
    accumulate_plain(bytes, k, n, sum, squares);
}

__attribute__((target("avx2"))) bool finite_avx2(const std::uint8_t* bytes,
                                                 std::size_t n) noexcept {
    std::size_t k = 0;
    const __m256i exponent = _mm256_set1_epi32(std::int32_t(kExponent));
    __m256i bad = _mm256_setzero_si256();
    for (; k + 8 <= n; k += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 4 * k));
        // Marks are gathered across all blocks and tested once after the loop. Unlike the plain
        // form this doesn't stop at the first bad value, but the answer is the same.
        bad = _mm256_or_si256(bad, _mm256_cmpeq_epi32(_mm256_and_si256(x, exponent), exponent));
    }
    return _mm256_testz_si256(bad, bad) && finite_plain(bytes, k, n);
}

__attribute__((target("avx2"))) bool standardize_avx2(const std::uint8_t* bytes, const float* mean,
                                                      const float* inv_dev, std::size_t n, float* z,
                                                      float& peak) noexcept {
    std::size_t k = 0;
    const __m256i exponent = _mm256_set1_epi32(std::int32_t(kExponent));
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 lo = _mm256_set1_ps(-4.0f), hi = _mm256_set1_ps(4.0f);
    __m256i bad = _mm256_setzero_si256();
    __m256 lanes = _mm256_setzero_ps();
    for (; k + 8 <= n; k += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 4 * k));
        bad = _mm256_or_si256(bad, _mm256_cmpeq_epi32(_mm256_and_si256(x, exponent), exponent));
        __m256 v = _mm256_mul_ps(_mm256_sub_ps(_mm256_castsi256_ps(x), _mm256_loadu_ps(mean + k)),
                                 _mm256_loadu_ps(inv_dev + k));
        // max and min return their second operand when one is NaN: a NaN
        // stays, and otherwise each is the plain form's comparison.
        v = _mm256_min_ps(hi, _mm256_max_ps(lo, v));
        _mm256_storeu_ps(z + k, v);
        lanes = _mm256_max_ps(_mm256_and_ps(v, magnitude), lanes);
    }
    // Bad input is noticed only after the blocks have been written to z, and before peak is set,
    // so neither output may be used after a false return.
    if (!_mm256_testz_si256(bad, bad)) return false;
    alignas(32) float eight[8];
    _mm256_store_ps(eight, lanes);
    float top = 0.0f;
    for (float e : eight) top = top < e ? e : top;
    // peak must be assigned before the tail runs, because standardize_plain only raises the value
    // it is given.
    peak = top;
    return standardize_plain(bytes, mean, inv_dev, k, n, z, peak);
}

// Eight codes of the plain form's rule, as 32-bit lanes.
__attribute__((target("avx2"))) inline __m256i eight_codes(const float* p, __m256 s) noexcept {
    const __m256 lo = _mm256_set1_ps(-127.0f), hi = _mm256_set1_ps(127.0f);
    __m256 v = _mm256_mul_ps(_mm256_loadu_ps(p), s);
    v = _mm256_and_ps(v, _mm256_cmp_ps(v, v, _CMP_ORD_Q));  // NaN to 0
    v = _mm256_min_ps(_mm256_max_ps(v, lo), hi);
    const __m256i whole = _mm256_cvttps_epi32(v);
    const __m256 fraction = _mm256_sub_ps(v, _mm256_cvtepi32_ps(whole));
    const __m256i up =
        _mm256_castps_si256(_mm256_cmp_ps(fraction, _mm256_set1_ps(0.5f), _CMP_GE_OQ));
    const __m256i down =
        _mm256_castps_si256(_mm256_cmp_ps(fraction, _mm256_set1_ps(-0.5f), _CMP_LE_OQ));
    return _mm256_add_epi32(_mm256_sub_epi32(whole, up), down);  // a mask is -1
}

__attribute__((target("avx2"))) std::int64_t codes_avx2(std::span<const float> z, float scale,
                                                        std::int8_t* codes) noexcept {
    const std::size_t n = z.size();
    std::size_t k = 0;
    const __m256 s = _mm256_set1_ps(scale);
    std::int64_t squares = 0;
    __m256i sums = _mm256_setzero_si256();  // 2 * 127^2 per lane and step
    std::size_t steps = 0;
    // After the 32-bit pack the 64-bit quarters hold values 0-3, 8-11, 4-7, 12-15. The selector
    // 0xd8 picks quarters 0, 2, 1, 3; without it codes would be stored in the wrong places.
    for (; k + 16 <= n; k += 16) {
        // packs works within each 128-bit half; the permute puts the
        // sixteen values back in order.
        const __m256i c16 = _mm256_permute4x64_epi64(
            _mm256_packs_epi32(eight_codes(z.data() + k, s), eight_codes(z.data() + k + 8, s)),
            0xd8);
        sums = _mm256_add_epi32(sums, _mm256_madd_epi16(c16, c16));
        const __m128i c8 =
            _mm_packs_epi16(_mm256_castsi256_si128(c16), _mm256_extracti128_si256(c16, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(codes + k), c8);
        // The two halves are added in 32 bits before sum_lanes, which doubles the bound to
        // 528515072, still in range. Raising the step limit has to allow for that doubling.
        if (++steps == 8192) {
            squares += sum_lanes(
                _mm_add_epi32(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1)));
            sums = _mm256_setzero_si256();
            steps = 0;
        }
    }
    squares +=
        sum_lanes(_mm_add_epi32(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1)));
    return squares + codes_plain(z, k, scale, codes);
}

__attribute__((target("avx2"))) void dot_rows_avx2(const std::int8_t* rows, std::size_t stride,
                                                   std::size_t count,
                                                   std::span<const std::int8_t> query,
                                                   const std::int16_t* wide,
                                                   std::int32_t* out) noexcept {
    // Three stages cover a row. With n = 60, pairs is 32 and blocks is 48: one step of 32, one of
    // 16, then the plain form for elements 48 to 59.
    const std::size_t n = query.size(), pairs = n / 32 * 32, blocks = n / 16 * 16;
    for (std::size_t r = 0; r < count; ++r) {
        const std::int8_t* row = rows + r * stride;
        // Two accumulators let the processor overlap the two chains of additions; as integer sums
        // they can be joined in either order.
        __m256i a0 = _mm256_setzero_si256(), a1 = _mm256_setzero_si256();
        std::size_t k = 0;
        for (; k < pairs; k += 32) {
            const __m256i x0 =
                _mm256_cvtepi8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k)));
            const __m256i x1 = _mm256_cvtepi8_epi16(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k + 16)));
            const auto* q = reinterpret_cast<const __m256i*>(wide + k);
            a0 = _mm256_add_epi32(a0, _mm256_madd_epi16(x0, _mm256_loadu_si256(q)));
            a1 = _mm256_add_epi32(a1, _mm256_madd_epi16(x1, _mm256_loadu_si256(q + 1)));
        }
        // Fewer than 32 elements remain, so at most one block of 16 fits and no loop is needed.
        if (k < blocks) {
            const __m256i x0 =
                _mm256_cvtepi8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k)));
            a0 = _mm256_add_epi32(
                a0, _mm256_madd_epi16(
                        x0, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(wide + k))));
        }
        const __m256i a = _mm256_add_epi32(a0, a1);
        __m128i s = _mm_add_epi32(_mm256_castsi256_si128(a), _mm256_extracti128_si256(a, 1));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4e));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xb1));
        const auto head = static_cast<std::uint32_t>(_mm_cvtsi128_si32(s));
        out[r] = static_cast<std::int32_t>(
            head + static_cast<std::uint32_t>(dot_plain(row, query.data(), blocks, n)));
    }
}

#endif  // ZYV_KERNELS_X86

// The levels found on this processor, in the first `count` entries. The array has room for exactly
// the three that exist, so a new level needs a larger one.
struct Levels {
    std::array<Level, 3> list{};
    std::size_t count = 0;
};

const Levels& levels() noexcept {
    // A function-local static is initialised once even when threads race to it. Entries go in from
    // plainest to widest, and best_level() relies on that by taking the last.
    static const Levels found = [] {
        Levels l;
        l.list[l.count++] = Level::plain;
#if defined(ZYV_KERNELS_X86)
        l.list[l.count++] = Level::sse2;
        if (__builtin_cpu_supports("avx2")) l.list[l.count++] = Level::avx2;
#endif
        return l;
    }();
    return found;
}

}  // namespace

Level best_level() noexcept {
    return levels().list[levels().count - 1];
}

// The span points into the static list, so it stays valid after the call.
std::span<const Level> supported_levels() noexcept {
    return {levels().list.data(), levels().count};
}

void accumulate(const std::uint8_t* bytes, std::size_t n, double* sum, double* squares,
                Level level) noexcept {
#if defined(ZYV_KERNELS_X86)
    if (level == Level::avx2) return accumulate_avx2(bytes, n, sum, squares);
#endif
    (void)level;
    accumulate_plain(bytes, 0, n, sum, squares);
}

bool finite_bytes(const std::uint8_t* bytes, std::size_t n, Level level) noexcept {
#if defined(ZYV_KERNELS_X86)
    if (level == Level::avx2) return finite_avx2(bytes, n);
#endif
    (void)level;
    return finite_plain(bytes, 0, n);
}

bool standardize_bytes(const std::uint8_t* bytes, const float* mean, const float* inv_dev,
                       std::size_t n, float* z, float& peak, Level level) noexcept {
#if defined(ZYV_KERNELS_X86)
    if (level == Level::avx2) return standardize_avx2(bytes, mean, inv_dev, n, z, peak);
#endif
    (void)level;
    // standardize_plain starts from the peak it is given, so a value left over from an earlier
    // vector has to be cleared first.
    peak = 0.0f;
    return standardize_plain(bytes, mean, inv_dev, 0, n, z, peak);
}

float peak_of(std::span<const float> z, Level level) noexcept {
#if defined(ZYV_KERNELS_X86)
    // avx2 takes this branch too, as the peak has no wider form than SSE2.
    if (level != Level::plain) return peak_sse2(z);
#endif
    (void)level;
    return peak_plain(z, 0, 0.0f);
}

std::int64_t code_values(std::span<const float> z, float scale, std::int8_t* codes,
                         Level level) noexcept {
#if defined(ZYV_KERNELS_X86)
    if (level == Level::avx2) return codes_avx2(z, scale, codes);
    if (level == Level::sse2) return codes_sse2(z, scale, codes);
#endif
    (void)level;
    return codes_plain(z, 0, scale, codes);
}

// Unlike the other entry points this is not noexcept: a query of more than 1024 codes needs a heap
// buffer, and that allocation can throw.
void dot_rows(const std::int8_t* rows, std::size_t stride, std::size_t count,
              std::span<const std::int8_t> query, std::int32_t* out, Level level) {
#if defined(ZYV_KERNELS_X86)
    if (level != Level::plain) {
        // The query widened once, so each row costs only its own loads; on
        // the stack for every length a model gives.
        std::array<std::int16_t, 1024> small;
        std::vector<std::int16_t> large;
        std::int16_t* wide = small.data();
        if (query.size() > small.size()) {
            large.resize(query.size());
            wide = large.data();
        }
        // `small` starts uninitialised; this copy fills the first query.size() elements, and the
        // row loops read no further than that.
        std::copy(query.begin(), query.end(), wide);
        if (level == Level::avx2) return dot_rows_avx2(rows, stride, count, query, wide, out);
        return dot_rows_sse2(rows, stride, count, query, wide, out);
    }
#endif
    (void)level;
    dot_rows_plain(rows, stride, count, query, out);
}

}  // namespace zyv::library::kernels
