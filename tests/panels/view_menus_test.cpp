// The track menus of views outside the library table (art shelf, bookmarks,
// history, quick play) and the queue and stations entries, over fake views
// on a catalogue in a temporary folder, with a player on memory outputs
// where an entry plays: which entries show, in which order, and what their
// clicks hand on.
#include <gtest/gtest.h>

#include "core/store/settings_store.h"
#include "panel_api/library_rig.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel_api_support.h"
#include "panel_api/panel_settings/settings_page_request.h"
#include "panel_kit/actions/action_registry.h"
#include "panels/library/shared/menu_actions.h"
#include "panels/library/shared/view_track_menus.h"
#include "services/player/player_rig.h"

namespace zyv::panels::library {
namespace {

using panel_api::Menu;
using panel_api::testing::wait_for;
using zyv::library::testing_support::TrackSeed;

// What the menus handed to the application's openers.
struct Opened {
    // Names and ids grow together, so the same index in both belongs to one call.
    std::vector<std::string> names;
    std::vector<TrackIds> ids;
    // This is read anew at each query, so a test can switch conversion off without installing the
    // callbacks again.
    bool converter = true;
};
// The callbacks are installed once and stay for later tests, so what they write to must outlive
// any single fixture.
Opened& opened() {
    static Opened o;
    return o;
}

void install_openers() {
    // A second installation is skipped, as the callbacks from an earlier test still serve; SetUp
    // clears what they recorded instead.
    if (panel_api::app_callbacks_installed()) return;
    panel_api::AppCallbacks t;
    auto record = [](const char* name) {
        return [name](panel_api::PanelContext, TrackIds ids) {
            opened().names.push_back(name);
            opened().ids.push_back(std::move(ids));
        };
    };
    t.open_tag_editor = record("tags");
    t.open_convert_dialog = record("convert");
    t.conversion_available = [] { return opened().converter; };
    panel_api::install_app_callbacks(std::move(t));
}

// A missing id fails the test but still returns an empty entry, so the remaining checks can run.
// Otherwise the reference points into the menu, which must stay alive and unchanged while it is
// used.
const panel_api::MenuEntry& entry(const Menu& m, std::string_view id) {
    const auto* e = m.find(id);
    EXPECT_TRUE(e) << id;
    static const panel_api::MenuEntry none;
    return e ? *e : none;
}

// Sets up a catalogue with three tracks still in the library and two that left it, and a context
// whose library points at that catalogue. A player joins the context when a test first asks for
// one.
class ViewMenus : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        // Nothing follows a queue on its own: the continuation would add
        // library tracks behind what a test plays, whenever its job answers.
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        // The callbacks may be left from an earlier test together with its records, so the records
        // are emptied right after.
        install_openers();
        opened() = {};
        // The tone is a real file because one test plays it from 95.5 seconds on; the other paths
        // are just catalogue rows.
        song = make_tone("song.wav", 100);  // long enough to start late in it
        ann1 = add({.path = song, .title = "Morning", .artist = "Ann", .album = "Blue"});
        ann2 = add({.path = "/m/ann/2.flac", .title = "Noon", .artist = "Ann", .album = "Blue"});
        bob = add({.path = "/m/bob/1.flac", .title = "Dusk", .artist = "Bob", .album = "Red"});
        // Tracks that left the library keep their rows for the listens.
        gone1 = add({.source = "unknown", .path = "/m/gone/1.flac", .artist = "Cid"});
        gone2 = add({.source = "unknown", .path = "/m/gone/2.flac", .artist = "Cid"});
        // The rows are written before the catalogue is opened, and the context takes its plain
        // pointer afterwards, when there is a catalogue to point at.
        open_catalogue();
        context.library = catalogue.get();
    }

    // Low rate, mono and 16 bits keep a long tone small: 100 seconds take 8000 * 2 * 100 =
    // 1,600,000 bytes of samples.
    std::string make_tone(const std::string& name, int seconds) {
        const auto path = (dir.path / name).string();
        EXPECT_TRUE(
            playback::testing::run_tool({"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", path,
                                         "synth", std::to_string(seconds), "sine", "440"}));
        return path;
    }

    // Creates the player on first use and puts it into the context. A test whose menu needs the
    // player must call this before building the menu, and tests that never call it run without
    // one.
    services::Player& player() {
        if (!player_) {
            services::PlayerEnv env;
            env.open_output = devices.opener();
            env.library_db = db_path();
            player_ = std::make_unique<services::Player>(std::move(env));
            context.player = player_.get();
        }
        return *player_;
    }

    std::int64_t bookmark_at(std::int64_t track, std::uint32_t ms) {
        // Bookmarks are added to a queue item and not to a track id, so the id is resolved first.
        auto at = catalogue->resolve_queue_items({track});
        EXPECT_TRUE(at && !at->empty());
        auto [ok, id] = catalogue->catalog_add_bookmark(at->front(), ms, "", std::nullopt);
        EXPECT_TRUE(ok);
        return id;
    }

    // Members are destroyed in reverse order: the player goes before the devices that supplied its
    // output and before the folder holding the file it may be playing.
    playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player_;
    panel_api::PanelContext context;
    std::string song;
    std::int64_t ann1 = 0, ann2 = 0, bob = 0, gone1 = 0, gone2 = 0;
};

// Stands in for the art shelf and records what the menu's entries ask of it. An empty item means
// that the click hit no artwork, which leads to the general menu.
struct FakeShelf : ArtShelfMenuSource {
    std::optional<TrackIds> item;
    std::vector<TrackIds> played;
    std::vector<std::string> filtered;
    std::optional<TrackIds> clicked_item_tracks() const override { return item; }
    void play_tracks(const TrackIds& t) override { played.push_back(t); }
    void filter_to_artist(const std::string& a) override { filtered.push_back(a); }
    Menu general_menu(Menu menu, panel_api::WindowId) override {
        return std::move(menu.action("shelf-general", "General", "", [] {}));
    }
};

TEST_F(ViewMenus, ArtShelfItemMenuActsOnTheItemsTracks) {
    auto shelf = std::make_shared<FakeShelf>();
    shelf->item = TrackIds{ann1, ann2};
    auto m = art_item_menu({}, shelf, context, panel_api::kNoWindow);
    // The "-" stands for a separator, so the artist filter forms a group of its own at the end.
    EXPECT_EQ(m.ids(), (std::vector<std::string>{"library-play", "art-edit-tags", "art-convert",
                                                 "panel-copy", "panel-reveal-in-browser", "-",
                                                 "library-filter-by-artist"}));
    EXPECT_EQ(entry(m, "library-play").label, "Play");
    EXPECT_EQ(entry(m, "library-play").icon, "icons/play.svg");
    EXPECT_EQ(entry(m, "library-filter-by-artist").icon, "icons/mic.svg");
    panel_api::activate(entry(m, "library-play"));
    panel_api::activate(entry(m, "library-filter-by-artist"));
    panel_api::activate(entry(m, "art-edit-tags"));
    // One call carries both tracks in their given order, rather than one call for each track.
    EXPECT_EQ(shelf->played, std::vector<TrackIds>{TrackIds({ann1, ann2})});
    EXPECT_EQ(shelf->filtered, std::vector<std::string>{"Ann"});
    EXPECT_EQ(opened().names, std::vector<std::string>{"tags"});
    EXPECT_EQ(opened().ids, std::vector<TrackIds>{TrackIds({ann1, ann2})});

    // Without conversion there is no Convert entry.
    opened().converter = false;
    EXPECT_FALSE(art_item_menu({}, shelf, context, panel_api::kNoWindow).find("art-convert"));

    // Once the shelf is gone its entries do nothing.
    m = art_item_menu({}, shelf, context, panel_api::kNoWindow);
    // This drops the last owner of the shelf, so it also shows that the menu does not keep the
    // view alive. The count stays at the one "tags" call made earlier.
    shelf.reset();
    panel_api::activate(entry(m, "art-edit-tags"));
    EXPECT_EQ(opened().names.size(), 1u);
}

TEST_F(ViewMenus, ArtShelfItemOfRemovedTracksOnlyPlays) {
    auto shelf = std::make_shared<FakeShelf>();
    shelf->item = TrackIds{gone1, gone2};
    auto m = art_item_menu({}, shelf, context, panel_api::kNoWindow);
    EXPECT_TRUE(m.find("library-play"));
    // Both tracks have the artist Cid in their rows, so the filter entry is missing because their
    // source is "unknown" and not because the artist is empty.
    for (const char* id :
         {"art-edit-tags", "art-convert", "panel-reveal-in-browser", "library-filter-by-artist"})
        EXPECT_FALSE(m.find(id)) << id;

    // Tracks partly there: the entries act on those still held.
    shelf->item = TrackIds{gone1, bob};
    // With {gone1, bob}, tag editing gets bob alone. The artist filter looks at the first track,
    // so it stays away although bob has an artist.
    m = art_item_menu({}, shelf, context, panel_api::kNoWindow);
    panel_api::activate(entry(m, "art-edit-tags"));
    EXPECT_EQ(opened().ids.back(), TrackIds{bob});
    EXPECT_FALSE(m.find("library-filter-by-artist")) << "the first track's artist is unknown";

    // No item: the general menu; a view gone: the menu as it was.
    shelf->item.reset();
    EXPECT_EQ(art_item_menu({}, shelf, context, panel_api::kNoWindow).ids(),
              std::vector<std::string>{"shelf-general"});
    // The fake is destroyed at the end of the inner block, so this pointer has expired by the time
    // the menu is built. The entry already in the menu must survive.
    std::weak_ptr<FakeShelf> gone;
    {
        auto brief = std::make_shared<FakeShelf>();
        gone = brief;
    }
    Menu before;
    before.action("mine", "Mine", "", [] {});
    EXPECT_EQ(art_item_menu(before, gone, context, panel_api::kNoWindow).ids(),
              std::vector<std::string>{"mine"});
}

struct FakeBookmarks : BookmarksMenuSource {
    // A default hit means no row under the pointer, for which no entries are added.
    Hit hit;
    std::vector<std::int64_t> selected;
    Hit row_under_pointer() const override { return hit; }
    std::vector<std::int64_t> selected_bookmarks() const override { return selected; }
};

TEST_F(ViewMenus, BookmarkRowsOfferOneOrManyBookmarkEntries) {
    auto view = std::make_shared<FakeBookmarks>();
    // Two bookmarks share a track and the third is on another, so the larger selection spans
    // tracks.
    const auto one = bookmark_at(ann1, 1000), two = bookmark_at(ann1, 2000),
               three = bookmark_at(bob, 3000);
    using Kind = BookmarksMenuSource::Hit::Kind;
    EXPECT_TRUE(bookmarks_row_menu({}, view, context, panel_api::kNoWindow).empty())
        << "no row, no entries";

    view->hit = {Kind::track, ann1, {}};
    auto m = bookmarks_row_menu({}, view, context, panel_api::kNoWindow);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.entries()[0].label, "Play");
    EXPECT_TRUE(m.find("panel-play-next"));

    // The hit carries a copy of the bookmark and leaves the track id at 0; a hit on a track row
    // does the opposite.
    view->hit = {Kind::bookmark, 0, *catalogue->catalog_bookmark(two)};
    view->selected = {two};
    m = bookmarks_row_menu({}, view, context, panel_api::kNoWindow);
    // No player is created in this test, so nothing plays and the Move entry stays out.
    EXPECT_EQ(m.ids(),
              (std::vector<std::string>{"bookmark-menu-play", "bookmark-menu-rename",
                                        "bookmark-menu-color", "-", "bookmark-menu-remove"}))
        << "the one bookmark's colour too; Move only while its track plays";
    EXPECT_EQ(entry(m, "bookmark-menu-play").label, "Play from Here");

    // With several selected, renaming disappears and removal becomes the entry that counts them;
    // playing and colouring remain.
    view->selected = {one, two, three};
    m = bookmarks_row_menu({}, view, context, panel_api::kNoWindow);
    EXPECT_EQ(m.ids(), (std::vector<std::string>{"bookmark-menu-play", "bookmark-menu-color", "-",
                                                 "bookmark-menu-remove-many"}));
    // This refers into m, so m must not be rebuilt before the entry is activated at the end.
    const auto& many = entry(m, "bookmark-menu-remove-many");
    EXPECT_EQ(many.label, "Remove 3 Bookmarks");
    EXPECT_EQ(many.icon, "icons/trash-2.svg");
    {
        // A menu left open on a closed panel removes nothing.
        auto brief = std::make_shared<FakeBookmarks>(*view);
        // The copy has the same three bookmarks selected, so a working entry would remove exactly
        // the ones checked below.
        auto stale = bookmarks_row_menu({}, brief, context, panel_api::kNoWindow);
        brief.reset();
        panel_api::activate(entry(stale, "bookmark-menu-remove-many"));
        for (auto id : {one, two, three}) EXPECT_TRUE(catalogue->catalog_bookmark(id)) << id;
    }
    // The original view is still alive, so the same kind of entry now does its work on all three.
    panel_api::activate(many);
    for (auto id : {one, two, three}) EXPECT_FALSE(catalogue->catalog_bookmark(id)) << id;
}

TEST_F(ViewMenus, PlayFromHereStartsTheTrackAtTheBookmark) {
    auto view = std::make_shared<FakeBookmarks>();
    // 95500 ms is 95.5 seconds, close to the end of the 100 second tone and far from any position
    // reached by playing from the start.
    const auto mark = bookmark_at(ann1, 95500);
    view->hit = {BookmarksMenuSource::Hit::Kind::bookmark, 0, *catalogue->catalog_bookmark(mark)};
    // The player has to be in the context before the menu is built from it.
    player();
    auto m = bookmarks_row_menu({}, view, context, panel_api::kNoWindow);
    panel_api::activate(entry(m, "bookmark-menu-play"));
    std::vector<double> seen;
    // Each poll that finds the song notes its position, so the wait also gathers evidence of where
    // playback has been. The limit of 95.4 allows a tenth of a second below the bookmark.
    ASSERT_TRUE(wait_for([&] {
        auto np = player().now_playing();
        if (!np || np->item.path != song) return false;
        seen.push_back(np->position);
        return np->position >= 95.4;
    }));
    // A reading close to zero can occur before the jump takes effect. Anything between that and
    // the bookmark would mean the opening of the track had been played.
    for (double at : seen) EXPECT_TRUE(at < 0.05 || at >= 95.4) << at;
}

struct FakeHistory : HistoryMenuSource {
    std::optional<std::string> source;
    std::vector<std::pair<services::TrackId, std::string>> entries;
    // Counts the requests for the view's own menu, so a test can tell that a track menu was built
    // without it.
    int own = 0;
    std::optional<std::string> clicked_source() const override { return source; }
    std::vector<std::pair<services::TrackId, std::string>> selected_entries() const override {
        return entries;
    }
    Menu own_menu(Menu menu, panel_api::WindowId) override {
        ++own;
        return std::move(menu.action("history-own", "Own", "", [] {}));
    }
};

TEST_F(ViewMenus, HistoryRowsGiveTheTrackMenuOfEntriesStillInTheLibrary) {
    auto view = std::make_shared<FakeHistory>();
    // No source means no row was clicked, so nothing is offered.
    EXPECT_TRUE(history_row_menu({}, view, context, panel_api::kNoWindow).empty());
    view->source = "unknown";
    EXPECT_EQ(history_row_menu({}, view, context, panel_api::kNoWindow).ids(),
              std::vector<std::string>{"history-own"});
    view->source = "local";
    view->entries = {{ann1, "local"}, {gone1, "unknown"}, {bob, "local"}};
    auto m = history_row_menu({}, view, context, panel_api::kNoWindow);
    // The one request came from the "unknown" row above; the local row went straight to the track
    // menu.
    EXPECT_EQ(view->own, 1);
    EXPECT_EQ(m.entries()[0].label, "Play");
    {
        // The copy holds the same entries, so the favourites stay empty because the view is gone
        // and not for lack of tracks.
        auto brief = std::make_shared<FakeHistory>(*view);
        auto stale = history_row_menu({}, brief, context, panel_api::kNoWindow);
        brief.reset();
        panel_api::activate(entry(stale, "panel-favourite-add"));
        EXPECT_TRUE(catalogue->catalog_favourite_ids().empty()) << "the panel was closed";
    }
    // The favourite entry acts on the entries' tracks, the unknown one left out.
    panel_api::activate(entry(m, "panel-favourite-add"));
    auto favourites = catalogue->catalog_favourite_ids();
    // Sorting makes the check independent of the order in which favourites are returned; ann1 was
    // added before bob and is expected to have the lower id.
    std::sort(favourites.begin(), favourites.end());
    EXPECT_EQ(favourites, (std::vector<services::TrackId>{ann1, bob}));
}

// The hit says whether the row is a group and whether that group is an album. The selected count
// is separate from the tracks, so labels can be tested without matching track lists.
struct FakeQuickPlay : QuickPlayMenuSource {
    std::optional<Hit> hit;
    std::size_t selected = 0;
    TrackIds tracks;
    std::optional<Hit> clicked_row() const override { return hit; }
    std::size_t selected_track_count() const override { return selected; }
    TrackIds menu_tracks() const override { return tracks; }
};

TEST_F(ViewMenus, QuickPlayLabelsFollowTheSelectionAndTheRow) {
    struct Case {
        std::size_t selected;
        bool group, album;
        const char* label;
    };
    // Two or more selected tracks decide the label whatever the row is. With none or one, the row
    // decides: album before group, and plain "Play" for a track row.
    const Case cases[] = {
        {0, true, true, "Play Album"},      {1, true, true, "Play Album"},
        {0, true, false, "Play Group"},     {2, true, true, "Play 2 Tracks"},
        {0, false, false, "Play"},          {1, false, false, "Play"},
        {5, false, false, "Play 5 Tracks"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quick_play_label(c.selected, {c.group, c.album}), c.label)
            << c.selected << c.group << c.album;

    auto view = std::make_shared<FakeQuickPlay>();
    view->hit = QuickPlayMenuSource::Hit{true, true};
    view->tracks = {ann1, ann2};
    auto m = quick_play_menu({}, view, context, panel_api::kNoWindow);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.entries()[0].label, "Play Album");
    // The entry acts on the tracks the view supplies for its menu, even though the selected count
    // here is 0.
    panel_api::activate(entry(m, "panel-favourite-add"));
    auto favourites = catalogue->catalog_favourite_ids();
    std::sort(favourites.begin(), favourites.end());
    EXPECT_EQ(favourites, (std::vector<services::TrackId>{ann1, ann2}));
}

TEST_F(ViewMenus, RemoveFromQueueTakesOutOnlyThatEntry) {
    services::testing::TempDir tones;
    const auto a = services::testing::make_tone(tones, "a.wav", 2.0);
    const auto b = services::testing::make_tone(tones, "b.wav", 2.0);
    const auto c = services::testing::make_tone(tones, "c.wav", 2.0);
    // The output takes nothing, so the playing entry never ends (which would
    // take it out of the queue too) however slowly the test runs.
    devices.held->store(true);
    // The outputs are held before the player exists, so not even the first entry can begin to run
    // out.
    auto& p = player();
    p.play_items(
        {services::testing::local(a), services::testing::local(b), services::testing::local(c)}, 0);
    // Gives an empty list while there is no queue view, so the waits below can poll it from the
    // start.
    auto paths = [&] {
        std::vector<std::string> out;
        if (auto view = p.queue_view())
            for (const auto& row : view->first) out.push_back(row.item.path);
        return out;
    };
    // The queue fills some time after play_items returns, and the key of the second row can be
    // read once all three are there.
    ASSERT_TRUE(wait_for([&] { return paths().size() == 3; }));
    const auto key = p.queue_view()->first[1].key;
    auto e = remove_queued_menu_entry(&p, key);
    EXPECT_EQ(e.id, "queue-remove");
    EXPECT_EQ(e.label, "Remove from Queue");
    EXPECT_EQ(e.icon, "icons/close.svg");
    panel_api::activate(e);
    // Removal is waited for as well. The remaining {a, c} shows that the key picked the middle
    // entry and left the playing one alone.
    EXPECT_TRUE(wait_for([&] {
        return paths() == std::vector<std::string>{a, c};
    })) << ::testing::PrintToString(paths());
    // Once the player is gone the entry does nothing.
    auto later = remove_queued_menu_entry(nullptr, key);
    // There is no result to compare: the check is that activating the entry without a player
    // returns normally.
    panel_api::activate(later);
}

// The page is handed over as a stored request that the settings window takes when it opens. The
// entry must therefore store the request before it runs the action.
TEST_F(ViewMenus, ManageStationsOpensTheRadioPage) {
    auto e = manage_stations_menu_entry(panel_api::kNoWindow);
    EXPECT_EQ(e.id, "stations-manage");
    EXPECT_EQ(e.label, "Manage Stations...");
    EXPECT_EQ(e.icon, "icons/settings-2.svg");
    {
        panel_api::testing::LogLines log{std::string(panel_api::kSettingsPageTarget)};
        // The action registry is shared by the whole process. If the action is already registered,
        // the missing-action case cannot be produced and is skipped.
        if (!panel_kit::find_action("zyv::OpenSettings")) {
            panel_api::activate(e);
            EXPECT_EQ(log.lines(), std::vector<std::string>{
                                       "WARN the settings window's action is not registered"});
            // The request is stored even when the action is missing. Taking it here also clears
            // it, so the page seen further down must come from the second activation.
            EXPECT_EQ(panel_api::take_requested_settings_page(), "settings-page-radio");
        }
    }
    panel_kit::register_action({"zyv::OpenSettings", "Opens the settings window"});
    std::optional<std::string> page_seen;
    // The handler takes the page while the action is running, so storing it afterwards would leave
    // page_seen empty.
    ASSERT_TRUE(panel_kit::set_action_handler(
        "zyv::OpenSettings", [&] { page_seen = panel_api::take_requested_settings_page(); }));
    panel_api::activate(e);
    EXPECT_EQ(page_seen, "settings-page-radio") << "the page is there when the window opens";
    EXPECT_FALSE(panel_api::take_requested_settings_page()) << "and taken once";
    // The handler writes to a local variable of this test, so it is removed before that variable
    // goes away; the registered action itself stays.
    panel_kit::set_action_handler("zyv::OpenSettings", {});
}

}  // namespace
}  // namespace zyv::panels::library
