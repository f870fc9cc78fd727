// Playlists, bookmarks, listens and outside references through the catalogue.

#include <gtest/gtest.h>

#include <fstream>

#include "library/support/library_fixture.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"

namespace zyv::services {
namespace {

namespace fs = std::filesystem;
using library::testing_support::LibraryDb;
using library::testing_support::TrackSeed;
using testing::set_library_settings;
using testing::wait_until;

library::TrackLocation at(const std::string& path, std::uint16_t sub = 0,
                          const std::string& source = "local") {
    return {library::source_name(source), path, sub};
}

// Tests seed rows with add() first and then call open(), so that the catalogue loads those rows as
// it opens.
class CatalogueHistory : public LibraryDb {
protected:
    // The base class goes first because it prepares the database. With no roots and watching off,
    // opening starts no scan that would disturb the events a test counts.
    void SetUp() override {
        LibraryDb::SetUp();
        testing::app();
        set_library_settings({}, false);
    }
    // Waits for the opening load to end and then forgets its events, so that events_ holds only
    // what the test itself causes.
    std::unique_ptr<Library> open() {
        auto lib = std::make_unique<Library>(CatalogueSetup{db_path().parent_path()});
        QObject::connect(lib.get(), &Library::library_event,
                         [this](LibraryEvent e) { events_.push_back(e); });
        EXPECT_TRUE(wait_until([&] { return lib->idle(); }));
        events_.clear();
        return lib;
    }
    std::vector<LibraryEvent> events_;
};

TEST_F(CatalogueHistory, EntryTextsResolveByTheirForm) {
    const auto rel = add({.path = "/m/lists/a.flac"});
    const auto abs = add({.path = "/m/b.flac"});
    const auto sub2 = add({.source = "radio", .path = "song-17", .sub = 2});
    const auto hash_x = add({.source = "radio", .path = "song-17#x"});
    const auto hash_0 = add({.source = "radio", .path = "song-17#0"});
    const auto live = add({.path = "/m/live #3.flac"});
    // The same path is stored with sub 0 and sub 4, so "/m/c.flac#4" has to choose by the sub
    // number and not by the path alone.
    add({.path = "/m/c.flac"});
    const auto c4 = add({.path = "/m/c.flac", .sub = 4});
    const auto bar = add({.path = "/m/lists/|x"});
    auto lib = open();
    const fs::path base = "/m/lists";
    struct Case {
        std::string text;
        std::optional<TrackId> expected;
    };
    // A number after "#" names a sub-track, and "+004" reads as 4. A path that itself contains the
    // "#" is found too: "song-17#0" and "live #3.flac" are whole paths. A source prefix works for
    // "radio" but not for "local", and "|x" is a plain file name below the base folder.
    const Case cases[] = {
        {"a.flac", rel},
        {"/m/b.flac", abs},
        {"radio|song-17#2", sub2},
        {"radio|song-17#x", hash_x},
        {"radio|song-17#0", hash_0},
        {"/m/live #3.flac", live},
        {"/m/c.flac#4", c4},
        {"/m/c.flac#+004", c4},
        {"/m/d.flac#4", std::nullopt},
        {"local|/m/b.flac", std::nullopt},
        {"|x", bar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lib->resolve_entry_text(c.text, base), c.expected) << c.text;

    // Entries that resolve to no track are left out, while repeats stay: four texts give three
    // entries, with the first track at both ends.
    auto [created, id] = lib->catalog_import_playlist(
        "Imported", base, {"a.flac", "nothing.flac", "/m/b.flac", "a.flac"});
    EXPECT_TRUE(created);
    EXPECT_EQ(lib->catalog_playlist_track_ids(id), (std::vector<TrackId>{rel, abs, rel}));
    // The whole import is announced once, not once per entry.
    EXPECT_EQ(events_, std::vector<LibraryEvent>{LibraryEvent::PlaylistsChanged});
}

// A file is the same track whichever path names it: the library's root is a
// symbolic link to the real folder, or the entry names the file through a
// link to a folder the library holds by its real path.
TEST_F(CatalogueHistory, AnEntryThroughASymbolicLinkNamesTheLibrarysFile) {
    const fs::path home = db_path().parent_path();
    const fs::path real = home / "disk" / "music";
    fs::create_directories(real / "Wren");
    fs::create_directories(home / "other");
    fs::create_symlink(real, home / "Music");
    fs::create_symlink(real / "Wren", home / "other" / "wren-link");
    for (const char* name : {"Brook.flac", "Wren/Cinder.flac"}) std::ofstream(real / name) << "x";
    // The two rows are stored in opposite ways: Brook by the path through the link, Cinder by its
    // real path. Matching therefore has to work from link to real folder and back.
    const auto brook = add({.path = (home / "Music" / "Brook.flac").string()});
    const auto cinder = add({.path = (real / "Wren" / "Cinder.flac").string()});
    set_library_settings({home / "Music", real / "Wren"}, false);
    auto lib = open();
    struct Case {
        std::string text;
        fs::path base;
        std::optional<TrackId> expected;
    };
    // Each text is joined to its base before links are followed. "../Brook.flac" from the real
    // Wren folder becomes the real Brook.flac, which is the file stored as Music/Brook.flac.
    const Case cases[] = {
        {(real / "Brook.flac").string(), {}, brook},
        {"Brook.flac", real, brook},
        {"../Brook.flac", real / "Wren", brook},
        {(home / "Music" / "Brook.flac").string(), {}, brook},
        {(home / "other" / "wren-link" / "Cinder.flac").string(), {}, cinder},
        {"wren-link/Cinder.flac", home / "other", cinder},
        {(real / "Missing.flac").string(), {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lib->resolve_entry_text(c.text, c.base), c.expected) << c.text;
}

// Checks where inserted tracks land and which calls stay silent. Adding an empty list is
// announced, whereas inserting nothing, or only a placeholder of source "unknown", is not.
TEST_F(CatalogueHistory, InsertingBeforeAnAnchorAndEventsOnlyForChanges) {
    const auto a = add({.path = "/m/a.flac"});
    const auto b = add({.path = "/m/b.flac"});
    const auto c = add({.path = "/m/c.flac"});
    const auto unknown = add({.source = "unknown", .path = "u"});
    auto lib = open();
    auto [ok, list] = lib->catalog_create_playlist("Mix");
    ASSERT_TRUE(ok);
    lib->catalog_add_to_playlist(list, {});
    EXPECT_EQ(events_.size(), 2u);  // created, and the empty add
    lib->catalog_insert_into_playlist(list, {}, std::nullopt);
    lib->catalog_insert_into_playlist(list, {unknown}, std::nullopt);
    EXPECT_EQ(events_.size(), 2u);

    lib->catalog_add_to_playlist(list, {a, b});
    const auto entries = lib->catalog_playlist_entries(list);
    ASSERT_EQ(entries.size(), 2u);
    // entries[1] is the entry of b, so both copies of c go in before it. The anchor is an entry id
    // and not a track id, since a track can be in a list more than once.
    lib->catalog_insert_into_playlist(list, {c, c}, entries[1].entry_id);
    EXPECT_EQ(lib->catalog_playlist_track_ids(list), (std::vector<TrackId>{a, c, c, b}));
    // No entry has this id, so the track goes to the end.
    lib->catalog_insert_into_playlist(list, {a}, 999'999);
    EXPECT_EQ(lib->catalog_playlist_track_ids(list), (std::vector<TrackId>{a, c, c, b, a}));

    lib->catalog_set_favourite({a, a}, true);
    EXPECT_TRUE(lib->catalog_is_favourite(a));
    EXPECT_FALSE(lib->catalog_is_favourite(b));
}

TEST_F(CatalogueHistory, BookmarksNeedALibraryTrack) {
    const auto a = add({.path = "/m/a.flac"});
    auto lib = open();
    EXPECT_FALSE(lib->catalog_add_bookmark(at("/m/none.flac"), 10, "x", std::nullopt).first);
    // The byte 0xff is never valid in UTF-8; such a path must be answered like any unknown track.
    EXPECT_FALSE(lib->catalog_add_bookmark(at("/m/\xff.flac"), 10, "x", std::nullopt).first);
    lib->catalog_delete_bookmarks_of({a});
    EXPECT_TRUE(events_.empty());
    auto [added, id] =
        lib->catalog_add_bookmark(at("/m/a.flac"), 1500, "chorus", std::string("#ff0000"));
    ASSERT_TRUE(added);
    // The count is made per id given: one bookmark on a track listed twice counts as two.
    EXPECT_EQ(lib->catalog_bookmark_count({a, a}), 2);
    ASSERT_EQ(lib->catalog_bookmarks_of(at("/m/a.flac")).size(), 1u);
    EXPECT_EQ(lib->catalog_bookmark(id)->position_ms, 1500);
    lib->catalog_delete_bookmarks_of({a});
    // One event for the added bookmark and one for its removal; the refused additions and the
    // removal that found nothing announced none.
    EXPECT_EQ(events_, (std::vector<LibraryEvent>{LibraryEvent::BookmarksChanged,
                                                  LibraryEvent::BookmarksChanged}));
    EXPECT_FALSE(lib->catalog_bookmark(id));
}

TEST_F(CatalogueHistory, MovedFilesKeepTheirTracksAndAskForARefresh) {
    const auto a = add({.path = "/m/old/a.flac"});
    auto lib = open();
    // The pair names folders, and the tracks below them move along. The row is then read by the id
    // it had before, which shows that it was changed and not replaced.
    lib->catalog_files_moved({{"/m/old", "/m/new"}});
    EXPECT_EQ(lib->status(), std::optional<std::string>("refreshing..."));
    EXPECT_EQ(text("SELECT path FROM tracks WHERE id = " + std::to_string(a)), "/m/new/a.flac");
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
}

TEST_F(CatalogueHistory, WithoutAStoreEveryAnswerIsEmptyAndNothingIsAnnounced) {
    fs::remove(db_path());
    const fs::path broken = db_path().parent_path() / "broken";
    // SQLite cannot open a folder as a database file, so the catalogue is left without a store.
    fs::create_directories(broken / "library.db");
    Library lib(CatalogueSetup{broken});
    QObject::connect(&lib, &Library::library_event,
                     [this](LibraryEvent e) { events_.push_back(e); });
    ASSERT_FALSE(lib.store_open());
    EXPECT_TRUE(lib.catalog_playlists().empty());
    EXPECT_FALSE(lib.catalog_create_playlist("x").first);
    lib.catalog_add_to_playlist(1, {1});
    lib.catalog_set_favourite({1}, true);
    EXPECT_FALSE(lib.catalog_add_bookmark(at("/m/a.flac"), 0, "x", std::nullopt).first);
    EXPECT_EQ(lib.catalog_listen_totals(), (std::pair<std::int64_t, std::int64_t>{0, 0}));
    EXPECT_TRUE(lib.catalog_top_played(0, 100, 10).empty());
    EXPECT_TRUE(lib.catalog_never_played(0, false, 10).empty());
    EXPECT_EQ(lib.catalog_tempo_coverage().missing, 0u);
    EXPECT_TRUE(lib.catalog_view_track_ids({}).empty());
    // The rating is not queued either, as there is no store or track to take it.
    lib.catalog_set_rating(1, 10);
    EXPECT_TRUE(lib.pending_ratings().empty());
    EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace zyv::services
