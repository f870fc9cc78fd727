#pragma once
// UTF-8, walked and checked in one place. Well-formed means what Unicode and
// ICU's U8_* macros mean: no overlong form, no surrogate, nothing past
// U+10FFFF, no cut-off sequence. An ill-formed stretch is parted as ICU parts
// it (the "maximal subpart": the longest start of a valid sequence, else one
// byte), so forward and backward walks, the replacement count and every
// reader of the program agree with ICU and with each other.
//
// What a caller does with ill-formed bytes is its own: refuse the text,
// replace each stretch with U+FFFD, stop before the first one, or keep the
// bytes as they are (walking with `decode` and copying the input).
// Pure functions on the caller's bytes; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyv::base::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// One character of a text, or one ill-formed stretch of it.
struct Char {
    /// The code point; U+FFFD for an ill-formed stretch.
    char32_t cp = kReplacement;
    /// The bytes it takes, 1 to 4.
    std::size_t size = 1;
    bool valid = false;
};

/// The character that starts at byte `at` (`at` < `text.size()`).
Char decode(std::string_view text, std::size_t at) noexcept;

/// The character that ends at byte `end` (0 < `end` ≤ `text.size()`), parted
/// as a forward walk parts the text (`end` must be where one character ends).
Char decode_before(std::string_view text, std::size_t end) noexcept;

/// What a reader does with ill-formed UTF-8.
enum class Invalid : std::uint8_t {
    refuse,   // the whole text is refused
    replace,  // each ill-formed stretch becomes one U+FFFD
    stop,     // the text ends before the first ill-formed stretch
};

/// `bytes` as text by `policy`; none only when `refuse` meets a bad stretch.
std::optional<std::string> text(std::string_view bytes, Invalid policy);

/// Whether all of `bytes` is well-formed.
bool is_valid(std::string_view bytes) noexcept;

/// How many bytes lead up to the first ill-formed stretch (all when none).
std::size_t valid_prefix(std::string_view bytes) noexcept;

/// `text(bytes, Invalid::replace)`, never refused.
std::string lossy(std::string_view bytes);

/// Appends the encoding of `cp`; a surrogate or a value past U+10FFFF, which
/// have none, appends U+FFFD.
void append(std::string& out, char32_t cp);

/// The encoding of `cp` (U+FFFD's for a surrogate or past U+10FFFF).
std::string encode(char32_t cp);

/// Whether a byte continues a sequence (10xxxxxx), as ICU's U8_IS_TRAIL.
constexpr bool is_trail(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Whether a byte may start a sequence of two to four bytes (C2 to F4), as
/// ICU's U8_IS_LEAD.
constexpr bool is_lead(char byte) noexcept {
    return static_cast<unsigned char>(static_cast<unsigned char>(byte) - 0xC2) <= 0x32;
}

/// The start of the character that holds byte `at` (`at` ≤ `text.size()`;
/// the end stays the end): where a text cut to a byte budget ends.
std::size_t floor_boundary(std::string_view text, std::size_t at) noexcept;

/// The end of the character that holds byte `at`, or `at` when a character
/// starts there: where a text's tail kept to a byte budget starts.
std::size_t ceil_boundary(std::string_view text, std::size_t at) noexcept;

/// The number of characters, each ill-formed stretch counted as one.
std::size_t count(std::string_view text) noexcept;

}  // namespace zyv::base::utf8
