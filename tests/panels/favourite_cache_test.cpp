// The playing track's favourite flag and rating as the transport, track
// info and controls panels read them: once per track through a real player
// and catalogue, then kept until the track or a catalogue event changes them.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "panel_api/library_rig.h"
#include "panels/catalogue_for_player.h"
#include "panels/common/favourite_cache.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"

namespace zyv::panels {
namespace {

using panel_api::testing::wait_for;
using services::LibraryEvent;

class FavouriteCacheTest : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        std::filesystem::remove(core::session_path());
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        for (const char* name : {"one.wav", "two.wav"}) {
            const std::string path = services::testing::make_tone(tone_dir_, name, 4.0);
            paths_.push_back(path);
            ids_.push_back(add({.path = path, .title = name, .duration_ms = 4000}));
        }
        open_catalogue();
        reads_ = std::make_shared<testing::CatalogueForPlayer>(*catalogue);
        services::PlayerEnv env;
        env.open_output = devices_.opener();
        env.library_db = db_path();
        env.catalog = reads_;
        player_ = std::make_unique<services::Player>(std::move(env));
    }
    void TearDown() override {
        player_.reset();
        LibraryRig::TearDown();
    }
    void play(std::size_t at) {
        player_->play_items({services::testing::local(paths_[at])}, 0);
        ASSERT_TRUE(wait_for([&] {
            const auto track = player_->now_playing_track();
            return track && track->id == ids_[at];
        }));
    }

    services::testing::TempDir tone_dir_;
    std::vector<std::string> paths_;
    std::vector<services::TrackId> ids_;
    services::testing::MemoryDevices devices_;
    std::shared_ptr<testing::CatalogueForPlayer> reads_;
    std::unique_ptr<services::Player> player_;
};

TEST_F(FavouriteCacheTest, ReadOncePerTrackAndKeptUntilAnEventSaysWhatChanged) {
    FavouriteCache cache;
    services::Library* lib = catalogue.get();
    EXPECT_FALSE(cache.get(player_.get(), lib)) << "nothing plays";
    play(0);
    auto state = cache.get(player_.get(), lib);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->track, ids_[0]);
    EXPECT_FALSE(state->favourite);
    EXPECT_EQ(state->rating, 0);
    EXPECT_FALSE(state->plugin_favourite) << "a local file carries no plugin mark";

    // Written behind the cache's back: every draw still answers from it.
    lib->catalog_set_favourite({ids_[0]}, true);
    lib->catalog_set_rating(ids_[0], 4);
    ASSERT_TRUE(wait_for([&] { return lib->catalog_is_favourite(ids_[0]); }));
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(cache.get(player_.get(), lib), state);

    // Each event re-reads only its own fact; the rest change nothing.
    const struct {
        LibraryEvent event;
        bool changed;
        bool favourite;
        std::uint8_t rating;
    } steps[] = {
        {LibraryEvent::PlayCountBumped, false, false, 0},
        {LibraryEvent::BookmarksChanged, false, false, 0},
        {LibraryEvent::PlaylistsChanged, true, true, 0},
        {LibraryEvent::RatingChanged, true, true, 4},
        {LibraryEvent::RatingChanged, false, true, 4},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(cache.on_event(s.event, lib), s.changed) << int(s.event);
        state = cache.get(player_.get(), lib);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->favourite, s.favourite) << int(s.event);
        EXPECT_EQ(state->rating, s.rating) << int(s.event);
    }

    // A rating taken away reads as none, not as the last one seen.
    lib->catalog_set_rating(ids_[0], 0);
    ASSERT_TRUE(wait_for([&] {
        const auto r = lib->catalog_ratings_of({ids_[0]});
        return r.empty() || r.begin()->second == 0;
    }));
    EXPECT_TRUE(cache.on_event(LibraryEvent::RatingChanged, lib));
    EXPECT_EQ(cache.get(player_.get(), lib)->rating, 0);

    // A library change drops what was read; the next draw reads again.
    lib->catalog_set_favourite({ids_[0]}, false);
    ASSERT_TRUE(wait_for([&] { return !lib->catalog_is_favourite(ids_[0]); }));
    EXPECT_TRUE(cache.on_event(LibraryEvent::Changed, lib));
    EXPECT_FALSE(cache.get(player_.get(), lib)->favourite);

    // Another track is read afresh.
    lib->catalog_set_favourite({ids_[1]}, true);
    ASSERT_TRUE(wait_for([&] { return lib->catalog_is_favourite(ids_[1]); }));
    play(1);
    state = cache.get(player_.get(), lib);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->track, ids_[1]);
    EXPECT_TRUE(state->favourite);
}

}  // namespace
}  // namespace zyv::panels
