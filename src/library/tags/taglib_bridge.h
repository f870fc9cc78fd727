#pragma once
// The one place our tag layer meets the TagLib parser: streams over a tag
// source, conversions of strings, and the splits and merges of the native
// tags into generic tags. Only files under library/tags and
// library/tag_writer include this header.

#include <taglib/apetag.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tfilestream.h>
#include <taglib/xiphcomment.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/tags/generic_tag.h"
#include "library/tags/native_tags.h"
#include "library/tags/tag_source.h"

namespace zyv::library::tl {

/// Silences the parser's own stderr warnings; idempotent.
void quiet_parser();

std::string utf8(const TagLib::String& s);
TagLib::String string(std::string_view utf8_text);
std::string bytes(const TagLib::ByteVector& v);
TagLib::ByteVector byte_vector(std::string_view b);

/// A readable stream over a tag source. A file's stream takes the source's
/// descriptor (the source holds none after); the ByteVectorStream variant
/// owns a copy of the repaired bytes.
std::unique_ptr<TagLib::IOStream> open_stream(TagSource& source);

/// The comments in their stored order, from a FLAC file's VORBIS_COMMENT
/// block (read by our own walker over the source's bytes); vendor set too.
/// None when the stream is no FLAC or the block is missing or broken.
struct FlacComments {
    std::string vendor;
    VorbisComments comments;
};
std::optional<FlacComments> read_flac_comments(TagLib::IOStream& stream);

/// Comments in the parser's order (by key, values in stored order).
VorbisComments xiph_comments(const TagLib::Ogg::XiphComment& x);
void set_xiph_comments(TagLib::Ogg::XiphComment& x, const VorbisComments& comments);

std::vector<Id3v2FrameView> id3v2_frame_views(const TagLib::ID3v2::Tag& tag);

/// ID3v2 → generic; with `take` the converted frames leave the tag, so that
/// the tag is the remainder.
GenericTag split_id3v2(TagLib::ID3v2::Tag& tag, bool take);
/// Adds frames for every item and picture of the generic tag.
void merge_id3v2(const GenericTag& generic, TagLib::ID3v2::Tag& tag);
/// The key an ID3v2 frame is named by in edits and listings.
std::string id3v2_frame_key(const TagLib::ID3v2::Frame& frame);

/// The item list's atoms; with the stream, in their stored order (the
/// parser's own list is ordered by key).
std::vector<Mp4Atom> mp4_atoms(const TagLib::MP4::Tag& tag, TagLib::IOStream* stream = nullptr);
/// Makes the item list hold exactly these atoms; atoms equal to what the
/// list held keep their stored form.
void set_mp4_atoms(TagLib::MP4::Tag& tag, const std::vector<Mp4Atom>& atoms);

GenericTag ape_generic(const TagLib::APE::Tag& tag);
GenericTag riff_info_generic(const TagLib::RIFF::Info::Tag& tag);
GenericTag id3v1_generic(const TagLib::ID3v1::Tag& tag);

}  // namespace zyv::library::tl
