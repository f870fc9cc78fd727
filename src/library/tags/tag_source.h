#pragma once
// The byte stream tags are parsed from, and the file-level pieces under the
// verified tag write: MPEG audio start, MP4 media ranges, range digests.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/result.h"

namespace zyv::library {

/// A descriptor closed on destruction; movable.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    OwnedFd(OwnedFd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    OwnedFd& operator=(OwnedFd&& o) noexcept;
    ~OwnedFd();
    int get() const { return fd_; }
    /// Gives the descriptor up to the caller, who closes it.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

/// Either the file itself or, when its leading ID3v2 tag needed a repair,
/// the whole file in memory with the repaired tag.
struct TagSource {
    std::filesystem::path path;
    bool in_memory = false;
    std::vector<std::uint8_t> bytes;  // the repaired file when in_memory
    OwnedFd file;                     // the open file, at offset 0, when not in memory
    // The opened file's own status, taken from its descriptor (so it names
    // the very file read, whatever the path pointed at before): whether it
    // was taken, whether the file is a regular one, its size and mtime in
    // seconds (0 before the epoch).
    bool stat_known = false;
    bool regular = false;
    std::int64_t size = 0;
    std::int64_t mtime = 0;
    // What the content probe needs, read on the way: the first bytes of the
    // file and those after its leading ID3v2 tag (when not in memory).
    std::vector<std::uint8_t> head, after_tag;
};

/// Opens the path for tag parsing, repairing a damaged leading ID3v2 tag in
/// memory. Fails only on I/O errors (the error's text), never on odd tags.
base::Result<TagSource> open_tag_source(const std::filesystem::path& path);

/// The first 10 + size bytes of the file with its leading ID3v2 tag
/// repaired, when a repair applies; none otherwise or on any failure. The
/// writer patches them into its copy, whose tag then parses cleanly.
std::optional<std::vector<std::uint8_t>> repaired_tag_head(const std::filesystem::path& path);

struct MpegAudioStart {
    enum Status { Found, NotFound, NoTag, IoError };
    std::uint64_t offset = 0;     // of the first frame sync, from the tag's end
    std::uint32_t body_size = 0;  // of the leading ID3v2 tag
    Status status = NoTag;
    std::error_code error;
};

/// Where the MPEG audio starts after a leading ID3v2 tag (v2.3/v2.4 without
/// footer); scans at most 16 MiB. Seeks the descriptor as needed.
MpegAudioStart mpeg_audio_start(int fd);

using ByteRange = std::pair<std::uint64_t, std::uint64_t>;  // [start, end)

/// Bodies of the top-level `mdat` and `moof` boxes, in file order; none when
/// the box structure is broken or holds no `mdat`.
std::optional<std::vector<ByteRange>> mp4_media_ranges(const std::filesystem::path& path);

/// FNV-1a 64 over the bytes of the ranges, in order. Errors: "open: {}",
/// "seek: {}", "read: {}".
base::Result<std::uint64_t> digest_file_ranges(const std::filesystem::path& path,
                                               std::vector<ByteRange> ranges);

/// "<name>.zyv-write" in the same folder.
std::filesystem::path temp_copy_path(const std::filesystem::path& path);

/// Flushes data and metadata to the device, then closes the descriptor.
std::error_code sync_and_close(int fd);

/// "read: {}" with the error's text.
std::string read_error_text(const std::error_code& error);

}  // namespace zyv::library
