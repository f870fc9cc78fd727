// The plugin service against the real fixture plugins: approval and the
// check of the folder before every start, switching, developer mode, the
// folder watch, listings, searches with criteria and the other source calls.
#include <fstream>

#include "plugins/host/host.h"
#include "services/plugin_hooks.h"
#include "services/plugins/criteria.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/picks.h"
#include "services/plugins/plugin_rig.h"
#include "services/plugins/records.h"
#include "services/plugins/service_queries.h"
#include "services/plugins/source_calls.h"

namespace zyv::services::plugins {
namespace {

using namespace testing;

// The bare id names the folder and is what calls such as plugin_loaded, scanned and the hooks
// take. The "plugin:" form is the source key, taken by plugin_browse, plugin_source_status and the
// other source calls. Passing one where the other is expected finds nothing.
constexpr char kShelf[] = "shelf-py";
constexpr char kShelfKey[] = "plugin:shelf-py";

void append_to(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::app);
    out << text;
}

// Each test starts with plugins switched on, the shelf plugin installed, approved and loaded, and
// its two logs deleted. The tests below therefore compare start and request counts with absolute
// numbers.
class PluginService : public ::testing::Test {
protected:
    void SetUp() override {
        rig();
        core::set_plugins_enabled(true);
        // The plugin's own logs of the test before.
        std::error_code ec;
        // The logs go before the plugin is loaded, so that no line of the new run is lost. A log
        // that isn't there is no error, and the error code keeps other failures from throwing.
        fs::remove(starts(), ec);
        fs::remove(core::plugin_data_dir(kShelf) / "requests.log", ec);
        ASSERT_TRUE(install_fixture(kShelf).string().size());
        ASSERT_TRUE(approve_and_load(kShelf));
    }
    // GoogleTest calls this even when an assertion in SetUp failed. The result of the wait is
    // dropped, so a slow unload doesn't fail the test here.
    void TearDown() override {
        // Unloaded and forgotten, so the next test starts from a new folder.
        (void)remove_plugin(kShelf);
        wait_until([] { return !plugin_loaded(kShelf); });
    }
    fs::path folder() const { return core::plugins_dir() / kShelf; }
    fs::path starts() const { return core::plugin_data_dir(kShelf) / "starts.log"; }
};

// Follows one edit through the whole cycle: start, edit, crash, refused restart, switch-off, new
// approval, new start. The start log is the proof, as it holds one line until the new approval and
// two after it.
TEST_F(PluginService, AnEditedFolderIsRefusedAtTheNextStartAndSwitchedOff) {
    LogLines log;
    // The answer has two layers: the outer one is empty when nothing came back in time, the inner
    // one holds either the page or an error. Both are tested before anything is read.
    auto first = await(plugin_browse(kShelfKey, std::nullopt, std::nullopt, std::nullopt));
    ASSERT_TRUE(first && *first) << (first ? first->error().message : "no answer");
    EXPECT_EQ(count_lines(starts()), 1u);

    // The code changes on disk while the plugin runs; then it crashes, and a
    // restart would run code nobody approved.
    append_to(folder() / "shelf.py", "\n# edited\n");
    // The host is taken from the registry before the crash, because the later calls must reach
    // this same host and not whatever the registry holds after a reload.
    auto host = plugin_by_id(kShelfKey)->host;
    (void)zyv::plugins::plugin_call(host, "crash", core::Json(), std::chrono::seconds(5));
    // The host learns of the exit from its reader; a call sent before then
    // would meet the dying process instead of the start check.
    ASSERT_TRUE(wait_until([&] {
        return zyv::plugins::host_state(*host).kind != zyv::plugins::HostStatusKind::Running;
    }));
    // The host is called directly, without plugin_browse in between, so the error compared below
    // is the host's own start check speaking.
    auto again = zyv::plugins::plugin_call(host, "source.browse",
                                           core::Json{{"node", nullptr}, {"cursor", nullptr}},
                                           std::chrono::seconds(5));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().message, "shelf-py changed on disk since it was approved");
    // Still one line: the refusal came before the script could run and log a second start.
    EXPECT_EQ(count_lines(starts()), 1u);

    // The refusal asked for a rescan: the reload switches the plugin off.
    ASSERT_TRUE(wait_until([] { return !plugin_loaded(kShelf); }));
    EXPECT_TRUE(
        log.has("INFO zyv_services::plugins plugins: switched off, changed since approval: "
                "[\"shelf-py\"]"));
    // The record is disabled, as it is after switch_plugin(id, false), yet the status differs:
    // there it is SwitchedOff, here the changed folder makes it NeedsApproval.
    EXPECT_EQ(plugin_source_status(kShelfKey), PluginStatus::NeedsApproval);
    const auto settings = core::load_settings();
    // The shelf plugin must have the only record, since the checks below read it by index 0.
    ASSERT_EQ(settings.accounts.plugins.size(), 1u);
    EXPECT_FALSE(settings.accounts.plugins[0].enabled);
    // Only code changed: the settings page shows the manifest as unchanged.
    EXPECT_TRUE(manifest_changes(settings.accounts.plugins[0].approved_manifest,
                                 *scanned(kShelf)->manifest_json)
                    .empty());
    EXPECT_EQ(status_refusal(plugin_source_status(kShelfKey), kShelfKey),
              "plugin:shelf-py changed on disk since it was switched on, and waits on Settings > "
              "Plugins to be "
              "approved again");

    // Approving the folder as it is now loads it again.
    approve_plugin_and_reload(*scanned(kShelf));
    ASSERT_TRUE(wait_until([] { return plugin_loaded(kShelf); }));
    auto after = await(plugin_browse(kShelfKey, std::nullopt, std::nullopt, std::nullopt));
    ASSERT_TRUE(after && *after) << (after ? after->error().message : "no answer");
    EXPECT_EQ(count_lines(starts()), 2u);
}

TEST_F(PluginService, SwitchesAndTheGlobalGateLoadAndUnloadWithoutNewApprovals) {
    // Only growth is checked below, not an exact step, so a switch may raise the revision more
    // than once.
    const auto revision = plugins_revision();
    switch_plugin(kShelf, false);
    // There is no wait here: switch_plugin has to have updated the registry by the time it
    // returns.
    EXPECT_FALSE(plugin_loaded(kShelf));
    EXPECT_EQ(plugin_source_status(kShelfKey), PluginStatus::SwitchedOff);
    EXPECT_GT(plugins_revision(), revision);
    switch_plugin(kShelf, true);
    EXPECT_TRUE(plugin_loaded(kShelf));
    EXPECT_EQ(plugin_list(), (std::vector<PluginSummary>{{kShelf, "Shelf", {}}}));
    EXPECT_EQ(plugin_sources(), (std::vector<PluginSource>{{kShelfKey, "Shelf"}}));

    // Changing the setting is followed by an explicit reload, which is what brings the registry in
    // line with it.
    core::set_plugins_enabled(false);
    reload_plugins();
    EXPECT_FALSE(plugin_loaded(kShelf));
    EXPECT_TRUE(plugin_list().empty());
    // An id that doesn't exist gets PluginsOff and not NotFound: while the global gate is shut, it
    // is the answer whatever the id.
    EXPECT_EQ(plugin_source_status("plugin:anything"), PluginStatus::PluginsOff);
    core::set_plugins_enabled(true);
    reload_plugins();
    EXPECT_TRUE(plugin_loaded(kShelf));
    // An empty status means there is nothing to refuse. No approval was given since SetUp, so the
    // stored one outlived both the switch and the gate.
    EXPECT_FALSE(plugin_source_status(kShelfKey));
    EXPECT_TRUE(plugin_has_radio(kShelfKey));
    EXPECT_TRUE(plugin_has_links(kShelfKey));
}

TEST_F(PluginService, DeveloperModeApprovesCodeEditsButNotNewDeclarations) {
    LogLines log;
    set_developer_mode(kShelf, true);
    const auto old_host = plugin_by_id(kShelfKey)->host;
    append_to(folder() / "shelf.py", "\n# a developer's edit\n");
    // The scan has to have caught up with the edit first, otherwise the digest read next could
    // still be that of the old folder.
    ASSERT_TRUE(rescan_until_current(kShelf));
    const auto digest = scanned(kShelf)->digest;
    // The plugin can be missing from the registry for a moment during the reload, so the lookup is
    // tested before its digest is read.
    ASSERT_TRUE(wait_until(
        [&] { return plugin_by_id(kShelfKey) && plugin_by_id(kShelfKey)->digest == digest; }));
    // New code gets a new host; the one that ran the old code is not reused.
    EXPECT_NE(plugin_by_id(kShelfKey)->host, old_host);
    EXPECT_TRUE(
        log.has("INFO zyv_services::plugins plugin:shelf-py: developer mode approved " + digest));
    // The automatic approval is also written to the settings, so the saved hash matches the edited
    // folder.
    EXPECT_EQ(core::load_settings().accounts.plugins[0].hash, digest);

    // A new action is a new declaration: the plugin waits for the user.
    auto manifest = core::Json::parse(read_file(folder() / "plugin.json"));
    manifest["capabilities"]["source"]["actions"].push_back(
        {{"id", "new"}, {"label", "New"}, {"on", {"track"}}});
    // The temporary stream is closed at the end of this statement, so the whole manifest is on
    // disk before the rescan reads it.
    std::ofstream(folder() / "plugin.json") << manifest.dump(2);
    ASSERT_TRUE(rescan_until_current(kShelf));
    ASSERT_TRUE(wait_until([] { return !plugin_loaded(kShelf); }));
    const auto record = core::load_settings().accounts.plugins[0];
    // The record still holds the manifest approved last, without the new action, so comparing it
    // with the scanned one gives exactly one change.
    EXPECT_EQ(manifest_changes(record.approved_manifest, *scanned(kShelf)->manifest_json),
              (std::vector<ManifestChange>{{ManifestChange::Kind::ActionAdded, "New", false}}));
}

// A plugin switched on that declares no source is on, so it is not called
// switched off: it has nothing to list.
TEST_F(PluginService, ASwitchedOnPluginWithoutASourceListsNothing) {
    // This plugin is written by hand with empty capabilities. Its id starts with the prefix that
    // the cleanup at the end checks before it deletes a folder recursively.
    const std::string id = "svc-test-nosrc";
    const fs::path made = core::plugins_dir() / id;
    fs::create_directories(made);
    std::ofstream(made / "plugin.json")
        << R"({"id": ")" << id << R"(", "name": "No Source", "version": "1.0", "api": 1,
        "entry": {"script": {"path": "main.py", "interpreter": "python3"}}, "capabilities": {}})";
    std::ofstream(made / "main.py") << "\n";
    const std::string key = "plugin:" + id;
    ASSERT_TRUE(rescan_until_current(id));
    // A plugin that was never approved counts as switched off, not as needing approval.
    EXPECT_EQ(plugin_source_status(key), PluginStatus::SwitchedOff);
    approve_plugin_and_reload(*scanned(id));
    ASSERT_TRUE(wait_until([&] {
        // The record is looked up by id because the shelf plugin from SetUp has one too, so a
        // fixed index could hit the wrong plugin.
        for (const auto& r : core::load_settings().accounts.plugins)
            if (r.id == id) return r.enabled;
        return false;
    }));
    // An empty status alone doesn't prove that a source can list: it also covers a plugin that is
    // on but has no source. status_refusal tells the two apart and still returns a reason for this
    // one.
    EXPECT_EQ(plugin_source_status(key), std::nullopt);
    EXPECT_EQ(status_refusal(plugin_source_status(key), key),
              key + " lists nothing: it declares no source");
    (void)remove_plugin(id);
    std::error_code ec;
    if (made.filename().string().starts_with("svc-test-")) fs::remove_all(made, ec);
}

TEST_F(PluginService, TheFolderWatchRescansWhenAPluginArrives) {
    const auto revision = plugins_revision();
    install_fixture("echo-node");
    // No rescan is asked for: the watcher sees the new folder.
    ASSERT_TRUE(wait_until([] { return scanned("echo-node").has_value(); }, 10000ms));
    EXPECT_GT(plugins_revision(), revision);
    EXPECT_EQ(plugin_source_status("plugin:echo-node"), PluginStatus::SwitchedOff);
    std::error_code ec;
    // The folder is deleted directly, not through remove_plugin, so the watcher has to notice the
    // removal by itself as well.
    fs::remove_all(core::plugins_dir() / "echo-node", ec);
    ASSERT_TRUE(wait_until([] { return !scanned("echo-node"); }, 10000ms));
    EXPECT_EQ(plugin_source_status("plugin:echo-node"), PluginStatus::NotFound);
}

TEST_F(PluginService, ABrowseCarriesSectionsFlagsValuesAndGoTo) {
    auto page = await(plugin_browse(kShelfKey, std::nullopt, std::nullopt, std::nullopt));
    ASSERT_TRUE(page && *page) << (page ? page->error().message : "no answer");
    const auto& p = **page;
    ASSERT_EQ(p.items.size(), 5u);
    EXPECT_EQ(std::get<SectionItem>(p.items[0]).title, "Albums");
    EXPECT_EQ(std::get<NodeItem>(p.items[1]).kind, zyv::plugins::NodeKind::album);
    EXPECT_EQ(std::get<TrackItem>(p.items[3]).key, "t1");
    // item_values runs parallel to items: entry 3 belongs to the track at index 3. Numbers arrive
    // as doubles, hence 3.0.
    EXPECT_EQ(p.item_values[3], (ValueList{{"note", std::string("x")}, {"plays", 3.0}}));
    // Flags are keyed by the item's own id or key, so nodes and tracks share one map.
    EXPECT_EQ(p.flags, (zyv::plugins::FlagMap{{"a1", {"kept"}}, {"t1", {"favourite"}}}));
    EXPECT_EQ(p.go_tos.at("t1").album->id, "a1");
    EXPECT_EQ(p.cursor, "p2");
    EXPECT_EQ(p.notice->text, "Hello");
    EXPECT_EQ(p.view, "all");
    // The page's flags are remembered for the source.
    EXPECT_EQ(flag_override(kShelfKey, "t1"), std::vector<std::string>{"favourite"});

    // The third argument is the view and the fourth the cursor, as the second request below shows.
    auto next =
        await(plugin_browse(kShelfKey, std::nullopt, std::string("new"), std::string("p2")));
    ASSERT_TRUE(next && *next);
    const auto sent = requests_of(kShelf, "source.browse");
    ASSERT_EQ(sent.size(), 2u);
    // Comparing the dumped text pins the form of the request: node and cursor are sent as null
    // when absent, while view is left out altogether.
    EXPECT_EQ(sent[0].dump(), R"({"node":null,"cursor":null})");
    EXPECT_EQ(sent[1].dump(), R"({"node":null,"cursor":"p2","view":"new"})");
}

TEST_F(PluginService, ASearchSendsItsCriteriaAndKeepsOnlyWhatMatches) {
    auto page =
        await(start_plugin_search(kShelfKey, "artist:bach goldberg", std::nullopt, std::nullopt));
    ASSERT_TRUE(page && *page) << (page ? page->error().message : "no answer");
    // The other artist's track goes; its heading comes back in front of the
    // artist node that matches.
    ASSERT_EQ((*page)->items.size(), 4u);
    EXPECT_EQ(std::get<SectionItem>((*page)->items[0]).title, "Bach");
    EXPECT_EQ(std::get<TrackItem>((*page)->items[1]).key, "s-bach");
    EXPECT_EQ(std::get<SectionItem>((*page)->items[2]).title, "Others");
    EXPECT_EQ(std::get<NodeItem>((*page)->items[3]).id, "n-bach");
    // The "artist:" prefix is dropped from the query but its value stays, so "artist:bach
    // goldberg" becomes the text "bach goldberg" plus the criterion artist = bach.
    EXPECT_EQ(requests_of(kShelf, "source.search").back().dump(),
              R"({"query":"bach goldberg","cursor":null,"criteria":{"artist":["bach"]}})");

    // Pages of headings only: three more pages, then the last one's entries.
    auto headings = await(start_plugin_search(kShelfKey, "headings", std::nullopt, std::nullopt));
    ASSERT_TRUE(headings && *headings);
    // One request from the search above plus four here, for pages 0 to 3. The result mixes them:
    // the entries and the cursor "4" come from page 3, the notice from page 0.
    EXPECT_EQ(requests_of(kShelf, "source.search").size(), 5u);
    EXPECT_EQ((*headings)->cursor, "4");
    EXPECT_EQ(std::get<SectionItem>((*headings)->items[0]).title, "Nothing 3");
    EXPECT_EQ((*headings)->notice->text, "page 0");
}

// Reaching either limit is not an error: the tracks gathered so far are returned.
TEST_F(PluginService, NodeTracksStopAtAThousandTracksOrFiftyRequests) {
    auto big = node_tracks(kShelfKey, "big");
    ASSERT_TRUE(big) << big.error().message;
    EXPECT_EQ(big->size(), 1000u);
    EXPECT_EQ(requests_of(kShelf, "source.browse").size(), 2u);
    auto endless = node_tracks(kShelfKey, "endless");
    ASSERT_TRUE(endless) << endless.error().message;
    EXPECT_EQ(endless->size(), 50u);
    // The log keeps growing within a test: 2 requests for the first node plus 50 for this one make
    // 52. The 50 tracks show that the request limit ended this listing, far below a thousand.
    EXPECT_EQ(requests_of(kShelf, "source.browse").size(), 52u);
}

TEST_F(PluginService, LinksLyricsAndCoversAnswerNoneForANullAnswer) {
    EXPECT_EQ(*fetch_item_link(kShelfKey, "x"),
              std::optional<std::string>("https://example.org/x"));
    // The outer layer is the success of the call, the inner one the answer. A null from the plugin
    // is a success with nothing in it, unlike the unknown plugin below, which is an error.
    EXPECT_EQ(*fetch_item_link(kShelfKey, "nolink"), std::nullopt);
    auto lyrics = fetch_lyrics(kShelfKey, "k");
    ASSERT_TRUE(lyrics && *lyrics);
    EXPECT_EQ((*lyrics)->text, "la la");
    EXPECT_FALSE(*fetch_lyrics(kShelfKey, "silent"));
    // The candidate combines both arguments: the provider is the source's display name, the
    // subject is the track that was asked about.
    auto candidate =
        plugin_lyrics(LyricsSource{kShelfKey, "k", "Shelf"}, LyricsSubject{"A", "T", "B", 1000});
    ASSERT_TRUE(candidate && *candidate);
    EXPECT_EQ((*candidate)->provider, "Shelf");
    EXPECT_EQ((*candidate)->subject.title, "T");
    EXPECT_EQ(plugin_cover(kShelfKey, "k"),
              (std::vector<std::uint8_t>{'P', 'N', 'G', 'D', 'A', 'T', 'A'}));
    EXPECT_EQ(fetch_item_link("plugin:nope", "x").error().message, "no plugin host");
    EXPECT_FALSE(plugin_cover("plugin:nope", "x"));
}

// What the track menu asks of the service: links through the plugin, off
// the UI thread, with the three kinds of answer.
TEST_F(PluginService, TheTrackMenusLinkQuestionsReachThePlugin) {
    const auto queries = plugin_queries();
    ASSERT_TRUE(queries) << "the service installs its answers when it starts";
    EXPECT_TRUE(queries->plugin_has_links(kShelf));
    EXPECT_FALSE(queries->plugin_has_links("nope"));
    struct Case {
        const char* plugin;
        const char* item;
        LinkAnswer::Kind kind;
        const char* text;
    };
    // The text depends on the kind: the address for Link, empty for NoLink, the error message for
    // Error. Plugins are named by bare id here.
    for (const Case& c : {Case{kShelf, "x", LinkAnswer::Kind::Link, "https://example.org/x"},
                          Case{kShelf, "nolink", LinkAnswer::Kind::NoLink, ""},
                          Case{"nope", "x", LinkAnswer::Kind::Error, "no plugin host"}}) {
        std::optional<LinkAnswer> answer;
        // The answer comes through a callback that may run after the request has returned, so the
        // test waits for it before comparing.
        queries->request_item_link(c.plugin, c.item, [&](LinkAnswer a) { answer = std::move(a); });
        ASSERT_TRUE(wait_until([&] { return answer.has_value(); })) << c.item;
        EXPECT_EQ(answer->kind, c.kind) << c.plugin << " " << c.item;
        EXPECT_EQ(answer->text, c.text) << c.plugin << " " << c.item;
    }
}

// The low byte is 0 for no kind, otherwise 1 album, 2 playlist, 3 artist, 4 folder. Above it,
// 0x100 marks an artist and 0x200 a collection. An artist node is 0x100 + 3 = 0x103, an album in a
// collection 0x200 + 1 = 0x201.
TEST(GoToKindCode, NodeKindInTheLowByteArtistFlagInTheHigh) {
    using zyv::plugins::NodeKind;
    struct Case {
        std::optional<NodeKind> kind;
        bool artist;
        std::uint16_t code;
        bool collection = false;
    };
    for (const Case& c :
         {Case{std::nullopt, false, 0}, Case{NodeKind::album, false, 1},
          Case{NodeKind::playlist, false, 2}, Case{NodeKind::artist, true, 0x103},
          Case{NodeKind::folder, false, 4}, Case{std::nullopt, true, 0x100},
          Case{std::nullopt, false, 0x200, true}, Case{NodeKind::album, false, 0x201, true}}) {
        Target t;
        t.kind = c.kind;
        t.collection = c.collection;
        EXPECT_EQ(go_to_kind_code(t, c.artist), c.code);
    }
}

TEST_F(PluginService, FindingATrackByArtistAndTitleStoresTheFirstMatchAsAPick) {
    // Three layers: whether an answer came, whether the search succeeded, and whether it found a
    // track. Finding nothing, as in the second search, is a success with an empty last layer.
    auto found = await(plugin_search(rig().catalogue, kShelfKey, "Bach", "Goldberg"));
    ASSERT_TRUE(found && *found) << (found ? found->error().message : "no answer");
    ASSERT_TRUE(**found);
    EXPECT_EQ(*(**found)->source, kShelfKey);
    EXPECT_EQ((**found)->path, "s-bach");
    auto missing = await(plugin_search(rig().catalogue, kShelfKey, "Nobody", "Nothing"));
    ASSERT_TRUE(missing && *missing);
    EXPECT_FALSE(**missing);
}

TEST_F(PluginService, TheScrobblingHooksAnswerFromTheRegistry) {
    const auto hooks = services::plugin_hooks();
    // Each hook must be set before it is called below.
    ASSERT_TRUE(hooks.source_scrobbles && hooks.running_plugin_names && hooks.declares_source &&
                hooks.plugin_search && hooks.refresh_plugin_favourites && hooks.plugins_settled &&
                hooks.plugins_revision);
    EXPECT_TRUE(hooks.declares_source(kShelf));
    EXPECT_FALSE(hooks.declares_source("nope"));
    // The fixture's source does not ask to be scrobbled; an unknown id never is.
    EXPECT_FALSE(hooks.source_scrobbles(kShelf));
    EXPECT_FALSE(hooks.source_scrobbles("nope"));
    const auto names = hooks.running_plugin_names();
    EXPECT_EQ(names, (std::vector<std::pair<std::string, std::string>>{{kShelf, "Shelf"}}));
    EXPECT_TRUE(hooks.plugins_settled());
    EXPECT_EQ(hooks.plugins_revision(), plugins_revision());

    std::optional<base::Result<std::optional<ItemKey>>> found;
    hooks.plugin_search(kShelf, "Bach", "Goldberg", [&](auto r) { found = std::move(r); });
    ASSERT_TRUE(wait_until([&] { return found.has_value(); }));
    ASSERT_TRUE(*found) << found->error().message;
    ASSERT_TRUE(**found);
    // The hook was asked with the bare id, but the item it returns carries the full source key.
    EXPECT_EQ((**found)->source, kShelfKey);
    EXPECT_EQ((**found)->path, "s-bach");

    // A stopped host no longer counts as running; an idle one (not yet
    // started, or between crashes) still does.
    zyv::plugins::host_stop(*plugin_by_id(kShelfKey)->host, "test");
    EXPECT_TRUE(hooks.running_plugin_names().empty());
}

// This test doesn't use the fixture, so it sets up the rig and opens the global gate itself.
TEST(PluginSourceStatus, NamesWhyASourceCannotBeUsed) {
    rig();
    core::set_plugins_enabled(true);
    // A prefix with no id behind it is a plugin that can't be found. A key without the prefix, as
    // on the next line, is no plugin source at all and so has no status.
    EXPECT_EQ(plugin_source_status("plugin:"), PluginStatus::NotFound);
    EXPECT_EQ(plugin_source_status("local"), std::nullopt);
    EXPECT_EQ(status_refusal(PluginStatus::NotFound, "plugin:foo"),
              "there's no plugin plugin:foo in the plugins folder");
    auto broken = core::plugins_dir() / "broken-py";
    fs::create_directories(broken);
    // The manifest is cut off after its first brace. The scan must still list the folder, so that
    // its status is Broken and not NotFound.
    std::ofstream(broken / "plugin.json") << "{";
    rescan_plugins();
    ASSERT_TRUE(wait_until([] { return scanned("broken-py").has_value(); }));
    EXPECT_EQ(plugin_source_status("plugin:broken-py"), PluginStatus::Broken);
    std::error_code ec;
    fs::remove_all(broken, ec);
}

}  // namespace
}  // namespace zyv::services::plugins
