#pragma once
// The acoustic fingerprint of a local file's first two minutes, with the
// file's duration, for the online tag lookup.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"

namespace zyv::playback::streams {

struct Fingerprint {
    std::string fingerprint;  // compressed, URL-safe base64 without padding
    std::optional<std::uint32_t> duration_secs;
};

base::Result<Fingerprint> fingerprint_file(const std::filesystem::path& path);

}  // namespace zyv::playback::streams
