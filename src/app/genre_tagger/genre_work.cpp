/*
 * Works out which tracks a genre goes to, ranks suggestions for a track, writes the tags and keeps
 * a queue of targets in step with the writes. Rows of a projection become GenreTarget values, and
 * write_genres takes the files as WriteItem values and reports which ones succeeded.
 * remove_written and reinsert_targets then edit the caller's queue and return the position to show
 * next. Both rely on the queue being in ascending row order. No state is kept here between calls.
 */
#include "app/genre_tagger/genre_work.h"

#include <algorithm>

#include "app/tags/editor/save_pool.h"
#include "core/settings/white_space.h"
#include "i18n/icu/icu.h"
#include "i18n/messages.h"
#include "library/embeddings/similarity.h"
#include "library/genre/genre_split.h"
#include "library/projection/derived_orders.h"
#include "library/projection/genre_flags.h"
#include "library/store/library_db.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "net/lastfm/metadata.h"
#include "net/providers/switches.h"

namespace zyv::genre_tagger {

namespace {

// An id past the end of the pool reads as an empty name. The view points into the pool, so it must
// not outlive it.
std::string_view pool_name(const library::StringPool& pool, library::PoolId id) {
    return id < pool.names.size() ? std::string_view(pool.names[id]) : std::string_view();
}

}  // namespace

std::vector<RowIndex> untagged_rows(const Projection& p) {
    const auto flags = library::genreless_flags(p.genre_pool.names);
    return library::genreless_rows(p, flags, 0, static_cast<RowIndex>(p.row_count()));
}

// The row must be below row_count, as most columns are read unchecked; only a short `sub` column
// is allowed for and reads as 0.
GenreTarget target_for_row(const Projection& p, RowIndex row) {
    GenreTarget t;
    t.album = p.album[row];
    // A nameless album counts as unknown, which keeps pick_rows and queued_album to the one track
    // instead of lumping together unrelated files without an album tag.
    t.album_known = !pool_name(p.album_pool, t.album).empty();
    t.track = p.ids[row];
    t.row = row;
    t.folder = p.folder[row];
    t.sub = row < p.sub.size() ? p.sub[row] : 0;
    return t;
}

std::vector<RowIndex> album_rows(const Projection& p, library::PoolId album,
                                 library::PoolId folder) {
    std::vector<RowIndex> rows;
    // Name and folder must both match, so two albums called "Greatest Hits" in different folders
    // stay apart.
    for (std::size_t i = 0; i < p.row_count(); ++i)
        if (!library::flag_at(p.removed, i) && p.album[i] == album && p.folder[i] == folder)
            rows.push_back(static_cast<RowIndex>(i));
    return rows;
}

std::vector<RowIndex> pick_rows(const Projection& p, const GenreTarget& target, bool whole_album) {
    if (whole_album && target.album_known) return album_rows(p, target.album, target.folder);
    return {target.row};
}

// The queue must already be sorted by row. With rows 2 and 9 queued, restoring 7 and 4 gives 2, 4,
// 7, 9 and returns 1, the place of the lowest restored row.
std::size_t reinsert_targets(std::vector<GenreTarget>& queue, std::vector<GenreTarget> restored) {
    if (restored.empty()) return 0;
    std::sort(restored.begin(), restored.end(),
              [](const GenreTarget& a, const GenreTarget& b) { return a.row < b.row; });
    for (const auto& t : restored) {
        // A track still queued is not added twice.
        if (std::any_of(queue.begin(), queue.end(),
                        [&](const GenreTarget& q) { return q.track == t.track; }))
            continue;
        auto at = std::lower_bound(queue.begin(), queue.end(), t.row,
                                   [](const GenreTarget& q, RowIndex row) { return q.row < row; });
        queue.insert(at, t);
    }
    // Looked up only after every insertion, since the earlier ones shift positions.
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (queue[i].track == restored.front().track) return i;
    return 0;
}

std::vector<library::SimilarTrack> best_neighbours(std::vector<library::SimilarTrack> similar,
                                                   std::size_t keep) {
    if (keep == 0) return {};
    // The projection's neighbour order, so a zero-norm vector's signed zero
    // scores and a NaN keep one fixed place instead of breaking the sort.
    std::vector<library::Neighbour> list;
    list.reserve(similar.size());
    for (const auto& s : similar) list.push_back({s.id, s.similarity});
    library::keep_best_neighbours(list, keep);
    similar.clear();
    for (const auto& n : list) similar.push_back({n.track, n.score});
    return similar;
}

// When the row is out of range, the database does not open or no scores come back, `similar` stays
// empty and the ranking runs without neighbours.
std::vector<library::GenreSuggestion> suggestions_for_row(
    const std::filesystem::path& library_db, const std::string& model, const Projection& p,
    RowIndex row, const std::vector<std::string>& lookup_tags, std::size_t limit) {
    std::vector<library::SimilarTrack> similar;
    if (row < p.row_count())
        if (auto conn = library::open_library_connection(library_db))
            if (auto scores = library::track_bpm_and_neighbours(*conn, p.ids[row], model)) {
                // The track itself is left out so that it cannot take one of the kept places.
                for (const auto& [id, score] : *scores)
                    if (id != p.ids[row]) similar.push_back({id, score});
                similar = best_neighbours(std::move(similar));
            }
    return library::suggest_genres(p, row, similar, lookup_tags, limit, {8.0f, 0.1f, 0.15f, 12.0f});
}

// With a genre, every item gets that value; without one this is an undo and each item gets its own
// previous value back.
WriteOutcome write_genres(const std::vector<WriteItem>& items,
                          const std::optional<std::string>& genre, const std::atomic<bool>& stop,
                          std::atomic<std::uint64_t>& done, const std::function<void()>& each) {
    WriteOutcome out;
    out.undo = !genre.has_value();
    for (const auto& item : items) {
        // Checked between files, so a write already begun is completed and `written` still lists
        // what was done before the stop.
        if (stop) break;
        library::TagEdit edit;
        edit.field.kind = library::TagFieldKind::Genre;
        edit.value = genre ? genre : item.previous;
        auto written =
            library::write_tags(item.path, item.sub != 0, false, std::span(&edit, 1), {});
        if (written) {
            out.written.push_back(item);
        } else if (!out.first_error) {
            // Only the first failure is kept, and the remaining items are still tried. A path
            // without a file name is shown whole.
            const auto name =
                item.path.filename().empty() ? item.path.string() : item.path.filename().string();
            out.first_error = tags::editor::WriteFailure{name, written.error().message};
        }
        // Failures count too, so the progress reaches the number of items unless the run is
        // stopped.
        ++done;
        if (each) each();
    }
    return out;
}

std::vector<GenreTarget> queued_album(const std::vector<GenreTarget>& queue, std::size_t position) {
    if (position >= queue.size()) return {};
    const GenreTarget& at = queue[position];
    if (!at.album_known) return {at};
    std::vector<GenreTarget> out;
    for (const auto& q : queue)
        if (q.album_known && q.album == at.album && q.folder == at.folder) out.push_back(q);
    return out;
}

// Returns where to go on: the first remaining target at or after the lowest written row, else the
// last one. From rows 2, 5, 8, 12, writing 5 and 8 leaves 2 and 12 and returns 1. An emptied queue
// also gives 0, so callers must check for that before indexing.
std::size_t remove_written(std::vector<GenreTarget>& queue,
                           const std::vector<GenreTarget>& written) {
    if (written.empty()) return 0;
    RowIndex lowest = written.front().row;
    for (const auto& w : written) lowest = std::min(lowest, w.row);
    std::erase_if(queue, [&](const GenreTarget& q) {
        return std::any_of(written.begin(), written.end(),
                           [&](const GenreTarget& w) { return w.track == q.track; });
    });
    if (queue.empty()) return 0;
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (queue[i].row >= lowest) return i;
    return queue.size() - 1;
}

namespace {

// Lower case with "ß" as "ss", so "Straße" and "STRASSE" are one name.
std::string fold_genre(std::string_view name) {
    std::string lower = i18n::icu::lowercase(name), out;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower.compare(i, 2, "\xC3\x9F") == 0) {
            out += "ss";
            // "ß" takes two bytes in UTF-8, so its second byte is skipped here.
            ++i;
        } else {
            out += lower[i];
        }
    }
    return out;
}

}  // namespace

// Adding "Jazz" to "Rock" gives "Rock; Jazz". A blank name returns the box exactly as it was,
// without splitting and rejoining it.
std::string add_genre_to_box(std::string_view box, std::string_view name) {
    const std::string added(core::trim_white(name));
    if (added.empty()) return std::string(box);
    std::vector<std::string> names;
    bool present = false;
    library::GenreSplit split = library::split_genres(box);
    while (auto n = library::next_genre(split)) {
        names.emplace_back(*n);
        // Folding is for comparison only; the spelling already in the box is the one kept.
        if (fold_genre(*n) == fold_genre(added)) present = true;
    }
    if (!present) names.push_back(added);
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : "; ") + n;
    return out;
}

std::optional<GenreTarget> target_for_track(const Projection& p, std::optional<TrackId> track) {
    if (!track) return std::nullopt;
    for (std::size_t i = 0; i < p.row_count(); ++i)
        if (p.ids[i] == *track) return target_for_row(p, static_cast<RowIndex>(i));
    return std::nullopt;
}

// Starts a third of the way in, at most 30 seconds: 60000 ms gives 20.0, while 240000 ms would
// give 80 and is capped at 30.0.
double preview_start_seconds(std::uint32_t duration_ms) {
    return std::min<std::uint32_t>(duration_ms / 3, 30000) / 1000.0;
}

ArtistLookup lastfm_artist_lookup() {
    ArtistLookup lookup;
    // An error means the request failed, while an empty optional is a successful answer with no
    // artist in it.
    lookup.ask = [](const std::string& artist) -> base::Result<std::optional<ArtistTags>> {
        auto info = net::lastfm_artist_info(artist, "en");
        if (!info) return base::Unexpected<base::Error>(info.error());
        if (!*info) return std::optional<ArtistTags>{};
        return std::optional<ArtistTags>{ArtistTags{(*info)->name, (*info)->tags}};
    };
    // Evaluated on each call rather than stored when the lookup is built.
    lookup.enabled = [] { return net::lastfm_artist_enabled(); };
    return lookup;
}

}  // namespace zyv::genre_tagger
