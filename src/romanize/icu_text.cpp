/*
 * Looks up the lowercase property and the upper-case form of single characters through ICU.
 */
#include "romanize/icu_text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace zyv::romanize::icu {

bool is_lowercase(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}

std::string to_upper(char32_t c) {
    ::icu::UnicodeString s(static_cast<UChar32>(c));
    // The root locale keeps the result independent of the user's language; Turkish rules, for
    // instance, would turn "i" into a dotted capital.
    s.toUpper(::icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace zyv::romanize::icu
