/*
 * Feeds a RenameWindow with sources and a pattern, runs recompute_rename_preview with the tests'
 * own file-name filter, and checks the outcome held by the preview entries. An outcome is a move
 * with its target, a block reason, or a text saying why the pattern cannot render. The fixture
 * gives each test an empty scratch folder as library root and selects en-CA, since some expected
 * texts are English. Tests often change the pattern on the same window and recompute, so an entry
 * has to be read again after each run.
 */
#include "i18n/rename_preview.h"

#include <gtest/gtest.h>

#include <fstream>

#include "i18n/locales.h"
#include "i18n/safe_stem.h"
#include "support/scratch_folder.h"

namespace zyv::i18n {
namespace {

namespace fs = std::filesystem;
using F = PatternField;

// The sources name paths that need not exist. Tests where the disk matters create files or links
// themselves before they recompute.
class RenamePreview : public ::testing::Test {
protected:
    void SetUp() override {
        select_locale(std::string("en-CA"));
        // With an empty root, the paths built below would be relative to the working directory. A
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "A");
    }

    // Describes a source with all it needs for a move: a path below root, that root, two tags, and
    // the cue flag off. Tests for blocked sources start from this and take one piece away. Nothing
    // is written to disk here.
    RenameSource track(const fs::path& rel, std::string artist, std::string title) {
        return {root / rel, root,
                PatternValues{{F::Artist, std::move(artist)}, {F::Title, std::move(title)}}, false};
    }
    void touch(const fs::path& rel) { std::ofstream(root / rel) << "x"; }
    // std::get throws when the outcome holds another alternative, so an unexpected block or text
    // fails the test rather than being read as a move. The reference points into the entry.
    static const RenameMove& move(const RenamePreviewEntry& e) {
        return std::get<RenameMove>(e.outcome);
    }
    static RenameBlock block(const RenamePreviewEntry& e) {
        return std::get<RenameBlock>(e.outcome);
    }

    // Members are initialised in the order they are declared, so scratch_ has to stand before
    // root, which takes its path from it.
    const zyv::test::ScratchFolder scratch_{"zyv-rename-"};
    const fs::path root = scratch_.path();
};

TEST_F(RenamePreview, TargetsInPlaceAndFromTheRoot) {
    RenameWindow w;
    w.sources = {track("A/x.flac", "Artist", "Title"), track("A/noext", "Artist", "Bare")};
    // The blanks around the pattern must not reach the file name. With no slash in the pattern the
    // file stays in its own folder A and keeps its extension, while "noext" gains none.
    w.pattern = "  %artist% - %title%  ";
    recompute_rename_preview(w, testing::safe_file_stem);
    ASSERT_FALSE(w.pattern_error);
    ASSERT_EQ(w.preview.size(), 2u);
    EXPECT_EQ(w.preview[0].current, root / "A/x.flac");
    EXPECT_EQ(move(w.preview[0]).target, root / "A/Artist - Title.flac");
    EXPECT_EQ(move(w.preview[1]).target, root / "A/Artist - Bare");
    // A slash makes the target count from the root, so the file leaves A: A/x.flac goes to
    // Artist/Title.flac.
    w.pattern = "%artist%/%title%";
    recompute_rename_preview(w, testing::safe_file_stem);
    EXPECT_EQ(move(w.preview[0]).target, root / "Artist/Title.flac");
}

// No folder part of a pattern or a tag leads out of the library's root.
TEST_F(RenamePreview, TargetsStayUnderTheRoot) {
    RenameWindow w;
    // Both tags hold nothing but dots and blanks. The filter trims " . .. . " to ". .. .", strips
    // the outer dots to " .. ", then trims and strips again until nothing is left and the fallback
    // steps in.
    w.sources = {track("A/x.flac", " . .. . ", ". . .")};
    for (const char* pattern : {" . .. . /%title%", "%artist%/%title%", "%artist%/ . . /%title%"}) {
        w.pattern = pattern;
        recompute_rename_preview(w, testing::safe_file_stem);
        ASSERT_EQ(w.preview.size(), 1u);
        const auto* m = std::get_if<RenameMove>(&w.preview[0].outcome);
        // An outcome without a target cannot lead out of the root, so a refusal meets the rule as
        // well.
        if (!m) continue;
        // The check works on the path text alone, so the target need not exist. Normalising folds
        // inner ".." pieces first; a target beside the root would then come out as "../name", and
        // one that cannot be made relative as an empty path.
        const fs::path rel = m->target.lexically_normal().lexically_relative(root);
        EXPECT_FALSE(rel.empty() || *rel.begin() == "..") << pattern << ": " << m->target;
    }
}

TEST_F(RenamePreview, BlockedInRuleOrder) {
    RenameWindow w;
    w.pattern = "%title%";
    // This source breaks two rules, being a cue and having no root. Expecting Cue shows that the
    // cue rule is tested before the root rule.
    RenameSource cue = track("A/c.flac", "a", "c");
    cue.cue = true;
    cue.root.reset();
    RenameSource outside = track("A/o.flac", "a", "o");
    outside.root.reset();
    RenameSource unknown = track("A/u.flac", "a", "u");
    unknown.tags.reset();
    RenameSource slash = track("A/s.flac", "a", "s");
    w.sources = {cue, outside, unknown};
    recompute_rename_preview(w, testing::safe_file_stem);
    ASSERT_EQ(w.preview.size(), 3u);
    EXPECT_EQ(block(w.preview[0]), RenameBlock::Cue);
    EXPECT_EQ(block(w.preview[1]), RenameBlock::OutsideRoots);
    EXPECT_EQ(block(w.preview[2]), RenameBlock::Unresolved);
    EXPECT_EQ(message_id(RenameBlock::OutsideRoots), "tags-rename-blocked-outside-roots");
    w.sources = {slash};
    // The leading slash leaves an empty folder piece before the title. This outcome is a text, not
    // a RenameBlock, because the fault lies in the rendered pattern.
    w.pattern = "/%title%";
    recompute_rename_preview(w, testing::safe_file_stem);
    EXPECT_EQ(std::get<std::string>(w.preview[0].outcome),
              "pattern renders an empty folder or file name");
}

TEST_F(RenamePreview, DuplicatesOccupiedUnchangedAndCase) {
    // These three files are the disk state for the last three sources. The two "Same" sources need
    // none, since they clash with each other.
    touch("A/taken.flac");
    touch("A/song.flac");
    touch("A/keep.flac");
    RenameWindow w;
    w.pattern = "%title%";
    w.sources = {
        track("A/one.flac", "a", "Same"),  track("A/two.flac", "a", "Same"),
        track("A/keep.flac", "a", "keep"), track("A/x.flac", "a", "taken"),
        track("A/song.flac", "a", "Song"),
    };
    recompute_rename_preview(w, testing::safe_file_stem);
    ASSERT_EQ(w.preview.size(), 5u);
    // Both sources that render A/Same.flac are blocked, not just the later one.
    EXPECT_EQ(block(w.preview[0]), RenameBlock::Duplicate);
    EXPECT_EQ(block(w.preview[1]), RenameBlock::Duplicate);
    // A/keep.flac exists, but it is the source itself, so it counts as unchanged and not as
    // occupied. A/taken.flac belongs to no source in the list and does block.
    EXPECT_TRUE(move(w.preview[2]).unchanged);
    EXPECT_EQ(block(w.preview[3]), RenameBlock::Occupied);
    EXPECT_TRUE(move(w.preview[4]).case_only);
    EXPECT_FALSE(move(w.preview[4]).unchanged);
}

TEST_F(RenamePreview, DanglingLinkCountsAsOccupied) {
    // The link points at nothing, so a check that follows links, such as fs::exists, would call
    // the name free. The link itself takes up the name.
    fs::create_symlink(root / "nowhere", root / "A/link.flac");
    RenameWindow w;
    w.pattern = "%title%";
    w.sources = {track("A/x.flac", "a", "link")};
    recompute_rename_preview(w, testing::safe_file_stem);
    EXPECT_EQ(block(w.preview[0]), RenameBlock::Occupied);
}

TEST_F(RenamePreview, RendersValuesFallbacksAndEmptyPieces) {
    struct Case {
        const char* pattern;
        PatternValues values;
        std::variant<fs::path, std::string> outcome;  // target under the root, or the block text
    };
    // The slash in "AC/DC" must not split the folder in two: the filter turns it into a blank.
    // Track "1" is padded to "01".
    const PatternValues acdc{{F::AlbumArtist, "AC/DC"},
                             {F::Album, "Back in Black"},
                             {F::TrackNumber, "1"},
                             {F::Title, "Hells Bells"}};
    const std::vector<Case> cases = {
        {"%albumartist%/%album%/%track% - %title%", acdc,
         fs::path("AC DC/Back in Black/01 - Hells Bells.FLAC")},
        {"%albumartist%/%track% %title%",
         {{F::TrackNumber, "0"}, {F::Title, " . . "}},
         fs::path("Unknown Artist/00 Untitled.FLAC")},
        {"%artist%/%disc%-%track%",
         {{F::Artist, "A"}, {F::DiscNumber, "+2/3"}, {F::TrackNumber, "123"}},
         fs::path("A/02-123.FLAC")},
        {"%artist% - %format%", {{F::Artist, "Band"}}, fs::path("A/Band.FLAC")},
        {"%artist%/%skip%", acdc, std::string("%skip% has nothing to render")},
        {"%artist%/ /%title%", acdc, std::string("pattern renders an empty folder or file name")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        RenameWindow w;
        w.pattern = c.pattern;
        w.sources = {{root / "A/x.FLAC", root, c.values, false}};
        recompute_rename_preview(w, testing::safe_file_stem);
        // The streamed text is evaluated only when the assertion fails, which is when
        // pattern_error holds a value to dereference.
        ASSERT_FALSE(w.pattern_error) << *w.pattern_error;
        ASSERT_EQ(w.preview.size(), 1u);
        if (const auto* target = std::get_if<fs::path>(&c.outcome))
            EXPECT_EQ(move(w.preview[0]).target, root / *target);
        else
            EXPECT_EQ(std::get<std::string>(w.preview[0].outcome),
                      std::get<std::string>(c.outcome));
    }
}

TEST_F(RenamePreview, PatternErrorsReplaceTheEntries) {
    RenameWindow w;
    w.sources = {track("A/x.flac", "a", "b")};
    // A good pattern first fills the preview, so finding it empty below shows that old entries are
    // dropped.
    w.pattern = "%title%";
    recompute_rename_preview(w, testing::safe_file_stem);
    ASSERT_EQ(w.preview.size(), 1u);
    for (const char* bad : {"", "   ", "notes"}) {
        w.pattern = bad;
        recompute_rename_preview(w, testing::safe_file_stem);
        EXPECT_TRUE(w.preview.empty());
        EXPECT_EQ(w.pattern_error.value_or(""), "no placeholders");
    }
    // The same window recovers: a good pattern clears the error of the run before.
    w.pattern = "%title%";
    recompute_rename_preview(w, testing::safe_file_stem);
    EXPECT_FALSE(w.pattern_error);
}

}  // namespace
}  // namespace zyv::i18n
