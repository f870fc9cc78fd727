/*
 * Changes a finished projection in place, either by appending the rows of a delta or by flagging
 * rows removed, and then repairs the album order to match. A patch first checks the text arenas,
 * then merges the name pools to learn the delta's new ids, then appends rows, and last resets the
 * caches that went stale. Removed rows keep their column values, which the album-order update
 * relies on when it computes their keys. The outcome of a patch or removal carries the added and
 * removed rows into that update.
 */
#include "library/projection/projection_patch.h"

#include <algorithm>
#include <cstdlib>

#include "library/projection/name_orders.h"
#include "library/projection/projection_merge.h"
#include "library/projection/row_lists.h"

namespace zyv::library {
namespace {

// Runs before any row or pool entry is written, so a refusal leaves the rows as they were. The
// sort arenas count only when the projection has them, so the caller creates them first if the
// delta brings sort texts.
bool arenas_fit(const Projection& p, const ProjectionBuilder& d) {
    if (p.title_sorts &&
        (!arena_fits(p.title_sorts->raw.byte_size(), d.title_sorts.byte_size()) ||
         !arena_fits(p.title_sorts->folded.byte_size(), d.folded_title_sorts.byte_size())))
        return false;
    return arena_fits(p.titles.byte_size(), d.titles.byte_size()) &&
           arena_fits(p.folded_titles.byte_size(), d.folded_titles.byte_size());
}

// Marking a row twice is harmless: the second call returns before the count, the outcome or
// `marked` changes, so `removed_count` stays equal to the flags set here. `in_library` is left
// alone, as update_album_order_rows still reads it for removed rows.
void mark_removed(Projection& p, RowIndex r, PatchOutcome& out, bool& marked) {
    if (r >= p.removed.size()) std::abort();  // broken invariant
    if (p.removed[r] != 0) return;
    p.removed[r] = 1;
    ++p.removed_count;
    p.cue_ranges.erase(r);
    out.removed_rows.push_back(r);
    marked = true;
}

// Pool ids in the delta count within the delta's own pools, so each goes through the map of its
// pool; `maps` must follow the pool order of apply_projection_patch. The plays, removed and
// in_library columns are left to the caller, which has to push them for the same row to keep the
// columns equally long.
void append_row(Projection& p, const ProjectionBuilder& d, std::size_t i,
                const std::vector<PoolId>* maps) {
    p.ids.push_back(d.ids[i]);
    arena_push(p.titles, arena_str(d.titles, i));
    arena_push(p.folded_titles, arena_str(d.folded_titles, i));
    if (p.title_sorts) {
        arena_push(p.title_sorts->raw, arena_str(d.title_sorts, i));
        arena_push(p.title_sorts->folded, arena_str(d.folded_title_sorts, i));
    }
    p.artist.push_back(maps[0].at(d.artist[i]));
    p.album_artist.push_back(maps[1].at(d.album_artist[i]));
    p.album.push_back(maps[2].at(d.album[i]));
    p.genre.push_back(maps[3].at(d.genre[i]));
    p.codec.push_back(maps[4].at(d.codec[i]));
    p.folder.push_back(maps[5].at(d.folder[i]));
    p.source.push_back(maps[6].at(d.source[i]));
    // Without a comment column there is nothing to lose: the caller has already created it if the
    // delta holds a non-empty comment.
    if (p.comment) p.comment->push_back(maps[7].at(d.comment[i]));
    p.year.push_back(d.year[i]);
    p.disc_no.push_back(d.disc_no[i]);
    p.track_no.push_back(d.track_no[i]);
    p.duration_ms.push_back(d.duration_ms[i]);
    p.bitrate.push_back(d.bitrate[i]);
    p.sample_rate.push_back(d.sample_rate[i]);
    p.bit_depth.push_back(d.bit_depth[i]);
    p.rating.push_back(d.rating[i]);
    p.added.push_back(d.added[i]);
    p.track_gain.push_back(d.track_gain[i]);
    p.album_gain.push_back(d.album_gain[i]);
    p.bpm.push_back(d.bpm[i]);
    p.bpm_source.push_back(d.bpm_source[i]);
    p.sub.push_back(d.sub[i]);
}

}  // namespace

PoolNameIndex new_pool_name_index() { return PoolNameIndex{}; }

// The rank caches depend on the names in the pools, so they survive a change that only adds or
// flags rows. The search index is not reset here; apply_projection_patch does that itself.
void drop_derived_caches(Projection& p, bool pools_changed) {
    p.album_artist_list_cache.reset();
    p.album_list_cache.reset();
    p.album_artists_by_name_cache.reset();
    p.albums_by_name_cache.reset();
    p.genre_summary_cache.reset();
    if (!pools_changed) return;
    for (auto* cell : {&p.artist_order, &p.album_artist_order, &p.album_order, &p.genre_order,
                       &p.codec_order, &p.comment_order})
        cell->reset();
    p.sort_name_group.reset();
}

std::optional<PatchOutcome> apply_projection_patch(
    Projection& p, ProjectionBuilder&& delta_in, const std::unordered_map<TrackId, RowIndex>& current,
    const std::unordered_map<TrackId, std::uint32_t>& plays,
    const std::unordered_map<TrackId, CueRange>& cue_ranges) {
    ProjectionBuilder delta = std::move(delta_in);
    if (delta.hit_ceiling) return std::nullopt;
    // An empty delta is a success with an empty outcome, not a refusal, and keeps the caches.
    if (delta.row_count() == 0) return PatchOutcome{};
    // The first sort texts to arrive create the arenas. Row_count() + 1 zero ends give each
    // existing row an empty text, so the next push lands at the new row's index.
    if (!p.title_sorts && !delta.title_sorts.bytes.empty()) {
        TitleSorts empty;
        empty.raw.ends.assign(p.row_count() + 1, 0);
        empty.folded.ends.assign(p.row_count() + 1, 0);
        p.title_sorts = std::move(empty);
    }
    if (!arenas_fit(p, delta)) {
        warn_arena_ceiling();
        return std::nullopt;
    }
    if (!p.pool_name_index) p.pool_name_index = new_pool_name_index();
    // Position k means the same pool in `pools`, `patch_pools`, `folds`, the name index and the
    // maps read by append_row. Reordering one of them alone would write ids of one pool into
    // another's column.
    StringPool* pools[8] = {&p.artist_pool, &p.album_artist_pool, &p.album_pool, &p.genre_pool,
                            &p.codec_pool,  &p.folder_pool,       &p.source_pool, &p.comment_pool};
    const StringPoolBuilder* patch_pools[8] = {
        &delta.artist_pool, &delta.album_artist_pool, &delta.album_pool, &delta.genre_pool,
        &delta.codec_pool,  &delta.folder_pool,       &delta.source_pool, &delta.comment_pool};
    const bool folds[8] = {p.folds_case, p.folds_case, p.folds_case, p.folds_case,
                           false,        false,        false,        p.folds_case};
    std::vector<PoolId> maps[8];
    bool changed = false;
    PatchOutcome out;
    for (int k = 0; k < 8; ++k) {
        auto merged = pool_merge_patch(*pools[k], p.pool_name_index->pools[k], folds[k],
                                       *patch_pools[k]);
        maps[k] = std::move(merged.ids);
        changed |= merged.changed;
        out.sort_names_changed |= merged.sort_changed;
    }
    // The column must exist before the loop below, with one entry (id 0) per row already present,
    // or later comments would sit at the wrong row.
    if (!p.comment) {
        const bool any = std::any_of(delta.comment_pool.names.begin(),
                                     delta.comment_pool.names.end(),
                                     [](const std::string& n) { return !n.empty(); });
        if (any) p.comment = std::vector<PoolId>(p.row_count(), 0);
    }
    // Computed after the pools are merged, so that source names new in this delta have a flag too;
    // `library[s]` below is unchecked.
    const auto library = library_source_flags(p.source_pool.names);
    bool marked = false;
    for (std::size_t i = 0; i < delta.row_count(); ++i) {
        // Taken before the append, so it is the index the new row gets. With 10 rows and a changed
        // track at row 3, the new row is 10, row 3 is flagged, and row_count() becomes 11.
        const auto n = static_cast<RowIndex>(p.row_count());
        append_row(p, delta, i, maps);
        const TrackId id = delta.ids[i];
        const auto pl = plays.find(id);
        p.plays.push_back(pl == plays.end() ? 0 : pl->second);
        p.removed.push_back(0);
        const PoolId s = p.source.back();
        p.in_library.push_back(library[s] && !flag_at(p.hidden_sources, s) ? 1 : 0);
        if (auto c = cue_ranges.find(id); c != cue_ranges.end()) p.cue_ranges[n] = c->second;
        if (auto cur = current.find(id); cur != current.end())
            mark_removed(p, cur->second, out, marked);
        out.added_rows.push_back(n);
    }
    p.search_index_cache.reset();
    drop_derived_caches(p, changed);
    return out;
}

PatchOutcome remove_projection_ids(Projection& p, const std::vector<TrackId>& ids,
                                   const std::unordered_map<TrackId, RowIndex>& current) {
    PatchOutcome out;
    bool marked = false;
    for (TrackId id : ids) {
        auto it = current.find(id);
        if (it == current.end()) continue;
        // Growth of removed_rows tells whether this call marked the row, so an id listed twice, or
        // whose row was already removed, is not reported again.
        const std::size_t before = out.removed_rows.size();
        mark_removed(p, it->second, out, marked);
        if (out.removed_rows.size() > before) out.removed_ids.push_back(id);
    }
    if (marked) drop_derived_caches(p, false);
    return out;
}

// `previous` must already be sorted by the keys the patched projection gives, since positions are
// found by binary search in it. Edits are collected first, all with positions in `previous`, and
// applied in one pass, so that no edit shifts the position of another.
std::vector<RowIndex> update_album_order_rows(const Projection& p,
                                              const std::vector<RowIndex>& previous,
                                              const PatchOutcome& outcome) {
    const AlbumOrderContext ctx = album_order_context(p);
    auto key = [&](RowIndex r) { return album_order_key(ctx, r); };
    auto lower_bound = [&](const AlbumOrderKey& k) {
        return static_cast<std::size_t>(
            std::lower_bound(previous.begin(), previous.end(), k,
                             [&](RowIndex r, const AlbumOrderKey& v) { return key(r) < v; }) -
            previous.begin());
    };
    struct Edit {
        std::size_t position;
        bool deletion;
        RowIndex row;
    };
    std::vector<Edit> edits;
    auto added = library_added_rows(p, outcome.added_rows);
    sort_rows_by_album_key(ctx, added);
    for (RowIndex r : added) edits.push_back({lower_bound(key(r)), false, r});
    for (RowIndex r : outcome.removed_rows) {
        if (r >= p.in_library.size()) std::abort();  // broken invariant
        // Rows outside the library were not in the list, so there is nothing to delete.
        if (p.in_library[r] != 1) continue;
        const AlbumOrderKey k = key(r);
        // Rows may share a key, so the search walks the run of equal keys to the row itself. If it
        // is not found there, a linear search decides, and a row absent from `previous` is
        // skipped.
        std::size_t i = lower_bound(k);
        while (i < previous.size() && previous[i] != r && key(previous[i]) == k) ++i;
        if (i >= previous.size() || previous[i] != r) {
            auto it = std::find(previous.begin(), previous.end(), r);
            if (it == previous.end()) continue;
            i = static_cast<std::size_t>(it - previous.begin());
        }
        edits.push_back({i, true, r});
    }
    // Stability matters for several insertions at one position: they keep the key order `added`
    // was sorted into.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        if (a.position != b.position) return a.position < b.position;
        return !a.deletion && b.deletion;
    });
    std::vector<RowIndex> out;
    out.reserve(previous.size() + added.size());
    // `c` is the first entry of `previous` not yet copied or dropped. With previous {4, 7, 2},
    // deleting 7 (position 1) and inserting 9 at position 2: 4 is copied, c moves to 2, 9 is
    // pushed, and the tail adds 2, giving {4, 9, 2}.
    std::size_t c = 0;
    for (const Edit& e : edits) {
        if (c < e.position) {
            out.insert(out.end(), previous.begin() + c, previous.begin() + e.position);
            c = e.position;
        }
        if (e.deletion)
            c = e.position + 1;
        else
            out.push_back(e.row);
    }
    if (c < previous.size()) out.insert(out.end(), previous.begin() + c, previous.end());
    return out;
}

}  // namespace zyv::library
