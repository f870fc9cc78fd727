// A tag editor save on real FLAC, MP3 and M4A files: what the form, a table
// cell and an added tag asked for is what mutagen and ffprobe read back, the
// audio decodes to the same samples, a file of a format without tag writes
// is left out of the load and the save, and with failed files the error shown is the one earliest
// in job order.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/tags/editor/save_pool.h"
#include "app/tags/editor/tag_editor.h"
#include "i18n/locales.h"
#include "tag_fixtures.h"

namespace zyv::tags::editor {
namespace {

namespace fs = std::filesystem;
using library::tag_testing::decode_hash;
using library::tag_testing::make_tone;
using library::tag_testing::python;
using library::tag_testing::run_capture;

constexpr std::size_t kTitle = 0, kAlbum = 6;

constexpr const char* kRead = R"PY(
import sys, mutagen
t = mutagen.File(sys.argv[1]).tags
def first(keys):
    for k in keys:
        if k in t:
            v = t[k]
            v = v.text[0] if hasattr(v, 'text') else v[0]
            return v.decode() if isinstance(v, bytes) else str(v)
    return ''
print('album=' + first(['TALB', 'album', '\xa9alb']))
print('title=' + first(['TIT2', 'title', '\xa9nam']))
print('mood=' + first(['TXXX:MOOD', 'MOOD', '----:com.apple.iTunes:MOOD']))
)PY";

std::string mutagen_tags(const fs::path& p) {
    return python(kRead, {p.string()}).value_or("mutagen failed");
}

std::string ffprobe_album(const fs::path& p) {
    return run_capture({"ffprobe", "-v", "error", "-show_entries", "format_tags=album", "-of",
                        "default=nw=1:nk=1", p.string()})
        .value_or("ffprobe failed");
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TagEditor open_files(const std::vector<fs::path>& paths) {
    std::vector<FileEntry> files;
    std::vector<FileLoad> loads;
    for (const auto& p : paths) {
        files.push_back({p.filename().string(), p, 0});
        loads.push_back(read_file_tags(p));
    }
    TagEditor e(std::move(files), std::nullopt);
    e.apply_loaded_tags(std::move(loads));
    return e;
}

class TagEditorSave : public ::testing::Test {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    library::testing_support::TempDir dir;
};

TEST_F(TagEditorSave, WritesWhatWasAskedAndNothingElse) {
    std::vector<fs::path> paths;
    for (const char* ext : {"flac", "mp3", "m4a"}) {
        const fs::path p = dir / (std::string("song.") + ext);
        ASSERT_TRUE(make_tone(p, {{"album", "Old"}, {"title", std::string("T ") + ext}})) << ext;
        paths.push_back(p);
    }
    std::vector<std::string> audio;
    for (const auto& p : paths) audio.push_back(decode_hash(p).value_or("?"));

    auto e = open_files(paths);
    ASSERT_TRUE(e.loaded());
    ASSERT_TRUE(e.table_built());
    EXPECT_EQ(e.cell(2, kAlbum), "Old");
    e.toggle_table_view();  // the form: one album for all
    e.set_form_text(kAlbum, "New Album");
    e.toggle_table_view();
    e.set_cell(1, kTitle, "Fresh");
    e.add_tag_row();
    e.set_added(0, "MOOD", "calm");
    auto collected = e.collect_tag_edits();
    ASSERT_TRUE(collected);
    ASSERT_EQ(collected->jobs.size(), 3u);
    const SaveOutcome outcome = run_save_jobs(collected->jobs);
    EXPECT_EQ(outcome.failed, 0u) << (outcome.first_error ? outcome.first_error->text() : "");
    EXPECT_EQ(outcome.written.size(), 3u);
    EXPECT_TRUE(e.apply_save_outcome(outcome));

    const std::string titles[] = {"T flac", "Fresh", "T m4a"};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(mutagen_tags(paths[i]), "album=New Album\ntitle=" + titles[i] + "\nmood=calm\n")
            << paths[i];
        EXPECT_EQ(ffprobe_album(paths[i]), "New Album\n") << paths[i];
        EXPECT_EQ(decode_hash(paths[i]).value_or("!"), audio[i]) << paths[i];
        EXPECT_FALSE(fs::exists(paths[i].string() + ".zyv-write"));
    }
    // Read again, the files agree and a save without changes writes nothing.
    auto again = open_files(paths);
    ASSERT_TRUE(again.loaded());
    EXPECT_FALSE(again.mixed(kAlbum));
    // The encoders' own tags (TSSE, ©too) sit in one file each; the added tag in all.
    auto mood = std::find_if(again.rows().begin(), again.rows().end(),
                             [](const AdditionalTagRow& r) { return r.key == "MOOD"; });
    ASSERT_NE(mood, again.rows().end());
    EXPECT_EQ(mood->files.size(), 3u);
    EXPECT_TRUE(mood->has_input);
    EXPECT_EQ(mood->input, "calm");
    auto nothing = again.collect_tag_edits();
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->close);
}

TEST_F(TagEditorSave, AnUnwritableFormatIsLeftOut) {
    const fs::path opus = dir / "a.opus", m4a = dir / "b.m4a";
    ASSERT_TRUE(make_tone(opus, {{"album", "A"}}, {"-c:a", "libopus"}));
    ASSERT_TRUE(make_tone(m4a, {{"album", "A"}}));
    const auto opus_bytes = slurp(opus);
    auto e = open_files({opus, m4a});
    ASSERT_TRUE(e.loaded());
    EXPECT_EQ(e.unsupported_names(), std::vector<std::string>{"a.opus"});
    EXPECT_EQ(e.form_text(kAlbum), "A");
    e.set_form_text(kAlbum, "New Album");
    auto collected = e.collect_tag_edits();
    ASSERT_TRUE(collected);
    ASSERT_EQ(collected->jobs.size(), 1u);
    const SaveOutcome outcome = run_save_jobs(collected->jobs);
    EXPECT_EQ(outcome.failed, 0u) << (outcome.first_error ? outcome.first_error->text() : "");
    EXPECT_EQ(ffprobe_album(m4a), "New Album\n");
    EXPECT_EQ(slurp(opus), opus_bytes) << "the left-out file is untouched";
}

TEST_F(TagEditorSave, FirstErrorIsTheEarliestJob) {
    std::vector<SaveJob> jobs;
    const library::TagEdit album{{library::TagFieldKind::Album, {}, {}}, std::string("X")};
    for (int i = 0; i < 8; ++i) {
        // Positions 2, 5 and 7 name files that are not there.
        const bool missing = i == 2 || i == 5 || i == 7;
        const fs::path p = dir / ("f" + std::to_string(i) + (missing ? "-gone" : "") + ".flac");
        if (!missing) {
            ASSERT_TRUE(make_tone(p));
        }
        jobs.push_back({p, {album}, 0});
    }
    // A cue sub-track is written by the catalogue only: success, file untouched.
    const fs::path cue = dir / "image-gone.flac";
    jobs.push_back({cue, {album}, 3});
    std::atomic<int> progress = 0;
    const SaveOutcome out = run_save_jobs(jobs, [&] { ++progress; });
    EXPECT_EQ(progress.load(), 9);
    EXPECT_EQ(out.failed, 3u);
    EXPECT_EQ(out.written.size(), 6u);
    ASSERT_TRUE(out.first_error);
    EXPECT_EQ(out.first_error->name, "f2-gone.flac") << out.first_error->text();
    EXPECT_FALSE(fs::exists(cue));
    EXPECT_LE(save_workers(100), 4u);
    EXPECT_EQ(save_workers(1), 1u);
}

}  // namespace
}  // namespace zyv::tags::editor
