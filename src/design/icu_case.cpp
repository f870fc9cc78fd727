/*
 * Lower-cases through ICU's UTF-16 strings; the root locale keeps the result independent of the
 * user's language.
 */
#include "design/icu_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace zyv::design::icu {

std::string to_lower(std::string_view text) {
    auto s = ::icu::UnicodeString::fromUTF8(
        ::icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    s.toLower(::icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace zyv::design::icu
