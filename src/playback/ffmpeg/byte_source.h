#pragma once
// Where the demuxer reads its bytes from: a file, a shared buffer, or a stream
// of another part of the engine.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "base/result.h"

namespace zyv::playback::ffmpeg {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    /// Up to `n` bytes; 0 at the end.
    virtual base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) = 0;
    virtual bool seekable() const { return false; }
    /// Absolute seek; the new position.
    virtual base::Result<std::uint64_t> seek(std::uint64_t) { return base::fail("not seekable"); }
    virtual std::optional<std::uint64_t> size() const { return std::nullopt; }
};

/// A file opened for reading; the error text is the system's text alone.
base::Result<std::unique_ptr<ByteSource>> open_file_source(const std::filesystem::path& path);
/// A seekable cursor over a shared buffer.
std::unique_ptr<ByteSource> memory_source(std::shared_ptr<const std::vector<std::uint8_t>> bytes);

}  // namespace zyv::playback::ffmpeg
