#pragma once
// The direct reader of pictures in ID3v2.4 tags written with
// unsynchronisation, which the general tag reader handles poorly.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "library/covers/cover_types.h"

namespace zyv::library {

/// The picture of the wanted kind from an ID3v2.4 tag with the tag-level
/// unsynchronisation flag; none for any other file. A tag that declares
/// more than kMaxCoverBytes is not read (none). Never fails.
std::optional<EmbeddedPicture> read_embedded_art(const std::filesystem::path& path, CoverKind kind);

/// The same walk over a tag already in memory (header included).
std::optional<EmbeddedPicture> read_embedded_art_bytes(std::span<const std::uint8_t> tag, CoverKind kind);

/// One APIC frame body → picture; none when malformed or without a MIME.
std::optional<EmbeddedPicture> parse_apic_frame(std::span<const std::uint8_t> body);

/// Drops every 00 that directly follows an FF.
std::vector<std::uint8_t> undo_unsynchronisation(std::span<const std::uint8_t> bytes);

/// 28-bit value of exactly 4 bytes without top bits; none otherwise.
std::optional<std::uint32_t> syncsafe_u32(std::span<const std::uint8_t> bytes);

/// Rank of a picture type for a kind: its place in the kind's preference
/// list, then a front cover, then anything else.
int picture_rank(CoverKind kind, int picture_type);

}  // namespace zyv::library
