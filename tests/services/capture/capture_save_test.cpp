// Naming, writing, tagging and covering a captured song, and the name
// preview, in a fresh folder.

#include <gtest/gtest.h>

#include <fstream>

#include "i18n/pattern.h"
#include "services/capture/capture_save.h"
#include "support/scratch_folder.h"

namespace zyv::services::capture {
namespace {

// The order of the members matters: path is taken from scratch, and members are initialised in the
// order they are declared.
struct Folder {
    const zyv::test::ScratchFolder scratch{"zyv-capture-"};
    const std::filesystem::path path = scratch.path();
};

// The result is used without a check, so only patterns that parse may be passed here.
i18n::ParsedPattern parsed(std::string_view p) { return *i18n::parse_pattern(p, i18n::PatternContext::Capture); }

// The values are the address, name, genre, source and format; the last three are what %genre%,
// %source% and %format% give in the naming test.
StationRecord noise_fm() { return {"http://noise.example/live", "Noise FM", "Electronic", "Radio", "mp3"}; }

// This compares the text of the paths only and doesn't touch the disk, so it works for files that
// don't exist as well.
std::string rel(const Folder& f, const std::filesystem::path& p) { return p.lexically_relative(f.path).string(); }

TEST(CaptureNaming, PatternsRenderToSafeRelativePaths) {
    // An empty artist takes its separator with it, and with the title empty too the name becomes
    // "Capture". A slash inside a value turns into a space, so it can't open a folder. In "Back:
    // Again?" the colon becomes a second space and the question mark at the end disappears.
    struct Case {
        std::string pattern, artist, title, expected;
    } cases[] = {
        {"%station%/%artist% - %title%", "Some Band", "A Song", "Noise FM/Some Band - A Song.mp3"},
        {"%station%/%artist% - %title%", "", "A Song", "Noise FM/A Song.mp3"},
        {"%station%/%artist% - %title%", "", "", "Noise FM/Capture.mp3"},
        {"%artist% - %title%", "Alpha/Omega", "Back: Again?", "Alpha Omega - Back  Again.mp3"},
        {"%format%/%source%/%genre%", "x", "y", "mp3/Radio/Electronic.mp3"},
        // Rendering nothing falls back to artist and title.
        {"%skip%/%artist% - %title%", "Some Band", "A Song", "Some Band - A Song.mp3"},
        {"%station%//%title%", "Some Band", "A Song", "Some Band - A Song.mp3"},
    };
    for (const auto& c : cases) {
        // Each row needs its own folder, because the last two give the same name and the second
        // would otherwise be numbered.
        Folder f;
        CaptureSong song{c.artist, c.title, {1, 2, 3}};
        auto saved = save_capture(f.path, song, noise_fm(), parsed(c.pattern), "", "2026-12-18", "2026", {});
        ASSERT_TRUE(saved) << c.pattern << ": " << saved.error().message;
        EXPECT_EQ(rel(f, *saved), c.expected) << c.pattern;
        std::ifstream in(*saved, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes, std::string("\x01\x02\x03", 3));
        // A finished save leaves no file with ".part" added to its name beside the song.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(saved->string() + ".part")));
    }
}

TEST(CaptureNaming, TakenNamesAreNumberedUntilNoneIsLeft) {
    Folder f;
    const auto pattern = parsed("%artist% - %title%");
    CaptureSong song{"Some Band", "A Song", {9}};
    // The plain name counts as the first and the numbers start at 2, so with these two taken the
    // next free name is (3).
    std::ofstream(f.path / "Some Band - A Song.mp3") << "x";
    std::ofstream(f.path / "Some Band - A Song (2).mp3") << "x";
    // The bytes begin with the JPEG signature FF D8 FF, and the cover is saved with the ending
    // .jpg.
    std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 0xFF, 0xD9};
    auto saved = save_capture_job(SaveJob{f.path, song, noise_fm(), pattern, "", "d", "y"}, {},
                                  [&](const StationArtQuery& q) -> std::optional<std::vector<std::uint8_t>> {
                                      EXPECT_EQ(q, (StationArtQuery{"Some Band", "A Song"}));
                                      return jpeg;
                                  });
    ASSERT_TRUE(saved);
    EXPECT_EQ(rel(f, *saved), "Some Band - A Song (3).mp3");
    // The cover takes the numbered name of the song, so the pair stays together even when the
    // plain name belongs to another song.
    EXPECT_TRUE(std::filesystem::exists(f.path / "Some Band - A Song (3).jpg"));
    // Number 3 was taken by the save above, so this fills the rest up to 999, the last number
    // tried. Each stream is a temporary that closes its file at the end of the statement.
    for (int n = 4; n <= 999; ++n) std::ofstream(f.path / ("Some Band - A Song (" + std::to_string(n) + ").mp3")) << "x";
    auto full = save_capture(f.path, song, noise_fm(), pattern, "", "d", "y", {});
    ASSERT_FALSE(full);
    // The message gives the name without number or ending.
    EXPECT_EQ(full.error().message, "no free name left for Some Band - A Song");
}

TEST(CaptureNaming, FolderThatCannotBeMadeAndCoversThatAreSkipped) {
    Folder f;
    // A plain file stands where a folder is needed, so the station folder can't be made inside it.
    std::ofstream(f.path / "file") << "x";
    CaptureSong song{"A", "B", {1}};
    auto blocked = save_capture(f.path / "file", song, noise_fm(), parsed("%station%/%title%"), "", "d", "y", {});
    ASSERT_FALSE(blocked);
    // Only the start is compared, because the reason after the colon comes from the system and its
    // wording can differ.
    EXPECT_TRUE(blocked.error().message.starts_with("making " + (f.path / "file" / "Noise FM").string() + ": "))
        << blocked.error().message;
    // A GIF is not a cover type; an empty artist asks nothing.
    int asked = 0;
    auto art = [&](const StationArtQuery&) -> std::optional<std::vector<std::uint8_t>> {
        ++asked;
        return std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
    };
    auto saved = save_capture_job(SaveJob{f.path, song, noise_fm(), parsed("%title%"), "", "d", "y"}, {}, art);
    ASSERT_TRUE(saved);
    // The art was asked for once and then dropped for its type, and the song was saved all the
    // same.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(std::filesystem::exists(f.path / "B.gif"));
    // An artist of spaces gives no query at all; otherwise both parts are trimmed before they are
    // sent.
    EXPECT_EQ(station_art_query(" ", "T"), std::nullopt);
    EXPECT_EQ(station_art_query(" A ", " T "), (StationArtQuery{"A", "T"}));
}

TEST(CaptureTags, ItemsAlbumAndComment) {
    // The album setting may be plain text or %station%, which becomes "Unknown Station" when the
    // name is empty. %skip% is kept as it stands, and a blank setting writes no album. The comment
    // joins name and address as "name (address)", uses the one that is known, and is left out when
    // both are empty, as the genre is when it is empty.
    struct Case {
        std::string album_setting;
        StationRecord station;
        std::vector<CaptureTag> expected;
    } cases[] = {
        {"Radio", noise_fm(),
         {{"A Song", CaptureTagKey::Title}, {"Some Band", CaptureTagKey::Artist}, {"Radio", CaptureTagKey::Album},
          {"Electronic", CaptureTagKey::Genre}, {"Noise FM (http://noise.example/live)", CaptureTagKey::Comment}}},
        {"%station%", {"U", "", "", "Radio", "mp3"},
         {{"A Song", CaptureTagKey::Title}, {"Some Band", CaptureTagKey::Artist},
          {"Unknown Station", CaptureTagKey::Album}, {"U", CaptureTagKey::Comment}}},
        {"%skip%", {"", "Noise FM", "", "Radio", "mp3"},
         {{"A Song", CaptureTagKey::Title}, {"Some Band", CaptureTagKey::Artist}, {"%skip%", CaptureTagKey::Album},
          {"Noise FM", CaptureTagKey::Comment}}},
        {"  ", {"", "", "", "Radio", "mp3"},
         {{"A Song", CaptureTagKey::Title}, {"Some Band", CaptureTagKey::Artist}}},
    };
    for (const auto& c : cases) {
        Folder f;
        std::vector<CaptureTag> written;
        // The artist has spaces around it here, while the expected tags hold the trimmed name.
        auto saved = save_capture(f.path, CaptureSong{" Some Band ", "A Song", {1}}, c.station, parsed("%title%"),
                                  c.album_setting, "d", "y",
                                  [&](const std::filesystem::path& p, const std::vector<CaptureTag>& items) {
                                      // The song must already be on disk when the tagger is
                                      // called, since the tagger is given a path and not the
                                      // bytes.
                                      EXPECT_TRUE(std::filesystem::exists(p));
                                      written = items;
                                      return base::Result<>{};
                                  });
        ASSERT_TRUE(saved);
        EXPECT_EQ(written, c.expected) << c.album_setting;
    }
    // A file that cannot be tagged is kept.
    Folder f;
    // An error from the tagger doesn't fail the save: the path still comes back and the captured
    // song isn't lost.
    auto kept = save_capture(f.path, CaptureSong{"A", "B", {1}}, noise_fm(), parsed("%title%"), "", "d", "y",
                             [](const std::filesystem::path&, const std::vector<CaptureTag>&) -> base::Result<> {
                                 return base::fail("read-only");
                             });
    ASSERT_TRUE(kept);
    EXPECT_TRUE(std::filesystem::exists(*kept));
}

TEST(CapturePreview, NamesWithTheSample) {
    PreviewSample sample{"Some Band", "A Song", "Noise FM", "Radio", "Electronic", "mp3"};
    // The sample has the same values as the first naming row and gives the same path, so the
    // preview shows what a save would produce.
    EXPECT_EQ(*capture_name_preview("%station%/%artist% - %title%", sample), "Noise FM/Some Band - A Song.mp3");
    EXPECT_EQ(*capture_name_preview("%format%/%title%", sample), "mp3/A Song.mp3");
    auto plain = capture_name_preview("just text", sample);
    ASSERT_FALSE(plain);
    // A pattern without any placeholder is refused, and the parser's own message is passed on
    // unchanged.
    EXPECT_EQ(plain.error().message, i18n::parse_pattern("just text", i18n::PatternContext::Capture).error().message);
    // An unknown placeholder is an error too and isn't taken as plain text.
    EXPECT_FALSE(capture_name_preview("%nope%", sample));
}

}  // namespace
}  // namespace zyv::services::capture
