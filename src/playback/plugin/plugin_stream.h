#pragma once
// A plugin's audio stream turned into something the decoder reads: a small
// finite stream is downloaded in the background underneath the chunk reader,
// any other finite stream is read chunk by chunk as it plays, and a live
// stream is fed into a time-shift tape like a station.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "playback/decode/open_entry.h"
#include "playback/engine/engine_clock.h"
#include "playback/streams/download.h"
#include "playback/streams/tape.h"

namespace zyv::playback {

/// Opens the entry's stream again (the plugin host's stream_open, bound to
/// the entry's plugin and item).
using PluginReopen = std::function<base::Result<PluginOpenAnswer>()>;

/// What opening a plugin item delivered, as far as reading it goes.
struct PluginStream {
    std::optional<std::uint64_t> byte_len;
    std::string label;
    std::unique_ptr<PluginStreamHandle> backend;
    bool downloadable = false;
    bool seekable = false;
    std::string hint;
};

/// The opener's answer as a PluginStream named `label`.
PluginStream plugin_stream_of(PluginOpenAnswer answer, std::string label);

/// Streams this long or shorter are downloaded when the plugin allows it.
inline constexpr std::uint64_t kPluginDownloadMax = 67108864;

struct PluginBackend {
    std::unique_ptr<PluginStreamHandle> backend;
    std::shared_ptr<streams::DownloadView> view;  // set when a download runs underneath
};

/// A chunk reader's backend reading a running download.
std::unique_ptr<PluginStreamHandle> download_backend(
    std::unique_ptr<streams::DownloadHandle> handle);

/// Chooses between a progressive download and the plugin's own reads.
PluginBackend plugin_stream_backend(PluginStream stream,
                                    std::shared_ptr<EngineClock> clock = system_clock());

struct LivePluginStream {
    std::shared_ptr<streams::LiveTape> tape;
    std::unique_ptr<ffmpeg::ByteSource> reader;  // at the start of the tape
};

/// Builds the tape and starts the "plugin stream" feeder over `stream`;
/// reconnects go through `reopen` and start again at byte 0.
base::Result<LivePluginStream> open_live_plugin_stream(
    PluginReopen reopen, PluginStream stream, std::function<void(std::uint8_t)> on_state,
    std::shared_ptr<std::atomic<bool>> interrupt, std::uint32_t live_buffer_secs,
    std::shared_ptr<EngineClock> clock = system_clock());

/// Whether a live stream with this format hint is Ogg ("opus" or "ogg", any case).
bool plugin_hint_is_ogg(std::string_view hint);

}  // namespace zyv::playback
