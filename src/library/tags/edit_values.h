#pragma once
// The fixed text forms in which values go into tags, and the small edit builders.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/tag_field.h"
#include "library/tags/generic_tag.h"

namespace zyv::library {

/// Tag edits keep the tag_field.h shape; for tag writes an absent value
/// removes the field.
using TagEdit = FieldEdit;

/// Four edits (track gain, track peak, album gain, album peak): gains as
/// "+1.50 dB", peaks as "0.988525"; absent or non-finite values remove.
std::vector<TagEdit> replaygain_edits(std::optional<float> track_gain,
                                      std::optional<float> track_peak,
                                      std::optional<float> album_gain,
                                      std::optional<float> album_peak);
/// "|n|0" with n = (rating + 10) / 20 kept within 1..5.
std::string rating_stars_text(std::uint8_t rating);
/// 45 → "4.5", 40 → "4".
std::string tenths_to_string(std::uint8_t tenths);
/// The rating a typed number of points 0..10 stands for ("7.5" → 75):
/// trimmed, read as a float, rounded to tenths; none for text that is not a
/// finite number within 0..10.
std::optional<std::uint8_t> parse_tenths(std::string_view text);
/// Genre names (live splitting rule) joined by "; ".
std::string join_genres(std::string_view value);
/// Unknown edits with a value whose key the ID3v2 table knows set that item.
void apply_unknown_edits(GenericTag& tag, std::span<const TagEdit> edits);

/// The field's name as verification messages print it: Title,
/// ReplayGain(TrackDb), Custom("KEY").
std::string field_debug_name(const TagField& field);

}  // namespace zyv::library
