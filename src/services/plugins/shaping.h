#pragma once
// Small fixed steps between a plugin's answers and what the service hands
// on: each track once across answers, the (artist, title) candidates of a
// search result, the go-to rows of a listing, and the capabilities a
// manifest's source declares.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/json/json.h"
#include "services/plugins/go_to.h"
#include "services/plugins/page.h"

namespace zyv::services::plugins {

/// Appends the batch's tracks whose key is not in `seen`, adding each key.
void append_new_tracks(std::vector<TrackItem>& target, std::vector<TrackItem> batch,
                       std::set<std::string>& seen);

struct MatchCandidate {
    std::string artist;
    std::string title;
    std::size_t index = 0;
    bool operator==(const MatchCandidate&) const = default;
};
/// (artist, title) per track, and (album artist, title) when that differs
/// and is not empty, artist first.
std::vector<MatchCandidate> match_candidates(const std::vector<TrackItem>& tracks);

/// (item path, go-to text) per entry.
std::vector<std::pair<std::string, std::string>> go_to_rows(
    const std::map<std::string, StoredGoTo>& targets);

/// The keys of a manifest's `capabilities.source` whose value is true or an
/// object, in order, without `scrobble`.
std::vector<std::string> declared_source_capabilities(const core::Json& source);

}  // namespace zyv::services::plugins
