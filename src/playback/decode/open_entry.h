#pragma once
// Opening a queue entry: the byte source by the entry's kind, then the probe
// and decoder set-up of open_decoder. Blocks the calling thread.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "playback/decode/track_decoder.h"
#include "playback/engine/engine_clock.h"
#include "playback/queue_entry.h"

namespace zyv::playback {

namespace streams {
class DownloadView;
}

/// Per-entry callbacks into EngineShared, handed to stream readers.
struct EntryHooks {
    std::function<void(std::pair<std::string, std::string>)> on_tags;
    std::function<void(std::uint8_t)> on_state;
    std::function<void(std::string)> on_notice;
    std::function<void(std::weak_ptr<streams::DownloadView>)> on_stream;
    static EntryHooks inert();
};

/// A station or remote-file stream opened by the stream code.
struct StationStream {
    std::unique_ptr<ffmpeg::ByteSource> source;
    std::string content_type;
    HeaderTags header_tags;
    std::shared_ptr<streams::DownloadView> download;  // handed to on_stream when set
    std::shared_ptr<DecoderTape> tape;
};

/// Opens a Remote entry (the streams code implements it).
using StationOpener = std::function<base::Result<StationStream>(
    const RemoteEntry&, const EntryHooks&, std::shared_ptr<std::atomic<bool>> interrupt, std::uint32_t live_buffer_secs)>;

/// The plugin host's stream handle: byte ranges of an opened plugin stream.
/// Dropping it closes the stream.
class PluginStreamHandle {
public:
    virtual ~PluginStreamHandle() = default;
    /// At most `length` bytes from `offset`; empty at the end of the stream.
    virtual base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset, std::size_t length) = 0;
};

/// The plugin's answer to opening an item, as far as the engine uses it.
struct PluginOpenAnswer {
    std::unique_ptr<PluginStreamHandle> handle;
    std::optional<std::string> hint;
    std::optional<std::uint64_t> length;
    bool seekable = false;
    bool live = false;
    /// The plugin lets the player fetch the whole stream ahead of playing.
    bool downloadable = false;
    std::optional<std::uint32_t> duration_ms;
};

/// The plugin host's stream opener (`stream_open`). `flag` is 0 for an
/// entry's first open and 1 when the engine opens it again (a reconnect), so
/// the opener records what it keeps of an opening (its chapters) once.
class PluginOpener {
public:
    virtual ~PluginOpener() = default;
    virtual base::Result<PluginOpenAnswer> stream_open(const std::string& plugin_id,
                                                       const std::string& item_id,
                                                       std::uint8_t flag) = 0;
};

/// What the engine hands every open besides the entry.
struct OpenerContext {
    std::shared_ptr<PluginOpener> plugin_opener;
    StationOpener station_opener;
    /// The short label of an entry (the library provides it); the file name
    /// of a local path when unset.
    std::function<std::string(const QueueEntry&)> playable_label;
    /// Waits and rate measurements of the plugin stream readers; the system
    /// clock when unset.
    std::shared_ptr<EngineClock> clock;
};

/// The label for messages and the decoder.
std::string entry_label(const OpenerContext* context, const QueueEntry& entry);

base::Result<OpenedTrack> open_entry(const QueueEntry& entry, std::uint32_t output_rate, Span span,
                                     const EntryHooks& hooks, std::shared_ptr<std::atomic<bool>> interrupt,
                                     std::uint32_t live_buffer_secs, const OpenerContext* context);

/// "audio/mpeg; charset=x" -> "mp3"; none for unknown types.
std::optional<std::string> mime_to_extension(std::string_view content_type);

/// A byte source over a plugin stream, reading ranges as the decoder asks.
std::unique_ptr<ffmpeg::ByteSource> plugin_byte_source(std::unique_ptr<PluginStreamHandle> handle,
                                                       std::optional<std::uint64_t> length, bool seekable);

}  // namespace zyv::playback
