#pragma once
// The source calls: one page of a listing, every track under a node, an
// item's web link, lyrics, cover art, and finding a track by artist and
// title. Each names the plugin by its source key and is one plugin call on
// its host; failures travel as texts and are never retried. The blocking
// ones run on the caller's thread (never the UI thread); the ones that
// answer a Task start on the UI thread and do their waiting on the pool.

#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "library/store/track_queries.h"
#include "services/catalogue/library.h"
#include "services/plugins/page.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

inline constexpr std::size_t kNodeTrackLimit = 1000;
inline constexpr std::size_t kNodePageLimit = 50;

using PageResult = base::Result<PluginPage>;

/// Waits, at most 10 s, for the catalogue's first load when the service has
/// started and it has not happened yet; logs how long it waited.
void wait_for_catalogue(std::string_view source_key);

/// The body of every listing call ("source.browse", "source.search").
PageResult fetch_page(const std::string& source_key, const std::string& method,
                      const core::Json& params);
/// UI thread.
Task<PageResult> spawn_page_call(std::string source_key, std::string method, core::Json params);
/// UI thread: one page of the listing at `node` (none: the root).
Task<PageResult> plugin_browse(std::string source_key, std::optional<std::string> node,
                               std::optional<std::string> view, std::optional<std::string> cursor);

/// Every track under the node, at most 1000 and 50 requests; a key that
/// comes twice keeps its first place.
base::Result<std::vector<TrackItem>> node_tracks(const std::string& source_key,
                                                 const std::string& node);
/// None when the plugin answers null.
base::Result<std::optional<std::string>> fetch_item_link(const std::string& source_key,
                                                         const std::string& item);
struct Lyrics {
    std::string text;
    bool synced = false;
};
base::Result<std::optional<Lyrics>> fetch_lyrics(const std::string& source_key,
                                                 const std::string& track_key);

/// What names a plugin's lyrics of one track.
struct LyricsSource {
    std::string source_key;
    std::string track_key;
    std::string label;
};
/// The track the lyrics are asked for, as the matcher names it.
struct LyricsSubject {
    std::string artist;
    std::string title;
    std::string album;
    std::uint32_t duration_ms = 0;
    bool operator==(const LyricsSubject&) const = default;
};
struct LyricsCandidate {
    LyricsSubject subject;
    std::string text;
    std::string provider;
    float score = 1.0f;
    bool synced = false;
};
base::Result<std::optional<LyricsCandidate>> plugin_lyrics(const LyricsSource& source,
                                                           const LyricsSubject& subject);

/// The picture's bytes; none for every failure (a failed call is logged).
std::optional<std::vector<std::uint8_t>> plugin_cover(const std::string& source_key,
                                                      const std::string& track_key);

/// The first track the search gives whose artist and title match (by the
/// history's rules), in its order, stored in the library as a pick.
/// UI thread.
Task<base::Result<std::optional<library::TrackLocation>>> plugin_search(QPointer<Library> catalogue,
                                                                        std::string source_key,
                                                                        std::string artist,
                                                                        std::string title);
/// The position of that track among `tracks`.
std::optional<std::size_t> first_matching_track(const std::vector<TrackItem>& tracks,
                                                std::string_view artist, std::string_view title);

}  // namespace zyv::services::plugins
