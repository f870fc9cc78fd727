#pragma once
// Ratings (0..100, 20 per star) read from the conventions files carry.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "library/tags/native_tags.h"

namespace zyv::library {

/// A valid FMPS_Rating user text frame wins; else the first POPM frame's byte.
std::optional<std::uint8_t> id3v2_rating(std::span<const Id3v2FrameView> frames);
/// A valid FMPS_RATING comment wins; else the first RATING / RATING:user that parses.
std::optional<std::uint8_t> comment_rating(const VorbisComments& comments);
/// The first text value of a freeform atom named FMPS_Rating that is a valid 0..1 number.
std::optional<std::uint8_t> mp4_rating(std::span<const Mp4Atom> atoms);

/// Star form "x|n|y" (n 1..5) or a plain number 0..255.
std::optional<std::uint8_t> parse_rating_value(std::string_view text);
/// A 0..10 number, as tenths.
std::optional<std::uint8_t> rating_from_ten_scale(std::string_view text);
/// A 0..1 number, as hundredths.
std::optional<std::uint8_t> fmps_rating_value(std::string_view text);

/// The rating a POPM byte stands for (1 → 20, 2..64 → 40, … 197..255 → 100).
std::uint8_t popm_byte_rating(std::uint8_t byte) noexcept;
/// The POPM byte written for a number of stars 1..5: 1, 64, 128, 196, 255.
std::uint8_t popm_byte_for_stars(int stars) noexcept;

}  // namespace zyv::library
