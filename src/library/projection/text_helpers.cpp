/*
 * Provides the byte-level and Unicode text operations that pool keys and other library texts are
 * built from. ASCII input is handled byte by byte, ICU supplies character types and full
 * lower-casing, and decoding and white space go to the base helpers. Functions returning a view of
 * their input allocate nothing and depend on the caller's text staying alive.
 */
#include "library/projection/text_helpers.h"

#include <mutex>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/utf8.h"
#include "base/white_space.h"
#include "library/projection/string_arena.h"

namespace zyv::library {

bool is_ascii(std::string_view text) noexcept {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

void append_ascii_lowercase(std::string& out, std::string_view ascii) {
    // Only the appended part is lower-cased; what `out` held before stays as it was.
    const std::size_t start = out.size();
    out.append(ascii);
    for (std::size_t i = start; i < out.size(); ++i) {
        char& c = out[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

std::string strip_nonspacing_marks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const base::utf8::Char c = base::utf8::decode(text, i);
        // The text is not decomposed first: "e" followed by U+0301 loses the accent, while the
        // single character U+00E9 stays whole.
        if (!c.valid || u_charType(UChar32(c.cp)) != U_NON_SPACING_MARK)
            out.append(text.substr(i, c.size));
        i += c.size;
    }
    return out;
}

std::string_view leading_digits(std::string_view text) noexcept {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return text.substr(0, n);
}

std::string strip_quotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out.push_back(c);
    return out;
}

std::string lower_text(std::string_view text) {
    if (is_ascii(text)) {
        std::string out;
        append_ascii_lowercase(out, text);
        return out;
    }
    auto s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    // The root locale keeps keys the same on every system; under Turkish rules "I" would not
    // become "i".
    s.toLower(icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

bool is_white_space(char32_t c) noexcept {
    return base::is_white_space(c);
}

char32_t next_code_point(std::string_view text, std::size_t& pos) noexcept {
    const base::utf8::Char c = base::utf8::decode(text, pos);
    pos += c.size;
    return c.cp;
}

std::string_view trim_white_space(std::string_view text) noexcept {
    return base::trim_white_space(text);
}

std::string_view number_text(std::uint16_t value) {
    // The static is initialised once even when threads race for it, and the returned views stay
    // good because the table is not changed afterwards.
    static const StringArena table = [] {
        StringArena a;
        arena_reserve(a, 65536, 65536 * 5);
        // The counter is wider than 16 bits because a 16-bit one would wrap at 65535 and never end
        // the loop. Five bytes per number suffice, "65535" being the longest.
        for (std::uint32_t i = 0; i <= 65535; ++i) arena_push(a, std::to_string(i));
        return a;
    }();
    return arena_str(table, value);
}

std::string lossy_utf8(std::string_view bytes) {
    return base::utf8::lossy(bytes);
}

}  // namespace zyv::library
