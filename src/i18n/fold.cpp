/*
 * Folds text into a search key in three passes, each over the result of the one before.
 */
#include "i18n/fold.h"

#include "i18n/icu/icu.h"
#include "i18n/text_util.h"

namespace zyv::i18n {

std::string fold_for_search(std::string_view text) {
    std::string lower = icu::lowercase(text);
    std::string sharp;
    sharp.reserve(lower.size());
    for (std::size_t i = 0; i < lower.size();) {
        char32_t c = text::next_code_point(lower, i);
        if (c == U'ß')
            sharp += "ss";
        else
            text::append_utf8(sharp, c);
    }
    // Marks can be dropped only once they stand apart: "é" must first become "e" plus U+0301, of
    // which only "e" stays.
    std::string decomposed = icu::decompose(sharp);
    std::string out;
    out.reserve(decomposed.size());
    for (std::size_t i = 0; i < decomposed.size();) {
        char32_t c = text::next_code_point(decomposed, i);
        if (!icu::is_nonspacing_mark(c)) text::append_utf8(out, c);
    }
    return out;
}

}  // namespace zyv::i18n
