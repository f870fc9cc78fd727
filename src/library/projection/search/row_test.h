/*
 * Answers one term for one row, mostly by looking up flags made when the term was compiled: the
 * row's pool ids or its year index them. Titles have no such flags and are searched as text here,
 * while ratings, plays and ages are compared as numbers. The result says only whether the
 * condition holds; Exclude is not applied, so callers must invert it themselves.
 */
#pragma once
// One compiled term tested on one row: the test every plan falls back on for
// the rows the search index cannot answer. Inline, as the plans call it per row.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "library/projection/projection.h"
#include "library/projection/row_view.h"
#include "library/projection/search.h"
#include "library/projection/text_helpers.h"

namespace zyv::library::search_detail {

inline bool contains(std::string_view hay, std::string_view needle) {
    return short_contains(hay, needle);
}

inline PoolId field_id(const Projection& p, TermField f, RowIndex r) {
    switch (f) {
        case TermField::Artist: return p.artist[r];
        case TermField::AlbumArtist: return p.album_artist[r];
        case TermField::Album: return p.album[r];
        case TermField::Genre: return p.genre[r];
        case TermField::Folder: return p.folder[r];
        case TermField::Codec: return p.codec[r];
        case TermField::Source: return p.source[r];
        case TermField::Comment: return row_comment_id(p, r);
        default: return 0;
    }
}

inline bool compare(std::int64_t left, Comparison c, std::int64_t right) {
    switch (c) {
        case Comparison::Equal: return left == right;
        case Comparison::Less: return left < right;
        case Comparison::LessOrEqual: return left <= right;
        case Comparison::Greater: return left > right;
        case Comparison::GreaterOrEqual: return left >= right;
    }
    return false;
}

// Zero stays zero, so an unrated row differs from a low rating. Others round to the nearest
// twenty: 69 gives 79 / 20 = 3 and 70 gives 80 / 20 = 4. Ratings 1 to 9 would divide to 0 and are
// raised to 1.
inline std::int64_t stars(std::uint8_t rating) {
    if (rating == 0) return 0;
    const auto s = static_cast<std::uint8_t>(rating + 10) / 20;
    return std::clamp<std::int64_t>(s, 1, 5);
}

inline bool title_contains(const Projection& p, RowIndex r, std::string_view needle) {
    if (contains(arena_str(p.folded_titles, r), needle)) return true;
    return p.title_sorts && contains(arena_str(p.title_sorts->folded, r), needle);
}

// `title_hit`: the row's title test answered in advance (-1: not known).
inline bool matcher_matches(const Projection& p, const TermMatcher& m, RowIndex r, std::int64_t now,
                            int title_hit = -1) {
    const QueryTerm& t = m.term;
    // Evaluated on demand: in a term without a field it comes last, so the text search runs only
    // when no pool flag has matched.
    auto title = [&] { return title_hit >= 0 ? title_hit != 0 : title_contains(p, r, t.text); };
    if (!t.field) {
        return m.artist[p.artist[r]] || m.album_artist[p.album_artist[r]] || m.album[p.album[r]] ||
               m.genre[p.genre[r]] || title();
    }
    const TermField f = *t.field;
    if (t.mode == TermMode::Empty) {
        switch (f) {
            case TermField::Title: return arena_str(p.titles, r).empty();
            case TermField::Year: return p.year[r] == 0;
            case TermField::Rating: return p.rating.load(r) == 0;
            case TermField::Plays: return p.plays.load(r) == 0;
            // Here the flags mark pool entries with an empty name, not entries holding the needle.
            default: return m.flags[field_id(p, f, r)] != 0;
        }
    }
    switch (f) {
        case TermField::Title: return title();
        case TermField::Year: return m.flags[p.year[r]] != 0;
        // The comparison is read unchecked, so rating, plays and added terms must carry one.
        case TermField::Rating: return compare(stars(p.rating.load(r)), *t.comparison, t.number);
        case TermField::Plays: return compare(p.plays.load(r), *t.comparison, t.number);
        // Whole days, cut towards zero: a difference of 129600 seconds counts as 1.
        case TermField::Added: return compare((now - p.added[r]) / 86400, *t.comparison, t.number);
        default: return m.flags[field_id(p, f, r)] != 0;
    }
}

}  // namespace zyv::library::search_detail
