#pragma once
// HTTP for station and remote-file streams: the stream client's settings
// (user agent, time-outs, redirects), a GET that returns once the response
// head is in, and the body read as the demuxer pulls it (src/http's reader).

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "playback/ffmpeg/byte_source.h"

namespace zyv::playback::streams {

using RequestHeaders = std::vector<std::pair<std::string, std::string>>;

/// The parsed answer of one request.
struct StreamResponse {
    std::uint16_t status = 0;
    std::optional<std::string> content_type;
    std::optional<std::uint64_t> total_length;    // after the "/" of Content-Range
    std::optional<std::uint64_t> content_length;
    std::optional<std::uint64_t> metaint;         // never 0
    std::string name, genre, url, description;
    std::uint32_t bitrate = 0;                    // kbit/s, 0 = unknown
    std::unique_ptr<ffmpeg::ByteSource> body;
};

/// The client settings every stream request carries.
struct StreamAgent {
    std::string user_agent;
    long connect_timeout_secs = 10;
    long read_timeout_secs = 20;
    long max_redirects = 5;
};
const StreamAgent& stream_agent();

/// Decimal with an optional leading "+"; anything else, or overflow, is none.
std::optional<std::uint64_t> parse_decimal(std::string_view text);

/// Fills the fields of a response from its header lines ("Name: value",
/// CRLF or LF separated; other lines are ignored). The body stays empty.
StreamResponse response_from_head(std::uint16_t status, std::string_view head);

/// GET with "Icy-MetaData: 1", then `headers`, then "Range: bytes={start}-"
/// when a start offset is given. Returns once the final head has arrived;
/// fails with "no connection" when nothing of it arrives for the read timeout
/// after the request went out, and at once when `interrupt` (may be null) is
/// raised while waiting.
base::Result<StreamResponse> stream_get(const std::string& url, const RequestHeaders& headers,
                                        std::optional<std::uint64_t> start,
                                        const std::atomic<bool>* interrupt = nullptr);

}  // namespace zyv::playback::streams
