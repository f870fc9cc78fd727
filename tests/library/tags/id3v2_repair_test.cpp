// Byte-level ID3v2 repairs, the tag source, MPEG audio start, MP4 media
// ranges and range digests, on small hand-made files.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "library/tags/box_walk.h"
#include "library/tags/id3v2_repair.h"
#include "library/tags/tag_source.h"
#include "library/tags/writable.h"
#include "tag_fixtures.h"

namespace zyv::library {
namespace {

using Bytes = std::vector<std::uint8_t>;
using tag_testing::spit;

// Appends v as four bytes, most significant first. The syncsafe form puts seven bits in a byte and
// keeps the top bit clear, so 200 is written as 00 00 01 48 in hex instead of 00 00 00 C8; bits
// above the lowest 28 are lost.
void put_be(Bytes& b, std::uint32_t v, bool syncsafe) {
    for (int i = 3; i >= 0; --i)
        b.push_back(
            static_cast<std::uint8_t>(syncsafe ? (v >> (7 * i)) & 0x7f : (v >> (8 * i)) & 0xff));
}

// Lays out a ten-byte header and then the data. Only version 4 gets a syncsafe size; below 128
// bytes both forms are the same. format_flags is the second of the two flag bytes, and id must
// hold at least four characters.
Bytes frame(const char* id, const Bytes& data, int version, std::uint8_t format_flags = 0) {
    Bytes b(id, id + 4);
    put_be(b, static_cast<std::uint32_t>(data.size()), version == 4);
    b.push_back(0);
    b.push_back(format_flags);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Encoding byte, a byte-order mark, two UTF-16 units and a stray zero: 8 bytes.
const Bytes kStrayUtf16 = {1, 0xFF, 0xFE, 'A', 0, 'B', 0, 0};

// Joins the frames without gaps and adds the padding as zeros at the end, as a tag stores it.
Bytes body_of(std::initializer_list<Bytes> frames, std::size_t padding) {
    Bytes b;
    for (const auto& f : frames) b.insert(b.end(), f.begin(), f.end());
    b.resize(b.size() + padding, 0);
    return b;
}

// The size field is syncsafe in both versions, unlike the frame sizes, and counts the body alone:
// neither the ten header bytes nor what follows the tag.
Bytes tag_file(int version, std::uint8_t flags, const Bytes& body, const Bytes& after) {
    Bytes f = {'I', 'D', '3', static_cast<std::uint8_t>(version), 0, flags};
    put_be(f, static_cast<std::uint32_t>(body.size()), true);
    f.insert(f.end(), body.begin(), body.end());
    f.insert(f.end(), after.begin(), after.end());
    return f;
}

// A plausible MPEG frame header followed by zeros.
Bytes mpeg_audio(std::size_t n) {
    // n is the whole length with the header in it, so an n below four would cut the header short.
    Bytes b = {0xFF, 0xFB, 0x90, 0x64};
    b.resize(n, 0);
    return b;
}

// TIT2 takes 10 + 8 bytes and TPE1 10 + 2, so with four bytes of padding the body has 34. The trim
// must shorten TIT2 to 17 bytes and leave the total alone.
TEST(Id3v2Repair, TrimsStrayZeroAndMovesLaterFramesUp) {
    const Bytes tpe1 = frame("TPE1", {0, 'x'}, 3);
    Bytes body = body_of({frame("TIT2", kStrayUtf16, 3), tpe1}, 4);
    const std::size_t len = body.size();
    ASSERT_TRUE(trim_utf16_text_frames(3, 0, body));
    ASSERT_EQ(body.size(), len);
    // Building the expected frame anew also checks its size field, which must now say 7.
    const Bytes want_tit2 = frame("TIT2", Bytes(kStrayUtf16.begin(), kStrayUtf16.end() - 1), 3);
    EXPECT_TRUE(std::equal(want_tit2.begin(), want_tit2.end(), body.begin()));
    EXPECT_TRUE(
        std::equal(tpe1.begin(), tpe1.end(), body.begin() + static_cast<long>(want_tit2.size())));
    // The freed byte joins the padding: 17 + 12 leaves five zeros where there were four. The body
    // keeps its length, so the size in the tag header stays right.
    EXPECT_TRUE(std::all_of(body.begin() + static_cast<long>(want_tit2.size() + tpe1.size()),
                            body.end(), [](std::uint8_t b) { return b == 0; }));
}

// Each case breaks one condition of the trim: the encoding byte is not 1, a format flag is set, or
// the data has seven bytes, which is the encoding byte plus three whole UTF-16 units with nothing
// stray.
TEST(Id3v2Repair, LeavesOtherFramesAlone) {
    struct Case {
        const char* what;
        Bytes data;
        std::uint8_t format_flags;
    } cases[] = {
        {"latin-1", {0, 0xFF, 0xFE, 'A', 0, 'B', 0, 0}, 0},
        {"utf-8", {3, 0xFF, 0xFE, 'A', 0, 'B', 0, 0}, 0},
        {"format flags", kStrayUtf16, 0x01},
        {"odd size", {1, 0xFF, 0xFE, 'A', 0, 'B', 0}, 0},
    };
    for (const auto& c : cases) {
        Bytes body = body_of({frame("TIT2", c.data, 3, c.format_flags)}, 4);
        // The function edits its argument in place, so only a copy can show that a refusal changed
        // nothing.
        const Bytes before = body;
        EXPECT_FALSE(trim_utf16_text_frames(3, 0, body)) << c.what;
        EXPECT_EQ(body, before) << c.what;
    }
}

TEST(Id3v2Repair, TwoRepairsAddTwoZerosAndExtendedHeaderStops) {
    Bytes body = body_of(
        {frame("TIT2", kStrayUtf16, 4), frame("TALB", kStrayUtf16, 4), frame("TPE1", {0, 'x'}, 4)},
        0);
    // There is no padding here, so any zeros at the end come from the repairs: 18 + 18 + 12 bytes
    // shrink to 17 + 17 + 12, two short of the 48.
    const std::size_t len = body.size();
    ASSERT_TRUE(trim_utf16_text_frames(4, 0, body));
    EXPECT_EQ(body[len - 1], 0);
    EXPECT_EQ(body[len - 2], 0);
    EXPECT_EQ(body[len - 3], 'x');

    // The same kind of frame is left alone once 0x40, the extended header flag, is set, although
    // nothing else in the call forbids the trim.
    Bytes ext = body_of({frame("TIT2", kStrayUtf16, 4)}, 4);
    EXPECT_FALSE(trim_utf16_text_frames(4, 0x40, ext));
}

TEST(Id3v2Repair, NoTrimUnderWholeTagUnsynchronisation) {
    // Under whole-tag unsynchronisation the final zero may belong to an
    // escaped 0xFF 0x00 pair; cutting it would cut a real byte.
    for (int version : {3, 4}) {
        // With flags 0 this body would be trimmed, so the refusal can only come from the 0x80
        // passed below.
        Bytes body = body_of({frame("TIT2", kStrayUtf16, version)}, 4);
        const Bytes before = body;
        EXPECT_FALSE(trim_utf16_text_frames(static_cast<std::uint8_t>(version), 0x80, body))
            << version;
        EXPECT_EQ(body, before);
    }
}

// The header flag 0x80 counts as redundant only when a frame carries its own flag, 0x02. Here the
// second frame has it, so looking at the first frame alone would miss it.
TEST(Id3v2Repair, RedundantUnsyncOnlyWithAFrameFlag) {
    const Bytes plain = body_of({frame("TIT2", {0, 'a'}, 4), frame("TPE1", {0, 'b'}, 4)}, 8);
    EXPECT_FALSE(clear_redundant_unsync(0x80, plain));
    const Bytes flagged =
        body_of({frame("TIT2", {0, 'a'}, 4), frame("TPE1", {0, 'b'}, 4, 0x02)}, 8);
    EXPECT_TRUE(clear_redundant_unsync(0x80, flagged));
    // With an extended header the frames start after its own size.
    Bytes ext;
    // The version 4 extended header counts its own size bytes: four for the size, one for the
    // number of flag bytes and one flag byte make 6. The first frame therefore starts at offset 6.
    put_be(ext, 6, true);
    ext.push_back(1);
    ext.push_back(0);
    const Bytes rest = body_of({frame("TIT2", {0, 'a'}, 4, 0x02)}, 0);
    ext.insert(ext.end(), rest.begin(), rest.end());
    // 0xC0 is 0x80 and 0x40 together: unsynchronisation plus the extended header that has to be
    // skipped.
    EXPECT_TRUE(clear_redundant_unsync(0xC0, ext));
}

// Gives each test a folder of its own and turns byte vectors into files there.
class TagFiles : public ::testing::Test {
protected:
    library::testing_support::TempDir dir;
    std::filesystem::path write(const char* name, const Bytes& b) {
        const auto p = dir / name;
        // The string is built from iterators, so zero bytes inside the data do not end it early.
        spit(p, std::string(b.begin(), b.end()));
        return p;
    }
};

TEST_F(TagFiles, TagSourceRepairsInMemory) {
    const Bytes body = body_of({frame("TIT2", kStrayUtf16, 3)}, 16);
    const auto p = write("a.mp3", tag_file(3, 0, body, mpeg_audio(64)));
    const auto src = open_tag_source(p);
    ASSERT_TRUE(src);
    ASSERT_TRUE(src->in_memory);
    // The memory copy holds the audio as well as the tag, and the repair does not change the
    // length.
    EXPECT_EQ(src->bytes.size(), std::filesystem::file_size(p));
    // Size field unchanged; TIT2 one byte shorter.
    EXPECT_EQ(src->bytes[9], body.size() & 0x7f);
    // The tag header takes ten bytes, and offset 7 is the last byte of the frame's size field. It
    // drops from 8 to 7.
    EXPECT_EQ(src->bytes[10 + 7], 7);

    const Bytes unsync_body = body_of({frame("TIT2", {0, 'a'}, 4, 0x02)}, 8);
    const auto q = write("b.mp3", tag_file(4, 0x80, unsync_body, mpeg_audio(64)));
    const auto s2 = open_tag_source(q);
    ASSERT_TRUE(s2 && s2->in_memory);
    // Byte 5 holds the tag header's flags. The 0x80 is gone because the frame's own flag already
    // tells of the unsynchronisation.
    EXPECT_EQ(s2->bytes[5], 0);

    const auto clean =
        write("c.mp3", tag_file(3, 0, body_of({frame("TIT2", {0, 'a'}, 3)}, 8), mpeg_audio(64)));
    // A tag that needs no repair still gives a source, but one that is not held in memory; a file
    // that does not exist gives none.
    const auto s3 = open_tag_source(clean);
    ASSERT_TRUE(s3);
    EXPECT_FALSE(s3->in_memory);
    EXPECT_FALSE(open_tag_source(dir / "missing.mp3"));
}

TEST_F(TagFiles, NeedsRepairAtTheJunkLimit) {
    const Bytes body = body_of({frame("TIT2", {0, 'a'}, 3)}, 8);
    // Puts gap zero bytes between the end of the tag and the first audio frame.
    auto with_gap = [&](std::size_t gap) {
        Bytes after(gap, 0);
        const Bytes audio = mpeg_audio(64);
        after.insert(after.end(), audio.begin(), audio.end());
        return tag_file(3, 0, body, after);
    };
    // The limit is inclusive: 1024 bytes of junk are accepted and one more asks for a repair.
    EXPECT_FALSE(needs_tag_repair(write("1024.mp3", with_gap(1024))));
    EXPECT_TRUE(needs_tag_repair(write("1025.mp3", with_gap(1025))));
    EXPECT_FALSE(needs_tag_repair(write("none.mp3", mpeg_audio(200))));
    // Here the audio follows the tag directly, so the stray zero in the text frame is reason
    // enough by itself.
    EXPECT_TRUE(needs_tag_repair(write(
        "stray.mp3", tag_file(3, 0, body_of({frame("TIT2", kStrayUtf16, 3)}, 8), mpeg_audio(64)))));
}

TEST_F(TagFiles, MpegAudioStartStatuses) {
    const Bytes body = body_of({frame("TIT2", {0, 'a'}, 4)}, 8);
    Bytes after(100, 0);
    const Bytes audio = mpeg_audio(64);
    after.insert(after.end(), audio.begin(), audio.end());
    // mpeg_audio_start works on an open descriptor, so the helper opens and closes it around the
    // call.
    auto start_of = [](const std::filesystem::path& p) {
        const int fd = ::open(p.c_str(), O_RDONLY);
        const MpegAudioStart s = mpeg_audio_start(fd);
        ::close(fd);
        return s;
    };
    const auto found = start_of(write("gap.mp3", tag_file(4, 0, body, after)));
    EXPECT_EQ(found.status, MpegAudioStart::Found);
    // The offset counts from the end of the tag. The body has 20 bytes, so the frame header is at
    // 10 + 20 + 100 = 130 in the file, yet 100 is reported.
    EXPECT_EQ(found.offset, 100u);
    EXPECT_EQ(found.body_size, body.size());
    // A tag with the footer flag 0x10 is reported as NoTag, although its header is there.
    EXPECT_EQ(start_of(write("footer.mp3", tag_file(4, 0x10, body, after))).status,
              MpegAudioStart::NoTag);
    EXPECT_EQ(start_of(write("silent.mp3", tag_file(4, 0, body, Bytes(50, 0)))).status,
              MpegAudioStart::NotFound);
}

// The size field counts the box's own eight header bytes, so a body of 8 is written as 16. The
// type must have four characters.
Bytes box(const char* type, const Bytes& body) {
    Bytes b;
    put_be(b, static_cast<std::uint32_t>(8 + body.size()), false);
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(TagFiles, Mp4MediaRanges) {
    const Bytes plain =
        cat({box("ftyp", Bytes(8, 'a')), box("moov", Bytes(16, 'b')), box("mdat", Bytes(32, 'c'))});
    const auto r = mp4_media_ranges(write("a.m4a", plain));
    ASSERT_TRUE(r);
    // The range starts behind the mdat header: 16 for ftyp, 24 for moov and 8 give 48. It ends at
    // 80, one past the last byte.
    EXPECT_EQ(*r, (std::vector<ByteRange>{{16 + 24 + 8, plain.size()}}));
    const Bytes frag =
        cat({box("ftyp", Bytes(8, 'a')), box("moov", Bytes(8, 'b')), box("moof", Bytes(8, 'm')),
             box("mdat", Bytes(4, 'c')), box("moof", Bytes(8, 'm')), box("mdat", Bytes(4, 'd'))});
    const auto f = mp4_media_ranges(write("f.mp4", frag));
    ASSERT_TRUE(f);
    // Four equals the two moof and two mdat boxes together; the mdat boxes alone would give two.
    EXPECT_EQ(f->size(), 4u);
    EXPECT_FALSE(mp4_media_ranges(
        write("nomdat.m4a", cat({box("ftyp", Bytes(8, 'a')), box("moov", Bytes(8, 'b'))}))));
    Bytes broken = plain;
    broken[16 + 24 + 3] = 200;  // the mdat claims more than the file holds
    // An mdat of 200 bytes starting at offset 40 would end at 240 in a file of 80 bytes, so the
    // whole answer is withheld rather than clipped.
    EXPECT_FALSE(mp4_media_ranges(write("broken.m4a", broken)));
}

// A body of 3 cuts the flags field itself: of 00 00 00 01 the last byte is lost, and with it the
// flag.
Bytes tfhd(std::uint32_t flags, std::size_t body = 8) {
    Bytes b;
    put_be(b, flags, false);  // version 0 and 24 bits of flags
    b.resize(body, 0);
    return box("tfhd", b);
}

TEST_F(TagFiles, FragmentOffsetsDecideWritability) {
    const Bytes head = cat({box("ftyp", Bytes(8, 'a')), box("moov", Bytes(8, 'b'))});
    const Bytes data = box("mdat", Bytes(8, 'd'));
    auto moof = [](std::initializer_list<Bytes> trafs) {
        Bytes body = box("mfhd", Bytes(8, 0));
        for (const auto& t : trafs) {
            const Bytes traf = box("traf", t);
            body.insert(body.end(), traf.begin(), traf.end());
        }
        return box("moof", body);
    };
    // One traf with a base data offset (0x000001) is enough even beside a relative one (0x020000).
    // A sidx counts as absolute whatever the fragments say. In the last case the mdat claims 4096
    // bytes, but the answer was already settled by the moof before it.
    struct Case {
        const char* what;
        Bytes file;
        bool absolute;
    } cases[] = {
        {"plain", cat({head, data}), false},
        {"relative to the fragment", cat({head, moof({tfhd(0x020000)}), data}), false},
        {"base data offset", cat({head, moof({tfhd(0x000001)}), data}), true},
        {"one traf of two", cat({head, moof({tfhd(0x020000), tfhd(0x000001)}), data}), true},
        {"short tfhd body", cat({head, moof({tfhd(0x000001, 3)}), data}), false},
        {"sidx", cat({head, box("sidx", Bytes(8, 0)), moof({tfhd(0x020000)}), data}), true},
        {"broken box after",
         cat({head, moof({tfhd(0x000001)}), Bytes{0, 0, 0x10, 0, 'm', 'd', 'a', 't'}}), true},
    };
    for (const auto& c : cases) {
        const auto p = write("f.mp4", c.file);
        EXPECT_EQ(mp4_has_absolute_fragment_offsets(p), c.absolute) << c.what;
    }
}

TEST_F(TagFiles, DigestsAndNames) {
    const auto p = write("d.bin", Bytes{'x', 'a', 'b', 'c', 'y', 'y', 'a', 'b', 'c'});
    // With no ranges the digest is its starting value, which also means that an empty result
    // cannot be told from a range without bytes.
    EXPECT_EQ(*digest_file_ranges(p, {}), 0xcbf29ce484222325ULL);
    // Both ranges hold "abc", at 1 to 4 and at 6 to 9. Equal digests show that the position does
    // not enter; the next check reads "xab" and must differ.
    EXPECT_EQ(*digest_file_ranges(p, {{1, 4}}), *digest_file_ranges(p, {{6, 9}}));
    EXPECT_NE(*digest_file_ranges(p, {{1, 4}}), *digest_file_ranges(p, {{0, 3}}));
    // A range whose end lies before its start reads nothing and is no error.
    EXPECT_EQ(*digest_file_ranges(p, {{4, 2}}), 0xcbf29ce484222325ULL);
    EXPECT_TRUE(digest_file_ranges(p, {{0, 100}}));  // end of file ends a range early
    // The file is opened even when no range is asked for, so a missing one still fails.
    EXPECT_EQ(digest_file_ranges(dir / "missing", {}).error().message.rfind("open: ", 0), 0u);
    // The suffix goes after the full name and replaces no extension, which keeps the copy in the
    // same folder as the file.
    EXPECT_EQ(temp_copy_path("/music/a.flac"), std::filesystem::path("/music/a.flac.zyv-write"));
    EXPECT_EQ(temp_copy_path("/music/"), std::filesystem::path("/music/.zyv-write"));
}

}  // namespace
}  // namespace zyv::library
