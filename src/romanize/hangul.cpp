/*
 * Spells each Hangul syllable by splitting its code point into initial, medial and final letters
 * and looking each up in a table. Syllables are handled one at a time, so neighbours do not affect
 * each other, and what was appended before a failure stays in `out`.
 */
#include "romanize/hangul.h"

#include "romanize/utf8.h"

namespace zyv::romanize {
namespace {

constexpr std::string_view kInitials[19] = {"g",  "kk", "n", "d",  "tt", "r", "m", "b", "pp", "s",
                                            "ss", "",   "j", "jj", "ch", "k", "t", "p", "h"};
constexpr std::string_view kMedials[21] = {"a",  "ae", "ya", "yae", "eo", "e",  "yeo",
                                           "ye", "o",  "wa", "wae", "oe", "yo", "u",
                                           "wo", "we", "wi", "yu",  "eu", "ui", "i"};
// Single finals as pronounced at a syllable's end; double finals spelled out.
constexpr std::string_view kFinals[28] = {"",   "k",  "k",  "ks", "n",  "nj", "nh", "t", "l",  "lk",
                                          "lm", "lb", "ls", "lt", "lp", "lh", "m",  "p", "ps", "t",
                                          "t",  "ng", "t",  "t",  "k",  "t",  "p",  "t"};

}  // namespace

bool romanize_hangul(std::string_view run, std::string& out) {
    for (std::size_t pos = 0; pos < run.size();) {
        const auto c = utf8::decode_at(run, pos);
        pos += c.length;
        if (c.cp < 0xAC00 || c.cp > 0xD7A3) return false;
        // Syllables are ordered by initial, medial, then final, with 21 × 28 = 588 per initial.
        // For U+D55C, s is 10,588: initial 18 "h", medial 0 "a", final 4 "n", so "han".
        const unsigned s = c.cp - 0xAC00;
        out += kInitials[s / 588];
        out += kMedials[(s % 588) / 28];
        out += kFinals[s % 28];
    }
    return true;
}

}  // namespace zyv::romanize
