#pragma once
// A Last.fm user's public data for the imports: scrobble history, play
// counts, loved tracks and the registration time. Plain GETs with the API
// key in use; temporary service errors (16, 29) are retried after 1, 4 and
// 15 s. Blocks its worker thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"

namespace zyv::net {

struct RecentTrack {
    std::optional<std::uint64_t> played_at;  // none for a track playing now
    std::string artist, title, album;
};

struct UserTopTrack {
    std::string artist, title;
    std::uint32_t play_count = 0;
};

struct LovedTrack {
    std::string artist, title;
};

template <class T>
struct TrackPage {
    std::vector<T> tracks;
    std::uint64_t total_pages = 1;
    std::uint64_t total = 0;
};

/// Query parameters, sent in ascending byte order of their names.
using QueryParams = std::map<std::string, std::string>;

/// The body of the answer whatever its status, after at most three retries
/// of a temporary error; no answer fails with `net_error_text`.
base::Result<std::string> lastfm_get(const QueryParams& params);

base::Result<TrackPage<RecentTrack>> recent_tracks_page(const std::string& api_key,
                                                        const std::string& user, std::uint64_t page,
                                                        std::optional<std::int64_t> from,
                                                        std::uint64_t limit);
base::Result<TrackPage<UserTopTrack>> top_tracks_page(const std::string& api_key,
                                                      const std::string& user, std::uint64_t page);
base::Result<TrackPage<LovedTrack>> loved_tracks_page(const std::string& api_key,
                                                      const std::string& user, std::uint64_t page);
base::Result<std::optional<std::uint64_t>> account_registered(const std::string& api_key,
                                                              const std::string& user);

/// A non-negative integer, or trimmed decimal text with an optional "+";
/// anything else 0.
std::uint64_t json_u64(const core::Json* value);

/// Test seam: how the retries wait (the worker sleeps by default).
void set_retry_sleep(std::function<void(std::chrono::seconds)> sleep);

}  // namespace zyv::net
