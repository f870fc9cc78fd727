#pragma once
// Recording station streams song by song. The stream reader's capture hook
// sends audio and title events into a bounded channel; on every change the
// player reports (and on a 1 s tick) the service drains it: a title ends the
// song being recorded and starts the next, and every song heard whole is
// saved on the background executor. The song in progress when a stream
// opens, songs cut by the end of a stream, short songs and songs longer than
// the live buffer are dropped.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTimer>

#include "base/channel.h"
#include "base/result.h"
#include "core/settings/settings.h"
#include "playback/engine_shared.h"
#include "playback/streams/icy.h"
#include "services/capture/capture_save.h"

namespace zyv::services::capture {

/// What the service reads of the player.
class CapturePlayer {
public:
    struct NowPlaying {
        std::string location;  // a file path or a station's URL
        std::string source;    // "radio" for a station
    };
    virtual ~CapturePlayer() = default;
    /// None when nothing is audible.
    virtual std::optional<NowPlaying> now_playing() const = 0;
    /// The engine's shared state, none without an engine.
    virtual std::shared_ptr<playback::EngineShared> engine() const = 0;
    virtual std::uint32_t output_rate() const = 0;
};

/// What the service asks of the catalogue after a save.
class CaptureCatalogue {
public:
    virtual ~CaptureCatalogue() = default;
    virtual std::vector<std::filesystem::path> library_folders() const = 0;
    virtual void refresh_files(std::vector<std::filesystem::path> paths) = 0;
};

/// Runs a save job off the UI thread and hands its outcome back on it.
using SaveRunner = std::function<void(std::function<base::Result<std::filesystem::path>()> job,
                                      std::function<void(base::Result<std::filesystem::path>)> done)>;

struct CaptureDeps {
    std::function<core::Settings()> load_settings;  // the settings store's by default
    SaveRunner run_save;                             // runs in place when unset
    TagWriter tag_writer;
    StationArt station_art;                          // answers none until station art exists
};

/// The live buffer length last applied, in seconds.
std::atomic<std::uint32_t>& shared_live_buffer_secs();

/// "radio" → "Radio"; "subsonic:account" → "Subsonic".
std::string capitalise_source(std::string_view source);
PreviewSample default_preview_sample();

class Capture {
public:
    static constexpr std::uint64_t kPendingCap = 67108864;
    static constexpr std::uint64_t kSongCap = 67108864;

    Capture(std::shared_ptr<CapturePlayer> player, std::weak_ptr<CaptureCatalogue> catalogue, CaptureDeps deps);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// On every change the player reports (UI thread).
    void capture_tick();
    /// Drains the events without looking at the player (the 1 s tick).
    void drain_tick();
    void apply_capture_settings();
    std::optional<PreviewSample> capture_preview_sample() const;

    // State, for the settings page and tests.
    bool recording() const { return current_.has_value(); }
    bool waiting() const { return skip_next_title_; }
    std::uint64_t min_song_bytes() const { return min_song_bytes_; }
    const std::optional<StationRecord>& station() const { return station_; }
    /// The hook installed in the stream reader's slot.
    const playback::streams::CaptureHook& hook() const { return hook_; }

private:
    struct Queued {
        std::optional<playback::streams::CaptureEvent> event;  // none: audio was dropped here
    };
    struct Pending {
        std::atomic<std::uint64_t> bytes{0};
        std::atomic<bool> gap_sent{false};
    };

    void refresh_station();
    void drain(std::vector<CaptureSong>& finished);
    void dispatch(std::vector<CaptureSong> finished);
    std::uint64_t song_limit() const;

    std::shared_ptr<CapturePlayer> player_;
    std::weak_ptr<CaptureCatalogue> catalogue_;
    CaptureDeps deps_;
    base::Receiver<Queued> events_;
    std::shared_ptr<Pending> pending_;
    playback::streams::CaptureHook hook_;
    std::optional<CaptureSong> current_;
    std::uint64_t min_song_bytes_ = 480000;
    std::uint32_t bitrate_kbps_ = 128;
    bool skip_next_title_ = true;
    std::optional<StationRecord> station_;
    std::unique_ptr<QTimer> drain_timer_;
};

}  // namespace zyv::services::capture
