// Real files made by the encoders: what the tag read, the writable probe
// and the field listings make of them.

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "library/genre/genre_split.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/tags/listings.h"
#include "library/tags/read_track.h"
#include "library/tags/writable.h"
#include "tag_fixtures.h"

namespace zyv::library {
namespace {

using namespace tag_testing;
using Meta = std::vector<std::pair<std::string, std::string>>;

// Makes its input files anew for each test, so a test may rewrite or damage them freely.
class TagFilesReal : public ::testing::Test {
protected:
    library::testing_support::TempDir dir;
    // Encodes a short tone with the given tags. The arguments in extra go on to the encoder and
    // pick the codec or container options; the file name gives the extension.
    std::filesystem::path tone(const std::string& name, Meta meta = {},
                               std::vector<std::string> extra = {}) {
        const auto p = dir / name;
        // EXPECT is used because the fatal ASSERT form cannot stand in a function that returns a
        // value. A failed encode therefore lets the test go on, and the reads after it fail too.
        EXPECT_TRUE(make_tone(p, std::move(meta), std::move(extra))) << name;
        return p;
    }
};

// There is no album artist on purpose, and genre, date and track have to be taken apart:
// "Rock;Pop" is two genres, the date holds more than a year and "7/12" carries a total.
const Meta kTags = {{"title", "Song"},     {"artist", "Band"},     {"album", "Record"},
                    {"genre", "Rock;Pop"}, {"date", "1999-05-01"}, {"track", "7/12"},
                    {"disc", "2"}};

TEST_F(TagFilesReal, EveryFormatReadsIntoARow) {
    // The switch is not an argument of the read, so it is set first; otherwise the genre expected
    // below would depend on what ran before.
    set_split_genre_compounds(false);
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        const char* codec;
        bool tags;
    } cases[] = {
        {"a.mp3", {"-c:a", "libmp3lame"}, "mp3", true},
        {"a.flac", {}, "flac", true},
        {"a.m4a", {"-c:a", "aac"}, "m4a", true},
        {"a.opus", {"-c:a", "libopus"}, "opus", true},
        {"a.ogg", {"-c:a", "libvorbis"}, "vorbis", true},
        {"a.wav", {}, "wav", false},
        {"a.aiff", {}, "aiff", false},
    };
    for (const auto& c : cases) {
        const auto p = tone(c.name, kTags, c.extra);
        const auto row = read_track_tags(p);
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(row->codec, c.codec) << c.name;
        // The tolerance lets through 420 to 580 ms, since lossy encoders work in whole frames and
        // add padding.
        EXPECT_NEAR(row->duration_ms, 500, 80) << c.name;
        // Opus is expected at 48000, the rate it decodes at, whatever the input had. The codec is
        // wrapped in a string because comparing two char pointers would compare addresses.
        EXPECT_EQ(row->sample_rate, std::string(c.codec) == "opus" ? 48000u : 44100u) << c.name;
        EXPECT_GT(row->bitrate, 0) << c.name;
        // For WAV and AIFF only the stream values are checked here; AIFF text chunks have their
        // own test.
        if (!c.tags) continue;
        EXPECT_EQ(row->title, "Song") << c.name;
        EXPECT_EQ(row->artist, "Band") << c.name;
        // The files carry no album artist, so the artist stands in for it.
        EXPECT_EQ(row->album_artist, "Band") << c.name;
        EXPECT_EQ(row->album, "Record") << c.name;
        // The stored "Rock;Pop" comes back with a space after the separator, the form in which the
        // row holds several genres.
        EXPECT_EQ(row->genre, "Rock; Pop") << c.name;
        EXPECT_EQ(row->year, 1999) << c.name;
        // Only the part before the slash is the number: "7/12" gives 7.
        EXPECT_EQ(row->track_no, 7) << c.name;
        EXPECT_EQ(row->disc_no, 2) << c.name;
    }
}

TEST_F(TagFilesReal, AdtsAndAiffTextChunks) {
    // ADTS streams and AIFF text chunks are read by our own layer.
    const auto aac =
        tone("a.aac", {{"title", "Raw"}}, {"-c:a", "aac", "-f", "adts", "-write_id3v2", "1"});
    const auto row = read_track_tags(aac);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->codec, "aac");
    EXPECT_EQ(row->title, "Raw");
    EXPECT_EQ(row->sample_rate, 44100u);
    EXPECT_NEAR(row->duration_ms, 500, 80);
    EXPECT_GT(row->bitrate, 0);

    const auto aiff = tone("t.aiff");
    // The script appends two text chunks. "Chunk Title" has 11 bytes and gets a pad byte, while
    // its size field still says 11; "Chunk Artist" has 12 and needs none. The size at offset 4 is
    // then set to the file length minus 8, or the new chunks would lie outside the form.
    ASSERT_TRUE(python(R"PY(
import struct, sys
path = sys.argv[1]
d = bytearray(open(path, 'rb').read())
for cid, text in ((b'NAME', b'Chunk Title'), (b'AUTH', b'Chunk Artist')):
    body = text + (b'\0' if len(text) % 2 else b'')
    d += cid + struct.pack('>I', len(text)) + body
d[4:8] = struct.pack('>I', len(d) - 8)
open(path, 'wb').write(d)
)PY",
                       {aiff.string()}));
    const auto ar = read_track_tags(aiff);
    ASSERT_TRUE(ar);
    EXPECT_EQ(ar->codec, "aiff");
    EXPECT_EQ(ar->title, "Chunk Title");
    EXPECT_EQ(ar->artist, "Chunk Artist");
    EXPECT_EQ(ar->bit_depth, 16);
}

TEST_F(TagFilesReal, ContentDecidesNotTheExtension) {
    const auto flac = tone("real.flac", {{"title", "T"}});
    // The copy keeps the FLAC bytes under an .mp3 name, so a read that trusted the extension would
    // report the wrong codec.
    const auto renamed = dir / "song.mp3";
    std::filesystem::copy_file(flac, renamed);
    const auto row = read_track_tags(renamed);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->codec, "flac");

    spit(dir / "empty.mp3", "");
    spit(dir / "text.mp3", "this is not audio at all, only text\n");
    EXPECT_FALSE(read_track_tags(dir / "empty.mp3"));
    EXPECT_FALSE(read_track_tags(dir / "text.mp3"));
    // Thirty bytes keep the FLAC signature but end inside the stream info block, which runs to
    // byte 42. A known signature alone must not produce a row.
    spit(dir / "cut.flac", slurp(flac).substr(0, 30));
    EXPECT_FALSE(read_track_tags(dir / "cut.flac"));
    // No file of this name is written: the row is made from the path alone, with the name before
    // the dot as title and the extension in lower case as codec.
    const ScannedTrack fallback = file_name_row(dir / "My Song.MP3");
    EXPECT_EQ(fallback.title, "My Song");
    EXPECT_EQ(fallback.codec, "mp3");
}

// The scan stores the status of the file it read: taken from the opened
// descriptor, for a file read as audio and for one that is not; a path that
// does not open says so, and its row is left to the caller.
TEST_F(TagFilesReal, ReadOpenedTrackTellsTheStatusOfTheFileItRead) {
    namespace fs = std::filesystem;
    const auto flac = tone("status.flac", {{"title", "T"}});
    spit(dir / "notes.mp3", "this is not audio at all, only text\n");
    // The file clock may count from another epoch than the system clock, so the Unix time has to
    // be converted before it can be set on a file.
    const auto at = fs::file_time_type::clock::from_sys(
        std::chrono::sys_seconds(std::chrono::seconds(1700000000)));
    fs::last_write_time(flac, at);
    fs::last_write_time(dir / "notes.mp3", at);
    struct Case {
        fs::path path;
        bool row;
        bool opened;
    } cases[] = {
        {flac, true, true},
        {dir / "notes.mp3", false, true},
        {dir / "gone.flac", false, false},
    };
    for (const auto& c : cases) {
        // The starting values are wrong for every case: opened has to become false for the missing
        // file, and size and mtime have to be overwritten for the other two. A call that left the
        // struct alone would fail.
        OpenedFile file{true, -1, -1};
        const auto row = read_opened_track(c.path, file);
        EXPECT_EQ(row.has_value(), c.row) << c.path;
        EXPECT_EQ(file.opened, c.opened) << c.path;
        // Without an opened file there is no status to compare, and fs::file_size would throw on
        // the missing path.
        if (!c.opened) continue;
        EXPECT_EQ(file.size, static_cast<std::int64_t>(fs::file_size(c.path))) << c.path;
        EXPECT_EQ(file.mtime, 1700000000) << c.path;
        if (row) {
            EXPECT_EQ(row->title, "T");
        }
    }
}

TEST_F(TagFilesReal, UntaggedMpegAndLayerTwo) {
    // Switches off the Xing header and both ID3 tags, so the length and codec can only come from
    // the audio frames and the title only from the file name.
    const auto p = tone(
        "bare.mp3", {},
        {"-c:a", "libmp3lame", "-write_xing", "0", "-id3v2_version", "0", "-write_id3v1", "0"});
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "bare");
    EXPECT_EQ(row->artist, "");
    // The album artist falls back to the artist, which is empty as well, so it stays empty instead
    // of getting a placeholder.
    EXPECT_EQ(row->album_artist, "");
    EXPECT_EQ(row->codec, "mp3");
    const auto mp2 = tone("song.mp2", {}, {"-c:a", "mp2"});
    const auto r2 = read_track_tags(mp2);
    ASSERT_TRUE(r2);
    // Layer II audio shares the codec name "mp3"; there is no separate name for it in the row.
    EXPECT_EQ(r2->codec, "mp3");
}

TEST_F(TagFilesReal, FragmentedMp4TakesItsFragmentDuration) {
    const auto p =
        tone("frag.m4a", {{"title", "F"}},
             {"-c:a", "aac", "-movflags", "+frag_keyframe+empty_moov+default_base_moof"});
    // The encoder declares no length at all; give the file the movie
    // extends header a live recorder would write (0.5 s in mvhd units).
    ASSERT_TRUE(python(R"PY(
import struct, sys
path = sys.argv[1]
d = bytearray(open(path, 'rb').read())
def find(b, s, e, t):
    while s + 8 <= e:
        size, typ = struct.unpack('>I4s', b[s:s+8])
        if typ == t: return s, size
        s += size
moov, moov_size = find(d, 0, len(d), b'moov')
mvhd, _ = find(d, moov + 8, moov + moov_size, b'mvhd')
timescale = struct.unpack('>I', d[mvhd + 8 + 12:mvhd + 8 + 16])[0]
mvex, mvex_size = find(d, moov + 8, moov + moov_size, b'mvex')
mehd = struct.pack('>I4sII', 16, b'mehd', 0, timescale // 2)
d[mvex + mvex_size:mvex + mvex_size] = mehd
d[mvex:mvex + 4] = struct.pack('>I', mvex_size + 16)
d[moov:moov + 4] = struct.pack('>I', moov_size + 16)
open(path, 'wb').write(d)
)PY",
                       {p.string()}));
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    // The inserted mehd box holds half the mvhd timescale: with a timescale of 1000 that would be
    // 500 units, or 500 ms. The script also enlarges mvex and moov by the 16 new bytes, since a
    // walk over the boxes would otherwise lose its place.
    EXPECT_EQ(row->duration_ms, 500u);
    EXPECT_EQ(row->codec, "m4a");
    // default_base_moof keeps offsets relative to each fragment: writable.
    EXPECT_TRUE(probe_writable(p));
}

// ID3v2 frames the encoders cannot write, added by mutagen.
constexpr const char* kId3Frames = R"PY(
import sys
from mutagen.id3 import ID3, POPM, TXXX, COMM, TPE2, TSOP, TRCK, TIT2
t = ID3(sys.argv[1])
t.delall('TRCK'); t.delall('TPE2')
t.add(TIT2(encoding=3, text=['  Spaced  ']))
t.add(TSOP(encoding=3, text=['Band, The']))
t.add(TRCK(encoding=3, text=['70000']))
t.add(COMM(encoding=3, lang='eng', desc='note', text=['described']))
t.add(COMM(encoding=3, lang='eng', desc='', text=['  plain  ']))
t.add(POPM(email='a@b', rating=196, count=3))
t.add(TXXX(encoding=3, desc='REPLAYGAIN_TRACK_GAIN', text=['-7.23 dB']))
t.add(TXXX(encoding=3, desc='REPLAYGAIN_TRACK_PEAK', text=['0']))
t.save(v2_version=int(sys.argv[2]))
)PY";

TEST_F(TagFilesReal, Id3v2FieldsRatingsAndGains) {
    // Both tag versions must give the same row, since the frames mean the same in each and differ
    // only in how they are stored.
    for (const char* version : {"3", "4"}) {
        const auto p = tone(std::string("id3v") + version + ".mp3", kTags, {"-c:a", "libmp3lame"});
        ASSERT_TRUE(python(kId3Frames, {p.string(), version})) << version;
        const auto row = read_track_tags(p);
        ASSERT_TRUE(row);
        // The title keeps its outer spaces, while the comment below is trimmed.
        EXPECT_EQ(row->title, "  Spaced  ");
        // The script removes TPE2, so the album artist comes from the artist; its sort form comes
        // from TSOP in the same way.
        EXPECT_EQ(row->album_artist, "Band");
        EXPECT_EQ(row->album_artist_sort, "Band, The");
        // The number is kept to 16 bits: 70000 minus 65536 is 4464.
        EXPECT_EQ(row->track_no, 4464);
        // The comment with the description "note" is passed over, although it was added first; the
        // one without a description is taken.
        EXPECT_EQ(row->comment, "plain");
        // Ratings in the row run to 100. The stored 196 of 255 gives 80, a step of the scale;
        // plain scaling would give about 77.
        EXPECT_EQ(row->rating, 80);
        ASSERT_TRUE(row->rg_track_gain);
        EXPECT_FLOAT_EQ(*row->rg_track_gain, -7.23f);
        // A peak of "0" is read as no peak, not as a value of zero.
        EXPECT_FALSE(row->rg_track_peak);
        EXPECT_EQ(row->year, 1999);
    }
}

// The user text frame "BPM" is the tempo item, read where the tempo frame
// gives none that passes: a frame id has four characters, "BPM" is a name.
TEST_F(TagFilesReal, Mp3UserTextBpmIsTheTempo) {
    struct Case {
        const char* frames;  // mutagen frames added, in order
        // Empty when no tempo may come out of the file.
        std::optional<float> bpm;
    };
    // 20 is a tempo that does not pass, 120 and 130 do. The second and third cases swap the order
    // of the frames to show that it does not matter. The last shows that the user text has to pass
    // the same check and that nothing is kept otherwise.
    const Case cases[] = {
        {"TXXX(encoding=3, desc='BPM', text=['120'])", 120.0f},
        {"TBPM(encoding=0, text=['20']), TXXX(encoding=3, desc='BPM', text=['120'])", 120.0f},
        {"TXXX(encoding=1, desc='BPM', text=['120']), TBPM(encoding=0, text=['20'])", 120.0f},
        {"TBPM(encoding=0, text=['130']), TXXX(encoding=3, desc='BPM', text=['120'])", 130.0f},
        {"TXXX(encoding=3, desc='BPM', text=['20'])", std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const char* version : {"3", "4"}) {
            // The counter gives each of the ten files its own name, so no run can see tags left by
            // the one before.
            const auto p = tone("bpm" + std::to_string(n++) + ".mp3", {{"title", "T"}},
                                {"-c:a", "libmp3lame"});
            // The frames text is pasted into a Python list, which is why several frames in a case
            // are separated by commas.
            ASSERT_TRUE(python(std::string(R"PY(
import sys
from mutagen.id3 import ID3, TBPM, TXXX
t = ID3(sys.argv[1])
for f in [)PY") + c.frames + R"PY(]: t.add(f)
t.save(v2_version=int(sys.argv[2]))
)PY",
                               {p.string(), version}))
                << c.frames;
            const auto row = read_track_tags(p);
            ASSERT_TRUE(row) << c.frames;
            EXPECT_EQ(row->bpm, c.bpm) << c.frames << " v2." << version;
        }
    }
}

TEST_F(TagFilesReal, GainsFromTheApeTagAfterAnId3v2WithoutThem) {
    const auto p = tone("ape.mp3", {{"title", "T"}}, {"-c:a", "libmp3lame"});
    // The encoder's ID3v2 tag stays as it is and holds no gain, so the value can only come from
    // the APE tag added here.
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.apev2 import APEv2
a = APEv2(); a['REPLAYGAIN_ALBUM_GAIN'] = '-3.00 dB'; a.save(sys.argv[1])
)PY",
                       {p.string()}));
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->rg_album_gain);
    EXPECT_FLOAT_EQ(*row->rg_album_gain, -3.0f);
}

TEST_F(TagFilesReal, OpusR128AndVorbisIgnoresIt) {
    const auto opus =
        tone("r.opus", {{"R128_TRACK_GAIN", "-1280"}, {"REPLAYGAIN_TRACK_PEAK", "0.5"}},
             {"-c:a", "libopus"});
    const auto row = read_track_tags(opus);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->rg_track_gain);
    // R128 gains are stored in 1/256 dB, so -1280 is -5 dB. Adding 5 dB moves the value from the
    // R128 reference level to the ReplayGain one, which gives 0.
    EXPECT_FLOAT_EQ(*row->rg_track_gain, 0.0f);
    EXPECT_FALSE(row->rg_track_peak);  // R128 replaces the ReplayGain values whole
    const auto both =
        tone("b.opus", {{"R128_TRACK_GAIN", "-1280"}, {"REPLAYGAIN_ALBUM_GAIN", "-2.00 dB"}},
             {"-c:a", "libopus"});
    const auto r2 = read_track_tags(both);
    ASSERT_TRUE(r2);
    // One ReplayGain gain keeps the R128 values out, even though it is for the album and the track
    // is left without any. In the first file a ReplayGain peak alone did not do that.
    EXPECT_FALSE(r2->rg_track_gain);
    const auto ogg =
        tone("r.ogg", {{"R128_TRACK_GAIN", "-1280"}, {"RATING", "5"}}, {"-c:a", "libvorbis"});
    const auto r3 = read_track_tags(ogg);
    ASSERT_TRUE(r3);
    // R128 tags belong to Opus; in a Vorbis file the same comment gives no gain.
    EXPECT_FALSE(r3->rg_track_gain);
    // The bare RATING of 5 gives no rating in this file.
    EXPECT_EQ(r3->rating, 0);
}

TEST_F(TagFilesReal, FlacRatingCommentsInStoredOrder) {
    // Starts from a tone without tags of ours, so that metaflac alone decides which rating comes
    // first.
    const auto p = tone("r.flac");
    // metaflac keeps the order given: the first parsable RATING wins.
    ASSERT_TRUE(run({"metaflac", "--set-tag=RATING:zed=2", "--set-tag=RATING=5",
                     "--set-tag=TITLE=x", p.string()}));
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    // Two of five stars make 40. The value comes from RATING:zed, stored ahead of the other
    // comment.
    EXPECT_EQ(row->rating, 40);
}

TEST_F(TagFilesReal, OpusRatingCommentsInStoredOrder) {
    // opusenc takes a WAV as input and keeps the order of its comment arguments, which this test
    // relies on.
    const auto wav = tone("src.wav");
    const auto p = dir / "o.opus";
    ASSERT_TRUE(run({"opusenc", "--quiet", "--comment", "RATING:zed=2", "--comment", "RATING=5",
                     "--comment", "R128_TRACK_GAIN=512", wav.string(), p.string()}));
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rating, 40);
    ASSERT_TRUE(row->rg_track_gain);
    // 512 / 256 is 2 dB, and the shift of 5 dB between the reference levels makes it 7.
    EXPECT_FLOAT_EQ(*row->rg_track_gain, 7.0f);
}

TEST_F(TagFilesReal, Mp4CustomItemsInStoredOrder) {
    const auto p = tone("order.m4a", {}, {"-c:a", "aac"});
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.mp4 import MP4, MP4FreeForm
m = MP4(sys.argv[1])
m['----:org.example:B'] = [MP4FreeForm(b'second in key order')]
m['----:com.apple.iTunes:A'] = [MP4FreeForm(b'first in key order')]
m.save()
# Store org.example:B first: the same children, so the list keeps its size.
import struct
d = bytearray(open(sys.argv[1], 'rb').read())
i = d.find(b'ilst') - 4
end = i + struct.unpack('>I', d[i:i+4])[0]
kids, p = [], i + 8
while p < end:
    n = struct.unpack('>I', d[p:p+4])[0]; kids.append(bytes(d[p:p+n])); p += n
kids.sort(key=lambda k: b'org.example' not in k)
d[i+8:end] = b''.join(kids)
open(sys.argv[1], 'wb').write(d)
)PY",
                       {p.string()}));
    // The script has swapped the two atoms by now, so stored order and key order disagree and only
    // a listing that follows the file can pass.
    const auto fields = read_tag_fields(p);
    ASSERT_TRUE(fields);
    std::vector<std::string> keys;
    for (const auto& [f, v] : *fields)
        if (f.kind == TagFieldKind::Custom) keys.push_back(f.key);
    // The key drops the com.apple.iTunes prefix and keeps any other one, so "A" stands alone while
    // "org.example:B" is whole.
    EXPECT_EQ(keys, (std::vector<std::string>{"org.example:B", "A"}));
}

TEST_F(TagFilesReal, WritableProbeRefusals) {
    const auto opus = tone("a.opus", {}, {"-c:a", "libopus"});
    const auto wav = tone("a.wav");
    EXPECT_EQ(probe_writable(opus).error().message, "writing Opus tags is not supported yet");
    EXPECT_EQ(probe_writable(wav).error().message, "writing Wav tags is not supported yet");
    // Being readable and being writable are separate questions: this Opus file has no parse
    // problem and is refused above all the same.
    EXPECT_EQ(tag_parse_problem(opus), std::nullopt);
    spit(dir / "text.mp3", "plain text, no audio\n");
    // Where the content tells nothing, the extension decides, so plain text named .mp3 passes the
    // probe. Only tag_parse_problem finds out that it is no audio.
    EXPECT_EQ(*probe_writable(dir / "text.mp3"), WritableFormat::Mpeg);
    const auto problem = tag_parse_problem(dir / "text.mp3");
    ASSERT_TRUE(problem);
    // A result of 0 from rfind with start 0 means that the message begins with the prefix; the
    // rest is left open.
    EXPECT_EQ(problem->rfind("parse: ", 0), 0u);
    spit(dir / "x.unknown", "nothing");
    EXPECT_EQ(probe_writable(dir / "x.unknown").error().message,
              "unrecognized format: " + (dir / "x.unknown").string());
    EXPECT_EQ(probe_writable(dir / "gone.flac").error().message.rfind("open: ", 0), 0u);
    // The sidx box at the front is what makes this file a refusal, as it holds positions that a
    // larger tag would shift.
    const auto sidx =
        tone("dash.mp4", {}, {"-c:a", "aac", "-movflags", "+frag_keyframe+empty_moov+global_sidx"});
    EXPECT_EQ(probe_writable(sidx).error().message,
              "writing tags into a fragmented MP4 with absolute offsets is not supported: " +
                  sidx.string());
    // These are the options of the fragment test without default_base_moof, so the fragments use
    // absolute offsets and a tag that changes size would break them.
    const auto absolute =
        tone("abs.mp4", {}, {"-c:a", "aac", "-movflags", "+frag_keyframe+empty_moov"});
    EXPECT_FALSE(probe_writable(absolute));
    EXPECT_TRUE(probe_writable(tone("plain.m4a", {}, {"-c:a", "aac"})));
}

TEST_F(TagFilesReal, FlacFieldListingAndNamedFields) {
    set_split_genre_compounds(false);
    const auto p = tone("l.flac");
    // Clears all tags first, so the exact lists below hold only what is set here. GENRE and
    // CATALOG come twice to show how repeats are treated, and two rating comments compete.
    ASSERT_TRUE(
        run({"metaflac", "--remove-all-tags", "--set-tag=TITLE=A", "--set-tag=GENRE=Rock;Pop",
             "--set-tag=GENRE=Jazz", "--set-tag=MOOD=calm", "--set-tag=CATALOGID=x1",
             "--set-tag=FMPS_RATING=0.8", "--set-tag=RATING:user=4", "--set-tag=CATALOG=y1",
             "--set-tag=CATALOG=y2", "--set-tag=REPLAYGAIN_TRACK_GAIN=-6.00 dB", p.string()}));
    const auto fields = read_tag_fields(p);
    ASSERT_TRUE(fields) << fields.error().message;
    std::vector<std::string> got;
    for (const auto& [f, v] : *fields)
        got.push_back(std::to_string(static_cast<int>(f.kind)) + ":" + f.key + "=" + v);
    // The number before the colon is the TagFieldKind value, so reordering that enum changes this
    // list. Both genre comments merge into one entry, while the two CATALOG values stay separate.
    // MOOD and the gain are left out. The rating comes last on a scale of ten: 0.8 gives 8.
    EXPECT_EQ(got, (std::vector<std::string>{"0:=A", "4:=Rock; Pop; Jazz", "17:CATALOGID=x1",
                                             "17:CATALOG=y1", "17:CATALOG=y2", "15:=8"}));
    const auto named = read_named_fields(p);
    ASSERT_TRUE(named);
    // The named listing drops title, genre, ratings and gain, and has one entry per name: the two
    // CATALOG values are joined as "y1; y2" instead of listed twice.
    ASSERT_EQ(named->size(), 3u);
    EXPECT_EQ((*named)[0], (std::pair<std::string, std::optional<std::string>>{"MOOD", "calm"}));
    EXPECT_EQ((*named)[1].first, "CATALOGID");
    EXPECT_EQ((*named)[2],
              (std::pair<std::string, std::optional<std::string>>{"CATALOG", "y1; y2"}));
}

TEST_F(TagFilesReal, Mp3ListingKeepsUserTextFrames) {
    const auto p = tone("l.mp3", {{"title", "T"}}, {"-c:a", "libmp3lame"});
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.id3 import ID3, TXXX, UFID, PRIV, POPM
t = ID3(sys.argv[1])
t.add(TXXX(encoding=3, desc='REPLAYGAIN_TRACK_GAIN', text=['-6.00 dB']))
t.add(TXXX(encoding=3, desc='ZYV_ACOUSTIC:dsp-timbre-1', text=['v1']))
t.add(TXXX(encoding=3, desc='MY_NOTE', text=['n']))
t.add(UFID(owner='abc', data=b'123'))
t.add(PRIV(owner='com.example', data=b'xyz'))
t.add(POPM(email='', rating=255, count=0))
t.save()
)PY",
                       {p.string()}));
    const auto fields = read_tag_fields(p);
    ASSERT_TRUE(fields);
    std::vector<std::string> custom;
    for (const auto& [f, v] : *fields)
        if (f.kind == TagFieldKind::Custom) custom.push_back(f.key + "=" + v);
    // In an MP3 the gain does appear among the custom fields, unlike in the FLAC listing.
    EXPECT_NE(std::find(custom.begin(), custom.end(), "REPLAYGAIN_TRACK_GAIN=-6.00 dB"),
              custom.end());
    EXPECT_NE(std::find(custom.begin(), custom.end(), "MY_NOTE=n"), custom.end());
    // Entries with the ZYV_ACOUSTIC prefix are kept out of the listing altogether, whatever
    // follows the prefix.
    for (const auto& c : custom) EXPECT_EQ(c.find("ZYV_ACOUSTIC"), std::string::npos);
    EXPECT_EQ(fields->back().first.kind, TagFieldKind::Rating);
    // The highest stored rating, 255, is listed as 10; the row of the same file would use a scale
    // of 100.
    EXPECT_EQ(fields->back().second, "10");
    const auto named = read_named_fields(p);
    ASSERT_TRUE(named);
    // The flags gather over the whole list, so the order of the entries does not matter. UFID and
    // PRIV hold binary data: they are listed under their owner and must have no value.
    bool ufid = false, priv = false, note = false;
    for (const auto& [k, v] : *named) {
        ufid = ufid || (k == "UFID:abc" && !v);
        priv = priv || (k == "PRIV:com.example" && !v);
        note = note || (k == "MY_NOTE" && v == "n");
        // The gain that the field listing shows is withheld from this one.
        EXPECT_NE(k, "REPLAYGAIN_TRACK_GAIN");
    }
    EXPECT_TRUE(ufid && priv && note);
}

TEST_F(TagFilesReal, Mp4ListingKeysAndValues) {
    const auto p = tone("l.m4a", {{"title", "T"}}, {"-c:a", "aac"});
    // The same name LABEL is stored under two prefixes, and one of them holds two values, so that
    // neither may swallow the other.
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.mp4 import MP4, MP4FreeForm
m = MP4(sys.argv[1])
m['----:com.apple.iTunes:LABEL'] = [MP4FreeForm(b'A'), MP4FreeForm(b'B')]
m['----:org.example:LABEL'] = [MP4FreeForm(b'C')]
m['----:com.apple.iTunes:FMPS_Rating'] = [MP4FreeForm(b'0.6')]
m.save()
)PY",
                       {p.string()}));
    const auto fields = read_tag_fields(p);
    ASSERT_TRUE(fields) << fields.error().message;
    std::vector<std::string> custom;
    for (const auto& [f, v] : *fields)
        if (f.kind == TagFieldKind::Custom) custom.push_back(f.key + "=" + v);
    EXPECT_NE(std::find(custom.begin(), custom.end(), "LABEL=A"), custom.end());
    // Two values in one atom become two entries here, whereas the named listing below joins them
    // as "A; B".
    EXPECT_NE(std::find(custom.begin(), custom.end(), "LABEL=B"), custom.end());
    EXPECT_NE(std::find(custom.begin(), custom.end(), "org.example:LABEL=C"), custom.end());
    // The rating comes last again: 0.6 is listed as 6 of ten.
    EXPECT_EQ(fields->back().second, "6");
    const auto named = read_named_fields(p);
    ASSERT_TRUE(named);
    bool label = false;
    for (const auto& [k, v] : *named) label = label || (k == "LABEL" && v == "A; B");
    EXPECT_TRUE(label);
}

// A track or disc total lives in the number's own frame or atom; listing it
// as another tag would let a remove or replace of it rewrite the number.
TEST_F(TagFilesReal, TotalsStayWithTheirNumbers) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        // Frame or atom names that hold number and total together and so must not turn up in the
        // named listing.
        std::vector<std::string> shared;
    };
    const Case cases[] = {
        {"n.m4a", {"-c:a", "aac"}, {"trkn", "disk"}},
        {"n.mp3", {"-c:a", "libmp3lame"}, {"TRCK", "TPOS"}},
    };
    for (const auto& c : cases) {
        const auto p = tone(c.name, {{"title", "T"}, {"track", "2/8"}, {"disc", "1/2"}}, c.extra);
        const auto fields = read_tag_fields(p);
        ASSERT_TRUE(fields) << c.name;
        bool track = false;
        // The listed value has to be "2" exactly; "2/8" would show that the total had leaked into
        // the number.
        for (const auto& [f, v] : *fields)
            track = track || (f.kind == TagFieldKind::TrackNo && v == "2");
        EXPECT_TRUE(track) << c.name;
        const auto named = read_named_fields(p);
        ASSERT_TRUE(named) << c.name;
        for (const auto& [k, v] : *named)
            for (const auto& s : c.shared) EXPECT_NE(k, s) << c.name << " " << v.value_or("");
    }
}

// Free-form atoms holding big-endian integers (signed 21, unsigned 22) are
// listed as decimal text; a length no integer has lists without a value.
TEST_F(TagFilesReal, Mp4FreeFormIntegersListAsDecimalText) {
    const auto p = tone("int.m4a", {{"title", "T"}}, {"-c:a", "aac"});
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.mp4 import MP4, MP4FreeForm
m = MP4(sys.argv[1])
for name, data, kind in [('S1', b'\x05', 21), ('S4', b'\xff\xff\xff\xfb', 21),
                         ('S8', b'\xff' * 7 + b'\xfe', 21), ('N1', b'\xfb', 21),
                         ('U2', b'\x00\x05', 22), ('U4', b'\xff\xff\xff\xff', 22),
                         ('U8', b'\xff' * 8, 22),
                         ('B5', b'\x00' * 5, 21)]:
    m['----:com.apple.iTunes:' + name] = [MP4FreeForm(data, dataformat=kind)]
m.save()
)PY",
                       {p.string()}));
    const auto named = read_named_fields(p);
    ASSERT_TRUE(named) << named.error().message;
    std::map<std::string, std::optional<std::string>> got;
    for (const auto& [k, v] : *named) got[k] = v;
    // The width decides the sign: FF FF FF FB is -5 as four signed bytes, but would be 4294967291
    // unsigned. U8 is the largest unsigned 64-bit number and would come out as -1 if it passed
    // through a signed type.
    const std::map<std::string, std::optional<std::string>> want = {
        {"S1", "5"},
        {"S4", "-5"},
        {"S8", "-2"},
        {"N1", "-5"},
        {"U2", "5"},
        {"U4", "4294967295"},
        {"U8", "18446744073709551615"},
        {"B5", std::nullopt},  // five bytes: no integer
    };
    for (const auto& [k, v] : want) {
        // The check for the key has to come first: got[k] creates an empty entry for a missing
        // key, and B5, which expects no value, would then pass without having been listed.
        ASSERT_TRUE(got.contains(k)) << k;
        EXPECT_EQ(got[k], v) << k;
    }
    // A write of another field leaves them as they were stored.
    TagEdit title;
    title.field.kind = TagFieldKind::Title;
    title.value = "New";
    // Changes only the title, so every difference found below would be a side effect of rewriting
    // the tag.
    ASSERT_TRUE(write_tags_atomic(p, std::span(&title, 1)));
    // Compares type number and raw bytes, not the listed text, so an integer written back as
    // decimal text would be caught. The slice at 22 cuts off "----:com.apple.iTunes:", which has
    // 22 characters.
    EXPECT_EQ(python(R"PY(
import sys
from mutagen.mp4 import MP4
t = MP4(sys.argv[1]).tags
print(' '.join('%s:%d:%s' % (k[22:], v.dataformat, bytes(v).hex()) for k in sorted(t) if k.startswith('----') for v in t[k]))
)PY",
                     {p.string()}),
              "B5:21:0000000000 N1:21:fb S1:21:05 S4:21:fffffffb S8:21:fffffffffffffffe U2:22:0005 "
              "U4:22:ffffffff U8:22:ffffffffffffffff\n");
}

// Free-form text may be stored as UTF-16 (data type 2): it is text like
// UTF-8 text, for the rating and for every other field.
TEST_F(TagFilesReal, Mp4Utf16FreeFormAtomsAreText) {
    const auto p = tone("u16.m4a", {{"title", "T"}}, {"-c:a", "aac"});
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.mp4 import MP4, MP4FreeForm, AtomDataType
m = MP4(sys.argv[1])
u16 = lambda t: MP4FreeForm(t.encode('utf-16-be'), dataformat=AtomDataType.UTF16)
m['----:com.apple.iTunes:FMPS_Rating'] = [u16('0.8')]
m['----:com.apple.iTunes:LABEL'] = [u16('W\u00f6rter \U0001F3B5')]
m.save()
)PY",
                       {p.string()}));
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    // The text "0.8" becomes 80 in the row. Read as single bytes it would have a zero before each
    // character and would not parse as a number.
    EXPECT_EQ(row->rating, 80);
    const auto fields = read_tag_fields(p);
    ASSERT_TRUE(fields) << fields.error().message;
    std::vector<std::string> custom;
    for (const auto& [f, v] : *fields)
        if (f.kind == TagFieldKind::Custom) custom.push_back(f.key + "=" + v);
    // The second character lies beyond U+FFFF, so UTF-16 stores it as the pair D83C DFB5. Both
    // halves must be joined into one four-byte UTF-8 sequence; converting each by itself would
    // give invalid text.
    EXPECT_NE(std::find(custom.begin(), custom.end(), "LABEL=W\xC3\xB6rter \xF0\x9F\x8E\xB5"),
              custom.end());
}

}  // namespace
}  // namespace zyv::library
