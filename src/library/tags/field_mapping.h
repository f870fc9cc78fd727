#pragma once
// How tag edits reach the native tags of FLAC, MPEG and MP4 files, in memory.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "library/tags/edit_values.h"
#include "library/tags/generic_tag.h"
#include "library/tags/native_tags.h"
#include "library/tags/pictures.h"

namespace TagLib::ID3v2 {
class Tag;
}

namespace zyv::library {

void apply_field_edits(GenericTag& tag, std::span<const TagEdit> edits);
void apply_rating_edits(GenericTag& tag, std::span<const TagEdit> edits);

Mp4Ident mp4_atom_ident(std::span<const Mp4Atom> atoms, std::string_view key);
std::optional<ItemKey> mp4_item_key(std::string_view key);
bool mp4_atom_matches(const Mp4Atom& atom, std::string_view key);
bool is_fmps_rating_atom(const Mp4Atom& atom);

/// The FLAC step: the new comment block.
VorbisComments flac_apply(const VorbisComments& comments, std::span<const TagEdit> edits);

/// The MPEG step on the file's ID3v2 tag; `cover` is the front cover the
/// system's own reader found in the target file.
void mpeg_apply(TagLib::ID3v2::Tag& tag, std::span<const TagEdit> edits,
                std::span<const PictureEdit> pictures,
                const std::optional<std::pair<std::string, std::string>>& cover);

/// The MP4 step: the new atom list.
std::vector<Mp4Atom> mp4_apply(const std::vector<Mp4Atom>& atoms, std::span<const TagEdit> edits,
                               std::span<const PictureEdit> pictures);

}  // namespace zyv::library
