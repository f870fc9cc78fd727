/*
 * Reorders a list greedily: at each step the earliest remaining entry whose artist is not among
 * the last `window` artists goes out next, so the incoming order otherwise holds.
 */
#pragma once
// spread_artists, for track ids and for entry keys alike.

#include <deque>

namespace zyv::services {

template <class Id>
void spread_artists(std::vector<Id>& ids, std::size_t window, const std::optional<std::string>& first_artist,
                    const std::unordered_map<Id, std::string>& artists) {
    if (window == 0 || ids.size() < 2) return;
    std::deque<std::string> recent;
    if (first_artist) recent.push_back(*first_artist);
    auto is_recent = [&](const std::string& a) { return std::find(recent.begin(), recent.end(), a) != recent.end(); };
    std::vector<Id> rest = std::move(ids), out;
    out.reserve(rest.size());
    while (!rest.empty()) {
        std::size_t take = 0;
        // When every remaining artist is recent, take stays 0 and the front entry goes out. With
        // window 1 and no first artist, a1 and a2 by A and b by B come out as a1, b, a2.
        if (!artists.empty()) {
            for (std::size_t i = 0; i < rest.size(); ++i) {
                auto it = artists.find(rest[i]);
                if (it == artists.end() || !is_recent(it->second)) {
                    take = i;
                    break;
                }
            }
        }
        Id id = rest[take];
        rest.erase(rest.begin() + std::ptrdiff_t(take));
        out.push_back(id);
        if (auto it = artists.find(id); it != artists.end()) {
            recent.push_back(it->second);
            while (recent.size() > window) recent.pop_front();
        }
    }
    ids = std::move(out);
}

}  // namespace zyv::services
