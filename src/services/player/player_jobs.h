#pragma once
// The player's smaller background pieces: the debounced settings save, the
// decode of a short window, the continuation candidates and turning library
// items into their locations.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/settings/settings.h"
#include "library/sqlite/connection.h"
#include "playback/order/continuation.h"
#include "playback/queue_entry.h"
#include "services/player/player_types.h"

namespace zyv::services {

/// The values the player saves together, 200 ms after the last change.
struct PlayerSettingsSnapshot {
    float volume = 1;
    float crossfade_secs = 0;
    float crossfade_restore_secs = 4;
    float step_ms = 25;
    float step_preview_ms = 100;
    std::uint32_t live_buffer_secs = 900;
    core::ReplayGainSettings replay_gain;
    bool muted = false;

    static PlayerSettingsSnapshot of(const core::Settings& s);
};

/// One settings update that sets exactly the snapshot's fields.
void save_player_settings(const PlayerSettingsSnapshot& snapshot);

/// 16384 stereo frames from `start_secs`, interleaved.
base::Result<std::vector<float>> decode_window_job(const playback::QueueEntry& entry, std::uint32_t rate,
                                                   double start_secs);

/// Continuation candidates on a fresh connection; none when the library
/// cannot be opened; mode 0 gives an empty list.
std::optional<std::vector<TrackId>> continuation_job(const std::filesystem::path& library_db, std::uint8_t mode,
                                                     std::uint8_t order, const playback::ContinuationRequest& request);

struct LocationItem {
    std::uint64_t a = 0, b = 0;
    TrackId track = 0;
};
struct LocatedItem {
    std::uint64_t a = 0, b = 0;
    ItemKey item;
};

/// Items whose track row exists, in input order; failed lookups are skipped.
std::vector<LocatedItem> resolve_item_locations(const std::vector<LocationItem>& items,
                                                library::sqlite::Connection& conn);

}  // namespace zyv::services
