#pragma once
// The file-name filter that path consumers hand to the pattern renderer, as the
// settings store provides it, for the tests of this module.

#include <string>
#include <string_view>

#include "i18n/text_util.h"

namespace zyv::i18n::testing {

inline std::string safe_file_stem(std::string_view value, std::string_view fallback) {
    std::string replaced;
    for (std::size_t i = 0; i < value.size();) {
        char32_t c = text::next_code_point(value, i);
        bool bad = c == U'"' || c == U'*' || c == U'/' || c == U':' || c == U'<' || c == U'>' ||
                   c == U'?' || c == U'\\' || c == U'|' || c <= 0x1F || (c >= 0x7F && c <= 0x9F);
        text::append_utf8(replaced, bad ? U' ' : c);
    }
    std::string_view s = replaced;
    for (std::size_t before = s.size() + 1; s.size() != before;) {
        before = s.size();
        s = text::trim(s);
        while (!s.empty() && s.front() == '.') s.remove_prefix(1);
        while (!s.empty() && s.back() == '.') s.remove_suffix(1);
    }
    return s.empty() ? std::string(fallback) : std::string(s);
}

}  // namespace zyv::i18n::testing
