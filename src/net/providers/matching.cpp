/*
 * Turns names into a comparable form and scores how well a candidate fits a query.
 * normalize_match_text is the base of everything here: fold_match_text adds ASCII folding to it,
 * and text_similarity compares the word sets of two normalised texts. match_score and
 * tag_match_score weight those similarities into a value from 0 to 1. The functions change no
 * shared state.
 */
#include "net/providers/matching.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "i18n/icu/icu.h"
#include "i18n/text_util.h"

namespace zyv::net {
namespace {

// The ASCII folding of U+00C0..U+017F; null for characters without a Latin
// base letter (×, ÷), which stay as they are.
const char* latin_fold(char32_t c) {
    if (c < 0xC0 || c > 0x17F) return nullptr;
    if (c <= 0xFF) {
        // Indexed by the distance from U+00C0, eight entries to a row: é, U+00E9, is entry 41 and
        // gives "e". An entry added or dropped would shift all that follow.
        static const char* const kLatin1[64] = {
            "a", "a", "a", "a", "a", "a", "ae", "c",
            "e", "e", "e", "e", "i", "i", "i",  "i",  // C0
            "d", "n", "o", "o", "o", "o", "o",  nullptr,
            "o", "u", "u", "u", "u", "y", "th", "ss",  // D0
            "a", "a", "a", "a", "a", "a", "ae", "c",
            "e", "e", "e", "e", "i", "i", "i",  "i",  // E0
            "d", "n", "o", "o", "o", "o", "o",  nullptr,
            "o", "u", "u", "u", "u", "y", "th", "y",  // F0
        };
        return kLatin1[c - 0xC0];
    }
    struct Range {
        char32_t first, last;
        const char* fold;
    };
    // The ranges join without gaps from U+0100 to U+017F, and the first one that holds the
    // character decides: ł, U+0142, gives "l".
    static constexpr Range kExtended[] = {
        {0x100, 0x105, "a"}, {0x106, 0x10D, "c"},  {0x10E, 0x111, "d"}, {0x112, 0x11B, "e"},
        {0x11C, 0x123, "g"}, {0x124, 0x127, "h"},  {0x128, 0x131, "i"}, {0x132, 0x133, "ij"},
        {0x134, 0x135, "j"}, {0x136, 0x138, "k"},  {0x139, 0x142, "l"}, {0x143, 0x14B, "n"},
        {0x14C, 0x151, "o"}, {0x152, 0x153, "oe"}, {0x154, 0x159, "r"}, {0x15A, 0x161, "s"},
        {0x162, 0x167, "t"}, {0x168, 0x173, "u"},  {0x174, 0x175, "w"}, {0x176, 0x178, "y"},
        {0x179, 0x17E, "z"}, {0x17F, 0x17F, "s"},
    };
    for (const auto& r : kExtended)
        if (c >= r.first && c <= r.last) return r.fold;
    return nullptr;
}

// The words are views into the text, so the string behind it must outlive the set. Words must be
// parted by single blanks, as normalize_match_text leaves them; a double blank would add an empty
// word.
std::set<std::string_view> word_set(std::string_view text) {
    std::set<std::string_view> words;
    while (!text.empty()) {
        const auto blank = text.find(' ');
        words.insert(text.substr(0, blank));
        // Has to come before remove_prefix: npos + 1 wraps to 0, which would remove nothing and
        // loop for ever.
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    return words;
}

}  // namespace

std::string normalize_match_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Starts as true so that leading punctuation writes no blank. "T.N.T." becomes "t n t " in the
    // loop, and the final step drops the last blank.
    bool separated = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // ASCII is handled without ICU and steps i by itself; for other characters next_code_point
        // moves i on.
        if (byte < 0x80) {
            ++i;
            const bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z');
            if (alnum || (byte >= 'A' && byte <= 'Z')) {
                out.push_back(byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : char(byte));
                separated = false;
            } else if (!separated) {
                out.push_back(' ');
                separated = true;
            }
            continue;
        }
        const char32_t c = i18n::text::next_code_point(text, i);
        if (i18n::icu::is_alphanumeric(c)) {
            out += i18n::icu::lowercase_code_point(c);
            separated = false;
        } else if (!separated) {
            out.push_back(' ');
            separated = true;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string fold_match_text(std::string_view text) {
    std::string normalized = normalize_match_text(text);
    if (std::all_of(normalized.begin(), normalized.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return normalized;
    std::string out;
    out.reserve(normalized.size());
    std::size_t i = 0;
    while (i < normalized.size()) {
        // Remembers where the character began, so one without a folding is copied with all its
        // bytes.
        const std::size_t start = i;
        const char32_t c = i18n::text::next_code_point(normalized, i);
        if (const char* fold = latin_fold(c))
            out += fold;
        else
            out.append(normalized, start, i - start);
    }
    return out;
}

float text_similarity(std::string_view a, std::string_view b) {
    // Kept as named strings because the word sets below point into them.
    const std::string na = normalize_match_text(a);
    const std::string nb = normalize_match_text(b);
    // Must precede the equality test, or two empty texts would count as a perfect match.
    if (na.empty() || nb.empty()) return 0.0f;
    if (na == nb) return 1.0f;
    const auto wa = word_set(na);
    const auto wb = word_set(nb);
    std::size_t common = 0;
    for (const auto w : wa) common += wb.count(w);
    // The size of the union. "Abbey Road" against "Abbey Road (Remastered)" shares 2 words out of
    // 2 + 3 - 2 = 3, which gives about 0.67.
    const std::size_t either = wa.size() + wb.size() - common;
    if (either == 0) return 0.0f;
    return static_cast<float>(common) / static_cast<float>(either);
}

float match_score(const TrackQuery& query, const CoverCandidate& candidate) {
    const std::string& reference = query.album.empty() ? query.title : query.album;
    const float t = text_similarity(reference, candidate.title);
    // Without a candidate artist the title alone decides, at full weight. An empty query artist
    // gets no such allowance: its similarity is 0, so the score stays at 0.6 or below.
    if (candidate.artist.empty()) return t;
    const float a = text_similarity(query.artist, candidate.artist);
    return std::clamp(0.6f * t + 0.4f * a, 0.0f, 1.0f);
}

float tag_match_score(const TrackQuery& query, std::string_view title, std::string_view artist,
                      std::string_view album, std::optional<double> duration) {
    const float title_part = 0.45f * text_similarity(query.title, title);
    const float artist_part = 0.3f * text_similarity(query.artist, artist);
    const float album_part =
        !query.album.empty() && !album.empty() ? 0.1f * text_similarity(query.album, album) : 0.05f;
    float duration_part = 0.075f;
    if (query.duration && duration) {
        const double d = std::abs(*query.duration - *duration);
        // Differences up to 2 s count as equal, then the value falls evenly to 0 at 12 s. At 7 s
        // it is 0.5, which gives 0.075, the same as an unknown duration.
        const double closeness = std::clamp(1.0 - std::max(0.0, d - 2.0) / 10.0, 0.0, 1.0);
        duration_part = 0.15f * static_cast<float>(closeness);
    }
    return std::clamp(title_part + artist_part + album_part + duration_part, 0.0f, 1.0f);
}

}  // namespace zyv::net
