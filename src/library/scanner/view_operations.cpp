/*
 * Evaluates a smart playlist as a view over the projection and adds up the heap the projection
 * holds. The row set keeps the view's own list beside a count; the row vector is copied from its
 * first rows, and the track ids are looked up from that vector, so the limit is applied in one
 * place. Storing a bookmark's colour is separate and touches only the database.
 */
#include "library/scanner/view_operations.h"

#include <algorithm>

#include "library/projection/view_rows.h"
#include "library/store/query_helpers.h"
#include "library/text_trim.h"

namespace zyv::library {

namespace {

template <class T>
std::uint64_t held(const std::vector<T>& v) {
    // Capacity, not size: room reserved but unused is held as well.
    return static_cast<std::uint64_t>(v.capacity()) * sizeof(T);
}

// An arena always holds its leading 0 offset; that alone is no text held.
std::uint64_t held(const StringArena& a) {
    return a.ends.size() > 1 ? a.bytes.capacity() + held(a.ends) : 0;
}

std::uint64_t held(const StringPool& pool) {
    std::uint64_t n = 0;
    for (const auto* list :
         {&pool.names, &pool.folded_names, &pool.sort_names, &pool.folded_sort_names})
        for (const auto& s : *list) n += s.capacity() + 24;
    return n;
}

}  // namespace

SpecRowSet view_spec_row_set(const SmartDef& def, const Projection& p,
                             std::shared_ptr<const std::vector<RowIndex>> base) {
    ViewSpec spec;
    spec.search = def.query;
    // Points into def rather than copying, so def must live through the call below.
    spec.filter = &def.filter;
    spec.sort = def.sort;
    spec.sort_direction = def.sort_direction;
    ViewRows view = library_view_rows(p, std::move(base), spec);
    SpecRowSet out{std::move(view.rows), 0};
    // A view without a list leaves the count at 0, which the callers take as no rows.
    if (out.rows) out.count = out.rows->size();
    // Only the count is cut: with 500 rows and a limit of 50 the list still has 500 and count is
    // 50. Read no further than count.
    if (def.limit && out.count > *def.limit) out.count = *def.limit;
    return out;
}

std::vector<RowIndex> view_spec_rows(const SmartDef& def, const Projection& p,
                                     std::shared_ptr<const std::vector<RowIndex>> base) {
    const SpecRowSet set = view_spec_row_set(def, p, std::move(base));
    if (!set.rows) return {};
    return {set.rows->begin(), set.rows->begin() + std::ptrdiff_t(set.count)};
}

std::vector<TrackId> view_spec_entries(const SmartDef& def, const Projection& p,
                                       std::shared_ptr<const std::vector<RowIndex>> base) {
    std::vector<TrackId> out;
    // A row index past the end of the ids is skipped, so the result can be shorter than the row
    // list.
    for (RowIndex r : view_spec_rows(def, p, std::move(base)))
        if (r < p.ids.size()) out.push_back(p.ids[r]);
    return out;
}

std::uint64_t projection_memory_estimate(const Projection& p) {
    std::uint64_t n = held(p.ids) + held(p.added);
    n += held(p.titles) + held(p.folded_titles);
    if (p.title_sorts) n += held(p.title_sorts->raw) + held(p.title_sorts->folded);
    for (const auto* ids :
         {&p.artist, &p.album_artist, &p.album, &p.genre, &p.codec, &p.folder, &p.source})
        n += held(*ids);
    if (p.comment) n += held(*p.comment);
    n += held(p.duration_ms) + held(p.sample_rate);
    n += held(p.year) + held(p.disc_no) + held(p.track_no) + held(p.bitrate) + held(p.sub);
    n += held(p.bit_depth) + held(p.bpm_source) + held(p.removed) + held(p.in_library) +
         held(p.unlisted);
    n += p.rating.size() + 4ull * p.plays.size();
    for (const auto* pool : {&p.artist_pool, &p.album_artist_pool, &p.album_pool, &p.genre_pool,
                             &p.codec_pool, &p.folder_pool, &p.source_pool, &p.comment_pool})
        n += held(*pool);
    // The index as a whole and each map in it can be null; a null one adds nothing.
    if (p.pool_name_index)
        for (const auto& index : p.pool_name_index->pools)
            if (index)
                for (const auto& [key, id] : *index) n += key.size() + 32;
    return n;
}

base::Result<> set_bookmark_color(sqlite::Connection& conn, std::int64_t id,
                                  std::optional<std::string_view> color) {
    auto st = conn.cached("UPDATE bookmarks SET color = ?2 WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(id, trim_unicode(color.value_or(""))));
    return (*st)->run();
}

}  // namespace zyv::library
