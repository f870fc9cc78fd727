#pragma once
// Byte-level repairs of a leading ID3v2 tag that the tag parser would misread.

#include <cstdint>
#include <filesystem>
#include <span>

namespace zyv::library {

/// A valid ID3v2 frame identifier: four of A-Z, 0-9.
bool valid_frame_id(std::span<const std::uint8_t> id) noexcept;

/// A 28-bit syncsafe number from four bytes; none when a top bit is set.
bool read_syncsafe(std::span<const std::uint8_t> four, std::uint32_t& out) noexcept;

/// For a v2.4 body whose header declares unsynchronisation: true when some
/// frame also carries its own unsynchronisation flag, so the header flag
/// must be cleared for only the frames' flags to apply.
bool clear_redundant_unsync(std::uint8_t header_flags, std::span<const std::uint8_t> body) noexcept;

/// Drops the stray single zero byte that ends even-sized UTF-16 text frames,
/// moving later frames up and zeroing the freed bytes. The body keeps its
/// length. Does nothing while whole-tag unsynchronisation is in force (a
/// v2.3 tag with header flag 0x80, or a v2.4 one whose flag stays set),
/// where the bytes seen are not yet the frame bytes. True when it changed.
bool trim_utf16_text_frames(std::uint8_t major, std::uint8_t header_flags,
                            std::span<std::uint8_t> body) noexcept;

/// True when a repair of the leading tag would change the file, or its audio
/// lies more than 1024 bytes after the tag. Reports no errors.
bool needs_tag_repair(const std::filesystem::path& path);

}  // namespace zyv::library
