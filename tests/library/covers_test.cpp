/*
 * Checks how cover pictures are recognised, cut out of audio files and picked from a folder. The
 * hand-built cases assemble ID3 tags byte by byte, write them to a temporary directory and compare
 * what the reader returns with the picture that went in. Another group has mutagen and metaflac
 * write the pictures, so reading is also tried on tags not made by these helpers. The folder cases
 * fill a directory with named files and check which one is chosen, or which of two kinds of
 * failure is reported. Each test owns its directory, so no state passes between tests.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "library/covers/embedded_cover.h"
#include "library/covers/folder_cover.h"
#include "library/covers/id3_pictures.h"
#include "library/covers/image_sniff.h"
#include "library/support/images.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using namespace testing_support;
using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(std::initializer_list<int> v) {
    Bytes out;
    for (int b : v) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

// Spreads the low 28 bits of n over four bytes of seven bits, high part first, leaving each top
// bit clear. For example 257 is 2 * 128 + 1 and becomes 0, 0, 2, 1. Higher bits are dropped, so n
// must stay below 2^28.
Bytes syncsafe(std::uint32_t n) {
    return {static_cast<std::uint8_t>((n >> 21) & 0x7f), static_cast<std::uint8_t>((n >> 14) & 0x7f),
            static_cast<std::uint8_t>((n >> 7) & 0x7f), static_cast<std::uint8_t>(n & 0x7f)};
}

// Puts a zero after an FF that ends the input or is followed by 00 or by a byte whose top three
// bits are set. FF E0 becomes FF 00 E0 and FF 00 becomes FF 00 00, while FF D8 stays as it is
// because D8 & E0 is only C0.
Bytes unsync(const Bytes& in) {
    Bytes out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        out.push_back(in[i]);
        // The end test must come first: it stops the evaluation before in[i + 1] is read past the
        // last byte.
        if (in[i] == 0xFF && (i + 1 == in.size() || in[i + 1] == 0x00 || (in[i + 1] & 0xE0) == 0xE0)) {
            out.push_back(0x00);
        }
    }
    return out;
}

// An APIC frame body: encoding 0, MIME, type, empty description, data.
Bytes apic_body(const std::string& mime, int type, const Bytes& data) {
    Bytes b{0};
    for (char c : mime) b.push_back(static_cast<std::uint8_t>(c));
    b.push_back(0);
    b.push_back(static_cast<std::uint8_t>(type));
    // An empty description is nothing but its terminator, one zero byte under encoding 0.
    b.push_back(0);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// An ID3v2.`major` tag; frames unsynchronised when `unsynced`.
Bytes id3_tag(int major, bool unsynced, const std::vector<Bytes>& apic_bodies, bool extended = false) {
    // The body is built before the header because the header states its length.
    Bytes body;
    if (extended) {
        // The extended header's size counts its own four size bytes, so 6 covers those, the number
        // of flag bytes (1) and one empty flag byte.
        Bytes ext = syncsafe(6);
        ext.push_back(1);
        ext.push_back(0);
        body.insert(body.end(), ext.begin(), ext.end());
    }
    for (const Bytes& b : apic_bodies) {
        // The frame size is taken after the extra zeros went in, so it is the length as stored and
        // not that of the picture data. Sizes here are always written syncsafe; for a body under
        // 128 bytes that gives the same four bytes as a plain big-endian number, which is why the
        // small version 3 tag below is well formed too.
        const Bytes data = unsynced ? unsync(b) : b;
        const Bytes size = syncsafe(static_cast<std::uint32_t>(data.size()));
        body.insert(body.end(), {'A', 'P', 'I', 'C'});
        body.insert(body.end(), size.begin(), size.end());
        body.push_back(0);
        // The second frame flag byte marks this one frame as unsynchronised; the tag header
        // carries its own flag for the whole tag.
        body.push_back(unsynced ? 0x02 : 0x00);
        body.insert(body.end(), data.begin(), data.end());
    }
    body.insert(body.end(), 16, 0);  // padding
    Bytes tag{'I', 'D', '3', static_cast<std::uint8_t>(major), 0,
              static_cast<std::uint8_t>((unsynced ? 0x80 : 0) | (extended ? 0x40 : 0))};
    // The tag size leaves out the ten header bytes but includes the padding.
    const Bytes size = syncsafe(static_cast<std::uint32_t>(body.size()));
    tag.insert(tag.end(), size.begin(), size.end());
    tag.insert(tag.end(), body.begin(), body.end());
    return tag;
}

TEST(ImageSniff, KindsByContent) {
    EXPECT_EQ(sniff_image_mime(bytes_of({0xFF, 0xD8, 0xFF})), "image/jpeg");
    EXPECT_EQ(sniff_image_mime(bytes_of({0x89, 0x50, 0x4E, 0x47})), "image/png");
    EXPECT_EQ(sniff_image_mime(bytes_of({'B', 'M'})), "image/bmp");
    EXPECT_EQ(sniff_image_mime(bytes_of({'G', 'I', 'F', '8', '9', 'a'})), "image/gif");
    EXPECT_EQ(sniff_image_mime(bytes_of({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'})), "image/webp");
    // RIFF alone proves nothing: the four letters at offset 8 tell WebP from a WAV file.
    EXPECT_FALSE(sniff_image_mime(bytes_of({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'})));
    EXPECT_FALSE(sniff_image_mime(bytes_of({'B'})));
    EXPECT_EQ(image_file_extension(bytes_of({'G', 'I', 'F', '8'})), std::nullopt);
    EXPECT_EQ(image_file_extension(bytes_of({0xFF, 0xD8, 0xFF})), "jpg");
    EXPECT_EQ(syncsafe_u32(bytes_of({0, 0, 2, 1})), 257u);
    // A byte with its top bit set cannot be syncsafe, so the whole number is refused rather than
    // masked.
    EXPECT_FALSE(syncsafe_u32(bytes_of({0, 0, 0, 0x80})));
    // Only the one zero right after an FF is removed. The second zero is data and stays, and so
    // does the final FF that has nothing after it.
    EXPECT_EQ(undo_unsynchronisation(bytes_of({0xFF, 0x00, 0x00, 0x01, 0xFF})), bytes_of({0xFF, 0x00, 0x01, 0xFF}));
}

TEST(ImageSniff, Completeness) {
    Bytes jpeg = bytes_of({0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3});
    EXPECT_FALSE(image_is_complete(jpeg));
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    jpeg.insert(jpeg.end(), 20, 0);
    EXPECT_TRUE(image_is_complete(jpeg));
    // With 20 zeros the end marker started 22 bytes before the end; 11 more put it at 33, one byte
    // too far.
    jpeg.insert(jpeg.end(), 11, 0);
    EXPECT_FALSE(image_is_complete(jpeg));  // FF D9 left the last 32 bytes
    // Zero padding may follow the GIF trailer 3B, but another value after it means the trailer was
    // not the end.
    EXPECT_TRUE(image_is_complete(bytes_of({'G', 'I', 'F', '8', 0x3B, 0, 0})));
    EXPECT_FALSE(image_is_complete(bytes_of({'G', 'I', 'F', '8', 0x3B, 1})));
    // A RIFF size excludes the first eight bytes. Size 20 calls for 28 bytes where only 12 are
    // present, while size 4 calls for exactly those 12.
    EXPECT_FALSE(image_is_complete(bytes_of({'R', 'I', 'F', 'F', 20, 0, 0, 0, 'W', 'E', 'B', 'P'})));
    EXPECT_TRUE(image_is_complete(bytes_of({'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'E', 'B', 'P'})));
    EXPECT_TRUE(image_is_complete(bytes_of({'B', 'M', 1})));
}

TEST(ApicFrame, DescriptionsAndMime) {
    // The FF 00 in the data must come back unchanged: the parser takes a body whose
    // unsynchronisation is already undone and must not undo it again.
    const Bytes jpeg = bytes_of({0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0x00, 7});
    // Encoding 1 is UTF-16, so the description ends at a pair of zeros. Here it is 41 00 followed
    // by 00 00; stopping at the first single zero would start the picture two bytes early.
    Bytes utf16{1, 'x', 0, 3, 0x41, 0x00, 0x00, 0x00};
    utf16.insert(utf16.end(), jpeg.begin(), jpeg.end());
    auto pic = parse_apic_frame(utf16);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->bytes, jpeg);
    EXPECT_EQ(pic->mime, "image/jpeg");  // sniffed over the odd declared text
    // The declared MIME type is the fallback for data that is not recognised. With neither to go
    // by there is no picture.
    EXPECT_FALSE(parse_apic_frame(apic_body("", 3, bytes_of({1, 2, 3}))));
    EXPECT_EQ(parse_apic_frame(apic_body("image/x-custom", 3, bytes_of({1, 2})))->mime, "image/x-custom");
    // The MIME text has no terminator, so the frame ends before its type byte.
    EXPECT_FALSE(parse_apic_frame(bytes_of({0, 'a'})));
}

class DirectReader : public testing::Test {
protected:
    TempDir dir;
    // Holds both FF E0 and FF 00, so unsynchronising it really adds bytes and a reader that skips
    // the reverse step returns something different.
    const Bytes front = bytes_of({0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0x00, 0x10, 0xFF, 0xD9});
    const Bytes artist = bytes_of({0x89, 0x50, 0x4E, 0x47, 0xFF, 0xFF, 0x00});
    // Each call uses the same file name, so a path from an earlier call leads to the newest tag.
    // Finish reading one before writing the next.
    std::filesystem::path write(const Bytes& tag) {
        const auto p = dir / "t.mp3";
        write_bytes(p, tag);
        return p;
    }
};

TEST_F(DirectReader, ReadsUnsynchronisedFramesByPreference) {
    const auto p = write(id3_tag(4, true, {apic_body("image/png", 7, artist), apic_body("image/jpeg", 3, front),
                                           apic_body("image/png", 8, artist)}));
    auto got = read_embedded_art(p, CoverKind::Front);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bytes, front);  // the FF 00 inside the data came back whole
    // Type 8 comes last in the tag and still beats the 7 at the front, so rank decides and not
    // position.
    EXPECT_EQ(read_embedded_art(p, CoverKind::Artist)->picture_type, 8);
    EXPECT_EQ(read_embedded_art(p, CoverKind::Back)->picture_type, 3);  // front stands in
    // The same frame now sits behind an extended header, which has to be skipped by its size to
    // find it.
    EXPECT_TRUE(read_embedded_art(write(id3_tag(4, true, {apic_body("image/jpeg", 3, front)}, true)),
                                  CoverKind::Front));
}

// The pictures here are sound, yet a version 3 tag or a version 4 tag without unsynchronisation
// gives no result, just as a missing file does. No result therefore does not mean that the file
// has no picture.
TEST_F(DirectReader, OtherTagsAreLeftToTheGeneralPath) {
    EXPECT_FALSE(read_embedded_art(write(id3_tag(3, true, {apic_body("image/jpeg", 3, front)})), CoverKind::Front));
    EXPECT_FALSE(read_embedded_art(write(id3_tag(4, false, {apic_body("image/jpeg", 3, front)})), CoverKind::Front));
    EXPECT_FALSE(read_embedded_art(dir / "missing.mp3", CoverKind::Front));
}

TEST_F(DirectReader, RefusesATagDeclaredAboveTheCap) {
    Bytes tag = id3_tag(4, true, {apic_body("image/jpeg", 3, front)});
    const Bytes huge = syncsafe(static_cast<std::uint32_t>(kMaxCoverBytes + 1));
    // Bytes 6 to 9 of the tag are its size field, so only the declared length changes here.
    std::copy(huge.begin(), huge.end(), tag.begin() + 6);
    // Ten header bytes plus the declared body. Without this the refusal could come from a file
    // that is too short instead of from the cap.
    tag.resize(10 + kMaxCoverBytes + 1);  // the bytes are really there
    EXPECT_FALSE(read_embedded_art(write(tag), CoverKind::Front));
}

// Files with pictures written by real taggers.
class GeneralPath : public testing::Test {
protected:
    // The image is stored as cover.jpg for two uses: the tagging script reads it as picture data,
    // and the folder lookup finds it beside the audio files.
    void SetUp() override {
        mp3 = dir / "a.mp3";
        ASSERT_TRUE(make_audio(mp3));
        jpeg = make_image(8, 8, "JPG");
        write_bytes(dir / "cover.jpg", jpeg);
    }
    // Adds APIC frames of the given types with mutagen (ID3v2.4, no unsync).
    void tag_mp3(const std::vector<int>& types, std::size_t pad_first = 0) {
        // Each picture gets its index as description because mutagen keys APIC frames by it; equal
        // descriptions would replace one another. The padding in the fourth argument goes to frame
        // 0 only.
        std::string script =
            "import sys\nfrom mutagen.id3 import ID3, APIC\n"
            "t = ID3()\ndata = open(sys.argv[2], 'rb').read()\n"
            "for i, ty in enumerate(sys.argv[3].split(',')):\n"
            "    d = data + b'\\0' * (i + (int(sys.argv[4]) if i == 0 else 0))\n"
            "    t.add(APIC(encoding=3, mime='image/jpeg', type=int(ty), desc=str(i), data=d))\n"
            "t.save(sys.argv[1], v2_version=4)\n";
        std::string list;
        for (int t : types) list += (list.empty() ? "" : ",") + std::to_string(t);
        ASSERT_TRUE(run_tool({"/usr/bin/python3", "-c", script, mp3.string(), (dir / "cover.jpg").string(), list,
                              std::to_string(pad_first)}));
    }
    TempDir dir;
    std::filesystem::path mp3;
    Bytes jpeg;
};

struct PreferenceCase {
    std::vector<int> types;
    CoverKind kind;
    std::size_t expected_index;  // which frame wins, by its order
};

// GeneralPath stays a plain fixture for the TEST_F cases; the second base adds only the parameter
// that TEST_P needs.
class GeneralPathPreference : public GeneralPath, public testing::WithParamInterface<PreferenceCase> {};

TEST_P(GeneralPathPreference, PicksByKind) {
    tag_mp3(GetParam().types);
    // Frame i carries the image followed by i zero bytes, so its size tells
    // which frame was chosen.
    auto cover = embedded_cover(mp3, GetParam().kind);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->mime, "image/jpeg");
    EXPECT_EQ(cover->bytes.size(), jpeg.size() + GetParam().expected_index);
}

// Artist takes type 8, then 7, then the front cover. With types 7, 3, 8 the winner is index 2, so
// the result is two bytes longer than the plain image. Back takes 4, else 3, and a lone picture of
// type 0 still serves as front.
INSTANTIATE_TEST_SUITE_P(Cases, GeneralPathPreference,
                         testing::Values(PreferenceCase{{7, 3, 8}, CoverKind::Artist, 2},
                                         PreferenceCase{{7, 3}, CoverKind::Artist, 0},
                                         PreferenceCase{{0, 3}, CoverKind::Artist, 1},
                                         PreferenceCase{{0, 4}, CoverKind::Back, 1},
                                         PreferenceCase{{3}, CoverKind::Back, 0},
                                         PreferenceCase{{0}, CoverKind::Front, 0}));

TEST_F(GeneralPath, SkipsAPictureAboveTheCapForTheNextBest) {
    // Frame 0 (front cover) carries the image plus 33 MiB of padding; frame 1
    // is a back cover of normal size, which front falls back to.
    tag_mp3({3, 4}, kMaxCoverBytes + (1u << 20));
    auto cover = embedded_cover(mp3, CoverKind::Front);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->bytes.size(), jpeg.size() + 1);  // frame 1
}

TEST_F(GeneralPath, FlacPicturesAndTheDefaultLookup) {
    const auto flac = dir / "b.flac";
    ASSERT_TRUE(make_audio(flac));
    EXPECT_FALSE(embedded_cover(flac, CoverKind::Front));
    auto folder = cover_art_default(flac);  // cover.jpg beside it
    ASSERT_TRUE(folder && folder->file);
    EXPECT_EQ(folder->file->path.filename(), "cover.jpg");
    const Bytes png = make_image(4, 4, "PNG");
    write_bytes(dir / "p.png", png);
    // The fields between the bars are type, MIME, description, size and file. Type 4 is a back
    // cover, and the empty ones are left for metaflac to fill from the file.
    ASSERT_TRUE(run_tool({"metaflac", "--import-picture-from=4||||" + (dir / "p.png").string(), flac.string()}));
    auto back = embedded_cover(flac, CoverKind::Back);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mime, "image/png");
    // The only embedded picture is a back cover, and the default lookup still takes it ahead of
    // cover.jpg.
    auto def = cover_art_default(flac);
    ASSERT_TRUE(def);
    EXPECT_FALSE(def->file);  // embedded art wins; no file
    EXPECT_EQ(def->image.bytes, png);
}

// Reading a file's pictures opens it read-only: a write-close, even with
// nothing written, reads to every folder watcher as a changed file.
TEST_F(GeneralPath, ReadingPicturesNeverOpensTheFileForWriting) {
    tag_mp3({3});
    const auto flac = dir / "b.flac";
    ASSERT_TRUE(make_audio(flac));
    // Without IN_NONBLOCK the loop below would hang once the queue is empty; with it read returns
    // -1 and the loop ends.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The watch starts after both files are finished, so closing them after creation and tagging
    // is not counted.
    ASSERT_GE(::inotify_add_watch(fd, dir.path().c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE), 0);
    ASSERT_TRUE(embedded_cover(mp3, CoverKind::Front));
    EXPECT_FALSE(embedded_cover(flac, CoverKind::Front));
    int closed_read = 0, closed_written = 0;
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->mask & IN_CLOSE_WRITE) ++closed_written;
            if (e->mask & IN_CLOSE_NOWRITE) ++closed_read;
            // Events vary in length: a fixed header, then e->len bytes of name. Stepping by the
            // header alone would land inside the name.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(fd);
    EXPECT_GE(closed_read, 2) << "both files were read";
    EXPECT_EQ(closed_written, 0);
}

struct FolderCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // name, content kind: jpg png gif txt
    CoverKind kind;
    std::string expected;  // picked file, "none" or "unavailable"
};

class FolderCover : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderCover, Picks) {
    TempDir dir;
    // File name and content are set apart from each other, so a case can put GIF bytes or plain
    // text under a .jpg name.
    for (const auto& [name, kind] : GetParam().files) {
        Bytes content;
        if (kind == "txt") content = {'h', 'i'};
        else if (kind == "gif") content = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B};
        else content = make_image(4, 4, kind == "jpg" ? "JPG" : "PNG");
        write_bytes(dir / name, content);
    }
    // song.flac is never created; the lookup needs only its directory and its stem.
    const auto result = folder_cover(dir / "song.flac", GetParam().kind);
    std::string got = std::holds_alternative<NoFolderCover>(result)       ? "none"
                      : std::holds_alternative<FolderCoverUnavailable>(result) ? "unavailable"
                                                                          : std::get<CoverFile>(result).file->path.filename().string();
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderCover,
    testing::Values(FolderCase{"rank", {{"Folder.JPG", "jpg"}, {"cover.png", "png"}}, CoverKind::Front, "cover.png"},
                    FolderCase{"own", {{"song.jpg", "jpg"}, {"cover.jpg", "jpg"}}, CoverKind::Front, "song.jpg"},
                    FolderCase{"own_any_case", {{"cover.jpg", "jpg"}, {"SONG.Jpg", "jpg"}}, CoverKind::Front,
                               "SONG.Jpg"},
                    FolderCase{"back", {{"song.jpg", "jpg"}, {"cover.jpg", "jpg"}}, CoverKind::Back, "cover.jpg"},
                    FolderCase{"ext", {{"cover.gif", "gif"}, {"cover.bmp", "jpg"}}, CoverKind::Front, "none"},
                    FolderCase{"gif_inside", {{"cover.jpg", "gif"}}, CoverKind::Front, "cover.jpg"},
                    FolderCase{"text", {{"cover.jpg", "txt"}, {"folder.png", "png"}}, CoverKind::Front, "unavailable"},
                    FolderCase{"disc", {{"cd.png", "png"}, {"cover.jpg", "jpg"}}, CoverKind::Disc, "cd.png"},
                    FolderCase{"artist", {{"cover.jpg", "jpg"}}, CoverKind::Artist, "cover.jpg"},
                    FolderCase{"empty", {}, CoverKind::Front, "none"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(FolderCoverLimits, OversizedImageIsUnavailableAndNoFolderIsNone) {
    TempDir dir;
    write_bytes(dir / "cover.jpg", make_image(4, 4, "JPG"));
    std::filesystem::resize_file(dir / "cover.jpg", kMaxCoverBytes + 1);  // sparse, quick
    EXPECT_TRUE(std::holds_alternative<FolderCoverUnavailable>(folder_cover(dir / "a.flac", CoverKind::Front)));
    EXPECT_FALSE(cover_art_for(dir / "a.flac", CoverKind::Front));  // read as none here
    // A bare file name has no directory part and the next path names a directory that does not
    // exist. Both count as having no cover, not as a cover that could not be read.
    EXPECT_TRUE(std::holds_alternative<NoFolderCover>(folder_cover("a.flac", CoverKind::Front)));
    EXPECT_TRUE(std::holds_alternative<NoFolderCover>(folder_cover(dir / "nope" / "a.flac", CoverKind::Front)));
}

}  // namespace
}  // namespace zyv::library
