/*
 * Reshapes plugin answers without keeping state of its own; the caller's `seen` set is what
 * carries duplicate checks from one batch to the next.
 */
#include "services/plugins/shaping.h"

namespace zyv::services::plugins {

void append_new_tracks(std::vector<TrackItem>& target, std::vector<TrackItem> batch,
                       std::set<std::string>& seen) {
    // The set stores a copy of the key, so the track can be moved afterwards. Duplicates within
    // one batch are dropped as well.
    for (auto& track : batch)
        if (seen.insert(track.key).second) target.push_back(std::move(track));
}

std::vector<MatchCandidate> match_candidates(const std::vector<TrackItem>& tracks) {
    std::vector<MatchCandidate> out;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& t = tracks[i];
        out.push_back(MatchCandidate{t.artist, t.title, i});
        // Both candidates carry the same index: track 3 by A with album artist B gives (A, title,
        // 3) and (B, title, 3), so either match leads back to it.
        if (!t.album_artist.empty() && t.album_artist != t.artist)
            out.push_back(MatchCandidate{t.album_artist, t.title, i});
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> go_to_rows(
    const std::map<std::string, StoredGoTo>& targets) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [path, go_to] : targets) rows.emplace_back(path, go_to_json(go_to));
    return rows;
}

std::vector<std::string> declared_source_capabilities(const core::Json& source) {
    std::vector<std::string> out;
    if (!source.is_object()) return out;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (it.key() == "scrobble") continue;
        const auto& v = it.value();
        // False, null, numbers, strings and arrays do not declare a capability.
        if ((v.is_boolean() && v.get<bool>()) || v.is_object()) out.push_back(it.key());
    }
    return out;
}

}  // namespace zyv::services::plugins
