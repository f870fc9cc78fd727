// The verified tag write on files made by the encoders, read back by
// mutagen and decoded by ffmpeg: fields, ratings, pictures, refusals,
// failures that leave the file untouched, links, concurrent writers and a
// writer killed in the middle.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "library/genre/genre_split.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/tags/listings.h"
#include "library/tags/read_track.h"
#include "support/comma_locale.h"
#include "tag_fixtures.h"

namespace zyv::library {
namespace {

using namespace tag_testing;

// Builds one edit. Leaving the value out asks for the field's removal. The key matters for the
// Custom and Unknown kinds, whose field is named by text; the other kinds leave it empty.
TagEdit edit(TagFieldKind kind, std::optional<std::string> value, std::string key = {}) {
    TagEdit e;
    e.field.kind = kind;
    e.field.key = std::move(key);
    e.value = std::move(value);
    return e;
}

// Prints "key=value" lines of a file's tags as mutagen reads them.
constexpr const char* kDump = R"PY(
import sys, mutagen
from mutagen.id3 import ID3
f = mutagen.File(sys.argv[1])
tags = f.tags
if tags is None:
    sys.exit(0)
if isinstance(tags, ID3):
    for fr in tags.values():
        if fr.FrameID == 'POPM': print('POPM=%d' % fr.rating)
        elif fr.FrameID == 'TXXX': print('TXXX:%s=%s' % (fr.desc, '|'.join(fr.text)))
        elif fr.FrameID == 'APIC': print('APIC:%d=%d' % (fr.type, len(fr.data)))
        elif fr.FrameID == 'PRIV': print('PRIV:%s' % fr.owner)
        elif hasattr(fr, 'text'): print('%s=%s' % (fr.FrameID, '|'.join(str(t) for t in fr.text)))
else:
    for k, vs in tags.items():
        for v in (vs if isinstance(vs, list) else [vs]):
            if isinstance(v, bytes): v = v.decode('utf-8', 'replace')
            print('%s=%s' % (k, v))
    if hasattr(f, 'pictures'):
        for p in f.pictures: print('PIC:%d=%d' % (p.type, len(p.data)))
)PY";

std::vector<std::string> dump(const std::filesystem::path& p) {
    std::vector<std::string> lines;
    const auto out = python(kDump, {p.string()});
    // An empty list from a failed script would satisfy the checks that a key is absent, so the
    // failure is recorded here.
    EXPECT_TRUE(out) << p;
    if (!out) return lines;
    std::size_t from = 0;
    while (from < out->size()) {
        const auto nl = out->find('\n', from);
        // Without a final newline the length computed here is huge, and substr cuts it to what is
        // left.
        lines.push_back(out->substr(from, nl - from));
        // Has to come before the step to the next line: npos + 1 wraps to 0 and the loop would
        // start over without end.
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    return lines;
}

// Compares whole lines with their case. Mutagen gives Vorbis keys in lower case, so FLAC tests
// look for "title=New", whatever the file's spelling.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Used mainly to show that a key is gone whatever its value. Searching backwards from position 0
// tests the start of the line alone.
bool has_prefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Googletest makes a new fixture object for each test, so every test gets its own directory and
// may reuse file names.
class TagWrite : public ::testing::Test {
protected:
    library::testing_support::TempDir dir;
    // Makes an encoded file in the test's directory; meta becomes its tags and extra goes to the
    // encoder, such as the codec. The check is non-fatal because a fatal one needs a function that
    // returns nothing.
    std::filesystem::path tone(const std::string& name,
                               std::vector<std::pair<std::string, std::string>> meta = {},
                               std::vector<std::string> extra = {}) {
        const auto p = dir / name;
        EXPECT_TRUE(make_tone(p, std::move(meta), std::move(extra))) << name;
        return p;
    }
    // The writer's working copy ends in .zyv-write and would lie in this directory. Tests call
    // this after success and after refusal alike, since neither may leave one behind.
    bool no_temp_left() const {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().native().ends_with(".zyv-write")) return false;
        return true;
    }
};

// A small PNG: enough header for the picture block's information.
std::string png_bytes(char fill) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length is given because the bytes contain zeros, which would otherwise end the string at
    // once. They are the 4-byte length, the chunk name and 13 bytes of header: 2 by 3 pixels, 8
    // bits, RGB. Filler follows, so this is data to store and not an image to decode.
    s += std::string("\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03\x08\x02\0\0\0", 21);
    s += std::string(40, fill);
    return s;
}

TEST_F(TagWrite, FlacTitleKeepsAudioBytes) {
    const auto p = tone("a.flac", {{"title", "Old"}, {"artist", "A"}});
    // Both the bytes and the hash of the decoded sound must be taken before the write, which
    // replaces the file under the same path.
    const auto before = slurp(p);
    const auto hash = decode_hash(p);
    const TagEdit edits[] = {edit(TagFieldKind::Title, "New"),
                             edit(TagFieldKind::Genre, "Rock;Pop;;Jazz")};
    const auto r = write_tags_atomic(p, edits);
    // The text after the check is evaluated only when the check fails, so error() is not called on
    // a good result.
    ASSERT_TRUE(r) << r.error().message;
    const auto lines = dump(p);
    EXPECT_TRUE(has(lines, "title=New"));
    EXPECT_TRUE(has(lines, "artist=A"));
    EXPECT_TRUE(has(lines, "genre=Rock"));
    EXPECT_TRUE(has(lines, "genre=Jazz"));
    // The flac tool checks the whole stream by itself, so a damaged block structure shows even if
    // mutagen can still read the tags.
    EXPECT_TRUE(run({"flac", "-s", "-t", p.string()}));
    EXPECT_EQ(decode_hash(p), hash);
    const auto after = slurp(p);
    // The frames after the metadata blocks are byte-identical.
    const std::size_t tail = 2000;
    EXPECT_EQ(before.substr(before.size() - tail), after.substr(after.size() - tail));
    EXPECT_TRUE(no_temp_left());
    // Reads the title with the library's own reader too, so that writer and reader agree with each
    // other and not just with mutagen.
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "New");
}

TEST_F(TagWrite, FlacCommentsKeepTheirOrderAndSpelling) {
    const auto p = tone("o.flac");
    // Starts from known comments in an order that is neither alphabetical nor by field, with mixed
    // case, so sorting or changing the spelling would show.
    ASSERT_TRUE(run({"metaflac", "--remove-all-tags", "--set-tag=Zeta=1", "--set-tag=TITLE=t",
                     "--set-tag=alpha=2", p.string()}));
    const TagEdit edits[] = {edit(TagFieldKind::Custom, "3", "Mid_Key")};
    ASSERT_TRUE(write_tags_atomic(p, edits));
    const auto out = run_capture({"metaflac", "--export-tags-to=-", p.string()});
    // Keys without an editor field keep their order and case, the new custom key goes behind them,
    // and TITLE, which has a field, comes last although it stood second.
    EXPECT_EQ(out, "Zeta=1\nalpha=2\nMid_Key=3\nTITLE=t\n");
}

TEST_F(TagWrite, EmptyListsRewriteTheSameFields) {
    const auto p = tone("e.flac", {{"title", "Same"}, {"genre", "Jazz"}});
    const auto hash = decode_hash(p);
    // No edits still means a full rewrite of the file, so this shows that the round trip itself
    // loses neither fields nor sound.
    ASSERT_TRUE(write_tags_atomic(p, {}, {}));
    const auto lines = dump(p);
    EXPECT_TRUE(has(lines, "title=Same"));
    EXPECT_TRUE(has(lines, "genre=Jazz"));
    EXPECT_EQ(decode_hash(p), hash);
    EXPECT_TRUE(run({"flac", "-s", "-t", p.string()}));
}

TEST_F(TagWrite, Mp3FieldsRatingGainsAndPictures) {
    // The genre below is cut at its comma only with this switch on, and an earlier test may have
    // left it off.
    set_split_genre_compounds(true);
    const auto p = tone("a.mp3", {{"title", "Old"}, {"album", "Keep"}}, {"-c:a", "libmp3lame"});
    const auto hash = decode_hash(p);
    const std::string cover = png_bytes('c');
    // The two missing album values become removals of frames the file never had, which must not
    // make the write fail.
    auto rg = replaygain_edits(-6.5f, 0.988525f, std::nullopt, std::nullopt);
    std::vector<TagEdit> edits = {
        edit(TagFieldKind::Title, "New"),
        edit(TagFieldKind::Genre, "Rock,Pop"),
        edit(TagFieldKind::Rating, "7"),
        edit(TagFieldKind::TrackNo, "3"),
        edit(TagFieldKind::DiscNo, "1"),
        edit(TagFieldKind::Custom, "v1;dim=1;f16;ADw=", "ZYV_ACOUSTIC:dsp-timbre-1"),
        edit(TagFieldKind::Unknown, "5A", "TKEY"),
        edit(TagFieldKind::Unknown, "x", "MY_NOTE")};
    edits.insert(edits.end(), rg.begin(), rg.end());
    // A picture edit replaces what its slot holds. The front slot is stored as APIC type 3, which
    // the dump prints with the number of bytes.
    const PictureEdit pics[] = {{cover, "image/png", ArtSlot::Front}};
    const auto r = write_tags_atomic(p, edits, pics);
    ASSERT_TRUE(r) << r.error().message;
    const auto lines = dump(p);
    EXPECT_TRUE(has(lines, "TIT2=New"));
    EXPECT_TRUE(has(lines, "TALB=Keep"));
    // Both genres sit in one frame as separate values; the bar comes from the dump script, not
    // from the file.
    EXPECT_TRUE(has(lines, "TCON=Rock|Pop"));
    EXPECT_TRUE(has(lines, "TRCK=3"));
    EXPECT_TRUE(has(lines, "TPOS=1"));
    // An unknown key that names a real frame is written to that frame, while MY_NOTE below, which
    // names none, becomes a user text frame.
    EXPECT_TRUE(has(lines, "TKEY=5A"));
    // A rating of 7 is 70 percent, and 70 / 20 is 3.5, which rounds to four stars. Read alone,
    // this byte would give 80.
    EXPECT_TRUE(has(lines, "POPM=196"));  // 4 stars
    EXPECT_TRUE(has(lines, "TXXX:FMPS_Rating=0.70"));
    EXPECT_TRUE(has(lines, "TXXX:MY_NOTE=x"));
    EXPECT_TRUE(has(lines, "TXXX:ZYV_ACOUSTIC:dsp-timbre-1=v1;dim=1;f16;ADw="));
    EXPECT_TRUE(has(lines, "TXXX:REPLAYGAIN_TRACK_GAIN=-6.50 dB"));
    EXPECT_TRUE(has(lines, "TXXX:REPLAYGAIN_TRACK_PEAK=0.988525"));
    EXPECT_TRUE(has(lines, "APIC:3=" + std::to_string(cover.size())));
    EXPECT_EQ(decode_hash(p), hash);
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rating, 70);  // the FMPS value beside the stars is exact
    EXPECT_EQ(row->genre, "Rock; Pop");
    ASSERT_TRUE(row->rg_track_gain);
    EXPECT_FLOAT_EQ(*row->rg_track_gain, -6.5f);

    // A later write that names no picture keeps the cover (MP3s are always checked).
    const TagEdit title[] = {edit(TagFieldKind::Title, "Again")};
    ASSERT_TRUE(write_tags_atomic(p, title));
    EXPECT_TRUE(has(dump(p), "APIC:3=" + std::to_string(cover.size())));
    // An edit without image data empties the slot. It is sent with no tag edits to show that
    // pictures can be changed alone.
    const PictureEdit remove[] = {{std::nullopt, "", ArtSlot::Front}};
    ASSERT_TRUE(write_tags_atomic(p, {}, remove));
    EXPECT_FALSE(has_prefix(dump(p), "APIC:"));
}

// The named listing offers an MP3's user text frame "BPM" as the key BPM:
// an edit of that row replaces the frame, and one without value removes it.
TEST_F(TagWrite, Mp3UnknownBpmEditsItsUserTextFrame) {
    const auto p = tone("bpm.mp3", {{"title", "T"}}, {"-c:a", "libmp3lame"});
    // Mutagen adds the frame so that the test starts from a tag this writer did not make.
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.id3 import ID3, TXXX
t = ID3(sys.argv[1]); t.add(TXXX(encoding=3, desc='BPM', text=['100'])); t.save()
)PY",
                       {p.string()}));
    const auto named = read_named_fields(p);
    ASSERT_TRUE(named) << named.error().message;
    // Confirms the starting point: the listing really offers the frame under the bare key BPM, the
    // key the edits below use.
    EXPECT_NE(std::find(named->begin(), named->end(),
                        std::pair<std::string, std::optional<std::string>>{"BPM", "100"}),
              named->end());

    const TagEdit set[] = {edit(TagFieldKind::Unknown, "120", "BPM")};
    auto r = write_tags_atomic(p, set);
    ASSERT_TRUE(r) << r.error().message;
    auto lines = dump(p);
    // Counts the frames, because a writer that added a second one would also pass the plain search
    // for the new value.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("TXXX:BPM="); }),
              1);
    EXPECT_TRUE(has(lines, "TXXX:BPM=120"));
    // The tempo must not end up in the standard frame as well, where it would stand beside the
    // edited one.
    EXPECT_FALSE(has_prefix(lines, "TBPM="));
    // The reader takes the tempo from the user text frame, so the edit also reaches the track's
    // row.
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bpm, 120.0f);

    const TagEdit remove[] = {edit(TagFieldKind::Unknown, std::nullopt, "BPM")};
    r = write_tags_atomic(p, remove);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_FALSE(has_prefix(dump(p), "TXXX:BPM="));
}

// Edits of one field in one list: the later one is what the file holds, and
// the write that put it there succeeds.
TEST_F(TagWrite, TheLaterOfTwoEditsOfAFieldIsWrittenAndChecked) {
    // Each field comes twice with different values, and the rating ends in a removal. The writer
    // reads its work back, so checking "First" against a file that holds "Second" would fail a
    // correct write.
    const std::vector<TagEdit> edits = {
        edit(TagFieldKind::Title, "First"),      edit(TagFieldKind::Genre, "Jazz"),
        edit(TagFieldKind::Custom, "1", "NOTE"), edit(TagFieldKind::Rating, "4"),
        edit(TagFieldKind::Title, "Second"),     edit(TagFieldKind::Genre, "Rock"),
        edit(TagFieldKind::Custom, "2", "NOTE"), edit(TagFieldKind::Rating, std::nullopt)};
    // One file per tag format, as each has its own writing code. FLAC needs no codec option.
    const std::pair<const char*, std::vector<std::string>> files[] = {
        {"two.flac", {}}, {"two.mp3", {"-c:a", "libmp3lame"}}, {"two.m4a", {"-c:a", "aac"}}};
    for (const auto& [name, codec] : files) {
        const auto p = tone(name, {{"title", "Old"}}, codec);
        const auto r = write_tags_atomic(p, edits);
        ASSERT_TRUE(r) << name << ": " << r.error().message;
        const auto row = read_track_tags(p);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->title, "Second") << name;
        EXPECT_EQ(row->genre, "Rock") << name;
        // The later edit removes the rating of 4, and a track without one reads as 0.
        EXPECT_EQ(row->rating, 0) << name;
        const auto fields = read_tag_fields(p);
        ASSERT_TRUE(fields) << name;
        // Gathers every NOTE value, so that a second entry left from the first edit would show.
        std::vector<std::string> notes;
        for (const auto& [f, v] : *fields)
            if (f.kind == TagFieldKind::Custom && f.key == "NOTE") notes.push_back(v);
        EXPECT_EQ(notes, std::vector<std::string>{"2"}) << name;
        EXPECT_TRUE(no_temp_left());
    }
}

// Two edits are one field exactly where the format's writer makes them one:
// Vorbis comment keys ignore ASCII case, an MP4 custom key goes by the atom it
// names, ID3v2 descriptions and MP4 names are exact. The later of one field's
// edits is what the file holds, and every other edit is still there.
TEST_F(TagWrite, KeysTheWriterTakesForOneFieldAreCheckedByTheLaterEdit) {
    // Lists each key whose last part is "note" in any case, sorted so the output does not depend
    // on file order. Twins in another spelling or under another owner therefore show up.
    constexpr const char* kNotes = R"PY(
import sys, mutagen
from mutagen.id3 import ID3
f = mutagen.File(sys.argv[1])
if isinstance(f.tags, ID3):
    out = [(fr.desc, fr.text[0]) for fr in f.tags.getall('TXXX')]
elif sys.argv[1].endswith('.flac'):
    out = list(f.tags)
else:
    out = [(k, v[0].decode()) for k, v in f.tags.items() if k.startswith('----')]
print(sorted(x for x in out if x[0].split(':')[-1].lower() == 'note'))
)PY";
    using K = TagFieldKind;
    struct Case {
        const char* file;
        std::vector<TagEdit> edits;
        // Compared with the script's whole output, so one entry too many fails just like a missing
        // one.
        const char* notes;  // what mutagen lists afterwards
    };
    // The same pair NOTE and note merges in FLAC but stays two entries in MP3 and MP4. In the last
    // case the bare NOTE already means the atom under com.apple.iTunes, so the longer key names
    // the same one and 2 wins.
    const Case cases[] = {
        {"a.flac", {edit(K::Custom, "1", "NOTE"), edit(K::Custom, "2", "note")}, "[('note', '2')]"},
        {"b.flac", {edit(K::Custom, "1", "NOTE"), edit(K::Custom, std::nullopt, "Note")}, "[]"},
        {"c.flac", {edit(K::Unknown, "1", "NOTE"), edit(K::Unknown, "2", "note")}, "[('note', '2')]"},
        {"d.mp3",
         {edit(K::Custom, "1", "NOTE"), edit(K::Custom, "2", "note")},
         "[('NOTE', '1'), ('note', '2')]"},
        {"e.m4a",
         {edit(K::Custom, "1", "NOTE"), edit(K::Custom, "2", "note")},
         "[('----:com.apple.iTunes:NOTE', '1'), ('----:com.apple.iTunes:note', '2')]"},
        {"f.m4a",
         {edit(K::Custom, "1", "NOTE"), edit(K::Custom, "2", "com.apple.iTunes:NOTE")},
         "[('----:com.apple.iTunes:NOTE', '2')]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string name = c.file;
        std::vector<std::string> codec;
        if (name.ends_with(".mp3")) codec = {"-c:a", "libmp3lame"};
        if (name.ends_with(".m4a")) codec = {"-c:a", "aac"};
        const auto p = tone(name, {{"title", "Old"}}, codec);
        // The table is constant, so the list is copied before a title is added. That title shows
        // that merging the notes does not swallow an unrelated edit.
        std::vector<TagEdit> edits = c.edits;
        edits.push_back(edit(TagFieldKind::Title, "New"));
        const auto r = write_tags_atomic(p, edits);
        EXPECT_TRUE(r) << r.error().message;
        // Goes on with the next case instead of leaving the test, so one failing format does not
        // hide the others.
        if (!r) continue;
        // The script ends its list with a newline. A script that failed gives no value, which also
        // compares as unequal.
        EXPECT_EQ(python(kNotes, {p.string()}), std::string(c.notes) + "\n");
        const auto row = read_track_tags(p);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->title, "New");
        EXPECT_TRUE(no_temp_left());
    }
}

TEST_F(TagWrite, RatingTakesAPointUnderACommaDecimalLocale) {
    // The program runs under the user's LC_NUMERIC; readers of FMPS_Rating want a point.
    const zyv::test::CommaLocale comma;
    // Without such a locale on the machine the test could not fail, so it is reported as skipped.
    if (!comma) GTEST_SKIP() << "no decimal-comma locale";
    const auto p = tone("r.mp3", {{"title", "T"}}, {"-c:a", "libmp3lame"});
    // 4.5 of 10 is stored as the fraction 0.45. A comma in it would make the text unreadable as a
    // rating.
    const TagEdit edits[] = {edit(TagFieldKind::Rating, "4.5")};
    const auto r = write_tags_atomic(p, edits);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_TRUE(has(dump(p), "TXXX:FMPS_Rating=0.45")) << comma.name();
}

TEST_F(TagWrite, RatingValues) {
    const auto p = tone("r.mp3", {{"title", "T"}}, {"-c:a", "libmp3lame"});
    struct Case {
        const char* value;
        const char* popm;  // nullptr: no POPM frame
        const char* fmps;
    } cases[] = {{"10", "POPM=255", "TXXX:FMPS_Rating=1.00"},
                 {"0.5", "POPM=1", "TXXX:FMPS_Rating=0.05"},
                 {"0", nullptr, nullptr},
                 {"4.5", "POPM=64", "TXXX:FMPS_Rating=0.45"},
                 {"abc", nullptr, nullptr},
                 {"2", "POPM=1", "TXXX:FMPS_Rating=0.20"},
                 {"11", nullptr, nullptr}};
    // The cases share one file, and their order matters: 0, abc and 11 each follow a real rating,
    // so they must clear the frames of the case before and still count as a successful write.
    for (const auto& c : cases) {
        const TagEdit edits[] = {edit(TagFieldKind::Rating, c.value)};
        const auto r = write_tags_atomic(p, edits);
        ASSERT_TRUE(r) << c.value << ": " << r.error().message;
        const auto lines = dump(p);
        if (c.popm) {
            EXPECT_TRUE(has(lines, c.popm)) << c.value;
            EXPECT_TRUE(has(lines, c.fmps)) << c.value;
        } else {
            // Both frames have to go together. One left behind would still be read as a rating.
            EXPECT_FALSE(has_prefix(lines, "POPM=")) << c.value;
            EXPECT_FALSE(has_prefix(lines, "TXXX:FMPS_Rating")) << c.value;
        }
    }
}

TEST_F(TagWrite, Mp4FieldsAndFmpsRating) {
    const auto p = tone("a.m4a", {{"title", "Old"}}, {"-c:a", "aac"});
    const auto hash = decode_hash(p);
    // A custom key with an owner in front goes to that owner's atom, and MOOD, which is a known
    // name, to one under the default owner.
    const TagEdit edits[] = {edit(TagFieldKind::Title, "New"), edit(TagFieldKind::Rating, "7"),
                             edit(TagFieldKind::TrackNo, "3"),
                             edit(TagFieldKind::Custom, "n", "org.example:NOTE"),
                             edit(TagFieldKind::Unknown, "calm", "MOOD")};
    const auto r = write_tags_atomic(p, edits);
    ASSERT_TRUE(r) << r.error().message;
    const auto lines = dump(p);
    EXPECT_TRUE(has(lines, "\xC2\xA9nam=New"));
    EXPECT_TRUE(has(lines, "----:com.apple.iTunes:FMPS_Rating=0.70"));
    EXPECT_TRUE(has(lines, "----:org.example:NOTE=n"));
    EXPECT_TRUE(has(lines, "----:com.apple.iTunes:MOOD=calm"));
    // MP4 stores the track number and the total as a pair, so a number given alone is written with
    // a total of 0.
    EXPECT_TRUE(has(lines, "trkn=(3, 0)"));
    EXPECT_EQ(decode_hash(p), hash);
    const auto row = read_track_tags(p);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rating, 70);
}

TEST_F(TagWrite, Mp4FmpsRatingKeepsAnExistingAtomsIdentifier) {
    const auto p = tone("f.m4a", {{"title", "T"}}, {"-c:a", "aac"});
    // Plants a rating under another owner and in other letters, both of which differ from what the
    // writer picks for a file without one.
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.mp4 import MP4, MP4FreeForm
m = MP4(sys.argv[1]); m['----:org.example:FMPS_RATING'] = [MP4FreeForm(b'0.20')]; m.save()
)PY",
                       {p.string()}));
    const TagEdit edits[] = {edit(TagFieldKind::Rating, "9")};
    const auto r = write_tags_atomic(p, edits);
    ASSERT_TRUE(r) << r.error().message;
    const auto lines = dump(p);
    // The new value goes into the atom that was there. A second one beside it would leave two
    // ratings that can disagree.
    EXPECT_TRUE(has(lines, "----:org.example:FMPS_RATING=0.90"));
    EXPECT_FALSE(has_prefix(lines, "----:com.apple.iTunes:FMPS_Rating"));
}

// A UTF-16 free-form atom is text to the writer too: its value is replaced
// (written as UTF-8 text, as every new value is) and one not edited stays
// as it was stored.
TEST_F(TagWrite, Mp4Utf16FreeFormAtomsAreEditedAsText) {
    const auto p = tone("u.m4a", {{"title", "T"}}, {"-c:a", "aac"});
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.mp4 import MP4, MP4FreeForm, AtomDataType
m = MP4(sys.argv[1])
u16 = lambda t: MP4FreeForm(t.encode('utf-16-be'), dataformat=AtomDataType.UTF16)
m['----:com.apple.iTunes:LABEL'] = [u16('W\u00f6rter')]
m['----:org.example:NOTE'] = [u16('kept')]
m.save()
)PY",
                       {p.string()}));
    // Prints the stored data type before each value, 1 for UTF-8 and 2 for UTF-16, and decodes by
    // it. Comparing the text alone could not tell whether an atom was converted.
    constexpr const char* kUtf16 = R"PY(
import sys
from mutagen.mp4 import MP4
for k, vs in MP4(sys.argv[1]).tags.items():
    if k.startswith('----'):
        for v in vs: print('%s=%d:%s' % (k, v.dataformat, bytes(v).decode('utf-16-be' if v.dataformat == 2 else 'utf-8')))
)PY";
    // LABEL is edited and NOTE is not, so one write shows both outcomes.
    const TagEdit edits[] = {edit(TagFieldKind::Title, "New"),
                             edit(TagFieldKind::Custom, "Neu \xC3\xA4", "LABEL")};
    const auto r = write_tags_atomic(p, edits);
    ASSERT_TRUE(r) << r.error().message;
    const auto out = python(kUtf16, {p.string()});
    ASSERT_TRUE(out);
    EXPECT_NE(out->find("----:com.apple.iTunes:LABEL=1:Neu \xC3\xA4\n"), std::string::npos) << *out;
    EXPECT_NE(out->find("----:org.example:NOTE=2:kept\n"), std::string::npos) << *out;
}

TEST_F(TagWrite, FailedVerificationLeavesTheFileAndNoCopy) {
    const auto p = tone("v.m4a", {{"title", "Old"}}, {"-c:a", "aac"});
    // Kept whole, since a failed write has to leave each byte as it was and not merely the same
    // tags.
    const auto before = slurp(p);
    // An MP4 track number holds digits only: the text cannot be stored.
    const TagEdit edits[] = {edit(TagFieldKind::TrackNo, "three")};
    const auto r = write_tags_atomic(p, edits);
    ASSERT_FALSE(r);
    // The message names the field, what was found and what was wanted. None shows that the text
    // was not stored at all, which the check of the copy catches before the original is replaced.
    EXPECT_EQ(r.error().message, "verify: TrackNo read back None, expected Some(\"three\")");
    EXPECT_EQ(slurp(p), before);
    EXPECT_TRUE(no_temp_left());
}

TEST_F(TagWrite, RefusalsAndSkipFlags) {
    const auto opus = tone("a.opus", {}, {"-c:a", "libopus"});
    const TagEdit edits[] = {edit(TagFieldKind::Title, "X")};
    EXPECT_EQ(write_tags_atomic(opus, edits).error().message,
              "writing Opus tags is not supported yet");
    EXPECT_TRUE(no_temp_left());
    // The file does not exist, yet either flag alone gives success, so the call must return before
    // it opens anything. With both off, the same path fails.
    EXPECT_TRUE(write_tags(dir / "missing.flac", true, false, edits, {}));
    EXPECT_TRUE(write_tags(dir / "missing.flac", false, true, edits, {}));
    // Only the start of the message is compared; what follows the prefix is left open.
    EXPECT_EQ(write_tags(dir / "missing.flac", false, false, edits, {})
                  .error()
                  .message.rfind("open: ", 0),
              0u);
    const auto bad = dir / "bad.mp3";
    // Each size byte of an ID3v2 header may use seven bits, and the 0x80 here breaks that. The
    // length of 10 is given because the header contains zeros.
    spit(bad, std::string("ID3\x04\x00\x00\x00\x80\x00\x00", 10) + std::string(300, 'x'));
    EXPECT_EQ(write_tags_atomic(bad, edits).error().message, "malformed ID3v2 size");
    const auto flac = tone("behind.flac");
    // Puts an empty ID3 tag in front of a good FLAC file. It is refused because the stream has to
    // start with its own marker.
    spit(dir / "id3.flac", std::string("ID3\x04\x00\x00\x00\x00\x00\x00", 10) + slurp(flac));
    EXPECT_EQ(write_tags_atomic(dir / "id3.flac", edits).error().message, "not a flac stream");
    // A 16-byte ftyp box and an empty moov box, with no mdat that could hold sound. The literal is
    // cut after \x10 because the f of ftyp is a hex digit and would join the escape.
    spit(dir / "nomdat.m4a", std::string("\0\0\0\x10"
                                         "ftypM4A \0\0\0\0",
                                         16) +
                                 std::string("\0\0\0\x08moov", 8));
    const auto m = write_tags_atomic(dir / "nomdat.m4a", edits);
    ASSERT_FALSE(m);
    EXPECT_EQ(m.error().message, "no mp4 audio to hash: " + (dir / "nomdat.m4a").string());
}

TEST_F(TagWrite, JunkBeforeTheFirstFrameIsFolded) {
    const auto src = tone("src.mp3", {{"title", "T"}}, {"-c:a", "libmp3lame"});
    const std::string bytes = slurp(src);
    // The tag size is four groups of seven bits, highest first: bytes 0, 0, 2, 1 give 2 * 128 + 1
    // = 257. It leaves out the 10-byte header, so the tag ends at 10 + body.
    const std::size_t body = ((bytes[6] & 0x7f) << 21) | ((bytes[7] & 0x7f) << 14) |
                             ((bytes[8] & 0x7f) << 7) | (bytes[9] & 0x7f);
    // Slips 2000 zero bytes in between the end of the tag and the first frame, leaving both of
    // them unchanged.
    const std::string junk =
        bytes.substr(0, 10 + body) + std::string(2000, '\0') + bytes.substr(10 + body);
    const auto p = dir / "junk.mp3";
    spit(p, junk);
    // Junk hides the encoder's info frame from a decoder; the clean file decodes as the source.
    const auto hash = decode_hash(src);
    // No edit is needed: a plain rewrite is enough to drop the gap.
    const auto r = write_tags_atomic(p, {});
    ASSERT_TRUE(r) << r.error().message;
    const std::string after = slurp(p);
    // Computed again from the new file, as the rewritten tag need not have the old size.
    const std::size_t new_body = ((after[6] & 0x7f) << 21) | ((after[7] & 0x7f) << 14) |
                                 ((after[8] & 0x7f) << 7) | (after[9] & 0x7f);
    // Must hold before the byte is read, or the index could run past the end.
    ASSERT_LT(10 + new_body + 1, after.size());
    // An MPEG frame starts with eight set bits, so 0xFF right behind the tag means the gap is
    // gone. The cast is needed where char is signed, as the byte would compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(after[10 + new_body]), 0xFF);
    EXPECT_EQ(decode_hash(p), hash);
    EXPECT_TRUE(has(dump(p), "TIT2=T"));
}

TEST_F(TagWrite, Id3v1AndApeTagsStayOutsideTheAudio) {
    const auto p = tone("tails.mp3", {{"title", "T"}}, {"-c:a", "libmp3lame"});
    // Saves the APE tag first and then has mutagen add an ID3v1 tag, which belongs at the very end
    // of the file.
    ASSERT_TRUE(python(R"PY(
import sys
from mutagen.apev2 import APEv2
a = APEv2(); a['Title'] = 'ape title'; a.save(sys.argv[1])
from mutagen.id3 import ID3
t = ID3(sys.argv[1]); t.save(v1=2)
)PY",
                       {p.string()}));
    // An ID3v1 tag is the last 128 bytes and starts with TAG. Checked beforehand, so that the same
    // check after the write proves something.
    const auto tail = slurp(p).substr(slurp(p).size() - 128, 3);
    ASSERT_EQ(tail, "TAG");
    const TagEdit edits[] = {edit(TagFieldKind::Artist, "New")};
    const auto r = write_tags_atomic(p, edits);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_TRUE(has(dump(p), "TPE1=New"));
    const std::string after = slurp(p);
    EXPECT_EQ(after.substr(after.size() - 128, 3), "TAG");
    // The APE tag is just looked for by its marker, so its place and content are not pinned here.
    EXPECT_NE(after.find("APETAGEX"), std::string::npos);
}

TEST_F(TagWrite, ALinkEditsItsTargetAndStaysALink) {
    const auto target = tone("real.flac", {{"title", "Old"}});
    const auto link = dir / "link.flac";
    std::filesystem::create_symlink(target, link);
    std::vector<std::filesystem::path> echoes;
    std::mutex m;
    // The observer holds references to the local list and mutex, so it must not outlive this test.
    set_tag_write_observer([&](const std::filesystem::path& p) {
        std::lock_guard g(m);
        echoes.push_back(p);
    });
    const TagEdit edits[] = {edit(TagFieldKind::Title, "New")};
    const auto r = write_tags_atomic(link, edits);
    // Cleared before the fatal check below: a failure there leaves the function and would keep an
    // observer that points at dead locals.
    set_tag_write_observer({});
    ASSERT_TRUE(r) << r.error().message;
    // Replacing the file at the given path would turn the link into a regular file and leave the
    // target with its old title.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(has(dump(target), "title=New"));
    // One write reports two paths, the link as it was passed and then the resolved target, so
    // someone watching either name recognises the change.
    EXPECT_EQ(echoes,
              (std::vector<std::filesystem::path>{link, std::filesystem::canonical(target)}));
    EXPECT_TRUE(no_temp_left());
}

TEST_F(TagWrite, ConcurrentWritersOfOneFileKeepEveryEdit) {
    const auto p = tone("c.flac", {{"title", "T"}});
    constexpr int kRounds = 6;
    // Each write reads the whole tag and replaces the file. If two overlapped, the later
    // replacement would drop the other's key, so every write must start from the one before it.
    // The fatal check leaves just this function, not the test.
    auto writer = [&](const std::string& key) {
        for (int i = 0; i < kRounds; ++i) {
            const TagEdit e[] = {edit(TagFieldKind::Custom, std::to_string(i), key)};
            ASSERT_TRUE(write_tags_atomic(p, e));
        }
    };
    // Two keys, so neither thread overwrites the other's value on purpose.
    std::thread a(writer, "ALPHA"), b(writer, "BETA");
    a.join();
    b.join();
    const auto lines = dump(p);
    // With six rounds the last value of each key is 5. An older number or a missing key means an
    // edit was lost.
    EXPECT_TRUE(has(lines, "alpha=" + std::to_string(kRounds - 1)));
    EXPECT_TRUE(has(lines, "beta=" + std::to_string(kRounds - 1)));
}

TEST_F(TagWrite, KilledWritersNeverLeaveAHalfFile) {
    const auto p = tone("k.mp3", {{"title", "t0"}}, {"-c:a", "libmp3lame"});
    const auto hash = decode_hash(p);
    ASSERT_TRUE(hash);
    // A fixed seed gives the same row of delays on each run, though where a kill lands still
    // depends on timing.
    std::mt19937 rng(7);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop and so never returns into the test framework; the
            // kill ends it. Comments of 0 to 1800 bytes make the tag grow and shrink between
            // writes.
            for (int i = 1;; ++i) {
                const TagEdit e[] = {edit(TagFieldKind::Title, "t" + std::to_string(i)),
                                     edit(TagFieldKind::Comment,
                                          std::string(static_cast<std::size_t>(i % 7) * 300, 'c'))};
                (void)write_tags_atomic(p, e);
            }
        }
        // Waits 20 to 139 ms so that the kills fall on different moments of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + rng() % 120));
        // For zero or a negative number, kill would signal whole groups of processes, so the id is
        // tested again here.
        if (child > 0) ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the file is looked at, and leaves no
        // dead process behind for the next round.
        int status = 0;
        ::waitpid(child, &status, 0);
        // The sound must be complete after every kill, which a file replaced only in part could
        // not give.
        EXPECT_EQ(decode_hash(p), hash) << round;
        const auto row = read_track_tags(p);
        ASSERT_TRUE(row) << round;
        // Which title is found depends on the moment of the kill, but it has to be a complete one
        // from the child or the starting one, and all of these begin with t.
        EXPECT_EQ(row->title.rfind("t", 0), 0u) << round;
        // The next write replaces whatever copy the killed one left.
        const TagEdit e[] = {edit(TagFieldKind::Artist, "after " + std::to_string(round))};
        const auto r = write_tags_atomic(p, e);
        ASSERT_TRUE(r) << r.error().message;
        // Checked only after this write, because a killed writer cannot clean up and its copy may
        // still be there until now.
        EXPECT_TRUE(no_temp_left());
    }
}

}  // namespace
}  // namespace zyv::library
