#pragma once
// The escapes of the quoted debug form that error messages show a text in:
// a short escape for a quote, a backslash, a newline, a return and a tab, and
// `\u{hex}` for a character a caller would rather not print. Which characters
// take the long form is each caller's choice.

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zyv::base {

/// The short escape of `c`; empty when it has none.
inline std::string_view short_escape(char32_t c) {
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return {};
    }
}

/// `\u{hex}` for `c`, in lower-case hex without leading zeros.
inline std::string unicode_escape(char32_t c) {
    return fmt::format("\\u{{{:x}}}", std::uint32_t(c));
}

}  // namespace zyv::base
