/*
 * Holds the player's slower work as free functions that get everything they need as arguments, so
 * none of them reads the player itself. Settings travel as a snapshot: it is copied out of the
 * settings in one step and written back in one update. Continuation opens its own library
 * connection, wraps it in an adapter that answers the strategies' questions and returns track ids.
 * Such ids become playable keys in a separate step, on a connection that the caller lends.
 */
#include "services/player/player_jobs.h"

#include <map>

#include "core/store/settings_store.h"
#include "library/embeddings/similarity.h"
#include "library/listens/listen_stats.h"
#include "library/store/library_db.h"
#include "library/store/source_tracks.h"
#include "library/store/track_queries.h"
#include "playback/decode/analysis.h"

namespace zyv::services {

// The values are matched to the struct's fields by position. Five of them are neighbouring floats,
// so a changed field order would still compile and silently swap settings.
PlayerSettingsSnapshot PlayerSettingsSnapshot::of(const core::Settings& s) {
    return PlayerSettingsSnapshot{s.session.volume,  s.crossfade_secs,  s.crossfade_restore_secs,
                                  s.step_ms,         s.step_preview_ms, s.live_buffer_secs,
                                  s.replay_gain,     s.session.muted};
}

void save_player_settings(const PlayerSettingsSnapshot& v) {
    // Only these fields are assigned, so a shuffle, loop or continuation mode stored by another
    // save is left as it is.
    core::update_settings([&](core::Settings& s) {
        s.session.volume = v.volume;
        s.session.muted = v.muted;
        s.crossfade_secs = v.crossfade_secs;
        s.crossfade_restore_secs = v.crossfade_restore_secs;
        s.step_ms = v.step_ms;
        s.step_preview_ms = v.step_preview_ms;
        // Replaces the whole group, so mode, auto and save target are written along with preamp
        // and fallback.
        s.replay_gain = v.replay_gain;
        s.live_buffer_secs = v.live_buffer_secs;
    });
}

base::Result<std::vector<float>> decode_window_job(const playback::QueueEntry& entry, std::uint32_t rate,
                                                   double start_secs) {
    // The length is fixed in frames, so the time covered depends on the rate: about 0.37 s at
    // 44100 Hz, about 0.17 s at 96000 Hz.
    return playback::decode_window(entry, rate, 16384, start_secs);
}

namespace {

/// The continuation strategies' reads on one library connection.
class ConnectionLibrary final : public playback::ContinuationLibrary {
public:
    explicit ConnectionLibrary(library::sqlite::Connection& conn) : conn_(conn) {}
    base::Result<std::vector<TrackId>> local_ids_in_album_order() override {
        return library::local_ids_in_album_order(conn_);
    }
    base::Result<std::map<TrackId, std::int64_t>> play_counts() override {
        auto counts = library::play_counts(conn_);
        if (!counts) return base::fail(counts.error());
        return std::map<TrackId, std::int64_t>(counts->begin(), counts->end());
    }
    base::Result<std::map<TrackId, std::int64_t>> last_played_times() override {
        auto times = library::last_played(conn_);
        if (!times) return base::fail(times.error());
        return std::map<TrackId, std::int64_t>(times->begin(), times->end());
    }
    base::Result<std::vector<std::pair<TrackId, double>>> track_bpm_and_neighbours(TrackId seed,
                                                                                  const std::string& model) override {
        auto scores = library::track_bpm_and_neighbours(conn_, seed, model);
        if (!scores) return base::fail(scores.error());
        std::vector<std::pair<TrackId, double>> out;
        // Keeps the order in which the lookup returned the pairs; only the score's type is
        // widened.
        for (auto [id, score] : *scores) out.emplace_back(id, double(score));
        return out;
    }
    base::Result<std::map<TrackId, std::string>> track_artist_title(const std::vector<TrackId>& ids) override {
        auto keys = library::track_artist_title(conn_, ids);
        if (!keys) return base::fail(keys.error());
        return std::map<TrackId, std::string>(keys->begin(), keys->end());
    }

private:
    // Borrowed, not owned: the connection has to outlive this adapter, as the local one in
    // continuation_job does.
    library::sqlite::Connection& conn_;
};

}  // namespace

std::optional<std::vector<TrackId>> continuation_job(const std::filesystem::path& library_db, std::uint8_t mode,
                                                     std::uint8_t order, const playback::ContinuationRequest& request) {
    // Opened before the mode is looked at, so a library that fails to open gives no value even for
    // mode 0.
    auto conn = library::open_library_connection(library_db);
    if (!conn) return std::nullopt;
    if (mode == 0) return std::vector<TrackId>{};
    ConnectionLibrary lib(*conn);
    return playback::continuation_pick(mode, order, lib, request);
}

std::vector<LocatedItem> resolve_item_locations(const std::vector<LocationItem>& items,
                                                library::sqlite::Connection& conn) {
    std::vector<LocatedItem> out;
    for (const auto& it : items) {
        auto loc = library::track_location(conn, it.track);
        // Covers both a failed lookup and a track without a row. The result can therefore be
        // shorter than the input, and callers must pair by a and b, not by index.
        if (!loc || !*loc) continue;
        const auto& l = **loc;
        out.push_back(LocatedItem{it.a, it.b, ItemKey{l.path, l.source ? *l.source : std::string(), l.sub}});
    }
    return out;
}

}  // namespace zyv::services
