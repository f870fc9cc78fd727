#include "panels/biography/top_tracks.h"

#include <algorithm>
#include <unordered_map>

#include "library/fold_text.h"
#include "panels/biography/artist_credits.h"

namespace zyv::panels::biography {

std::vector<std::optional<zyv::library::TrackId>> match_top_tracks(
    const zyv::library::Projection& p, const std::string& shown_key,
    const std::vector<std::string>& names) {
    std::vector<std::optional<zyv::library::TrackId>> out(names.size());
    std::vector<std::string> folded;
    std::size_t remaining = 0;
    for (const auto& n : names) {
        folded.push_back(zyv::library::fold_text(n));
        if (!folded.back().empty()) ++remaining;
    }
    // Whether each pool id names the shown artist, worked out on first sight.
    std::unordered_map<zyv::library::PoolId, bool> artist_credits, album_artists;
    auto credits = [&](zyv::library::PoolId id) {
        auto [it, fresh] = artist_credits.try_emplace(id, false);
        if (fresh) {
            const auto names = split_artist_credits(p.artist_pool.names.at(id),
                                                    [](std::string_view) { return false; });
            it->second = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                return artist_key(n) == shown_key;
            });
        }
        return it->second;
    };
    auto album_artist = [&](zyv::library::PoolId id) {
        auto [it, fresh] = album_artists.try_emplace(id, false);
        if (fresh) it->second = artist_key(p.album_artist_pool.names.at(id)) == shown_key;
        return it->second;
    };
    for (zyv::library::RowIndex r = 0; r < p.row_count() && remaining > 0; ++r) {
        if (zyv::library::flag_at(p.removed, r)) continue;
        const auto title = zyv::library::arena_str(p.folded_titles, r);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (out[i] || folded[i].empty() || folded[i] != title) continue;
            if (!album_artist(p.album_artist[r]) && !credits(p.artist[r])) break;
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
