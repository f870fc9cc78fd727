/*
 * Scores genres for one row in a single pass over the other rows of the projection, then over the
 * given tag texts. A row on the same album, by the same artist or listed as similar adds its
 * matching weights to each genre its text splits into. These votes meet in tallies keyed by the
 * lower-cased canonical spelling, which become shares of the total, sorted and cut to the limit.
 * genreless_rows is a separate filter over a range of rows.
 */
#include "library/scanner/genre_suggest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/string_pool.h"
#include "library/unicode_text.h"

namespace zyv::library {

namespace {

constexpr std::size_t kSimilarUsed = 24;

struct Named {
    std::string spelling;  // canonical spelling
    std::string key;       // lower-cased
};

// The genres of one text, each key once, with the spelling used first.
std::vector<Named> genres_of(std::string_view text) {
    std::vector<Named> out;
    GenreSplit split = split_genres(text);
    while (auto name = next_genre(split)) {
        std::string spelling = canonical_genre(*name);
        std::string key = lower_full(spelling);
        if (std::any_of(out.begin(), out.end(), [&](const Named& n) { return n.key == key; }))
            continue;
        out.push_back({std::move(spelling), std::move(key)});
    }
    return out;
}

// The evidence for one genre. A row that is both on the album and similar raises both counters, so
// they can add up to more than the rows that voted.
struct Tally {
    float score = 0;
    std::uint64_t album = 0, artist = 0, similar = 0;
    bool tags = false;
    CountMap spellings;
};

}  // namespace

std::vector<GenreSuggestion> suggest_genres(const Projection& p, RowIndex row,
                                            std::span<const SimilarTrack> similar,
                                            std::span<const std::string> tag_texts,
                                            std::size_t limit, const SuggestionWeights& w) {
    if (limit == 0 || row >= p.row_count()) return {};

    std::vector<std::uint8_t> artist_flag(p.artist_pool.size(), 0);
    std::vector<std::uint8_t> album_artist_flag(p.album_artist_pool.size(), 0);
    if (w.artist > 0) {
        // Both names of the row are matched against both columns, so a track whose artist equals
        // this row's album artist counts too. Empty names stay out, or tracks without an artist
        // would support one another.
        std::vector<std::string_view> set;
        for (auto name : {std::string_view(p.artist_pool.folded_names[p.artist[row]]),
                          std::string_view(p.album_artist_pool.folded_names[p.album_artist[row]])})
            if (!name.empty()) set.push_back(name);
        auto in_set = [&](std::string_view s) {
            return std::find(set.begin(), set.end(), s) != set.end();
        };
        if (!set.empty()) {
            for (std::size_t i = 0; i < artist_flag.size(); ++i)
                artist_flag[i] = in_set(p.artist_pool.folded_names[i]);
            for (std::size_t i = 0; i < album_artist_flag.size(); ++i)
                album_artist_flag[i] = in_set(p.album_artist_pool.folded_names[i]);
        }
    }
    // Stays empty when the similar weight is off, which switches that source off in the pass
    // below. For a repeated id the last similarity read wins.
    std::unordered_map<TrackId, float> similar_map;
    if (w.similar > 0)
        for (std::size_t i = 0; i < similar.size() && i < kSimilarUsed; ++i)
            similar_map[similar[i].id] = similar[i].similarity;

    // Sized once and not resized, so references handed out by genres_of_entry stay valid. Rows
    // that share a genre entry split it once.
    std::vector<std::optional<std::vector<Named>>> split_cache(p.genre_pool.size());
    auto genres_of_entry = [&](PoolId g) -> const std::vector<Named>& {
        if (!split_cache[g]) split_cache[g] = genres_of(p.genre_pool.names[g]);
        return *split_cache[g];
    };
    std::unordered_map<std::string, Tally> tallies;
    std::vector<std::string> key_order;  // creation order, for a deterministic walk
    auto tally = [&](const std::string& key) -> Tally& {
        auto [it, fresh] = tallies.try_emplace(key);
        if (fresh) key_order.push_back(key);
        return it->second;
    };

    const std::size_t n = p.row_count();
    for (std::size_t i = 0; i < n; ++i) {
        if (i == row || flag_at(p.removed, i)) continue;
        const bool same_album =
            w.album > 0 && p.album[i] == p.album[row] && p.folder[i] == p.folder[row];
        // An album row gets no artist credit on top. With weights album 3, artist 2 and similar 1,
        // an album row with similarity 0.5 adds 3.5, not 5.5. With the album weight off, such rows
        // can count by artist.
        const bool same_artist =
            w.artist > 0 && !same_album &&
            (flag_at(artist_flag, p.artist[i]) || flag_at(album_artist_flag, p.album_artist[i]));
        const auto sim = similar_map.find(p.ids[i]);
        const bool is_similar = sim != similar_map.end();
        if (!same_album && !same_artist && !is_similar) continue;
        float contribution = 0;
        if (same_album) contribution += w.album;
        if (same_artist) contribution += w.artist;
        if (is_similar) {
            // std::max would let a NaN through and spoil the sums. A negative similarity adds 0 as
            // well, though the row still raises the similar counter.
            const float s = std::isnan(sim->second) ? 0.0f : std::max(sim->second, 0.0f);
            contribution += s * w.similar;
        }
        for (const Named& g : genres_of_entry(p.genre[i])) {
            Tally& t = tally(g.key);
            t.score += contribution;
            if (same_album) ++t.album;
            if (same_artist) ++t.artist;
            if (is_similar) ++t.similar;
            count_add(t.spellings, g.spelling, 1);
        }
    }
    if (w.tags > 0) {
        for (const auto& text : tag_texts) {
            for (const Named& g : genres_of(text)) {
                Tally& t = tally(g.key);
                t.score += w.tags;
                t.tags = true;
                count_add(t.spellings, g.spelling, 1);
            }
        }
    }

    float sum = 0;
    // Summed in creation order, because float rounding depends on the order and the map's own
    // order is unspecified.
    for (const auto& key : key_order) sum += tallies[key].score;
    std::vector<GenreSuggestion> out;
    out.reserve(key_order.size());
    for (const auto& key : key_order) {
        const Tally& t = tallies[key];
        GenreSuggestion s;
        s.name = std::string(most_frequent(t.spellings).value_or(key));
        s.share = sum > 0 ? t.score / sum : 0.0f;
        s.album_count = t.album;
        s.artist_count = t.artist;
        s.similar_count = t.similar;
        s.from_tags = t.tags;
        out.push_back(std::move(s));
    }
    std::stable_sort(
        out.begin(), out.end(), [](const GenreSuggestion& a, const GenreSuggestion& b) {
            // Total order of floats, descending.
            const auto ka = std::bit_cast<std::int32_t>(a.share),
                       kb = std::bit_cast<std::int32_t>(b.share);
            // Flipping the lower bits of negative values makes integer order follow float order:
            // -0.0 becomes -1, just below 0.0. NaN gets a fixed place too, so the comparison stays
            // valid for the sort.
            const auto ta = ka < 0 ? ka ^ 0x7FFFFFFF : ka, tb = kb < 0 ? kb ^ 0x7FFFFFFF : kb;
            if (ta != tb) return ta > tb;
            return a.name < b.name;
        });
    // Shares were taken over all genres before this cut, so the returned ones may add up to less
    // than 1.
    if (out.size() > limit) out.resize(limit);
    return out;
}

std::vector<RowIndex> genreless_rows(const Projection& p, std::span<const std::uint8_t> genreless,
                                     RowIndex first, RowIndex end) {
    std::vector<RowIndex> out;
    const RowIndex stop = std::min<RowIndex>(end, static_cast<RowIndex>(p.row_count()));
    for (RowIndex r = first; r < stop; ++r) {
        if (flag_at(p.removed, r)) continue;
        const PoolId g = p.genre[r];
        // A genre id past the end of the flags counts as not flagged.
        if (g < genreless.size() && genreless[g] != 0) out.push_back(r);
    }
    return out;
}

}  // namespace zyv::library
