/*
 * Orders row indices by one column, with album order breaking ties. make_sort_context binds the
 * projection and the ranks or snapshots that the column needs, and the comparators and key
 * builders read from that context. The order is written out twice: column_order_cmp compares a
 * pair of rows through primary_cmp, while sort_rows reads each row's keys once through column_key,
 * packs them into items and sorts those in parallel. Both paths must agree for each column, so a
 * change to a case in primary_cmp belongs in column_key too.
 */
#include "library/projection/sort_rows.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_sort.h>

#include "library/projection/row_lists.h"
#include "library/projection/source_labels.h"

namespace zyv::library {
namespace {

// Indexed by the numeric value of SortColumn, so the entries must stay in enum order; a column
// inserted in only one of the two lists would shift the names after it.
constexpr std::array<std::string_view, sort_column_count> column_names = {
    "Title",  "TitleSort", "Artist",     "ArtistSort", "AlbumArtist", "AlbumArtistSort",
    "Album",  "AlbumSort", "Genre",      "Year",       "TrackNo",     "Duration",
    "Codec",  "Bitrate",   "SampleRate", "BitDepth",   "Rating",      "Plays",
    "Added",  "TrackGain", "AlbumGain",  "Bpm",        "Source",      "Comment",
};

// Uses comparisons rather than subtraction, so unsigned values cannot wrap, and yields only -1, 0
// or 1, which column_key_cmp can negate.
template <class T>
int three_way(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::string_view folded_title_sort(const Projection& p, RowIndex r) {
    return p.title_sorts ? arena_str(p.title_sorts->folded, r) : std::string_view();
}

// (class, value) comparison for the columns whose rows may miss a key: a row
// with a key has class = descending, one without has the opposite, so after
// the reversal rows without a key end last both ways.
int missing_last_cmp(bool has_a, std::uint32_t va, bool has_b, std::uint32_t vb, bool desc) {
    const int ca = has_a ? desc : !desc;
    const int cb = has_b ? desc : !desc;
    // Descending with a key only on a: ca is 1 and cb is 0, the result is 1, and column_key_cmp
    // negates it to -1, so a comes first. Ascending gives 0 against 1, so -1 directly.
    if (ca != cb) return ca < cb ? -1 : 1;
    // Neither row has a key here, so the placeholder values are ignored and the album order
    // decides.
    if (!has_a) return 0;
    return three_way(va, vb);
}

// A pool entry whose folded sort name is empty counts as having no key, and its rank is not read.
// ctx.ranks must be set, which make_sort_context does for the three sort-name columns that come
// here.
int sort_name_cmp(const SortContext& ctx, const StringPool& pool,
                  const std::vector<PoolId>& column, RowIndex a, RowIndex b) {
    const PoolId ia = column[a];
    const PoolId ib = column[b];
    const bool ha = !pool_folded_sort_name(pool, ia).empty();
    const bool hb = !pool_folded_sort_name(pool, ib).empty();
    return missing_last_cmp(ha, ha ? (*ctx.ranks)[ia] : 0, hb, hb ? (*ctx.ranks)[ib] : 0,
                            ctx.descending);
}

// Falls back to the other gain when the first is absent: no_gain and -700 give -700. If both are
// absent the result is no_gain itself, which then sorts by its numeric value.
std::int16_t gain_or(std::int16_t first, std::int16_t second) {
    return first == no_gain ? second : first;
}

// The primary key comparison before the direction is applied.
int primary_cmp(const SortContext& ctx, RowIndex a, RowIndex b) {
    const Projection& p = *ctx.projection;
    // Source leaves ctx.ranks null and uses the array held in the context; columns without ranks
    // bind an empty array here and do not index it.
    const RankArray& rk = ctx.ranks ? *ctx.ranks : ctx.source_ranks;
    switch (ctx.column) {
        case SortColumn::Title: {
            // A sort text replaces the title for that row only, so rows with and without one are
            // merged into a single sequence.
            auto key = [&](RowIndex r) {
                const auto ts = folded_title_sort(p, r);
                return ts.empty() ? arena_str(p.folded_titles, r) : ts;
            };
            return key(a).compare(key(b));
        }
        case SortColumn::TitleSort: {
            const auto ka = folded_title_sort(p, a);
            const auto kb = folded_title_sort(p, b);
            const int ca = !ka.empty() ? ctx.descending : !ctx.descending;
            const int cb = !kb.empty() ? ctx.descending : !ctx.descending;
            if (ca != cb) return ca < cb ? -1 : 1;
            if (ka.empty()) return 0;
            return ka.compare(kb);
        }
        case SortColumn::Artist: return three_way(rk[p.artist[a]], rk[p.artist[b]]);
        case SortColumn::ArtistSort: return sort_name_cmp(ctx, p.artist_pool, p.artist, a, b);
        case SortColumn::AlbumArtist:
            return three_way(rk[p.album_artist[a]], rk[p.album_artist[b]]);
        case SortColumn::AlbumArtistSort:
            return sort_name_cmp(ctx, p.album_artist_pool, p.album_artist, a, b);
        case SortColumn::Album: return three_way(rk[p.album[a]], rk[p.album[b]]);
        case SortColumn::AlbumSort: return sort_name_cmp(ctx, p.album_pool, p.album, a, b);
        case SortColumn::Genre: return three_way(rk[p.genre[a]], rk[p.genre[b]]);
        case SortColumn::Year: return three_way(p.year[a], p.year[b]);
        case SortColumn::TrackNo: return three_way(p.track_no[a], p.track_no[b]);
        case SortColumn::Duration: return three_way(p.duration_ms[a], p.duration_ms[b]);
        case SortColumn::Codec: return three_way(rk[p.codec[a]], rk[p.codec[b]]);
        case SortColumn::Bitrate: return three_way(p.bitrate[a], p.bitrate[b]);
        case SortColumn::SampleRate: return three_way(p.sample_rate[a], p.sample_rate[b]);
        case SortColumn::BitDepth: return three_way(p.bit_depth[a], p.bit_depth[b]);
        case SortColumn::Rating: return three_way(ctx.rating[a], ctx.rating[b]);
        case SortColumn::Plays: return three_way(ctx.plays[a], ctx.plays[b]);
        case SortColumn::Added: return three_way(p.added[a], p.added[b]);
        case SortColumn::TrackGain:
            return three_way(gain_or(p.track_gain[a], p.album_gain[a]),
                             gain_or(p.track_gain[b], p.album_gain[b]));
        case SortColumn::AlbumGain:
            return three_way(gain_or(p.album_gain[a], p.track_gain[a]),
                             gain_or(p.album_gain[b], p.track_gain[b]));
        case SortColumn::Bpm: return three_way(p.bpm[a], p.bpm[b]);
        case SortColumn::Source: return three_way(rk[p.source[a]], rk[p.source[b]]);
        case SortColumn::Comment:
            // Without a comment column all rows tie, and the result is plain album order.
            if (!p.comment) return 0;
            return three_way(rk[(*p.comment)[a]], rk[(*p.comment)[b]]);
    }
    return 0;
}

}  // namespace

std::string_view sort_column_name(SortColumn column) noexcept {
    return column_names[static_cast<std::size_t>(column)];
}

std::optional<SortColumn> sort_column_by_name(std::string_view name) noexcept {
    for (std::size_t i = 0; i < column_names.size(); ++i)
        if (column_names[i] == name) return static_cast<SortColumn>(i);
    return std::nullopt;
}

// Sorts the ids by label, then inverts that list so a rank can be looked up by id. Labels b, a, b
// give the id order 1, 0, 2 and so the ranks 1, 0, 2 for ids 0, 1, 2. Equal labels still get
// different ranks, so two such sources do not interleave.
RankArray source_label_ranks(const Projection& p) {
    const auto labels = folded_source_labels(p.source_pool.names);
    std::vector<PoolId> ids(labels.size());
    std::iota(ids.begin(), ids.end(), PoolId{0});
    std::stable_sort(ids.begin(), ids.end(),
                     [&](PoolId a, PoolId b) { return labels[a] < labels[b]; });
    RankArray ranks(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) ranks[ids[i]] = static_cast<std::uint32_t>(i);
    return ranks;
}

SortContext make_sort_context(const Projection& p, SortColumn column, bool descending) {
    SortContext ctx;
    ctx.projection = &p;
    ctx.column = column;
    ctx.descending = descending;
    // Needed for the tie-break of every column, and filled before the switch because AlbumArtist
    // and Album take their rank arrays from it.
    ctx.album = album_order_context(p);
    switch (column) {
        case SortColumn::Artist: ctx.ranks = &name_ranks(p, NamePool::Artist); break;
        case SortColumn::AlbumArtist: ctx.ranks = ctx.album.album_artist_ranks; break;
        case SortColumn::Album: ctx.ranks = ctx.album.album_ranks; break;
        case SortColumn::Genre: ctx.ranks = &name_ranks(p, NamePool::Genre); break;
        case SortColumn::Codec: ctx.ranks = &name_ranks(p, NamePool::Codec); break;
        case SortColumn::Comment: ctx.ranks = &name_ranks(p, NamePool::Comment); break;
        case SortColumn::ArtistSort:
            ctx.ranks = &cached_sort_name_ranks(p, SortNamePool::Artist);
            break;
        case SortColumn::AlbumArtistSort:
            ctx.ranks = &cached_sort_name_ranks(p, SortNamePool::AlbumArtist);
            break;
        case SortColumn::AlbumSort:
            ctx.ranks = &cached_sort_name_ranks(p, SortNamePool::Album);
            break;
        // Held by value with ctx.ranks left null: a pointer to this member would dangle once the
        // context is copied or moved elsewhere.
        case SortColumn::Source: ctx.source_ranks = source_label_ranks(p); break;
        case SortColumn::Rating: ctx.rating = p.rating.snapshot(); break;
        case SortColumn::Plays: ctx.plays = p.plays.snapshot(); break;
        default: break;
    }
    return ctx;
}

int column_key_cmp(const SortContext& ctx, RowIndex a, RowIndex b) {
    const int c = primary_cmp(ctx, a, b);
    return ctx.descending ? -c : c;
}

bool column_order_cmp(const SortContext& ctx, RowIndex a, RowIndex b) {
    const int c = column_key_cmp(ctx, a, b);
    if (c != 0) return c < 0;
    // Compared outside the direction handling, so the album order stays ascending in a descending
    // sort too.
    return album_order_key(ctx.album, a) < album_order_key(ctx.album, b);
}

namespace {

// One row of a sort with every key it is compared by read in advance: the
// column key (already turned so that ascending integer order is the wanted
// order), and the album order key packed into two integers. The comparator
// then only compares integers, except text columns whose 8-byte prefixes tie.
struct SortItem {
    std::uint64_t key;
    std::uint64_t album_hi;  // album-artist rank, album rank
    std::uint32_t album_lo;  // disc, track
    RowIndex row;
};

// Packs the first eight bytes with the first one most significant, so integer order follows byte
// order: "ab" becomes 0x6162000000000000. The unsigned cast keeps bytes from 0x80 up above ASCII,
// as string_view compares them. Zero padding makes "ab" equal to "ab" plus a NUL byte, so equal
// prefixes do not prove equal texts.
std::uint64_t text_prefix(std::string_view s) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v = (v << 8) | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
    return v;
}

// Columns whose integer key is only a prefix of the real key. Another column added here also needs
// its full text from title_key.
bool is_text_column(SortColumn c) { return c == SortColumn::Title || c == SortColumn::TitleSort; }

// The column key of a row as an unsigned number whose ascending order is the
// column's order before the direction is applied.
std::uint64_t column_key(const SortContext& ctx, RowIndex r) {
    const Projection& p = *ctx.projection;
    const RankArray& rk = ctx.ranks ? *ctx.ranks : ctx.source_ranks;
    // The class sits in bit 32, above any rank. Ascending, rank 5 gives 5 and a missing key gives
    // 2^32; descending, they give 2^32 + 5 and 0, and the inversion in sort_rows then puts the
    // missing key last again.
    auto missing_last = [&](bool has, std::uint32_t value) {
        const std::uint64_t cls = has ? ctx.descending : !ctx.descending;
        return (cls << 32) | (has ? value : 0u);
    };
    auto sort_name = [&](const StringPool& pool, PoolId id) {
        const bool has = !pool_folded_sort_name(pool, id).empty();
        return missing_last(has, has ? rk[id] : 0u);
    };
    // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFF, 0 becomes
    // 0x8000 and 1 becomes 0x8001.
    auto signed16 = [](std::int16_t v) { return std::uint64_t(std::uint16_t(v ^ 0x8000)); };
    switch (ctx.column) {
        case SortColumn::Title: {
            const auto ts = folded_title_sort(p, r);
            return text_prefix(ts.empty() ? arena_str(p.folded_titles, r) : ts);
        }
        case SortColumn::TitleSort: {
            const auto ts = folded_title_sort(p, r);
            // Class bit above a 63-bit prefix; ties fall to the full text.
            const std::uint64_t cls = !ts.empty() ? ctx.descending : !ctx.descending;
            // The shift drops the lowest bit of the eighth byte, so texts that differ there only
            // as b (0x62) and c (0x63) get equal keys. The second word of TextSortItem starts at
            // that byte again and separates them.
            return (cls << 63) | (ts.empty() ? 0 : text_prefix(ts) >> 1);
        }
        case SortColumn::Artist: return rk[p.artist[r]];
        case SortColumn::ArtistSort: return sort_name(p.artist_pool, p.artist[r]);
        case SortColumn::AlbumArtist: return rk[p.album_artist[r]];
        case SortColumn::AlbumArtistSort: return sort_name(p.album_artist_pool, p.album_artist[r]);
        case SortColumn::Album: return rk[p.album[r]];
        case SortColumn::AlbumSort: return sort_name(p.album_pool, p.album[r]);
        case SortColumn::Genre: return rk[p.genre[r]];
        case SortColumn::Year: return p.year[r];
        case SortColumn::TrackNo: return p.track_no[r];
        case SortColumn::Duration: return p.duration_ms[r];
        case SortColumn::Codec: return rk[p.codec[r]];
        case SortColumn::Bitrate: return p.bitrate[r];
        case SortColumn::SampleRate: return p.sample_rate[r];
        case SortColumn::BitDepth: return p.bit_depth[r];
        case SortColumn::Rating: return ctx.rating[r];
        case SortColumn::Plays: return ctx.plays[r];
        case SortColumn::Added:
            // The same sign-bit flip for 64 bits, so negative values sort below zero.
            return static_cast<std::uint64_t>(p.added[r]) ^ (std::uint64_t{1} << 63);
        case SortColumn::TrackGain: return signed16(gain_or(p.track_gain[r], p.album_gain[r]));
        case SortColumn::AlbumGain: return signed16(gain_or(p.album_gain[r], p.track_gain[r]));
        case SortColumn::Bpm: return p.bpm[r];
        case SortColumn::Source: return rk[p.source[r]];
        case SortColumn::Comment: return p.comment ? rk[(*p.comment)[r]] : 0;
    }
    return 0;
}

}  // namespace

namespace {

// Title sorts carry the next eight bytes of the key text as a second word,
// so only keys equal over their first 15 or 16 bytes go back to the texts.
struct TextSortItem {
    SortItem base;
    std::uint64_t next;
};

// Must pick the same text that column_key takes its prefix from, or the words and the final
// comparison would disagree. TitleSort returns an empty view instead of falling back to the title,
// so rows without a sort text tie.
std::string_view title_key(const SortContext& ctx, RowIndex r) {
    const Projection& p = *ctx.projection;
    const auto ts = folded_title_sort(p, r);
    if (ctx.column == SortColumn::TitleSort || !ts.empty()) return ts;
    return arena_str(p.folded_titles, r);
}

// Builds items[i] from rows[i] in parallel; each task writes only its own slots, so no lock is
// needed. make runs on several threads at once and must only read shared state. The row is checked
// against n before make uses it as an index.
template <class Item, class Make>
std::vector<Item> make_items(const std::vector<RowIndex>& rows, std::size_t n, Make make) {
    std::vector<Item> items(rows.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows.size(), 16384),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                          for (std::size_t i = range.begin(); i < range.end(); ++i) {
                              if (rows[i] >= n) std::abort();  // a row of another projection
                              items[i] = make(rows[i]);
                          }
                      });
    return items;
}

bool album_less(const SortItem& a, const SortItem& b) {
    if (a.album_hi != b.album_hi) return a.album_hi < b.album_hi;
    return a.album_lo < b.album_lo;
}

}  // namespace

std::vector<RowIndex> sort_rows(const Projection& p, const std::vector<RowIndex>& rows,
                                SortColumn column, bool descending) {
    const SortContext ctx = make_sort_context(p, column, descending);
    // Works on a copy, so the caller's list is unchanged; the result is shorter than the input
    // when removed rows are dropped.
    std::vector<RowIndex> out = p.removed_count > 0 ? live_rows(rows, p) : rows;
    const std::size_t n = p.row_count();
    auto base_item = [&](RowIndex r) {
        const AlbumOrderKey a = album_order_key(ctx.album, r);
        std::uint64_t key = column_key(ctx, r);
        // Inverting all bits reverses unsigned order, so one ascending comparator serves both
        // directions. The album words below are left as they are to keep the tie-break ascending.
        if (descending) key = ~key;
        // Album-artist rank 2 and album rank 7 pack to 0x0000000200000007, disc 1 and track 3 to
        // 0x00010003. Each lower part must fit its half, or it would spill into the more
        // significant one.
        return SortItem{key, (std::uint64_t{a.album_artist_rank} << 32) | a.album_rank,
                        (std::uint32_t{a.disc_no} << 16) | a.track_no, r};
    };
    if (!is_text_column(column)) {
        auto items = make_items<SortItem>(out, n, base_item);
        tbb::parallel_sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
            if (a.key != b.key) return a.key < b.key;
            return album_less(a, b);
        });
        for (std::size_t i = 0; i < items.size(); ++i) out[i] = items[i].row;
        return out;
    }
    // The first word holds bytes 0..7 (Title) or the class bit and 63 bits of
    // bytes 0..7 (TitleSort); the second word starts where those end.
    const std::size_t covered = column == SortColumn::Title ? 8 : 7;
    auto items = make_items<TextSortItem>(out, n, [&](RowIndex r) {
        const std::string_view t = title_key(ctx, r);
        // A ten-byte title puts bytes 8 and 9 in this word, followed by six zero bytes; a text
        // that ends within the covered part gets 0. This word is inverted along with the first one
        // when descending.
        std::uint64_t next = t.size() > covered ? text_prefix(t.substr(covered)) : 0;
        if (descending) next = ~next;
        return TextSortItem{base_item(r), next};
    });
    tbb::parallel_sort(items.begin(), items.end(), [&](const TextSortItem& a,
                                                       const TextSortItem& b) {
        if (a.base.key != b.base.key) return a.base.key < b.base.key;
        if (a.next != b.next) return a.next < b.next;
        // Equal words: equal classes and prefixes, so the texts decide (rows
        // without a sort text tie), reversed when descending.
        const int c = title_key(ctx, a.base.row).compare(title_key(ctx, b.base.row));
        if (c != 0) return descending ? c > 0 : c < 0;
        return album_less(a.base, b.base);
    });
    for (std::size_t i = 0; i < items.size(); ++i) out[i] = items[i].base.row;
    return out;
}

}  // namespace zyv::library
