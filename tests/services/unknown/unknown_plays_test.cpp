// Location keys and bookmark look-ups, the look-up plugins and their choice,
// and stub tracks folded into the tracks found for them.

#include <gtest/gtest.h>

#include "core/store/live_settings.h"
#include "library/listens/history_writes.h"
#include "library/playlists/favourites.h"
#include "library/store/source_tracks.h"
#include "library/support/library_fixture.h"
#include "services/player/echoes.h"
#include "services/plugin_hooks.h"
#include "services/unknown/track_location.h"
#include "services/unknown/unknown_plays.h"

namespace zyv::services {
namespace {

using library::testing_support::LibraryDb;

// Checks the helpers around unknown plays without a player: bookmark look-ups in an index held in
// memory, the list and the choice of look-up plugins, and the folding of stubs in a library
// database. The plugin list is read through process-wide hooks that TearDown resets, while the
// choice gets its candidates as arguments. StubTracks begins with a stub that has two listens, and
// SQL counts show where they end up. attach_unknown_job is given the path of the database,
// move_unknown_hearts an open connection.
TEST(TrackLocations, EqualLocationsShareAKeyAndSubTracksDoNot) {
    BookmarkIndex index;
    index[ItemKey{"/m/a//b.flac", "local", 0}] = {{1, 5000}, {2, 9000}};
    index[ItemKey{"/m/a/b.flac", "local", 1}] = {{3, 100}};
    EXPECT_EQ(bookmarks_at(index, ItemKey{"/m/a/b.flac", "local", 0}).size(), 2u);
    EXPECT_EQ(bookmarks_at(index, ItemKey{"/m/a/b.flac/", "local", 0}).size(), 2u);
    EXPECT_EQ(bookmarks_at(index, ItemKey{"/m/a/b.flac", "local", 2}).size(), 0u);
    EXPECT_EQ(bookmarks_at(index, ItemKey{"/m/a/b.flac", "plugin:x", 0}).size(), 0u);
    EXPECT_EQ(bookmarks_at(index, ItemKey{"m/a/b.flac", "local", 0}).size(),
              0u);  // relative is another path
    // The look-ups that found nothing left no empty entries behind, as operator[] on the index
    // would have done.
    EXPECT_EQ(index.size(), 2u);

    const ItemKey at{"/m/a/b.flac", "local", 0};
    // Marks close to the position are passed over. From 4500 the one at 5000 is 500 ms ahead, so
    // next is 9000. From 9500 the one at 9000 is 500 ms behind, so previous is 5000; from 10001 it
    // is 1001 ms behind and is taken.
    const struct {
        std::uint32_t position;
        std::optional<std::uint32_t> next, previous;
    } cases[] = {
        {4500, 9000, std::nullopt}, {9500, std::nullopt, 5000},       {10001, std::nullopt, 9000},
        {500, 5000, std::nullopt},  {UINT32_MAX, std::nullopt, 9000},
    };
    // The case at UINT32_MAX guards against overflow: a margin added in 32 bits would wrap to a
    // small number and find 5000 as the next mark.
    for (const auto& c : cases) {
        auto n = next_bookmark(index, at, c.position);
        auto p = previous_bookmark(index, at, c.position);
        EXPECT_EQ(n ? std::optional(n->position_ms) : std::nullopt, c.next) << c.position;
        EXPECT_EQ(p ? std::optional(p->position_ms) : std::nullopt, c.previous) << c.position;
    }
    // This location equals the one stored with a double slash, so the two marks there are replaced
    // by a single one at 0.
    index[at] = {{4, 0}};
    EXPECT_FALSE(previous_bookmark(index, at, 500));  // nothing before a position under 1 s
    // Seconds become whole milliseconds within 32 bits: negative times give 0, 1000.5 ms is
    // rounded up to 1001, and a time too large stops at the maximum and does not wrap.
    EXPECT_EQ(position_ms_of(-1.0), 0u);
    EXPECT_EQ(position_ms_of(1.0005), 1001u);
    EXPECT_EQ(position_ms_of(1e12), UINT32_MAX);
    EXPECT_FALSE(pair_not_dismissed({{"a", "b"}}, {"a", "b"}));
    // Names are compared exactly, so a difference in case makes another pair.
    EXPECT_TRUE(pair_not_dismissed({{"a", "b"}}, {"a", "B"}));
}

class LookupPlugins : public ::testing::Test {
protected:
    void TearDown() override {
        set_plugin_hooks({});
        core::set_plugins_enabled(false);
    }
    // A plugin qualifies only if it is in both arguments: reported as running, and declaring a
    // source.
    void install(PluginNames running, std::set<std::string> with_source) {
        PluginHooks h;
        // Captured by value, because the hooks are called after install() has returned.
        h.running_plugin_names = [running] { return running; };
        h.declares_source = [with_source](std::string_view id) {
            return with_source.contains(std::string(id));
        };
        set_plugin_hooks(std::move(h));
    }
};

TEST_F(LookupPlugins, RunningSourcePluginsByIdThenName) {
    // c runs but has no source and is left out. The two entries with id a are ordered by name, and
    // b comes after them although its name would sort first.
    install({{"b", "A plugin"}, {"a", "Zed"}, {"c", "Lyrics only"}, {"a", "Alpha"}}, {"a", "b"});
    EXPECT_TRUE(lookup_plugins().empty());  // plugins switched off
    core::set_plugins_enabled(true);
    EXPECT_EQ(lookup_plugins(), (PluginNames{{"a", "Alpha"}, {"a", "Zed"}, {"b", "A plugin"}}));
}

TEST(LookupChoice, PreferredThenSettingThenTheOnlyCandidate) {
    const PluginNames two{{"a", "A"}, {"b", "B"}};
    const PluginNames one{{"a", "A"}};
    // A name counts only if it is among the candidates: gone gives way to the setting, and
    // elsewhere to the only candidate. Two candidates with no wish leave the choice open, and an
    // empty list gives none even when both names agree.
    const struct {
        std::optional<std::string> preferred, setting;
        PluginNames candidates;
        std::optional<std::string> chosen;
    } cases[] = {
        {"b", "a", two, "b"},
        {"gone", "a", two, "a"},
        {std::nullopt, std::nullopt, two, std::nullopt},
        {std::nullopt, "elsewhere", one, "a"},
        {"a", "a", {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose_lookup_plugin(c.preferred, c.setting, c.candidates), c.chosen);
}

class StubTracks : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        auto s = library::ensure_stub_track(conn(), "Art", "Song", "");
        ASSERT_TRUE(s);
        stub = *s;
        // The counts of 2 in the tests below come from these two listens.
        for (std::int64_t at : {1000, 2000}) listen(stub, at);
    }
    // Title, artist and the other texts stay the same, so two listens differ only in their track
    // and instant.
    void listen(std::int64_t track, std::int64_t at) {
        ASSERT_TRUE(library::record_listen(
            conn(), library::NewListen{"Song", "Art", "", "", "p", track, at}));
    }
    std::int64_t stub = 0;
};

TEST_F(StubTracks, AttachingMovesListensAndTheFavouriteMark) {
    const auto target = add({.path = "/m/song.flac", .title = "Song", .artist = "Art"});
    listen(target, 2000);  // the same instant as a stub listen: that one goes
    ASSERT_TRUE(library::set_favourite(conn(), stub, true, 5));
    auto missing = attach_unknown_job(db_path(), stub, ItemKey{"/m/none.flac", "local", 0});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "local|/m/none.flac isn't in the library");
    // The byte 0xff can't occur in UTF-8. The key is turned down for that, with another message
    // than the one for a track that isn't there.
    auto bad = attach_unknown_job(db_path(), stub, ItemKey{"/m/\xff.flac", "local", 0});
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "unreadable track key /m/\xff.flac");
    // Neither failed attempt has taken a listen from the stub.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listens WHERE track_id = " + std::to_string(stub)), 2);

    auto done = attach_unknown_job(db_path(), stub, ItemKey{"/m/song.flac", "local", 0});
    ASSERT_TRUE(done) << done.error().message;
    // Of the stub's listens at 1000 and 2000 only the first moves, since the target has one at
    // 2000 already. The target ends with 2, not 3.
    EXPECT_EQ(done->listens_moved, 1u);
    EXPECT_TRUE(done->was_favourite);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listens WHERE track_id = " + std::to_string(target)),
              2);
    // The stub's own row is deleted once its listens and mark have moved.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'unknown'"), 0);
    EXPECT_TRUE(*library::is_favourite(conn(), target));
}

TEST_F(StubTracks, AStubTargetMovesNothing) {
    auto other = library::ensure_stub_track(conn(), "Other", "Song", "");
    ASSERT_TRUE(other);
    const std::string path = text("SELECT path FROM tracks WHERE id = " + std::to_string(*other));
    auto done = attach_unknown_job(db_path(), stub, ItemKey{path, "unknown", 0});
    ASSERT_TRUE(done) << done.error().message;
    // A stub as target is a success that moves nothing, not an error, and both stub rows stay.
    EXPECT_EQ(done->listens_moved, 0u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'unknown'"), 2);
}

TEST_F(StubTracks, LovedStubsMoveOntoAPluginTrackByArtistOrAlbumArtist) {
    ASSERT_TRUE(library::set_favourite(conn(), stub, true, 5));
    // The source has to start with plugin and a colon, so the first two cases fail although the
    // artist matches. The third has the right source but neither artist field fits; the last
    // matches by album artist.
    const struct {
        std::string source, artist, album_artist;
        bool moves;
    } cases[] = {
        {"plugin", "Art", "", false},
        {"pluginx", "Art", "", false},
        {"plugin:shelf", "Someone", "", false},
        {"plugin:shelf", "Someone", "Art", true},
    };
    int n = 0;
    // All cases share one stub. The case that moves it must stay last, because after it there is
    // no loved stub left to test with.
    for (const auto& c : cases) {
        const auto id = add({.source = c.source,
                             .path = "p" + std::to_string(++n),
                             .title = "Song",
                             .artist = c.artist,
                             .album_artist = c.album_artist});
        auto moved = move_unknown_hearts(conn(), id);
        ASSERT_TRUE(moved) << moved.error().message;
        EXPECT_EQ(*moved, c.moves) << c.source << " " << c.artist;
        if (c.moves) {
            EXPECT_TRUE(*library::is_favourite(conn(), id));
            // Both of the stub's listens come along with the favourite mark.
            EXPECT_EQ(
                integer("SELECT COUNT(*) FROM listens WHERE track_id = " + std::to_string(id)), 2);
        }
    }
}

}  // namespace
}  // namespace zyv::services
