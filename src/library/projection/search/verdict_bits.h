#pragma once
// Verdicts as bits, one per row and 64 rows to a word, and the small steps
// the plans build from them: 0/1 bytes packed to bits, bit counts and ranges,
// and kept rows written out from their bits. Inline where the plans call them
// per word or per row.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "library/projection/types.h"

namespace zyv::library::search_detail {

inline constexpr std::uint64_t byte_ones = 0x0101010101010101u;
inline std::uint64_t load8(const std::uint8_t* at) noexcept {
    std::uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
}

// Verdicts are kept one bit per row, 64 rows to a word: a block's verdicts
// stay in the first-level cache and every pass over them reads an eighth of
// what one byte per row would.
using Word = std::uint64_t;
inline constexpr std::size_t word_rows = 64;
// Rows per scan task: small enough that the workers share a keystroke's
// blocks evenly, large enough that a task outweighs handing it over.
inline constexpr std::size_t scan_block = 16384;
inline constexpr std::size_t block_words = scan_block / word_rows;

// Eight 0/1 bytes as eight bits, byte j to bit j.
inline unsigned pack8(std::uint64_t bytes) noexcept {
    return static_cast<unsigned>(((bytes & byte_ones) * 0x0102040810204080u) >> 56);
}

// Set bits of a word, without assuming a popcount instruction of the target.
inline std::size_t bit_count(Word v) noexcept {
    v = v - ((v >> 1) & 0x5555555555555555u);
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<std::size_t>((v * byte_ones) >> 56);
}

// Sixty-four 0/1 bytes as one word (bit 0 of byte j to bit j). Sixteen
// bytes a step where the target has SSE2, else eight.
inline Word pack64(const std::uint8_t* bytes) noexcept {
    Word w = 0;
#if defined(__SSE2__)
    const __m128i ones = _mm_set1_epi8(1);
    const __m128i zero = _mm_setzero_si128();
    for (unsigned j = 0; j < 4; ++j) {
        const __m128i v =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * j)), ones);
        const auto clear = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        w |= Word{~clear & 0xffffu} << (16 * j);
    }
#else
    for (unsigned j = 0; j < 8; ++j) w |= Word{pack8(load8(bytes + 8 * j))} << (8 * j);
#endif
    return w;
}

// A flag list as bits: what the workers of a scan read is an eighth of the
// bytes, each of which first has to travel from the core that wrote it.
std::vector<Word> flag_bits(const std::vector<std::uint8_t>& flags);

// The library rows of 64 in a row: bit 0 of `in_library` set and bit 0 of
// `removed` clear, byte j to bit j. Sixteen rows a step where the target has
// SSE2 (every x86-64 has), else eight.
inline Word library_rows_word(const std::uint8_t* in_library,
                              const std::uint8_t* removed) noexcept {
    Word w = 0;
#if defined(__SSE2__)
    const __m128i ones = _mm_set1_epi8(1);
    const __m128i zero = _mm_setzero_si128();
    for (unsigned j = 0; j < 4; ++j) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_library + 16 * j));
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(removed + 16 * j));
        const __m128i v = _mm_and_si128(_mm_andnot_si128(r, a), ones);
        const auto clear = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        w |= Word{~clear & 0xffffu} << (16 * j);
    }
#else
    for (unsigned j = 0; j < 8; ++j)
        w |= Word{pack8(load8(in_library + 8 * j) & ~load8(removed + 8 * j))} << (8 * j);
#endif
    return w;
}

// Sets the bits [from, to).
inline void set_bits(Word* words, std::size_t from, std::size_t to) noexcept {
    if (from >= to) return;
    const std::size_t a = from / word_rows, b = (to - 1) / word_rows;
    const Word low = ~Word{0} << (from % word_rows);
    const Word high = ~Word{0} >> (word_rows - 1 - (to - 1) % word_rows);
    if (a == b) {
        words[a] |= low & high;
        return;
    }
    words[a] |= low;
    for (std::size_t i = a + 1; i < b; ++i) words[i] = ~Word{0};
    words[b] |= high;
}

inline bool bit_at(const Word* words, std::size_t i) noexcept {
    return (words[i / word_rows] >> (i % word_rows)) & 1;
}

// For each 8-bit mask, the positions of its set bits (then zeros), and how
// many there are. A mask's positions are read as one 32-byte load, or two
// 16-byte ones.
struct alignas(32) MaskPositions {
    std::uint32_t at[256][8];
    std::uint8_t count[256];
    constexpr MaskPositions() : at{}, count{} {
        for (unsigned m = 0; m < 256; ++m) {
            unsigned c = 0;
            for (unsigned b = 0; b < 8; ++b)
                if (m & (1u << b)) at[m][c++] = b;
            count[m] = static_cast<std::uint8_t>(c);
            for (; c < 8; ++c) at[m][c] = 0;
        }
    }
};
inline constexpr MaskPositions mask_positions{};

// The kept rows of [begin, begin + len) from their verdict bits, ascending.
// Every byte of a non-zero word is written as eight slots at once (no branch
// on its bits) and the cursor moves by its count. `room`: the slots this block
// owns from `out`; stores never pass them, so blocks writing at once never
// meet.
RowIndex* write_kept(const Word* keep, RowIndex begin, std::size_t len, RowIndex* out,
                     std::size_t room);

}  // namespace zyv::library::search_detail
