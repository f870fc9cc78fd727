#pragma once
// The parsed FLAC, MPEG and MP4 files that the listings, the verification
// and the writer work on. Parser types: for library/tags and tag_writer only.

#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/result.h"
#include "library/tags/taglib_bridge.h"
#include "library/tags/writable.h"

namespace zyv::library {

/// A parsed file and the stream it reads from (declared first, so that it
/// outlives the file).
template <class F>
struct ParsedFile {
    std::unique_ptr<TagLib::IOStream> stream;
    std::unique_ptr<F> file;
    F* operator->() const { return file.get(); }
};

/// Through the tag source (a damaged leading ID3v2 tag repaired in memory).
/// "open: {}" or "parse: {}".
base::Result<ParsedFile<TagLib::FLAC::File>> open_flac_for_tags(const std::filesystem::path& path);
base::Result<ParsedFile<TagLib::MPEG::File>> open_mpeg_for_tags(const std::filesystem::path& path);
base::Result<ParsedFile<TagLib::MP4::File>> open_mp4_for_tags(const std::filesystem::path& path);

/// Opens `path` as `format` through the tag source and hands its tag to the
/// reader of that format: `flac(ParsedFile<FLAC::File>&)`, `mpeg(ID3v2::Tag&)`
/// or `mp4(const std::vector<Mp4Atom>&)`. An MPEG or MP4 file without that tag
/// has nothing to read, and no reader runs. Fails as the file's open does.
template <class Flac, class Mpeg, class Mp4>
base::Result<void> read_file_tag(const std::filesystem::path& path, WritableFormat format,
                                 Flac&& flac, Mpeg&& mpeg, Mp4&& mp4) {
    switch (format) {
        case WritableFormat::Flac: {
            auto f = open_flac_for_tags(path);
            if (!f) return base::fail(f.error());
            flac(*f);
            break;
        }
        case WritableFormat::Mpeg: {
            auto f = open_mpeg_for_tags(path);
            if (!f) return base::fail(f.error());
            if (f->file->hasID3v2Tag()) mpeg(*f->file->ID3v2Tag());
            break;
        }
        case WritableFormat::Mp4: {
            auto f = open_mp4_for_tags(path);
            if (!f) return base::fail(f.error());
            if (f->file->hasMP4Tag()) mp4(tl::mp4_atoms(*f->file->tag(), f->stream.get()));
            break;
        }
    }
    return {};
}

/// The same parsers over a read-write stream of the file itself, for saving.
base::Result<ParsedFile<TagLib::FLAC::File>> open_flac_rw(const std::filesystem::path& path);
base::Result<ParsedFile<TagLib::MPEG::File>> open_mpeg_rw(const std::filesystem::path& path);
base::Result<ParsedFile<TagLib::MP4::File>> open_mp4_rw(const std::filesystem::path& path);

}  // namespace zyv::library
