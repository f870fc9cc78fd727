#pragma once
// LAME, set up the one way the broadcast uses it: stereo 16-bit input at the
// engine's rate, a fixed bit rate, quality 5, everything else LAME's default.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"

namespace zyv::playback::broadcast {

class Mp3Encoder {
public:
    ~Mp3Encoder();
    Mp3Encoder(const Mp3Encoder&) = delete;
    Mp3Encoder& operator=(const Mp3Encoder&) = delete;
    /// Errors are the texts of "encoder: {text}" (without the prefix).
    static base::Result<std::unique_ptr<Mp3Encoder>> create(std::uint32_t rate, std::uint32_t kbps);
    /// Encodes interleaved stereo; replaces `out` with the bytes produced.
    base::Result<> encode(const std::vector<std::int16_t>& pcm, std::vector<std::uint8_t>& out);
    std::uint32_t rate() const { return rate_; }

private:
    Mp3Encoder() = default;
    void* handle_ = nullptr;
    std::uint32_t rate_ = 0;
};

std::string setup_error_text(int code);
std::string encode_error_text(int code);

}  // namespace zyv::playback::broadcast
