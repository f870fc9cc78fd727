/*
 * Works out which postings of the search index together hold every row a term can match, and how
 * many rows they list. Pool terms contribute the rows of their matching entries, taken from the
 * compiled ids or gathered from the flags; title text contributes the rows of the words holding
 * its longest piece. The estimate grows along the way, and once it passes the limit the pool keys
 * are dropped while the plan stays usable.
 */
#include "library/projection/search/term_plan.h"

#include <bit>
#include <string_view>

#include "library/projection/search/term_compile.h"
#include "library/projection/search/verdict_bits.h"

namespace zyv::library::search_detail {
namespace {

// The longest run of the needle without a space: a row's title holds the
// needle only where one of its words holds this run.
std::string_view longest_piece(std::string_view needle) {
    std::string_view best;
    std::size_t i = 0;
    while (i < needle.size()) {
        while (i < needle.size() && needle[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < needle.size() && needle[i] != ' ') ++i;
        // Strictly longer, so the first of equal pieces wins: "of the wall" gives "wall", and a
        // needle of spaces gives an empty piece.
        if (i - start > best.size()) best = needle.substr(start, i - start);
    }
    return best;
}

}  // namespace

TermIndex plan_term(const SearchIndex& idx, const TermMatcher& m, std::size_t limit) {
    TermIndex ti;
    const QueryTerm& t = m.term;
    if (t.mode == TermMode::Empty) return ti;
    if (!idx.runs.starts.empty()) ti.runs = &idx.runs;
    // The estimate is left above the limit when the sources are dropped, and `listed` tells that
    // they are no longer complete.
    auto over = [&] {
        if (ti.estimate <= limit) return false;
        ti.listed = false;
        ti.sources.clear();
        return true;
    };
    auto add_pool = [&](IndexedPool slot, std::size_t list) {
        const std::vector<std::uint8_t>& flags = list == 0   ? m.artist
                                                 : list == 1 ? m.album_artist
                                                 : list == 2 ? m.album
                                                 : list == 3 ? m.genre
                                                             : m.flags;
        const auto k = static_cast<std::size_t>(slot);
        // Without this pool's rows the union would miss matches, so the term becomes unusable.
        if (!idx.has_pool_rows[k]) return false;
        // Already over the limit: still usable, but more keys would serve nothing.
        if (!ti.listed) return true;
        const RowPostings& rows = idx.pool_rows[k];
        if (m.listed[list]) {
            for (const std::uint32_t key : m.keys[list]) {
                ti.estimate += rows.count(key);
                if (over()) return true;
            }
            if (!m.keys[list].empty()) {
                ti.sources.emplace_back(&rows, m.keys[list]);
                ti.stretches = &idx.pool_stretches[k];
            }
            return true;
        }
        std::vector<std::uint32_t> keys;
        const std::size_t n = flags.size();
        // Eight flags at a time, as the bits of one mask.
        for (std::size_t i = 0; i < n; i += 8) {
            unsigned mask = 0;
            if (i + 8 <= n) {
                mask = pack8(load8(flags.data() + i));
            } else {
                // The last few flags are read singly, as loading eight would run past the end.
                for (std::size_t j = i; j < n; ++j) mask |= unsigned{flags[j] != 0} << (j - i);
            }
            for (; mask != 0; mask &= mask - 1) {
                const auto key = static_cast<std::uint32_t>(
                    i + static_cast<std::size_t>(std::countr_zero(mask)));
                keys.push_back(key);
                ti.estimate += rows.count(key);
                if (over()) return true;
            }
        }
        if (!keys.empty()) {
            ti.sources.emplace_back(&rows, std::move(keys));
            ti.stretches = &idx.pool_stretches[k];
        }
        return true;
    };
    auto add_words = [&] {
        const std::string_view piece = longest_piece(t.text);
        if (piece.empty()) return false;
        // For "the wall" the piece has 4 bytes of 8: a row with "wall" may lack the rest, so its
        // listed rows must still be tested.
        ti.exact = piece.size() == t.text.size();
        ti.words = &idx.title_words.keys;
        ti.dense = &idx.title_dense;
        ti.word_ids = words_containing(idx.title_words, piece);
        for (std::uint32_t w : ti.word_ids) ti.estimate += idx.title_words.keys.count(w);
        // The result is ignored: going over the limit drops the pool sources but keeps the words.
        over();
        return true;
    };
    if (!t.field) {
        // Every source is required, because a row may match through any one of them.
        ti.usable = add_pool(IndexedPool::Artist, 0) && add_pool(IndexedPool::AlbumArtist, 1) &&
                    add_pool(IndexedPool::Album, 2) && add_pool(IndexedPool::Genre, 3) &&
                    add_words();
    } else if (*t.field == TermField::Title) {
        ti.usable = add_words();
    } else if (const auto slot = field_slot(*t.field)) {
        ti.usable = add_pool(*slot, 4);
        // Comment terms keep the value 5, meaning no id list in the runs.
        if (*slot != IndexedPool::Comment) ti.run_column = static_cast<std::size_t>(*slot);
    }
    return ti;
}

}  // namespace zyv::library::search_detail
