/*
 * Lower-cases and filters UTF-8 text by Unicode properties, with plain ASCII handled without ICU;
 * the trim functions pass straight to the base white-space helpers.
 */
#include "library/unicode_text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/utf8.h"
#include "base/white_space.h"

namespace zyv::library {

std::string lower_full(std::string_view text) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string out;
    if (ascii) {
        out.assign(text);
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }
    // Non-ASCII text goes through UTF-16, and its length can change: İ (2 bytes) becomes i plus a
    // combining dot (3 bytes).
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    s.toLower(icu::Locale::getRoot());
    s.toUTF8String(out);
    return out;
}

bool is_alnum_cp(char32_t c) noexcept {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const auto cp = static_cast<UChar32>(c);
    if (u_hasBinaryProperty(cp, UCHAR_ALPHABETIC)) return true;
    const int8_t type = u_charType(cp);
    // Admits numbers that lack the Alphabetic property, such as ² (category No).
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

std::string alnum_only(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const base::utf8::Char c = base::utf8::decode(text, i);
        // Invalid bytes are dropped along with punctuation and spaces; i still moves on by c.size.
        if (c.valid && is_alnum_cp(c.cp)) out.append(text.substr(i, c.size));
        i += c.size;
    }
    return out;
}

std::string_view trim_start_unicode(std::string_view text) noexcept {
    return base::trim_start_white_space(text);
}

std::string_view trim_end_unicode(std::string_view text) noexcept {
    return base::trim_end_white_space(text);
}

}  // namespace zyv::library
