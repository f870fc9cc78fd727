#pragma once
// The records the player hands to its callers: what an item is, what is
// audible now, what a transport view draws, and the narrow interfaces the
// player reads the library and the catalogue through.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "playback/decode/open_entry.h"
#include "playback/engine/engine_clock.h"
#include "playback/engine_shared.h"
#include "playback/output/audio_output.h"
#include "playback/queue_entry.h"

namespace zyv::library::sqlite {
class Connection;
}

namespace zyv::services {

using TrackId = std::int64_t;

/// Log target of the player's records.
inline constexpr std::string_view kPlayerTarget = "zyv_services::player";

enum class SourceKind : std::uint8_t { local = 0, subsonic = 1, radio = 2, plugin = 3, unknown = 4 };

/// `radio` a station, `subsonic:` a server, `plugin:` a plugin, `unknown` a
/// placeholder, anything else a local file.
SourceKind source_kind_of(std::string_view source);

/// One playable item: path (file, stream address or plugin path), source and
/// cue sub-track.
struct ItemKey {
    std::string path;
    std::string source;
    std::uint16_t sub_track = 0;
    /// Byte equality, for change detection; `same_item` compares paths.
    bool operator==(const ItemKey&) const = default;
};

/// Same sub-track, same source text, paths equal component by component.
bool same_item(const ItemKey& a, const ItemKey& b);
bool same_item(const std::optional<ItemKey>& a, const std::optional<ItemKey>& b);

/// What the engine opens for an item. A Subsonic track streams from the
/// address the library stores for it (`remote_url`; the path when none),
/// and names its source so the source's resolver signs each open.
playback::QueueEntry queue_entry_of(const ItemKey& item, std::string_view remote_url = {});
/// Stations and live plugin streams.
bool item_is_live(const ItemKey& item);

/// The `TrackKey` text: path, `#sub` when the sub-track is not 0, `source|`
/// in front unless the source is `local`.
std::string track_key_text(const ItemKey& item);

/// What the library knows of one queue item; everything absent when nothing.
struct LibraryFacts {
    std::optional<std::uint64_t> album_identity;
    playback::ReplayGainInfo gains;
    std::optional<TrackId> track_id;
    struct Cue {
        std::uint32_t start_ms = 0;
        std::optional<std::uint32_t> end_ms;  // none: to the end of the file
    };
    std::optional<Cue> cue;  // a sub-track of a cue sheet
    std::string remote_url;  // the stored stream address of a remote track
};

struct LiveTiming {
    std::optional<double> title_elapsed;
    std::optional<double> reported_offset;
    double behind_secs = 0;
    double window_secs = 0;
    double cap_secs = 0;
    float station_buffer_size = 0;
};

/// A stream (a station, a remote track) that could not be opened: which
/// item, the name the library gives it (its address when it has none), and
/// the reason as the stream reader told it.
struct StreamRefusal {
    ItemKey item;
    std::string name;
    std::string reason;
    bool operator==(const StreamRefusal&) const = default;
};

struct NowPlaying {
    std::optional<double> duration;
    std::optional<double> title_started_at;
    std::optional<LiveTiming> live_timing;
    ItemKey item;
    double position = 0;
    std::uint64_t item_index = 0;
    bool live = false;
    bool title_changed = false;
    SourceKind source_kind = SourceKind::local;
    std::uint8_t entry_state = 255;
};

/// What a stream announced for its segment now audible: the in-band title
/// split into artist and title, and the station's name and homepage from its
/// response headers. Each text is empty when the stream did not send it.
struct AudibleStreamTags {
    std::string artist, title, station, homepage;
    bool operator==(const AudibleStreamTags&) const = default;
};

struct AbLoopState {
    enum class Kind : std::uint8_t { Off, ArmedAt, Running };
    Kind kind = Kind::Off;
    double a = 0, b = 0;
    bool operator==(const AbLoopState&) const = default;
};

struct OutputStatus {
    std::string device;
    std::string format;
    std::optional<std::string> fallback_reason;
    std::uint32_t rate = 0;
    std::uint16_t channels = 2;
    bool exclusive = false;
    std::optional<std::uint32_t> source_rate;
    std::optional<float> levelling_db;
    bool operator==(const OutputStatus&) const = default;
};

struct TransportSnapshot {
    std::optional<double> duration;
    std::optional<std::uint64_t> sleep_remaining;
    AbLoopState ab_loop_state;
    std::optional<std::string> notice;
    std::optional<ItemKey> item;
    std::uint64_t tags_revision = 0;
    float crossfade_secs = 0;
    float volume = 1;
    std::uint8_t span = 2;
    std::uint8_t span_level = 0;
    bool playing = false;
    bool engine_running = false;
    bool queue_ended = false;
    bool shuffle = false;
    bool similar_usable = false;
    bool stop_after = false;
    bool muted = false;
    std::uint8_t loop_mode = 0;
    std::uint8_t continuation = 0;
    /// The stream state byte of the audible entry (0 connecting, 2
    /// reconnecting), of the entry being opened while nothing is audible;
    /// 255 without one.
    std::uint8_t entry_state = 255;
    /// The item asked for and not audible yet.
    std::optional<ItemKey> opening;
    std::optional<OutputStatus> output;
    bool operator==(const TransportSnapshot&) const = default;
};

/// One row of the queue as views see it.
struct QueueRow {
    std::uint64_t key = 0;
    ItemKey item;
    bool queued = false;
};


/// The weight of a skip's similar re-rank: 4 to the power of the streak,
/// saturating at the largest u64.
std::uint64_t skip_weight(std::uint32_t streak);
/// The streak after a skip: one more when the previous skip was at most 29
/// whole seconds ago, else 1.
std::uint32_t next_skip_streak(std::uint32_t streak, std::optional<std::chrono::steady_clock::time_point> last,
                               std::chrono::steady_clock::time_point now);
/// Where a relative seek on a live stream goes: the new distance behind the
/// live edge, or none when it moves less than 2 s.
std::optional<double> live_seek_target(double behind_secs, double window_secs, double delta);

/// "+" for values at or above 0 (also -0.0), "-" below, then one fraction digit.
std::string format_signed_db(float db);
/// The output status lines: the fall-back line first, then the levelling and
/// rate lines (long form), or those joined into one line (short form).
std::vector<std::string> output_status_text(const OutputStatus& status, bool long_form, bool show_native_rate);

/// The catalogue's record of one track, as far as the player reads it.
struct PlayerTrack {
    std::optional<TrackId> id;
    std::string title, artist, album, genre;
};

/// What the player needs of the catalogue service; the catalogue implements
/// it. Every call runs on the UI thread.
class PlayerCatalog {
public:
    virtual ~PlayerCatalog() = default;
    /// Playable items of the tracks; `unknown` and missing tracks give none.
    virtual base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>& ids) = 0;
    /// The track list of the loaded projection.
    virtual std::vector<TrackId> projection_tracks() = 0;
    virtual std::optional<PlayerTrack> catalog_read_track(const ItemKey& item) = 0;
};

/// A queue origin held as an interface object (a view, a playlist).
class QueueOrigin {
public:
    virtual ~QueueOrigin() = default;
    virtual std::vector<TrackId> origin_tracks() = 0;
    /// The text saved with the session; none when the origin cannot be saved.
    virtual std::optional<std::string> origin_reference() = 0;
};

/// What keeps a queue going once few entries are left (a plugin radio).
/// The player holds at most one, replaced with its queue.
class QueueContinuation {
public:
    virtual ~QueueContinuation() = default;
    /// Runs on a thread of the player's and may block on a plugin: up to
    /// `wanted` new tracks for the queue, none of `known`; empty when there is
    /// nothing more for now. `conn` is that thread's library connection.
    virtual std::vector<TrackId> more(library::sqlite::Connection& conn,
                                      const std::vector<TrackId>& known, std::size_t wanted) = 0;
    /// The text kept with the saved session; it begins with '{'.
    virtual base::Result<std::string> save() = 0;
};

using OutputOpener = std::function<base::Result<playback::AudioOutput>(
    const playback::OutputRequest&, std::shared_ptr<playback::EngineShared>)>;

/// Looks up an item's library facts on the player's connection.
using FactsLookup = std::function<LibraryFacts(library::sqlite::Connection&, const ItemKey&)>;

/// What the player is built with besides the settings. Every member has a
/// working default; tests replace the output and the clock.
struct PlayerEnv {
    OutputOpener open_output;                       // default: the audio device
    std::shared_ptr<playback::EngineClock> clock;   // default: the system clock
    std::optional<std::filesystem::path> library_db;  // default: data folder / library.db
    FactsLookup lookup_facts;                       // default: the track id by source and path
    playback::StationOpener station_opener;
    std::shared_ptr<PlayerCatalog> catalog;
    /// Parses a saved origin reference; none when it does not parse.
    std::function<std::shared_ptr<QueueOrigin>(const std::string&)> parse_origin;
};

/// The process-wide holder of the plugin stream opener; empty until the
/// plugin service writes it. Read at every engine start.
std::shared_ptr<playback::PluginOpener> plugin_stream_opener();
void set_plugin_stream_opener(std::shared_ptr<playback::PluginOpener> opener);

/// Whether a loaded, switched-on plugin source offers a radio of similar
/// tracks; the plugin service installs the probe when it starts.
void set_plugin_radio_probe(std::function<bool()> probe);
/// Plugins switched on and the probe says yes.
bool any_plugin_radio();
/// Acoustic similarity usable, or a plugin radio.
bool similar_available();

}  // namespace zyv::services
