/*
 * Builds the columns from left to right over a shrinking set of rows. For each column the rows are
 * counted into an array indexed by pool id or year, the counts become labelled values, picked ones
 * are marked, the list is cut to the cap, and picks still not listed are appended. Only then do
 * the column's picks narrow the rows for the columns after it, so a column still offers
 * alternatives to its own picks and the order of `kinds` affects the counts.
 */
#include "library/projection/facets.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_reduce.h>

#include "i18n/messages.h"
#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/row_lists.h"
#include "library/projection/row_view.h"
#include "library/projection/search.h"
#include "library/projection/text_helpers.h"
#include "library/scanner/source_values.h"

namespace zyv::library {
namespace {

// Pieces carry whole count arrays that are allocated and later added up, so they must be large for
// the row work to outweigh that. A range of this size or less is not split.
constexpr std::size_t kMinPiece = 262'144;
using Counts = std::vector<std::uint32_t>;

// The counted rows: every row the library views show, or a list.
struct Counted {
    // When set, `rows` is ignored. When clear, exactly `rows` is counted, so a search that found
    // nothing counts nothing rather than the whole library.
    bool all = true;
    std::vector<RowIndex> rows;
};

// Kept stations and listens of unknown files are rows but no library
// tracks: a value only they carry would select nothing.
bool live(const Projection& p, RowIndex r) {
    return is_library_row(p, r);
}

// Counts the rows per id; `index` must return a value below `size`. Without any rows the result
// stays an empty array, so callers loop over its size and not over the pool's. The live test
// applies only to a walk over all rows; a list is counted as it stands.
template <class Index>
Counts count_rows(const Projection& p, const Counted& c, std::size_t size, Index index) {
    const std::size_t n = c.all ? p.row_count() : c.rows.size();
    return tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(0, n, kMinPiece), Counts(),
        [&](const tbb::blocked_range<std::size_t>& range, Counts acc) {
            // The starting value is an empty array, sized on first use. A piece that continues
            // from an earlier result keeps adding to that one.
            if (acc.empty()) acc.assign(size, 0);
            for (std::size_t i = range.begin(); i < range.end(); ++i) {
                const RowIndex r = c.all ? RowIndex(i) : c.rows[i];
                if (c.all && !live(p, r)) continue;
                ++acc[index(r)];
            }
            return acc;
        },
        [](Counts a, const Counts& b) {
            // Either side may be empty: an empty left side yields the right one, an empty right
            // side adds nothing.
            if (a.empty()) return b;
            for (std::size_t k = 0; k < b.size(); ++k) a[k] += b[k];
            return a;
        });
}

std::shared_ptr<const std::string> shared(std::string s) {
    return std::make_shared<const std::string>(std::move(s));
}

std::string unknown_or(std::string_view text) {
    return text.empty() ? i18n::tr("filter-unknown") : std::string(text);
}

// Values of a pool attribute ordered by the name keys. The cap is applied
// to the ids first, so only the kept names are sorted and labelled.
FacetColumnValues pool_values(const StringPool& pool, const Counts& counts,
                              const std::vector<std::string>& selected) {
    // Picked names are kept apart from the rest so that the cap cannot remove them.
    std::vector<PoolId> ids;
    std::vector<PoolId> chosen;
    for (std::size_t id = 0; id < counts.size(); ++id) {
        if (counts[id] == 0) continue;
        const bool picked = !selected.empty() && std::find(selected.begin(), selected.end(),
                                                           pool.names[id]) != selected.end();
        (picked ? chosen : ids).push_back(PoolId(id));
    }
    FacetColumnValues out;
    if (ids.size() + chosen.size() > facet_cap && ids.size() > facet_cap) {
        // Moves the highest counts to the front, in no particular order. With 5,200 unpicked and 3
        // picked values, 5,000 unpicked ones stay, `hidden` becomes 200 and 5,003 values are
        // listed.
        std::nth_element(ids.begin(), ids.begin() + facet_cap, ids.end(),
                         [&](PoolId a, PoolId b) { return counts[a] > counts[b]; });
        out.hidden = ids.size() - facet_cap;
        ids.resize(facet_cap);
    }
    ids.insert(ids.end(), chosen.begin(), chosen.end());
    // The folded names serve as sort keys only when there is one for every name; otherwise the
    // lookup could run past their end, so the raw names are compared.
    const bool keys = pool.folded_names.size() == pool.names.size();
    std::sort(ids.begin(), ids.end(), [&](PoolId a, PoolId b) {
        return keys ? pool.folded_names[a] < pool.folded_names[b] : pool.names[a] < pool.names[b];
    });
    out.values.reserve(ids.size());
    // The label may be the translated word for an empty name, while `value` keeps the raw text
    // that filters compare. Marks are set later by the caller.
    for (PoolId id : ids)
        out.values.push_back(
            {shared(unknown_or(pool.names[id])), pool.names[id], counts[id], false});
    return out;
}

// Genre and comment: names split out of each distinct tag text, weighted
// by its count, grouped by spelling (case-blind with `fold`).
template <class Split>
std::vector<FacetValue> split_values(const StringPool& pool, const Counts& counts, bool fold,
                                     Split split) {
    // The outer key is the group, the inner map counts each spelling. With `fold`, "Rock" from 5
    // rows and "rock" from 3 share the group "rock" and give one value, "Rock", with a count of 8.
    std::map<std::string, std::map<std::string, std::uint64_t>> tally;
    for (std::size_t id = 0; id < counts.size(); ++id) {
        if (counts[id] == 0) continue;
        std::vector<std::string> names = split(pool.names[id]);
        // A tag that names a value twice must count its rows once for it. Since unique drops only
        // neighbours, the sort has to use the same key as the comparison.
        if (fold) {
            std::sort(names.begin(), names.end(),
                      [](const auto& a, const auto& b) { return lower_text(a) < lower_text(b); });
            names.erase(std::unique(names.begin(), names.end(),
                                    [](const auto& a, const auto& b) {
                                        return lower_text(a) == lower_text(b);
                                    }),
                        names.end());
        } else {
            std::sort(names.begin(), names.end());
            names.erase(std::unique(names.begin(), names.end()), names.end());
        }
        for (auto& n : names) tally[fold ? lower_text(n) : n][n] += counts[id];
    }
    // The order goes by the lower-cased spelling also without `fold`, where "Rock" and "rock" are
    // separate values. Keeping the key beside the value means it is computed once and not in each
    // comparison.
    std::vector<std::pair<std::string, FacetValue>> keyed;
    for (auto& [group, spellings] : tally) {
        std::uint64_t total = 0;
        const std::string* best = nullptr;
        std::uint64_t best_count = 0;
        for (auto& [spelling, c] : spellings) {  // byte order: the first of equals wins
            total += c;
            if (!best || c > best_count) {
                best = &spelling;
                best_count = c;
            }
        }
        keyed.push_back(
            {lower_text(*best), FacetValue{shared(*best), *best, std::uint32_t(total), false}});
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<FacetValue> out;
    for (auto& [k, v] : keyed) out.push_back(std::move(v));
    return out;
}

std::vector<std::string> comment_names(std::string_view tag) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The loop goes one past the end so that the last piece is closed as well. "a; ,b" gives "a"
    // and "b": the blank piece between the separators is dropped. A comment made of blanks and
    // separators yields no name and so is not listed.
    for (std::size_t i = 0; i <= tag.size(); ++i) {
        if (i < tag.size() && tag[i] != ',' && tag[i] != ';') continue;
        auto piece = trim_white_space(tag.substr(start, i - start));
        if (!piece.empty()) out.emplace_back(piece);
        start = i + 1;
    }
    return out;
}

// Relies on the selected marks, which exempt a value from the cap, so it must run after they are
// set.
void apply_cap(FacetColumnValues& col) {
    auto& v = col.values;
    if (v.size() <= facet_cap) return;
    std::vector<std::size_t> unselected;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (!v[k].selected) unselected.push_back(k);
    // A pool column that was cut earlier has no more than the cap left unselected. It returns here
    // and keeps the hidden count it already has.
    if (unselected.size() <= facet_cap) return;
    std::nth_element(unselected.begin(), unselected.begin() + facet_cap, unselected.end(),
                     [&](std::size_t a, std::size_t b) { return v[a].count > v[b].count; });
    // The selection shuffled only indices. Dropping by position leaves the remaining values in
    // their sorted order.
    std::vector<bool> drop(v.size(), false);
    for (std::size_t k = facet_cap; k < unselected.size(); ++k) drop[unselected[k]] = true;
    col.hidden = unselected.size() - facet_cap;
    std::vector<FacetValue> kept;
    kept.reserve(v.size() - col.hidden);
    for (std::size_t k = 0; k < v.size(); ++k)
        if (!drop[k]) kept.push_back(std::move(v[k]));
    v = std::move(kept);
}

// Labels a pick that has no listed value, in the form its column uses. A year text that does not
// parse is shown unchanged.
std::string missing_label(FacetKind kind, const std::string& text) {
    if (kind == FacetKind::Year) {
        if (auto y = filter_year_value(text)) return year_label(*y);
        return text;
    }
    if (kind == FacetKind::Source) return source_label(text);
    return unknown_or(text);
}

}  // namespace

FilterField facet_filter_field(FacetKind kind) noexcept {
    switch (kind) {
        case FacetKind::Artist: return FilterField::Artist;
        case FacetKind::AlbumArtist: return FilterField::AlbumArtist;
        case FacetKind::Album: return FilterField::Album;
        case FacetKind::Genre: return FilterField::Genre;
        case FacetKind::Year: return FilterField::Year;
        case FacetKind::Source: return FilterField::Source;
        case FacetKind::Comment: return FilterField::Comment;
    }
    return FilterField::Artist;
}

std::string year_label(std::uint16_t year) {
    return year == 0 ? i18n::tr("filter-unknown") : std::to_string(year);
}

// Only the field values of `selections` matter here; its id set does not narrow the counts. `fold`
// governs grouping and marking, while the narrowing between columns goes by the projection's own
// folds_case.
std::vector<FacetColumnValues> build_facet_columns(const Projection& p,
                                                   const std::vector<FacetKind>& kinds,
                                                   std::string_view search,
                                                   const FilterSet& selections, bool fold) {
    std::vector<FacetColumnValues> out;
    Counted counted;
    if (!search.empty()) {
        counted.all = false;
        counted.rows = search_rows(p, search);
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const FacetKind kind = kinds[k];
        const FilterField field = facet_filter_field(kind);
        const auto selected = filter_values_for(selections, field);
        FacetColumnValues col;
        switch (kind) {
            case FacetKind::Artist:
                col = pool_values(p.artist_pool,
                                  count_rows(p, counted, p.artist_pool.size(),
                                             [&](RowIndex r) { return p.artist[r]; }),
                                  selected);
                break;
            case FacetKind::AlbumArtist:
                col = pool_values(p.album_artist_pool,
                                  count_rows(p, counted, p.album_artist_pool.size(),
                                             [&](RowIndex r) { return p.album_artist[r]; }),
                                  selected);
                break;
            case FacetKind::Album:
                col = pool_values(p.album_pool,
                                  count_rows(p, counted, p.album_pool.size(),
                                             [&](RowIndex r) { return p.album[r]; }),
                                  selected);
                break;
            case FacetKind::Genre:
                col.values = split_values(p.genre_pool,
                                          count_rows(p, counted, p.genre_pool.size(),
                                                     [&](RowIndex r) { return p.genre[r]; }),
                                          fold, canonical_genres);
                break;
            case FacetKind::Comment:
                col.values = split_values(
                    p.comment_pool,
                    count_rows(p, counted, std::max<std::size_t>(p.comment_pool.size(), 1),
                               [&](RowIndex r) { return row_comment_id(p, r); }),
                    fold, comment_names);
                break;
            case FacetKind::Year: {
                // There is a slot for each 16-bit year, so walking the slots lists the years in
                // ascending order without a sort, with 0, the unknown year, in front.
                auto counts = count_rows(p, counted, 65536, [&](RowIndex r) { return p.year[r]; });
                for (std::size_t y = 0; y < counts.size(); ++y)
                    if (counts[y] > 0)
                        col.values.push_back({shared(year_label(std::uint16_t(y))),
                                              std::to_string(y), counts[y], false});
                break;
            }
            case FacetKind::Source: {
                auto counts = count_rows(p, counted, p.source_pool.size(),
                                         [&](RowIndex r) { return p.source[r]; });
                // Sources are ordered by the label the user sees, yet `value` keeps the stored
                // name, because the source filter compares bytes.
                std::vector<std::pair<std::string, FacetValue>> keyed;
                for (std::size_t id = 0; id < counts.size(); ++id) {
                    if (counts[id] == 0) continue;
                    std::string label = source_label(p.source_pool.names[id]);
                    keyed.push_back(
                        {lower_text(label),
                         FacetValue{shared(label), p.source_pool.names[id], counts[id], false}});
                }
                std::sort(keyed.begin(), keyed.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
                for (auto& [key, v] : keyed) col.values.push_back(std::move(v));
                break;
            }
        }
        // Under folding a pick lets every spelling of its text through the
        // filter, so each listed value equal to it but for case is marked.
        for (auto& v : col.values)
            for (const auto& s : selected)
                if (text_eq(s, v.value, fold)) v.selected = true;
        // Must stand between the marking and the appending: marked values escape the cut, and rows
        // appended afterwards are not subject to it.
        apply_cap(col);
        // A pick whose exact text is not listed gets a row of its own, also
        // when a listed value differs from it only in case: otherwise that
        // value's row would show it picked and a click there could never
        // take the pick away.
        for (const auto& s : selected) {
            auto it = std::find_if(col.values.begin(), col.values.end(),
                                   [&](const FacetValue& v) { return v.value == s; });
            // Such a row has no counted tracks and goes to the end, outside the sorted order.
            if (it == col.values.end())
                col.values.push_back({shared(missing_label(kind, s)), s, 0, true});
        }
        // A value of several lines is listed on one; matching keeps its breaks.
        for (auto& v : col.values) {
            // Labels are shared and constant, so an altered copy replaces the pointer instead of
            // changing the text in place. A CR LF pair turns into two spaces.
            if (!v.label || v.label->find_first_of("\r\n") == std::string::npos) continue;
            std::string line = *v.label;
            std::replace(line.begin(), line.end(), '\r', ' ');
            std::replace(line.begin(), line.end(), '\n', ' ');
            v.label = shared(std::move(line));
        }
        out.push_back(std::move(col));
        // The last column has nothing after it to narrow, and a column without picks leaves the
        // rows as they are.
        if (k + 1 < kinds.size() && !selected.empty()) {
            FilterSet one;
            // Holds this field alone. The picks of earlier columns have already shaped the counted
            // rows, and those of later columns must not act yet.
            one.fields.push_back({field, selected});
            auto mask = apply_filter(p, one);
            if (mask) {
                std::vector<RowIndex> kept;
                // The mask is set only for library rows, so the list made from it needs no live
                // test when it is counted.
                if (counted.all) {
                    for (RowIndex r = 0; r < mask->size(); ++r)
                        if ((*mask)[r]) kept.push_back(r);
                } else {
                    for (RowIndex r : counted.rows)
                        if ((*mask)[r]) kept.push_back(r);
                }
                counted.all = false;
                counted.rows = std::move(kept);
            }
        }
    }
    return out;
}

}  // namespace zyv::library
