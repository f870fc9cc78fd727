/*
 * Trims Unicode white space from the start, then from the end.
 */
#include "library/text_trim.h"

#include "library/unicode_text.h"

namespace zyv::library {

std::string_view trim_unicode(std::string_view text) noexcept {
    return trim_end_unicode(trim_start_unicode(text));
}

}  // namespace zyv::library
