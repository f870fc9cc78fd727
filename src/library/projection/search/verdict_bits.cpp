#include "library/projection/search/verdict_bits.h"

#include <bit>

namespace zyv::library::search_detail {

std::vector<Word> flag_bits(const std::vector<std::uint8_t>& flags) {
    std::vector<Word> bits((flags.size() + word_rows - 1) / word_rows, 0);
    std::size_t i = 0;
    for (; i + word_rows <= flags.size(); i += word_rows)
        bits[i / word_rows] = pack64(flags.data() + i);
    for (; i < flags.size(); ++i)
        if (flags[i]) bits[i / word_rows] |= Word{1} << (i % word_rows);
    return bits;
}

RowIndex* write_kept(const Word* keep, RowIndex begin, std::size_t len, RowIndex* out,
                     std::size_t room) {
    const std::size_t words = (len + word_rows - 1) / word_rows;
    for (std::size_t k = 0; k < words; ++k) {
        const Word v = keep[k];
        if (v == 0) continue;
        const auto base = static_cast<RowIndex>(begin + k * word_rows);
        if (room >= word_rows) {
            for (unsigned j = 0; j < 8; ++j) {
                const auto mask = static_cast<unsigned>((v >> (8 * j)) & 0xff);
                const std::uint32_t* at = mask_positions.at[mask];
                const auto row = static_cast<RowIndex>(base + 8 * j);
                for (int i = 0; i < 8; ++i) out[i] = row + at[i];
                out += mask_positions.count[mask];
            }
            room -= bit_count(v);
            continue;
        }
        for (Word rest = v; rest != 0; rest &= rest - 1)
            *out++ = static_cast<RowIndex>(base + static_cast<unsigned>(std::countr_zero(rest)));
        room -= bit_count(v);
    }
    return out;
}

}  // namespace zyv::library::search_detail
