/*
 * Gathers the facts about one track from two sides: the library's projection, and the slower reads
 * of the audio file, its cover, its saved lyrics and the library database. On the projection side
 * an id is first resolved to a live row, and one scan from that row then adds the album total, the
 * play rank and the other copies. On the slow side a part that finds nothing leaves its field at
 * the default, and the remaining parts are still read. No state is kept between calls.
 */
#include "panels/metadata/track_facts.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <limits>
#include <system_error>

#include "core/settings/paths.h"
#include "i18n/time_texts.h"
#include "library/covers/folder_cover.h"
#include "library/embeddings/similarity.h"
#include "library/fold_text.h"
#include "library/lyrics/lyrics_store.h"
#include "library/projection/row_view.h"
#include "library/store/library_db.h"

namespace zyv::panels::metadata {

namespace {

// Largest difference in duration, in milliseconds, at which two rows can still be copies of one
// song. The limit is inclusive: 200000 and 201500 match, 200000 and 201501 do not.
constexpr std::uint32_t kCopyWindowMs = 1500;

bool live(const zyv::library::Projection& p, zyv::library::RowIndex r) {
    return !zyv::library::flag_at(p.removed, r);
}

}  // namespace

// A linear search over the rows. A removed row with the same id is passed over and the search goes
// on, so a later live row is still found.
std::optional<zyv::library::RowIndex> live_row_of(const zyv::library::Projection& p,
                                                  zyv::library::TrackId id) {
    for (zyv::library::RowIndex r = 0; r < p.row_count(); ++r)
        if (p.ids[r] == id && live(p, r)) return r;
    return std::nullopt;
}

// The row must be a valid index into the projection. The row's own values are copied first; the
// scan below then compares the other rows with them.
TrackFacts scan_track_facts(const zyv::library::Projection& p, zyv::library::RowIndex row) {
    const auto v = zyv::library::track_row(p, row);
    TrackFacts f;
    f.id = p.ids[row];
    f.title = v.title;
    f.artist = v.artist;
    f.album_artist = v.album_artist;
    f.album = v.album;
    f.title_sort = v.title_sort;
    f.artist_sort = v.artist_sort;
    f.album_artist_sort = v.album_artist_sort;
    f.album_sort = v.album_sort;
    f.genre = v.genre;
    f.codec = v.codec;
    f.year = static_cast<std::int16_t>(v.year);
    f.disc = static_cast<std::int16_t>(v.disc_no);
    f.track = static_cast<std::int16_t>(v.track_no);
    f.duration_ms = v.duration_ms;
    f.sample_rate = v.sample_rate;
    f.bitrate = static_cast<std::int16_t>(v.bitrate);
    f.bit_depth = v.bit_depth;
    f.rating = v.rating;
    f.added = v.added;
    f.plays = v.plays;
    f.bpm = v.bpm;
    f.bpm_measured = v.bpm_source == 1;
    f.gain_track = v.track_gain;
    f.gain_album = v.album_gain;

    // One pass over the columns. A pool holds each text once, so equal ids
    // are equal texts; titles and artists compare in their folded forms.
    const bool has_album = !v.album.empty();
    const auto album = p.album[row], album_artist = p.album_artist[row];
    const auto disc = p.disc_no[row];
    const std::string_view folded_title = zyv::library::arena_str(p.folded_titles, row);
    const std::string& folded_artist = p.artist_pool.folded_names.at(p.artist[row]);
    const auto artist_id = p.artist[row];
    std::uint32_t total = 0, above = 0;
    for (zyv::library::RowIndex r = 0; r < p.row_count(); ++r) {
        if (!live(p, r)) continue;
        if (has_album && p.album[r] == album && p.album_artist[r] == album_artist &&
            p.disc_no[r] == disc)
            ++total;
        // Counted before the row itself is skipped, as is the album total, which has to include
        // this track.
        if (p.plays.load(r) > v.plays) ++above;
        if (r == row) continue;
        const auto d = p.duration_ms[r];
        // The smaller duration is taken from the larger, so the gap cannot go below zero whichever
        // row is longer. This cheap number test also runs ahead of the text comparisons.
        const auto gap = d > v.duration_ms ? d - v.duration_ms : v.duration_ms - d;
        if (gap > kCopyWindowMs) continue;
        if (zyv::library::arena_str(p.folded_titles, r) != folded_title) continue;
        // Equal ids settle it at once. Different ids can still be one artist under two spellings
        // that fold to the same text, so the folded names decide.
        if (p.artist[r] != artist_id && p.artist_pool.folded_names.at(p.artist[r]) != folded_artist)
            continue;
        f.copies.push_back({p.codec_pool.names.at(p.codec[r]), p.bitrate[r]});
    }
    f.track_total = static_cast<std::uint16_t>(std::min<std::uint32_t>(total, 65535));
    // Rank is one more than the number of live rows with more plays, so ties share it: with plays
    // of 10, 7, 7 and 3 the ranks are 1, 2, 2 and 4. An unplayed track gets no rank.
    if (v.plays != 0) f.rank = above + 1;
    return f;
}

// An unnamed bookmark is labelled by its position as a clock time, converted from milliseconds to
// seconds: 90500 becomes 90.5. A negative position counts as 0.
std::string bookmark_label(const std::string& name, std::int64_t position_ms) {
    if (!name.empty()) return name;
    return i18n::format_clock(static_cast<double>(std::max<std::int64_t>(position_ms, 0)) / 1000.0);
}

TrackFacts::Listens listens_of(const zyv::library::TrackListenStats& stats) {
    TrackFacts::Listens l;
    // Two zeros mean no recorded listen, and first and last then keep their defaults. The recent
    // figure is copied either way.
    if (stats.first_at != 0 || stats.last_at != 0) {
        l.first = stats.first_at;
        l.last = stats.last_at;
    }
    l.recent = stats.recent;
    return l;
}

namespace {

/// Up to three songs acoustically near `id`: each (artist, title) once by
/// its folded texts, never the track's own song (a copy of it included).
std::vector<std::pair<std::string, std::string>> similar_songs(
    zyv::library::TrackId id, const std::string& model, const std::filesystem::path& library_db) {
    std::vector<std::pair<std::string, std::string>> out;
    auto conn = zyv::library::open_library_connection(library_db);
    if (!conn) return out;
    // Asks for 24 candidates although at most three are kept, since copies and repeated songs are
    // dropped below.
    auto ranked = zyv::library::similar_tracks(*conn, id, model, 24);
    if (!ranked) return out;
    auto st = conn->cached("SELECT artist, title FROM tracks WHERE id = ?1");
    if (!st) return out;
    // One prepared statement serves each look-up, so it is reset before the next id is bound. The
    // texts are copied into strings because they must outlive that reset. A failed step and a
    // missing row both give nothing.
    auto read =
        [&st](zyv::library::TrackId track) -> std::optional<std::pair<std::string, std::string>> {
        (*st)->reset();
        if (!(*st)->bind(1, track)) return std::nullopt;
        auto row = (*st)->step();
        if (!row || !*row) return std::nullopt;
        return std::pair{std::string((*st)->text(0)), std::string((*st)->text(1))};
    };
    auto folded = [](const std::pair<std::string, std::string>& p) {
        return std::pair{zyv::library::fold_text(p.first), zyv::library::fold_text(p.second)};
    };
    const auto own = read(id);
    if (!own) return out;
    // Starting the list with the track's own song makes the duplicate test below reject its copies
    // too, with no separate check.
    std::vector<std::pair<std::string, std::string>> seen{folded(*own)};
    for (const auto& scored : *ranked) {
        if (out.size() >= 3) break;
        auto pair = read(scored.track_id);
        if (!pair) continue;
        auto key = folded(*pair);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(std::move(key));
        out.push_back(std::move(*pair));
    }
    return out;
}

}  // namespace

FileFacts file_facts(const std::filesystem::path& path, zyv::library::TrackId id,
                     const std::optional<std::string>& model,
                     const std::filesystem::path& library_db) {
    FileFacts f;
    // Similar songs need a library id, a model and a database path; if one is absent, the database
    // is not opened.
    if (id >= 1 && model && !library_db.empty()) f.similar = similar_songs(id, *model, library_db);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The error_code overload does not throw, so a missing or unreadable file gives size 0.
    f.size = ec ? 0 : size;
    if (auto art = zyv::library::cover_art_default(path)) {
        const auto& bytes = art->image.bytes;
        QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        // Takes the dimensions from the reader without asking for the decoded picture. If they are
        // invalid, the cover kind is left at its default even though picture data was found.
        const QSize px = reader.size();
        if (px.isValid()) {
            f.cover_width = static_cast<std::uint32_t>(px.width());
            f.cover_height = static_cast<std::uint32_t>(px.height());
            if (art->file) {
                f.cover = CoverKind::folder;
                f.cover_file = art->file->path.filename().string();
            } else {
                f.cover = CoverKind::embedded;
            }
        }
    }
    const auto folder = core::lyrics_dir();
    zyv::library::LyricsKey key{zyv::library::LyricsKeyKind::File, path.string()};
    // Looks up saved lyrics under the track's path. With none found, the field keeps its default;
    // otherwise the parsed text decides between synced and plain.
    if (auto lyrics = zyv::library::load_saved_lyrics(key, &folder))
        f.lyrics = lyrics->parsed.synced ? LyricsKind::synced : LyricsKind::plain;
    return f;
}

}  // namespace zyv::panels::metadata
