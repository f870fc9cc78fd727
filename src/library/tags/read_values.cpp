/*
 * Derives row values (genre text, gains, peaks, tempo and year) from generic tag items or their
 * text. Text that does not fit the expected form or range gives an empty result rather than a
 * guess, so callers can try another source or a default.
 */
#include "library/tags/read_values.h"

#include <cmath>

#include "library/genre/genre_split.h"
#include "library/tags/text_parse.h"

namespace zyv::library {

std::string tag_genre_text(const GenericTag& tag) {
    std::string out;
    for (const auto& it : tag.items) {
        if (it.key != ItemKey::Genre || it.kind != GenericItem::Text) continue;
        GenreSplit split = split_genres(it.text);
        // One item may hold several genres; all names from all items end up in one list, such as
        // "Rock; Jazz".
        while (auto name = next_genre(split)) {
            if (!out.empty()) out += "; ";
            out += *name;
        }
    }
    return out;
}

namespace {

std::optional<float> peak(const GenericTag& tag, ItemKey key) {
    const auto t = tag.first_text(key);
    if (!t) return std::nullopt;
    const auto v = parse_float(trim_ascii(*t));
    // A peak of 0 or below counts as absent, and the finite test also shuts out NaN.
    if (!v || !std::isfinite(*v) || !(*v > 0)) return std::nullopt;
    return v;
}

std::optional<float> gain(const GenericTag& tag, ItemKey key) {
    const auto t = tag.first_text(key);
    if (!t) return std::nullopt;
    return parse_gain_text(*t);
}

}  // namespace

TagGains replaygain_from_tag(const GenericTag& tag) {
    return {gain(tag, ItemKey::ReplayGainTrackGain), peak(tag, ItemKey::ReplayGainTrackPeak),
            gain(tag, ItemKey::ReplayGainAlbumGain), peak(tag, ItemKey::ReplayGainAlbumPeak)};
}

std::optional<float> parse_gain_text(std::string_view text) {
    text = trim_ascii(text);
    std::size_t n = 0;
    // Takes the leading run of number characters, so "-6.5 dB" is parsed as "-6.5".
    while (n < text.size() && ((text[n] >= '0' && text[n] <= '9') || text[n] == '+' ||
                               text[n] == '-' || text[n] == '.'))
        ++n;
    // A decimal comma is refused, since "-6,5 dB" would otherwise pass as -6.
    if (n < text.size() && text[n] == ',') return std::nullopt;
    const auto v = parse_float(trim_ascii(text.substr(0, n)));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<float> r128_to_replaygain(std::string_view text) {
    text = trim_ascii(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One sign was removed above, so a further plus is an error, as is a sign with no digits.
    if (text.empty() || text.front() == '+') return std::nullopt;
    // The negative limit is one higher so that the lowest 32-bit value is accepted; negating in 64
    // bits keeps it from overflowing.
    const auto mag = parse_unsigned(text, negative ? 2147483648ULL : 2147483647ULL);
    if (!mag) return std::nullopt;
    const auto v = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*mag)
                                                      : static_cast<std::int64_t>(*mag));
    // The stored integer counts 1/256 dB steps, and 5 dB moves it from the R128 reference of -23
    // LUFS to ReplayGain's -18. So "-512" gives -2 + 5 = 3.
    return static_cast<float>(v) * 0.00390625f + 5.0f;
}

std::optional<float> bpm_from_tag(const GenericTag& tag) {
    // The integer field is tried first; a value outside 40..300 there does not stop the other
    // field from being used.
    for (ItemKey key : {ItemKey::IntegerBpm, ItemKey::Bpm}) {
        const auto t = tag.first_text(key);
        if (!t) continue;
        const auto v = parse_float(trim_ascii(*t));
        if (v && std::isfinite(*v) && *v >= 40 && *v <= 300) return v;
    }
    return std::nullopt;
}

// "2004" and "2004-05-01" both give 2004, while "2004/05" gives none. After the year only the
// characters are checked, not whether month and day exist.
std::optional<std::uint16_t> date_year(std::string_view s) {
    if (s.size() < 4) return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (s[static_cast<std::size_t>(i)] < '0' || s[static_cast<std::size_t>(i)] > '9')
            return std::nullopt;
    const auto rest = s.substr(4);
    if (!rest.empty()) {
        // Month, day and time follow as -MM, -DD, THH:MM:SS; anything else is no date.
        if (rest.front() != '-') return std::nullopt;
        for (char c : rest)
            if (!((c >= '0' && c <= '9') || c == '-' || c == 'T' || c == ':' || c == '.' ||
                  c == 'Z' || c == '+'))
                return std::nullopt;
    }
    return static_cast<std::uint16_t>((s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 +
                                      (s[3] - '0'));
}

}  // namespace zyv::library
