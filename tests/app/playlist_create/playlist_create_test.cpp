// The playlist name dialog without its view: creating seeds the new list
// with its tracks once each, renaming keeps the entries, a blank name writes
// nothing and keeps the window open.

#include <gtest/gtest.h>

#include "app/playlist_create/playlist_name_window.h"
#include "i18n/locales.h"
#include "library/support/library_fixture.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"

namespace zyv::playlist_create {
namespace {

using library::testing_support::LibraryDb;

// The tracks are added before the Library is opened on the same database directory, and SetUp
// waits for it to go idle, so each test starts with three known tracks and no startup work under
// way.
class PlaylistDialog : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        services::testing::app();
        services::testing::set_library_settings({}, false);
        i18n::select_locale(std::string("en-CA"));
        for (const char* path : {"/m/a.flac", "/m/b.flac", "/m/c.flac"})
            tracks_.push_back(add({.path = path}));
        lib_ =
            std::make_unique<services::Library>(services::CatalogueSetup{db_path().parent_path()});
        ASSERT_TRUE(services::testing::wait_until([&] { return lib_->idle(); }));
    }
    // Returns a copy of the first playlist with exactly this name, so the result stays valid after
    // the list it came from is gone.
    std::optional<library::PlaylistSummary> named(const std::string& name) {
        for (auto& p : lib_->catalog_playlists())
            if (p.name == name) return p;
        return std::nullopt;
    }
    std::vector<std::int64_t> tracks_;
    std::unique_ptr<services::Library> lib_;
};

// The seeds cover an empty list, an order other than the one the tracks were added in, and a
// repeated track, where three ids store two entries.
TEST_F(PlaylistDialog, CreatingStoresTheTrimmedNameAndEachSeedTrackOnce) {
    const struct {
        panel_api::TrackIds seed;
        std::size_t stored;
    } cases[] = {
        {{}, 0},
        {{tracks_[2], tracks_[0], tracks_[1]}, 3},
        {{tracks_[1], tracks_[0], tracks_[1]}, 2},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "List " + std::to_string(++n);
        PlaylistNameWindow w(CreateMode{c.seed}, "", lib_.get());
        EXPECT_EQ(w.title(), "New Playlist");
        bool closed = false;
        QObject::connect(&w, &PlaylistNameWindow::closeRequested, [&] { closed = true; });
        EXPECT_FALSE(w.savable());
        // The padding includes U+3000, the ideographic space, so trimming must handle more than
        // ASCII blanks. The lookup below uses the bare name and fails if any padding is stored.
        w.setName(QString::fromStdString("  " + name + " \u3000"));
        EXPECT_TRUE(w.savable());
        EXPECT_FALSE(named(name)) << "nothing before Save";
        w.save();
        EXPECT_TRUE(closed);
        const auto stored = named(name);
        ASSERT_TRUE(stored) << name;
        const auto ids = lib_->catalog_playlist_track_ids(stored->id);
        EXPECT_EQ(ids.size(), c.stored) << name;
        // Skipped for the seed with a repeat, whose stored list is shorter than the seed and can't
        // equal it.
        if (c.stored == c.seed.size()) {
            EXPECT_EQ(ids, c.seed) << "in the given order";
        }
    }
}

TEST_F(PlaylistDialog, ABlankNameWritesNothingAndStaysOpen) {
    const auto before = lib_->catalog_playlists().size();
    PlaylistNameWindow w(CreateMode{{tracks_[0]}}, "", lib_.get());
    bool closed = false;
    QObject::connect(&w, &PlaylistNameWindow::closeRequested, [&] { closed = true; });
    for (const char* blank : {"", "   ", "\u3000\t"}) {
        w.setName(blank);
        EXPECT_FALSE(w.savable()) << blank;
        // Called although savable() is false, because save() itself must refuse: the window stays
        // open and the playlist count doesn't change.
        w.save();
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(lib_->catalog_playlists().size(), before);
    w.cancel();
    EXPECT_TRUE(closed);
    EXPECT_EQ(lib_->catalog_playlists().size(), before) << "Cancel writes nothing";
}

TEST_F(PlaylistDialog, RenamingStartsSavableAndKeepsTheEntries) {
    const auto [created, id] = lib_->catalog_create_playlist("Old");
    ASSERT_TRUE(created);
    lib_->catalog_add_to_playlist(id, {tracks_[0], tracks_[1]});
    PlaylistNameWindow w(RenameMode{id}, "Old", lib_.get());
    EXPECT_EQ(w.title(), "Rename Playlist");
    EXPECT_EQ(w.name(), "Old");
    EXPECT_TRUE(w.savable()) << "the current name can be saved at once";
    w.setName(" New ");
    w.save();
    EXPECT_FALSE(named("Old"));
    const auto renamed = named("New");
    ASSERT_TRUE(renamed);
    // The same id shows that the existing playlist was renamed, not replaced by a new one, which
    // is why its two entries are still there.
    EXPECT_EQ(renamed->id, id);
    EXPECT_EQ(lib_->catalog_playlist_track_ids(id).size(), 2u);
}

}  // namespace
}  // namespace zyv::playlist_create
