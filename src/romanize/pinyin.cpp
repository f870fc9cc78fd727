/*
 * Finds the syllable of a han character by binary search in a packed table, and joins the
 * syllables of a run with blanks.
 */
#include "romanize/pinyin.h"

#include <algorithm>

#include "romanize/pinyin_table.h"
#include "romanize/utf8.h"

namespace zyv::romanize {
namespace {

bool covered(char32_t c) {
    return (c >= 0x3007 && c <= 0x9FFF) || (c >= 0xE815 && c <= 0xE864) || c == 0xFA18 ||
           (c >= 0x20000 && c <= 0x2EBD9) || (c >= 0x2F835 && c <= 0x32389);
}

}  // namespace

std::optional<std::string_view> pinyin_of(char32_t c) {
    if (!covered(c)) return std::nullopt;
    using namespace pinyin_table;
    const std::uint32_t* end = kEntries + kEntryCount;
    const std::uint32_t* it = std::lower_bound(
        kEntries, end, c, [](std::uint32_t entry, char32_t cp) { return (entry >> 11) < cp; });
    // The search ignores the syllable bits and stops at the first entry not below c, which may
    // belong to a later character, so equality is checked here.
    if (it == end || (*it >> 11) != c) return std::nullopt;
    const std::uint32_t syllable = *it & 0x7FF;
    const std::uint32_t from = kSyllableOffsets[syllable];
    // Syllable n ends where syllable n + 1 begins; the extra final offset closes the last one.
    return std::string_view(kSyllableText + from, kSyllableOffsets[syllable + 1] - from);
}

bool romanize_pinyin(std::string_view run, std::string& out) {
    bool first = true;
    for (std::size_t pos = 0; pos < run.size();) {
        const auto c = utf8::decode_at(run, pos);
        pos += c.length;
        const auto reading = pinyin_of(c.cp);
        // Syllables appended before the failure stay in out.
        if (!reading) return false;
        if (!first) out += ' ';
        out += *reading;
        first = false;
    }
    return true;
}

}  // namespace zyv::romanize
