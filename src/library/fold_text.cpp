#include "library/fold_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace zyv::library {
namespace {

const icu::Normalizer2* nfd() {
    // ICU builds the instance once and hands out a shared pointer afterwards.
    static const icu::Normalizer2* instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* n = icu::Normalizer2::getNFDInstance(status);
        return U_SUCCESS(status) ? n : nullptr;
    }();
    return instance;
}

std::string fold_full(std::string_view text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale keeps the mapping language-neutral (no Turkish dotless i).
    s.toLower(icu::Locale::getRoot());
    s.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x00DF)),
                     icu::UnicodeString(u"ss"));
    if (const icu::Normalizer2* n = nfd()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString d = n->normalize(s, status);
        if (U_SUCCESS(status)) s = std::move(d);
    }
    icu::UnicodeString kept;
    kept.getBuffer(s.length());
    kept.releaseBuffer(0);
    for (int32_t i = 0; i < s.length();) {
        const UChar32 c = s.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) kept.append(c);
        i += U16_LENGTH(c);
    }
    std::string out;
    kept.toUTF8String(out);
    return out;
}

}  // namespace

std::string fold_text(std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return fold_full(text);
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace zyv::library
