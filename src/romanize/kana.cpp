/*
 * Turns kana into Latin letters by mapping hiragana onto katakana and reading a single table.
 * `romanize_kana` walks the run, looks one character ahead for a small kana and lets `combine`
 * merge the pair. A small tsu sets a flag that the next syllable uses up, and a prolonged mark
 * looks back into the text already written.
 */
#include "romanize/kana.h"

#include <vector>

#include "romanize/utf8.h"

namespace zyv::romanize {
namespace {

constexpr char32_t kFirst = 0x30A1;
constexpr char32_t kLast = 0x30FA;
constexpr char32_t kSmallTsu = 0x30C3;
constexpr char32_t kProlonged = 0x30FC;

// Readings of U+30A1..U+30FA in code point order (small kana read like the
// full-size ones; the small tsu is handled before the table is read).
constexpr std::string_view kReadings[] = {
    "a",  "a",  "i",   "i",  "u",   "u",   "e",  "e",  "o",  "o",         // ァ..オ
    "ka", "ga", "ki",  "gi", "ku",  "gu",  "ke", "ge", "ko", "go",        // カ..ゴ
    "sa", "za", "shi", "ji", "su",  "zu",  "se", "ze", "so", "zo",        // サ..ゾ
    "ta", "da", "chi", "ji", "tsu", "tsu", "zu", "te", "de", "to", "do",  // タ..ド
    "na", "ni", "nu",  "ne", "no",                                        // ナ..ノ
    "ha", "ba", "pa",  "hi", "bi",  "pi",  "fu", "bu", "pu", "he", "be", "pe", "ho", "bo",
    "po",                                                                             // ハ..ポ
    "ma", "mi", "mu",  "me", "mo",                                                    // マ..モ
    "ya", "ya", "yu",  "yu", "yo",  "yo",                                             // ャ..ヨ
    "ra", "ri", "ru",  "re", "ro",                                                    // ラ..ロ
    "wa", "wa", "i",   "e",  "o",   "n",   "vu", "ka", "ke", "va", "vi", "ve", "vo",  // ヮ..ヺ
};
// The table is indexed by code point minus `kFirst`, so one entry too many or too few would shift
// the readings after it. The range holds 90 characters.
static_assert(std::size(kReadings) == kLast - kFirst + 1);

bool is_vowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The vowel of a small kana that combines with the kana before it, or 0.
char combining_vowel(char32_t c) {
    // A nonzero result only marks a candidate; `combine` decides whether the pair really merges.
    switch (c) {
        case 0x30A1: return 'a';
        case 0x30A3: return 'i';
        case 0x30A5: return 'u';
        case 0x30A7: return 'e';
        case 0x30A9: return 'o';
        case 0x30E3: return 'a';
        case 0x30E5: return 'u';
        case 0x30E7: return 'o';
        case 0x30EE: return 'a';
        default: return 0;
    }
}

bool is_small_y(char32_t c) {
    return c == 0x30E3 || c == 0x30E5 || c == 0x30E7;
}

// The syllable of base reading `b` followed by small kana `small`, or empty
// when they do not combine.
std::string combine(std::string_view b, char32_t small, char v) {
    // `b` must not be empty, which holds for the table's readings.
    const char last = b.back();
    const std::string_view stem = b.substr(0, b.size() - 1);
    if (is_small_y(small)) {
        // These three drop the "i" without adding a "y": "shi" with a small ya is "sha", whereas
        // "ki" gives "kya" by the general rule below.
        if (b == "shi") return std::string("sh") + v;
        if (b == "chi") return std::string("ch") + v;
        if (b == "ji") return std::string("j") + v;
        if (last == 'i' || last == 'e' || last == 'u') return std::string(stem) + 'y' + v;
        return {};
    }
    // The small wa replaces the vowel with "wa": "ku" becomes "kwa".
    if (small == 0x30EE) {
        if (is_vowel(last)) return std::string(stem) + "wa";
        return {};
    }
    if (b == "i") return std::string("y") + v;
    if (b == "u") return std::string("w") + v;
    // The small vowel replaces the base's own: "fu" with a small a is "fa", "te" with a small i is
    // "ti". The reading "n" ends in no vowel, so it falls through and the two are read apart.
    if (is_vowel(last)) return std::string(stem) + v;
    return {};
}

void append_prolonged(std::string& out) {
    // Searches backwards past consonants and appends nothing if no vowel is found. After "ra" the
    // mark gives "raa".
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
        if (is_vowel(*it)) {
            out += *it;
            return;
        }
    }
}

}  // namespace

bool romanize_kana(std::string_view run, std::string& out) {
    std::vector<char32_t> chars;
    // Kana take three bytes each in UTF-8, so this is a close estimate of the count.
    chars.reserve(run.size() / 3 + 1);
    // Hiragana lie 0x60 below their katakana, so one shift lets both use the same table. Other
    // characters pass unchanged and are judged in the loop.
    for (const auto& c : utf8::decode(run))
        chars.push_back(c.cp >= 0x3041 && c.cp <= 0x3096 ? c.cp + 0x60 : c.cp);

    bool geminate = false;
    for (std::size_t i = 0; i < chars.size();) {
        const char32_t c = chars[i];
        if (c == kSmallTsu) {
            // Nothing is written yet, because the doubled letter depends on the next syllable. At
            // the end of a run the flag lapses without output.
            geminate = true;
            ++i;
            continue;
        }
        if (c == kProlonged) {
            append_prolonged(out);
            ++i;
            continue;
        }
        if (c < kFirst || c > kLast) return false;

        const std::string_view base = kReadings[c - kFirst];
        std::string syllable;
        if (i + 1 < chars.size()) {
            if (const char v = combining_vowel(chars[i + 1]))
                syllable = combine(base, chars[i + 1], v);
        }
        // Empty means no small kana followed or the pair did not merge; then one character is used
        // up and the next is read by itself.
        if (syllable.empty()) {
            syllable = base;
            i += 1;
        } else {
            i += 2;
        }
        if (geminate) {
            // A "ch" is doubled as "tch", giving "matcha"; other consonants repeat their first
            // letter, as in "kitte". Before a vowel nothing is added.
            if (syllable.starts_with("ch"))
                out += 't';
            else if (const char f = syllable.front();
                     ((f >= 'a' && f <= 'z') || (f >= 'A' && f <= 'Z')) && !is_vowel(f))
                out += f;
            geminate = false;
        }
        out += syllable;
    }
    return true;
}

}  // namespace zyv::romanize
