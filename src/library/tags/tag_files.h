#pragma once
// The parsed FLAC, MPEG and MP4 files that the listings, the verification
// and the writer work on. Parser types: for library/tags and tag_writer only.

#include <taglib/flacfile.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>

#include <filesystem>
#include <memory>

#include "base/result.h"
#include "library/tags/taglib_bridge.h"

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

/// The same parsers over a read-write stream of the file itself, for saving.
base::Result<ParsedFile<TagLib::FLAC::File>> open_flac_rw(const std::filesystem::path& path);
base::Result<ParsedFile<TagLib::MPEG::File>> open_mpeg_rw(const std::filesystem::path& path);
base::Result<ParsedFile<TagLib::MP4::File>> open_mp4_rw(const std::filesystem::path& path);

}  // namespace zyv::library
