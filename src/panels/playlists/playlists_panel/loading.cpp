// The playlists panel's lines: each playlist's entries read once and kept,
// the lines built for the search in force, and the catalogue's and player's
// events that redraw or reload them.
#include "panels/playlists/playlists_panel.h"

#include <algorithm>

#include "core/store/live_settings.h"
#include "panel_api/query/shared_query.h"
#include "panels/playlists/playlists_panel/panel_shared.h"
#include "services/player/playlist_rows.h"

namespace zyv::panels::playlists {

namespace lib = zyv::library;
using detail::id_set;

// Returns the cached entries of a playlist, loading them on first use. A plain playlist gives its
// stored entries; a smart one is evaluated from its definition, and one without a definition is
// cached as an empty list. The library pointer is used unchecked, so it must be set before the
// call.
const LoadedPlaylist& PlaylistsPanel::entries_of(const lib::PlaylistSummary& s) {
    if (auto it = entry_cache_.find(s.id); it != entry_cache_.end()) return it->second;
    auto& cat = *context_.library;
    std::vector<lib::PlaylistEntry> entries;
    if (!s.smart) {
        entries = cat.catalog_playlist_entries(s.id);
    } else if (auto def = cat.catalog_playlist_definition(s.id)) {
        services::CatalogRows rows{cat.projection().get(), &cat.row_of(), cat.store(), cat.order()};
        for (auto& r : services::catalog_view_rows(rows, *def)) {
            lib::PlaylistEntry e;
            // Smart rows come from a query over tracks, so their key is made from the playlist id
            // and the track id. The selection is held by these keys and has to find the same rows
            // again after a reload.
            e.entry_id = smart_entry_key(s.id, r.id);
            e.track_id = r.id;
            e.title = r.row.title;
            e.artist = r.row.artist;
            e.album = r.row.album;
            e.album_artist = r.row.album_artist;
            e.year = r.row.year;
            e.genre = r.row.genre;
            e.duration_ms = r.row.duration_ms;
            e.codec = r.row.codec;
            e.bitrate = r.row.bitrate;
            e.sample_rate = r.row.sample_rate;
            e.bit_depth = r.row.bit_depth;
            e.rating = r.row.rating;
            e.path = std::move(r.path);
            e.source = r.row.source;
            entries.push_back(std::move(e));
        }
    }
    ++entry_loads_;
    LoadedPlaylist& cached = entry_cache_[s.id];
    // Folding has to come first, because the next line moves the entries away.
    cached.folded = fold_entries(entries);
    cached.entries = std::make_shared<const std::vector<lib::PlaylistEntry>>(std::move(entries));
    return cached;
}

// Rebuilds everything the list draws, in dependent steps: the search inputs, the playlists with
// their entries, the lines, and then the state that refers to lines. Loaded entries come from the
// cache, so an event that makes them stale must clear the cache before calling this.
void PlaylistsPanel::reload() {
    ++reloads_;
    const PlaylistsConfig& c = config();
    SearchInputs search;
    std::string text;
    if (c.query_source == QuerySource::global && context_.query)
        text = context_.query->text();
    else if (c.query_source != QuerySource::global && c.search)
        text = c.query;
    search.terms = lib::tokenize_query(text);
    // With the global source the shared filter applies; with the selection source only the tracks
    // in the stored snapshot remain.
    if (c.query_source == QuerySource::global && context_.query && context_.query->filter())
        search.filter = *context_.query->filter();
    else if (c.query_source == QuerySource::selection)
        search.filter.ids =
            std::unordered_set<TrackId>(selection_snapshot_.begin(), selection_snapshot_.end());
    search.fold_case = core::fold_case();
    const bool narrowed = search.narrowed();
    narrowed_ = narrowed;

    std::vector<LoadedPlaylist> loaded;
    if (context_.library) {
        favourites_ = context_.library->catalog_playlist_members();
        for (auto& s : context_.library->catalog_playlists()) {
            LoadedPlaylist pl;
            // While a search narrows the list, the entries of every playlist are needed to look
            // for matches, even of the collapsed ones. Otherwise only expanded playlists load
            // theirs.
            const bool open = narrowed || expanded_set_.contains(s.id);
            if (open) {
                const LoadedPlaylist& cached = entries_of(s);
                pl.entries = cached.entries;
                pl.folded = cached.folded;
            }
            // A plain playlist brings its own count. A smart one uses the size of its loaded
            // entries, and only when it is closed does its query run just to be counted.
            if (!s.smart) {
                pl.count = s.count;
            } else if (pl.entries) {
                pl.count = std::int64_t(pl.entries->size());
            } else if (auto def = context_.library->catalog_playlist_definition(s.id)) {
                pl.count = std::int64_t(context_.library->catalog_view_track_ids(*def).size());
            }
            // The summary is moved last, since its id and smart flag are read above.
            pl.summary = std::move(s);
            loaded.push_back(std::move(pl));
        }
    }
    // Must be in place before the lines are built: each line stores an index into loaded_, and
    // entries are looked up through it.
    loaded_ = std::move(loaded);
    drawn_columns_ = panel_api::drawn_column_ids(panel_api::playlists_track_columns(), c.columns);
    built_ = build_lines(loaded_, search, expanded_set_, id_set(c.reversed), c.headers);
    source_icons_.clear();
    for (const auto& source : built_.sources)
        source_icons_.emplace(source, panel_api::source_badge(source));

    std::vector<TrackId> ids;
    for (const auto& l : built_.lines)
        if (l.kind == LineKind::track)
            ids.push_back((*loaded_[l.playlist].entries)[l.entry].track_id);
    plays_.clear();
    if (context_.library && !ids.empty()) {
        for (auto& [id, n] : context_.library->catalog_play_counts_of(ids)) plays_[id] = n;
    }

    // Only selected entries that still have a line stay selected, so collapsing a playlist or
    // narrowing the search drops those it hides.
    std::set<std::int64_t> kept;
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r); e && selected_.contains(e->entry_id)) kept.insert(e->entry_id);
    selected_ = std::move(kept);
    // An anchor may be unselected and still valid, as after a ctrl click that removed its line
    // from the selection. It is dropped only when no line carries its key.
    if (anchor_ && !selected_.contains(*anchor_)) {
        bool listed = false;
        for (std::size_t r = 0; r < built_.lines.size() && !listed; ++r)
            if (auto* e = entry_at(r)) listed = e->entry_id == *anchor_;
        if (!listed) anchor_.reset();
    }
    // These hold row numbers or results from the old lines, which may now point at something else.
    menu_row_.reset();
    status_.reset();
    finder_.status.reset();
    if (picker_row_) close_picker();  // its line may be another one now
    if (smooth_target_ && *smooth_target_ >= built_.lines.size()) smooth_target_.reset();
    model_->rebuilt();
    // The saved row is limited to the last line: a saved 40 with 25 lines becomes 24. An empty
    // list leaves the saved row waiting for a later reload.
    if (restore_row_ && !built_.lines.empty()) {
        // Applied by the first reload that lists something, once.
        restore_pending_ = std::min(*restore_row_, built_.lines.size() - 1);
        restore_row_.reset();
    } else {
        restore_pending_.reset();
    }
    // Follows only if the playing track's line has moved to another row. A reload that leaves it
    // in place therefore does not pull the list back from where the user scrolled.
    if (c.follow_playing && playing_track_) {
        const auto row = first_line_of(*playing_track_);
        if (!row)
            followed_row_.reset();
        else if (row != followed_row_)
            follow(*row);
    }
    redraw();
}

void PlaylistsPanel::library_event(services::LibraryEvent event) {
    using E = services::LibraryEvent;
    switch (event) {
        case E::Changed:
        case E::PlaylistsChanged:
            // Cleared before the reload, because entries_of would otherwise hand back the old
            // entries.
            entry_cache_.clear();
            reload();
            break;
        case E::PlayCountsReloaded:
            // A smart playlist's query or order may read the play counts.
            for (const auto& pl : loaded_)
                if (pl.summary.smart) entry_cache_.erase(pl.summary.id);
            reload();
            break;
        case E::RatingChanged: ratings_refresh(); break;
        default: break;  // one play counted, bookmarks
    }
}

// Replaces the ratings without rebuilding the lines, so rows, selection and scroll position stay
// as they are. Only tracks that have a line are asked for; entries missing from the answer keep
// the rating they had.
void PlaylistsPanel::ratings_refresh() {
    if (!context_.library) return;
    std::vector<TrackId> ids;
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r)) ids.push_back(e->track_id);
    if (ids.empty()) return;
    const auto ratings = context_.library->catalog_ratings_of(ids);
    // The cached entries are shared with nothing but this panel: rewrite them.
    for (auto& pl : loaded_) {
        if (!pl.entries) continue;
        // The shared list is const, so a changed copy takes its place. Both loaded_ and the cache
        // must receive it: with loaded_ alone, the next reload would bring the old ratings back
        // from the cache.
        auto copy = std::make_shared<std::vector<lib::PlaylistEntry>>(*pl.entries);
        for (auto& e : *copy)
            if (auto it = ratings.find(e.track_id); it != ratings.end()) e.rating = it->second;
        pl.entries = copy;
        entry_cache_[pl.summary.id].entries = copy;  // ratings are not searched: folds stay
    }
    model_->restyled();
    redraw();
}

// Returns early while the track is unchanged, so repeated player events do not scroll the list
// again. A new track without a line clears the followed row, which lets a later reload follow it
// once it is listed.
void PlaylistsPanel::now_playing_refresh() {
    if (!context_.player) return;
    const auto track = playing_lookup_.of(context_);
    if (track == playing_track_) return;
    playing_track_ = track;
    if (config().follow_playing) {
        const auto row = playing_track_ ? first_line_of(*playing_track_) : std::nullopt;
        if (row)
            follow(*row);
        else
            followed_row_.reset();
    }
    model_->restyled();
    redraw();
}

}  // namespace zyv::panels::playlists
