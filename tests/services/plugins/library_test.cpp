// The plugin service's rows in library.db with the real fixture plugin:
// collection syncs with their tokens, the flags of library rows, picks and
// their expiry, actions and jobs, the favourites mirror and the radio.
#include <fmt/format.h>

#include "library/sources/membership.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "services/plugins/action_jobs.h"
#include "services/plugins/favourites.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/item_helpers.h"
#include "services/plugins/library_jobs.h"
#include "services/plugins/library_rows.h"
#include "services/plugins/picks.h"
#include "services/plugins/plugin_rig.h"
#include "services/plugins/plugin_service.h"
#include "services/plugins/radio.h"
#include "services/plugins/upkeep.h"

namespace zyv::services::plugins {
namespace {

using namespace testing;

// The bare id names the plugin for installing, settings and the request log; the prefixed form is
// the source name its library rows carry.
constexpr char kShelf[] = "shelf-py";
constexpr char kShelfKey[] = "plugin:shelf-py";

// The key becomes the path of the stored row, which is how the tests find an item again.
TrackItem item(std::string key) {
    TrackItem t;
    t.key = std::move(key);
    t.title = "Title " + t.key;
    t.artist = "Someone";
    t.duration_ms = 1000;
    return t;
}

// Installs and loads the fixture plugin for each test and removes it afterwards, so its rows,
// flags and requests can be checked against known numbers.
class PluginLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        rig();
        core::set_plugins_enabled(true);
        std::error_code ec;
        // Tests compare exact request counts, so the log of an earlier test must be gone before
        // the plugin loads. The error code keeps a failed removal from throwing.
        fs::remove(core::plugin_data_dir(kShelf) / "requests.log", ec);
        install_fixture(kShelf);
        ASSERT_TRUE(approve_and_load(kShelf));
    }
    void TearDown() override {
        // The next SetUp installs the same id again, so the removal has to finish first. If it was
        // refused there is nothing to wait for.
        auto gone = remove_plugin(kShelf);
        if (gone) await(*gone);
    }
    fs::path db() const { return rig().catalogue->db_path(); }
    // Opens a new connection at each call, so a test sees what the service has committed. The open
    // must succeed, as the result is unwrapped without a check.
    library::sqlite::Connection connect() const {
        return std::move(*library::open_library_connection(db()));
    }
    std::vector<std::string> members(const std::string& collection) const {
        auto conn = connect();
        std::vector<std::string> out;
        auto items = library::collection_items(conn, kShelfKey, collection);
        if (items)
            for (auto& at : *items) out.push_back(at.path);
        return out;
    }
    // Looks rows up by path alone under the fixture's source, so callers may leave the location's
    // source null. The ids keep the order of the input, and each path must already have a row.
    std::vector<std::int64_t> ids_of(const std::vector<library::TrackLocation>& at) const {
        auto conn = connect();
        std::vector<std::int64_t> out;
        for (const auto& a : at)
            out.push_back(**library::track_id_by_path(conn, kShelfKey, a.path));
        return out;
    }
    // Stores the items and waits. There are three places to fail: the request is refused, no
    // answer comes in time, or the answer is an error. Each is reported, and the last two give an
    // empty list.
    std::vector<library::TrackLocation> picks(std::vector<TrackItem> items) {
        auto stored = store_plugin_picks(rig().catalogue, kShelfKey, std::move(items));
        EXPECT_TRUE(stored);
        auto done = await(*stored);
        EXPECT_TRUE(done && *done);
        return done && *done ? **done : std::vector<library::TrackLocation>{};
    }
    // Reads the saved settings, where sync tokens live. The marker at the end tells a collection
    // that is not listed from one that is listed with an empty token.
    std::string token_of(const std::string& collection) const {
        for (const auto& r : core::load_settings().accounts.plugins)
            if (r.id == kShelf)
                for (const auto& c : r.synced)
                    if (c.id == collection) return c.token;
        return "<none>";
    }
};

TEST_F(PluginLibrary, ASyncedCollectionKeepsItsTokenAndSyncsFromScratchWhenMarked) {
    // Must exist before the sync starts, so that it collects the lines checked below.
    LogLines log;
    core::SyncedCollection album;
    album.id = "album-1";
    album.title = "First";
    auto started = switch_collection_sync(rig().catalogue, kShelfKey, album, true);
    ASSERT_TRUE(started);
    auto written = await(*started);
    // The outer value says whether an answer came in time, the inner one whether the sync
    // succeeded.
    ASSERT_TRUE(written && *written) << (written ? written->error().message : "no answer");
    EXPECT_EQ(**written, 3u);
    EXPECT_EQ(members("album-1"), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_EQ(token_of("album-1"), "v2");
    // The text stops before the elapsed time, which changes from run to run.
    EXPECT_EQ(
        log.with("zyv_services::plugins plugin:shelf-py: synced album-1 (3 tracks) in ").size(),
        1u);

    // With the token the plugin says nothing changed: nothing is written.
    auto again = sync_plugin_collections(rig().catalogue, kShelfKey);
    ASSERT_TRUE(again);
    auto unchanged = await(*again);
    ASSERT_TRUE(unchanged && *unchanged);
    EXPECT_EQ(**unchanged, 0u);
    EXPECT_TRUE(log.has("INFO zyv_services::plugins plugin:shelf-py: album-1 unchanged"));
    // The album handed in at the start had no token, so v2 can only come from the one the first
    // sync stored.
    EXPECT_EQ(requests_of(kShelf, "source.sync").back()["token"], "v2");

    // A resync mark sends no token, and the complete sync clears the mark.
    {
        // Sets the mark by hand; the block closes this connection before the sync opens the
        // database.
        auto conn = connect();
        ASSERT_TRUE(
            conn.exec("INSERT INTO source_resync (source, collection) VALUES ('plugin:shelf-py', "
                      "'album-1')"));
    }
    auto host = plugin_by_id(kShelfKey)->host;
    // Called directly, the sync runs to its end before returning. The settings entry passed in
    // still holds v2, so the mark has to override it.
    auto scratch =
        sync_collection(host, db(), kShelfKey, core::load_settings().accounts.plugins[0].synced[0]);
    ASSERT_TRUE(scratch) << scratch.error().message;
    EXPECT_TRUE(scratch->changed);
    const auto syncs = requests_of(kShelf, "source.sync");
    // The request before these two carried v2, so both belong to the new sync: it took two pages,
    // and neither may send the token.
    EXPECT_TRUE(syncs[syncs.size() - 2]["token"].is_null());
    EXPECT_TRUE(syncs.back()["token"].is_null());
    auto conn = connect();
    EXPECT_FALSE(*library::needs_resync(conn, kShelfKey, "album-1"));

    // Switched off, the collection's rows go with it.
    auto off = switch_collection_sync(rig().catalogue, kShelfKey, album, false);
    ASSERT_TRUE(off);
    // Waiting matters here, because the rows and the settings entry are checked straight after.
    ASSERT_TRUE(await(*off));
    EXPECT_TRUE(members("album-1").empty());
    EXPECT_EQ(token_of("album-1"), "<none>");
}

TEST_F(PluginLibrary, ASyncThatNeverEndsFailsAndWritesNothing) {
    core::SyncedCollection runaway;
    runaway.id = "runaway";
    runaway.token = "t0";
    // The direct call returns the sync's own error, and the collection needs no entry in the
    // settings.
    auto host = plugin_by_id(kShelfKey)->host;
    auto synced = sync_collection(host, db(), kShelfKey, runaway);
    ASSERT_FALSE(synced);
    EXPECT_EQ(synced.error().message, "runaway is still paging after 2000 pages");
    // Exactly the page limit is requested. No row is there afterwards, so the pages read before
    // the failure leave nothing behind.
    EXPECT_EQ(requests_of(kShelf, "source.sync").size(), 2000u);
    EXPECT_TRUE(members("runaway").empty());
}

TEST_F(PluginLibrary, RowFlagsAreAskedInBatchesAndEveryBatchShowsAsAChange) {
    std::vector<TrackItem> many;
    for (int i = 0; i < 1200; ++i) many.push_back(item("x-" + std::to_string(i)));
    ASSERT_EQ(picks(many).size(), 1200u);
    // One override is stored first, so that there is a revision to start from; the first part of
    // the answer is that revision.
    merge_flag_overrides(kShelfKey, {{"seen", {"a"}}});
    const auto known = flag_overrides_since(kShelfKey, 0)->first;

    refresh_row_flags(plugin_by_id(kShelfKey)->host, db(), kShelfKey);
    std::vector<std::size_t> batches;
    for (const auto& p : requests_of(kShelf, "source.flags")) batches.push_back(p["items"].size());
    // 1200 rows in batches of at most 500 give 500, 500 and 200.
    EXPECT_EQ(batches, (std::vector<std::size_t>{500, 500, 200}));
    // A view that read the flags before sees them change.
    auto since = flag_overrides_since(kShelfKey, known);
    ASSERT_TRUE(since);
    // Each of the three batches raises the revision by one. Merging them all at the end would
    // raise it once, and a view would show no flags until the last batch was in.
    EXPECT_EQ(since->first, known + 3);
    // The last item sits in the short third batch, so this also shows that the remainder is
    // handled.
    EXPECT_EQ(flag_override(kShelfKey, "x-1199"), std::vector<std::string>{"flagged"});
}

TEST_F(PluginLibrary, PicksExpireAfterThirtyDaysUnlessSomethingKeepsThem) {
    const auto stored = picks({item("old-1"), item("old-2"), item("new-1")});
    const auto ids = ids_of(stored);
    {
        // An early mtime makes the first two rows old, while the third keeps the one it was stored
        // with.
        auto conn = connect();
        ASSERT_TRUE(conn.exec(
            fmt::format("UPDATE tracks SET mtime = 1000 WHERE id IN ({}, {})", ids[0], ids[1])));
    }
    // The saved queue keeps the second.
    core::update_settings([&](core::Settings& s) {
        s.session.last_queue = core::QueueState{{core::QueuedTrack{ids[1], 0, false}}, 0, 0.0, ""};
    });
    // Of the two old rows only old-1 goes: old-2 is held by the saved queue, and new-1 is not old
    // enough.
    EXPECT_EQ(expire_old_picks(db()), 1u);
    auto conn = connect();
    EXPECT_FALSE(*library::track_id_by_path(conn, kShelfKey, "old-1"));
    EXPECT_TRUE(*library::track_id_by_path(conn, kShelfKey, "old-2"));
    EXPECT_TRUE(*library::track_id_by_path(conn, kShelfKey, "new-1"));
    // Settings outlast the test, so the queue is cleared or it would go on holding a row id for
    // the tests that follow.
    core::update_settings([](core::Settings& s) { s.session.last_queue.reset(); });
}

TEST_F(PluginLibrary, SavedRowsAreCountedAndUnsavedPerSource) {
    EXPECT_EQ(plugin_library_row_counts(db(), kShelfKey), (RowCounts{0, 0}));
    auto saved =
        await(save_plugin_items(rig().catalogue, kShelfKey, {item("keep-1"), item("keep-2")}));
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ(plugin_library_row_counts(db(), kShelfKey), (RowCounts{2, 2}));
    // The source can be null because ids_of reads just the path.
    const auto ids = ids_of({{nullptr, "keep-1", 0}, {nullptr, "keep-2", 0}});
    // Splits the ids into saved rows that can be taken out and those something else keeps. Nothing
    // holds these two, so the second list is empty.
    auto [rows, kept] = plugin_rows_holders(db(), ids);
    EXPECT_EQ(rows, (std::vector<SavedRow>{{kShelfKey, "keep-1"}, {kShelfKey, "keep-2"}}));
    EXPECT_TRUE(kept.empty());
    auto unsaved = await(unsave_plugin_rows(rig().catalogue, rows));
    ASSERT_TRUE(unsaved && *unsaved) << (unsaved ? unsaved->error().message : "no answer");
    EXPECT_EQ(plugin_library_row_counts(db(), kShelfKey), (RowCounts{0, 0}));
    // A failing group fails the whole unsave, whatever else succeeded.
    auto mixed = await(unsave_items(rig().catalogue, {{kShelfKey, {"keep-1"}}, {"local", {"x"}}}));
    ASSERT_TRUE(mixed);
    EXPECT_FALSE(*mixed);
}

TEST_F(PluginLibrary, ActionsAnswerAtOnceOrRunAsJobsUntilTheyEnd) {
    const auto actions = plugin_declared_actions(kShelfKey);
    // The id must be one the fixture declares, since the search result is used without a check for
    // the end.
    auto find = [&](const std::string& id) {
        return *std::find_if(actions.begin(), actions.end(),
                             [&](const auto& a) { return a.id == id; });
    };
    auto tag = await(start_plugin_action(kShelfKey, find("tag"), {"t9"}, core::Json::object()));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->kind, ActionStart::Kind::Done);
    EXPECT_EQ(tag->outcome.message, "tagged 1");
    // The plugin's answer carries the new flags, and they are readable as soon as the action is
    // done, without a refresh.
    EXPECT_EQ(flag_override(kShelfKey, "t9"), std::vector<std::string>{"tagged"});
    // Comparing the whole text also catches an extra or missing field. The empty object passed as
    // params must arrive as an object and not as null.
    EXPECT_EQ(requests_of(kShelf, "source.action").back().dump(),
              R"({"action":"tag","items":["t9"],"params":{}})");

    auto exported = await(start_plugin_action(kShelfKey, find("export"), {}, core::Json()));
    ASSERT_TRUE(exported && exported->kind == ActionStart::Kind::Job);
    // The job has a status and can be found by its handle before anything waits for it.
    EXPECT_EQ(job_status_text(*exported->job), "starting export");
    EXPECT_EQ(find_action_job(exported->job->handle), exported->job);
    auto end = await(await_action_job(exported->job));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, JobEnd::Kind::Done);
    EXPECT_EQ(end->outcome.link, "https://example.org/export");
    EXPECT_EQ(job_done(*exported->job), 2u);
    // A finished job leaves the registry, but the shared pointer held here still gives its final
    // progress.
    EXPECT_FALSE(find_action_job(exported->job->handle));

    auto broken = await(start_plugin_action(kShelfKey, find("breaks"), {}, core::Json()));
    ASSERT_TRUE(broken && broken->kind == ActionStart::Kind::Job);
    // Handles count up by one per job, and the finished export does not free its number for reuse.
    EXPECT_EQ(broken->job->handle, exported->job->handle + 1);
    auto failed = await(await_action_job(broken->job));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, JobEnd::Kind::Failed);
    EXPECT_EQ(failed->failure, "disk full");

    // An unknown source still gets an answer, with the failure in it, so a caller is not left
    // waiting.
    auto missing = await(start_plugin_action("plugin:nope", find("export"), {}, core::Json()));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->failure, "no plugin host");
}

/// Waits for a future's one value with the event loop running.
template <class T>
std::optional<T> await_future(QFuture<T> future) {
    // A future can finish without a value, for example when it was cancelled, and result() must
    // not be called then. That case and the timeout both give nullopt.
    if (!wait_until([&] { return future.isFinished(); }, 20000ms) || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

// Goes through the same actions and jobs as the test above, but by way of the service table and
// its own outcome types, to show that results, links and errors survive the translation.
TEST_F(PluginLibrary, ThePanelsTableAnswersWithTheService) {
    auto table = plugin_service();
    const auto actions = table->plugin_declared_actions(kShelfKey);
    ASSERT_EQ(actions, plugin_declared_actions(kShelfKey));
    auto find = [&](const std::string& id) {
        return *std::find_if(actions.begin(), actions.end(),
                             [&](const auto& a) { return a.id == id; });
    };
    using Start = PluginService::StartOutcome;
    using End = PluginService::JobOutcome;

    auto tag = await_future(
        table->start_plugin_action(kShelfKey, find("tag"), {"t8"}, core::Json::object(), 0));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->kind, Start::Kind::Done);
    EXPECT_EQ(tag->result.message, "tagged 1");
    // The table gives the flags of a whole source as a map keyed by item.
    EXPECT_EQ(table->plugin_item_flags(kShelfKey)["t8"], std::vector<std::string>{"tagged"});

    auto exported = await_future(table->start_plugin_action(kShelfKey, find("export"), {}, {}, 0));
    ASSERT_TRUE(exported && exported->kind == Start::Kind::Job);
    auto end = await_future(table->await_action_job(exported->job));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, End::Kind::Done);
    EXPECT_EQ(end->result.link, "https://example.org/export");

    auto broken = await_future(table->start_plugin_action(kShelfKey, find("breaks"), {}, {}, 0));
    ASSERT_TRUE(broken && broken->kind == Start::Kind::Job);
    auto failed = await_future(table->await_action_job(broken->job));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, End::Kind::Failed);
    EXPECT_EQ(failed->error, "disk full");

    auto missing =
        await_future(table->start_plugin_action("plugin:nope", find("export"), {}, {}, 0));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->kind, Start::Kind::Failed);
    EXPECT_EQ(missing->error, "no plugin host");

    // Saved rows: read through the table, then taken out through it.
    auto saved = await(save_plugin_items(rig().catalogue, kShelfKey, {item("panel-1")}));
    ASSERT_TRUE(saved && *saved);
    const auto state = table->plugin_library_state(ids_of({{nullptr, "panel-1", 0}}));
    ASSERT_EQ(state.saved, (std::vector<PluginService::SavedRow>{{kShelfKey, "panel-1"}}));
    EXPECT_TRUE(state.kept.empty());
    // The rows just read are passed back unchanged, so what the state reports has to be accepted
    // by the removal.
    auto removed = await_future(table->plugin_remove_saved_rows(state.saved));
    ASSERT_TRUE(removed);
    EXPECT_TRUE(*removed) << removed->error().message;
    EXPECT_EQ(plugin_library_row_counts(db(), kShelfKey), (RowCounts{0, 0}));
    // The future still finishes with a value, and that value holds the error.
    auto unknown = await_future(table->plugin_remove_saved_rows({{"local", "x"}}));
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(*unknown) << "a row of no plugin source is an error";
}

TEST_F(PluginLibrary, AJobThatIgnoresItsCancelEndsCancelledTenSecondsLater) {
    const auto actions = plugin_declared_actions(kShelfKey);
    auto stubborn = *std::find_if(actions.begin(), actions.end(),
                                  [](const auto& a) { return a.id == "stubborn"; });
    auto started = await(start_plugin_action(kShelfKey, stubborn, {}, core::Json()));
    ASSERT_TRUE(started && started->kind == ActionStart::Kind::Job);
    // The wait starts before the stop is requested, so the job is already being followed when the
    // cancel comes.
    auto end_task = await_action_job(started->job);
    // The condition never holds, so this just lets 1.5 s pass with the event loop running, time
    // for the job to get going.
    wait_until([] { return false; }, 1500ms);
    request_job_stop(*started->job);
    const auto asked = std::chrono::steady_clock::now();
    // The limit is twice the ten seconds allowed for a cancel, so a late end is told apart from
    // none at all.
    auto end = await(end_task, 20000ms);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, JobEnd::Kind::Cancelled);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 10s);
    // The plugin is asked to cancel once and not again during the wait, and the job leaves the
    // registry although the plugin never ended it.
    EXPECT_EQ(requests_of(kShelf, "source.cancel").size(), 1u);
    EXPECT_TRUE(action_jobs().empty());
}

TEST_F(PluginLibrary, FavouritesReachThePluginInChunksOfTwentyOneAtATime) {
    std::vector<TrackItem> items;
    for (int i = 0; i < 45; ++i) items.push_back(item("f-" + std::to_string(i)));
    const auto ids = ids_of(picks(items));
    auto* catalogue = rig().catalogue;
    // The mirror must be on before the favourites are set, or the change would not be sent to the
    // plugin.
    set_plugin_favourites_enabled(true, catalogue);
    catalogue->catalog_set_favourite(ids, true);
    // The third request is logged before its answer has been handled, so the count alone is too
    // early: the flags read below need the mirror to be idle as well.
    ASSERT_TRUE(wait_until([&] {
        return requests_of(kShelf, "source.action").size() == 3 && !favourites_sync_busy();
    }));
    std::vector<std::size_t> sizes;
    for (const auto& p : requests_of(kShelf, "source.action")) {
        EXPECT_EQ(p["action"], "fav-add");
        sizes.push_back(p["items"].size());
    }
    // 45 favourites in chunks of 20 leave a last chunk of 5.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 20, 5}));
    // The plugin's answer marked them: the state is read from its flags.
    EXPECT_EQ(flag_override(kShelfKey, "f-0"), std::vector<std::string>{"favourite"});
    EXPECT_EQ(plugin_favourite_state({library::source_name(kShelfKey), "f-0", 0}),
              FavouriteState::Favourite);

    catalogue->catalog_set_favourite({ids[0]}, false);
    // Here the count is enough, as just the request is checked and not the flags that follow from
    // it.
    ASSERT_TRUE(wait_until([&] { return requests_of(kShelf, "source.action").size() == 4; }));
    EXPECT_EQ(requests_of(kShelf, "source.action").back().dump(),
              R"({"action":"fav-remove","items":["f-0"],"params":null})");
    // f-1 went out in the first chunk, yet with the mirror off its state must read as unknown.
    // Switching it off also keeps it from reaching later tests.
    set_plugin_favourites_enabled(false, catalogue);
    EXPECT_EQ(plugin_favourite_state({library::source_name(kShelfKey), "f-1", 0}),
              FavouriteState::Unknown);
}

TEST_F(PluginLibrary, ARadioPlaysWithoutItsSeedAndGoesOnAfterARestart) {
    auto* player = rig().player;
    // Three entries are few enough for the radio to ask for more at the
    // player's first tick, which would move the state saved below from a
    // thread of its own. A queue that loops never runs out, so the first run
    // leaves its radio where the start put it; the loop goes before the next
    // player reads the settings.
    struct Looping {
        // The destructor puts the loop mode back even when an assertion leaves the block early.
        Player& p;
        explicit Looping(Player& player) : p(player) { set(1); }
        ~Looping() { set(0); }
        // The player can only step to its next mode, so this goes round until the wanted one comes
        // up; mode must be one that the cycle reaches.
        void set(std::uint8_t mode) {
            while (p.loop_mode() != mode) p.cycle_loop_mode();
        }
    };
    // Both are declared outside the block because they are all that passes from the first run to
    // the second.
    std::vector<std::string> paths;
    std::optional<std::string> saved;
    {
        Looping looping(*player);
        TrackItem seed = item("seed-1");
        auto started = await(start_plugin_radio(rig().catalogue, player, kShelfKey, seed));
        ASSERT_TRUE(started && *started) << (started ? started->error().message : "no answer");
        // The engine lists its queue once its thread has started.
        ASSERT_TRUE(wait_until([&] { return player->queue_view().has_value(); }));
        const auto view = player->queue_view();
        for (const auto& row : view->first) paths.push_back(row.item.path);
        // The names are built from the seed, but the seed itself is not among them.
        EXPECT_EQ(paths, (std::vector<std::string>{"r-seed-1-1", "r-seed-1-2", "r-seed-1-3"}));
        auto radio = player->queue_continuation();
        ASSERT_TRUE(radio);
        auto text = radio->save();
        ASSERT_TRUE(text);
        saved = *text;
        // The cursor rc1 marks where the next request goes on, and skip keeps the seed out of
        // later batches.
        EXPECT_EQ(*saved,
                  R"({"source":"plugin:shelf-py","seed":"seed-1","cursor":"rc1","skip":"seed-1"})");
        // Stops before the block ends, so the loop mode is reset when nothing is playing any more.
        player->stop();
    }

    // The saved text is all a new run has: a new player goes on from it. Its
    // output takes nothing, so the first entry plays until the radio answers
    // rather than the three running out first.
    services::testing::MemoryDevices devices;
    devices.held->store(true);
    PlayerEnv env;
    env.open_output = devices.opener();
    Player next(std::move(env));
    std::vector<ItemKey> queue;
    for (const auto& p : paths) queue.push_back(ItemKey{p, kShelfKey, 0});
    // The queue and then the radio are put in place while nothing plays; toggle_pause comes last,
    // so the player has its continuation from the first moment of playing.
    next.restore_queue(queue, {}, 0, 0.0);
    auto restored = restore_radio(*saved);
    ASSERT_TRUE(restored);
    next.set_queue_continuation(restored);
    next.toggle_pause();
    // Three entries were restored, so a fourth can only come from the radio.
    ASSERT_TRUE(wait_until([&] { return next.queue_view() && next.queue_view()->first.size() > 3; },
                           20000ms));
    const auto radios = requests_of(kShelf, "source.radio");
    // Seed and cursor are those of the saved text, so the radio goes on and does not start over.
    EXPECT_EQ(radios.back().dump(), R"({"seed":"seed-1","cursor":"rc1","count":20})");
    // Index 3 is the first entry after the restored ones, and the rc1 in its name shows that it
    // answers that cursor.
    EXPECT_EQ(next.queue_view()->first[3].item.path, "r-seed-1-rc1-1");
    next.stop();
    // A source that is no plugin and text that does not parse both give no radio.
    EXPECT_FALSE(restore_radio(R"({"source":"local","seed":"x"})"));
    EXPECT_FALSE(restore_radio("not json"));
}

TEST_F(PluginLibrary, ARadioThatOnlyRepeatsItselfGivesUpAfterThreeRequests) {
    // The state is filled in by hand without a cursor, as for a radio that has not asked for
    // anything yet.
    auto state = std::make_shared<RadioState>();
    state->source = kShelfKey;
    state->library_path = db();
    state->seed = "s";
    // The option is set before the reload, and the test waits for the plugin to be loaded again
    // before asking it for tracks.
    set_plugin_config_value(kShelf, "radio_same", true);
    reload_plugins();
    ASSERT_TRUE(wait_until([] { return plugin_loaded(kShelf); }));
    auto conn = connect();
    auto first = radio_more(*state, conn, {}, 5);
    ASSERT_EQ(first.size(), 1u);
    const auto before = requests_of(kShelf, "source.radio").size();
    // The one track is passed as already queued, so each answer brings nothing new. After three
    // such requests the call gives up with an empty list and does not go on asking.
    EXPECT_TRUE(radio_more(*state, conn, first, 5).empty());
    EXPECT_EQ(requests_of(kShelf, "source.radio").size(), before + 3);
}

TEST_F(PluginLibrary, AJobThePluginStartsAfterTheActionGaveUpIsCancelled) {
    // Built by hand and not looked up among the declared actions; the id is what decides how the
    // fixture behaves.
    zyv::plugins::ActionDecl late;
    late.id = "late";
    late.label = "Late";
    // The wait has to outlast the 15 s after which the action itself gives up, so that the failure
    // comes from the service and not from this timeout.
    auto started = await(start_plugin_action(kShelfKey, late, {}, core::Json()), 40000ms);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->kind, ActionStart::Kind::Failed);
    EXPECT_EQ(started->failure, "source.action got no answer within 15s");
    // The plugin starts the job now; nobody polls it, and the user was told
    // the action failed.
    zyv::plugins::ActionDecl let_go;
    let_go.id = "let-go";
    let_go.label = "Let go";
    auto released = await(start_plugin_action(kShelfKey, let_go, {}, core::Json()));
    ASSERT_TRUE(released);
    EXPECT_EQ(released->kind, ActionStart::Kind::Done);
    EXPECT_TRUE(wait_until([] {
        // The job's id starts with j-late-, which tells this cancel from others. A request without
        // a job field counts as an empty name and does not match.
        for (const auto& p : requests_of(kShelf, "source.cancel"))
            if (p.value("job", "").starts_with("j-late-")) return true;
        return false;
    }));
}

TEST_F(PluginLibrary, ATrackTheRadioNamesTwiceInOneBatchIsQueuedOnce) {
    auto state = std::make_shared<RadioState>();
    state->source = kShelfKey;
    state->library_path = db();
    state->seed = "s";
    set_plugin_config_value(kShelf, "radio_twice", true);
    reload_plugins();
    ASSERT_TRUE(wait_until([] { return plugin_loaded(kShelf); }));
    auto conn = connect();
    // Nothing is passed as queued, so the repeat can only be caught inside the batch itself.
    const auto ids = radio_more(*state, conn, {}, 5);
    std::vector<std::int64_t> want;
    // The ids are looked up by path because the rows get theirs when the radio stores them. The
    // list also fixes the order: the repeated track keeps one place, ahead of r-once.
    for (const char* path : {"r-twice", "r-once"}) {
        auto id = library::track_id_by_path(conn, kShelfKey, path);
        ASSERT_TRUE(id && *id) << path;
        want.push_back(**id);
    }
    EXPECT_EQ(ids, want);
}

}  // namespace
}  // namespace zyv::services::plugins
