/*
 * Forwards to the base UTF-8 and white-space helpers, so this module decodes and trims by the same
 * rules as they do.
 */
#include "i18n/text_util.h"

#include "base/utf8.h"
#include "base/white_space.h"

namespace zyv::i18n::text {

// Moves i by the decoded size, so repeated calls walk the text.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    const base::utf8::Char c = base::utf8::decode(s, i);
    i += c.size;
    return c.cp;
}

void append_utf8(std::string& out, char32_t cp) {
    base::utf8::append(out, cp);
}

bool is_white_space(char32_t c) {
    return base::is_white_space(c);
}

std::string_view trim(std::string_view s) {
    return base::trim_white_space(s);
}

std::size_t count_code_points(std::string_view s) {
    return base::utf8::count(s);
}

}  // namespace zyv::i18n::text
