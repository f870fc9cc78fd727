/*
 * Deletes a source's rows whose paths the caller no longer lists, and writes edited tag fields
 * into a track's row. An edit is routed by its field kind to a column, with number fields parsed
 * from their text first. prune_source_tracks opens its own transaction; set_track_column opens
 * none, so edits made before a failing one stay in place unless the caller holds a transaction and
 * rolls it back.
 */
#include <charconv>
#include <cmath>
#include <limits>

#include "base/c_number.h"
#include "library/projection/text_helpers.h"
#include "library/store/query_helpers.h"
#include "library/store/track_queries.h"
#include "library/text_trim.h"

namespace zyv::library {

using detail::each_row;
using sqlite::Statement;

base::Result<std::int64_t> prune_source_tracks(sqlite::Connection& conn, std::string_view source,
                                               const std::unordered_set<std::string>& kept) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    // Paths are gathered first, and the inner block ends the select before the deletes start, so
    // the table is not changed while it is being read.
    std::vector<std::string> paths;
    {
        auto st = conn.prepare("SELECT path FROM tracks WHERE source = ?1");
        if (!st) return base::fail(st.error());
        ZYV_TRY(st->bind(1, source));
        ZYV_TRY(each_row(*st, [&](Statement& s) -> base::Result<> {
            paths.emplace_back(s.text(0));
            return {};
        }));
    }
    std::int64_t deleted = 0;
    auto del = conn.cached("DELETE FROM tracks WHERE source = ?1 AND path = ?2");
    if (!del) return base::fail(del.error());
    for (const std::string& path : paths) {
        // With an empty `kept`, nothing is skipped and the source loses all its rows.
        if (kept.count(path)) continue;
        (*del)->reset();
        ZYV_TRY((*del)->bind_all(source, path));
        ZYV_TRY((*del)->run());
        // A path shared by sub-tracks occurs once per row in `paths`. For three such rows the
        // first delete removes all three and the repeats remove none: 3 + 0 + 0 still gives the
        // right total.
        deleted += conn.changes();
    }
    ZYV_TRY(tx->commit());
    return deleted;
}

namespace {

// The number written by the leading ASCII digits; 0 when there are none or
// it passes the signed 64-bit range; capped at 65535.
std::int64_t leading_number(std::string_view v) {
    // "2004-05-01" gives 2004 and "3/12" gives 3.
    const std::string_view digits = leading_digits(v);
    if (digits.empty()) return 0;
    std::int64_t value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
        return 0;
    // track_details_by_path reads year and track_no as 16-bit numbers and fails on larger ones, so
    // 70000 is stored as 65535.
    return std::min<std::int64_t>(value, 65535);
}

// Turns a rating from 0 to 10 into an integer ten times as large: "7.5" becomes 75 and "+8"
// becomes 80. Text that is no number or lies outside the scale becomes 0, the value the upsert
// treats as no rating.
std::int64_t stored_rating(std::string_view v) {
    std::string_view t = trim_unicode(v);
    // A float reads one leading "+", which from_chars alone refuses.
    if (t.starts_with('+')) t.remove_prefix(1);
    const auto r = base::parse_decimal<float>(t);
    // These tests must precede the cast below, since converting a NaN or a far too large float to
    // an integer is undefined behaviour.
    if (!r || !std::isfinite(*r) || *r < 0 || *r > 10) return 0;
    const float scaled = std::round(*r * 10.0f);  // half away from zero
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(scaled), 0, 255);
}

const char* text_column(TagFieldKind kind) {
    switch (kind) {
        case TagFieldKind::Title: return "title";
        case TagFieldKind::Artist: return "artist";
        case TagFieldKind::Album: return "album";
        case TagFieldKind::Genre: return "genre";
        case TagFieldKind::TitleSort: return "title_sort";
        case TagFieldKind::ArtistSort: return "artist_sort";
        case TagFieldKind::AlbumArtistSort: return "album_artist_sort";
        case TagFieldKind::AlbumSort: return "album_sort";
        case TagFieldKind::AlbumArtist: return "album_artist";
        case TagFieldKind::Comment: return "comment";
        default: return nullptr;
    }
}

const char* number_column(TagFieldKind kind) {
    switch (kind) {
        case TagFieldKind::Year: return "year";
        case TagFieldKind::TrackNo: return "track_no";
        case TagFieldKind::DiscNo: return "disc_no";
        case TagFieldKind::Rating: return "rating";
        default: return nullptr;
    }
}

// SQL placeholders can't stand for column names, so each column gets its own statement text; the
// value is bound. An id without a row updates nothing and still succeeds.
template <class V>
base::Result<> set_column(sqlite::Connection& conn, const char* column, TrackId id, const V& value) {
    // The column name comes from the fixed tables above, never from input.
    auto st = conn.cached(std::string("UPDATE tracks SET ") + column + " = ?2 WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(id, value));
    return (*st)->run();
}

base::Result<> apply_edit(sqlite::Connection& conn, TrackId id, const FieldEdit& edit) {
    // An absent value acts like an empty one: text columns become empty and number columns 0.
    const std::string v = edit.value.value_or(std::string());
    const TagFieldKind kind = edit.field.kind;
    // Clearing the album artist falls back to the track's artist. It copies what the row holds at
    // that moment, so an artist edit in the same list must come earlier to be picked up.
    if (kind == TagFieldKind::AlbumArtist && v.empty()) {
        auto st = conn.cached(
            "UPDATE tracks SET album_artist = artist, album_artist_sort = artist_sort WHERE id = ?1");
        if (!st) return base::fail(st.error());
        ZYV_TRY((*st)->bind(1, id));
        return (*st)->run();
    }
    // Tested before text_column, which also knows this kind and would lead to storing the text
    // untrimmed.
    if (kind == TagFieldKind::Comment) {
        return set_column(conn, "comment", id, std::string_view(trim_unicode(v)));
    }
    if (const char* col = text_column(kind)) return set_column(conn, col, id, std::string_view(v));
    // Has to come before number_column, which lists Rating too: through leading_number, "7.5"
    // would be stored as 7 instead of 75.
    if (kind == TagFieldKind::Rating) return set_column(conn, "rating", id, stored_rating(v));
    if (const char* col = number_column(kind)) return set_column(conn, col, id, leading_number(v));
    return {};  // Composer, Lyrics, ReplayGain, Custom and Unknown have no column
}

}  // namespace

base::Result<> set_track_column(sqlite::Connection& conn, TrackId id,
                                std::span<const FieldEdit> edits) {
    for (const FieldEdit& edit : edits) {
        if (auto r = apply_edit(conn, id, edit); !r) return r;
    }
    return {};
}

}  // namespace zyv::library
