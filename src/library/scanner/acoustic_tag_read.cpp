// Reading the stored vector goes through the tag layer's parser bridge: the
// value sits in a Vorbis comment or a TXXX frame that only the parser reaches.
#include <taglib/flacfile.h>
#include <taglib/mpegfile.h>

#include "base/ascii.h"
#include "library/scanner/acoustic_tag.h"
#include "library/tags/file_type.h"
#include "library/tags/taglib_bridge.h"
#include "library/tags/text_parse.h"

namespace zyv::library {

namespace {


// The file's content, not its extension, decides which tag format is read. Keys are compared
// without ASCII case, and the first match wins, even if its value later fails to decode.
std::optional<std::string> stored_value(const std::filesystem::path& path, const std::string& key) {
    const SniffResult sniff = sniff_file(path);
    if (sniff.io_error || !sniff.type) return std::nullopt;
    if (*sniff.type != FileType::Flac && *sniff.type != FileType::Mpeg) return std::nullopt;
    auto source = open_tag_source(path);
    if (!source) return std::nullopt;
    tl::quiet_parser();
    try {
        auto stream = tl::open_stream(*source);
        if (!stream) return std::nullopt;
        if (*sniff.type == FileType::Flac) {
            auto block = tl::read_flac_comments(*stream);
            if (!block) return std::nullopt;
            for (const auto& [k, v] : block->comments)
                if (base::ascii_iequals(k, key)) return v;
            return std::nullopt;
        }
        // The file object works on the raw stream pointer, so it is declared after the stream and
        // destroyed before it. The final false skips reading the audio properties, which this
        // lookup does not need.
        TagLib::MPEG::File file(stream.get(), TagLib::ID3v2::FrameFactory::instance(), false);
        // Without an ID3v2 tag there are no TXXX frames to search, so this is settled before the
        // tag is dereferenced.
        if (!file.isValid() || !file.hasID3v2Tag()) return std::nullopt;
        for (const auto& frame : tl::id3v2_frame_views(*file.ID3v2Tag()))
            if (frame.kind == Id3v2FrameView::UserText &&
                base::ascii_iequals(frame.description, key))
                return frame.value;
    } catch (...) {
        return std::nullopt;  // a parser failure is just "no stored vector"
    }
    return std::nullopt;
}

}  // namespace

// A missing tag, an unreadable file and a malformed value all end as none, so the caller can't
// tell them apart.
std::optional<std::vector<float>> read_acoustic_tag(const std::filesystem::path& path,
                                                    std::string_view model, std::size_t expected) {
    const auto value = stored_value(path, acoustic_tag_key(model));
    if (!value) return std::nullopt;
    return decode_acoustic_value(*value, expected);
}

}  // namespace zyv::library
