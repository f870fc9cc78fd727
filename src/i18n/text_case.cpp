/*
 * Upper-cases text through the icu helpers and tests typed text against word starts, stepping by
 * code point so that no character is split.
 */
#include "i18n/text_case.h"

#include <cstring>

#include "base/utf8.h"
#include "i18n/icu/icu.h"
#include "i18n/text_util.h"

namespace zyv::i18n {
namespace {

char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// Reads b at every index of a, so b must be at least as long; the caller passes two texts of equal
// length.
bool equal_ascii_case(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

}  // namespace

std::string to_upper(std::string_view text) {
    return icu::uppercase(text);
}

std::string upper_first(std::string_view text) {
    if (text.empty()) return {};
    std::size_t i = 0;
    // Moves i past the first character, so i is then its length in bytes: 2 for "é".
    text::next_code_point(text, i);
    std::string out = icu::uppercase(text.substr(0, i));
    out.append(text.substr(i));
    return out;
}

bool word_start_match(std::string_view text, std::string_view typed) {
    if (text.empty()) return false;
    if (typed.empty()) return true;
    bool word_start = true;
    for (std::size_t i = 0; i < text.size();) {
        if (word_start && text.size() - i >= typed.size()) {
            const std::size_t end = i + typed.size();
            // Both ends of the slice must fall on character boundaries.
            const bool boundary = base::utf8::floor_boundary(text, end) == end;
            if (boundary && equal_ascii_case(text.substr(i, typed.size()), typed)) return true;
        }
        const char32_t c = text::next_code_point(text, i);
        // Applies to the next position: in "a-ha" the "-" makes "h" a word start, so "HA" matches
        // there.
        word_start = !icu::is_alphanumeric(c);
    }
    return false;
}

}  // namespace zyv::i18n
