/*
 * Finds track rows by typed text in two stages. type_ahead_verdicts tests the needle once against
 * each title or pool entry and stores the answers as flags; type_ahead_row_matches and
 * type_ahead_find then only read flags through a row's ids. The verdicts hold positions, so they
 * are good only for the projection they were made from, unchanged since.
 */
#include "library/projection/type_ahead_rows.h"

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <string>

#include "i18n/text_case.h"

namespace zyv::library {
namespace {

bool is_ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Titles: an ASCII needle can only match a title whose folded form holds its
// lower-case bytes (folding keeps ASCII letters as lower case), so one memmem
// pass over the folded titles finds the candidates to check.
std::vector<std::uint8_t> title_verdicts(const Projection& p, std::string_view needle) {
    const std::size_t n = p.row_count();
    // One byte per row lets tasks write neighbouring rows at the same time; the packed bits of a
    // vector<bool> would share memory between them.
    std::vector<std::uint8_t> out(n, 0);
    if (needle.empty()) {
        // An empty needle matches every row that has a title at all, without asking the word
        // matcher.
        for (std::size_t r = 0; r < n; ++r) out[r] = !arena_str(p.titles, r).empty();
        return out;
    }
    // The folded titles can stand in for the titles only if there is one per row; otherwise, or
    // with a needle outside ASCII, each title is tested directly.
    const bool prefilter = is_ascii(needle) && p.folded_titles.size() == n;
    const std::string lowered = ascii_lower(needle);
    constexpr std::size_t kBlock = 1 << 16;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, kBlock),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                          if (prefilter) {
                              for_each_text_containing(p.folded_titles, range.begin(), range.end(),
                                                       lowered, [&](std::size_t r) {
                                                           // A hit only makes the row a candidate: "ove" occurs
                                                           // in "love" but does not begin a word there, so the
                                                           // original title is still checked.
                                                           out[r] = i18n::word_start_match(
                                                               arena_str(p.titles, r), needle);
                                                       });
                          } else {
                              for (std::size_t r = range.begin(); r < range.end(); ++r)
                                  out[r] = i18n::word_start_match(arena_str(p.titles, r), needle);
                          }
                      });
    return out;
}

std::vector<std::uint8_t> pool_verdicts(const StringPool& pool, std::string_view needle) {
    std::vector<std::uint8_t> out(pool.size(), 0);
    // The folded names serve only to rule entries out, on the same terms as for titles. An empty
    // needle skips this and leaves the decision to the word matcher.
    const bool prefilter =
        !needle.empty() && is_ascii(needle) && pool.folded_names.size() == pool.names.size();
    const std::string lowered = ascii_lower(needle);
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, pool.size(), 4096),
        [&](const tbb::blocked_range<std::size_t>& range) {
            for (std::size_t i = range.begin(); i < range.end(); ++i) {
                // Leaving the flag at its initial 0 is the "no match" answer.
                if (prefilter && pool.folded_names[i].find(lowered) == std::string::npos) continue;
                out[i] = i18n::word_start_match(pool.names[i], needle);
            }
        });
    return out;
}

// Titles have no pool, so callers must deal with that field first; it is listed in the switch only
// to cover every value.
const StringPool& pool_of(const Projection& p, TypeAheadField f) {
    switch (f) {
        case TypeAheadField::artist: return p.artist_pool;
        case TypeAheadField::album_artist: return p.album_artist_pool;
        case TypeAheadField::album: return p.album_pool;
        case TypeAheadField::genre: return p.genre_pool;
        case TypeAheadField::codec: return p.codec_pool;
        case TypeAheadField::source: return p.source_pool;
        case TypeAheadField::comment:
        case TypeAheadField::title: break;
    }
    return p.comment_pool;
}

PoolId pool_id_of(const Projection& p, TypeAheadField f, RowIndex row) {
    switch (f) {
        case TypeAheadField::artist: return p.artist[row];
        case TypeAheadField::album_artist: return p.album_artist[row];
        case TypeAheadField::album: return p.album[row];
        case TypeAheadField::genre: return p.genre[row];
        case TypeAheadField::codec: return p.codec[row];
        case TypeAheadField::source: return p.source[row];
        // The comment column is optional. Without it each row answers id 0, which flag() reads as
        // no match when the comment pool is empty.
        case TypeAheadField::comment: return p.comment ? (*p.comment)[row] : 0;
        case TypeAheadField::title: break;
    }
    return 0;
}

bool flag(const std::vector<std::uint8_t>& flags, std::size_t i) {
    // A vector that was not filled, or an id past its end, counts as no match.
    return i < flags.size() && flags[i] != 0;
}

}  // namespace

TypeAheadVerdicts type_ahead_verdicts(const Projection& p, std::optional<TypeAheadField> field,
                                      std::string_view needle) {
    TypeAheadVerdicts v;
    v.field = field;
    // Only the vectors the chosen field needs are filled, and the row test reads the same ones by
    // looking at v.field.
    if (!field) {
        v.titles = title_verdicts(p, needle);
        v.artist = pool_verdicts(p.artist_pool, needle);
        v.album_artist = pool_verdicts(p.album_artist_pool, needle);
        v.album = pool_verdicts(p.album_pool, needle);
    } else if (*field == TypeAheadField::title) {
        v.titles = title_verdicts(p, needle);
    } else {
        v.pool = pool_verdicts(pool_of(p, *field), needle);
    }
    return v;
}

bool type_ahead_row_matches(const Projection& p, const TypeAheadVerdicts& v, RowIndex row) {
    // This guards the column look-ups below, which index by row unchecked.
    if (row >= p.row_count()) return false;
    if (!v.field)
        return flag(v.titles, row) || flag(v.artist, p.artist[row]) ||
               flag(v.album_artist, p.album_artist[row]) || flag(v.album, p.album[row]);
    if (*v.field == TypeAheadField::title) return flag(v.titles, row);
    // Rows sharing a pool entry share its flag, so a name used by a thousand rows was matched
    // once.
    return flag(v.pool, pool_id_of(p, *v.field, row));
}

std::optional<std::size_t> type_ahead_find(const Projection& p, const TypeAheadVerdicts& v,
                                           const std::vector<ViewEntry>& entries, std::size_t start,
                                           bool backward) {
    const std::size_t n = entries.size();
    if (n == 0) return std::nullopt;
    // Comes after the empty test, as a remainder by zero is undefined. A start one past the last
    // entry wraps to the first.
    start %= n;
    for (std::size_t k = 0; k < n; ++k) {
        // `start` itself is tried first, so a caller looking for the next match passes the
        // position after the current one. Adding n before subtracting k keeps the unsigned value
        // from wrapping: with n = 5 and start = 1, going backward visits 1, 0, 4, 3, 2.
        const std::size_t i = backward ? (start + n - k) % n : (start + k) % n;
        const ViewEntry& e = entries[i];
        // The kind is tested first because the value is used as a row number only for tracks.
        if (e.kind == ViewEntry::Kind::Track && type_ahead_row_matches(p, v, e.value)) return i;
    }
    return std::nullopt;
}

}  // namespace zyv::library
