/*
 * Turns row indexes into the entries a track list draws. The rows come from the search when there
 * is search text and from the base list otherwise, pass the filter, and are then ordered by score,
 * by column or by group order, the first of these that is set. Grouping cuts the ordered rows
 * wherever the group key changes, so the order chosen before it decides the groups. Groups are
 * measured before anything is written, because the place of each run's entries follows from the
 * counts of the runs before it.
 */
#include "library/projection/view_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <oneapi/tbb/parallel_for.h>

#include "library/projection/row_lists.h"
#include "library/projection/search.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

// IEEE 754 total order as a signed integer key.
std::int32_t total_order_key(float f) {
    auto bits = std::bit_cast<std::int32_t>(f);
    // Negative floats grow in magnitude as their bits grow, so their lower 31 bits are flipped to
    // reverse them: -2.0 gives 0xBFFFFFFF, which as a signed number is below the 0xC07FFFFF of
    // -1.0. -0.0 becomes -1, just under +0.0 at 0. A NaN gets a fixed place too, which a plain
    // float comparison would not give a sort.
    if (bits < 0) bits ^= 0x7FFFFFFF;
    return bits;
}

std::vector<ViewEntry> track_entries(const std::vector<RowIndex>& rows) {
    // Sized up front so that each parallel block writes only its own slots and needs no lock.
    std::vector<ViewEntry> entries(rows.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows.size(), row_block),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                          for (std::size_t i = r.begin(); i < r.end(); ++i)
                              entries[i] = ViewEntry{ViewEntry::Kind::Track, rows[i], 0};
                      });
    return entries;
}

struct GroupOptions {
    GroupKind kind;
    // Null leaves every group open. It points into the caller's ViewSpec, so it is valid only
    // during the call.
    const ResolvedCollapse* collapse;
    std::uint8_t header_rows;
    bool disc_markers;
    // Whether a run of one row becomes a group with a header; if not, it stands as a plain track.
    bool single_rows;
};

// Markers are used only when the disc numbers never fall and change at least once: 1,1,2 gets
// them, while 1,1,1 has nothing to separate and 1,2,1 would repeat a marker.
bool use_disc_markers(const Projection& p, const std::vector<RowIndex>& rows, std::size_t start,
                      std::size_t end) {
    bool differ = false;
    for (std::size_t i = start + 1; i < end; ++i) {
        const auto prev = p.disc_no[rows[i - 1]];
        const auto cur = p.disc_no[rows[i]];
        if (cur < prev) return false;
        differ |= cur != prev;
    }
    return differ;
}

// One run of rows with equal group keys: a group, or a lone row that stands
// as a plain track.
struct Run {
    static constexpr std::uint32_t kNoGroup = UINT32_MAX;
    std::uint32_t start = 0, end = 0;  // positions in the rows
    std::uint32_t group = kNoGroup;    // its index in ViewRows::groups
    // The default of 1 is final for a lone plain track, since measure_run is called for groups
    // only.
    std::uint32_t entries = 1;         // the entries it adds
    // Set while measuring and read again while filling; both passes must use the same answer or
    // the entries would not fit their slots.
    bool discs = false;
};

// With disc markers on, a marker goes before each row that starts another
// disc (a row with no disc number starts none): that disc, remembered as the
// last one marked.
inline std::optional<std::uint16_t> disc_starting_at(const Projection& p, RowIndex r,
                                                     std::optional<std::uint16_t>& last_disc) {
    const std::uint16_t disc = p.disc_no[r];
    // An empty last_disc equals no number, so the first numbered row gets a marker. Discs 0,1,1,2
    // put markers before the second and the fourth row.
    if (disc == 0 || last_disc == disc) return std::nullopt;
    last_disc = disc;
    return disc;
}

// A group's totals and the entries it adds; reads the rows' columns.
void measure_run(const Projection& p, const std::vector<RowIndex>& rows,
                 const std::vector<std::uint64_t>& keys, const GroupOptions& o, Run& run,
                 ViewGroup& g) {
    const RowIndex first = rows[run.start];
    g.key = keys[run.start];
    g.first_row = first;
    g.start = run.start;
    g.end = run.end;
    // The three properties start from the first row and are reset at the first row that differs.
    // Once empty they stay empty, because the checks below ask for a value before comparing, so a
    // value left at the end is shared by the whole group.
    g.codec = p.codec[first];
    g.sample_rate = p.sample_rate[first];
    g.bit_depth = p.bit_depth[first];
    // A key in the exception set gets the opposite of the general state: with all true it is open,
    // with all false it is collapsed.
    if (o.collapse)
        g.collapsed = o.collapse->except.contains(g.key) ? !o.collapse->all : o.collapse->all;
    run.discs = !g.collapsed && o.disc_markers && use_disc_markers(p, rows, run.start, run.end);
    std::uint32_t markers = 0;
    std::optional<std::uint16_t> last_disc;
    // A collapsed group is walked as well, since its header still needs the totals.
    for (std::size_t i = run.start; i < run.end; ++i) {
        const RowIndex r = rows[i];
        if (run.discs && disc_starting_at(p, r, last_disc)) ++markers;
        ++g.count;
        g.total_ms += p.duration_ms[r];
        if (g.codec && *g.codec != p.codec[r]) g.codec.reset();
        if (g.sample_rate && *g.sample_rate != p.sample_rate[r]) g.sample_rate.reset();
        if (g.bit_depth && *g.bit_depth != p.bit_depth[r]) g.bit_depth.reset();
        // Zero marks a missing bitrate, both in a row and in the group's minimum. Bitrates 0, 320,
        // 256 give a minimum of 256 and a maximum of 320.
        if (const auto br = p.bitrate[r]; br != 0) {
            if (g.bitrate_min == 0 || br < g.bitrate_min) g.bitrate_min = br;
            if (br > g.bitrate_max) g.bitrate_max = br;
        }
    }
    // One header line, three tracks and two markers make 6 entries; collapsed, the same group
    // makes 1. fill_run must write exactly this number.
    run.entries = o.header_rows + (g.collapsed ? 0 : g.count + markers);
}

// Writes a run's entries from `at` on.
void fill_run(const Projection& p, const std::vector<RowIndex>& rows, const GroupOptions& o,
              const Run& run, bool collapsed, ViewEntry* at) {
    // No bounds are checked here: the caller has reserved run.entries slots from `at`, and a
    // change to what is written needs the same change in measure_run.
    if (run.group == Run::kNoGroup) {
        *at = ViewEntry{ViewEntry::Kind::Track, rows[run.start], 0};
        return;
    }
    for (std::uint8_t line = 0; line < o.header_rows; ++line)
        *at++ = ViewEntry{ViewEntry::Kind::Header, run.group, line};
    if (collapsed) return;
    std::optional<std::uint16_t> last_disc;
    for (std::size_t i = run.start; i < run.end; ++i) {
        const RowIndex r = rows[i];
        if (run.discs)
            if (const auto disc = disc_starting_at(p, r, last_disc))
                *at++ = ViewEntry{ViewEntry::Kind::Disc, *disc, 0};
        *at++ = ViewEntry{ViewEntry::Kind::Track, r, 0};
    }
}

// The rows sit far apart in the projection's columns, so the reads wait on
// memory: keys, totals and entries are each made in parallel, and only the
// cuts between runs and the entries' offsets are walked in order.
void group_view_rows(const Projection& p, const std::vector<RowIndex>& rows,
                     const GroupOptions& o, ViewRows& out, std::vector<ViewEntry>& entries) {
    constexpr std::size_t kRowGrain = 4096, kRunGrain = 1024;
    // Indexed by position in `rows`, not by row index.
    std::vector<std::uint64_t> keys(rows.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows.size(), kRowGrain),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                          for (std::size_t i = r.begin(); i < r.end(); ++i)
                              keys[i] = group_key(o.kind, p, rows[i]);
                      });
    std::vector<Run> runs;
    std::uint32_t groups = 0;
    // Only neighbours are joined: keys A A B A give the runs [0,2), [2,3) and [3,4). With
    // single_rows that is three groups, without it one group and two plain tracks.
    for (std::size_t start = 0; start < rows.size();) {
        std::size_t end = start + 1;
        while (end < rows.size() && keys[end] == keys[start]) ++end;
        Run run{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)};
        if (end - start > 1 || o.single_rows) run.group = groups++;
        runs.push_back(run);
        start = end;
    }
    // New groups start with zero totals, which measure_run adds to. Each run has its own group, so
    // the parallel loop shares no target.
    out.groups.resize(groups);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, runs.size(), kRunGrain),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                          for (std::size_t k = r.begin(); k < r.end(); ++k)
                              if (runs[k].group != Run::kNoGroup)
                                  measure_run(p, rows, keys, o, runs[k],
                                              out.groups[runs[k].group]);
                      });
    // Each offset is the sum of the entries before it: runs of 3, 1 and 4 entries start at 0, 3
    // and 4, with 8 in total. The slices do not overlap, so they can be filled in parallel.
    std::vector<std::size_t> offsets(runs.size());
    std::size_t total = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        offsets[k] = total;
        total += runs[k].entries;
    }
    entries.resize(total);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, runs.size(), kRunGrain),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                          for (std::size_t k = r.begin(); k < r.end(); ++k) {
                              const Run& run = runs[k];
                              // The group test comes first because kNoGroup is no valid index into
                              // the groups.
                              const bool collapsed = run.group != Run::kNoGroup &&
                                                     out.groups[run.group].collapsed;
                              fill_run(p, rows, o, run, collapsed, entries.data() + offsets[k]);
                          }
                      });
}

// Sorting by album artist orders by the album order key, so a large set of
// rows is the album order with the others left out: one pass over it, where
// sorting the rows read each one's keys at random. Few rows are sorted.
std::vector<RowIndex> in_group_order(const Projection& p, const std::vector<RowIndex>& rows,
                                     SortColumn order, const std::vector<RowIndex>* album_order) {
    constexpr std::size_t kFewest = 4096, kShare = 32;
    // The pass is taken from 4096 rows on and only if they make up at least 1/32 of the album
    // order: with 1,000,000 rows in the order, 31,250 rows use the pass and 31,249 are sorted.
    if (order != SortColumn::AlbumArtist || !album_order || rows.size() < kFewest ||
        rows.size() * kShare < album_order->size())
        return sort_rows(p, rows, order, false);
    // The result is read off album_order, so a row missing there would be lost; album_order has to
    // hold every row that can be passed in.
    std::vector<std::uint8_t> mask(p.row_count(), 0);
    for (RowIndex r : rows) mask.at(r) = 1;
    return keep_marked_rows(*album_order, mask);
}

}  // namespace

std::uint64_t group_key(GroupKind kind, const Projection& p, RowIndex row) {
    switch (kind) {
        case GroupKind::Album:
            // The artist fills the upper half and the album the lower, so artist 2 with album 5 is
            // 0x0000000200000005 and one album title under two artists makes two groups.
            return (std::uint64_t{p.album_artist.at(row)} << 32) | p.album.at(row);
        case GroupKind::AlbumArtist: return p.album_artist.at(row);
        case GroupKind::Genre: return p.genre.at(row);
        case GroupKind::Year: break;
    }
    return p.year.at(row);
}

bool score_less(const std::unordered_map<TrackId, float>& scores, bool descending,
                const Projection& p, RowIndex a, RowIndex b) {
    const auto sa = scores.find(p.ids.at(a));
    const auto sb = scores.find(p.ids.at(b));
    // The test of `a` has to come first: two unscored rows then compare as equal. The other way
    // round each would be less than the other, which a sort does not allow.
    if (sa == scores.end()) return false;
    if (sb == scores.end()) return true;
    const auto ka = total_order_key(sa->second);
    const auto kb = total_order_key(sb->second);
    return descending ? kb < ka : ka < kb;
}

// Apart from albums a name is bare text without its kind, so an artist and a genre of the same
// text are equal; a list of names has meaning for one group kind.
GroupName group_name(GroupKind kind, const Projection& p, RowIndex row) {
    switch (kind) {
        case GroupKind::Album:
            return AlbumGroupName{p.album_artist_pool.names.at(p.album_artist.at(row)),
                                  p.album_pool.names.at(p.album.at(row))};
        case GroupKind::AlbumArtist: return p.album_artist_pool.names.at(p.album_artist.at(row));
        case GroupKind::Genre: return p.genre_pool.names.at(p.genre.at(row));
        case GroupKind::Year: break;
    }
    return std::string(number_text(p.year.at(row)));
}

void toggle_group_name(std::vector<GroupName>& names, const GroupName& name) {
    if (auto it = std::find(names.begin(), names.end(), name); it != names.end())
        names.erase(it);
    else
        names.push_back(name);
}

ViewRows library_view_rows_at(const Projection& p,
                              std::shared_ptr<const std::vector<RowIndex>> base,
                              const ViewSpec& spec, std::int64_t now) {
    // Stays empty when there is neither search text nor a base list.
    std::vector<RowIndex> rows;
    if (!spec.search.empty())
        rows = search_rows_at(p, spec.search, now);
    else if (base)
        rows = *base;
    // The filter may yield no mask, in which case the rows stay as they are.
    if (spec.filter) {
        if (auto mask = apply_filter(p, *spec.filter)) rows = keep_marked_rows(rows, *mask);
    }
    const bool searching = !spec.search.empty();
    ViewRows out;
    std::vector<ViewEntry> entries;
    std::optional<GroupOptions> grouping;
    if (spec.score_order == 0 || spec.score_order == 1) {
        const bool desc = spec.score_order == 1;
        // Stable, so rows with equal scores, and the unscored ones at the end, keep their earlier
        // order. Score order leaves `grouping` unset and draws plain tracks.
        std::stable_sort(rows.begin(), rows.end(), [&](RowIndex a, RowIndex b) {
            return score_less(spec.scores, desc, p, a, b);
        });
    } else if (spec.sort_direction == 0 || spec.sort_direction == 1) {
        rows = sort_rows(p, rows, spec.sort, spec.sort_direction == 1);
        // Under a column sort one group's rows can be scattered, so lone rows get a header only
        // while searching, and no group is collapsed.
        if (spec.grouping != 2)
            grouping = GroupOptions{spec.group_kind, nullptr, spec.header_rows,
                                    spec.grouping == 1, searching};
    } else if (spec.grouping != 2) {
        if (spec.group_order)
            rows = in_group_order(p, rows, *spec.group_order, spec.album_order.get());
        // A search ignores the collapse state, so that no hit is hidden in a closed group.
        const ResolvedCollapse* collapse =
            !searching && spec.collapse ? &*spec.collapse : nullptr;
        grouping = GroupOptions{spec.group_kind, collapse, spec.header_rows, spec.grouping == 1,
                                true};
        out.collapsible = !searching;
    }
    if (grouping)
        group_view_rows(p, rows, *grouping, out, entries);
    else
        entries = track_entries(rows);
    // The entries are built by now and hold row numbers, not references, so `rows` can be moved
    // away next.
    out.entries = std::make_shared<const std::vector<ViewEntry>>(std::move(entries));
    out.rows = std::make_shared<const std::vector<RowIndex>>(std::move(rows));
    return out;
}

ViewRows library_view_rows(const Projection& p, std::shared_ptr<const std::vector<RowIndex>> base,
                           const ViewSpec& spec) {
    return library_view_rows_at(p, std::move(base), spec, now_unix_seconds());
}

}  // namespace zyv::library
