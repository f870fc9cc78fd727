// Quick reads and edits on the UI thread: play counts, single tracks and
// lists of tracks, outside references, coverage counts and genre folds.

#include <algorithm>
#include <map>

#include "library/embeddings/embedding_store.h"
#include "library/projection/enrichment_reads.h"
#include "library/fold_text.h"
#include "library/genre/genre_aliases.h"
#include "library/genre/genre_folds.h"
#include "library/projection/row_view.h"
#include "library/scanner/cue_store.h"
#include "library/scanner/maintenance_statements.h"
#include "library/sqlite/statement.h"
#include "library/store/measured_values.h"
#include "library/store/source_tracks.h"
#include "library/store/track_queries.h"
#include "services/catalogue/library_internal.h"
#include "services/catalogue/neighbours.h"

namespace zyv::services {
namespace {

using library::sqlite::Connection;

// Paths on disk may hold arbitrary bytes, so callers test them here before a query and skip the
// store when they are not UTF-8.
bool valid_text(const std::string& s) {
    return library::sqlite::valid_utf8(s);
}

/// The id of the row with this source, path and sub-track (the entry facts).
base::Result<std::optional<TrackId>> entry_track_id(Connection& conn,
                                                    const library::TrackLocation& at) {
    // A location without a source counts as local. An error means the query failed, while an empty
    // id means that no row matches.
    const std::string source = at.source ? *at.source : std::string("local");
    auto facts = library::replaygain_for_path(conn, source, at.path, at.sub);
    if (!facts) return base::fail(facts.error());
    return facts->track_id;
}

// The store's record of one track, without its id.
base::Result<std::optional<std::pair<TrackId, TrackSummary>>> read_track_summary(
    Connection& conn, std::string_view source, std::string_view path) {
    auto found = library::track_details_by_path(conn, source, path);
    if (!found) return base::fail(found.error());
    if (!*found) return std::optional<std::pair<TrackId, TrackSummary>>{};
    auto& d = **found;
    // The cast moves just the listed fields out of the fuller details record; the track number is
    // added beside them.
    TrackSummary t{std::move(static_cast<library::ListedTrack&>(d)), d.track_no};
    return std::optional{std::pair{d.id, std::move(t)}};
}

// Strips spaces and control characters from both ends. The unsigned cast matters: with a signed
// char, the bytes of a UTF-8 letter would be negative and be cut off as well.
std::string_view trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

/// A sub-track suffix: an optional '+', then 1 to 65535 in decimal digits.
std::optional<std::uint16_t> sub_number(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
        // Tested after each digit, so n is at most 65535 before the next multiplication and cannot
        // overflow 32 bits. "70000" is refused at its last digit, while "007" gives 7.
        if (n > 65535) return std::nullopt;
    }
    // Zero stands for the whole file elsewhere, so it is no valid suffix.
    if (n == 0) return std::nullopt;
    return static_cast<std::uint16_t>(n);
}

// An absolute path is returned as written; a relative one is joined to base, so "a.flac" under
// /music becomes /music/a.flac.
std::string local_path_text(std::string_view text, const std::filesystem::path& base) {
    if (text.starts_with('/')) return std::string(text);
    return library::path_text(base / std::filesystem::path(std::string(text)));
}

// The other names of an existing file the library may hold it under: its real
// path, and that path spelled below each root whose real folder holds it (a
// root reached through a symbolic link keeps the link in its paths).
std::vector<std::string> other_spellings(const std::string& path,
                                         const std::vector<std::filesystem::path>& roots) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path real = fs::canonical(fs::path(path), ec);
    // The real path can be found only for a file that exists, so a missing one has no other
    // spellings.
    if (ec) return {};
    std::vector<std::string> out;
    auto keep = [&](const fs::path& p) {
        std::string text = library::path_text(p);
        // The caller has already looked up the given path, so it is left out, as are repeats.
        if (text != path && std::find(out.begin(), out.end(), text) == out.end())
            out.push_back(std::move(text));
    };
    keep(real);
    for (const fs::path& root : roots) {
        const fs::path real_root = fs::canonical(root, ec);
        if (ec) continue;
        // Compares whole path components, so /mnt/d does not match /mnt/data. With root /music
        // linked to /mnt/d and the real file /mnt/d/a/b.flac, the walk stops at "a" and the
        // spelling becomes /music/a/b.flac.
        auto [r, f] = std::mismatch(real_root.begin(), real_root.end(), real.begin(), real.end());
        // Skips a root that does not hold the file, and a path that is the root itself, which
        // leaves nothing to append.
        if (r != real_root.end() || f == real.end()) continue;
        fs::path spelled = root;
        for (; f != real.end(); ++f) spelled /= *f;
        keep(spelled);
    }
    return out;
}

}  // namespace

// Returns a row only if the projection holds this very id there, so a stale entry in row_of_
// cannot lead to another track's data.
std::optional<RowIndex> Library::strict_row(TrackId id) const {
    if (!projection_) return std::nullopt;
    auto it = row_of_.find(id);
    if (it == row_of_.end()) return std::nullopt;
    if (it->second >= projection_->ids.size() || projection_->ids[it->second] != id)
        return std::nullopt;
    return it->second;
}

// Takes the row from the map without checking it against the projection. Code that indexes an
// array with it needs its own bounds test, as in catalog_track_locations.
std::optional<RowIndex> Library::plain_row(TrackId id) const {
    if (!projection_) return std::nullopt;
    auto it = row_of_.find(id);
    if (it == row_of_.end()) return std::nullopt;
    return it->second;
}

// ---- play counts ------------------------------------------------------------

void Library::catalog_listen_recorded(TrackId track, bool flag) {
    // Adds one at once for the display; with flag set, the reload then replaces every mapped row's
    // count with the store's.
    catalog_bump_plays(track);
    if (flag) {
        catalog_reload_play_counts();
        emit_library(LibraryEvent::PlaylistsChanged);
    }
}

void Library::catalog_bump_plays(TrackId track) {
    if (!projection_ || row_of_.empty()) return;
    auto it = row_of_.find(track);
    if (it == row_of_.end()) return;
    // Only the UI thread writes plays cells, so a load and a store make one add.
    const auto& plays = projection_->plays;
    plays.store(it->second, static_cast<std::uint32_t>(plays.load(it->second) + 1u));
    emit_library(LibraryEvent::PlayCountBumped);
}

void Library::catalog_reload_play_counts() {
    if (!projection_ || !store_) return;
    auto counts = library::play_counts(*store_);
    // On a failed read the cells keep their old counts and no event is sent.
    if (!counts) return;
    for (const auto& [id, row] : row_of_) {
        auto it = counts->find(id);
        // Tracks missing from the result have no plays, so they are set to 0 rather than skipped;
        // otherwise cleared listens would stay visible.
        projection_->plays.store(row, it == counts->end() ? 0u : it->second);
    }
    emit_library(LibraryEvent::PlayCountsReloaded);
}

// Ids without a row are left out of the map, which keeps "not loaded" apart from a rating of 0.
// Repeated ids give one entry.
std::unordered_map<TrackId, std::uint8_t> Library::catalog_ratings_of(
    const std::vector<TrackId>& ids) const {
    std::unordered_map<TrackId, std::uint8_t> out;
    if (!projection_ || row_of_.empty()) return out;
    for (auto id : ids)
        if (auto it = row_of_.find(id); it != row_of_.end())
            out[id] = projection_->rating.load(it->second);
    return out;
}

// As with the ratings, an id without a row is absent rather than 0.
std::unordered_map<TrackId, std::uint32_t> Library::catalog_play_counts_of(
    const std::vector<TrackId>& ids) const {
    std::unordered_map<TrackId, std::uint32_t> out;
    if (!projection_ || row_of_.empty()) return out;
    for (auto id : ids)
        if (auto it = row_of_.find(id); it != row_of_.end())
            out[id] = projection_->plays.load(it->second);
    return out;
}

// ---- track queries ----------------------------------------------------------

std::optional<std::pair<TrackId, TrackSummary>> Library::catalog_read_track(
    const library::TrackLocation& at) {
    if (!store_ || !valid_text(at.path)) return std::nullopt;
    auto id = entry_track_id(*store_, at);
    if (!id) return std::nullopt;
    // The loaded row is preferred, as it needs no further query. The store is read only when the
    // projection does not hold the track.
    if (*id)
        if (auto row = strict_row(**id)) {
            const auto v = library::track_row(*projection_, *row);
            TrackSummary s{
                {std::string(v.title), std::string(v.artist), std::string(v.album),
                 std::string(v.album_artist), v.year, std::string(v.genre), v.duration_ms,
                 std::string(v.codec), v.bitrate, v.sample_rate, v.bit_depth, v.rating},
                v.track_no};
            return std::pair{**id, std::move(s)};
        }
    // The query below takes a source and a path but no sub-track, so a cue track would get the
    // record of the file around it.
    if (at.sub != 0) return std::nullopt;
    auto stored = read_track_summary(*store_, at.source ? *at.source : "local", at.path);
    if (!stored || !*stored) return std::nullopt;
    return std::move(**stored);
}

std::optional<TrackSummary> Library::catalog_track(const library::TrackLocation& at) {
    auto r = catalog_read_track(at);
    if (!r) return std::nullopt;
    return std::move(r->second);
}

// A failed query and an unknown location both give an empty result; callers cannot tell them
// apart.
std::optional<TrackId> Library::lookup_entry_facts(const library::TrackLocation& at) {
    if (!store_ || !valid_text(at.path)) return std::nullopt;
    auto id = entry_track_id(*store_, at);
    if (!id) return std::nullopt;
    return *id;
}

// The result can be shorter than ids, so its positions must not be matched with those of the
// input.
base::Result<std::vector<library::TrackLocation>> Library::resolve_queue_items(
    const std::vector<TrackId>& ids) {
    // The same locations, less the placeholders of unknown tracks.
    auto out = catalog_track_locations(ids);
    if (!out) return out;
    std::erase_if(*out, [](const library::TrackLocation& at) { return at.source && *at.source == "unknown"; });
    return out;
}

base::Result<std::vector<library::TrackLocation>> Library::catalog_track_locations(
    const std::vector<TrackId>& ids) {
    std::vector<library::TrackLocation> out;
    if (!store_) return out;
    for (auto id : ids) {
        auto at = library::track_location(*store_, id);
        // One failed lookup fails the whole call, while an id that has no location is just
        // skipped.
        if (!at) return base::fail(at.error());
        if (!*at) continue;
        library::TrackLocation loc = **at;
        // The sub-track number is taken from the projection. Without a usable row it stays 0,
        // meaning the whole file.
        loc.sub = 0;
        if (auto row = plain_row(id); row && *row < projection_->sub.size())
            loc.sub = projection_->sub[*row];
        out.push_back(std::move(loc));
    }
    return out;
}

base::Result<std::vector<std::string>> Library::catalog_track_paths(
    const std::vector<TrackId>& ids) {
    // Without an open store the answer is an empty list, not an error.
    if (!store_) return std::vector<std::string>{};
    return library::track_paths(*store_, ids);
}

// Keeps the ids that can stand for local tracks. A loaded row is judged by its source; an id
// without a row is dropped only if the store says "unknown". Missing data and failed lookups keep
// the id, so a track is not lost from a list by accident.
std::vector<TrackId> Library::catalog_filter_ids(const std::vector<TrackId>& ids) {
    if (!projection_) return ids;
    std::vector<TrackId> out;
    for (auto id : ids) {
        if (auto row = plain_row(id)) {
            if (*row >= projection_->source.size() ||
                projection_->source_pool.names.at(projection_->source[*row]) == "local")
                out.push_back(id);
            continue;
        }
        if (!store_) {
            out.push_back(id);
            continue;
        }
        auto at = library::track_location(*store_, id);
        if (!at || !*at || *(*at)->source != "unknown") out.push_back(id);
    }
    return out;
}

// Gives three empty strings when the track has no verified row.
std::tuple<std::string, std::string, std::string> Library::catalog_sort_names(TrackId id) const {
    auto row = strict_row(id);
    if (!row) return {};
    const auto v = library::track_row(*projection_, *row);
    return {std::string(v.title_sort), std::string(v.artist_sort), std::string(v.album_sort)};
}

bool Library::catalog_is_saved(TrackId id) const {
    auto row = plain_row(id);
    return row && library::row_is_saved(*projection_, *row);
}

void Library::catalog_edit_track(const library::TrackLocation& at,
                                 const std::vector<library::FieldEdit>& edits) {
    // The echo time is noted before the store is touched or a refresh starts. A location without a
    // row skips the store edit, and a failed edit leaves a notice, but the reload below happens in
    // either case.
    write_echoes_[at.path] = Clock::now();
    if (store_ && valid_text(at.path)) {
        if (auto id = entry_track_id(*store_, at); id && *id)
            if (auto r = library::set_track_column(*store_, **id, edits); !r) {
                notice_ = "library: " + r.error().message;
                notify();
            }
    }
    // A cue track's edit lives in the library alone: a refresh reads the
    // sheet again and would put the old values back, so the views are
    // loaded from the store instead.
    if (at.sub != 0)
        catalog_refresh_or_defer();
    else
        catalog_start_job(RefreshJob{{at.path}});
}

void Library::catalog_edit_tracks(const std::vector<SavedFile>& files,
                                  const std::vector<std::uint16_t>& subs) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto text = library::path_text(files[i].path);
        // A path that is not UTF-8 misses only the store edit; the loop below still stamps and
        // refreshes it.
        if (!store_ || !valid_text(files[i].path.string())) continue;
        // subs may be shorter than files, and missing entries count as 0: three files with subs
        // {2} get 2, 0 and 0.
        library::TrackLocation at{library::source_name("local"), text,
                                  i < subs.size() ? subs[i] : std::uint16_t{0}};
        if (auto id = entry_track_id(*store_, at); id && *id)
            if (auto r = library::set_track_column(*store_, **id, files[i].edits); !r) {
                notice_ = "library: " + r.error().message;
                notify();
            }
    }
    // The whole batch shares one time and one refresh job, started after the last store edit.
    const auto now = Clock::now();
    PathList paths;
    for (const auto& f : files) {
        write_echoes_[f.path] = now;
        paths.push_back(f.path);
    }
    catalog_start_job(RefreshJob{std::move(paths)});
}

// Saves to the store first, then updates the loaded cell, then queues the file write. If the store
// refuses the rating, the method returns before the other two, so neither the view nor the file
// gets a value the store lacks.
void Library::catalog_set_rating(TrackId id, std::uint8_t rating) {
    if (!store_) return;
    // A placeholder of an unknown track has no file to rate, so the call ends without a change.
    if (auto at = library::track_location(*store_, id); at && *at && *(*at)->source == "unknown")
        return;
    if (auto r = library::set_track_rating(*store_, id, rating); !r) {
        notice_ = "library: " + r.error().message;
        notify();
        return;
    }
    if (auto row = strict_row(id); row && *row < projection_->rating.size())
        projection_->rating.store(*row, rating);
    // Keyed by track, so the latest value wins: 3, 4 and 5 set before the writer gets there cost
    // one file write, of 5.
    pending_ratings_[id] = rating;
    if (!rating_writer_running_) {
        // Set now although the first step runs later from the event loop; a second rating given in
        // between then finds the writer running and does not start another chain.
        rating_writer_running_ = true;
        QMetaObject::invokeMethod(
            this, [this] { rating_writer_step(); }, Qt::QueuedConnection);
    }
    emit_library(LibraryEvent::RatingChanged);
    notify();
}

// ---- outside references -----------------------------------------------------

std::optional<TrackId> Library::resolve_entry_text(std::string_view text,
                                                   const std::filesystem::path& base) {
    // Accepts a plain path, a path with a "#n" sub-track, or "source|path" with an optional "#n".
    // A relative local path is taken from base.
    if (!store_) return std::nullopt;
    auto is_local = [&](std::string_view t) {
        std::filesystem::path path = t.starts_with('/')
                                         ? std::filesystem::path(std::string(t))
                                         : base / std::filesystem::path(std::string(t));
        const std::string raw = path.string();
        if (!valid_text(raw)) return false;
        auto id = library::track_id_by_path(*store_, "local", raw);
        return id && id->has_value();
    };
    std::string source = "local";
    std::string path(text);
    std::uint16_t sub = 0;
    const auto bar = text.find('|');
    // Tried first because file names may contain '|' and '#'. If the library holds /m/mix#2 as a
    // file, that file wins; if not, the text can mean sub-track 2 of /m/mix.
    if (is_local(text)) {
        // The whole text names a local file.
    } else if (bar != std::string_view::npos && bar != 0 && text.substr(0, bar) != "local") {
        // The text before the first bar is the source. "radio|x#+4" gives source radio, path x and
        // sub-track 4, while "radio|x#y" keeps "#y" in the path because it is no number.
        source = std::string(text.substr(0, bar));
        std::string_view rest = text.substr(bar + 1);
        path = std::string(rest);
        if (auto hash = rest.rfind('#'); hash != std::string_view::npos)
            if (auto n = sub_number(rest.substr(hash + 1))) {
                path = std::string(rest.substr(0, hash));
                sub = *n;
            }
    } else if (auto hash = text.rfind('#'); hash != std::string_view::npos) {
        // The suffix is split off only when the rest names a library file; otherwise '#' stays
        // part of the name.
        if (auto n = sub_number(text.substr(hash + 1)); n && is_local(text.substr(0, hash))) {
            path = std::string(text.substr(0, hash));
            sub = *n;
        }
    }
    // Paths of other sources are looked up as given, since base has a meaning only for local
    // files.
    if (source == "local") path = local_path_text(path, base);
    auto id =
        entry_track_id(*store_, library::TrackLocation{library::source_name(source), path, sub});
    if (!id) return std::nullopt;
    // The disk is consulted only after a local path has missed in the store, so the usual hit
    // costs no file system calls.
    if (*id || source != "local" || !valid_text(path)) return *id;
    // The same file named through a symbolic link is the same track.
    for (const std::string& other : other_spellings(path, roots_)) {
        // The sub-track number goes along with each spelling. A failed lookup here counts as a
        // miss and the next spelling is tried.
        auto found = entry_track_id(
            *store_, library::TrackLocation{library::source_name(source), other, sub});
        if (found && *found) return *found;
    }
    return std::nullopt;
}

// The result has one slot per pair, in the same order; a slot stays empty when there is no match
// or no path for it.
std::vector<std::optional<std::pair<std::string, TrackId>>> Library::catalog_match_artist_titles(
    const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<std::optional<std::pair<std::string, TrackId>>> out(pairs.size());
    if (!projection_) return out;
    const Projection& p = *projection_;
    // One pass over the rows answers every pair: the first local row of each wanted key.
    std::map<std::pair<std::string, std::string>, std::optional<TrackId>> wanted;
    std::vector<std::optional<std::pair<std::string, std::string>>> keys(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto artist = library::fold_text(trim(pairs[i].first));
        auto title = library::fold_text(trim(pairs[i].second));
        // A blank artist or title leaves the key unset, so such a pair cannot match rows that lack
        // the tag.
        if (artist.empty() || title.empty()) continue;
        keys[i] = std::pair{std::move(artist), std::move(title)};
        wanted.emplace(*keys[i], std::nullopt);
    }
    // Counts the distinct keys still without a row, which lets the scan stop early. Three pairs of
    // which two fold to the same key give 2, and the loop ends at the second hit.
    std::size_t open_keys = wanted.size();
    for (RowIndex r = 0; r < p.row_count() && open_keys > 0; ++r) {
        if (p.source_pool.names.at(p.source[r]) != "local") continue;
        std::pair<std::string, std::string> key{
            p.artist_pool.folded_names.at(p.artist[r]),
            std::string(library::arena_str(p.folded_titles, r))};
        auto it = wanted.find(key);
        // A key already answered keeps its first row; counting a later duplicate would end the
        // scan before the other keys are found.
        if (it == wanted.end() || it->second) continue;
        it->second = p.ids[r];
        --open_keys;
    }
    std::vector<std::optional<TrackId>> matched(pairs.size());
    std::vector<TrackId> ids;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (!keys[i]) continue;
        matched[i] = wanted.at(*keys[i]);
        // ids may hold repeats and skips unmatched pairs, so the paths are fetched by id and
        // joined to their slots below.
        if (matched[i]) ids.push_back(*matched[i]);
    }
    std::unordered_map<TrackId, std::string> paths;
    if (store_)
        if (auto found = library::track_path(*store_, ids)) paths = std::move(*found);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (!matched[i]) continue;
        if (auto it = paths.find(*matched[i]); it != paths.end())
            out[i] = std::pair{it->second, *matched[i]};
    }
    return out;
}

// ---- coverage and genre folds -----------------------------------------------

TempoCoverage Library::catalog_tempo_coverage() {
    // All counts are 0 both without a store and on a failed read, so zeros alone do not prove an
    // empty library.
    if (!store_) return {};
    auto c = library::tempo_counts(*store_);
    if (!c) return {};
    return {static_cast<std::uint64_t>(c->tagged), static_cast<std::uint64_t>(c->measured),
            static_cast<std::uint64_t>(c->not_found), static_cast<std::uint64_t>(c->missing)};
}

ReplayGainCoverage Library::catalog_replaygain_coverage() {
    if (!store_) return {};
    auto c = library::replaygain_counts(*store_);
    if (!c) return {};
    return {static_cast<std::uint64_t>(c->tagged), static_cast<std::uint64_t>(c->measured),
            static_cast<std::uint64_t>(c->missing)};
}

EmbeddingCoverage Library::catalog_embedding_coverage(std::string_view model) {
    if (!store_) return {};
    auto c = library::embedding_coverage(*store_, model);
    if (!c) return {};
    return {c->first, c->second};
}

// A failed read counts as no vectors.
bool Library::catalog_has_vectors(std::string_view model) {
    if (!store_) return false;
    auto r = library::has_embeddings(*store_, model);
    return r && *r;
}

bool Library::catalog_track_has_vector(TrackId id, std::string_view model) {
    if (!store_) return false;
    auto r = library::has_embedding(*store_, id, model);
    return r && *r;
}

void Library::catalog_merge_genres(const std::vector<std::string>& names,
                                   const std::string& target) {
    // Each name is folded on its own: one failure does not stop the rest, and the notice keeps
    // only the last error.
    if (!store_) return;
    for (const auto& name : names)
        if (auto r = library::fold_genre(*store_, name, target); !r)
            notice_ = "genre merge: " + r.error().message;
    // The alias table is replaced as a whole from what the store now holds, so folds that failed
    // are not in it. A failed load keeps the old table. This comes before the refresh so that a
    // load started there finds the new aliases.
    if (auto folds = library::load_genre_folds(*store_))
        library::set_genre_aliases(std::move(*folds));
    catalog_refresh_or_defer();
}

void Library::catalog_unmerge_genre(const std::string& name) {
    if (!store_) return;
    if (auto r = library::unfold_genre(*store_, name); !r)
        notice_ = "genre unmerge: " + r.error().message;
    // Read back even after a failed unfold, so the aliases in use follow the store rather than the
    // request.
    if (auto folds = library::load_genre_folds(*store_))
        library::set_genre_aliases(std::move(*folds));
    catalog_refresh_or_defer();
}

}  // namespace zyv::services
