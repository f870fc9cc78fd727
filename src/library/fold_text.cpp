#include "library/fold_text.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/utf8.h"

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

// Code points whose folds a thread keeps.
constexpr std::size_t kKeptFolds = 1 << 16;

// What one code point folds to when it folds alone the way it would inside
// any text; `whole` when only the text's own fold is right for it: a capital
// sigma lowers by its neighbours, and a combining character that is not a
// non-spacing mark survives the fold but may be reordered with its
// neighbours' marks by the decomposition.
struct PointFold {
    bool whole = false;
    std::string bytes;
};

PointFold fold_point(UChar32 c) {
    if (c == 0x03A3) return {true, {}};
    std::string utf8;
    icu::UnicodeString(c).toUTF8String(utf8);
    PointFold f{false, fold_full(utf8)};
    icu::UnicodeString lowered(c);
    lowered.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* n = nfd();
    const icu::UnicodeString d = n ? n->normalize(lowered, status) : lowered;
    if (U_FAILURE(status)) return {true, {}};
    for (int32_t i = 0; i < d.length();) {
        const UChar32 m = d.char32At(i);
        if (u_getCombiningClass(m) != 0 && u_charType(m) != U_NON_SPACING_MARK) return {true, {}};
        i += U16_LENGTH(m);
    }
    return f;
}

}  // namespace

void fold_text_append(std::string& out, std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        // Texts are folded code point by code point, each code point's fold
        // kept per thread: the whole-text fold goes through UTF-16 and a
        // normaliser for every text, and was most of a library load's folding.
        thread_local std::unordered_map<UChar32, PointFold> folds;
        const std::size_t start = out.size();
        auto whole = [&] {
            out.resize(start);
            out += fold_text_whole(text);
        };
        for (std::size_t i = 0; i < text.size();) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                const char c = text[i++];
                out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
                continue;
            }
            const base::utf8::Char decoded = base::utf8::decode(text, i);
            if (!decoded.valid) return whole();  // bad bytes: the whole fold replaces them
            i += decoded.size;
            const auto c = static_cast<UChar32>(decoded.cp);
            auto it = folds.find(c);
            if (it == folds.end()) {
                // Bounded, should a text run through most of Unicode.
                if (folds.size() >= kKeptFolds) {
                    const PointFold f = fold_point(c);
                    if (f.whole) return whole();
                    out += f.bytes;
                    continue;
                }
                it = folds.emplace(c, fold_point(c)).first;
            }
            if (it->second.whole) return whole();
            out += it->second.bytes;
        }
        return;
    }
    const std::size_t base = out.size();
    out.append(text);
    for (std::size_t i = base; i < out.size(); ++i) {
        char& c = out[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

std::string fold_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    fold_text_append(out, text);
    return out;
}

std::string fold_text_whole(std::string_view text) {
    return fold_full(text);
}

}  // namespace zyv::library
