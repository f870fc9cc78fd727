#pragma once
// Turning a remote queue entry into the decoder's byte source: a live
// station fed into a time-shift tape by a feeder thread, a small ranged file
// downloaded in the background, or a direct HTTP stream with a short history
// for backward seeks.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.h"
#include "playback/decode/open_entry.h"
#include "playback/engine/engine_clock.h"
#include "playback/streams/download.h"
#include "playback/streams/http.h"
#include "playback/streams/tape.h"

namespace zyv::playback::streams {

struct StreamRequest {
    std::string url;
    RequestHeaders headers;
    std::string hint;
    bool live = false;
};

struct OpenedStream {
    std::unique_ptr<ffmpeg::ByteSource> source;
    std::shared_ptr<LiveTape> tape;
    std::shared_ptr<DownloadView> download;
    HeaderTags info;
};

using TagsCallback = std::function<void(std::pair<std::string, std::string>)>;
using StateCallback = std::function<void(std::uint8_t)>;

base::Result<OpenedStream> open_station_stream(const StreamRequest& request, TagsCallback on_tags,
                                               StateCallback on_state, std::shared_ptr<std::atomic<bool>> interrupt,
                                               std::uint32_t live_buffer_secs,
                                               std::shared_ptr<EngineClock> clock = system_clock());

/// Waits until every feeder whose tape is gone has ended. Such a feeder ends
/// once its read in hand returns; one still running when the process exits
/// would use statics that are being destroyed.
void wait_for_orphaned_feeders();

/// The engine's opener for Remote entries, over open_station_stream.
StationOpener station_opener(std::shared_ptr<EngineClock> clock = system_clock());

/// The message of a server's error document (Subsonic JSON or XML), if any.
/// `media_type` is lower-case without parameters.
std::optional<std::string> error_document_message(std::string_view media_type, std::string_view body);
/// Whether a media type names a JSON or XML document rather than audio.
bool is_document_type(std::string_view media_type);
/// The text before the first ";", trimmed and lower-cased.
std::string media_type_of(std::string_view content_type);

/// What a feeder reads from and how it reconnects.
class FeedSource {
public:
    virtual ~FeedSource() = default;
    virtual base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) = 0;
    virtual base::Result<> reconnect() = 0;
};

/// Starts the feeder thread named `label`; it holds the tape weakly.
base::Result<> spawn_feeder(const std::shared_ptr<LiveTape>& tape, std::unique_ptr<FeedSource> source,
                            std::string label, StateCallback on_state, std::shared_ptr<std::atomic<bool>> interrupt,
                            std::shared_ptr<EngineClock> clock = system_clock());

/// A direct HTTP stream keeping its most recent bytes for short backward seeks.
class HttpStream final : public ffmpeg::ByteSource {
public:
    static constexpr std::size_t kHistoryMax = 1048576;
    static constexpr std::size_t kHistoryKeep = 524288;
    HttpStream(std::string url, RequestHeaders headers, std::unique_ptr<ffmpeg::ByteSource> body,
               std::optional<std::uint64_t> byte_len, bool seekable, TagsCallback on_tags,
               EngineClock::Instant opened_at, std::shared_ptr<EngineClock> clock);
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override;
    bool seekable() const override { return seekable_; }
    base::Result<std::uint64_t> seek(std::uint64_t pos) override { return seek_from(SeekOrigin::Start, std::int64_t(pos)); }
    base::Result<std::uint64_t> seek_from(SeekOrigin origin, std::int64_t offset);
    std::optional<std::uint64_t> size() const override { return byte_len_; }
    std::uint64_t history_start() const { return history_start_; }
    std::size_t history_size() const { return history_.size(); }

private:
    base::Result<> reopen(std::uint64_t offset);

    std::optional<std::uint64_t> byte_len_;
    std::string url_;
    RequestHeaders headers_;
    std::unique_ptr<ffmpeg::ByteSource> body_;
    std::vector<std::uint8_t> history_;
    std::uint64_t history_start_ = 0;
    std::uint64_t position_ = 0;
    bool seekable_;
    bool retrying_ = false;
    bool first_byte_logged_ = false;
    EngineClock::Instant opened_at_;
    TagsCallback on_tags_;
    std::shared_ptr<EngineClock> clock_;
};

}  // namespace zyv::playback::streams
