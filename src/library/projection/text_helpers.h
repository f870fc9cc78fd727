#pragma once
// Small text helpers of the library: short substring tests, ASCII lower-casing, nonspacing-mark
// removal, leading digits, quote stripping, full Unicode
// lower-casing and white space.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zyv::library {

/// Whether every byte is below 0x80.
bool is_ascii(std::string_view text) noexcept;

/// Whether `hay` holds `needle` (an empty needle is in every text), for
/// short texts: memchr on the needle's first byte, then memcmp. Cheaper than
/// memmem, whose set-up cost dominates on texts of a few dozen bytes.
inline bool short_contains(std::string_view hay, std::string_view needle) noexcept {
    if (needle.empty()) return true;
    if (needle.size() > hay.size()) return false;
    const char* at = hay.data();
    const char* last = hay.data() + (hay.size() - needle.size());
    while (at <= last) {
        at = static_cast<const char*>(
            std::memchr(at, needle.front(), static_cast<std::size_t>(last - at) + 1));
        if (!at) return false;
        if (std::memcmp(at + 1, needle.data() + 1, needle.size() - 1) == 0) return true;
        ++at;
    }
    return false;
}

/// Appends `ascii` to `out` with A-Z turned into a-z; other bytes unchanged.
void append_ascii_lowercase(std::string& out, std::string_view ascii);

/// The text without characters of General_Category Mn (Mc and Me stay).
/// Invalid UTF-8 sequences are kept as they are.
std::string strip_nonspacing_marks(std::string_view text);

/// The run of ASCII digits at the start of `text`, possibly empty.
std::string_view leading_digits(std::string_view text) noexcept;

/// A copy of `text` without any '"'.
std::string strip_quotes(std::string_view text);

/// Full Unicode lower-case mapping (root locale); invalid bytes become U+FFFD.
/// Pure ASCII takes a table-free path.
std::string lower_text(std::string_view text);

/// Unicode White_Space.
bool is_white_space(char32_t c) noexcept;

/// `text` without White_Space at either end.
std::string_view trim_white_space(std::string_view text) noexcept;

/// Decodes one UTF-8 character at `pos` and advances `pos`; an ill-formed
/// stretch gives U+FFFD (base/utf8.h).
char32_t next_code_point(std::string_view text, std::size_t& pos) noexcept;

/// Decimal text of `value` (0 gives "0"), from a table built once per process.
std::string_view number_text(std::uint16_t value);

/// Text converted lossily: invalid UTF-8 sequences become U+FFFD.
std::string lossy_utf8(std::string_view bytes);

}  // namespace zyv::library
