// Local tracks found by their folded artist and title.

#include <map>
#include <string>
#include <utility>

#include "library/fold_text.h"
#include "library/projection/search.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {

// Maps each folded artist and title to the positions in `pairs` that ask for it, then passes once
// over the rows and fills those positions. A pair whose artist or title is empty after trimming
// and folding keeps an empty answer; repeated pairs share one key and get the same row.
std::vector<std::optional<RowIndex>> match_local_tracks(
    const Projection& p, const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<std::optional<RowIndex>> answers(pairs.size());
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> keys;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto artist = fold_text(trim_white_space(pairs[i].first));
        auto title = fold_text(trim_white_space(pairs[i].second));
        if (artist.empty() || title.empty()) continue;
        keys[{std::move(artist), std::move(title)}].push_back(i);
    }
    if (keys.empty()) return answers;
    std::optional<PoolId> local;
    for (PoolId s = 0; s < p.source_pool.size(); ++s) {
        if (p.source_pool.names[s] == "local") {
            local = s;
            break;
        }
    }
    if (!local) return answers;
    std::vector<std::uint8_t> marked(p.artist_pool.size(), 0);
    // No key has an empty title, so a lower bound with one lands on the artist's first key, if
    // there is one. The marks spare rows of other artists the title string and the map search.
    for (PoolId a = 0; a < p.artist_pool.size(); ++a)
        marked[a] = keys.lower_bound({p.artist_pool.folded_names[a], ""}) != keys.end() &&
                    keys.lower_bound({p.artist_pool.folded_names[a], ""})->first.first ==
                        p.artist_pool.folded_names[a];
    for (RowIndex r = 0; r < p.row_count(); ++r) {
        if (p.source[r] != *local || flag_at(p.removed, r) || !marked[p.artist[r]]) continue;
        auto it = keys.find(
            {p.artist_pool.folded_names[p.artist[r]], std::string(arena_str(p.folded_titles, r))});
        if (it == keys.end()) continue;
        // Rows ascend, so the lowest matching row is kept.
        for (std::size_t i : it->second)
            if (!answers[i]) answers[i] = r;
    }
    return answers;
}

}  // namespace zyv::library
