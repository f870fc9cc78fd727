#pragma once
// What the engine plays: queue entries, the part of a file an entry plays, its
// ReplayGain facts and what opening tells of a track.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zyv::playback {

struct LocalEntry {
    std::filesystem::path path;
    bool operator==(const LocalEntry&) const = default;
};
struct RemoteEntry {
    std::string url;
    std::vector<std::pair<std::string, std::string>> extra_headers;
    std::string extension_hint;  // used when non-empty
    bool live = false;           // a station rather than a remote file
    /// The library source of a remote track (a Subsonic account's), whose
    /// stream resolver adds to the request at open time; empty for stations.
    std::string source = {};
    bool operator==(const RemoteEntry&) const = default;
};
struct PluginEntry {
    std::string plugin_id;
    std::string item_id;
    std::uint32_t has_duration = 0;  // non-zero: duration_ms is set
    std::uint32_t duration_ms = 0;
    std::uint8_t live = 0;
    bool operator==(const PluginEntry&) const = default;
};
struct PlaceholderEntry {
    bool operator==(const PlaceholderEntry&) const = default;
};

/// One item of the play queue as the engine opens it.
using QueueEntry = std::variant<LocalEntry, RemoteEntry, PluginEntry, PlaceholderEntry>;

/// Stations and source streams carry a live flag; local files never do.
bool entry_is_live(const QueueEntry& entry);
/// Remote and plugin entries (the opener keeps their open instant).
bool entry_is_stream(const QueueEntry& entry);

/// The part of a file an entry plays, in milliseconds.
struct Span {
    enum Kind : std::uint32_t { FromStart = 0, Between = 1, Whole = 2 };
    std::uint32_t kind = Whole;
    std::uint32_t end_ms = 0;    // Between only
    std::uint32_t start_ms = 0;  // FromStart and Between
    bool operator==(const Span&) const = default;
};

/// Optional track and album gain (dB) and peak (linear) of an entry.
struct ReplayGainInfo {
    std::optional<float> track_gain;
    std::optional<float> track_peak;
    std::optional<float> album_gain;
    std::optional<float> album_peak;
};

/// A station's response headers.
struct HeaderTags {
    std::string name, genre, url, description, content_type;
    std::uint32_t bitrate = 0;  // 0 = unknown
    bool operator==(const HeaderTags&) const = default;
};

/// What opening tells of a track; lengths are span-relative at the source rate.
struct TrackInfo {
    bool duration_known = false;
    double duration = 0;  // seconds
    bool frames_known = false;
    std::uint64_t frames = 0;
    std::string label;
    std::uint64_t channels = 0;
};

/// Handed unchanged to the opener; the engine never looks inside.
struct OpeningHint {
    std::optional<Span> span;
    std::optional<std::string> extension;
};

}  // namespace zyv::playback
