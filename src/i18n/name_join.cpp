/*
 * Joins two outside names into one line, wrapping both in direction isolates as soon as either
 * holds a right-to-left character.
 */
#include "i18n/name_join.h"

#include "i18n/icu/icu.h"
#include "i18n/text_util.h"

namespace zyv::i18n {

bool holds_right_to_left(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (icu::is_right_to_left(text::next_code_point(text, i))) return true;
    return false;
}

std::string join_names(std::string_view first, std::string_view second,
                       std::string_view separator) {
    // With one name missing the separator is dropped too; two empty names give an empty string.
    if (first.empty() || second.empty()) return std::string(first.empty() ? second : first);
    std::string out;
    if (!holds_right_to_left(first) && !holds_right_to_left(second)) {
        out.append(first).append(separator).append(second);
        return out;
    }
    constexpr std::string_view kOpen = "\u2068", kClose = "\u2069";
    // The separator stays outside both isolates, so it follows the line's direction and not a
    // name's.
    out.append(kOpen).append(first).append(kClose).append(separator);
    out.append(kOpen).append(second).append(kClose);
    return out;
}

}  // namespace zyv::i18n
