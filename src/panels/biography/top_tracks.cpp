#include "panels/biography/top_tracks.h"

#include <algorithm>
#include <cstdint>

#include "net/providers/matching.h"
#include "panels/biography/artist_credits.h"

namespace zyv::panels::biography {

std::vector<std::optional<zyv::library::TrackId>> match_top_tracks(
    const zyv::library::Projection& p, const std::vector<std::string>& candidates,
    const std::vector<std::string>& names, const std::function<bool(std::string_view)>& known) {
    std::vector<std::optional<zyv::library::TrackId>> out(names.size());
    std::vector<std::string> keys;
    for (const auto& k : candidates)
        if (!k.empty() && std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    std::vector<std::string> titles;
    std::size_t remaining = 0;
    for (const auto& n : names) {
        titles.push_back(artist_key(n));
        if (!titles.back().empty()) ++remaining;
    }
    if (keys.empty()) return out;
    auto credits_shown = [&](const std::string& tag) {
        const auto credited = split_artist_credits(tag, known);
        return std::any_of(credited.begin(), credited.end(), [&](const std::string& n) {
            return std::find(keys.begin(), keys.end(), artist_key(n)) != keys.end();
        });
    };
    // Whether each pool id credits the artist, worked out on first sight
    // (0 unknown, 1 no, 2 yes): the walk then compares ids, and only the
    // artist's own rows have their titles keyed.
    std::vector<std::uint8_t> artists(p.artist_pool.names.size(), 0);
    std::vector<std::uint8_t> album_artists(p.album_artist_pool.names.size(), 0);
    // A name can credit a candidate only when its folded text holds every
    // word of that candidate's key: a plain search that spares splitting and
    // keying the many names of other artists.
    std::vector<std::vector<std::string>> words;
    for (const auto& k : keys) {
        std::vector<std::string> w;
        for (std::size_t at = 0; at < k.size();) {
            const auto end = std::min(k.find(' ', at), k.size());
            if (end > at) w.push_back(k.substr(at, end - at));
            at = end + 1;
        }
        words.push_back(std::move(w));
    }
    auto may_credit = [&](std::string_view folded) {
        return std::any_of(words.begin(), words.end(), [&](const std::vector<std::string>& w) {
            return std::all_of(w.begin(), w.end(), [&](const std::string& word) {
                return folded.find(word) != std::string_view::npos;
            });
        });
    };
    auto credited = [&](std::vector<std::uint8_t>& seen, const auto& pool,
                        zyv::library::PoolId id) {
        if (id >= seen.size()) return false;
        if (seen[id] == 0) {
            const bool near = id >= pool.folded_names.size() || may_credit(pool.folded_names[id]);
            seen[id] = near && credits_shown(pool.names.at(id)) ? 2 : 1;
        }
        return seen[id] == 2;
    };
    for (zyv::library::RowIndex r = 0; r < p.row_count() && remaining > 0; ++r) {
        if (zyv::library::flag_at(p.removed, r)) continue;
        if (!credited(artists, p.artist_pool, p.artist[r]) &&
            !credited(album_artists, p.album_artist_pool, p.album_artist[r]))
            continue;
        // The folded title, keyed as names are.
        const std::string title =
            net::normalize_match_text(zyv::library::arena_str(p.folded_titles, r));
        if (title.empty()) continue;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (out[i] || titles[i] != title) continue;
            out[i] = p.ids[r];
            --remaining;
        }
    }
    return out;
}

std::size_t shown_top_tracks(std::uint64_t count, std::size_t available) {
    return std::min<std::size_t>(std::max<std::uint64_t>(count, 1), available);
}

}  // namespace zyv::panels::biography
