/*
 * Derives column lookups, header columns, sort marks and preset layouts from one constant table of
 * columns. Translated labels are the one part that varies, so they are built once per locale under
 * a lock and then only read. A saved layout is matched against the catalogue by key to give the
 * header columns, whose marks can later be changed in place. Group headers follow a separate path:
 * saved pieces or defaults become a layout, from which the drawn lines and the line count are
 * worked out.
 */
#include "panels/library/columns/column_catalog.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "core/store/live_settings.h"
#include "i18n/locales.h"
#include "i18n/messages.h"

namespace zyv::panels::library::columns {
namespace {

// One column as constant data. It holds a message id instead of a label, so the same table serves
// each locale.
struct Row {
    std::string_view key;
    std::string_view label_id;  // empty: the literal "#"
    float width;
    // None doesn't settle whether a column can sort: "similar" has none here, yet column_sortable
    // accepts it.
    std::optional<SortColumn> sort;
    bool right;
    bool shown;
};

using S = SortColumn;
constexpr std::optional<SortColumn> kNone = std::nullopt;

// The order here is the catalogue's order and also that of the default layout, which takes the
// rows marked as shown: track, title, artist, album, bitrate, duration, rating. The row count must
// equal the size of Entries, since both are walked with the same index.
const std::array<Row, 26> kRows = {{
    {"cover", "columns-cover", 36, kNone, false, false},
    {"track", "", 44, S::TrackNo, true, true},
    {"title", "info-item-title", 420, S::Title, false, true},
    {"title_sort", "columns-title-sort", 420, S::TitleSort, false, false},
    {"artist", "head-piece-artist", 220, S::Artist, false, true},
    {"artist_sort", "columns-artist-sort", 220, S::ArtistSort, false, false},
    {"album_artist", "filter-field-album-artist", 220, S::AlbumArtist, false, false},
    {"album_artist_sort", "columns-album-artist-sort", 220, S::AlbumArtistSort, false, false},
    {"album", "head-piece-album", 220, S::Album, false, true},
    {"album_sort", "columns-album-sort", 220, S::AlbumSort, false, false},
    {"genre", "head-piece-genre", 140, S::Genre, false, false},
    {"comment", "metadata-field-comment", 220, S::Comment, false, false},
    {"year", "head-piece-year", 56, S::Year, true, false},
    {"codec", "columns-codec", 64, S::Codec, false, false},
    {"source", "columns-source", 140, S::Source, false, false},
    {"bitrate", "columns-kbps", 64, S::Bitrate, true, true},
    {"sample_rate", "columns-khz", 64, S::SampleRate, true, false},
    {"bit_depth", "columns-bits", 48, S::BitDepth, true, false},
    {"gain", "columns-gain", 64, S::TrackGain, true, false},
    {"duration", "head-piece-time", 64, S::Duration, true, true},
    {"bpm", "columns-bpm", 56, S::Bpm, true, false},
    {"rating", "info-item-rating", 110, S::Rating, false, true},
    {"favourite", "columns-fav", 44, kNone, false, false},
    {"plays", "status-item-plays", 56, S::Plays, true, false},
    {"added", "columns-scanned", 84, S::Added, true, false},
    {"similar", "columns-similar", 64, kNone, true, false},
}};

using Entries = std::array<LibraryColumn, 26>;
// One entry list per locale met, never freed: a caller on another thread
// may still hold the list of the previous language.
struct Slot {
    // Guards the three members below, which change together.
    std::mutex lock;
    // The lists sit behind unique_ptr, so their addresses hold however the map grows.
    std::map<std::string, std::unique_ptr<Entries>, std::less<>> by_locale;
    // Points into by_locale and belongs to the locale named in current_locale; null until the
    // first call.
    const Entries* current = nullptr;
    std::string current_locale;
};

// A function-local static is built on first use, and the language makes that first use
// thread-safe.
Slot& slot() {
    static Slot s;
    return s;
}

std::vector<ColumnSpec> default_layout() {
    std::vector<ColumnSpec> out;
    for (const auto& row : kRows)
        if (row.shown) out.push_back({std::string(row.key), row.width, std::nullopt});
    return out;
}

// Precondition: each key must be in kRows, because the width is read from the row that was found.
// The callers here pass fixed lists of catalogue keys.
std::vector<ColumnSpec> layout_of(std::initializer_list<std::string_view> keys) {
    std::vector<ColumnSpec> out;
    for (auto key : keys) {
        auto it =
            std::find_if(kRows.begin(), kRows.end(), [&](const Row& r) { return r.key == key; });
        out.push_back({std::string(key), it->width, std::nullopt});
    }
    return out;
}

bool piece_repeats(HeadPiece p) {
    return p == HeadPiece::spacer || p == HeadPiece::divider;
}

// Keeps the first occurrence of a piece and drops later ones, except for spacers and dividers. So
// artist, spacer, artist, spacer becomes artist, spacer, spacer.
std::vector<HeadPiece> without_repeats(const std::vector<HeadPiece>& pieces) {
    std::vector<HeadPiece> out;
    for (auto p : pieces) {
        if (!piece_repeats(p) && std::find(out.begin(), out.end(), p) != out.end()) continue;
        out.push_back(p);
    }
    return out;
}

void erase_piece(std::vector<HeadPiece>& line, HeadPiece p) {
    line.erase(std::remove(line.begin(), line.end(), p), line.end());
}

}  // namespace

std::span<const LibraryColumn> library_column_catalog() {
    auto& s = slot();
    // The lock covers the choice and the filling of a list. Callers read the result after it is
    // released, which works because a filled list is not changed again.
    std::lock_guard guard(s.lock);
    const std::string_view code = i18n::current_locale_code();
    if (!s.current || s.current_locale != code) {
        // A locale met for the first time gets a null slot here, which is filled just below.
        // Switching from one language to another and back finds the first list again and
        // translates nothing.
        auto& entries = s.by_locale[std::string(code)];
        if (!entries) {
            entries = std::make_unique<Entries>();
            for (std::size_t k = 0; k < kRows.size(); ++k) {
                const Row& r = kRows[k];
                auto& e = (*entries)[k];
                e.key = r.key;
                e.label = r.label_id.empty() ? std::string("#") : i18n::tr(r.label_id);
                e.width = r.width;
                e.sort_field = r.sort;
                e.right_aligned = r.right;
                e.shown_by_default = r.shown;
            }
        }
        s.current = entries.get();
        s.current_locale = std::string(code);
    }
    return *s.current;
}

// The pointer leads into the list of the locale active at the call. It stays valid after a
// language change, but its label remains in the old language, so look the column up again instead
// of storing the pointer.
const LibraryColumn* find_library_column(std::string_view key) {
    for (const auto& c : library_column_catalog())
        if (c.key == key) return &c;
    return nullptr;
}

std::optional<SortColumn> column_sort_field(std::string_view key) {
    // This test must come before the table, whose row for "gain" always names the track gain. The
    // mode is read at each call, so the answer can change while the program runs.
    if (key == "gain" && core::live_replaygain_mode() == core::GainModeSetting::album)
        return SortColumn::AlbumGain;
    if (key == "cover" || key == "similar" || key == "favourite") return std::nullopt;
    for (const auto& r : kRows)
        if (r.key == key) return r.sort;
    return std::nullopt;
}

// For "similar" this is true while column_sort_field gives none, so a caller must not take a field
// for granted.
bool column_sortable(std::string_view key) {
    return key == "similar" || column_sort_field(key).has_value();
}

std::vector<HeaderColumn> header_columns(const std::vector<ColumnSpec>& layout,
                                         const std::optional<SortState>& sort,
                                         const LabelMap& labels) {
    const std::vector<ColumnSpec> specs = layout.empty() ? default_layout() : layout;
    std::vector<HeaderColumn> out;
    out.reserve(specs.size());
    for (const auto& spec : specs) {
        const LibraryColumn* entry = find_library_column(spec.key);
        // Dropping a column shifts those after it: with an unknown key between "title" and
        // "album", album lands at index 1, not 2. An index for set_column_sort_marks must
        // therefore count the returned columns, not the saved layout.
        if (!entry) continue;
        HeaderColumn c;
        c.key = spec.key;
        auto label = labels.find(spec.key);
        // An entry in labels wins even when its text is empty; only a missing entry falls back to
        // the catalogue.
        c.label = label != labels.end() ? label->second : entry->label;
        c.width = spec.width;
        c.align_end = entry->right_aligned;
        // A column that can't sort keeps its mark unset, which differs from unsorted.
        if (column_sortable(spec.key)) {
            c.mark = SortMark::unsorted;
            if (sort && sort->key == spec.key)
                c.mark = sort->descending ? SortMark::descending : SortMark::ascending;
        }
        out.push_back(std::move(c));
    }
    return out;
}

// An index past the end, or one of a column that can't sort, leaves no column marked as sorted.
void set_column_sort_marks(std::vector<HeaderColumn>& columns, std::size_t index, SortMark mark) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!column_sortable(columns[k].key)) {
            columns[k].mark.reset();
            continue;
        }
        columns[k].mark = k == index ? mark : SortMark::unsorted;
    }
}

// The last value of each entry must agree with piece_repeats, which decides what without_repeats
// keeps: true for spacer and divider, false for the others.
std::span<const HeadPieceInfo> head_piece_catalog() {
    static const std::array<HeadPieceInfo, 10> pieces = {{
        {HeadPiece::artist, "head-piece-artist", "icons/mic.svg", false},
        {HeadPiece::album, "head-piece-album", "icons/disc-3.svg", false},
        {HeadPiece::year, "head-piece-year", "icons/calendar.svg", false},
        {HeadPiece::genre, "head-piece-genre", "icons/tag.svg", false},
        {HeadPiece::quality, "head-piece-quality", "icons/audio-waveform.svg", false},
        {HeadPiece::tracks, "head-piece-tracks", "icons/list-music.svg", false},
        {HeadPiece::time, "head-piece-time", "icons/clock.svg", false},
        {HeadPiece::spacer, "head-piece-spacer", "icons/move-horizontal.svg", true},
        {HeadPiece::divider, "head-piece-divider", "icons/minus.svg", true},
        {HeadPiece::art, "head-piece-art", "icons/image.svg", false},
    }};
    return pieces;
}

HeadLayout effective_head_layout(const LibraryConfig& c) {
    using P = HeadPiece;
    HeadLayout out;
    // Only an explicit false hides the year; an unset value doesn't equal false, so the year
    // stays.
    const bool no_year = c.header_year == false;
    // The compact header and the lines fall back to defaults independently. The year and details
    // switches trim only those defaults; a saved list is taken as it is, apart from repeats.
    if (!c.header_compact.empty()) {
        out.compact = without_repeats(c.header_compact);
    } else {
        out.compact = {P::artist, P::album, P::spacer, P::year};
        if (no_year) erase_piece(out.compact, P::year);
    }
    if (!c.header_lines.empty()) {
        // Each line is cleaned as the compact header is: a piece shows once.
        for (std::size_t k = 0; k < std::min<std::size_t>(3, c.header_lines.size()); ++k)
            out.lines.push_back(without_repeats(c.header_lines[k]));
    } else {
        std::vector<P> one = {P::artist, P::spacer, P::year};
        std::vector<P> two = {P::album, P::spacer, P::genre, P::quality, P::tracks, P::time};
        if (no_year) erase_piece(one, P::year);
        if (c.header_details == false) {
            erase_piece(two, P::genre);
            erase_piece(two, P::quality);
        }
        out.lines = {std::move(one), std::move(two)};
    }
    // Pads with empty lines, so callers can index three. The defaults fill two and leave the third
    // empty.
    out.lines.resize(3);
    return out;
}

std::vector<std::uint8_t> drawn_header_lines(const std::vector<std::vector<HeadPiece>>& lines) {
    // An emptied line between filled ones would stand as a blank band.
    std::vector<std::uint8_t> out;
    for (std::size_t k = 0; k < lines.size() && k < 255; ++k)
        if (!lines[k].empty()) out.push_back(std::uint8_t(k));
    if (out.empty()) out.push_back(0);
    return out;
}

std::uint8_t header_line_count(const std::vector<std::vector<HeadPiece>>& lines) {
    std::uint8_t n = 0;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (!lines[k].empty()) n = std::uint8_t(k + 1);
    return std::max<std::uint8_t>(n, 1);
}

// Each preset starts from a fresh LibraryConfig, so a field not set in its block keeps its
// default. The ids are string literals, so the returned views don't dangle.
std::vector<std::pair<std::string_view, LibraryConfig>> library_layout_presets() {
    std::vector<std::pair<std::string_view, LibraryConfig>> out;
    {
        LibraryConfig c;
        c.column_layout = layout_of({"track", "title", "artist", "album", "duration"});
        c.headers = Headers::compact;
        c.row_borders = false;
        out.emplace_back("library-preset-compact", std::move(c));
    }
    {
        LibraryConfig c;
        c.column_layout = layout_of({"track", "title", "duration", "rating"});
        c.art_rounding = 8;
        c.art_margin = 4;
        c.header_gap_above = 12;
        c.header_flush = true;
        c.stripes = false;
        out.emplace_back("library-preset-showcase", std::move(c));
    }
    {
        LibraryConfig c;
        c.column_layout =
            layout_of({"title", "artist", "bpm", "genre", "duration", "rating", "plays"});
        // The sort key is a column key that this layout also contains, so the header has a column
        // to carry the ascending mark.
        c.sort_key = "bpm";
        c.sort_desc = false;
        c.follow_playing = true;
        c.smooth_follow = true;
        c.headers = Headers::off;
        out.emplace_back("library-preset-dj", std::move(c));
    }
    {
        LibraryConfig c;
        c.column_layout =
            layout_of({"title", "title_sort", "artist", "artist_sort", "album_artist",
                       "album_artist_sort", "album", "album_sort", "year", "genre", "comment"});
        c.headers = Headers::off;
        out.emplace_back("library-preset-tagging", std::move(c));
    }
    {
        LibraryConfig c;
        c.column_layout = layout_of({"track", "title", "artist", "codec", "sample_rate",
                                     "bit_depth", "bitrate", "gain", "source", "duration"});
        c.headers = Headers::compact;
        out.emplace_back("library-preset-audiophile", std::move(c));
    }
    return out;
}

// Takes the list by value, so the caller's copy is untouched unless it is moved in. Both added
// items may repeat, but only the divider is drawn as a line.
std::vector<OrderableItem> with_separator_items(std::vector<OrderableItem> items) {
    items.push_back(
        {"spacer", "head-piece-spacer", "icons/move-horizontal.svg", true, false, true});
    items.push_back({"divider", "head-piece-divider", "icons/minus.svg", true, true, true});
    return items;
}

}  // namespace zyv::panels::library::columns
