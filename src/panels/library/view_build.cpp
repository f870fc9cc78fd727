/*
 * Translates a snapshot of the table's settings into the spec that library_view_rows builds its
 * rows from. set_request_order fills in the ordering of a request beforehand; run_view_build then
 * maps the request's fields onto the spec and, for a grouped view with saved collapse state, has
 * resolve_collapse turn the saved names into group keys of the current projection. Nothing here is
 * kept between calls: the results depend on the arguments alone.
 */
#include "panels/library/view_build.h"

#include <charconv>

#include "library/fold_text.h"
#include "panels/library/columns/column_catalog.h"

namespace zyv::panels::library {

using zyv::library::AlbumGroupName;
using zyv::library::GroupKind;
using zyv::library::PoolId;
using zyv::library::ResolvedCollapse;
using zyv::library::StringPool;
using zyv::library::ViewSpec;

namespace {

GroupKind kind_of(columns::GroupBy g) {
    switch (g) {
        case columns::GroupBy::album: return GroupKind::Album;
        case columns::GroupBy::artist: return GroupKind::AlbumArtist;
        case columns::GroupBy::genre: return GroupKind::Genre;
        case columns::GroupBy::year: return GroupKind::Year;
    }
    // Reached only by a value outside the enumerators; such a value groups by album.
    return GroupKind::Album;
}

// The pool ids whose (folded, when the projection folds) name equals `name`.
std::vector<PoolId> ids_named(const StringPool& pool, std::string_view name, bool fold) {
    std::vector<PoolId> out;
    const std::string folded = fold ? zyv::library::fold_text(name) : std::string();
    // The folded names are used only when there is one for each name, because the index found here
    // is returned as the pool id. Otherwise both sides stay unfolded and the match is exact.
    const auto& names =
        fold && pool.folded_names.size() == pool.names.size() ? pool.folded_names : pool.names;
    const std::string_view want =
        fold && pool.folded_names.size() == pool.names.size() ? std::string_view(folded) : name;
    // No early exit: names that differ only in case can share one folded form, and each of their
    // ids is wanted.
    for (std::size_t id = 0; id < names.size(); ++id)
        if (names[id] == want) out.push_back(PoolId(id));
    return out;
}

// Digits only, after one optional "+", which from_chars would not accept itself. "+1999" gives
// 1999; "", "+", "-5" and "19a" give none, as does "70000", which overflows 16 bits.
std::optional<std::uint16_t> parse_year(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint16_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

void set_request_order(ViewRequest& request, const std::optional<std::string>& sort_key,
                       bool descending, std::shared_ptr<const Scores> scores) {
    // Both orderings are cleared first, so a request carries at most one of them, and a missing or
    // unsortable key leaves neither.
    request.sort.reset();
    request.similarity.reset();
    if (!sort_key) return;
    if (*sort_key == "similar") {
        // An empty map rather than null, since run_view_build takes a null pointer to mean that no
        // similarity ordering was asked for.
        request.similarity = scores ? std::move(scores) : std::make_shared<const Scores>();
        request.similarity_desc = descending;
        return;
    }
    if (auto field = columns::column_sort_field(*sort_key))
        request.sort = std::make_pair(*field, descending);
}

ResolvedCollapse resolve_collapse(const columns::CollapseState& state, columns::GroupBy group,
                                  const zyv::library::Projection& p) {
    ResolvedCollapse out;
    out.all = state.all;
    const bool fold = p.folds_case;
    for (const auto& name : state.except) {
        // A saved name is either an album and artist pair or a single text. One of the wrong form
        // for the current grouping is skipped, and one that matches no pool entry adds nothing.
        const auto* pair = std::get_if<AlbumGroupName>(&name);
        const auto* single = std::get_if<std::string>(&name);
        switch (group) {
            case columns::GroupBy::album:
                if (!pair) break;
                // An album's key has the album artist's id in the high 32 bits and the album's id
                // in the low ones: artist 3 with album 7 gives 3·2^32 + 7 = 12884901895. The
                // widening must come before the shift.
                for (PoolId aa : ids_named(p.album_artist_pool, pair->album_artist, fold))
                    for (PoolId al : ids_named(p.album_pool, pair->album, fold))
                        out.except.insert((std::uint64_t{aa} << 32) | al);
                break;
            case columns::GroupBy::artist:
                if (!single) break;
                for (PoolId id : ids_named(p.album_artist_pool, *single, fold))
                    out.except.insert(id);
                break;
            case columns::GroupBy::genre:
                if (!single) break;
                for (PoolId id : ids_named(p.genre_pool, *single, fold)) out.except.insert(id);
                break;
            case columns::GroupBy::year:
                if (!single) break;
                if (auto y = parse_year(*single)) out.except.insert(*y);
                break;
        }
    }
    return out;
}

LibraryView run_view_build(const ViewRequest& r) {
    if (!r.projection) return empty_view();
    const auto& p = *r.projection;
    ViewSpec spec;
    spec.search = r.text;
    // A borrowed pointer: the request's shared pointer has to outlive the row build below.
    spec.filter = r.filter.get();
    if (r.similarity) {
        spec.scores = *r.similarity;
        spec.score_order = r.similarity_desc ? 1 : 0;
    }
    spec.group_kind = kind_of(r.group_by);
    const bool searching = !r.text.empty();
    // Without grouping, or in a search whose results are not to be grouped, the header, group and
    // collapse settings keep the spec's defaults.
    if (r.grouping && (!searching || r.group_search_results)) {
        spec.header_rows = std::max<std::uint8_t>(1, r.header_lines);
        switch (r.group_by) {
            case columns::GroupBy::album:
            case columns::GroupBy::artist:
                if (searching) {
                    spec.group_order = zyv::library::SortColumn::AlbumArtist;
                    spec.album_order = r.base;  // the catalogue's album order
                }
                break;
            case columns::GroupBy::genre: spec.group_order = zyv::library::SortColumn::Genre; break;
            case columns::GroupBy::year: spec.group_order = zyv::library::SortColumn::Year; break;
        }
        spec.grouping = r.group_by == columns::GroupBy::album ? 1 : 0;
        // A state with nothing collapsed and no exceptions is skipped, which saves scanning the
        // name pools.
        if (r.collapse && (r.collapse->all || !r.collapse->except.empty()))
            spec.collapse = resolve_collapse(*r.collapse, r.group_by, p);
    }
    if (r.sort) {
        spec.sort = r.sort->first;
        spec.sort_direction = r.sort->second ? 1 : 0;
    }
    return zyv::library::library_view_rows(p, r.base, spec);
}

LibraryView empty_view() {
    LibraryView v;
    // Empty lists, not null ones: TrackTable::entries() dereferences this pointer without a check.
    v.entries = std::make_shared<const std::vector<zyv::library::ViewEntry>>();
    v.rows = std::make_shared<const std::vector<zyv::library::RowIndex>>();
    return v;
}

}  // namespace zyv::panels::library
