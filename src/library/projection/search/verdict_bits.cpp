/*
 * Packs byte flags into 64-bit words, and expands such words back into ascending row numbers. The
 * expansion looks up each byte of a word in mask_positions, adds the row that byte starts at, and
 * stores eight slots at a time. The AVX2 loop is picked at run time, the SSE2 or plain one at
 * compile time, and they yield the same kept rows.
 */
#include "library/projection/search/verdict_bits.h"

#include <bit>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZYV_WRITE_KEPT_AVX2 1
#endif

namespace zyv::library::search_detail {
namespace {

#if defined(ZYV_WRITE_KEPT_AVX2)
// write_kept with a byte's eight slots as one 32-byte store, for processors
// that have AVX2 (chosen at run time: the build targets every x86-64).
[[gnu::target("avx2")]] RowIndex* write_kept_avx2(const Word* keep, RowIndex begin, std::size_t len,
                                                  RowIndex* out, std::size_t room) {
    // Rounds up, so 70 rows read two words. Every set bit becomes a row: bits past `len` in the
    // last word must be clear.
    const std::size_t words = (len + word_rows - 1) / word_rows;
    RowIndex* const limit = out + room;
    const __m256i eight = _mm256_set1_epi32(8);
    for (std::size_t k = 0; k < words; ++k) {
        const Word v = keep[k];
        if (v == 0) continue;
        const auto base = static_cast<RowIndex>(begin + k * word_rows);
        // Each of the eight stores fills eight slots, and the last starts at most 56 past `out`,
        // so 64 free slots are enough whatever the bits are.
        if (static_cast<std::size_t>(limit - out) >= word_rows) {
            __m256i row = _mm256_set1_epi32(static_cast<int>(base));
            for (unsigned j = 0; j < 8; ++j) {
                const auto mask = static_cast<unsigned>((v >> (8 * j)) & 0xff);
                // The aligned load holds because the table is 32-byte aligned and each mask's
                // entry is 32 bytes.
                const auto* at = reinterpret_cast<const __m256i*>(mask_positions.at[mask]);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                                    _mm256_add_epi32(_mm256_load_si256(at), row));
                // Mask 0b101 stores row, row + 2 and six fillers; moving by two lets the next
                // store overwrite the fillers.
                out += mask_positions.count[mask];
                row = _mm256_add_epi32(row, eight);
            }
            continue;
        }
        for (Word rest = v; rest != 0; rest &= rest - 1)
            *out++ = static_cast<RowIndex>(base + static_cast<unsigned>(std::countr_zero(rest)));
    }
    return out;
}
#endif

}  // namespace

std::vector<Word> flag_bits(const std::vector<std::uint8_t>& flags) {
    std::vector<Word> bits((flags.size() + word_rows - 1) / word_rows, 0);
    std::size_t i = 0;
    for (; i + word_rows <= flags.size(); i += word_rows)
        bits[i / word_rows] = pack64(flags.data() + i);
    // pack64 reads 64 bytes, so a shorter tail goes flag by flag: of 130 flags, the last two land
    // in word 2.
    for (; i < flags.size(); ++i)
        if (flags[i]) bits[i / word_rows] |= Word{1} << (i % word_rows);
    return bits;
}

RowIndex* write_kept(const Word* keep, RowIndex begin, std::size_t len, RowIndex* out,
                     std::size_t room) {
#if defined(ZYV_WRITE_KEPT_AVX2)
    // Asked once, on the first call, then reused.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return write_kept_avx2(keep, begin, len, out, room);
#endif
    const std::size_t words = (len + word_rows - 1) / word_rows;
    RowIndex* const limit = out + room;
    for (std::size_t k = 0; k < words; ++k) {
        const Word v = keep[k];
        if (v == 0) continue;
        const auto base = static_cast<RowIndex>(begin + k * word_rows);
        if (static_cast<std::size_t>(limit - out) >= word_rows) {
#if defined(__SSE2__)
            // The eight positions of a byte are two vectors; the row they
            // add to moves by eight a byte.
            __m128i row = _mm_set1_epi32(static_cast<int>(base));
            const __m128i eight = _mm_set1_epi32(8);
            for (unsigned j = 0; j < 8; ++j) {
                const auto mask = static_cast<unsigned>((v >> (8 * j)) & 0xff);
                const auto* at = reinterpret_cast<const __m128i*>(mask_positions.at[mask]);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                                 _mm_add_epi32(_mm_load_si128(at), row));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4),
                                 _mm_add_epi32(_mm_load_si128(at + 1), row));
                out += mask_positions.count[mask];
                row = _mm_add_epi32(row, eight);
            }
#else
            for (unsigned j = 0; j < 8; ++j) {
                const auto mask = static_cast<unsigned>((v >> (8 * j)) & 0xff);
                const std::uint32_t* at = mask_positions.at[mask];
                const auto row = static_cast<RowIndex>(base + 8 * j);
                for (int i = 0; i < 8; ++i) out[i] = row + at[i];
                out += mask_positions.count[mask];
            }
#endif
            continue;
        }
        // Near the end of the room, writes exactly one slot per set bit, lowest first; `room` must
        // hold at least the set bits.
        for (Word rest = v; rest != 0; rest &= rest - 1)
            *out++ = static_cast<RowIndex>(base + static_cast<unsigned>(std::countr_zero(rest)));
    }
    // One past the last kept row; slots from here on may hold fillers.
    return out;
}

}  // namespace zyv::library::search_detail
