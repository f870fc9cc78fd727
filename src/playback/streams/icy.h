#pragma once
// In-band titles of station streams: the reader that removes the metadata
// blocks a server interleaves every `metaint` audio bytes, publishes each new
// title and feeds the process-wide capture hook with audio and titles.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "playback/ffmpeg/byte_source.h"

namespace zyv::playback::streams {

class LiveTape;

struct StreamTitle {
    std::string artist, title;
    bool operator==(const StreamTitle&) const = default;
};

/// What the capture hook receives.
struct CaptureEvent {
    enum class Kind { Audio, Title, StreamEnded };
    Kind kind = Kind::StreamEnded;
    std::vector<std::uint8_t> audio;  // Audio
    StreamTitle title;                // Title
};

using CaptureHook = std::shared_ptr<const std::function<void(CaptureEvent)>>;

/// Replaces the process-wide hook; readers made earlier keep theirs.
void set_capture_hook(CaptureHook hook);
CaptureHook capture_hook();
void set_capture_streams_enabled(bool on);
bool capture_streams_enabled();

/// Where new titles go: the opener's callback, or a station's tape.
using TitleSink = std::variant<std::function<void(std::pair<std::string, std::string>)>, std::weak_ptr<LiveTape>>;

/// The title of one metadata block, if it names a non-empty one.
std::optional<std::string> parse_stream_title(std::span<const std::uint8_t> block);
/// "Artist - Title" at the first " - "; the whole text as title otherwise.
StreamTitle split_stream_title(std::string_view text);

class IcyReader final : public ffmpeg::ByteSource {
public:
    static constexpr std::size_t kCaptureChunk = 16384;
    IcyReader(std::unique_ptr<ffmpeg::ByteSource> inner, std::uint64_t metaint, TitleSink sink);
    ~IcyReader() override;
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override;

private:
    void flush_capture();
    void deliver_title(const StreamTitle& title);

    std::unique_ptr<ffmpeg::ByteSource> inner_;
    std::uint64_t metaint_;
    std::uint64_t remaining_;
    std::string last_title_;
    TitleSink sink_;
    CaptureHook capture_;
    std::vector<std::uint8_t> capture_buffer_;
    std::vector<std::uint8_t> block_;
};

std::unique_ptr<ffmpeg::ByteSource> icy_reader_new(std::unique_ptr<ffmpeg::ByteSource> inner, std::uint64_t metaint,
                                                   TitleSink sink);

}  // namespace zyv::playback::streams
