#pragma once
// The records that travel between the look-up chains and their callers.

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/json.h"

namespace zyv::net {

/// What a look-up is about; built by the tag editor's and the lyrics'
/// matchers, the station-art and the presence services.
struct TrackQuery {
    std::optional<double> duration;  // seconds
    std::string artist;
    std::string title;
    std::string album;
};

/// One cover image offered by a provider.
struct CoverCandidate {
    std::string title;
    std::string artist;
    std::string thumb_url;
    std::string image_url;
    const char* provider = "";  // "itunes", "deezer" or "lastfm"
    std::uint32_t width = 1000;
    std::uint32_t height = 1000;
};

/// A string member's text trimmed of white space; empty for an absent or
/// non-string value and for "null" in any letter case.
std::string json_text(const core::Json* value);
/// `json_text` of a member of an object; empty when `object` is not one.
std::string json_member_text(const core::Json& object, std::string_view name);
/// The member of an object, or null when there is none.
const core::Json* json_member(const core::Json& object, std::string_view name);
/// The member when it is an array, else null.
const core::Json* json_array_member(const core::Json& object, std::string_view name);

}  // namespace zyv::net
