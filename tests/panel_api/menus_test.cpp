// The panel menus built on a library in a temporary folder: which entries
// appear, in which order, and what their clicks do.
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/support/library_fixture.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/position_menu.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/panel/panel_helpers.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/popout_registry.h"
#include "panel_api_support.h"
#include "services/catalogue/library.h"
#include "services/catalogue/neighbours.h"
#include "services/player/player_rig.h"
#include "services/plugins/plugin_queries.h"
#include "services/plugins/plugin_service.h"

namespace zyv::panel_api {
namespace {

using library::testing_support::LibraryDb;
using services::testing::wait_until;
using testing::LogLines;

// What the menus handed to the application and the desktop.
struct Calls {
    // Names of the openers that ran, in call order. The bookmark edit prompt is noted here as
    // well, with its id in the text.
    std::vector<std::string> openers;
    // Track ids given to the openers made by record(); the bookmark edit prompt adds a name above
    // but nothing here.
    std::vector<TrackIds> ids;
    std::vector<std::string> copied;
    std::vector<std::string> opened;
    std::vector<std::string> revealed;
    std::vector<double> bookmark_seconds;
    // The source and the target's name, joined by a space, such as "plugin:demo art-1".
    std::vector<std::string> go_to;
    std::vector<std::pair<std::uint64_t, bool>> popped_out;  // panel id, no Dock Back
    std::vector<std::uint64_t> confirmed;
    std::vector<WindowId> closed;
    // Read each time a menu asks whether conversion is available, so a test can change the answer
    // between two menus.
    bool converter = true;
};
// One recorder for the whole process. The installed callbacks outlive a single test and reach it
// through this function; SetUp assigns an empty Calls, which also turns converter back on.
Calls& calls() {
    static Calls c;
    return c;
}

void install_recorders() {
    if (!app_callbacks_installed()) {
        AppCallbacks t;
        // Makes an opener that notes its name and the ids it got. The name is kept as a pointer,
        // which is fine for the string literals passed below, but a temporary string would not
        // last.
        auto record = [](const char* name) {
            return [name](PanelContext, TrackIds ids) {
                calls().openers.push_back(name);
                calls().ids.push_back(std::move(ids));
            };
        };
        t.open_tag_editor = record("tags");
        t.open_cover_editor = record("cover");
        t.open_rename_dialog = record("rename");
        t.open_convert_dialog = record("convert");
        t.open_new_playlist_prompt = record("new playlist");
        t.conversion_available = [] { return calls().converter; };
        t.open_new_bookmark_prompt = [](PanelContext, TrackLocation, double s) {
            calls().bookmark_seconds.push_back(s);
        };
        t.open_bookmark_edit_prompt = [](PanelContext, std::int64_t id) {
            calls().openers.push_back("edit bookmark " + std::to_string(id));
        };
        t.open_go_to = [](PanelContext, std::string source, GoToTarget target, WindowId) {
            calls().go_to.push_back(source + " " + target.name);
        };
        // Just notes that a confirmation was asked for. The panel is left where it is, so a test
        // can tell asking from closing.
        t.confirm_pinned_panel_close = [](std::shared_ptr<PanelView> p, std::weak_ptr<TabHost>,
                                          WindowId) { calls().confirmed.push_back(p->panel_id()); };
        install_app_callbacks(std::move(t));
    }
    // In this order: copy a text, open an address, reveal a file.
    set_desktop_ops(
        {[](const std::string& t) { calls().copied.push_back(t); },
         [](const std::string& u) { calls().opened.push_back(u); },
         [](const std::filesystem::path& p) { calls().revealed.push_back(p.string()); }});
    // Opens no window and returns a made-up id, so the menus can go on as if one had opened.
    set_panel_window_opener([](std::shared_ptr<PanelView> p, PanelContext, bool no_dock_back) {
        calls().popped_out.emplace_back(p->panel_id(), no_dock_back);
        return WindowId(900);
    });
    set_window_closer([](WindowId w) { calls().closed.push_back(w); });
}

// Link and place queries for one plugin. It goes by the bare id "demo" here, while tracks and the
// service below use "plugin:demo".
class FakePlugins final : public services::plugins::PluginQueries {
public:
    bool plugin_has_links(std::string_view id) const override { return id == "demo"; }
    void request_item_link(std::string, std::string key,
                           std::function<void(services::plugins::LinkAnswer)> done) override {
        requested.push_back(key);
        // Answers before the request returns, so a test can check the result straight after the
        // click without running the event loop.
        done(answer);
    }
    std::optional<services::plugins::ItemPlace> plugin_item_location(
        const std::string&, std::string_view, std::string_view path) override {
        // Counted before the path is looked at, so a lookup that finds nothing counts too. Tests
        // use this to prove that a menu did not ask at all.
        ++location_asks;
        if (path != "item-1") return std::nullopt;
        services::plugins::ItemPlace place;
        place.album = services::plugins::ItemPlace::Target{"alb-1", "Album One", 1};
        place.artists.push_back({"art-1", "Ada", 0x103});
        return place;
    }
    // Given to each link request; it has to be set before the entry is activated.
    services::plugins::LinkAnswer answer;
    std::vector<std::string> requested;
    int location_asks = 0;
};

// The plugin service's side: "plugin:demo" declares one track action.
class FakeService final : public services::plugins::PluginService {
public:
    std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(const std::string& key) override {
        if (key != "plugin:demo") return {};
        zyv::plugins::ActionDecl a;
        a.id = "tag";
        a.label = "Tag It";
        a.on = {"track"};
        return {a};
    }
    QFuture<StartOutcome> start_plugin_action(const std::string& key,
                                              zyv::plugins::ActionDecl action,
                                              std::vector<std::string> targets, core::Json,
                                              std::uint64_t) override {
        // Kept as key, action id and number of targets, such as "plugin:demo tag 1".
        ran.push_back(key + " " + action.id + " " + std::to_string(targets.size()));
        StartOutcome done;
        done.kind = StartOutcome::Kind::Done;
        return QtFuture::makeReadyFuture(std::move(done));
    }
    QFuture<JobOutcome> await_action_job(services::plugins::JobHandle) override {
        return QtFuture::makeReadyFuture(JobOutcome{});
    }
    ItemFlags plugin_item_flags(const std::string&) override { return {}; }
    std::optional<std::string> plugin_action_icon(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    LibraryState plugin_library_state(const std::vector<services::TrackId>&) override { return {}; }
    QFuture<base::Result<>> plugin_remove_saved_rows(std::vector<SavedRow>) override {
        return QtFuture::makeReadyFuture(base::Result<>());
    }
    QFuture<base::Result<>> plugin_stop_keeping(KeptCollection) override {
        return QtFuture::makeReadyFuture(base::Result<>());
    }
    std::optional<std::string> owner_plugin_icon(const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> ran;
};

// Seven tracks from local files, a radio stream and two plugins, behind a catalogue and a context
// with cues and tab hosts but no player. Tests that need a player or the plugin fakes add them
// themselves. The callbacks, the plugin fakes and the design mode are global, which is why SetUp
// and TearDown reset them.
class Menus : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        services::testing::app();
        (void)core::testing::temp_home();
        // The plugins the test tracks come from are installed and loaded, so
        // the catalogue keeps their rows.
        core::update_settings([](core::Settings& s) {
            s.library_roots.clear();
            s.watch_library = false;
            s.accounts.plugins.clear();
            for (const char* id : {"demo", "other"}) {
                core::PluginRecord record;
                record.id = id;
                record.enabled = true;
                s.accounts.plugins.push_back(record);
            }
        });
        services::set_source_plugin_lookup([](std::string_view) { return true; });
        // The recorder outlives a test, so what the last one left in it has to go before the first
        // menu is used.
        calls() = {};
        install_recorders();
        // The gaps are deliberate: b has an empty album and c an empty artist, and the copy test
        // relies on both being skipped.
        a = add({.path = "/m/a.flac", .title = "A", .artist = "Ada", .album = "Blue"});
        b = add({.path = "/m/b.flac", .title = "B", .artist = "Bo", .album = ""});
        c = add({.path = "/m/c.flac", .title = "C", .artist = "", .album = "Red"});
        radio = add({.source = "radio", .path = "http://radio.example/stream", .title = "R"});
        p1 = add({.source = "plugin:demo", .path = "item-1", .title = "P1"});
        p2 = add({.source = "plugin:demo", .path = "item-2", .title = "P2"});
        other = add({.source = "plugin:other", .path = "item-9", .title = "O"});
        catalogue =
            std::make_unique<services::Library>(services::CatalogueSetup{db_path().parent_path()});
        // The menus read from the projection, so no test may start before it is there and the
        // catalogue has come to rest.
        ASSERT_TRUE(wait_until([&] { return catalogue->idle() && catalogue->projection(); }));
        context.library = catalogue.get();
        context.cues = &cues;
        context.tab_hosts = &hosts;
    }
    // Without this the fakes and the design mode of one test would still be in force in the next.
    void TearDown() override {
        services::plugins::install_plugin_queries(nullptr);
        services::plugins::install_plugin_service(nullptr);
        core::set_design_mode(false);
    }

    // Builds the full track menu for window 5. The Play entry belongs to an owner object: by
    // default one that lives as long as the fixture, or one passed in by a test that wants to
    // destroy it first.
    Menu menu_for(TrackIds ids, TrackMenuExtras extras = {}, QObject* owner = nullptr) {
        return track_context_menu(Menu{}, context, std::move(ids), "Play", std::move(extras), 5,
                                  PlayAction{owner ? owner : &owner_, [this] { ++plays; }});
    }
    // Called by the tests that need plugin answers. In the others nothing is installed, and plugin
    // tracks then get no link or action rows.
    std::shared_ptr<FakePlugins> plugins() {
        auto f = std::make_shared<FakePlugins>();
        services::plugins::install_plugin_queries(f);
        service = std::make_shared<FakeService>();
        services::plugins::install_plugin_service(service);
        return f;
    }
    std::shared_ptr<FakeService> service;
    // Bookmarks are added by location and not by track id, hence the detour through
    // resolve_queue_items.
    void bookmark(services::TrackId id, std::uint32_t ms) {
        auto at = catalogue->resolve_queue_items({id}).value().front();
        // A failed ASSERT leaves just this helper; the test that called it runs on.
        ASSERT_TRUE(catalogue->catalog_add_bookmark(at, ms, "m", std::nullopt).first);
    }

    services::TrackId a = 0, b = 0, c = 0, radio = 0, p1 = 0, p2 = 0, other = 0;
    std::unique_ptr<services::Library> catalogue;
    services::Cues cues;
    TabHosts hosts;
    // Holds plain pointers to the members above it. A test that puts a local player in has to take
    // it out again before that player goes.
    PanelContext context;
    QObject owner_;
    int plays = 0;
};

using Ids = std::vector<std::string>;

TEST_F(Menus, OneLocalFavouriteWithTwoBookmarks) {
    catalogue->catalog_set_favourite({a}, true);
    bookmark(a, 1000);
    bookmark(a, 5000);
    auto menu = menu_for({a});
    // A local track gets the file entries and no separators, since there is neither a plugin block
    // nor an entry from the caller.
    EXPECT_EQ(menu.ids(),
              (Ids{"track-menu-play", "panel-play-next", "panel-add-to-queue",
                   "panel-favourite-remove", "panel-add-to-playlist", "panel-remove-bookmarks",
                   "panel-edit-tags", "panel-edit-cover", "panel-rename-files", "panel-convert",
                   "panel-copy", "panel-reveal-in-browser"}));
    EXPECT_EQ(menu.find("panel-favourite-remove")->icon, "icons/heart-filled.svg");
    // The label carries the number of bookmarks, and for a single one it reads "Remove Bookmark"
    // without a number.
    EXPECT_EQ(menu.find("panel-remove-bookmarks")->label, "Remove 2 Bookmarks");
    calls().converter = false;
    EXPECT_FALSE(menu_for({a}).find("panel-convert")) << "no converter, no Convert";

    activate(*menu.find("panel-remove-bookmarks"));
    EXPECT_EQ(catalogue->catalog_bookmark_count({a}), 0);
    activate(*menu.find("panel-reveal-in-browser"));
    EXPECT_EQ(calls().revealed, Ids{"/m/a.flac"});
}

TEST_F(Menus, FavouriteToggleAndBookmarkCountForTheWholeSelection) {
    // Two of the three are favourites. A mixed selection offers Add, and the click brings the rest
    // up to match; Remove appears once all of them are favourites.
    catalogue->catalog_set_favourite({a, b}, true);
    bookmark(c, 2000);
    auto menu = menu_for({a, b, c});
    const MenuEntry* toggle = menu.find("panel-favourite-add");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->icon, "icons/heart.svg");
    EXPECT_EQ(menu.find("panel-remove-bookmarks")->label, "Remove Bookmark");
    activate(*toggle);
    for (auto id : {a, b, c}) EXPECT_TRUE(catalogue->catalog_is_favourite(id)) << id;
    EXPECT_TRUE(menu_for({a, b, c}).find("panel-favourite-remove"));

    // Large selections count through one grouped read, with the same total.
    TrackIds many(100, c);
    // The list names c a hundred times and a once. The single bookmark of c counts for each
    // mention, 100 * 1 + 0 = 100, so a read grouped by track has to multiply by how often the
    // track is listed.
    many.push_back(a);
    EXPECT_EQ(selection_bookmark_count(*catalogue, many), 100);
    EXPECT_EQ(catalogue->catalog_bookmark_count(many), 100);
}

TEST_F(Menus, LocalEntriesActOnLocalTracksOnly) {
    // Neither a stream nor a plugin item is a local file, so the tag, cover, rename, convert and
    // reveal entries are all missing.
    EXPECT_EQ(menu_for({radio, other}).ids(),
              (Ids{"track-menu-play", "panel-play-next", "panel-add-to-queue",
                   "panel-favourite-add", "panel-add-to-playlist", "-", "panel-copy"}))
        << "plugin tracks make the block; with no rows inside it is one separator";
    // The local tracks stand second and last, with foreign ones in between. The openers must get
    // {c, a}: filtered, but still in the order selected.
    auto menu = menu_for({radio, c, p1, a});
    activate(*menu.find("panel-edit-tags"));
    activate(*menu.find("panel-rename-files"));
    activate(*menu.find("panel-reveal-in-browser"));
    EXPECT_EQ(calls().openers, (Ids{"tags", "rename"}));
    EXPECT_EQ(calls().ids, (std::vector<TrackIds>{{c, a}, {c, a}}));
    EXPECT_EQ(calls().revealed, Ids{"/m/c.flac"}) << "the first local track in selection order";
}

TEST_F(Menus, SelectionFactsWithDenseAndSparseIds) {
    // The same checks for two catalogues. The id of the first plugin track is an argument because
    // it differs between them.
    auto check = [&](services::Library& lib, services::TrackId plugin_id) {
        auto mixed = selection_facts(lib, {a, plugin_id, radio, c});
        EXPECT_EQ(mixed.local, (TrackIds{a, c}));
        EXPECT_TRUE(mixed.any_plugin);
        // Set just when all the tracks come from one and the same plugin; one local track among
        // them, or a second plugin, leaves it empty.
        EXPECT_FALSE(mixed.one_plugin);
        EXPECT_EQ(selection_facts(lib, {plugin_id, p2}).one_plugin, "plugin:demo");
        EXPECT_FALSE(selection_facts(lib, {plugin_id, other}).one_plugin);
        // No track has the id 123456. It must be passed over, neither failing nor counting as a
        // plugin's.
        EXPECT_FALSE(selection_facts(lib, {a, 123456}).any_plugin);
    };
    check(*catalogue, p1);
    // An id far past the others: the lookups go through the catalogue's map.
    catalogue.reset();
    // Changed while no catalogue is open, so the one made next reads the new id from the start.
    sql("UPDATE tracks SET id = 900000000 WHERE id = " + std::to_string(p1));
    services::Library sparse(services::CatalogueSetup{db_path().parent_path()});
    ASSERT_TRUE(wait_until([&] { return sparse.idle() && sparse.projection(); }));
    // Makes sure that the large id has a row; without one the checks after this would say nothing
    // about looking it up.
    ASSERT_TRUE(sparse.row_of().contains(900000000));
    check(sparse, 900000000);
}

TEST_F(Menus, OnePluginTrackGetsLinksActionsAndItsPlace) {
    auto fake = plugins();
    auto menu = menu_for({p1});
    // The links and the plugin's action stand together between two separators, after the general
    // entries and before Copy.
    EXPECT_EQ(menu.ids(), (Ids{"track-menu-play", "panel-play-next", "panel-add-to-queue",
                               "panel-favourite-add", "panel-add-to-playlist", "-",
                               "panel-open-in-browser", "panel-copy-link", "plugin-action-tag", "-",
                               "panel-copy", "source-browser-go-to"}));
    const MenuEntry* go = menu.find("source-browser-go-to");
    // One album and one artist: a lone artist stands directly beside the album, without a submenu
    // of its own.
    ASSERT_EQ(go->submenu.size(), 2u);
    EXPECT_EQ(go->submenu[0].id, "source-browser-go-to-album");
    EXPECT_EQ(go->submenu[0].icon, "icons/disc-3.svg");
    EXPECT_EQ(go->submenu[1].icon, "icons/user-round.svg");
    activate(go->submenu[1]);
    // What is passed on is the source and the target's name, not the "Ada" that is displayed.
    EXPECT_EQ(calls().go_to, Ids{"plugin:demo art-1"});
    activate(*menu.find("plugin-action-tag"));
    EXPECT_EQ(service->ran, Ids{"plugin:demo tag 1"})
        << "an action without parameters runs at once";

    // Several plugin tracks: the block without links, and no place looked up.
    fake->location_asks = 0;
    // Assigning the new menu replaces the entries of the old one, so go must not be used from here
    // on.
    menu = menu_for({p1, p2});
    EXPECT_FALSE(menu.find("panel-open-in-browser"));
    EXPECT_TRUE(menu.find("plugin-action-tag")) << "both are items of one plugin";
    EXPECT_FALSE(menu.find("source-browser-go-to"));
    EXPECT_EQ(fake->location_asks, 0);
    EXPECT_FALSE(menu_for({p1, other}).find("plugin-action-tag")) << "two plugins";
}

// Each Go to entry's icon comes from its node's kind, else from whether the
// node is a collection; several artists stand in an Artist submenu beside the
// album, one entry each.
TEST(GoToMenu, IconsFollowTheNodeKindAndEachArtistHasAnEntry) {
    struct Case {
        std::uint16_t kind;
        const char* icon;
    };
    // The low part of the code decides first: 1 and 1 | 0x200 give the same disc, 4 and 4 | 0x200
    // the same folder. The 0x200 bit counts just when the low part is 0, where it gives the list
    // icon in place of the folder.
    for (const Case& c : {Case{1, "icons/disc-3.svg"}, Case{1 | 0x200, "icons/disc-3.svg"},
                          Case{2, "icons/list-music.svg"}, Case{3, "icons/user-round.svg"},
                          Case{4, "icons/folder.svg"}, Case{4 | 0x200, "icons/folder.svg"},
                          Case{0x200, "icons/list-music.svg"}, Case{0, "icons/folder.svg"}}) {
        GoToTargets t;
        t.album = GoToTarget{"n-1", "Node", c.kind};
        const auto entry = menu_go_to_item(PanelContext{}, "plugin:demo", t, 0);
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->submenu.size(), 1u);
        EXPECT_EQ(entry->submenu[0].icon, c.icon) << "kind code " << c.kind;
    }
    GoToTargets two;
    two.album = GoToTarget{"pl-1", "Mix", 2};
    // The first code has 3 in its low part and the second has 0 there, yet both must end up with
    // the person icon.
    two.artists = {GoToTarget{"a1", "Ann", 0x103}, GoToTarget{"a2", "Bo", 0x100}};
    const auto entry = menu_go_to_item(PanelContext{}, "plugin:demo", two, 0);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->submenu.size(), 2u);
    EXPECT_EQ(entry->submenu[0].id, "source-browser-go-to-album");
    const auto& nest = entry->submenu[1];
    EXPECT_EQ(nest.id, "source-browser-go-to-artist");
    EXPECT_EQ(nest.label, i18n::tr("source-browser-go-to-artist"));
    EXPECT_EQ(nest.icon, "icons/user-round.svg");
    ASSERT_EQ(nest.submenu.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& artist = nest.submenu[i];
        // The position is part of the id, which keeps the entries apart even if two artists had
        // the same name.
        EXPECT_EQ(artist.id, "source-browser-go-to-artist-" + std::to_string(i));
        EXPECT_EQ(artist.label, two.artists[i].display);
        EXPECT_TRUE(artist.submenu.empty());
        EXPECT_EQ(artist.icon, "icons/user-round.svg") << "an artist link without a kind";
    }
}

TEST_F(Menus, CallerEntriesAndTheirPlaces) {
    auto fake = plugins();
    // Three ways for a caller to add entries: items form a block of their own between separators,
    // after_play_next goes right behind Play Next, and go_to takes the place of the looked-up one,
    // before the reveal entry.
    TrackMenuExtras extras;
    extras.items.push_back(MenuEntry{.id = "mine"});
    extras.after_play_next = MenuEntry{.id = "library-play-similar"};
    extras.go_to = MenuEntry{.id = "caller-go-to"};
    auto menu = menu_for({a}, std::move(extras));
    EXPECT_EQ(menu.ids(),
              (Ids{"track-menu-play", "panel-play-next", "library-play-similar",
                   "panel-add-to-queue", "panel-favourite-add", "panel-add-to-playlist",
                   "panel-edit-tags", "panel-edit-cover", "panel-rename-files", "panel-convert",
                   "-", "mine", "-", "panel-copy", "caller-go-to", "panel-reveal-in-browser"}));
    // A second, separate set, as the first was moved into the menu.
    TrackMenuExtras go_only;
    go_only.go_to = MenuEntry{.id = "caller-go-to"};
    // This is the plugin track for which the fake does know a place, so a count of 0 shows that
    // the lookup was skipped and did not just come back empty.
    menu = menu_for({p1}, std::move(go_only));
    EXPECT_EQ(fake->location_asks, 0) << "the caller's go-to replaces the lookup";
    EXPECT_EQ(menu.ids().back(), "caller-go-to");
}

TEST_F(Menus, EmptySelectionAndAClosedPanel) {
    auto owner = std::make_unique<QObject>();
    auto menu = menu_for({}, {}, owner.get());
    // Five general entries stay for an empty selection; those that need a track, such as Copy and
    // the file entries, are gone.
    EXPECT_EQ(menu.ids(), (Ids{"track-menu-play", "panel-play-next", "panel-add-to-queue",
                               "panel-favourite-add", "panel-add-to-playlist"}));
    activate(*menu.find("track-menu-play"));
    EXPECT_EQ(plays, 1);
    // The menu outlives the owner here. Play has to notice that and do nothing, so that a click
    // cannot call into a panel that has closed.
    owner.reset();
    activate(*menu.find("track-menu-play"));
    EXPECT_EQ(plays, 1) << "the calling panel is gone";
}

TEST_F(Menus, AddToPlaylistListsPlainPlaylists) {
    // Shared and constant: the menu can hand one list to its actions without a copy for each.
    auto ids = std::make_shared<const TrackIds>(TrackIds{a, b});
    // Built anew at each call, because the list of playlists is read when the menu is made.
    auto submenu = [&] {
        auto menu = menu_add_to_playlist(Menu{}, context, ids, 5);
        return menu.entries().front().submenu;
    };
    // Starts from no playlists, whatever the new database came with.
    sql("DELETE FROM playlists");
    EXPECT_EQ(submenu().size(), 1u) << "no playlists: only New Playlist, no separator";
    catalogue->catalog_create_smart_playlist("Smart", {});
    EXPECT_EQ(submenu().size(), 1u) << "smart playlists are not offered";
    auto [made, road] = catalogue->catalog_create_playlist("Road");
    ASSERT_TRUE(made);
    auto entries = submenu();
    // New Playlist, the separator and Road; the smart playlist made before is not among them.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].kind, MenuEntry::Kind::Separator);
    EXPECT_EQ(entries[2].label, "Road");
    activate(entries[2]);
    EXPECT_EQ(catalogue->catalog_playlist_track_ids(road), (TrackIds{a, b}));
    // The first entry passes the tracks on to the prompt, so the new playlist can be given them.
    activate(entries[0]);
    EXPECT_EQ(calls().openers, Ids{"new playlist"});
    EXPECT_EQ(calls().ids.back(), (TrackIds{a, b}));
    EXPECT_EQ(menu_add_to_playlist(Menu{}, context, std::make_shared<const TrackIds>(), 5).size(),
              1u)
        << "an empty list still gets the submenu";
}

TEST_F(Menus, CopyJoinsTheNonEmptyTexts) {
    auto menu =
        menu_copy_tracks(Menu{}, context, std::make_shared<const TrackIds>(TrackIds{a, b, c}), 5);
    const MenuEntry* copy = menu.find("panel-copy");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->submenu.size(), 5u);
    // The albums are "Blue", "" and "Red". The empty one is left out altogether, so there is no
    // blank line between the other two.
    activate(*menu.find("panel-copy-album"));
    activate(*menu.find("panel-copy-filename"));
    EXPECT_EQ(calls().copied, (Ids{"Blue\nRed", "a.flac\nb.flac\nc.flac"}));
    calls().copied.clear();
    auto silent =
        menu_copy_tracks(Menu{}, context, std::make_shared<const TrackIds>(TrackIds{c}), 5);
    activate(*silent.find("panel-copy-artist"));
    EXPECT_TRUE(calls().copied.empty()) << "every text empty: the clipboard keeps its content";
    // Unlike Add to Playlist, which stays for an empty list, Copy adds nothing at all when there
    // are no tracks.
    EXPECT_TRUE(menu_copy_tracks(Menu{}, context, std::make_shared<const TrackIds>(), 5).empty());

    // The name is the last real part of the path: a trailing slash and a "." are passed over, so
    // "/m/./" gives "m". A path that ends in ".." or is just the root has no name.
    const std::pair<const char*, const char*> names[] = {
        {"/m/a.flac", "a.flac"}, {"/m/dir/", "dir"},     {"/", ""},      {"", ""},
        {"/m/..", ""},           {"rel/x.mp3", "x.mp3"}, {"/m/./", "m"},
    };
    for (const auto& [path, name] : names) EXPECT_EQ(copy_file_name(path), name) << path;
}

TEST_F(Menus, LinksOpenOnlyWebPages) {
    auto fake = plugins();
    LogLines log{std::string(kPanelTarget)};
    // Held by pointer so that each case can throw the old stack away and start with an empty one.
    std::unique_ptr<ToastStack> stack;
    struct Case {
        services::plugins::LinkAnswer answer;
        bool open;
        std::vector<std::string> opened, copied, logged, toasts;
    };
    using K = services::plugins::LinkAnswer::Kind;
    // Web addresses pass whatever the case of their scheme. An answer with another scheme is
    // handled like no link: one INFO line, one toast, nothing opened or copied. An error gives a
    // WARN line and shows its own text.
    const Case cases[] = {
        {{K::Link, "https://example.org/a"}, true, {"https://example.org/a"}, {}, {}, {}},
        {{K::Link, "HTTP://example.org/b"},
         false,
         {},
         {"HTTP://example.org/b"},
         {},
         {"Copied to clipboard"}},
        {{K::NoLink, ""},
         true,
         {},
         {},
         {"INFO demo: item-1 has no link"},
         {"This has no web page"}},
        {{K::Link, "file:///etc/passwd"},
         true,
         {},
         {},
         {"INFO demo: item-1 has no link"},
         {"This has no web page"}},
        {{K::Link, "javascript:alert(1)"},
         false,
         {},
         {},
         {"INFO demo: item-1 has no link"},
         {"This has no web page"}},
        {{K::Error, "timed out"},
         true,
         {},
         {},
         {"WARN demo: link for item-1: timed out"},
         {"timed out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.text);
        calls().opened.clear();
        calls().copied.clear();
        log.clear();
        // A fresh stack per case: dismissed toasts stay for their exit.
        stack.reset();
        stack = std::make_unique<ToastStack>();
        // The same 5 that the menu is built with, so the toasts it raises land in this stack.
        stack->set_window_id(5);
        // Set before the click, since the fake answers within the request.
        fake->answer = c.answer;
        auto menu = menu_link_items(Menu{}, "demo", "item-1", 5);
        activate(*menu.find(c.open ? "panel-open-in-browser" : "panel-copy-link"));
        EXPECT_EQ(calls().opened, c.opened);
        EXPECT_EQ(calls().copied, c.copied);
        EXPECT_EQ(log.lines(), c.logged);
        Ids shown;
        for (const auto& t : stack->toasts()) shown.push_back(t.message);
        EXPECT_EQ(shown, c.toasts);
    }
    // Looks at the stack of the last case, the error, which is why the loop leaves it in place.
    EXPECT_EQ(stack->toasts().front().title, "Couldn't get the link");
    EXPECT_TRUE(menu_link_items(Menu{}, "other", "item-9", 5).empty()) << "no links declared";

    // A reason in the system's words reads in the language, as every error does.
    i18n::select_locale(std::string("de"));
    stack.reset();
    stack = std::make_unique<ToastStack>();
    stack->set_window_id(5);
    // Takes the text from the system instead of writing it out, because the wording for one error
    // number differs between platforms.
    fake->answer = {K::Error, std::generic_category().message(ECONNREFUSED)};
    auto menu = menu_link_items(Menu{}, "demo", "item-1", 5);
    activate(*menu.find("panel-open-in-browser"));
    // The locale is global. It is put back before the first ASSERT, which could end the test early
    // and leave the following ones in German.
    i18n::select_locale(std::string("en-CA"));
    ASSERT_EQ(stack->toasts().size(), 1u);
    EXPECT_EQ(stack->toasts().front().message, "Verbindung abgelehnt");
}

TEST_F(Menus, GoToTargets) {
    GoToTargets none;
    // Without an album or an artist there is no entry at all, rather than one with an empty
    // submenu.
    EXPECT_FALSE(menu_go_to_item(context, "s", none, 5));
    GoToTargets one_artist;
    one_artist.artists.push_back({"x", "Ada", 0x100});
    auto entry = menu_go_to_item(context, "s", one_artist, 5);
    ASSERT_EQ(entry->submenu.size(), 1u);
    // A single artist is labelled with the word and not with the name; names appear when several
    // artists share a submenu.
    EXPECT_EQ(entry->submenu[0].label, "Artist");
    EXPECT_EQ(entry->submenu[0].icon, "icons/user-round.svg");
    GoToTargets full;
    full.album = GoToTarget{"al", "Al", 0};
    for (const char* n : {"A", "B", "C"}) full.artists.push_back({n, n, 0x100});
    entry = menu_go_to_item(context, "s", full, 5);
    ASSERT_EQ(entry->submenu.size(), 2u);
    EXPECT_EQ(entry->submenu[0].label, "Album");
    ASSERT_EQ(entry->submenu[1].kind, MenuEntry::Kind::Submenu);
    // Three artists move into a nested submenu, in the order given, and the album stays beside it.
    ASSERT_EQ(entry->submenu[1].submenu.size(), 3u);
    EXPECT_EQ(entry->submenu[1].submenu[2].label, "C");
    activate(entry->submenu[1].submenu[1]);
    EXPECT_EQ(calls().go_to, Ids{"s B"});
}

class TestPanel final : public PanelView {
public:
    std::string panel_name() const override { return "spacer"; }
    bool locked() const override { return locked_; }
    // The copy is a new panel with an id of its own and starts unlocked; locked_ is not carried
    // over.
    std::shared_ptr<PanelView> duplicate() const override { return std::make_shared<TestPanel>(); }
    // Open to the tests, which change it after a menu has been built.
    bool locked_ = false;
};

// Notes what is added and removed without acting on it. The list behind panel_ids is filled by
// hand and does not follow add_panel or remove_panel.
class FakeHost final : public TabHost {
public:
    void add_panel(std::shared_ptr<PanelView> p, bool activate) override {
        added.emplace_back(p->panel_id(), activate);
    }
    void remove_panel(const PanelView& p) override { removed.push_back(p.panel_id()); }
    bool is_visible() const override { return visible; }
    std::vector<std::uint64_t> panel_ids() const override { return tabs; }
    std::vector<std::pair<std::uint64_t, bool>> added;
    std::vector<std::uint64_t> removed;
    std::vector<std::uint64_t> tabs;
    bool visible = true;
};

// A container's child is handed the group of its container, yet is none of
// the group's tabs: its menu offers no Duplicate, Pop Out or Close, which
// would copy the group's tab, show the child twice or do nothing.
TEST_F(Menus, AContainersChildGetsNoTabEntriesOfTheGroupAroundIt) {
    auto container = std::make_shared<TestPanel>();
    auto child = std::make_shared<TestPanel>();
    auto group = std::make_shared<FakeHost>();
    // Both panels are told that they are in this group, but just the container is listed as a tab.
    // That list is what the menu can tell them apart by.
    group->tabs = {container->panel_id()};
    container->on_added_to(group);
    child->on_added_to(group);
    // Duplicate, Pop Out and Close of a docked panel are offered in design mode only, so without
    // this the absence checked for the child would prove nothing.
    core::set_design_mode(true);
    auto has = [](const Menu& menu, const char* id) { return menu.find(id) != nullptr; };
    const Menu own = panel_window_entries(Menu{}, container, 5);
    for (const char* id : {"panel-duplicate", "panel-pop-out", "panel-close"})
        EXPECT_TRUE(has(own, id)) << id;
    const Menu inner = panel_window_entries(Menu{}, child, 5);
    for (const char* id : {"panel-duplicate", "panel-pop-out", "panel-close", "panel-dock-back"})
        EXPECT_FALSE(has(inner, id)) << id;
    // The panel's own settings have nothing to do with tabs, so they remain for the child.
    EXPECT_TRUE(has(inner, "panel-settings"));
}

TEST_F(Menus, WindowEntriesFollowDesignModeAndTheWindow) {
    auto panel = std::make_shared<TestPanel>();
    auto group = std::make_shared<FakeHost>();
    // A HostHandle with a group means the panel is docked there; nullopt means it is in no group,
    // and then the window id decides.
    const HostHandle docked = std::weak_ptr<TabHost>(group);
    core::set_design_mode(false);
    EXPECT_TRUE(menu_window_items(Menu{}, panel, docked, context, 5).empty());
    EXPECT_TRUE(menu_item_duplicate(Menu{}, panel, docked).empty());
    core::set_design_mode(true);
    // Kept for the clicks at the end of the test, after the panel and the group have changed.
    auto menu = menu_window_items(Menu{}, panel, docked, context, 5);
    EXPECT_EQ(menu.ids(), (Ids{"panel-pop-out", "panel-close"}));
    EXPECT_EQ(menu_item_duplicate(Menu{}, panel, docked).ids(), Ids{"panel-duplicate"});
    EXPECT_TRUE(menu_window_items(Menu{}, panel, std::nullopt, context, 5).empty())
        << "not a pop-out window";
    // The flag tells whether the window offers Dock Back: window 6 does and window 7 does not. The
    // loop shows that design mode makes no difference to that.
    register_popout_window(6, true);
    register_popout_window(7, false);
    for (bool design : {true, false}) {
        core::set_design_mode(design);
        EXPECT_EQ(menu_window_items(Menu{}, panel, std::nullopt, context, 6).ids(),
                  Ids{"panel-dock-back"});
        EXPECT_TRUE(menu_window_items(Menu{}, panel, std::nullopt, context, 7).empty());
        EXPECT_TRUE(menu_item_duplicate(Menu{}, panel, std::nullopt).empty());
    }
    // The loop ended with design mode off, and Duplicate needs it on.
    core::set_design_mode(true);

    activate(*menu_item_duplicate(Menu{}, panel, docked).find("panel-duplicate"));
    ASSERT_EQ(group->added.size(), 1u);
    // A different id proves that a copy was added and not the panel itself a second time.
    EXPECT_NE(group->added[0].first, panel->panel_id());
    EXPECT_TRUE(group->added[0].second) << "the copy becomes the active tab";

    // The menu was built while the panel was unlocked. The lock must therefore be read at the
    // click, or a pinned panel would close unasked.
    panel->locked_ = true;
    activate(*menu.find("panel-close"));
    EXPECT_TRUE(group->removed.empty()) << "a locked panel waits for the confirmation";
    EXPECT_EQ(calls().confirmed, std::vector<std::uint64_t>{panel->panel_id()});
    panel->locked_ = false;
    activate(*menu.find("panel-close"));
    EXPECT_EQ(group->removed, std::vector<std::uint64_t>{panel->panel_id()});

    // The menu does not keep the group alive. Pop Out has to cope with a group that is gone and go
    // on to open the window.
    group.reset();
    activate(*menu.find("panel-pop-out"));
    EXPECT_EQ(calls().popped_out,
              (std::vector<std::pair<std::uint64_t, bool>>{{panel->panel_id(), false}}))
        << "the group went away, the panel still opens with Dock Back";
}

// A panel's own menu (a row menu's model is the panel's child) must not
// keep the panel alive: closed, it goes, and its entries then do nothing.
TEST_F(Menus, TheWindowEntriesHoldThePanelWeakly) {
    auto group = std::make_shared<FakeHost>();
    register_popout_window(8, true);
    core::set_design_mode(true);
    for (const bool docked : {true, false}) {
        SCOPED_TRACE(docked ? "docked" : "in a pop-out window");
        auto panel = std::make_shared<TestPanel>();
        const std::weak_ptr<PanelView> watched = panel;
        // Covers both shapes of the menu: Pop Out and Close for the docked panel, Dock Back for
        // the one in window 8.
        const HostHandle host =
            docked ? HostHandle(std::weak_ptr<TabHost>(group)) : HostHandle(std::nullopt);
        Menu menu = menu_window_items(Menu{}, panel, host, context, 8);
        ASSERT_FALSE(menu.empty());
        // The model becomes a child of the panel. If an entry held the panel strongly, the panel
        // would own the model and the model the panel, and neither would ever go.
        new MenuModel(menu, panel.get());
        panel.reset();
        EXPECT_TRUE(watched.expired()) << "the menu kept the closed panel";
        // Taken per pass and compared afterwards, so the check does not depend on what earlier
        // clicks have left in the recorder.
        const auto popped = calls().popped_out.size(), closed = calls().closed.size();
        for (const auto& entry : menu.entries()) activate(entry);
        EXPECT_TRUE(group->removed.empty());
        EXPECT_EQ(calls().popped_out.size(), popped);
        EXPECT_EQ(calls().closed.size(), closed);
    }
}

TEST_F(Menus, DockBackGoesToTheNewestVisibleGroup) {
    auto panel = std::make_shared<TestPanel>();
    auto older = std::make_shared<FakeHost>();
    auto newer = std::make_shared<FakeHost>();
    // The order of adding is the age: the group added last counts as the newest.
    hosts.add(older);
    hosts.add(newer);
    auto menu = menu_item_dock_back(Menu{}, panel, context, 6);
    EXPECT_EQ(menu.find("panel-dock-back")->icon, "icons/external-link.svg");
    // Hidden after the menu was built, so the target has to be chosen at the click. The older
    // group is then the newest one still visible.
    newer->visible = false;
    activate(*menu.find("panel-dock-back"));
    EXPECT_EQ(older->added.size(), 1u);
    // The panel has found a new place, so the window it came from, 6, is closed.
    EXPECT_EQ(calls().closed, std::vector<WindowId>{6});
    // The hosts list does not keep the groups alive either; with these two pointers gone it has
    // none to offer.
    older.reset();
    newer.reset();
    activate(*menu.find("panel-dock-back"));
    EXPECT_EQ(calls().closed.size(), 1u) << "no group left: the window stays";
}

TEST_F(Menus, PositionEntries) {
    EXPECT_TRUE(now_playing_seekable(context)) << "nothing plays";
    const library::TrackLocation at{library::source_name("local"), "/m/a.flac", 0};
    // The position comes in as milliseconds. The cue keeps 61234 as it is, while the bookmark
    // prompt gets seconds, 61.234.
    auto menu = position_menu_items(Menu{}, context, at, 61234, 5);
    EXPECT_EQ(menu.ids(), (Ids{"cue-menu-insert", "cue-menu-bookmark"}));
    EXPECT_TRUE(menu.entries()[0].enabled);
    activate(*menu.find("cue-menu-bookmark"));
    EXPECT_EQ(calls().bookmark_seconds, std::vector<double>{61.234});
    activate(*menu.find("cue-menu-insert"));
    ASSERT_EQ(cues.markers(at).size(), 1u);
    EXPECT_EQ(cues.markers(at)[0].position_ms, 61234u);
    auto off =
        disabled_position_item("cue-menu-insert", "Insert Marker Here", "icons/locate-fixed.svg");
    EXPECT_FALSE(off.enabled);
    EXPECT_EQ(off.tooltip, "Not available while streaming");
    // A click on a disabled entry is refused, and activate says so by returning false.
    EXPECT_FALSE(activate(off));
}

TEST_F(Menus, PositionEntriesAtThePointersPlaceOnAStrip) {
    EXPECT_EQ(position_menu_at_fraction(Menu{}, context, 0.5, 5).size(), 0u) << "no player";
    playback::testing::TempDir dir;
    const auto path = (dir.path / "long.wav").string();
    playback::testing::write_wav16(path, playback::testing::test_signal(44100 * 30), 44100, 2);
    auto id = add({.path = path, .title = "long"});
    // Declared before the player, which opens its output through it, so it is still there when the
    // player is destroyed.
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    EXPECT_EQ(position_menu_at_fraction(Menu{}, context, 0.5, 5).size(), 0u) << "nothing plays";
    ASSERT_TRUE(play_track_list(context, {id}, 0));
    // A place on the strip is a share of the duration, which may not be known yet when playback is
    // started, so the test waits for it.
    ASSERT_TRUE(wait_until([&] {
        auto np = player.now_playing();
        return np && np->duration;
    }));
    const double duration = *player.now_playing()->duration;
    EXPECT_EQ(position_menu_at_fraction(Menu{}, context, std::nullopt, 5).size(), 0u)
        << "the pointer is not over the strip";
    auto menu = position_menu_at_fraction(Menu{}, context, 0.25, 5);
    ASSERT_EQ(menu.ids(), (Ids{"cue-menu-insert", "cue-menu-bookmark"}));
    activate(*menu.find("cue-menu-insert"));
    // The cue is stored under the location of what plays, so the same location is put together
    // here to find it again.
    const auto np = player.now_playing();
    const library::TrackLocation at{library::source_name(np->item.source), np->item.path,
                                    np->item.sub_track};
    ASSERT_EQ(cues.markers(at).size(), 1u);
    // Goes through the same rounding as the menu, so the two agree to the millisecond for any
    // duration.
    EXPECT_EQ(cues.markers(at)[0].position_ms, playhead_ms(duration / 4));
    // 1.5 is cut to 1, which makes the position the whole duration and not one and a half times as
    // long.
    activate(*position_menu_at_fraction(Menu{}, context, 1.5, 5).find("cue-menu-bookmark"));
    ASSERT_FALSE(calls().bookmark_seconds.empty());
    EXPECT_DOUBLE_EQ(calls().bookmark_seconds.back(), playhead_ms(duration) / 1000.0)
        << "past the end counts as the end";
    // The player is local while the context belongs to the fixture and lives on, so the pointer is
    // taken out before the player goes.
    player.stop();
    context.player = nullptr;
}

TEST_F(Menus, BookmarkEditOpensThePromptOnTheBookmark) {
    // The action carries the bookmark's id and can be run again and again; each click opens the
    // prompt anew.
    auto click = bookmark_edit_action(context, 42);
    click();
    click();
    EXPECT_EQ(calls().openers, (Ids{"edit bookmark 42", "edit bookmark 42"}));
}

TEST_F(Menus, PlayNextAndAddToQueueReachThePlayer) {
    playback::testing::TempDir dir;
    std::vector<services::TrackId> ids;
    for (const char* name : {"w.wav", "x.wav", "y.wav", "z.wav"}) {
        const auto path = (dir.path / name).string();
        playback::testing::write_wav16(path, playback::testing::test_signal(44100 * 4), 44100, 2);
        ids.push_back(add({.path = path, .title = name}));
    }
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    // The file names in queue order, or an empty list while the player has no queue to show. The
    // player fills its queue in its own time, hence the waits around each use.
    auto queue = [&] {
        std::vector<std::string> names;
        if (auto view = player.queue_view())
            for (const auto& row : view->first)
                names.push_back(std::filesystem::path(row.item.path).filename());
        return names;
    };
    // The last argument chooses the place: false is Add to Queue, true is Play Next.
    queue_tracks(context, {ids[0], ids[2]}, false);
    ASSERT_TRUE(wait_until([&] { return queue().size() == 2; }))
        << "a stopped player starts on them";
    // With w playing and y waiting, z goes in between: w, z, y.
    queue_tracks(context, {ids[3]}, true);
    ASSERT_TRUE(wait_until([&] { return queue().size() == 3; }));
    EXPECT_EQ(queue(), (Ids{"w.wav", "z.wav", "y.wav"})) << "Play Next goes right after what plays";
    // The unknown id is dropped and the known one still added, so one missing track does not spoil
    // the rest. x goes behind y.
    queue_tracks(context, {ids[1], 999999}, false);
    ASSERT_TRUE(wait_until([&] { return queue().size() == 4; }));
    EXPECT_EQ(queue(), (Ids{"w.wav", "z.wav", "y.wav", "x.wav"}))
        << "Add to Queue goes behind the queued run; an unknown id adds nothing";
    queue_tracks(context, {999999}, true);
    // There is no event to wait for when nothing should happen, so the player gets 100 ms in which
    // a wrong addition would show.
    services::testing::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(queue().size(), 4u) << "nothing resolves: nothing happens";
}

}  // namespace
}  // namespace zyv::panel_api
