// The playlists panel's remaining operations without QML, on a catalogue of
// a temporary library and a player on its memory output: playing a line the
// library no longer holds through a plugin search (source choice, picker,
// remembered source, stale answers, the found track played among its
// neighbours), following the playing line (at once, smoothly, after the
// idle wait), source icons, album-run rows, the menus and the header button.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QSignalSpy>

#include <cmath>

#include "core/settings/paths.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/library_rig.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/step_timer.h"
#include "panel_kit/theme/appearance.h"
#include "panels/catalogue_for_player.h"
#include "panels/playlists/playlists_panel.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/plugin_hooks.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using panel_api::testing::wait_for;
using playlists::PlaylistsConfig;
using playlists::PlaylistsPanel;
using Strings = std::vector<std::string>;

// A plugin search the test answers by hand.
struct Search {
    // The id a search was sent to, not the label shown for it: with a source {"a", "Alpha"} this
    // holds "a" while the status names Alpha.
    std::string plugin, artist, title;
    // Has three outcomes: a result with a key means found, a result with an empty optional means
    // searched without a match, and an error carries the reason of a failed search. Nothing
    // answers until the test calls it, which lets a test answer late or out of order.
    std::function<void(base::Result<std::optional<services::ItemKey>>)> done;
};

class PlaylistsPanelTest : public panel_api::testing::LibraryRig {
protected:
    // The tracks are added before the catalogue and the player are opened, and the context is
    // filled along the way, so a test only has to build a panel on it.
    void SetUp() override {
        LibraryRig::SetUp();
        // A queue saved by an earlier run would be state this test did not set up. Removing a file
        // that is not there is no error.
        fs::remove(core::session_path());
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        // The remembered source outlives a fixture, and with one remembered a ghost line would
        // search at once instead of asking. It is therefore cleared here as well as in TearDown.
        core::set_unknown_plugin(std::nullopt);
        const char* titles[] = {"Morning", "River", "Noon", "Evening"};
        // The first two tracks are on Blue and the other two on Green, so a playlist in this order
        // splits into album runs at Noon. paths_[i] and ids_[i] belong to the same track: 0
        // Morning, 1 River, 2 Noon, 3 Evening.
        for (int i = 0; i < 4; ++i) {
            paths_.push_back(services::testing::make_tone(tones_, "t" + std::to_string(i) + ".wav",
                                                          30, 440 + 50 * i));
            ids_.push_back(add({.path = paths_.back(),
                                .title = titles[i],
                                .artist = "Ann",
                                .album_artist = "Ann",
                                .album = i < 2 ? "Blue" : "Green",
                                .duration_ms = 30000}));
        }
        // A song the library knows only by name.
        ghost_ = add({.source = "unknown",
                      .path = "Ghost Artist - Ghost Song",
                      .title = "Ghost Song",
                      .artist = "Ghost Artist",
                      .album = "Nowhere"});
        open_catalogue();
        // The context holds plain pointers into the fixture, so the catalogue, the query, the
        // selection and the player have to outlive each panel built on it. Panels are locals of a
        // test body and end before the fixture does.
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
        reads_ = std::make_shared<testing::CatalogueForPlayer>(*catalogue);
        // The environment is moved into the player, so everything it needs has to be set before
        // that line. The memory devices stand in for a sound output, so no hardware is needed.
        services::PlayerEnv env;
        env.open_output = devices_.opener();
        env.library_db = db_path();
        env.catalog = reads_;
        player_ = std::make_unique<services::Player>(std::move(env));
        context.player = player_.get();
    }
    void TearDown() override {
        // The hooks go first because the search hook captures this fixture: left installed, it
        // would point at a destroyed object in the next test. The settings below are shared by the
        // whole process too, and the design mode is one that the menu test changes.
        services::set_plugin_hooks({});
        core::set_plugins_enabled(false);
        core::set_unknown_plugin(std::nullopt);
        core::set_design_mode(true);
        LibraryRig::TearDown();
    }

    // Running plugins with a source; their searches wait in `searches`.
    void plugins(std::vector<std::pair<std::string, std::string>> running) {
        // Both halves are needed: the switch turns plugins on, and the hooks name those that run.
        // A case that wants no source leaves the switch off and the hooks empty.
        core::set_plugins_enabled(true);
        services::PluginHooks h;
        // Captured by value, since the parameter ends with this call while the hook is asked
        // later, each time the panel wants its sources.
        h.running_plugin_names = [running] { return running; };
        h.declares_source = [](std::string_view) { return true; };
        // The completion is moved into the list and not called, so a search stays open until the
        // test answers it. The braces fill Search in the order of its fields, so reordering those
        // would mix up artist and title without a compile error.
        h.plugin_search = [this](std::string id, std::string artist, std::string title, auto done) {
            searches.push_back({id, artist, title, std::move(done)});
        };
        services::set_plugin_hooks(std::move(h));
    }

    // The favourites playlist: the only one that takes songs the library
    // knows only by name.
    std::int64_t favourites(const std::vector<services::TrackId>& tracks) {
        // Zero stands for "none found yet". Among several favourite playlists the lowest id wins:
        // of 7 and 3, in either order, it settles on 3.
        std::int64_t id = 0;
        for (const auto& s : catalogue->catalog_playlists())
            if (s.favourite && (id == 0 || s.id < id)) id = s.id;
        EXPECT_NE(id, 0);
        catalogue->catalog_add_to_playlist(id, tracks);
        return id;
    }
    std::int64_t playlist(const std::string& name, const std::vector<services::TrackId>& tracks) {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // be used in a function that returns one. After a failure the helper goes on with whatever
        // id it got.
        auto [ok, id] = catalogue->catalog_create_playlist(name);
        EXPECT_TRUE(ok);
        catalogue->catalog_add_to_playlist(id, tracks);
        return id;
    }

    // Shared, as the dock holds panels (the menus reach the panel through it).
    std::shared_ptr<PlaylistsPanel> panel(PlaylistsConfig config,
                                          playlists::PlaylistsPanelDeps deps = {}) {
        // Work meant for the background runs inside the call that starts it, so a test can read
        // the panel's state on the next line without waiting. A job runner supplied by the test is
        // kept.
        if (!deps.run_background) deps.run_background = [](std::function<void()> job) { job(); };
        auto p = std::make_shared<PlaylistsPanel>(*dock::find_panel_kind("playlists"), context,
                                                  std::move(config), std::move(deps));
        // The tester follows the model's signals from here on and aborts the program on a broken
        // model rule, such as rows changing without being announced. Each one is kept in the
        // fixture, as it checks nothing once destroyed.
        testers_.push_back(std::make_unique<QAbstractItemModelTester>(
            p->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return p;
    }

    static std::size_t row_of(const PlaylistsPanel& p, const std::string& title) {
        for (std::size_t r = 0; r < p.lines().size(); ++r)
            if (auto* e = p.entry_at(r); e && e->title == title) return r;
        ADD_FAILURE() << title << " is not listed";
        return 0;
    }
    std::string status(const PlaylistsPanel& p) { return p.qml_status().toStdString(); }

    // The paths of the player's whole queue, and the index of the current entry.
    std::pair<Strings, std::size_t> queued_paths() {
        // With no queue to view, this stays an empty list with index 0. The index counts entries
        // before the current one too, which is how the tests see that neighbours ahead of a
        // started song were queued.
        std::pair<Strings, std::size_t> out{{}, 0};
        if (auto view = player_->queue_view()) {
            for (const auto& row : view->first) out.first.push_back(row.item.path);
            out.second = view->second;
        }
        return out;
    }
    // Queues this one file alone. The player takes orders on its own time, so the helper waits
    // until the file is reported as playing. Its ASSERT leaves just the helper: after a timeout
    // the test is marked failed but carries on.
    void play_track(std::size_t i) {
        player_->play_items({services::ItemKey{paths_[i], "local", 0}}, 0);
        ASSERT_TRUE(wait_for([&] {
            auto np = player_->now_playing();
            return np && np->item.path == paths_[i];
        }));
    }

    services::testing::TempDir tones_;
    services::testing::MemoryDevices devices_;
    Strings paths_;
    std::vector<services::TrackId> ids_;
    services::TrackId ghost_ = 0;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::shared_ptr<testing::CatalogueForPlayer> reads_;
    // Declared after the tones, the devices and reads_, so it is destroyed before the things it
    // plays from and writes to.
    std::unique_ptr<services::Player> player_;
    // In the order the searches were started, so an index tells an older search from a newer one.
    std::vector<Search> searches;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
};

TEST_F(PlaylistsPanelTest, AnUnknownLineAsksForASourceAsThePluginsOfferThem) {
    const auto road = favourites({ids_[0], ghost_, ids_[2]});
    PlaylistsConfig c;
    c.expanded = {road};
    // Each case gives the running sources and the pointer position, then the outcome: a message, a
    // started search or an opened picker.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> running;  // none: plugins off
        // Where a picker could open. Without it the panel has no place to show one and has to fall
        // back to a message.
        std::optional<QPointF> anchor;
        std::string status;    // shown afterwards
        std::size_t searches;  // started
        bool picker;           // the source picker opened
    };
    // No source gives the "no plugins" message. Two sources need a choice, so a picker opens at
    // the anchor, or a message asks for one when there is no anchor. With a single source there is
    // nothing to choose and the search starts even without an anchor.
    const Case cases[] = {
        {"no plugin can search", {}, std::nullopt, i18n::tr("history-no-plugins"), 0, false},
        {"two sources, no window",
         {{"a", "Alpha"}, {"b", "Beta"}},
         std::nullopt,
         i18n::tr("history-pick-plugin"),
         0,
         false},
        {"two sources at the pointer",
         {{"a", "Alpha"}, {"b", "Beta"}},
         QPointF(40, 50),
         "",
         0,
         true},
        {"the only source is taken at once",
         {{"a", "Alpha"}},
         std::nullopt,
         i18n::tr("history-finding", {{"source", "Alpha"}, {"title", "Ghost Song"}}),
         1,
         false},
    };
    for (const auto& k : cases) {
        // Searches, hooks and the plugin switch are put back for each case, and a new panel is
        // made, so neither a message nor an open picker from the case before can satisfy the next
        // one.
        searches.clear();
        services::set_plugin_hooks({});
        core::set_plugins_enabled(false);
        if (!k.running.empty()) plugins(k.running);
        auto p = panel(c);
        p->play_from_plugin(row_of(*p, "Ghost Song"), std::nullopt, k.anchor);
        EXPECT_EQ(status(*p), k.status) << k.what;
        EXPECT_EQ(searches.size(), k.searches) << k.what;
        EXPECT_EQ(p->picker_shown(), k.picker) << k.what;
        // The anchor is read just for the case that expects a picker, which is one that sets it;
        // reading an empty optional would be undefined.
        if (k.picker) {
            EXPECT_EQ(p->picker_anchor(), *k.anchor);
        }
    }
}

// A playlist played from its heading is what a random pick draws from next:
// with the second track taken out of the queue, Play Random can only land on
// it, as the library itself offers nothing here.
TEST_F(PlaylistsPanelTest, APlayedPlaylistIsWhereARandomPickComesFrom) {
    // River and Evening. Started from its heading, the playlist begins at River, which leaves
    // Evening as the one other track that belongs to it.
    const auto list = playlist("Two", {ids_[1], ids_[3]});
    auto p = panel({});
    p->play_playlist(list, std::nullopt);
    ASSERT_TRUE(wait_for([&] {
        return queued_paths() == std::pair{Strings{paths_[1], paths_[3]}, std::size_t(0)};
    }));
    // The entry being played is not counted as upcoming, so a playlist of two leaves one. The
    // removal below needs that entry's id, which exists once the player has taken the whole list.
    ASSERT_TRUE(wait_for([&] { return player_->upcoming().size() == 1; }));
    // Removal goes by the id of the queue entry and not by its path. This takes Evening out of the
    // queue but not out of the playlist.
    player_->remove_from_queue({player_->upcoming().front().id});
    // Waited for, because a random pick made before the removal took effect could reach Evening
    // through the queue and prove nothing about the playlist.
    ASSERT_TRUE(wait_for([&] { return player_->upcoming().empty(); }));
    player_->play_random();
    EXPECT_TRUE(wait_for([&] {
        auto np = player_->now_playing();
        return np && np->item.path == paths_[3];
    })) << "the random pick left the playlist";
}

TEST_F(PlaylistsPanelTest, TheFoundSongPlaysAmongItsNeighboursAndOnlyTheLastSearchCounts) {
    // The ghost stands second of four, so the place of the found song can be told from both ends
    // of the queue.
    const auto road = favourites({ids_[0], ghost_, ids_[2], ids_[3]});
    // A single source, so each request below goes straight to a search without asking.
    plugins({{"a", "Alpha"}});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    const std::size_t ghost_row = row_of(*p, "Ghost Song");
    // A double click on the line starts the search with its artist and title.
    p->press_row(ghost_row, 2, {});
    // Fatal, since the next lines index into the list. The search is already recorded here because
    // the panel calls the hook within the press itself.
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].plugin, "a");
    EXPECT_EQ(searches[0].artist, "Ghost Artist");
    EXPECT_EQ(searches[0].title, "Ghost Song");
    // A second search for the very same line. Both searches have the same source and title, so the
    // panel has to tell them apart by which one was started last and not by what they ask for.
    p->play_from_plugin(ghost_row, std::nullopt, std::nullopt);
    ASSERT_EQ(searches.size(), 2u);
    // The first search answers late: dropped, the second one still runs.
    searches[0].done(std::optional(services::ItemKey{paths_[1], "local", 0}));
    // Still the "finding" message: a late answer must not clear the status of the search that
    // replaced it.
    EXPECT_EQ(status(*p),
              i18n::tr("history-finding", {{"source", "Alpha"}, {"title", "Ghost Song"}}));
    EXPECT_TRUE(player_->upcoming().empty());

    // The latest search found the song: Morning, the found song, Noon, Evening,
    // from the found one.
    searches[1].done(std::optional(services::ItemKey{paths_[1], "local", 0}));
    // The message goes as soon as the answer is in, before the player has started anything, so it
    // needs no wait.
    EXPECT_EQ(status(*p), "");
    ASSERT_TRUE(wait_for([&] {
        auto np = player_->now_playing();
        return np && np->item.path == paths_[1];
    }));
    const auto [queue, current] = queued_paths();
    // River is not in this playlist, so its file can be in the queue just because the answer put
    // it in the ghost's place. The queue is t0, t1, t2, t3 and playing starts at index 1, with
    // Morning kept ahead of it.
    EXPECT_EQ(queue, (Strings{paths_[0], paths_[1], paths_[2], paths_[3]}));
    EXPECT_EQ(current, 1u);
}

TEST_F(PlaylistsPanelTest, AReversedPlaylistPlaysTheFoundSongAmongItsNeighboursAsShown) {
    const auto fav = favourites({ids_[0], ghost_, ids_[2], ids_[3]});
    plugins({{"a", "Alpha"}});
    PlaylistsConfig c;
    c.expanded = {fav};
    // Both lists hold playlist ids: the playlist is open and shown last to first, while its stored
    // order stays as it was added.
    c.reversed = {fav};
    auto p = panel(c);
    // Shown last to first: Evening, Noon, the ghost, Morning.
    p->press_row(row_of(*p, "Ghost Song"), 2, {});
    ASSERT_EQ(searches.size(), 1u);
    searches[0].done(std::optional(services::ItemKey{paths_[1], "local", 0}));
    ASSERT_TRUE(wait_for([&] {
        auto np = player_->now_playing();
        return np && np->item.path == paths_[1];
    }));
    const auto [queue, current] = queued_paths();
    // The queue follows the order on screen. Of the four lines the ghost is the third, so the
    // found song has index 2; built from the stored order it would have been t0, t1, t2, t3 with
    // index 1.
    EXPECT_EQ(queue, (Strings{paths_[3], paths_[2], paths_[1], paths_[0]}));
    EXPECT_EQ(current, 2u);
}

TEST_F(PlaylistsPanelTest, ASearchThatFindsNothingOrFailsSaysSo) {
    const auto road = favourites({ghost_});
    plugins({{"a", "Alpha"}});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    p->play_from_plugin(row_of(*p, "Ghost Song"), std::nullopt, std::nullopt);
    // A successful result that holds no key, which differs from the error below: the source was
    // asked and had no match.
    searches.back().done(std::optional<services::ItemKey>());
    EXPECT_EQ(status(*p),
              i18n::tr("history-not-found", {{"source", "Alpha"}, {"title", "Ghost Song"}}));
    p->play_from_plugin(row_of(*p, "Ghost Song"), std::nullopt, std::nullopt);
    // The text of the error reaches the user as the reason in the message. The line can be
    // searched again since the search before it has ended, and back() is the newest one.
    searches.back().done(base::fail("timed out"));
    EXPECT_EQ(status(*p),
              i18n::tr("history-find-failed", {{"source", "Alpha"}, {"reason", "timed out"}}));
    EXPECT_TRUE(player_->upcoming().empty());
}

TEST_F(PlaylistsPanelTest, PlayFromInTheMenuRemembersTheSourceThePickerDoesNot) {
    const auto road = favourites({ids_[0], ghost_});
    // Two sources with none remembered, so the panel has to ask which one to use.
    plugins({{"a", "Alpha"}, {"b", "Beta"}});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    const std::size_t ghost_row = row_of(*p, "Ghost Song");

    // The picker's choice searches with that source and is not kept.
    p->play_from_plugin(ghost_row, std::nullopt, QPointF(5, 5));
    ASSERT_TRUE(p->picker_shown());
    // The picker passes the id of the source, as the searches do, and not its label.
    p->pick_source("b");
    EXPECT_FALSE(p->picker_shown());
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].plugin, "b");
    // Choosing in the picker is for this one time. A test that found "b" remembered here would see
    // the next double click search without asking.
    EXPECT_EQ(core::unknown_plugin(), std::nullopt);

    // The row menu offers both sources instead of the shared track entries.
    p->right_press_row(ghost_row);
    auto menu = p->popup_menu({}, panel_api::kNoWindow);
    // The shared track entries work on a file in the library, which this line does not have.
    // Removing it acts on the playlist entry, so that stays on offer.
    EXPECT_EQ(menu.find("library-play"), nullptr);
    ASSERT_NE(menu.find("playlists-remove"), nullptr);
    // The pointer leads into the menu object, so it must not be used once that menu is assigned
    // again further down.
    const auto* from = menu.find("history-play-from");
    ASSERT_NE(from, nullptr);
    ASSERT_EQ(from->submenu.size(), 2u);
    EXPECT_EQ(from->submenu[0].label, "Alpha");
    EXPECT_EQ(from->submenu[1].label, "Beta");
    // The mark is a function asked at the moment of drawing, not a value fixed when the menu was
    // built. That is why the same entry can report true after its action without a new menu.
    EXPECT_FALSE(from->submenu[0].checked());
    from->submenu[0].action();
    // The entry does two things at once: it remembers the source and starts a search with it.
    EXPECT_EQ(core::unknown_plugin(), std::optional<std::string>("a"));
    EXPECT_TRUE(from->submenu[0].checked()) << "the remembered source is marked";
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[1].plugin, "a");
    // Remembered: the next double click asks no more.
    p->press_row(ghost_row, 2, {});
    ASSERT_EQ(searches.size(), 3u);
    EXPECT_EQ(searches[2].plugin, "a");

    // Plugins off: a disabled entry says why.
    core::set_plugins_enabled(false);
    // The menu is built again because its entries are chosen at that moment. The hooks still name
    // both sources and "a" is still remembered, so the plugin switch alone decides here.
    p->right_press_row(ghost_row);
    menu = p->popup_menu({}, panel_api::kNoWindow);
    const auto* none = menu.find("history-no-plugins");
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->enabled);
    EXPECT_EQ(menu.find("history-play-from"), nullptr);
}

TEST_F(PlaylistsPanelTest, FollowingThePlayingLineAtOnceOrSmoothly) {
    const auto road = playlist("Road", {ids_[0], ids_[1], ids_[2], ids_[3]});
    PlaylistsConfig c;
    c.expanded = {road};
    c.follow_playing = true;
    auto p = panel(c);
    // Read before anything plays, so that the rise checked below can be put down to the new track.
    const auto serial = p->follow_serial();
    play_track(2);
    // The panel learns of the new track some time after the player does, hence the wait.
    ASSERT_TRUE(wait_for([&] { return p->followed_row() == row_of(*p, "Noon"); }));
    EXPECT_GT(p->follow_serial(), serial) << "the list is asked to show it";
    // With smooth following off the list is told to jump, and no animation is left to run.
    EXPECT_EQ(p->smooth_target(), std::nullopt);

    // Smoothly: the list steps toward centring the line, 8 % left after 0.1 s.
    p->set_smooth_follow(true);
    // Following is on already. It is set again after the smooth mode, so that the playing line is
    // taken up as a target for the animation.
    p->set_follow_playing(true);
    const std::size_t row = row_of(*p, "Noon");
    ASSERT_EQ(p->smooth_target(), row);
    const double pitch = 24 * design::text_scale();
    // The list is two rows high over forty rows of content, so it can scroll from 0 to 38 rows.
    // The centred position lies well inside that range and the expected values need no limiting at
    // either end.
    const double viewport = 2 * pitch;
    const double content = 40 * pitch;
    const double centre = row * pitch - (viewport - pitch) / 2;
    struct Step {
        const char* what;
        double from, dt, expected;
    };
    // The distance left shrinks by 0.08 to the power of dt / 0.1. For a centre of 84, a frame of
    // 25 ms leaves about 53 % and lands near 39.3; a frame of 1 s is taken as 50 ms, leaves about
    // 28 % and lands near 60.2.
    const Step steps[] = {
        {"a quarter of the way to 0.1 s", 0, 0.025, centre * (1 - std::pow(0.08, 0.25))},
        {"a stalled frame counts as 50 ms", 0, 1.0, centre * (1 - std::pow(0.08, 0.5))},
    };
    // Each frame is told where the list is now, so the steps do not build on each other and both
    // start from 0.
    for (const auto& s : steps) {
        auto next = p->smooth_frame(s.from, viewport, content, s.dt);
        ASSERT_TRUE(next) << s.what;
        EXPECT_NEAR(*next, s.expected, 0.01) << s.what;
    }
    // Within a pixel it snaps there and the animation ends.
    auto last = p->smooth_frame(centre - 0.5, viewport, content, 0.016);
    ASSERT_TRUE(last);
    EXPECT_NEAR(*last, centre, 1e-3);
    // Reaching the line drops the target, and a later frame then has no position to give. That is
    // how the view knows it can stop animating.
    EXPECT_EQ(p->smooth_target(), std::nullopt);
    EXPECT_EQ(p->smooth_frame(0, viewport, content, 0.016), std::nullopt);
}

TEST_F(PlaylistsPanelTest, TheIdleReturnGoesBackToThePlayingLineAfterTwelveQuietSeconds) {
    const auto road = playlist("Road", {ids_[0], ids_[1], ids_[2]});
    panel_kit::ManualClock clock;
    test::StepTimer timer(clock);
    playlists::PlaylistsPanelDeps deps;
    // The panel gets plain pointers to the clock and the timer. Both are declared before it in
    // this test and so outlive it.
    deps.clock = &clock;
    deps.timer = &timer;
    PlaylistsConfig c;
    c.expanded = {road};
    c.resume_playing = true;
    auto p = panel(c, deps);
    play_track(1);
    ASSERT_TRUE(wait_for([&] { return p->playing_track() == ids_[1]; }));
    EXPECT_EQ(p->followed_row(), std::nullopt) << "following is off";
    const auto serial = p->follow_serial();

    p->key_press("x", false);
    // A key press counts as use of the list and starts exactly one wait.
    ASSERT_EQ(timer.pending.size(), 1u);
    clock.advance(std::chrono::seconds(5));
    p->touched();  // a later touch moves the wait
    timer.fire();  // 12 s after the key: only 7 quiet seconds, the wait goes on
    EXPECT_EQ(p->followed_row(), std::nullopt);
    // The early firing must arrange another wait, or the list would not return at all. With the
    // key at 0 s and the touch at 5 s, the twelve quiet seconds are complete at 17 s.
    ASSERT_FALSE(timer.pending.empty());
    timer.fire();
    EXPECT_EQ(p->followed_row(), row_of(*p, "River"));
    EXPECT_GT(p->follow_serial(), serial);

    // Turned off before the wait ends: nothing moves.
    p->touched();
    p->set_resume_playing(false);
    // Taken after the switch, so whatever the switch itself did to the serial is not counted
    // against the waits fired next.
    const auto moved = p->follow_serial();
    while (!timer.pending.empty()) timer.fire();
    EXPECT_EQ(p->follow_serial(), moved);
    // Off, touches start no wait at all.
    p->touched();
    EXPECT_TRUE(timer.pending.empty());
}

TEST_F(PlaylistsPanelTest, SourcesOfTheListedEntriesCarryTheirNameInTheSourceCell) {
    const auto road = favourites({ids_[0], ghost_});
    PlaylistsConfig c;
    c.expanded = {road};
    c.columns = {"name", "source"};
    auto p = panel(c);
    // One icon per source and not per entry, keyed by the source's name: "local" from Morning and
    // "unknown" from the ghost.
    ASSERT_EQ(p->source_icons().size(), 2u);
    EXPECT_TRUE(p->source_icons().contains("local"));
    EXPECT_TRUE(p->source_icons().contains("unknown"));
    const auto cells = p->cells_at(row_of(*p, "Ghost Song"));
    // The cells come in the order of the configured columns, so index 1 is the source.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].id, "source");
    EXPECT_EQ(cells[1].text, p->source_icons().at("unknown").label);
    EXPECT_EQ(cells[1].width, 140);
    // Closed, nothing is listed and no source is kept.
    p->toggle_expanded(road);
    EXPECT_TRUE(p->source_icons().empty());
}

TEST_F(PlaylistsPanelTest, AlbumRunRowsShowTheConfiguredPiecesAndArt) {
    const auto road = playlist("Road", {ids_[0], ids_[1], ids_[2]});
    PlaylistsConfig c;
    c.expanded = {road};
    // An expanded run takes two lines ahead of its tracks. Road then reads: 2 and 3 for Blue, 4
    // Morning, 5 River, 6 and 7 for Green, 8 Noon.
    c.headers = playlists::Headers::expanded;
    c.header_meta_line = {playlists::HeadPiece::tracks};
    auto p = panel(c);
    // Favourites, Road, then per run a head and a detail line before its tracks.
    ASSERT_EQ(p->lines()[2].kind, playlists::LineKind::run_heading);
    ASSERT_EQ(p->lines()[3].kind, playlists::LineKind::run_detail);
    const auto head = p->album_row(2);
    const auto meta = p->album_row(3);
    // The ids carry the line number, not the number of the run, so they differ between all the
    // lines of the list.
    EXPECT_EQ(head.id, "album-head-2");
    EXPECT_EQ(meta.id, "album-meta-3");
    ASSERT_TRUE(head.art && meta.art);
    EXPECT_FALSE(head.art->right);
    Strings texts;
    // The row may also hold pieces that are not text; these are passed over, so that just the
    // configured piece is compared.
    for (const auto& item : meta.content.items)
        if (item.kind == panel_api::HeadItem::Kind::Text) texts.push_back(item.text);
    EXPECT_EQ(texts, Strings{panel_api::head_tracks_text(2)}) << "Blue holds two tracks";
    bool named = false;
    for (const auto& item : head.content.items) named = named || item.text == "Ann";
    EXPECT_TRUE(named);

    // The row is asked for again after each switch, because head keeps the row as it was when it
    // was read.
    p->set_art_side(playlists::ArtSide::right);
    EXPECT_TRUE(p->album_row(2).art->right);
    p->set_header_art(false);
    EXPECT_FALSE(p->album_row(2).art.has_value());
    // Compact: one line per run, without art.
    p->set_headers(playlists::Headers::compact);
    ASSERT_EQ(p->lines()[2].kind, playlists::LineKind::run_heading);
    // With the detail line gone, the first track moves up to the line the detail line had.
    EXPECT_EQ(p->lines()[3].kind, playlists::LineKind::track);
    EXPECT_FALSE(p->album_row(2).art.has_value());
}

TEST_F(PlaylistsPanelTest, CoverCellsAskTheThumbnailsAndDrawAgainWhenTheyArrive) {
    // Declared before the panel, so the thumbnails outlive the panel that asks them. The rig keeps
    // its jobs back until the test runs them, which makes the "still loading" state visible.
    services::testing::ThumbsRig rig(true, catalogue.get());
    rig.art[paths_[0]] = services::testing::jpeg(0xff0000);
    context.thumbs = rig.thumbs.get();
    const auto fav = favourites({ids_[0], ghost_});
    PlaylistsConfig c;
    c.expanded = {fav};
    c.columns = {"cover", "name"};
    auto p = panel(c);
    // Reading the cells is itself what asks for a cover. The line is looked up on each call, and
    // cover is the first configured column, so the first cell is the one returned.
    const auto cover = [&](const char* title) {
        const auto index = p->model()->index(int(row_of(*p, title)));
        const auto cells =
            p->model()->data(index, playlists::PlaylistLinesModel::CellsRole).toList();
        EXPECT_EQ(cells.size(), 2);
        return cells.value(0).toMap();
    };
    EXPECT_FALSE(cover("Morning").contains("image")) << "still loading";
    // The spy has to be in place before the held work runs, or the redraw that it causes would go
    // unseen.
    QSignalSpy drawn(p.get(), &PlaylistsPanel::drawn);
    const auto reloads = p->reloads();
    rig.held.run_all();
    EXPECT_GT(drawn.count(), 0) << "the arrival draws the lines again";
    EXPECT_EQ(p->reloads(), reloads) << "without reading the playlists again";
    // The map read earlier was a copy from before the arrival, so the cells are read a second time
    // to get the picture.
    const auto got = cover("Morning");
    ASSERT_TRUE(got.contains("image"));
    EXPECT_FALSE(got["image"].value<QImage>().isNull());
    // A song the library lost has no cover to ask for.
    const auto asked = rig.thumbs->stats().requests;
    EXPECT_FALSE(cover("Ghost Song").contains("image"));
    EXPECT_EQ(rig.thumbs->stats().requests, asked);
}

// Readings switched while the playlist is open draw its lines again, whose
// cells read the setting each time they are drawn.
TEST_F(PlaylistsPanelTest, SwitchingReadingsDrawsTheOpenLinesAgain) {
    const auto fav = favourites({ids_[0], ids_[1]});
    PlaylistsConfig c;
    c.expanded = {fav};
    auto p = panel(c);
    ASSERT_GT(p->model()->rowCount(), 0);
    core::AppHooks hooks;
    hooks.refresh_windows = &panel_kit::refresh_appearance;  // as the program installs it
    core::set_app_hooks(hooks);
    for (bool on : {false, true}) {
        // A fresh spy for each pass, so the second switch cannot pass on signals left from the
        // first.
        QSignalSpy changed(p->model(), &QAbstractItemModel::dataChanged);
        core::set_show_readings(on);
        ASSERT_GT(changed.count(), 0) << (on ? "on" : "off");
        const auto range = changed.last();
        EXPECT_EQ(range.value(0).toModelIndex().row(), 0);
        EXPECT_EQ(range.value(1).toModelIndex().row(), p->model()->rowCount() - 1);
    }
    core::set_app_hooks({});
}

TEST_F(PlaylistsPanelTest, DisplayTogglesReachTheSavedConfiguration) {
    struct Case {
        const char* what;
        // A member function pointer fits here as well, called with the panel as its first
        // argument.
        std::function<void(PlaylistsPanel&, bool)> set;
        std::function<bool(const PlaylistsConfig&)> saved;
    };
    const Case cases[] = {
        {"stripes", &PlaylistsPanel::set_stripes, [](const auto& c) { return c.stripes; }},
        {"row borders", &PlaylistsPanel::set_row_borders,
         [](const auto& c) { return c.row_borders; }},
        {"compact plays", &PlaylistsPanel::set_compact_plays,
         [](const auto& c) { return c.compact_plays; }},
        {"smooth follow", &PlaylistsPanel::set_smooth_follow,
         [](const auto& c) { return c.smooth_follow; }},
        {"resume", &PlaylistsPanel::set_resume_playing,
         [](const auto& c) { return c.resume_playing; }},
    };
    auto p = panel({});
    for (const auto& k : cases)
        for (bool on : {false, true}) {
            k.set(*p, on);
            // The value takes the whole way through the saved form: the panel writes its JSON and
            // the configuration is read back from that, so a toggle missing on either side shows
            // up.
            auto saved = playlists::playlists_config_from_json(p->dump());
            ASSERT_TRUE(saved) << k.what;
            EXPECT_EQ(k.saved(*saved), on) << k.what;
        }
}

TEST_F(PlaylistsPanelTest, AHeadingCountsItsTracksInTheLanguagesDigitGrouping) {
    // The same track 1200 times: a playlist keeps repeated entries, and a count above 999 is
    // needed for a digit separator to appear.
    const auto id = playlist("Long", std::vector<services::TrackId>(1200, ids_[0]));
    auto p = panel({});
    std::optional<int> heading;
    // The heading is found by its playlist id, so the test does not depend on where the panel
    // sorts it.
    for (std::size_t r = 0; r < p->lines().size(); ++r)
        if (p->model()
                ->index(int(r))
                .data(playlists::PlaylistLinesModel::PlaylistIdRole)
                .toLongLong() == id)
            heading = int(r);
    ASSERT_TRUE(heading);
    const auto count = p->model()->index(*heading).data(playlists::PlaylistLinesModel::DetailRole);
    EXPECT_EQ(count.toString().toStdString(), i18n::format_integer(1200));
    // The check before this one compares against the formatter, and would hold even if that gave
    // plain digits. In English, for example, the text reads 1,200.
    EXPECT_NE(count.toString(), QStringLiteral("1200")) << "grouped as the language writes it";
}

// The kind's own entries end with the search submenu; the framework adds the
// Panel section after them.
TEST_F(PlaylistsPanelTest, ThePanelMenuEndsWithTheSearchAndTheCommonEntries) {
    playlist("Road", {ids_[0]});
    struct Case {
        bool design;
        Strings tail;
    };
    const Case cases[] = {
        {false, {"query-search", "-", "panel-menu-label", "panel-settings"}},
        {true,
         {"query-search", "-", "panel-menu-label", "panel-save-as-preset", "panel-rename",
          "panel-settings"}},
    };
    auto p = panel({});
    for (const auto& k : cases) {
        core::set_design_mode(k.design);
        const auto ids = panel_api::panel_menu(p, {}, panel_api::kNoWindow).ids();
        // Guards the iterator arithmetic below, which would start ahead of the first id if the
        // menu were shorter than the expected tail.
        ASSERT_GE(ids.size(), k.tail.size());
        EXPECT_EQ(Strings(ids.end() - std::ptrdiff_t(k.tail.size()), ids.end()), k.tail)
            << "design mode " << k.design;
    }
    // The search submenu sets the source; the columns submenu a column.
    auto menu = p->popup_menu({}, panel_api::kNoWindow);
    const auto* search = menu.find("query-search");
    ASSERT_NE(search, nullptr);
    const panel_api::MenuEntry* selection_entry = nullptr;
    // Picks the source entry by three signs: it can be checked, it is not checked now, and its id
    // speaks of the selection. The pointer leads into the menu's submenu and is good while that
    // menu lives.
    for (const auto& e : search->submenu)
        if (e.checked && !e.checked() && e.id.find("selection") != std::string::npos)
            selection_entry = &e;
    ASSERT_NE(selection_entry, nullptr);
    selection_entry->action();
    EXPECT_EQ(p->config().query_source, playlists::QuerySource::selection);
    const auto* display = menu.find("library-columns");
    ASSERT_NE(display, nullptr);
    const panel_api::MenuEntry* album = nullptr;
    for (const auto& e : display->submenu)
        if (e.id == "album") album = &e;
    ASSERT_NE(album, nullptr);
    // The column is not shown yet, so the action has to add it; on a shown column the same entry
    // would take it away.
    EXPECT_FALSE(album->checked());
    album->action();
    const auto& cols = p->config().columns;
    EXPECT_NE(std::find(cols.begin(), cols.end(), "album"), cols.end());
}

// A playlist's name is the user's (or an imported file's) text: the name the
// save dialog suggests holds no folder separator or other character a file
// name cannot, so it is one file in the folder shown and not a path cut at a
// "/".
TEST(PlaylistExportName, TheSuggestedNameIsOneFileNameWhateverThePlaylistIsCalled) {
    // Each character a file name cannot hold becomes one space: "AC/DC: Live" turns into "AC DC
    // Live", with two spaces where ": " stood. Dots and spaces at the front are then dropped, so
    // "../../.bashrc" leaves "bashrc". A name with nothing left becomes "Playlist".
    const struct {
        const char* name;
        const char* suggested;
    } cases[] = {
        {"Road Trip", "Road Trip.m3u8"},  {"Road <b>Trip</b> &amp;", "Road  b Trip  b  &amp;.m3u8"},
        {"../../.bashrc", "bashrc.m3u8"}, {"AC/DC: Live", "AC DC  Live.m3u8"},
        {"  ..  ", "Playlist.m3u8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string suggested =
            playlists::suggested_export_name(c.name, playlists::ExportFormat::m3u);
        EXPECT_EQ(suggested, c.suggested);
        // The last component of a path equals the whole text just when there is no folder part in
        // it.
        EXPECT_EQ(fs::path(suggested).filename().string(), suggested);
    }
}

TEST_F(PlaylistsPanelTest, TheExportMenuAndTheHeaderButtonOpenTheirDialogs) {
    const auto road = playlist("Road Trip", {ids_[0], ids_[1]});
    std::vector<std::string> asked;
    int imports = 0;
    playlists::PlaylistsPanelDeps deps;
    // Notes the suggested name and does not call the completion, as with a dialog left open, so no
    // file is written.
    deps.pick_export = [&](std::optional<fs::path>, std::string name, auto) {
        asked.push_back(name);
    };
    deps.pick_import = [&](auto) { ++imports; };
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c, deps);
    const auto menu = p->export_menu(1);
    EXPECT_EQ(menu.ids(),
              (Strings{"playlist-export-m3u", "playlist-export-pls", "playlist-export-xspf"}));
    EXPECT_EQ(menu.entries()[1].label, "PLS");
    for (const auto& e : menu.entries()) e.action();
    EXPECT_EQ(asked, (Strings{"Road Trip.m3u8", "Road Trip.pls", "Road Trip.xspf"}));
    EXPECT_TRUE(p->export_menu(2).empty()) << "a track line has no export menu";

    const auto buttons = p->toolbar_buttons();
    // Checks the optional before its size, and stops the test when there is no button, as the next
    // lines read the first one.
    ASSERT_TRUE(buttons && buttons->size() == 1);
    EXPECT_EQ((*buttons)[0].id, "import-playlist");
    EXPECT_EQ((*buttons)[0].icon, "icons/download.svg");
    EXPECT_EQ((*buttons)[0].tooltip, i18n::tr("playlists-import-tooltip"));
    (*buttons)[0].action();
    EXPECT_EQ(imports, 1);
}

TEST_F(PlaylistsPanelTest, ADragTakesTheSelectionInListOrderOrTheLineAlone) {
    const auto road = playlist("Road", {ids_[0], ids_[1], ids_[2], ids_[3]});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    // The lines are picked in the order Evening, Morning, Noon, which differs from the order in
    // the list. A plain press starts a new selection and Ctrl adds to it.
    p->select_row(row_of(*p, "Evening"), {});
    p->select_row(row_of(*p, "Morning"), {.ctrl = true});
    p->select_row(row_of(*p, "Noon"), {.ctrl = true});
    const auto key = [&](const char* title) {
        // The keys are ids of playlist entries and not of tracks, as one track may stand in a
        // playlist more than once.
        return QVariant(qlonglong(p->entry_at(row_of(*p, title))->entry_id));
    };
    EXPECT_EQ(p->dragKeys(int(row_of(*p, "Noon"))),
              (QVariantList{key("Morning"), key("Noon"), key("Evening")}));
    // The title of the line under the pointer and the number of other lines that come along: three
    // selected gives +2.
    EXPECT_EQ(p->dragText(int(row_of(*p, "Noon"))).toStdString(), "Noon +2");
    // River is not part of the selection, so dragging it takes River alone and leaves the three
    // selected lines out.
    EXPECT_EQ(p->dragKeys(int(row_of(*p, "River"))), QVariantList{key("River")});
    EXPECT_EQ(p->dragText(int(row_of(*p, "River"))).toStdString(), "River");
    // The selection changed: the drag follows it.
    p->select_row(row_of(*p, "River"), {.ctrl = true});
    EXPECT_EQ(p->dragKeys(int(row_of(*p, "Noon"))).size(), 4);
}

}  // namespace
}  // namespace zyv::panels
