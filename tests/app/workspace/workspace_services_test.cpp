// The services the first main window creates: the catalogue scans and loads,
// the player reads it, the saved queue comes back paused, and the control
// socket answers with all of them behind it.

#include <gtest/gtest.h>

#include <future>

#include "app/workspace/workspace_services.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "ipc/socket_path.h"
#include "ipc/socket_test_support.h"
#include "library/store/library_db.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_kit/i18n/i18n.h"
#include "services/player/history.h"
#include "services/player/player_rig.h"
#include "services/plugin_hooks.h"
#include "services/portraits/portraits.h"
#include "services/radio/radio.h"
#include "services/unknown_resolver/unknown_resolver.h"
#include "viz/signals/signal_router.h"

namespace zyv::workspace {
namespace {

namespace fs = std::filesystem;
using ipc::Json;
using library::testing_support::run_tool;
using library::testing_support::TempDir;
using services::testing::MemoryDevices;
using services::testing::wait_until;

bool make_flac(const fs::path& out, const std::string& title) {
    return run_tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                     "sine=frequency=440:duration=2", "-metadata", "title=" + title, "-metadata",
                     "artist=Band", out.string()});
}

// Runs a client on its own thread while the UI thread answers it.
template <class F>
auto with_events(F client) {
    auto done = std::async(std::launch::async, std::move(client));
    while (done.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done.get();
}

TEST(WorkspaceServices, ScanQueueRestoreAndSocketTogether) {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data.path() / "music";
    fs::create_directories(music);
    ASSERT_TRUE(make_flac(music / "one.flac", "One"));
    ASSERT_TRUE(make_flac(music / "two.flac", "Two"));
    core::Signal sub;
    sub.id = 3;
    const std::vector<core::Signal> pool = {sub};
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;
        s.look.bundle.signals = pool;
    });

    MemoryDevices devices;
    std::optional<services::TrackId> two_id;
    {
        QObject owner;
        auto ws = create_workspace_services(data.path() / "db", &owner, {devices.opener()});
        auto& lib = *ws->context().library;
        // The history the panels follow is the one that records the listens.
        ASSERT_TRUE(ws->context().history);
        std::vector<services::TrackId> announced;
        QObject::connect(ws->context().history, &services::History::listen_recorded, &owner,
                         [&](services::TrackId id, bool) { announced.push_back(id); });
        // One signal router over the player's feed, with the stored pool.
        ASSERT_TRUE(ws->context().signals);
        EXPECT_EQ(ws->context().signals->signal_snapshot(), pool);
        // The plugin service started with the resolver of unknown plays on the player.
        EXPECT_NE(ws->context().player->findChild<services::UnknownResolver*>(), nullptr);
        EXPECT_TRUE(services::plugin_hooks().plugins_revision);
        ASSERT_TRUE(wait_until(
            [&] { return lib.idle() && lib.projection() && lib.projection()->row_count() == 2; },
            std::chrono::seconds(30)))
            << lib.notice();
        // The menubar's count is the catalogue's report: a language switch
        // writes it again, before any new scan reports.
        ASSERT_TRUE(lib.notice().starts_with("2 tracks")) << lib.notice();
        int told = 0;
        QObject::connect(&lib, &services::Library::changed, &owner, [&] { ++told; });
        i18n::select_locale(std::string("de"));
        panel_kit::I18n::follow_language();
        EXPECT_TRUE(lib.notice().starts_with("2 Titel")) << lib.notice();
        EXPECT_GE(told, 1);
        i18n::select_locale(std::string("en-CA"));
        panel_kit::I18n::follow_language();
        EXPECT_TRUE(lib.notice().starts_with("2 tracks")) << lib.notice();
        auto two = lib.catalog_read_track(
            {library::source_name("local"), (music / "two.flac").string(), 0});
        ASSERT_TRUE(two);
        two_id = two->first;

        // Driven through the socket: search, queue, and the status names the catalogue's title.
        const auto path = ipc::control_socket_path(data.path() / "db");
        auto answers = with_events([&] {
            ipc::testing::TestClient c(path);
            std::vector<Json> got;
            if (!c.handshake()) return got;
            for (const char* line :
                 {R"({"id":1,"method":"library.search","params":{"query":"two"}})",
                  R"({"id":2,"method":"queue.add","params":{"paths":["MUSIC"],"mode":"now"}})"}) {
                std::string text = line;
                if (auto at = text.find("MUSIC"); at != std::string::npos)
                    text.replace(at, 5, (music / "two.flac").string());
                auto reply = c.call(text);
                got.push_back(reply ? Json::parse(*reply) : Json());
            }
            return got;
        });
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0]["result"]["total"], 1);
        EXPECT_EQ(answers[0]["result"]["tracks"][0]["path"], (music / "two.flac").string());
        EXPECT_EQ(answers[1]["result"], (Json{{"queued", 1}}));

        // The picture services are made with the rest; thumbnails live in the data folder.
        ASSERT_TRUE(ws->context().thumbs);
        EXPECT_TRUE(ws->context().radio);
        EXPECT_TRUE(ws->context().portraits);
        EXPECT_TRUE(ws->context().now_playing_art);
        EXPECT_TRUE(fs::exists(data.path() / "db" / "thumbs.db"));
        (void)ws->context().thumbs->thumbnail((music / "one.flac").string());
        const auto stats = with_events([&] {
            ipc::testing::TestClient c(path);
            if (!c.handshake()) return std::string();
            return c.call(R"({"id":3,"method":"debug.thumbs"})").value_or("");
        });
        const char* keys[] = {"requests", "starts", "lands", "refused", "pending", "entries"};
        std::size_t at = 0;
        for (const char* key : keys) {
            const auto found = stats.find('"' + std::string(key) + '"', at);
            ASSERT_NE(found, std::string::npos) << key << " in " << stats;
            at = found;
        }
        EXPECT_EQ(Json::parse(stats)["result"]["requests"], 1);
        EXPECT_EQ(Json::parse(stats)["result"]["starts"], 1);
        auto& player = *ws->context().player;
        ASSERT_TRUE(wait_until([&] { return player.now_playing().has_value(); }));
        EXPECT_EQ(player.now_playing_track()->title, "Two");  // read through the catalogue
        const auto saved = session_of(player, lib);
        ASSERT_TRUE(saved.last_track);
        EXPECT_EQ(saved.last_track->id, two_id);
        ASSERT_TRUE(saved.last_queue);
        ASSERT_EQ(saved.last_queue->entries.size(), 1u);
        EXPECT_EQ(saved.last_queue->entries[0].id, two_id);
        EXPECT_EQ(saved.last_queue->cursor, 0u);

        // Played through, the track is one listen in the history, which the
        // panels hear of through their context.
        auto listens = [&] {
            auto conn = library::open_library_connection(lib.db_path());
            auto st = conn->prepare("SELECT COUNT(*) FROM listens WHERE track_id = ?1");
            (void)st->bind(1, *two_id);
            (void)st->step();
            return st->integer(0).value_or(-1);
        };
        EXPECT_TRUE(wait_until([&] { return listens() == 1; }, std::chrono::seconds(20)));
        ASSERT_TRUE(wait_until([&] { return !announced.empty(); }));
        EXPECT_EQ(announced, std::vector<services::TrackId>{*two_id});

        player.stop();
    }

    // A saved queue whose first entry is gone comes back with the rest, paused.
    core::update_settings([&](core::Settings& s) {
        core::QueueState q;
        q.entries = {core::QueuedTrack{999999, 0, false}, core::QueuedTrack{*two_id, 0, true}};
        q.cursor = 1;
        q.position_secs = 0.5;
        s.session.last_queue = q;
        s.restore_last_track = true;
    });
    QObject owner;
    auto ws = create_workspace_services(data.path() / "db", &owner, {devices.opener()});
    auto& player = *ws->context().player;
    ASSERT_TRUE(wait_until([&] { return player.queue_view().has_value(); }));
    const auto view = player.queue_view();
    ASSERT_EQ(view->first.size(), 1u);
    EXPECT_EQ(view->first[0].item.path, (music / "two.flac").string());
    EXPECT_FALSE(player.is_playing());
}

// The stored queue keeps the rows the catalogue knows; the playing position
// goes with the playing row only, never to the row the cursor falls back to.
TEST(SavedQueue, ThePositionStaysWithThePlayingRow) {
    const std::optional<std::int64_t> none;
    struct Case {
        const char* what;
        std::vector<SavedRow> rows;
        std::size_t cursor;
        std::vector<std::int64_t> ids;
        std::uint64_t saved_cursor;
        double position;
    } cases[] = {
        {"all known", {{1}, {2}, {3}}, 1, {1, 2, 3}, 1, 6.0},
        {"a file before the playing row left out", {{none}, {2}, {3}}, 1, {2, 3}, 0, 6.0},
        {"the playing file left out: the cursor falls back, the time does not follow",
         {{1}, {none}, {3}},
         1,
         {1, 3},
         0,
         0.0},
        {"nothing known", {{none}, {none}}, 0, {}, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const core::QueueState q = saved_queue(c.rows, c.cursor, 6.0);
        std::vector<std::int64_t> ids;
        for (const auto& e : q.entries) ids.push_back(e.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(q.cursor, c.saved_cursor);
        EXPECT_DOUBLE_EQ(q.position_secs, c.position);
    }
    EXPECT_DOUBLE_EQ(saved_queue({{1}}, 0, std::nullopt).position_secs, 0.0) << "nothing playing";
}

}  // namespace
}  // namespace zyv::workspace
