#pragma once
// Values the tag read takes from one generic tag: genre text, ReplayGain
// values and tempo, and the parsers of their texts.

#include <optional>
#include <string>
#include <string_view>

#include "library/tags/generic_tag.h"

namespace zyv::library {

struct TagGains {
    std::optional<float> track_gain, track_peak, album_gain, album_peak;
};

/// Every genre item's names (split by the live genre-splitting rule) joined by "; ".
std::string tag_genre_text(const GenericTag& tag);
TagGains replaygain_from_tag(const GenericTag& tag);
/// "-6.50 dB" → -6.5; a decimal comma is refused rather than misread.
std::optional<float> parse_gain_text(std::string_view text);
/// R128 gain (1/256 dB against -23 LUFS) → ReplayGain dB.
std::optional<float> r128_to_replaygain(std::string_view text);
/// The integer BPM item, else the BPM item, when within 40..=300.
std::optional<float> bpm_from_tag(const GenericTag& tag);
/// The year of a date text such as 1999, 1999-05-01 or 1999-05-01T20:00:00.
std::optional<std::uint16_t> date_year(std::string_view text);

}  // namespace zyv::library
