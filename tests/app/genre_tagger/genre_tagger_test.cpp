// The untagged queue, which rows a whole-album pick writes, putting undone
// tracks back, and genres written into real files and undone.

#include <gtest/gtest.h>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include "app/genre_tagger/genre_work.h"
#include "i18n/locales.h"
#include "library/projection/fixture.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"

namespace zyv::genre_tagger {
namespace {

namespace fs = std::filesystem;
using library::testing::make_projection;
using library::testing::Track;

// Two artists' "Greatest Hits" in two folders, and a track without an album.
std::vector<Track> shelf() {
    return {
        {.id = 1,
         .title = "A1",
         .artist = "Ann",
         .album = "Greatest Hits",
         .path = "/m/ann/1.flac"},
        {.id = 2,
         .title = "B1",
         .artist = "Bob",
         .album = "Greatest Hits",
         .genre = "Jazz",
         .path = "/m/bob/1.flac"},
        {.id = 3,
         .title = "A2",
         .artist = "Ann",
         .album = "Greatest Hits",
         .genre = " ; ",
         .path = "/m/ann/2.flac"},
        {.id = 4,
         .title = "B2",
         .artist = "Bob",
         .album = "Greatest Hits",
         .path = "/m/bob/2.flac"},
        {.id = 5, .title = "Loose", .artist = "Cy", .album = "", .path = "/m/cy/x.flac"},
    };
}

std::vector<TrackId> ids(const library::Projection& p, const std::vector<RowIndex>& rows) {
    std::vector<TrackId> out;
    for (auto r : rows) out.push_back(p.ids[r]);
    return out;
}

TEST(GenreQueue, UntaggedRowsAndWholeAlbumPicksStayInTheirFolder) {
    const auto p = make_projection(shelf());
    const auto queue = untagged_rows(p);
    EXPECT_EQ(ids(p, queue), (std::vector<TrackId>{1, 3, 4, 5}));
    const auto ann = target_for_row(p, queue[0]);
    EXPECT_TRUE(ann.album_known);
    // The album of track 1 is Ann's, never Bob's album of the same name.
    EXPECT_EQ(ids(p, pick_rows(p, ann, true)), (std::vector<TrackId>{1, 3}));
    EXPECT_EQ(ids(p, pick_rows(p, ann, false)), (std::vector<TrackId>{1}));
    const auto bob = target_for_row(p, queue[2]);
    EXPECT_EQ(ids(p, pick_rows(p, bob, true)), (std::vector<TrackId>{2, 4}));
    const auto loose = target_for_row(p, queue[3]);
    EXPECT_FALSE(loose.album_known);
    EXPECT_EQ(ids(p, pick_rows(p, loose, true)), (std::vector<TrackId>{5}));
}

TEST(GenreQueue, RestoredTargetsGoBackInRowOrderOnce) {
    std::vector<GenreTarget> queue = {{.track = 10, .row = 1}, {.track = 30, .row = 5}};
    const auto at = reinsert_targets(
        queue, {{.track = 40, .row = 7}, {.track = 20, .row = 3}, {.track = 10, .row = 1}});
    std::vector<TrackId> order;
    for (const auto& t : queue) order.push_back(t.track);
    EXPECT_EQ(order, (std::vector<TrackId>{10, 20, 30, 40}));
    EXPECT_EQ(at, 0u);  // the lowest restored one (track 10) was already queued at 0
    EXPECT_EQ(reinsert_targets(queue, {}), 0u);
    EXPECT_EQ(queue.size(), 4u);
}

TEST(GenreSuggestions, AlbumMatesOfTheSameFolderCount) {
    auto tracks = shelf();
    tracks.push_back({.id = 6,
                      .title = "A3",
                      .artist = "Ann",
                      .album = "Greatest Hits",
                      .genre = "Pop",
                      .path = "/m/ann/3.flac"});
    const auto p = make_projection(tracks);
    // No library database: no neighbours, the album and artist still speak.
    auto s = suggestions_for_row("/proc/none/library.db", "m", p, untagged_rows(p)[0], {});
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].name, "Pop");
    for (const auto& g : s) EXPECT_NE(g.name, "Jazz");  // Bob's album is another album
}

std::string genre_of(const fs::path& p) {
    TagLib::FileRef f(p.c_str());
    return f.isNull() ? "<unreadable>" : f.tag()->genre().to8Bit(true);
}

TEST(GenreWriting, WritesThenUndoesAndReportsOnlyTheFirstFailure) {
    i18n::select_locale(std::string("en-CA"));
    library::testing_support::TempDir dir;
    const fs::path a = dir / "a.flac", b = dir / "b.flac";
    ASSERT_TRUE(library::testing_support::make_audio(a));
    ASSERT_TRUE(library::testing_support::make_audio(b));
    std::vector<WriteItem> items = {{a, 0, std::nullopt},
                                    {dir / "gone1.flac", 0, std::nullopt},
                                    {dir / "gone2.flac", 0, std::nullopt},
                                    {b, 0, std::string("Blues")}};
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> done{0};
    auto out = write_genres(items, std::string("Ambient"), stop, done);
    EXPECT_EQ(done, 4u);
    ASSERT_EQ(out.written.size(), 2u);
    ASSERT_TRUE(out.first_error);
    EXPECT_TRUE(out.first_error->starts_with("gone1.flac: ")) << *out.first_error;
    EXPECT_EQ(genre_of(a), "Ambient");
    EXPECT_EQ(genre_of(b), "Ambient");
    // Undo puts back what each had: nothing for a, Blues for b.
    std::atomic<std::uint64_t> undone{0};
    auto back = write_genres(out.written, std::nullopt, stop, undone);
    EXPECT_TRUE(back.undo);
    EXPECT_FALSE(back.first_error);
    EXPECT_EQ(genre_of(a), "");
    EXPECT_EQ(genre_of(b), "Blues");
    // A stop ends the run before the first file.
    stop = true;
    std::atomic<std::uint64_t> none{0};
    EXPECT_TRUE(write_genres(items, std::string("X"), stop, none).written.empty());
    EXPECT_EQ(none, 0u);
}

}  // namespace
}  // namespace zyv::genre_tagger
