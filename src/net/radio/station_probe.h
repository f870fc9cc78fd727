#pragma once
// Whether an address a user wants to add as a station answers like an
// audio stream: only the head of the answer is looked at. Blocking;
// background threads only.

#include <string>
#include <variant>

namespace zyv::net {

struct StreamPlayable {};
/// Answers, but with this media type (lower case, no parameters).
struct StreamNotAudio {
    std::string media_type;
};
/// No usable answer: `net_error_text`, or "no content type".
struct StreamFailed {
    std::string text;
};
using StreamProbe = std::variant<StreamPlayable, StreamNotAudio, StreamFailed>;

/// Never fails otherwise: every failure is inside the result.
StreamProbe probe_station_stream(const std::string& url);

}  // namespace zyv::net
