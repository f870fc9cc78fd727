// Picture edits by slot, the picture check after a write, and the front
// cover of MP3s whose whole tag is unsynchronised.

#include <gtest/gtest.h>

#include <tuple>

#include "library/tag_writer/write_tags_atomic.h"
#include "library/tags/pictures.h"
#include "library/tags/verify.h"
#include "tag_fixtures.h"

namespace zyv::library {
namespace {

using namespace tag_testing;

// Builds 69 bytes that begin like a PNG: the 8-byte signature, 21 bytes of IHDR chunk (2 wide, 3
// high, 8 bits, colour type 2) and 40 copies of the fill byte. There is no checksum or image data,
// so it serves header parsing and byte comparison, not decoding. Different fill bytes give
// pictures that compare unequal. The first 29 bytes must match head in the Python scripts, because
// the tests compare pictures made on both sides.
std::string png(char fill) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The explicit length 21 is needed because the literal holds NUL bytes; built from a plain C
    // string it would end at the first one and add nothing.
    s += std::string("\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03\x08\x02\0\0\0", 21);
    s += std::string(40, fill);
    return s;
}

// Adds pictures (type, fill byte) with mutagen, to a FLAC or an MP3.
constexpr const char* kAddPictures = R"PY(
import sys, mutagen
from mutagen.flac import FLAC, Picture
from mutagen.id3 import ID3, APIC
head = b'\x89PNG\r\n\x1a\n' + b'\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03\x08\x02\0\0\0'
path = sys.argv[1]
pairs = [(int(a), b) for a, b in (p.split(':') for p in sys.argv[2:])]
if path.endswith('.flac'):
    f = FLAC(path)
    for t, fill in pairs:
        p = Picture(); p.type = t; p.mime = 'image/png'; p.data = head + fill.encode() * 40
        f.add_picture(p)
    f.save()
else:
    t = ID3(path)
    for i, (ty, fill) in enumerate(pairs):
        t.add(APIC(encoding=3, mime='image/png', type=ty, desc=str(i), data=head + fill.encode() * 40))
    t.save()
)PY";

// Returns (type, bytes) pairs sorted, so callers can compare them without depending on the order
// in the file; an expected list must be sorted too. A path not ending in .flac is read as MPEG, so
// this does not suit the M4A or Opus fixtures. A failed read is recorded as a test failure and
// gives an empty list.
std::vector<std::pair<int, std::string>> pictures_of(const std::filesystem::path& p) {
    std::vector<std::pair<int, std::string>> out;
    auto r =
        read_pictures(p, p.extension() == ".flac" ? WritableFormat::Flac : WritableFormat::Mpeg);
    EXPECT_TRUE(r) << (r ? "" : r.error().message);
    if (r)
        for (auto& e : *r) out.emplace_back(e.type, e.data);
    std::sort(out.begin(), out.end());
    return out;
}

// GoogleTest builds a new fixture object for each test, so each has its own dir and file names may
// repeat between tests.
class TagPictures : public ::testing::Test {
protected:
    library::testing_support::TempDir dir;
    // Makes a short tone titled "T" in dir; the extension of the name picks the container. It uses
    // EXPECT_TRUE because the ASSERT macros cannot be used in a function that returns a value, so
    // the test goes on after a failed encode. Using a name again overwrites the file, since
    // make_tone passes -y to ffmpeg.
    std::filesystem::path tone(const std::string& name, std::vector<std::string> extra = {}) {
        const auto p = dir / name;
        EXPECT_TRUE(make_tone(p, {{"title", "T"}}, std::move(extra)));
        return p;
    }
};

TEST_F(TagPictures, SlotEditsReplaceAndRemoveTheirTypes) {
    for (const char* name : {"p.flac", "p.mp3"}) {
        const auto p =
            std::string(name).ends_with("mp3") ? tone(name, {"-c:a", "libmp3lame"}) : tone(name);
        // Starts with two pictures of type 4 and one each of types 0, 3, 7 and 8, so the edits
        // meet a slot held by two pictures and a type (7) that no edit names.
        ASSERT_TRUE(python(kAddPictures, {p.string(), "0:o", "3:f", "4:b", "4:c", "7:l", "8:a"}))
            << name;
        const std::string fresh = png('n');
        // A picture edit with data replaces its slot; one with std::nullopt removes it.
        const PictureEdit edits[] = {{fresh, "image/png", ArtSlot::Front},
                                     {std::nullopt, "", ArtSlot::Back},
                                     {std::nullopt, "", ArtSlot::Artist}};
        const auto r = write_tags_atomic(p, {}, edits);
        ASSERT_TRUE(r) << name << ": " << r.error().message;
        // Types 0 and 3 both give way to the one new front cover, both type 4 pictures go, and
        // type 8 goes with the artist slot. Type 7 must stay with its bytes unchanged.
        EXPECT_EQ(pictures_of(p),
                  (std::vector<std::pair<int, std::string>>{{3, fresh}, {7, png('l')}}))
            << name;
        const auto slots = read_slot_pictures(p);
        ASSERT_TRUE(slots);
        ASSERT_EQ(slots->size(), 1u);  // the lead artist picture is no slot of its own
        EXPECT_EQ((*slots)[0].slot, ArtSlot::Front);
        EXPECT_EQ((*slots)[0].mime, "image/png");
    }
}

TEST_F(TagPictures, Mp4CoverReplacedAndRemoved) {
    const auto p = tone("c.m4a", {"-c:a", "aac"});
    // Taken before the first write, so that the hash after it shows whether rebuilding the MP4
    // tags disturbed the audio.
    const auto hash = decode_hash(p);
    const std::string cover = png('m');
    const PictureEdit add[] = {{cover, "image/png", ArtSlot::Front}};
    auto r = write_tags_atomic(p, {}, add);
    ASSERT_TRUE(r) << r.error().message;
    const auto out = python(R"PY(
import sys
from mutagen.mp4 import MP4
m = MP4(sys.argv[1]); c = m.tags.get('covr', []); print(len(c), [len(x) for x in c], [x.imageformat for x in c])
)PY",
                            {p.string()});
    // The script prints the cover count, the sizes and mutagen's format codes, where 14 means PNG.
    // With the 69-byte cover the line is "1 [69] [14]".
    EXPECT_EQ(out, "1 [" + std::to_string(cover.size()) + "] [14]\n");
    EXPECT_EQ(decode_hash(p), hash);
    const PictureEdit remove[] = {{std::nullopt, "", ArtSlot::Front}};
    r = write_tags_atomic(p, {}, remove);
    ASSERT_TRUE(r) << r.error().message;
    const auto pics = read_pictures(p, WritableFormat::Mp4);
    ASSERT_TRUE(pics);
    EXPECT_TRUE(pics->empty());
}

TEST_F(TagPictures, WebpKeepsItsMimeType) {
    const auto p = tone("w.flac");
    // A RIFF header whose little-endian size 0x20 is 32: "WEBP" (4), the chunk name "VP8 " (4) and
    // the 24 filler bytes added next. The length 16 keeps the NULs of the size field.
    std::string webp("RIFF\x20\0\0\0WEBPVP8 ", 16);
    webp += std::string(24, 'w');
    const PictureEdit edits[] = {{webp, "image/webp", ArtSlot::Front}};
    const auto r = write_tags_atomic(p, {}, edits);
    ASSERT_TRUE(r) << r.error().message;
    const auto pics = read_pictures(p, WritableFormat::Flac);
    ASSERT_TRUE(pics);
    ASSERT_EQ(pics->size(), 1u);
    EXPECT_EQ((*pics)[0].mime, "image/webp");
    EXPECT_EQ((*pics)[0].data, webp);
}

// The MIME text of a picture edit is stored by its parse: known image types
// under their standard names (case ignored, image/jpg as JPEG), any other
// text as given.
TEST_F(TagPictures, GivenMimeTypesAreStoredByTheirParse) {
    // Pairs of the MIME text given to the edit and the text the file must then hold. The last one
    // is an unknown type and has to come back as it went in.
    const std::pair<const char*, const char*> cases[] = {
        {"image/jpg", "image/jpeg"},   {"IMAGE/JPEG", "image/jpeg"}, {"image/PNG", "image/png"},
        {"Image/Gif", "image/gif"},    {"image/BMP", "image/bmp"},   {"image/tiff", "image/tiff"},
        {"image/x-odd", "image/x-odd"}};
    constexpr const char* kMime = R"PY(
import sys
from mutagen.flac import FLAC
from mutagen.id3 import ID3
p = sys.argv[1]
print(FLAC(p).pictures[0].mime if p.endswith('.flac') else ID3(p).getall('APIC')[0].mime)
)PY";
    const auto flac = tone("m.flac");
    const auto mp3 = tone("m.mp3", {"-c:a", "libmp3lame"});
    for (const auto& p : {flac, mp3}) {
        // The cases run one after another on the same file. Each front edit replaces the cover of
        // the case before, so picture 0 in the script is the one just written.
        for (const auto& [given, stored] : cases) {
            const PictureEdit edits[] = {{png('j'), given, ArtSlot::Front}};
            const auto r = write_tags_atomic(p, {}, edits);
            ASSERT_TRUE(r) << given << ": " << r.error().message;
            EXPECT_EQ(python(kMime, {p.string()}), std::string(stored) + "\n")
                << p.filename() << " " << given;
        }
    }
}

TEST_F(TagPictures, PictureCheckCountsAndIgnoresOrder) {
    const auto p = tone("c.flac");
    ASSERT_TRUE(python(kAddPictures, {p.string(), "3:f", "4:b"}));
    // The file holds f and then b, and the expected list names them the other way round.
    EXPECT_TRUE(verify_pictures(p, WritableFormat::Flac, {png('b'), png('f')}));
    // The repeated f matters: as sets both sides would be equal, and only the count of 3 against 2
    // tells them apart.
    const auto r = verify_pictures(p, WritableFormat::Flac, {png('f'), png('f'), png('b')});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "pictures changed across the write: 3 in, 2 out");
    // Here the counts agree at 2, so the check has to fail on the picture bytes.
    EXPECT_FALSE(verify_pictures(p, WritableFormat::Flac, {png('f'), png('x')}));
    const auto opus = tone("a.opus", {"-c:a", "libopus"});
    EXPECT_EQ(read_slot_pictures(opus).error().message, "writing Opus tags is not supported yet");
}

// Unsynchronisation: every 0xFF followed by 0x00 or a
// byte of 0xE0 and above gets a 0x00 stuffed behind it.
std::string unsync(const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        out += in[i];
        const auto c = static_cast<unsigned char>(in[i]);
        // A 0xFF at the very end counts as followed by 0x00 and is stuffed too. For example FF E1
        // becomes FF 00 E1, FF 00 becomes FF 00 00, and FF D8 stays as it is because D8 is below
        // E0.
        const auto n = i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) : 0;
        if (c == 0xFF && (n == 0 || n >= 0xE0)) out += '\0';
    }
    return out;
}

// Writes a size as ID3v2 does, in four big-endian bytes of 7 bits each, so that no size byte has
// its top bit set. 213 is 1 * 128 + 85 and gives 00 00 01 55. Four bytes hold 28 bits; higher bits
// of a larger value are dropped.
std::string syncsafe(std::size_t v) {
    std::string s(4, '\0');
    for (int i = 3; i >= 0; --i, v >>= 7)
        s[static_cast<std::size_t>(i)] = static_cast<char>(v & 0x7f);
    return s;
}

// A v2.4 frame that also flags its own unsynchronisation, as such taggers write.
// A v2.4 frame of an unsynchronised tag; some taggers also flag each frame.
std::string frame(const std::string& id, const std::string& data, bool flagged) {
    const std::string stored = unsync(data);
    // The size counts the bytes after stuffing, as ID3v2.4 requires; the unstuffed length would
    // make a reader look for the next frame too early. The flag 0x02 in the second flag byte marks
    // the frame as unsynchronised.
    return id + syncsafe(stored.size()) + std::string(flagged ? "\0\x02" : "\0\0", 2) + stored;
}

TEST_F(TagPictures, UnsynchronisedFrontCoverSurvivesATitleWrite) {
    for (const bool frame_flags : {true, false}) {
        SCOPED_TRACE(frame_flags ? "frames flagged" : "whole tag only");
        // Encoded without ID3v2 or ID3v1, so that the tag built by hand below is the only one in
        // the file. The title "T" that tone passes is not stored either.
        const auto bare =
            tone("bare.mp3", {"-c:a", "libmp3lame", "-id3v2_version", "0", "-write_id3v1", "0"});
        // JPEG-like bytes full of 0xFF pairs, which unsynchronisation stuffs.
        std::string jpeg = "\xFF\xD8\xFF\xE0";
        // Of the 64 pairs 22 are FF E1 and 42 are FF 00; each gains a byte when stuffed, as does
        // the FF E0 at the start, so 134 bytes become 199. The FF 00 pairs are the telling ones: a
        // reader that undid the stuffing twice, once for the tag and once for the frame, would
        // lose 42 real zero bytes.
        for (int i = 0; i < 64; ++i)
            jpeg += (i % 3 == 0) ? std::string("\xFF\xE1", 2) : std::string("\xFF\x00", 2);
        jpeg += "\xFF\xD9";
        // An APIC body: text encoding 0, the MIME type with its NUL, picture type 3 (front cover),
        // an empty description with its NUL, then the image. The length 14 keeps the leading NUL
        // from ending the string.
        const std::string apic = std::string("\x00image/jpeg\x00\x03\x00", 14) + jpeg;
        // The 64 zero bytes are padding and count towards the tag size: 14 for TIT2, 223 for APIC
        // and 64 make 301.
        const std::string body = frame("TIT2", std::string("\x03Old", 4), frame_flags) +
                                 frame("APIC", apic, frame_flags) + std::string(64, '\0');
        const auto p = dir / (frame_flags ? "unsync-f.mp3" : "unsync-w.mp3");
        // The tag header is "ID3", version 4.0, flags 0x80 (the whole tag is unsynchronised) and
        // the size of the body without these 10 header bytes.
        spit(p, std::string("ID3\x04\x00\x80", 6) + syncsafe(body.size()) + body + slurp(bare));
        const auto hash = decode_hash(p);
        const TagEdit e[] = {[] {
            TagEdit t;
            t.field.kind = TagFieldKind::Title;
            t.value = "New";
            return t;
        }()};
        const auto r = write_tags_atomic(p, e);
        ASSERT_TRUE(r) << r.error().message;
        const auto pics = read_pictures(p, WritableFormat::Mpeg);
        ASSERT_TRUE(pics);
        ASSERT_EQ(pics->size(), 1u);
        EXPECT_EQ((*pics)[0].data, jpeg);
        // mutagen reads the result as well, so an error shared by our own reader and writer would
        // not go unnoticed.
        const auto out = python(R"PY(
import sys
from mutagen.id3 import ID3
t = ID3(sys.argv[1]); print(t['TIT2'].text[0]); print(len(t.getall('APIC')[0].data))
)PY",
                                {p.string()});
        EXPECT_EQ(out, "New\n" + std::to_string(jpeg.size()) + "\n");
        EXPECT_EQ(decode_hash(p), hash);
    }
}

// A title-only write leaves an MP3's pictures as they were (type, description
// and bytes): no front cover appears from a picture of another type, and the
// cover editor shows each picture under its own slot. The tags are ID3v2.3,
// plain ID3v2.4, or ID3v2.4 unsynchronised as a whole, with or without each
// frame flagged too (picture bytes without 0xFF, so the stuffing leaves them
// alone).
TEST_F(TagPictures, ATitleWriteKeepsAnMp3sPicturesAsTheyAre) {
    enum class Tag { V23, V24, V24Unsync, V24UnsyncFlagged };
    struct Case {
        const char* name;
        Tag tag;
        // At most one picture per type in a case, so sorting by type alone settles the order of
        // the expected lists.
        std::vector<std::pair<int, char>> pictures;  // (type, fill), in frame order
    };
    const Case cases[] = {
        {"v2.3 back only", Tag::V23, {{4, 'b'}}},
        {"v2.4 back only", Tag::V24, {{4, 'b'}}},
        {"unsynchronised back only", Tag::V24Unsync, {{4, 'b'}}},
        {"v2.3 media and artist", Tag::V23, {{6, 'm'}, {8, 'a'}}},
        {"v2.4 back then other", Tag::V24, {{4, 'b'}, {0, 'o'}}},
        {"unsynchronised back then other", Tag::V24Unsync, {{4, 'b'}, {0, 'o'}}},
        {"unsynchronised other then front", Tag::V24Unsync, {{0, 'o'}, {3, 'f'}}},
        {"flagged back only", Tag::V24UnsyncFlagged, {{4, 'b'}}},
        {"flagged back then other", Tag::V24UnsyncFlagged, {{4, 'b'}, {0, 'o'}}},
        {"flagged other then front", Tag::V24UnsyncFlagged, {{0, 'o'}, {3, 'f'}}},
        {"flagged front and back", Tag::V24UnsyncFlagged, {{3, 'f'}, {4, 'b'}}},
        {"v2.3 front only", Tag::V23, {{3, 'f'}}},
        {"v2.4 front and back", Tag::V24, {{3, 'f'}, {4, 'b'}}},
        {"v2.4 none", Tag::V24, {}},
        {"v2.3 none", Tag::V23, {}},
    };
    // Takes the path, the ID3v2 minor version and type:fill pairs. The description encoding is 3
    // (UTF-8) for v2.4 but 1 (UTF-16) for v2.3, which has no UTF-8. Each description is the
    // picture's index, as in want_listed below.
    constexpr const char* kMutagen = R"PY(
import sys
from mutagen.id3 import ID3, APIC, TIT2
head = b'\x89PNG\r\n\x1a\n' + b'\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03\x08\x02\0\0\0'
t = ID3(); t.add(TIT2(encoding=3, text=['Old']))
for i, p in enumerate(sys.argv[3:]):
    ty, fill = p.split(':')
    t.add(APIC(encoding=3 if sys.argv[2] == '4' else 1, mime='image/png', type=int(ty), desc=str(i), data=head + fill.encode() * 40))
t.save(sys.argv[1], v2_version=int(sys.argv[2]))
)PY";
    constexpr const char* kList = R"PY(
import sys
from mutagen.id3 import ID3
t = ID3(sys.argv[1])
print(t["TIT2"].text[0], sorted((int(a.type), a.desc, a.data.hex()) for a in t.getall('APIC')))
)PY";
    const auto bare =
        tone("bare.mp3", {"-c:a", "libmp3lame", "-id3v2_version", "0", "-write_id3v1", "0"});
    // The expected slot of a picture type. Types 0 and 3 both fall through to Front, so "other
    // then front" expects two entries in that slot.
    auto slot_of = [](int type) {
        return type == 4 ? ArtSlot::Back
             : type == 6 ? ArtSlot::Media
             : type == 8 ? ArtSlot::Artist
                         : ArtSlot::Front;
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = dir / ("keep" + std::to_string(n++) + ".mp3");
        // The same pictures in three shapes: for pictures_of, for the mutagen listing and for the
        // slots. The first two are sorted before they are compared; want_slots stays in the order
        // of the case.
        std::vector<std::pair<int, std::string>> want;
        std::vector<std::tuple<int, std::string, std::string>> want_listed;
        std::vector<std::pair<ArtSlot, std::string>> want_slots;
        for (const auto& [type, fill] : c.pictures) {
            want.emplace_back(type, png(fill));
            // The description is the list's size before the new entry goes in: "0", then "1".
            want_listed.emplace_back(type, std::to_string(want_listed.size()), png(fill));
            want_slots.emplace_back(slot_of(type), png(fill));
        }
        // The unsynchronised tags are assembled by hand, which gives control over the flag on each
        // frame; mutagen writes the plain ones.
        if (c.tag == Tag::V24Unsync || c.tag == Tag::V24UnsyncFlagged) {
            const bool flagged = c.tag == Tag::V24UnsyncFlagged;
            std::string body = frame("TIT2", std::string("\x03Old", 4), flagged);
            for (const auto& [type, description, data] : want_listed)
                body += frame("APIC",
                              std::string("\x00image/png\x00", 11) + static_cast<char>(type) +
                                  description + std::string(1, '\0') + data,
                              flagged);
            body += std::string(64, '\0');
            spit(p, std::string("ID3\x04\x00\x80", 6) + syncsafe(body.size()) + body + slurp(bare));
        } else {
            spit(p, slurp(bare));
            std::vector<std::string> args = {p.string(), c.tag == Tag::V23 ? "3" : "4"};
            for (const auto& [type, fill] : c.pictures)
                args.push_back(std::to_string(type) + ":" + fill);
            ASSERT_TRUE(python(kMutagen, args));
        }
        // Read before the title write, so this checks how the tag as built is shown, apart from
        // what the write does to it.
        const auto slots = read_slot_pictures(p);
        ASSERT_TRUE(slots) << slots.error().message;
        std::vector<std::pair<ArtSlot, std::string>> got_slots;
        for (const auto& s : *slots) got_slots.emplace_back(s.slot, s.data);
        EXPECT_EQ(got_slots, want_slots) << "each picture under its own slot";

        const TagEdit title[] = {[] {
            TagEdit t;
            t.field.kind = TagFieldKind::Title;
            t.value = "New";
            return t;
        }()};
        const auto r = write_tags_atomic(p, title);
        ASSERT_TRUE(r) << r.error().message;
        // pictures_of and the Python listing both sort their results, so the expected lists have
        // to be sorted the same way.
        std::sort(want.begin(), want.end());
        std::sort(want_listed.begin(), want_listed.end());
        // Rebuilds the text Python prints for the title and its list of tuples. A lone back cover
        // gives "New [(4, '0', '8950...')]", and a case without pictures gives "New []".
        std::string listed = "New [";
        for (const auto& [type, description, data] : want_listed) {
            std::string hex;
            // The unsigned type matters: 0x89 in a signed char is negative, and the shift would
            // then give a negative index into the digits.
            for (unsigned char b : data) {
                hex += "0123456789abcdef"[b >> 4];
                hex += "0123456789abcdef"[b & 15];
            }
            if (listed.back() != '[') listed += ", ";
            listed += "(" + std::to_string(type) + ", '" + description + "', '" + hex + "')";
        }
        EXPECT_EQ(python(kList, {p.string()}), listed + "]\n");
        EXPECT_EQ(pictures_of(p), want);
    }
}

TEST_F(TagPictures, UnknownEditsOnMp3Frames) {
    const auto p = tone("u.mp3", {"-c:a", "libmp3lame"});
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.id3 import ID3, PRIV, TXXX
t = ID3(sys.argv[1])
t.add(PRIV(owner='com.example', data=b'xyz'))
t.add(TXXX(encoding=3, desc='OLD_NOTE', text=['o']))
t.save()
)PY",
                       {p.string()}));
    // Builds an edit addressed by a raw key; std::nullopt removes the entry and a string sets it.
    auto unknown = [](std::string key, std::optional<std::string> v) {
        TagEdit t;
        t.field.kind = TagFieldKind::Unknown;
        t.field.key = std::move(key);
        t.value = std::move(v);
        return t;
    };
    // Three forms of key: a PRIV frame by its owner, a TXXX frame by its description alone, and a
    // plain frame ID that has to be created.
    const TagEdit edits[] = {unknown("PRIV:com.example", std::nullopt),
                             unknown("OLD_NOTE", std::nullopt), unknown("TKEY", "5A")};
    const auto r = write_tags_atomic(p, edits);
    ASSERT_TRUE(r) << r.error().message;
    // mutagen's keys carry more than the frame ID, such as "TXXX:OLD_NOTE", so the script filters
    // on the first four characters. That also leaves out the title and other frames this test does
    // not touch.
    const auto out = python(R"PY(
import sys
from mutagen.id3 import ID3
t = ID3(sys.argv[1]); print(sorted(k for k in t.keys() if k[:4] in ('PRIV', 'TXXX', 'TKEY')))
)PY",
                            {p.string()});
    EXPECT_EQ(out, "['TKEY']\n");
}

}  // namespace
}  // namespace zyv::library
