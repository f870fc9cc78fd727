#pragma once
// Picking more tracks when the queue runs out, and playing a query's tracks.
// The library queries come through a narrow interface so that this module
// never reaches into the library store itself; the song-key rule that keeps
// one version of a song is the library's own.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "playback/queue_entry.h"

namespace zyv::playback {

using TrackId = std::int64_t;

/// What the continuation strategies read of the library, on the caller's
/// connection.
class ContinuationLibrary {
public:
    virtual ~ContinuationLibrary() = default;
    virtual base::Result<std::vector<TrackId>> local_ids_in_album_order() = 0;
    virtual base::Result<std::map<TrackId, std::int64_t>> play_counts() = 0;
    virtual base::Result<std::map<TrackId, std::int64_t>> last_played_times() = 0;
    /// The seed's acoustic neighbours; a higher score is more similar.
    virtual base::Result<std::vector<std::pair<TrackId, double>>> track_bpm_and_neighbours(TrackId seed,
                                                                                          const std::string& model) = 0;
    /// Song keys (artist and title) of the ids found.
    virtual base::Result<std::map<TrackId, std::string>> track_artist_title(const std::vector<TrackId>& ids) = 0;
};

/// A plugin's radio: supplies its own picks.
class DynamicSource {
public:
    virtual ~DynamicSource() = default;
    virtual std::vector<TrackId> picks(std::size_t count) = 0;
};

struct ContinuationRequest {
    std::optional<TrackId> seed;
    /// None, the ordered ids of the view the queue came from, or a dynamic source.
    std::variant<std::monostate, std::vector<TrackId>, std::shared_ptr<DynamicSource>> source;
    std::vector<TrackId> queued;
    std::string model;
    std::size_t count = 0;
};

/// Mode 0 off, 1 down the list, 2 never played first; order 0 in order,
/// 1 random, 2 similar. At most `count` ids, in the order to append them.
std::vector<TrackId> continuation_pick(std::uint8_t mode, std::uint8_t order, ContinuationLibrary& library,
                                       const ContinuationRequest& request);

/// Plays the tracks matching a query: mode 1 in the query's order, any other
/// mode a shuffled selection; at most 1000 either way.
void play_query_tracks(const std::string& query, std::uint8_t mode,
                       const std::function<std::vector<TrackId>(std::uint8_t, const std::string&,
                                                                std::optional<std::size_t>)>& catalog_query_ids,
                       const std::function<std::vector<QueueEntry>(const std::vector<TrackId>&)>& resolve_queue_items,
                       const std::function<void(std::vector<QueueEntry>)>& play);

}  // namespace zyv::playback
