// The bake: what is collected from the library, what the survey finds in the
// files, one rewrite per file with every chosen edit, and the summary line.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "library/lyrics/bake_file.h"
#include "library/lyrics/lyrics_store.h"
#include "library/scanner/acoustic_tag.h"
#include "library/support/library_fixture.h"
#include "library/support/run_tool.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "services/passes/bake/bake_pass.h"

namespace zyv::services::passes {
namespace {

namespace fs = std::filesystem;
using library::BakeSource;
using library::testing_support::LibraryDb;
using S = BakeFactStatus;

void write_text(const fs::path& p, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and complete when the function returns.
    std::ofstream(p) << text;
}

// Puts the audio files, the lyrics folder and the database in one temporary folder, and fills in
// library rows, vectors and lyrics files by hand so that each test controls what the bake can
// find.
class Bake : public LibraryDb {
protected:
    fs::path dir() const { return db_path().parent_path(); }
    fs::path lyrics_dir() const { return dir() / "lyrics"; }
    fs::path audio(const std::string& name) {
        const fs::path p = dir() / name;
        // The comparison is case-sensitive, so "b.MP3" gets plain text, like "c.ogg". That is
        // enough where values are merely collected; tests that write tags use the lower-case
        // names, which yield real audio.
        if (p.extension() == ".flac" || p.extension() == ".mp3")
            EXPECT_TRUE(library::testing_support::make_audio(p)) << name;
        else
            write_text(p, "not really audio");
        return p;
    }
    // Adds a library row for the file. A sub of 0 is the whole file, higher numbers are cue tracks
    // within it, and extra holds further column assignments such as kGain.
    std::int64_t track(const fs::path& p, int sub = 0, const std::string& extra = "") {
        return add({.path = p.string(), .sub = sub, .extra = extra});
    }
    // Stores a vector for one track and model. A failed ASSERT in here returns from this helper
    // and not from the calling test, which goes on with its next step.
    void vector_for(std::int64_t id, const std::string& model, std::vector<float> v) {
        auto st = conn().prepare(
            "INSERT INTO embeddings (track_id, model, dim, vec) VALUES (?1, ?2, ?3, ?4)");
        ASSERT_TRUE(st);
        // Four bytes per float, copied in the machine's own byte order. The blob bound below is a
        // view into this string, which therefore has to live until the statement has run.
        std::string bytes(v.size() * 4, '\0');
        std::memcpy(bytes.data(), v.data(), bytes.size());
        ASSERT_TRUE(
            st->bind_all(id, model, static_cast<std::int64_t>(v.size()),
                         library::sqlite::Blob{std::span<const std::uint8_t>(
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())}));
        ASSERT_TRUE(st->run());
    }
    // Puts a file into the lyrics folder under the hash of the track's path, the name by which the
    // bake looks it up. The extension decides its meaning: "lrc" holds lyrics, "none" marks the
    // track as having none.
    void folder_lyrics(const fs::path& track, const std::string& ext, const std::string& text) {
        fs::create_directories(lyrics_dir());
        write_text(lyrics_dir() /
                       (library::lyrics_key_hash({library::LyricsKeyKind::File, track.string()}) +
                        "." + ext),
                   text);
    }
    // rg_source = 1 is what makes the gain count as measured here. The row of g.flac has a gain
    // without it and yields no fact.
    static constexpr const char* kGain = "rg_source = 1, rg_track_gain = -6.5, rg_track_peak = 0.9";
};

// A fact cut down to what the tests compare. The stream operator lets a failed comparison print
// names and numbers instead of raw bytes.
struct Seen {
    std::string file;
    BakeSource kind;
    S status;
    friend bool operator==(const Seen&, const Seen&) = default;
};
std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << s.file << "/" << int(s.kind) << "/" << int(s.status);
}

// Keeps the order of the facts but drops the folder and the sub-track, so the two cue tracks of
// one image come out as equal entries.
std::vector<Seen> seen(const std::vector<BakeFact>& facts) {
    std::vector<Seen> out;
    for (const auto& f : facts)
        out.push_back(
            {fs::path(f.item.path).filename().string(), library::bake_source(f.item), f.status});
    return out;
}

TEST_F(Bake, CollectsStoredValuesWithTheirStatuses) {
    // a.flac has a value of each kind: a sidecar, a measured gain and a vector.
    const auto a = audio("a.flac");
    write_text(library::sidecar_lrc_path(a), "[00:01.00]la la\n");
    const auto a_id = track(a, 0, kGain);
    vector_for(a_id, "m1", {0.5f, 0.25f, 1.0f, -1.0f});
    // A vector of another model. The survey is asked for "m1", so this one must not appear as a
    // second acoustic fact.
    vector_for(a_id, "other", {1.0f});
    const auto b = audio("b.MP3");
    folder_lyrics(b, "lrc", "from the folder");
    track(b);
    // An ogg file has values to bake but is not a format the bake writes, so its facts are kept
    // with the status format instead of being dropped.
    const auto c = audio("c.ogg");
    write_text(library::sidecar_lrc_path(c), "words");
    track(c, 0, kGain);
    // Two cue tracks share one image file. The sheet's lyrics belong to the file and are listed
    // once, while each track has its own gain and is listed separately. None of it can go into the
    // shared file, hence the status cue.
    const auto img = audio("img.flac");
    write_text(library::sidecar_lrc_path(img), "sheet");
    track(img, 1, kGain);
    track(img, 2, kGain);
    // Lyrics only in the file's own tag: nothing to bake.
    const auto d = audio("d.flac");
    const library::TagEdit lyric{{library::TagFieldKind::Lyrics}, "in the tag"};
    ASSERT_TRUE(library::write_tags_atomic(d, std::span(&lyric, 1)));
    track(d);
    // A sidecar under the no-lyrics mark: nothing either.
    const auto e = audio("e.flac");
    write_text(library::sidecar_lrc_path(e), "hidden");
    folder_lyrics(e, "none", "");
    track(e);
    // A blank sidecar is passed over for the folder file.
    const auto f = audio("f.flac");
    write_text(library::sidecar_lrc_path(f), "  \n ");
    folder_lyrics(f, "lrc", "folder text");
    track(f);
    // Gains that were not measured here are not baked.
    track(audio("g.flac"), 0, "rg_track_gain = -3.0");

    auto facts = collect_bake_facts(conn(), "m1", lyrics_dir());
    ASSERT_TRUE(facts) << facts.error().message;
    // The facts come grouped by kind (lyrics, gains, vectors) and by path within a kind. Index 3,
    // read below, is therefore f.flac's lyrics.
    const std::vector<Seen> expected = {
        {"a.flac", BakeSource::Lyrics, S::write},     {"b.MP3", BakeSource::Lyrics, S::write},
        {"c.ogg", BakeSource::Lyrics, S::format},     {"f.flac", BakeSource::Lyrics, S::write},
        {"img.flac", BakeSource::Lyrics, S::cue},     {"a.flac", BakeSource::ReplayGain, S::write},
        {"c.ogg", BakeSource::ReplayGain, S::format}, {"img.flac", BakeSource::ReplayGain, S::cue},
        {"img.flac", BakeSource::ReplayGain, S::cue}, {"a.flac", BakeSource::Acoustic, S::write},
    };
    EXPECT_EQ(seen(*facts), expected);
    const auto& f_lyrics = std::get<library::BakeLyrics>((*facts)[3].item.value);
    EXPECT_EQ(f_lyrics.text, "folder text");
    const auto counts = count_bake_facts(*facts, BakeSource::ReplayGain);
    // Of the four gain facts, a.flac's is to be written; c.ogg and the two cue tracks make up the
    // other three.
    EXPECT_EQ(counts.to_write, 1u);
    EXPECT_EQ(counts.other, 3u);
    EXPECT_EQ(count_bake_facts({}, BakeSource::Lyrics).to_write, 0u);
}

TEST_F(Bake, SurveyFindsWhatTheFilesHoldThenARunWritesEachFileOnce) {
    const auto a = audio("a.flac");
    // The sidecar and the tag differ just in the white space at their ends, which is ignored in
    // the comparison, so a.flac's lyrics come out as present.
    write_text(library::sidecar_lrc_path(a), "\n[00:01.00]same words\n");
    const library::TagEdit lyric{{library::TagFieldKind::Lyrics}, "[00:01.00]same words  "};
    ASSERT_TRUE(library::write_tags_atomic(a, std::span(&lyric, 1)));
    const auto a_id = track(a, 0, kGain);
    vector_for(a_id, "m1", {0.5f, 0.25f});
    // This file holds the model's item with another length: written again.
    ASSERT_TRUE(library::write_acoustic_tag(a, "m1", std::vector<float>{1, 2, 3}));
    const auto b = audio("b.mp3");
    write_text(library::sidecar_lrc_path(b), "new words");
    const auto b_id = track(b, 0, kGain);
    vector_for(b_id, "m1", {0.75f, -0.5f});

    BakeSurveyProgress progress;
    auto facts = survey_bake(db_path(), "m1", lyrics_dir(), progress);
    ASSERT_TRUE(facts) << facts.error().message;
    // The progress counts facts, not files: two files give six facts here.
    EXPECT_EQ(progress.total, facts->size());
    EXPECT_EQ(progress.done, facts->size());
    const std::vector<Seen> expected = {
        {"a.flac", BakeSource::Lyrics, S::present},   {"b.mp3", BakeSource::Lyrics, S::write},
        {"a.flac", BakeSource::ReplayGain, S::write}, {"b.mp3", BakeSource::ReplayGain, S::write},
        {"a.flac", BakeSource::Acoustic, S::write},   {"b.mp3", BakeSource::Acoustic, S::write},
    };
    EXPECT_EQ(seen(*facts), expected);

    // Facts that are already present stay out of the plan, so a.flac is opened for its gains and
    // vector but not for its lyrics.
    auto plan =
        bake_plan_of(*facts, {BakeSource::Lyrics, BakeSource::ReplayGain, BakeSource::Acoustic});
    ASSERT_EQ(plan.size(), 2u);
    // In the order the paths first come among the values to write: b's lyrics lead.
    EXPECT_EQ(plan[0].path, b.string());
    EXPECT_EQ(plan[0].edits.size(), 1u + 2u + 1u);  // lyrics, track gain and peak, vector
    EXPECT_EQ(plan[1].path, a.string());
    // Track gain, track peak and the vector.
    EXPECT_EQ(plan[1].edits.size(), 2u + 1u);
    BakeStatus status;
    // The caller sets the total; the run itself is checked for the done and updated counts.
    status.total = plan.size();
    auto outcome = run_bake(plan, status);
    EXPECT_FALSE(outcome.first_error) << *outcome.first_error;
    EXPECT_EQ(outcome.written.size(), 2u);
    EXPECT_EQ(status.updated, 2u);
    EXPECT_EQ(status.done, 2u);
    EXPECT_EQ(library::bake_file(b).value_or(""), "new words");
    EXPECT_EQ(library::read_acoustic_tag(b, "m1", 2), (std::vector<float>{0.75f, -0.5f}));
    // The item of three values written earlier has been replaced by the library's two.
    EXPECT_EQ(library::read_acoustic_tag(a, "m1", 2), (std::vector<float>{0.5f, 0.25f}));

    // Surveyed again, nothing but the gains is left to write.
    BakeSurveyProgress again;
    auto after = survey_bake(db_path(), "m1", lyrics_dir(), again);
    ASSERT_TRUE(after);
    // The equality checks both directions: a gain is still marked to be written, and a fact of any
    // other kind is not. Choosing the gains again would therefore rewrite the files.
    for (const auto& f : *after)
        EXPECT_EQ(f.status == S::write, library::bake_source(f.item) == BakeSource::ReplayGain)
            << f.item.path;
}

// A failing file does not stop the run: the entries after it are still worked on and counted.
TEST_F(Bake, FailuresAreCountedAndOnlyTheFirstKept) {
    const library::TagEdit lyric{{library::TagFieldKind::Lyrics}, "x"};
    std::vector<library::BakeFile> plan = {{(dir() / "gone1.flac").string(), {lyric}},
                                           {(dir() / "gone2.flac").string(), {lyric}},
                                           {(dir() / "empty.flac").string(), {}}};
    BakeStatus status;
    // One worker takes the entries in the order of the plan, which makes gone1.flac reliably the
    // first failure.
    auto outcome = run_bake(plan, status, 1);
    EXPECT_EQ(status.failed, 2u);
    EXPECT_EQ(status.updated, 1u);  // an entry without edits touches nothing and succeeds
    EXPECT_EQ(status.done, 3u);
    ASSERT_TRUE(outcome.first_error);
    // The message starts with the file's path, so a summary can name the file without further
    // data.
    EXPECT_TRUE(outcome.first_error->starts_with((dir() / "gone1.flac").string() + ": "));

    // With the stop already set no entry is taken, so the missing files are not counted as
    // failures either.
    BakeStatus stopped;
    stopped.cancel = true;
    auto none = run_bake(plan, stopped);
    EXPECT_TRUE(none.written.empty());
    EXPECT_EQ(stopped.done, 0u);
}

TEST_F(Bake, UnreadableLibraryIsTheSurveysError) {
    BakeSurveyProgress progress;
    // SQLite can create a database file but not the folder it lies in, so opening this path fails
    // and the survey has to hand that on.
    auto r = survey_bake(dir() / "no-such-folder" / "library.db", "m1", lyrics_dir(), progress);
    EXPECT_FALSE(r);
}

TEST(BakeSummaryText, EachCountInItsOwnMessage) {
    // The initialisers are updated, skipped, failed and stopped. The word after the first number
    // follows it: "1 file" but "3 files".
    EXPECT_EQ(bake_summary_text({1, 3, 0, false}), "1 file updated, 3 skipped, 0 failed");
    EXPECT_EQ(bake_summary_text({3, 0, 2, true}),
              "Stopped after 3 files updated, 0 skipped, 2 failed");
}

}  // namespace
}  // namespace zyv::services::passes
