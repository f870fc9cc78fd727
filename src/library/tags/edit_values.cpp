/*
 * Turns gains, peaks, ratings and genres into the text that tags store, reads typed ratings back,
 * and packs values into edits. The helpers share no state. In an edit the absent value is
 * meaningful: it asks for removal, which is how replaygain_edits passes on missing numbers.
 */
#include "library/tags/edit_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "library/genre/genre_split.h"
#include "library/tags/text_parse.h"
#include "library/text_trim.h"

namespace zyv::library {

std::vector<TagEdit> replaygain_edits(std::optional<float> track_gain,
                                      std::optional<float> track_peak,
                                      std::optional<float> album_gain,
                                      std::optional<float> album_peak) {
    // NaN and infinity are treated like a missing value, so they clear the field instead of being
    // written as text.
    auto gain = [](std::optional<float> v) -> std::optional<std::string> {
        if (!v || !std::isfinite(*v)) return std::nullopt;
        // fmt, not printf: the tag takes a point under any LC_NUMERIC.
        return fmt::format("{:+.2f} dB", static_cast<double>(*v));
    };
    auto peak = [](std::optional<float> v) -> std::optional<std::string> {
        if (!v || !std::isfinite(*v)) return std::nullopt;
        return fmt::format("{:.6f}", static_cast<double>(*v));
    };
    auto edit = [](GainField k, std::optional<std::string> text) {
        TagEdit e;
        e.field.kind = TagFieldKind::ReplayGain;
        e.field.gain = k;
        e.value = std::move(text);
        return e;
    };
    return {
        edit(GainField::TrackDb, gain(track_gain)), edit(GainField::TrackPeak, peak(track_peak)),
        edit(GainField::AlbumDb, gain(album_gain)), edit(GainField::AlbumPeak, peak(album_peak))};
}

std::string rating_stars_text(std::uint8_t rating) {
    // Adding 10 rounds to the nearest star: 50 gives 60 / 20 = 3 and 90 gives 5. Rating 0 would
    // still become one star through the clamp, so callers must treat zero as "no rating"
    // beforehand.
    const int n = std::clamp((int{rating} + 10) / 20, 1, 5);
    return "|" + std::to_string(n) + "|0";
}

std::string tenths_to_string(std::uint8_t v) {
    const int q = v / 10, r = v % 10;
    return r == 0 ? std::to_string(q) : std::to_string(q) + "." + std::to_string(r);
}

std::optional<std::uint8_t> parse_tenths(std::string_view text) {
    const std::string trimmed(trim_unicode(text));
    if (trimmed.empty()) return std::nullopt;
    // strtof with the C locale's point, as ratings are typed with one.
    std::istringstream in(trimmed);
    in.imbue(std::locale::classic());
    float v = 0;
    in >> v;
    // The eof test refuses trailing text such as "7.5x". The upper bound of 10 keeps the result at
    // 100 or less, which fits the byte.
    if (in.fail() || !in.eof() || !std::isfinite(v) || v < 0 || v > 10) return std::nullopt;
    // lround takes halves away from zero: 7.25 becomes 72.5 and then 73.
    return std::uint8_t(std::lround(v * 10.0f));
}

std::string join_genres(std::string_view value) {
    std::string out;
    GenreSplit split = split_genres(value);
    while (auto name = next_genre(split)) {
        if (!out.empty()) out += "; ";
        out += *name;
    }
    return out;
}

void apply_unknown_edits(GenericTag& tag, std::span<const TagEdit> edits) {
    for (const TagEdit& e : edits) {
        // Removals are skipped because mpeg_apply has already dropped the frames with that key
        // before it splits the tag.
        if (e.field.kind != TagFieldKind::Unknown || !e.value) continue;
        if (const auto item = item_for_key(e.field.key, TagFormat::Id3v2)) tag.set(*item, *e.value);
    }
}

std::string field_debug_name(const TagField& f) {
    // Indexed by the numeric value of TagFieldKind, so the order must follow the enum; a new kind
    // needs its name at the same position.
    static constexpr const char* names[] = {
        "Title",     "Artist",     "Album",           "AlbumArtist", "Genre",
        "Year",      "TrackNo",    "DiscNo",          "Comment",     "Composer",
        "TitleSort", "ArtistSort", "AlbumArtistSort", "AlbumSort",   "Lyrics",
        "Rating",    "ReplayGain", "Custom",          "Unknown"};
    const std::string name = names[static_cast<std::size_t>(f.kind)];
    if (f.kind == TagFieldKind::ReplayGain) {
        static constexpr const char* gains[] = {"TrackDb", "TrackPeak", "AlbumDb", "AlbumPeak"};
        return name + "(" + gains[static_cast<std::size_t>(f.gain)] + ")";
    }
    // substr(4) cuts the first four characters of the debug text, leaving the parenthesised key;
    // it would throw on a shorter text.
    if (f.kind == TagFieldKind::Custom || f.kind == TagFieldKind::Unknown)
        return name + debug_text(f.key).substr(4);
    return name;
}

}  // namespace zyv::library
