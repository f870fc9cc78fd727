#pragma once
// Kinds of stream URL a station list or the radio page may hand over.

#include <string_view>

namespace zyv::library {

enum class StreamUrlKind { NotStream, Hls, Playlist, Direct };

/// HTTP(S) only; the part before '?' or '#' decides: .m3u8 HLS, .m3u or
/// .pls a playlist, anything else a direct stream. Case-blind, trimmed.
StreamUrlKind classify_stream_url(std::string_view url);

}  // namespace zyv::library
