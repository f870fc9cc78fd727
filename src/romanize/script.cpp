/*
 * Sorts code points into script classes by fixed ranges and answers questions about whole texts on
 * top of that. script_flags skips ASCII text in bulk and otherwise classifies each character,
 * while the yes-or-no tests share any_char, which stops at the first match. The functions hold no
 * state.
 */
#include "romanize/script.h"

#include <cstdint>
#include <cstring>

#include "romanize/utf8.h"

namespace zyv::romanize {
namespace {

bool is_kana(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

bool is_iteration_mark(char32_t c) {
    return c == 0x3005 || c == 0x303B;
}

bool is_ideograph(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F) || c == 0x3007;
}

bool is_han(char32_t c) {
    return is_ideograph(c) || is_iteration_mark(c);
}

// Characters that romanize passes through or maps to ASCII. A code point added here without a case
// in append_neutral is copied as it is.
bool is_neutral(char32_t c) {
    if (c <= 0x7F) return true;
    if (c >= 0xA0 && c <= 0x2AF) return true;
    if (c >= 0x300 && c <= 0x36F) return true;
    if (c >= 0x1E00 && c <= 0x1EFF) return true;
    if (c >= 0x2000 && c <= 0x2BFF) return true;
    if (c >= 0x3000 && c <= 0x3002) return true;
    if (c >= 0x3008 && c <= 0x3011) return true;
    if (c == 0x3014 || c == 0x3015 || c == 0x301C || c == 0x30FB) return true;
    return c >= 0xFF01 && c <= 0xFF5E;
}

// A byte of a non-ASCII character has its top bit set, so testing that bit suffices. The three
// loops take ever smaller steps: 75 bytes are read as one block of 64, one word of 8 and 3 single
// bytes.
bool all_ascii(std::string_view text) {
    const char* p = text.data();
    std::size_t n = text.size();
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    while (n >= 64) {
        std::uint64_t w[8];
        // Copying with memcpy avoids an unaligned read, as a string_view may start at any address.
        std::memcpy(w, p, 64);
        // OR-ing the eight words lets one branch cover all 64 bytes.
        if (((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) & kHigh) != 0) return false;
        p += 64, n -= 64;
    }
    while (n >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (w & kHigh) return false;
        p += 8, n -= 8;
    }
    for (; n > 0; ++p, --n)
        if (static_cast<unsigned char>(*p) & 0x80) return false;
    return true;
}

template <class F>
bool any_char(std::string_view text, F&& pred) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = utf8::decode_at(text, pos);
        if (pred(c.cp)) return true;
        pos += c.length;
    }
    return false;
}

}  // namespace

// The ranges do not overlap, and whatever none of them holds is Foreign, such as half-width
// katakana or single Hangul jamo. The middle dot 0x30FB sits between two kana ranges but is
// Neutral.
ScriptClass script_class(char32_t c) {
    if (c >= 0x3041 && c <= 0x3096) return ScriptClass::Kana;
    if ((c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC) return ScriptClass::Kana;
    if (c >= 0xAC00 && c <= 0xD7A3) return ScriptClass::Hangul;
    if (is_han(c)) return ScriptClass::Han;
    if (is_neutral(c)) return ScriptClass::Neutral;
    return ScriptClass::Foreign;
}

void script_flags(std::string_view text, ScriptFlags& flags) {
    // ASCII is Neutral throughout and could raise no flag.
    if (all_ascii(text)) return;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = utf8::decode_at(text, pos);
        pos += c.length;
        switch (script_class(c.cp)) {
            case ScriptClass::Kana: flags.kana = true; break;
            case ScriptClass::Hangul: flags.hangul = true; break;
            case ScriptClass::Han: flags.han = true; break;
            default: break;
        }
    }
}

bool has_han(std::string_view text, bool japanese) {
    // An iteration mark repeats the character before it: only a Japanese reading knows it.
    return any_char(text, [japanese](char32_t c) {
        return is_ideograph(c) || (japanese && is_iteration_mark(c));
    });
}

bool has_kana(std::string_view text) {
    return any_char(text, is_kana);
}

bool needs_dictionary(std::string_view text, bool han_as_japanese) {
    // Han without kana is read as Chinese unless the caller says otherwise, and pinyin needs no
    // dictionary.
    if (!han_as_japanese && !has_kana(text)) return false;
    // Iteration marks count here, unlike in has_han without japanese. Text of kana alone gives
    // false.
    return any_char(text, is_han);
}

}  // namespace zyv::romanize
