/*
 * Writes tag and picture edits to a music file by changing a copy, checking it and renaming it
 * over the original. The public writers lead to write_tags_atomic, which resolves links, takes the
 * path lock, cleans up after a failure and notifies the observer. In between, write_through_copy
 * prepares the copy, lets write_tags_into edit it by format, and compares tags, pictures and the
 * audio digest with what is expected. Until the rename, the original is only read, so a failure in
 * any earlier step leaves it as it was.
 */
#include "library/tag_writer/write_tags_atomic.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "library/scanner/acoustic_tag.h"
#include "library/tag_writer/path_lock.h"
#include "library/tags/field_mapping.h"
#include "library/tags/picture_info.h"
#include "library/tags/ratings.h"
#include "library/tags/tag_files.h"
#include "library/tags/verify.h"

namespace zyv::library {
namespace {

std::string err() {
    return std::error_code(errno, std::generic_category()).message();
}

// Guards the one observer slot: both the copy taken in write_tags_atomic and the replacement in
// set_tag_write_observer hold it.
std::mutex& observer_mutex() {
    static std::mutex m;
    return m;
}
TagWriteObserver& observer() {
    static TagWriteObserver o;
    return o;
}

// A Rating edit becomes the rating in tenths and, behind it, FMPS_Rating.
std::vector<TagEdit> normalise(std::span<const TagEdit> edits) {
    std::vector<TagEdit> out;
    for (const TagEdit& e : edits) {
        if (e.field.kind != TagFieldKind::Rating) {
            out.push_back(e);
            continue;
        }
        // A missing value and one that cannot be parsed both become 0, and 0 clears both fields,
        // since neither edit then carries a value. A rating of 80 is written to FMPS_Rating as
        // "0.80".
        const std::uint8_t r = e.value ? rating_from_ten_scale(*e.value).value_or(0) : 0;
        TagEdit rating = e;
        TagEdit fmps;
        fmps.field.kind = TagFieldKind::Custom;
        fmps.field.key = "FMPS_Rating";
        if (r == 0) {
            rating.value.reset();
        } else {
            rating.value = tenths_to_string(r);
            // fmt, not printf: the tag takes a point under any LC_NUMERIC.
            fmps.value = fmt::format("{:.2f}", static_cast<double>(static_cast<float>(r) / 100.0f));
        }
        out.push_back(std::move(rating));
        out.push_back(std::move(fmps));
    }
    return out;
}

// Run on the original and on the finished copy with the same format, so a difference means that
// audio bytes changed, not tags.
base::Result<std::uint64_t> audio_digest(const std::filesystem::path& path, WritableFormat format) {
    auto ranges = find_audio_ranges(path, format);
    if (!ranges) return base::fail(ranges.error());
    return digest_file_ranges(path, std::move(*ranges));
}

// Junk between the ID3v2 tag and the first frame becomes part of the tag,
// which the save then replaces by the new tag and its padding.
base::Result<> fold_junk(int fd) {
    const MpegAudioStart start = mpeg_audio_start(fd);
    if (start.status == MpegAudioStart::IoError)
        return base::fail("gap scan: " + start.error.message());
    if (start.status != MpegAudioStart::Found || start.offset == 0) return {};
    const std::uint64_t size = std::uint64_t{start.body_size} + start.offset;
    // The size field holds four groups of seven bits, so 2^28 no longer fits; the junk then stays
    // where it is.
    if (size >= (1u << 28)) return {};
    unsigned char b[4];
    // Fills the field from its last byte up: a body of 1000 and a gap of 24 make 1024, stored as
    // 00 00 08 00. The field sits at offset 6 of the tag header.
    for (int i = 3; i >= 0; --i) b[i] = static_cast<unsigned char>((size >> (7 * (3 - i))) & 0x7f);
    if (::pwrite(fd, b, 4, 6) != 4) return base::fail("fold junk: " + err());
    return {};
}

// The copy's damaged leading ID3v2 tag repaired in place (same length), as
// the tag source would repair it in memory.
base::Result<> repair_copy_head(int fd, const std::filesystem::path& copy) {
    const auto head = repaired_tag_head(copy);
    if (!head) return {};
    if (::pwrite(fd, head->data(), head->size(), 0) != static_cast<ssize_t>(head->size()))
        return base::fail("write: " + err());
    return {};
}

// The parser stores comments ordered by upper-cased key. The same comments
// in their own order and spelling take exactly as many bytes, so the block
// is rewritten in place; anything unexpected leaves the parser's block.
void keep_comment_order(const std::filesystem::path& copy, const VorbisComments& comments) {
    // Works on a best-effort basis: it returns nothing, and if the file cannot be opened or the
    // block does not fit, the block the parser saved stays in place.
    const int fd = ::open(copy.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    unsigned char b[4];
    std::uint64_t pos = 4;
    bool found = false;
    std::uint32_t len = 0;
    if (::pread(fd, b, 4, 0) == 4 && std::memcmp(b, "fLaC", 4) == 0) {
        // Walks the metadata blocks to type 4, the comment block, and gives up after 1024 headers
        // or at the last-block flag. On a match pos still points at the block's header, so its
        // body starts at pos + 4.
        for (int i = 0; i < 1024 && ::pread(fd, b, 4, static_cast<off_t>(pos)) == 4; ++i) {
            len = (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
            if ((b[0] & 0x7f) == 4) {
                found = true;
                break;
            }
            if (b[0] & 0x80) break;
            pos += 4 + len;
        }
    }
    std::string block(found ? len : 0, '\0');
    // Eight bytes are the least a block can hold, the vendor length and the comment count. The
    // check keeps le() inside the buffer and `len - 8` from wrapping.
    if (found &&
        ::pread(fd, block.data(), len, static_cast<off_t>(pos + 4)) == static_cast<ssize_t>(len) &&
        len >= 8) {
        auto le = [](const std::string& s, std::size_t at) {
            const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
            return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                   (std::uint32_t{p[3]} << 24);
        };
        auto put = [](std::string& out, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
        };
        const std::uint32_t vendor = le(block, 0);
        if (vendor <= len - 8) {
            // Keeps the vendor string, then writes the count and each comment as a length and
            // "key=value". The 1 is for the equals sign: "TITLE" with "Abc" has length 9 and takes
            // 13 bytes.
            std::string mine = block.substr(0, 4 + vendor);
            put(mine, static_cast<std::uint32_t>(comments.size()));
            for (const auto& [k, v] : comments) {
                put(mine, static_cast<std::uint32_t>(k.size() + 1 + v.size()));
                mine += k + "=" + v;
            }
            // The block is overwritten where it stands, so only an exact size match is written; a
            // longer one would run into the next block and a shorter one leave stale bytes.
            if (mine.size() == block.size())
                (void)::pwrite(fd, mine.data(), mine.size(), static_cast<off_t>(pos + 4));
        }
    }
    ::close(fd);
}

void flac_pictures(TagLib::FLAC::File& f, std::span<const PictureEdit> pictures) {
    for (const PictureEdit& e : pictures) {
        const auto types = slot_removes(e.slot);
        std::vector<TagLib::FLAC::Picture*> gone;
        // Matches are collected first, so that the list is not changed while it is being walked.
        for (auto* p : f.pictureList())
            if (std::find(types.begin(), types.end(), static_cast<std::uint8_t>(p->type())) !=
                types.end())
                gone.push_back(p);
        for (auto* p : gone) f.removePicture(p, true);
        // An edit without data is a plain removal; one with data replaces what its slot held.
        if (!e.data) continue;
        auto* pic = new TagLib::FLAC::Picture();
        pic->setType(static_cast<TagLib::FLAC::Picture::Type>(slot_new_type(e.slot)));
        pic->setMimeType(tl::string(stored_mime(e.mime)));
        pic->setData(tl::byte_vector(*e.data));
        // Image data that cannot be parsed is still stored, with the default PictureInfo values as
        // its dimensions.
        const PictureInfo info = picture_info(*e.data).value_or(PictureInfo{});
        pic->setWidth(static_cast<int>(info.width));
        pic->setHeight(static_cast<int>(info.height));
        pic->setColorDepth(static_cast<int>(info.depth));
        pic->setNumColors(static_cast<int>(info.colors));
        // The file takes ownership of the picture, so it must not be deleted here.
        f.addPicture(pic);
    }
}

// Edits the copy in place with TagLib. Each format opens its file, applies the edits in memory and
// saves; exceptions thrown on the way come back as ordinary errors.
base::Result<> write_tags_into(const std::filesystem::path& copy, WritableFormat format,
                               std::span<const TagEdit> edits,
                               std::span<const PictureEdit> pictures,
                               const std::optional<std::pair<std::string, std::string>>& cover) {
    try {
        switch (format) {
            case WritableFormat::Flac: {
                auto f = open_flac_rw(copy);
                if (!f) return base::fail(f.error());
                auto* x = f->file->xiphComment(true);
                auto own = tl::read_flac_comments(*f->stream);
                // Comments read straight from the stream are preferred; TagLib's own view is the
                // fallback. The edited list is kept, because keep_comment_order needs it after the
                // save.
                const VorbisComments before = own ? own->comments : tl::xiph_comments(*x);
                const VorbisComments after = flac_apply(before, edits);
                tl::set_xiph_comments(*x, after);
                flac_pictures(*f->file, pictures);
                f->stream->seek(0);
                if (!f->file->save()) return base::fail("write: the FLAC file could not be saved");
                f->file.reset();  // the file before the stream it reads
                f->stream.reset();
                // Opens the copy again by path, so it has to come after the save and after both
                // handles are released.
                keep_comment_order(copy, after);
                return {};
            }
            case WritableFormat::Mpeg: {
                auto f = open_mpeg_rw(copy);
                if (!f) return base::fail(f.error());
                mpeg_apply(*f->file->ID3v2Tag(true), edits, pictures, cover);
                f->stream->seek(0);
                // Only the ID3v2 tag is written, as version 2.4. StripNone leaves ID3v1 and APE
                // tags in the file, and DoNotDuplicate stops TagLib from copying values between
                // ID3v1 and ID3v2.
                if (!f->file->save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone,
                                   TagLib::ID3v2::v4, TagLib::File::DoNotDuplicate))
                    return base::fail("write: the MPEG file could not be saved");
                return {};
            }
            case WritableFormat::Mp4: {
                auto f = open_mp4_rw(copy);
                if (!f) return base::fail(f.error());
                auto* tag = f->file->tag();
                if (!tag) return base::fail("write: the MP4 file has no item list");
                tl::set_mp4_atoms(*tag,
                                  mp4_apply(tl::mp4_atoms(*tag, f->stream.get()), edits, pictures));
                f->stream->seek(0);
                if (!f->file->save()) return base::fail("write: the MP4 file could not be saved");
                return {};
            }
        }
    } catch (const std::exception& e) {
        return base::fail(std::string("write: ") + e.what());
    }
    return {};
}

void sync_folder(const std::filesystem::path& file) {
    // A bare file name has no parent path, so the current folder is synced instead.
    const std::filesystem::path dir =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The result is dropped because the rename has already taken effect and the new file is in
    // place.
    if (fd >= 0) (void)sync_and_close(fd);
}

}  // namespace

// Expects the caller to hold the path lock and to remove `temp` on failure; nothing here deletes
// it. The rename needs both paths on one file system.
base::Result<> write_through_copy(const std::filesystem::path& path,
                                  const std::filesystem::path& temp,
                                  std::span<const TagEdit> in_edits,
                                  std::span<const PictureEdit> pictures) {
    const std::vector<TagEdit> edits = normalise(in_edits);
    const auto format = probe_writable(path);
    if (!format) return base::fail(format.error());
    // Taken before the copy exists, as the reference for the check after the write.
    const auto before = audio_digest(path, *format);
    if (!before) return base::fail(before.error());

    std::optional<std::pair<std::string, std::string>> cover;
    if (*format == WritableFormat::Mpeg) cover = mp3_front_cover(path);
    // The expected pictures are worked out from the untouched original together with the edits. An
    // empty optional inside the result means there is nothing to compare, and the picture check
    // below is skipped.
    auto expected = expected_pictures(path, *format, cover, pictures);
    if (!expected) return base::fail(expected.error());

    std::error_code ec;
    // Overwriting lets a leftover copy from an interrupted run be reused. The permissions are set
    // explicitly because the copy replaces the original and its mode becomes the file's mode.
    std::filesystem::copy_file(path, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec)
        std::filesystem::permissions(temp, std::filesystem::status(path, ec).permissions(), ec);
    if (ec) return base::fail("copy for write: " + ec.message());

    const int fd = ::open(temp.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return base::fail("open for write: " + err());
    // Both patches go in before TagLib opens the copy, so that it parses the corrected header.
    // Junk folding applies to MPEG alone and comes first; the repair runs only if it succeeded.
    base::Result<> step = *format == WritableFormat::Mpeg ? fold_junk(fd) : base::Result<>{};
    if (step) step = repair_copy_head(fd, temp);
    ::close(fd);
    if (!step) return step;

    if (auto r = write_tags_into(temp, *format, edits, pictures, cover); !r) return r;
    // The checks read the copy back from disk instead of relying on save() having reported
    // success.
    if (auto r = verify_written_tags(temp, *format, edits); !r) return r;
    if (*expected)
        if (auto r = verify_pictures(temp, *format, std::move(**expected)); !r) return r;
    const auto after = audio_digest(temp, *format);
    if (!after) return base::fail(after.error());
    if (*after != *before) return base::fail("audio stream changed across the write");

    const int wfd = ::open(temp.c_str(), O_WRONLY | O_CLOEXEC);
    if (wfd < 0) return base::fail("sync clone: " + err());
    // The contents must reach the device before the rename; otherwise a crash could leave the
    // original name on an incomplete file.
    if (const auto sync = sync_and_close(wfd)) return base::fail("sync clone: " + sync.message());
    std::filesystem::rename(temp, path, ec);
    if (ec) return base::fail("rename over original: " + ec.message());
    // The rename is durable only once the folder entry reaches the device.
    sync_folder(path);
    return {};
}

base::Result<> write_tags_atomic(const std::filesystem::path& path, std::span<const TagEdit> edits,
                                 std::span<const PictureEdit> pictures) {
    // A link is followed to its target, which is written in place of the
    // link: renaming over the link would turn it into a regular file.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::canonical(path, ec);
    // If the path cannot be resolved it is used as given, and the steps that open it report the
    // error.
    if (ec) target = path;
    // Locking the resolved path makes writers that arrive through different links wait for each
    // other. The lock is held until return, so also while the observer runs: an observer must not
    // write tags to the same file on this thread.
    const PathLock lock(target);
    const std::filesystem::path temp = temp_copy_path(target);
    base::Result<> r;
    try {
        r = write_through_copy(target, temp, edits, pictures);
    } catch (const std::exception& e) {
        r = base::fail(std::string("write: ") + e.what());
    }
    if (!r) {
        // The removal's own error is ignored, since the copy may not exist yet and the caller
        // needs the first failure in `r`.
        std::filesystem::remove(temp, ec);
        return r;
    }
    TagWriteObserver notify;
    {
        std::lock_guard g(observer_mutex());
        // Copied under the mutex and called outside it, so an observer may install another one
        // without deadlock. A replaced observer can still receive a call already under way.
        notify = observer();
    }
    if (notify) {
        notify(path);
        // When the path was a link, listeners hear of both names, as they may know the file by
        // either.
        if (target != path) notify(target);
    }
    return r;
}

base::Result<> write_tags(const std::filesystem::path& path, bool skip_a, bool skip_b,
                          std::span<const TagEdit> edits, std::span<const PictureEdit> pictures) {
    // A skipped write counts as success, yet the file is not touched and the observer is not
    // called.
    if (skip_a || skip_b) return {};
    return write_tags_atomic(path, edits, pictures);
}

base::Result<> write_acoustic_tag(const std::filesystem::path& path, std::string_view model,
                                  std::span<const float> vector) {
    TagEdit e;
    e.field.kind = TagFieldKind::Custom;
    e.field.key = acoustic_tag_key(model);
    e.value = encode_acoustic_value(vector);
    // The span points at the local edit, which outlives the call because the write is synchronous.
    return write_tags_atomic(path, std::span(&e, 1), {});
}

base::Result<> write_replaygain_tags(const std::filesystem::path& path,
                                     std::optional<float> track_gain,
                                     std::optional<float> track_peak,
                                     std::optional<float> album_gain,
                                     std::optional<float> album_peak) {
    const auto edits = replaygain_edits(track_gain, track_peak, album_gain, album_peak);
    return write_tags_atomic(path, edits, {});
}

base::Result<> write_tags_without_art(const std::filesystem::path& path,
                                      std::span<const TagEdit> edits) {
    // With no picture edits, flac_pictures neither adds nor removes anything, so art already in a
    // FLAC file stays.
    return write_tags_atomic(path, edits, {});
}

// There is a single slot: a new observer replaces the former one, and an empty one turns
// notification off.
void set_tag_write_observer(TagWriteObserver o) {
    std::lock_guard g(observer_mutex());
    observer() = std::move(o);
}

}  // namespace zyv::library
