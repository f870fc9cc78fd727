#pragma once
// Comparing names that are ASCII by convention (file extensions, tag keys,
// field prefixes), where locale-aware folding would be wrong and slow.

#include <cstddef>
#include <string>
#include <string_view>

namespace zyv::base {

/// Equal but for the case of the ASCII letters; other bytes must match as
/// they are.
inline constexpr bool ascii_iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

/// `text` with its ASCII letters in lower case; every other byte as it is.
inline std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

}  // namespace zyv::base
