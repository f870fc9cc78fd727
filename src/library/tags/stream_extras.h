#pragma once
// What the tag parser does not read and we do: ADTS AAC stream properties
// and the text chunks of AIFF files.

#include <taglib/tiostream.h>

#include <cstdint>
#include <optional>

#include "library/tags/generic_tag.h"
#include "library/tags/native_tags.h"

namespace zyv::library {

struct AdtsProperties {
    std::uint32_t duration_ms = 0, sample_rate = 0, bitrate = 0;  // bitrate in kbit/s
    std::uint8_t channels = 0;
};

/// Walks the ADTS frames after a leading ID3v2 tag (at most 1024 junk bytes
/// before the first); none when no frame is found.
std::optional<AdtsProperties> adts_properties(TagLib::IOStream& stream);

/// The comments of an Ogg Opus stream's OpusTags packet in their stored
/// order (the parser's own list is ordered by key); none when the packet
/// cannot be found or is broken.
std::optional<VorbisComments> opus_comments(TagLib::IOStream& stream);

/// NAME, AUTH, ANNO and "(c) " chunks of an AIFF file as a tag; none when
/// the file holds none of them.
std::optional<GenericTag> aiff_text_chunks(TagLib::IOStream& stream);

}  // namespace zyv::library
