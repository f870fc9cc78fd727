#pragma once
// Text search over a projection (library and playable modes), the same terms
// applied to queue, history and playlist entries, and the lookup of local
// tracks by artist and title.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/query_terms.h"

namespace zyv::library {

/// The wall clock as whole seconds since 1970 (0 when earlier).
std::int64_t now_unix_seconds() noexcept;

/// One term compiled against one projection: pool and year conditions are
/// reduced to one flag per pool entry or year value.
struct TermMatcher {
    QueryTerm term;
    std::vector<std::uint8_t> artist, album_artist, album, genre;  // per pool entry
    std::vector<std::uint8_t> flags;  // the field's pool entries, or 65,536 years
    // The entries set in a list, ascending, where few are and the compiler
    // found them without reading every flag: artist, album artist, album,
    // genre, flags. An unlisted one has `listed` clear.
    std::vector<std::uint32_t> keys[5];
    bool listed[5] = {};
};

/// Compiles terms; pool conditions are evaluated in parallel.
std::vector<TermMatcher> compile_terms(const Projection& p, const std::vector<QueryTerm>& terms);

/// Whether a row passes every compiled term, with `now` for "added" terms.
bool row_matches(const Projection& p, const std::vector<TermMatcher>& matchers, RowIndex row,
                 std::int64_t now);

/// Live library rows matching every term of `text`, ascending. Parallel over
/// blocks of 16,384 rows; any thread.
std::vector<RowIndex> search_rows(const Projection& p, std::string_view text);
std::vector<RowIndex> search_rows_at(const Projection& p, std::string_view text,
                                     std::int64_t now);

/// How a search finds its rows; every plan gives the same rows. Auto picks
/// per query: the postings of the most selective term when they list few
/// rows (Probe), else the block scan with title words read from the index
/// (Blocks). Scan reads every row without the index.
enum class SearchPlan : std::uint8_t { Auto, Probe, Blocks, Scan };
std::vector<RowIndex> search_rows_planned(const Projection& p, std::string_view text,
                                          std::int64_t now, SearchPlan plan);
std::vector<RowIndex> search_row_set_planned(const Projection& p, std::string_view text,
                                             std::int64_t now, SearchPlan plan);

/// Playable rows matching every term: library rows first (ascending), then the
/// others (ascending).
std::vector<RowIndex> search_row_set(const Projection& p, std::string_view text);
std::vector<RowIndex> search_row_set_at(const Projection& p, std::string_view text,
                                        std::int64_t now);

/// Whether every row matching `narrower` matches `wider` too, whatever the
/// library holds and whenever it is asked: each term of `wider` is one of
/// `narrower`'s, or an including text term whose text a term of `narrower`
/// on the same field holds (typing on at the end of a query). Never for a
/// `wider` without terms, nor when either has a rating, plays or added term
/// (those answers change without a new projection).
bool query_narrows(std::string_view narrower, std::string_view wider);

/// search_row_set_at(p, text, now), given `wider_rows`: that function's answer
/// on the same projection for a query that `text` narrows (query_narrows).
/// Only those rows are tested.
std::vector<RowIndex> search_row_set_within(const Projection& p, std::string_view text,
                                            std::int64_t now,
                                            const std::vector<RowIndex>& wider_rows);

/// A queue, history or playlist entry, matched on its own fields.
struct EntryFields {
    std::string_view title, artist, album_artist, album, genre, codec, source, path;
    std::uint16_t year = 0;
    std::optional<TrackId> track_id;
};

/// Every term must pass on the entry's fields (folded at test time). Terms on
/// comment, rating, plays or added make an entry fail.
bool entry_matches_query(const std::vector<QueryTerm>& terms, const EntryFields& entry);

/// The folded texts plain terms search, made once for an entry that is
/// tested again and again (a playlist kept between search keystrokes).
struct FoldedEntry {
    std::string title, artist, album_artist, album, genre;
};
FoldedEntry fold_entry(const EntryFields& entry);
/// The same answer as above, plain terms read from `folded`.
bool entry_matches_query(const std::vector<QueryTerm>& terms, const EntryFields& entry,
                         const FoldedEntry& folded);

/// The lowest live local row whose folded artist and title equal each pair's
/// (trimmed, folded) texts; none for pairs with an empty side or no match.
std::vector<std::optional<RowIndex>> match_local_tracks(
    const Projection& p, const std::vector<std::pair<std::string, std::string>>& pairs);

/// Parent folder of an entry's path as lossy UTF-8; empty when it has none.
std::string entry_folder(std::string_view path);

}  // namespace zyv::library
