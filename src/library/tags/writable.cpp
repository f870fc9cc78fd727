/*
 * Decides whether a file's tags can be written and opens FLAC, MPEG and MP4 files through TagLib,
 * for reading or for writing. Each opener gets a stream and hands it to parse, which keeps it
 * beside the parser object and turns failures into "parse: " errors. The beginnings of the error
 * texts carry meaning: format_refusal uses them to tell a file that could not be examined from a
 * format that is refused, so they must stay in step.
 */
#include "library/tags/writable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "library/scanner/mp4_fragments.h"
#include "library/tags/box_walk.h"
#include "library/tags/file_type.h"
#include "library/tags/tag_files.h"

namespace zyv::library {
namespace {

// Lets the atom helpers read from a file descriptor. The descriptor stays the caller's and must be
// open as long as this object is used.
class FdInput final : public AtomInput {
public:
    explicit FdInput(int fd) : read_(fd_reader(fd)) {}
    bool read_at(std::uint64_t pos, std::span<std::uint8_t> out) override {
        // An empty read succeeds without touching the file.
        return out.empty() || read_(pos, out.data(), out.size());
    }

private:
    ReadAt read_;
};

// Reads errno, so it has to be called before anything else that might change it.
std::string err_text() {
    return std::error_code(errno, std::generic_category()).message();
}

// Builds the TagLib file over the stream and checks it. An exception not derived from
// std::exception passes through; tag_parse_problem catches those as well.
template <class F, class Make>
base::Result<ParsedFile<F>> parse(std::unique_ptr<TagLib::IOStream> stream, Make make,
                                  const char* what) {
    ParsedFile<F> out;
    // TagLib keeps a plain pointer to the stream and does not own it, so the result carries both.
    // Moving the result moves the owning pointer, and the stream stays at its address.
    out.stream = std::move(stream);
    try {
        out.file = make(out.stream.get());
    } catch (const std::exception& e) {
        return base::fail(std::string("parse: ") + e.what());
    }
    if (!out.file || !out.file->isValid())
        return base::fail(std::string("parse: not a valid ") + what + " file");
    return out;
}

base::Result<std::unique_ptr<TagLib::IOStream>> source_stream(const std::filesystem::path& path) {
    auto src = open_tag_source(path);
    if (!src) return base::fail("open: " + src.error().message);
    auto s = tl::open_stream(*src);
    if (!s) return base::fail("open: " + err_text());
    return s;
}

base::Result<std::unique_ptr<TagLib::IOStream>> rw_stream(const std::filesystem::path& path) {
    tl::quiet_parser();
    auto s = std::make_unique<TagLib::FileStream>(path.c_str(), false);
    // When TagLib cannot open a file for writing it falls back to reading, so being open is not
    // enough and the read-only state has to be refused too.
    if (!s->isOpen() || s->readOnly()) return base::fail("open: " + err_text());
    return std::unique_ptr<TagLib::IOStream>(std::move(s));
}

// The final false, here and in the two makers below, leaves the audio properties unread. That is
// why checked_mpeg has to look for a frame itself.
auto make_flac = [](TagLib::IOStream* s) {
    return std::make_unique<TagLib::FLAC::File>(s, TagLib::ID3v2::FrameFactory::instance(), false);
};
auto make_mpeg = [](TagLib::IOStream* s) {
    return std::make_unique<TagLib::MPEG::File>(s, TagLib::ID3v2::FrameFactory::instance(), false);
};
auto make_mp4 = [](TagLib::IOStream* s) { return std::make_unique<TagLib::MP4::File>(s, false); };

}  // namespace

base::Result<ParsedFile<TagLib::FLAC::File>> open_flac_for_tags(const std::filesystem::path& path) {
    auto s = source_stream(path);
    if (!s) return base::fail(s.error());
    return parse<TagLib::FLAC::File>(std::move(*s), make_flac, "FLAC");
}

// Without audio properties the parser accepts any bytes as MPEG; a file
// with neither a tag nor a frame is no MPEG file.
base::Result<ParsedFile<TagLib::MPEG::File>> checked_mpeg(
    base::Result<ParsedFile<TagLib::MPEG::File>> f) {
    // An earlier error passes through unchanged. A file with an ID3v2 tag is accepted without the
    // search for a frame.
    if (f && !f->file->hasID3v2Tag() && f->file->firstFrameOffset() < 0)
        return base::fail("parse: no MPEG audio frames found");
    return f;
}

base::Result<ParsedFile<TagLib::MPEG::File>> open_mpeg_for_tags(const std::filesystem::path& path) {
    auto s = source_stream(path);
    if (!s) return base::fail(s.error());
    return checked_mpeg(parse<TagLib::MPEG::File>(std::move(*s), make_mpeg, "MPEG"));
}

base::Result<ParsedFile<TagLib::MP4::File>> open_mp4_for_tags(const std::filesystem::path& path) {
    tl::quiet_parser();
    // Opens the path directly and read-only, where the FLAC and MPEG readers go through
    // source_stream.
    auto s = std::make_unique<TagLib::FileStream>(path.c_str(), true);
    if (!s->isOpen()) return base::fail("open: " + err_text());
    return parse<TagLib::MP4::File>(std::move(s), make_mp4, "MP4");
}

base::Result<ParsedFile<TagLib::FLAC::File>> open_flac_rw(const std::filesystem::path& path) {
    auto s = rw_stream(path);
    if (!s) return base::fail(s.error());
    return parse<TagLib::FLAC::File>(std::move(*s), make_flac, "FLAC");
}

base::Result<ParsedFile<TagLib::MPEG::File>> open_mpeg_rw(const std::filesystem::path& path) {
    auto s = rw_stream(path);
    if (!s) return base::fail(s.error());
    return checked_mpeg(parse<TagLib::MPEG::File>(std::move(*s), make_mpeg, "MPEG"));
}

base::Result<ParsedFile<TagLib::MP4::File>> open_mp4_rw(const std::filesystem::path& path) {
    auto s = rw_stream(path);
    if (!s) return base::fail(s.error());
    return parse<TagLib::MP4::File>(std::move(*s), make_mp4, "MP4");
}

base::Result<WritableFormat> probe_writable(const std::filesystem::path& path) {
    // A trial open, closed at once: a path that cannot be read fails here with "open: " before any
    // question of format comes up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return base::fail("open: " + err_text());
    ::close(fd);
    const SniffResult sniff = sniff_file(path);
    if (sniff.io_error) return base::fail("probe: " + err_text());
    // Content wins over the name: a file that sniffs as FLAC but is called .mp3 is treated as
    // FLAC. The extension is asked only when the content shows no type.
    const auto type = sniff.type ? sniff.type : type_from_extension(path);
    if (!type) return base::fail("unrecognized format: " + path.string());
    switch (*type) {
        case FileType::Flac: return WritableFormat::Flac;
        case FileType::Mpeg: return WritableFormat::Mpeg;
        case FileType::Mp4:
            // A tag that changes size can move the media data, and absolute offsets inside
            // fragments would then point to the wrong place.
            if (mp4_has_absolute_fragment_offsets(path))
                return base::fail(
                    "writing tags into a fragmented MP4 with absolute offsets is not supported: " +
                    path.string());
            return WritableFormat::Mp4;
        default:
            return base::fail("writing " + std::string(file_type_name(*type)) +
                              " tags is not supported yet");
    }
}

bool can_write_tags(const std::filesystem::path& path) {
    return probe_writable(path).has_value();
}

std::optional<std::string> format_refusal(const std::filesystem::path& path) {
    auto probed = probe_writable(path);
    if (probed) return std::nullopt;
    const std::string& text = probed.error().message;
    // These two mean that the file could not be examined, which says nothing about its format.
    if (text.starts_with("open: ") || text.starts_with("probe: ")) return std::nullopt;
    return text;
}

std::optional<std::string> tag_parse_problem(const std::filesystem::path& path) {
    try {
        const auto format = probe_writable(path);
        // A file that takes no tag writes is not a parse problem; format_refusal gives the reason
        // for those.
        if (!format) return std::nullopt;
        base::Result<> r;
        switch (*format) {
            case WritableFormat::Flac: {
                auto f = open_flac_for_tags(path);
                if (!f) return f.error().message;
                break;
            }
            case WritableFormat::Mpeg: {
                auto f = open_mpeg_for_tags(path);
                if (!f) return f.error().message;
                break;
            }
            case WritableFormat::Mp4: {
                auto f = open_mp4_for_tags(path);
                if (!f) return f.error().message;
                break;
            }
        }
        return std::nullopt;
    } catch (...) {
        return "tag parser panicked on " + path.string();
    }
}

bool mp4_has_absolute_fragment_offsets(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const off_t len = ::lseek(fd, 0, SEEK_END);
    bool found = false;
    // A failed seek gives -1 and an empty file 0; both skip the walk and answer false.
    if (len > 0) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> moofs;
        for (const BoxHeader& box : walk_boxes(fd_reader(fd), 0, static_cast<std::uint64_t>(len))) {
            if (box.type == "sidx") {
                found = true;
                break;
            }
            // Fragments are noted first and examined after the walk, so a sidx anywhere at the top
            // level settles the answer without reading into them.
            if (box.type == "moof") moofs.emplace_back(box.body_start, box.end);
        }
        for (std::size_t i = 0; !found && i < moofs.size(); ++i)
            found = moof_has_absolute_offsets(fd, moofs[i]);
    }
    ::close(fd);
    return found;
}

// Looks at each track fragment of one moof, whose body is given as start and end offsets. A
// fragment without a readable header is passed over, and one with the flag set is enough.
bool moof_has_absolute_offsets(int fd, std::pair<std::uint64_t, std::uint64_t> body) {
    FdInput in(fd);
    for (const BoxHeader& box : walk_boxes(fd_reader(fd), body.first, body.second)) {
        if (box.type != "traf") continue;
        const auto tfhd = find_mp4_atom(in, {box.body_start, box.end}, "tfhd");
        if (!tfhd) continue;
        const auto head = read_atom_head(in, *tfhd, 4);
        // The four bytes are a version and 24 bits of flags, high byte first, so the lowest flag
        // is in byte 3. Flags of 0x000001 set it, 0x020000 do not.
        if (head && head->size() == 4 && ((*head)[3] & 1)) return true;
    }
    return false;
}

}  // namespace zyv::library
