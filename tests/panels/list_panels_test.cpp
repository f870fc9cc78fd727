// The queue, bookmarks and history panels without QML: their records read
// and written with the exact texts; the queue driven through a real player on
// memory outputs (removals, moves, drops, Play Next and Add to Queue order,
// album runs, search, selection, menus, tags read off the UI thread);
// bookmarks grouped under their tracks, selected, removed and played from
// their positions; cover cells filled as thumbnails arrive; the history
// playing the list around a line and looking up plays the library lost
// through plugins. Every model runs under the model tester.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <QTest>
#include <algorithm>

#include <fstream>
#include <functional>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "dock/view/dock_install.h"
#include "dock/view/dock_view.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/listens/history_writes.h"
#include "library/projection/row_view.h"
#include "library/store/source_tracks.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/library_rig.h"
#include "panel_api/menu/menu.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/position_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/panel_api_support.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/bookmarks/bookmarks_panel.h"
#include "panels/history/history_panel.h"
#include "panels/library/library_kinds.h"
#include "panels/library/library_panel.h"
#include "panels/panels.h"
#include "panels/queue/queue_panel.h"
#include "panels/queue_widget/open_queue.h"
#include "playback/audio_fixtures.h"
#include "services/cues/cues.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/plugin_hooks.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs_rig.h"
#include "services/unknown/unknown_plays.h"

namespace zyv::panels {
namespace {

using core::Json;
using panel_api::testing::wait_for;
using queue::QueueConfig;
using queue::QueuePanel;
using K = queue::QueueListRow::Kind;
using services::TrackId;

// Shorthand for a registered panel kind. The lookup's result is dereferenced unchecked, so the
// name has to be one that is registered, such as "queue" or "history".
const dock::PanelKind& kind(const char* name) {
    return *dock::find_panel_kind(name);
}

// ---- records

TEST(ListPanelRecords, EmptyObjectsReadAsTheDefaultsAndWriteTheOwnKeysInOrder) {
    // Reads an empty object, checks the defaults field by field, then compares the written text as
    // a whole. The text fixes the key order too, and shows that chrome values that are not set,
    // such as the title, leave no key.
    auto q = core::config_from_json<QueueConfig>(Json::parse("{}"));
    ASSERT_TRUE(q) << q.error().message;
    EXPECT_EQ(q->headers, core::Headers::off);
    EXPECT_EQ(q->columns, (std::vector<std::string>{"number", "name", "artist"}));
    EXPECT_FALSE(q->search);
    EXPECT_EQ(q->query_source, core::QuerySource::global);
    EXPECT_EQ(q->query, "");
    auto qj = core::config_to_json(*q);
    ASSERT_TRUE(qj);
    EXPECT_EQ(qj->dump(), R"({"headers":"off","columns":["number","name","artist"],"search":false,)"
                          R"("query_source":"global","query":""})");

    auto b = core::config_from_json<bookmarks::BookmarksConfig>(Json::parse("{}"));
    ASSERT_TRUE(b) << b.error().message;
    EXPECT_EQ(b->columns,
              (std::vector<std::string>{"cover", "name", "artist", "album", "duration"}));
    // The bookmarks record has one key of its own, so columns is the whole text.
    auto bj = core::config_to_json(*b);
    ASSERT_TRUE(bj);
    EXPECT_EQ(bj->dump(), R"({"columns":["cover","name","artist","album","duration"]})");
}

TEST(ListPanelRecords, KeysAreKeptAsReadAndRoundTripWithTheChrome) {
    // The column ids are stored as they come: "Cover" keeps its capital and the order is not the
    // catalogue's. group_by belongs to neither the queue's keys nor the chrome's and is gone after
    // one round, while the title, a chrome key, is written ahead of the queue's own.
    const char* text =
        R"({"title":"Up next","headers":"expanded","columns":["duration","Cover","lastplayed"],)"
        R"("search":true,"query_source":"selection","query":"ann","group_by":"artist"})";
    auto q = core::config_from_json<QueueConfig>(Json::parse(text));
    ASSERT_TRUE(q) << q.error().message;
    EXPECT_EQ(q->chrome.title, std::optional<std::string>("Up next"));
    EXPECT_EQ(q->columns, (std::vector<std::string>{"duration", "Cover", "lastplayed"}));
    auto out = core::config_to_json(*q);
    ASSERT_TRUE(out);
    EXPECT_EQ(
        out->dump(),
        R"({"title":"Up next","headers":"expanded","columns":["duration","Cover","lastplayed"],)"
        R"("search":true,"query_source":"selection","query":"ann"})")
        << "a key neither record knows is dropped";
    auto again = core::config_from_json<QueueConfig>(*out);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *q);

    auto empty =
        core::config_from_json<bookmarks::BookmarksConfig>(Json::parse(R"({"columns":[]})"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->columns.empty()) << "an empty array is no columns, not the default";
    EXPECT_EQ(core::config_to_json(*empty)->dump(), R"({"columns":[]})");
}

TEST(ListPanelRecords, ValuesOfTheWrongFormFailTheRecord) {
    // Each case pairs a bad record with a piece of the message it must produce. The enumerations
    // name the words they accept, and a record that is not an object names the struct that was
    // expected. The search is for a part of the text, so the rest of the wording may change.
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"columns":"name"})", "expected"},
        {R"({"columns":["name",3]})", "expected"},
        {R"({"search":null})", "expected"},
        {R"({"headers":"sometimes"})", "`off`, `compact`, `expanded`"},
        {R"({"query_source":"mine"})", "`local`, `global`, `selection`"},
        {R"({"query":5})", "expected"},
        {"[]", "struct QueueConfig"},
    };
    for (const auto& c : cases) {
        auto r = core::config_from_json<QueueConfig>(Json::parse(c.json));
        ASSERT_FALSE(r) << c.json;
        EXPECT_NE(r.error().message.find(c.says), std::string::npos)
            << c.json << " -> " << r.error().message;
    }
    EXPECT_FALSE(
        core::config_from_json<bookmarks::BookmarksConfig>(Json::parse(R"({"columns":[1]})")));
}

TEST(ListPanelRecords, ThePresetsChangeOnlyTheirColumnsAndHeadings) {
    // The presets are whole configurations. The test pins their order, their label ids and the two
    // fields they set: albums has three columns under expanded headings, detailed has seven
    // columns without headings.
    const auto presets = queue::queue_presets();
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_STREQ(presets[0].label_id, "queue-preset-albums");
    EXPECT_EQ(presets[0].config.columns, (std::vector<std::string>{"number", "name", "duration"}));
    EXPECT_EQ(presets[0].config.headers, core::Headers::expanded);
    EXPECT_STREQ(presets[1].label_id, "queue-preset-detailed");
    EXPECT_EQ(presets[1].config.headers, core::Headers::off);
    EXPECT_EQ(presets[1].config.columns.size(), 7u);
}

// ---- the queue on a real player

class QueueOnPlayer : public panel_api::testing::LibraryRig {
protected:
    // Builds the whole scene in the order it depends on: settings first, then the audio files and
    // their library rows, then the catalogue over those rows, and last the player, which is given
    // the catalogue's database path. The context ends up with plain pointers to fixture members,
    // so a test that replaces one of them has to set the pointer again.
    void SetUp() override {
        LibraryRig::SetUp();
        // Nothing follows a queue on its own: the continuation would add
        // library tracks behind what a test plays, whenever its job answers.
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        // The outputs take nothing, so what plays stays playing however long
        // a test takes, and the queue changes only by what the test does.
        devices.held->store(true);
        // p.wav is a minute long, so tests have room to seek within it; the five queued files last
        // two seconds each.
        write(dir.path / "p.wav", 60);
        add({.path = (dir.path / "p.wav").string(),
             .title = "Playing",
             .artist = "Pat",
             .album_artist = "Pat",
             .album = "Solo"});
        const char* titles[] = {"Morning One", "Noon", "Morning Three", "Dusk", "Night"};
        for (int i = 0; i < 5; ++i) {
            const auto path = dir.path / ("t" + std::to_string(i + 1) + ".wav");
            write(path, 2);
            // t1 to t3 are Ann's album X, t4 and t5 Bob's album Y. With headings on, the five
            // entries therefore fall into a run of three and a run of two.
            const bool first_album = i < 3;
            add({.path = path.string(),
                 .title = titles[i],
                 .artist = first_album ? "Ann" : "Bob",
                 .album_artist = first_album ? "Ann" : "Bob",
                 .album = first_album ? "X" : "Y",
                 .track_no = i + 1});
        }
        // The catalogue is opened once the rows are in; the one test that adds a local file later
        // closes it first and opens it again.
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = db_path();
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
    }
    void TearDown() override {
        // The player goes first, while the library it was playing from is still there; the rig
        // then takes down the rest.
        player.reset();
        LibraryRig::TearDown();
    }

    static void write(const std::filesystem::path& path, int seconds) {
        playback::testing::write_wav16(
            path, playback::testing::test_signal(8000 * seconds, 0, 8000), 8000, 2);
    }

    // The key of a file in the test folder: its full path, the source "local" and 0 as the last
    // part. The bookmarks and the history look a track up by the same three values, so a file
    // played here and a row in the catalogue can be matched.
    services::ItemKey item(const std::string& name) {
        return {(dir.path / name).string(), "local", 0};
    }

    /// Plays p.wav with t1..t5 behind it and waits for the panel to list them.
    std::unique_ptr<QueuePanel> playing_queue(QueueConfig config = {},
                                              queue::QueuePanelDeps deps = {}) {
        // The playing entry is not among entries(), so with p.wav started and t1 to t5 behind it
        // the panel is ready at five entries and a playing row. Failing that is an EXPECT, and the
        // test goes on with the panel as it is.
        std::vector<services::ItemKey> items{item("p.wav")};
        for (int i = 1; i <= 5; ++i) items.push_back(item("t" + std::to_string(i) + ".wav"));
        player->play_items(items, 0);
        // The configuration and the replaced services are moved into the panel. Whatever the
        // functions in deps capture by reference must therefore live at least as long as the panel
        // returned.
        auto p = std::make_unique<QueuePanel>(kind("queue"), context, std::move(config),
                                              std::move(deps));
        EXPECT_TRUE(wait_for([&] { return p->now_playing_row() && p->entries().size() == 5; }));
        return p;
    }

    static std::vector<std::string> titles(const QueuePanel& p) {
        std::vector<std::string> out;
        for (const auto& e : p.entries()) out.push_back(e.title);
        return out;
    }
    /// The player's own upcoming entries, by file name.
    std::vector<std::string> upcoming_files() {
        // Asks the player rather than the panel, so a test can tell that a change made in the list
        // was carried out. An entry the player cannot resolve is skipped and not counted.
        std::vector<std::string> out;
        for (const auto& q : player->upcoming())
            if (auto known = player->entry_item(q))
                out.push_back(std::filesystem::path(known->first.path).filename().string());
        return out;
    }
    // Finds the first entry with the title; the titles of the fixture differ, so one is enough. A
    // miss is recorded as a failure and gives 0, so the caller runs on instead of reading past the
    // end.
    std::uint64_t id_of(const QueuePanel& p, const std::string& title) {
        for (const auto& e : p.entries())
            if (e.title == title) return e.entry_id;
        ADD_FAILURE() << "no entry " << title;
        return 0;
    }

    // Members are destroyed from the last to the first: the player would go before the context,
    // the selection and the devices it plays on. TearDown has already reset it by then.
    services::testing::MemoryDevices devices;
    playback::testing::TempDir dir;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<services::Player> player;
};

TEST_F(QueueOnPlayer, RemovingEntriesTwoAndFourOfFiveLeavesOneThreeFiveWithThreeSelected) {
    auto p = playing_queue();
    // The tester checks the model's signals against its contents on each change; in Fatal mode a
    // broken rule ends the program at that point.
    QAbstractItemModelTester tester(p->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(p->now_playing_row()->title, "Playing");
    EXPECT_EQ(titles(*p),
              (std::vector<std::string>{"Morning One", "Noon", "Morning Three", "Dusk", "Night"}));
    // Without headings a list row and an entry have the same index, so rows 1 and 3 are Noon and
    // Dusk. After the removal the selection falls on the entry that moved into the first freed
    // row: Morning Three, now at index 1.
    p->select_entry(1, {});
    p->select_entry(3, {.ctrl = true});
    EXPECT_EQ(p->selected().size(), 2u);
    // The key reports that it was handled, and the list is already shorter when it returns: no
    // wait stands between it and the checks below.
    EXPECT_TRUE(p->handle_key("delete", false));
    // The panel's own list drops them at once and renumbers.
    EXPECT_EQ(titles(*p), (std::vector<std::string>{"Morning One", "Morning Three", "Night"}));
    std::vector<std::uint32_t> numbers;
    for (const auto& e : p->entries()) numbers.push_back(e.number);
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 2, 3}));
    const auto three = id_of(*p, "Morning Three");
    EXPECT_EQ(p->selected(), std::set<std::uint64_t>{three});
    EXPECT_EQ(p->anchor(), three);
    ASSERT_EQ(selection.ids().size(), 1u);
    EXPECT_EQ(selection.ids()[0], *p->entries()[1].track);
    // The player carried the removal out.
    ASSERT_TRUE(wait_for([&] { return upcoming_files().size() == 3; }));
    EXPECT_EQ(upcoming_files(), (std::vector<std::string>{"t1.wav", "t3.wav", "t5.wav"}));
    // One rebuild made the list in the first place, so more than one means the player's own change
    // has come round. That is when a selection held by row rather than by id would be lost or
    // would jump.
    ASSERT_TRUE(wait_for([&] { return p->rebuilds() > 1 && p->entries().size() == 3; }));
    EXPECT_EQ(p->selected(), std::set<std::uint64_t>{three})
        << "the refresh keeps the selection by id";

    // Removing the last entry leaves nothing selected.
    p->select_entry(2, {});
    // Night is the last row, so nothing moves into its place: selection and anchor are both
    // cleared.
    p->remove_entries({id_of(*p, "Night")});
    EXPECT_TRUE(p->selected().empty());
    EXPECT_FALSE(p->anchor());
}

TEST_F(QueueOnPlayer, MovingABlockPlacesItInTheGivenOrderAfterTheLineAbove) {
    auto p = playing_queue();
    const auto dusk = id_of(*p, "Dusk"), night = id_of(*p, "Night"), one = id_of(*p, "Morning One");
    // The row counts lines as they stand before the move. After the first case the order is Dusk,
    // Night, One, Noon, Three. The second case drops Night and One on row 2, One itself; Night
    // above it moves as well, so Dusk is the line they follow, and the order stays as it was. The
    // third drops behind the last line, row 5: Night, Noon and Three close up and One, Dusk come
    // after.
    const struct {
        std::vector<std::uint64_t> ids;
        std::size_t row;
        std::vector<std::string> files;
    } cases[] = {
        // Onto the first line: right after the playing entry.
        {{dusk, night}, 0, {"t4.wav", "t5.wav", "t1.wav", "t2.wav", "t3.wav"}},
        // Onto a moved line: after the nearest line above that is not moved
        // (now Dusk, Night, One, Noon, Three; row 3 is Noon, above it One).
        {{night, one}, 2, {"t4.wav", "t5.wav", "t1.wav", "t2.wav", "t3.wav"}},
        {{one, dusk}, 5, {"t5.wav", "t2.wav", "t3.wav", "t1.wav", "t4.wav"}},
    };
    for (const auto& c : cases) {
        // The second case ends in the order it started from, so the files alone could not show
        // that the player had answered; the rebuild count has to grow as well.
        const auto before = p->rebuilds();
        p->move_entries(c.ids, c.row);
        EXPECT_EQ(p->selected(), std::set<std::uint64_t>(c.ids.begin(), c.ids.end()));
        // The anchor is the first id given, not the topmost line: in the third case that is One,
        // though Dusk stood above it.
        EXPECT_EQ(p->anchor(), c.ids.front());
        ASSERT_TRUE(wait_for([&] { return upcoming_files() == c.files && p->rebuilds() > before; }))
            << "row " << c.row;
        ASSERT_TRUE(wait_for([&] {
            std::vector<std::string> files;
            for (const auto& e : p->entries())
                files.push_back(std::filesystem::path(e.path).filename().string());
            return files == c.files;
        }));
        EXPECT_EQ(p->selected(), std::set<std::uint64_t>(c.ids.begin(), c.ids.end()))
            << "the moved entries stay selected across the refresh";
    }
}

TEST_F(QueueOnPlayer, DropsGoBehindTheQueuedEntriesAndPlayNextAheadOfThem) {
    auto p = playing_queue();
    // These three files are written to disk but not added to the library, so they queue as outside
    // files.
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) write(dir.path / name, 2);
    std::filesystem::create_directory(dir.path / "drop");
    // d2 is written first, yet the folder is queued as d1, d2: in name order, with notes.txt left
    // out.
    write(dir.path / "drop" / "d2.wav", 2);
    write(dir.path / "drop" / "d1.wav", 2);
    std::ofstream(dir.path / "drop" / "notes.txt") << "not audio";
    std::filesystem::create_directory(dir.path / "silent");
    std::ofstream(dir.path / "silent" / "readme.txt") << "nothing to play";

    p->drop_tracks({item("a.wav")});
    // Each wait lets one request through before the next is made, so the counts 6, 7, 8 and 10
    // each prove one step. The result reads: c.wav as the play-next entry, the dropped files in
    // the order they came, then what was left of the played list.
    ASSERT_TRUE(wait_for([&] { return upcoming_files().size() == 6; }));
    p->drop_tracks({item("b.wav")});
    ASSERT_TRUE(wait_for([&] { return upcoming_files().size() == 7; }));
    player->enqueue_next({item("c.wav")});
    ASSERT_TRUE(wait_for([&] { return upcoming_files().size() == 8; }));
    p->drop_paths({dir.path / "drop"});
    ASSERT_TRUE(wait_for([&] { return upcoming_files().size() == 10; }));
    EXPECT_EQ(upcoming_files(),
              (std::vector<std::string>{"c.wav", "a.wav", "b.wav", "d1.wav", "d2.wav", "t1.wav",
                                        "t2.wav", "t3.wav", "t4.wav", "t5.wav"}));
    ASSERT_TRUE(wait_for([&] { return p->entries().size() == 10; }));
    EXPECT_EQ(p->entries()[1].path, (dir.path / "a.wav").string());
    EXPECT_FALSE(p->entries()[1].track) << "a file outside the library";

    // A drop behind the folder's lands after anything the folder would have
    // added, as the engine takes the player's requests in order.
    p->drop_paths({dir.path / "silent"});
    p->drop_tracks({item("a.wav")});
    ASSERT_TRUE(wait_for([&] { return upcoming_files().size() > 10; }));
    EXPECT_EQ(upcoming_files(),
              (std::vector<std::string>{"c.wav", "a.wav", "b.wav", "d1.wav", "d2.wav", "a.wav",
                                        "t1.wav", "t2.wav", "t3.wav", "t4.wav", "t5.wav"}))
        << "a folder without audio adds nothing";
}

TEST_F(QueueOnPlayer, TracksDraggedFromTheLibraryTableJoinTheQueueAsAddToQueue) {
    auto p = playing_queue();
    // The drag starts in a real library table over the same catalogue, so the text dropped on the
    // queue is the one the table itself produces.
    library::LibraryPanel table(kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return table.projection_current(); }));
    // Gives the table row that shows a title, or -1. Lines without a track, such as headers, are
    // passed over.
    auto row_of = [&](const char* title) -> int {
        const auto& t = table.table();
        for (std::size_t i = 0; i < t.entries().size(); ++i)
            if (t.entry_track(i) &&
                zyv::library::track_row(*t.projection, t.entries()[i].value).title == title)
                return int(i);
        return -1;
    };
    ASSERT_GE(row_of("Night"), 0);
    // Night is pressed first and Noon added by the second press, but the drag lists them in table
    // order: t2.wav ahead of t5.wav in the queue.
    table.pressRow(row_of("Night"), false, false);
    table.pressRow(row_of("Noon"), true, false);
    const QVariantMap mime = table.dragData(row_of("Night"));
    const QString text = mime.value(panel_api::track_drag_mime).toString();
    ASSERT_FALSE(text.isEmpty());

    // Text that is not a drag adds nothing: the real drag behind it, which
    // the engine takes after anything they would have added, is all that
    // joins the queue.
    p->dropTrackData("{\"ids\":[1,\"x\"]}");
    p->dropTrackData("file:///elsewhere.wav");
    p->dropTrackData(text);
    // More than five means the true drag has landed; the exact list then shows that neither
    // refused text left an entry.
    ASSERT_TRUE(wait_for([&] { return upcoming_files().size() > 5; }));
    EXPECT_EQ(upcoming_files(), (std::vector<std::string>{"t2.wav", "t5.wav", "t1.wav", "t2.wav",
                                                          "t3.wav", "t4.wav", "t5.wav"}))
        << "in table order, behind the playing entry";
}

TEST_F(QueueOnPlayer, TagsOfOutsideFilesAreReadOnceOffTheUiThreadWhileThePathShows) {
    std::vector<std::function<void()>> jobs;
    int reads = 0;
    // Both services are replaced. run_background stores the job instead of running it, so the test
    // picks the moment; read_tags counts its calls and knows tags for x.wav alone, so y.wav takes
    // the failing path. jobs and reads are declared before the panel and outlive it.
    queue::QueuePanelDeps deps;
    deps.run_background = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
    deps.read_tags =
        [&](const std::filesystem::path& path) -> std::optional<zyv::library::ScannedTrack> {
        ++reads;
        if (path.filename() != "x.wav") return std::nullopt;
        zyv::library::ScannedTrack t;
        t.title = "Tagged";
        t.artist = "Tag Artist";
        return t;
    };
    auto p = playing_queue({}, std::move(deps));
    write(dir.path / "x.wav", 2);
    write(dir.path / "y.wav", 2);
    player->enqueue_end({item("x.wav"), item("y.wav")});
    // Files added with enqueue_end stand ahead of the rest of the played list, so x.wav and y.wav
    // are entries 0 and 1.
    ASSERT_TRUE(wait_for([&] { return p->entries().size() == 7; }));
    EXPECT_EQ(p->entries()[0].title, (dir.path / "x.wav").string()) << "the path shows meanwhile";
    EXPECT_EQ(p->pending_tag_reads(), 2u);
    ASSERT_EQ(jobs.size(), 1u) << "one batch for the refresh";
    EXPECT_EQ(reads, 0);
    // Runs the reads on the test's own thread. The wait that follows does not assume that the
    // results are in place the moment the job returns.
    jobs[0]();
    ASSERT_TRUE(wait_for([&] { return p->pending_tag_reads() == 0; }));
    EXPECT_EQ(p->entries()[0].title, "Tagged");
    EXPECT_EQ(p->entries()[0].artist, "Tag Artist");
    EXPECT_EQ(p->entries()[1].title, (dir.path / "y.wav").string())
        << "a failed read shows the path";
    // A library change makes the panel look at its entries again. No second job appears, not even
    // for y.wav, whose read gave nothing.
    p->library_changed(services::LibraryEvent::Changed);
    EXPECT_EQ(jobs.size(), 1u) << "a path is read at most once, a failure included";
    EXPECT_EQ(reads, 2);
}

// The tags of outside files are read off the UI thread; once they land, the
// search and the album runs take them as if they had been there at once.
TEST_F(QueueOnPlayer, TheSearchAndTheRunsTakeTheTagsOfOutsideFilesOnceRead) {
    std::vector<std::function<void()>> jobs;
    queue::QueuePanelDeps deps;
    deps.run_background = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
    deps.read_tags = [](const std::filesystem::path& path) {
        zyv::library::ScannedTrack t;
        t.title = path.stem().string();
        t.artist = "Tag Artist";
        t.album = "Road";
        return std::optional<zyv::library::ScannedTrack>(t);
    };
    // The local search "tag artist" can match nothing but the tags read_tags gives, so the list is
    // empty while the job waits and grows to one heading and two entries after it. Both files get
    // the album Road and stand next to each other, which makes them one run of two.
    QueueConfig c;
    c.headers = core::Headers::compact;
    c.query_source = core::QuerySource::local;
    c.search = true;
    c.query = "tag artist";
    auto p = playing_queue(c, std::move(deps));
    write(dir.path / "x.wav", 2);
    write(dir.path / "y.wav", 2);
    player->enqueue_end({item("x.wav"), item("y.wav")});
    ASSERT_TRUE(wait_for([&] { return p->entries().size() == 7; }));
    EXPECT_TRUE(p->list_rows().empty()) << "no tags yet, nothing matches";
    ASSERT_EQ(jobs.size(), 1u);
    jobs[0]();
    ASSERT_TRUE(wait_for([&] { return p->pending_tag_reads() == 0; }));
    // Spells the lines as letters, h for a heading and e for an entry, so one comparison covers
    // count, kind and order.
    std::string shape;
    for (const auto& r : p->list_rows()) shape += r.kind == K::heading ? 'h' : 'e';
    EXPECT_EQ(shape, "hee") << "both in one run of their album";
    ASSERT_EQ(p->album_runs().size(), 1u);
    EXPECT_EQ(p->album_runs()[0].count, 2u);
    EXPECT_EQ(p->entries()[p->list_rows()[1].index].title, "x");
    EXPECT_EQ(p->entries()[p->list_rows()[2].index].title, "y");
}

TEST_F(QueueOnPlayer, SelectionRangesSkipHeadingsAndKeysActOnTheListedEntries) {
    QueueConfig c;
    // With headings on, rows and entries no longer share their index: row 0 is X's heading, 1 to 3
    // its tracks, row 4 is Y's heading, 5 and 6 its tracks. The row numbers in the steps below
    // count headings.
    c.headers = core::Headers::compact;
    auto p = playing_queue(c);
    QAbstractItemModelTester tester(p->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // X: One, Noon, Three; Y: Dusk, Night.
    std::string shape;
    for (const auto& r : p->list_rows()) shape += r.kind == K::heading ? 'h' : 'e';
    ASSERT_EQ(shape, "heeehee");
    ASSERT_EQ(p->album_runs().size(), 2u);
    EXPECT_EQ(p->album_runs()[0].count, 3u);

    p->select_entry(0, {});  // a heading: nothing
    EXPECT_TRUE(p->selected().empty());
    // Shift without an anchor behaves as a plain click and sets one. From that anchor, row 5, the
    // next range runs up to row 2 and takes Noon, Morning Three and Dusk; row 4 lies inside it but
    // has no entry to select.
    p->select_entry(5, {.shift = true});  // no anchor: the clicked line alone
    EXPECT_EQ(p->selected(), std::set<std::uint64_t>{id_of(*p, "Dusk")});
    EXPECT_EQ(p->anchor(), id_of(*p, "Dusk"));
    p->select_entry(2, {.shift = true});  // across the Y heading
    EXPECT_EQ(p->selected(), (std::set<std::uint64_t>{id_of(*p, "Noon"), id_of(*p, "Morning Three"),
                                                      id_of(*p, "Dusk")}));
    EXPECT_EQ(p->anchor(), id_of(*p, "Dusk")) << "an existing anchor stays";
    ASSERT_EQ(selection.ids().size(), 3u);

    p->select_entry(6, {});
    // Ctrl on the selected line takes it out again but leaves the anchor there, so a later range
    // can still start from it.
    p->select_entry(6, {.ctrl = true});
    EXPECT_TRUE(p->selected().empty());
    EXPECT_EQ(p->anchor(), id_of(*p, "Night")) << "toggled off, still the anchor";

    // Pressing inside a multi-line selection keeps it for a drag; the click
    // that completes it narrows it.
    EXPECT_TRUE(p->handle_key("a", true));
    EXPECT_EQ(p->selected().size(), 5u);
    // The last argument is the count of presses: 1 for a single, 2 for the double click that ends
    // this test.
    p->row_pressed(2, {}, 1);
    EXPECT_EQ(p->selected().size(), 5u);
    const auto drag = p->drag_payload(2);
    // The payload holds the ids to drag and what the preview names the pressed line by. The
    // preview is also given the number of others, 5 - 1 = 4, and writes "Noon +4".
    EXPECT_EQ(drag.first.size(), 5u);
    EXPECT_EQ(QueuePanel::drag_preview_text(drag.second, drag.first.size() - 1), "Noon +4");
    p->row_clicked(2, {}, 1, false);
    EXPECT_EQ(p->selected(), std::set<std::uint64_t>{id_of(*p, "Noon")});
    EXPECT_EQ(p->drag_payload(2).first.size(), 1u);

    // Escape answers true while there is a selection to clear and false afterwards. An Escape left
    // unused in this way is what closes the queue widget's own window.
    EXPECT_TRUE(p->handle_key("escape", false));
    EXPECT_TRUE(p->selected().empty());
    EXPECT_TRUE(selection.ids().empty());
    EXPECT_EQ(selection.origin(), p->panel_id());
    EXPECT_FALSE(p->handle_key("escape", false)) << "nothing left to clear";

    // A double click plays the entry now and selects nothing more.
    p->row_pressed(3, {}, 2);
    ASSERT_TRUE(wait_for(
        [&] { return p->now_playing_row() && p->now_playing_row()->title == "Morning Three"; }));
    EXPECT_TRUE(p->selected().empty());
}

TEST_F(QueueOnPlayer, SearchNarrowsRunsAndTheMessageSaysWhyNothingIsListed) {
    QueueConfig c;
    c.headers = core::Headers::expanded;
    c.query_source = core::QuerySource::local;
    c.search = true;
    // "morning" matches entries 0 and 2 of album X and hides Noon between them. The run is formed
    // over what remains, so one heading and one details line stand above two entries: hdee.
    c.query = "morning";
    auto p = playing_queue(c);
    std::string shape;
    for (const auto& r : p->list_rows())
        shape += r.kind == K::heading ? 'h' : r.kind == K::heading_details ? 'd' : 'e';
    EXPECT_EQ(shape, "hdee") << "a hidden middle track does not break its run";
    EXPECT_EQ(p->message(), "");

    p->setSearchText("nothing like this");  // through the search box
    EXPECT_EQ(p->config().query, "nothing like this");
    EXPECT_TRUE(p->list_rows().empty());
    EXPECT_EQ(p->message(), "No matches");
    p->toggle_search_box();  // hidden: the own text no longer applies
    // Two albums with a heading and a details line each, plus five entries: nine lines, the list
    // without a search.
    EXPECT_EQ(p->list_rows().size(), 2u + 2u + 5u);

    // The shared query applies under "global".
    p->set_query_source(core::QuerySource::global);
    // Three lines for "dusk": heading, details line, entry. From here the box writes to the shared
    // query, and the panel's own text keeps what was typed under local.
    query.set_text("dusk");
    ASSERT_TRUE(wait_for([&] { return p->list_rows().size() == 3; }));
    EXPECT_EQ(p->search_box().text(), "dusk") << "the box shows the shared text";
    p->setSearchText("night");
    EXPECT_EQ(query.text(), "night") << "typing under global writes the shared query";
    EXPECT_EQ(p->config().query, "nothing like this");

    // Clear Queue removes every entry, also those the search hides.
    auto menu = p->popup_menu({}, 0);
    // The search hides lines here, "night" being the shared text, yet clearing takes the whole
    // queue. The panel's list is empty at once and the player follows; the playing entry is not
    // part of what is cleared.
    const auto* clear = menu.find("queue-clear");
    ASSERT_TRUE(clear);
    EXPECT_TRUE(clear->enabled);
    ASSERT_TRUE(panel_api::activate(*clear));
    EXPECT_TRUE(p->entries().empty());
    EXPECT_EQ(p->message(), "Queue is empty");
    ASSERT_TRUE(wait_for([&] { return player->upcoming().empty(); }));
    EXPECT_TRUE(p->now_playing_row()) << "the playing entry stays";
    EXPECT_FALSE(p->popup_menu({}, 0).find("queue-clear")->enabled);
}

TEST_F(QueueOnPlayer, TheRowMenuCountsTheSelectionAndColumnsFollowTheMenu) {
    auto p = playing_queue();
    // Rows 0 to 2 are selected. A right press on row 1 lies inside and keeps all three, so the
    // label counts them; row 4 lies outside and becomes the selection, so the label drops the
    // number.
    p->select_entry(0, {});
    p->select_entry(2, {.shift = true});
    p->row_menu_pressed(1);  // inside the selection: it stays
    auto menu = p->queue_row_menu(0);
    ASSERT_GE(menu.size(), 2u);
    EXPECT_EQ(menu.ids()[0], "library-play");
    EXPECT_EQ(menu.ids()[1], "queue-remove");
    EXPECT_EQ(menu.entries()[1].label, "Remove 3 from Queue");
    EXPECT_TRUE(menu.find("library-play")) << "the shared track entries follow";
    p->row_menu_pressed(4);  // outside: narrows to that line
    EXPECT_EQ(p->queue_row_menu(0).entries()[1].label, "Remove from Queue");
    ASSERT_TRUE(panel_api::activate(p->queue_row_menu(0).entries()[1]));
    EXPECT_EQ(p->entries().size(), 4u);

    // The cells follow the catalogue's order, not the stored one.
    auto cells = [&] {
        std::vector<std::string> ids;
        for (const auto& c : p->entry_cells(p->entries()[0])) ids.push_back(c.id);
        return ids;
    };
    EXPECT_EQ(cells(), (std::vector<std::string>{"number", "name", "artist"}));
    // duration and rating are switched on while artist still shows, and end up behind name in the
    // catalogue's order; taking artist out leaves the others where they were. The stored list and
    // the drawn cells agree after that.
    p->set_column("duration", true);
    p->set_column("rating", true);
    p->set_column("artist", false);
    EXPECT_EQ(p->config().columns,
              (std::vector<std::string>{"number", "name", "duration", "rating"}));
    EXPECT_EQ(cells(), (std::vector<std::string>{"number", "name", "duration", "rating"}));
    auto popup = p->popup_menu({}, 0);
    ASSERT_TRUE(popup.find("panel-menu-display"));
    ASSERT_TRUE(popup.find("headers-expanded"));
    ASSERT_TRUE(panel_api::activate(*popup.find("headers-expanded")));
    EXPECT_EQ(p->config().headers, core::Headers::expanded);
    const auto dumped = p->dump();
    EXPECT_EQ(dumped["columns"], Json::parse(R"(["number","name","duration","rating"])"));
}

TEST_F(QueueOnPlayer, NotificationsRebuildOnlyOnChangeAndRatingsLandInPlace) {
    QueueConfig c;
    c.query_source = core::QuerySource::selection;
    auto p = playing_queue(c);
    const auto rebuilds = p->rebuilds();
    // refresh() does no work while the revisions and the playing entry are the same, so it may be
    // called as often as notifications come. rebuilds() counts the entry lists built anew,
    // generation() the row lists.
    p->refresh();
    p->refresh();
    EXPECT_EQ(p->rebuilds(), rebuilds) << "same revisions and playing entry: nothing rebuilt";

    // Under "selection", another panel's selection filters the list; what
    // this panel selects does not.
    selection.selection_set({*p->entries()[3].track, *p->entries()[4].track}, 0);
    // The two ids just set are Dusk and Night; their origin 0 is not this panel's id, which is
    // what makes the list take them as a filter. The panel's own click on Dusk then replaces the
    // shared selection with one id but leaves the two lines standing, or the list would shrink
    // under the pointer.
    ASSERT_EQ(p->list_rows().size(), 2u);
    EXPECT_EQ(p->entries()[p->list_rows()[0].index].title, "Dusk");
    p->select_entry(0, {});
    EXPECT_EQ(selection.ids().size(), 1u);
    EXPECT_EQ(p->list_rows().size(), 2u);

    const auto generation = p->generation();
    // A rating is patched into the existing entry: the new value shows while both counters stay as
    // they were.
    catalogue->catalog_set_rating(*p->entries()[3].track, 80);
    ASSERT_TRUE(wait_for([&] { return p->entries()[3].rating == 80; }));
    EXPECT_EQ(p->rebuilds(), rebuilds);
    EXPECT_EQ(p->generation(), generation) << "rows are not rebuilt for a rating";
    // The signal is emitted by hand and its effect checked right after, with no wait between. A
    // counted play does not make the queue rebuild; changed playlists cost one full rebuild.
    Q_EMIT catalogue->library_event(services::LibraryEvent::PlayCountBumped);
    EXPECT_EQ(p->rebuilds(), rebuilds);
    Q_EMIT catalogue->library_event(services::LibraryEvent::PlaylistsChanged);
    EXPECT_EQ(p->rebuilds(), rebuilds + 1) << "playlists changed: a full refresh";
}

TEST_F(QueueOnPlayer, ARadioEntryOffersPlayAndRemoveOnlyAndShowsItsIcon) {
    QueueConfig c;
    c.columns = {"number", "name", "rating", "favourite"};
    // Shared, as the dock holds a panel: its menu then ends with the Panel section.
    std::shared_ptr<QueuePanel> p = playing_queue(c);
    // The entry comes from the source "radio" with a stream address for its path. The library has
    // no row for it, so the address is its title, and the number, rating and favourite cells give
    // way to the source icon and the name.
    player->enqueue_end({{"http://127.0.0.1:9/stream", "radio", 0}});
    ASSERT_TRUE(wait_for([&] { return p->entries().size() == 6; }));
    // A reference into the panel's own entries: it must not be read after the removal below has
    // changed them.
    const auto& radio = p->entries()[0];
    ASSERT_EQ(radio.source_kind, queue::EntrySource::radio);
    std::vector<std::string> cells;
    for (const auto& cell : p->entry_cells(radio)) cells.push_back(cell.id + "=" + cell.text);
    EXPECT_EQ(cells, (std::vector<std::string>{"source-icon=icons/radio.svg",
                                               "name=http://127.0.0.1:9/stream"}));
    p->row_menu_pressed(0);
    // The line's own items, then the panel's menu down to its Panel section.
    const auto ids = p->queue_row_menu(0).ids();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 2),
              (std::vector<std::string>{"library-play", "queue-remove"}));
    EXPECT_NE(std::find(ids.begin(), ids.end(), "queue-clear"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "panel-menu-label"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "panel-settings"), ids.end());
    // Once the entry has left the queue, the menu has none of its items but
    // still the panel's.
    p->remove_entries({radio.entry_id});
    p->row_menu_pressed(0);
    const auto target = p->menu_entry();
    ASSERT_TRUE(target);
    p->remove_entries({*target});
    const auto left = p->queue_row_menu(0).ids();
    EXPECT_EQ(std::find(left.begin(), left.end(), "library-play"), left.end());
    EXPECT_NE(std::find(left.begin(), left.end(), "panel-settings"), left.end());
}

// The settings window's rows of a queue call the panel's own setters.
TEST_F(QueueOnPlayer, TheSettingsRowsSwitchSearchColumnsAndHeadings) {
    auto p = playing_queue();
    const auto none = panel_kit::settings_search("");
    // Takes the sections by value so that the matching row can be moved out; its setters still
    // reach the panel they were made for. An id that no section has gives an empty optional.
    const auto find = [](std::vector<panel_api::SettingSection> sections, std::string_view id) {
        for (auto& s : sections)
            for (auto& r : s.rows)
                if (r.id == id) return std::optional<panel_api::SettingRow>(std::move(r));
        return std::optional<panel_api::SettingRow>();
    };
    auto box = find(p->behavior_sections(none), "query-search-box");
    ASSERT_TRUE(box);
    box->set(1);
    EXPECT_TRUE(p->config().search);
    box->set(1);
    EXPECT_TRUE(p->config().search) << "a switch stores its value, it does not flip";
    EXPECT_TRUE(p->kind_page("Layout", none).empty());

    auto columns = find(p->kind_page("View", none), "library-columns");
    ASSERT_TRUE(columns);
    ASSERT_TRUE(columns->set_column);
    columns->set_column("duration", true);
    EXPECT_EQ(p->config().columns,
              (std::vector<std::string>{"number", "name", "artist", "duration"}));
    auto headings = find(p->kind_page("View", none), "panel-headings");
    ASSERT_TRUE(headings);
    headings->set(float(core::Headers::expanded));
    EXPECT_EQ(p->config().headers, core::Headers::expanded);
}

TEST_F(QueueOnPlayer, TheQueueViewKeepsItsOptionsInTheSettings) {
    // The stored record has two keys. The other three are filled with defaults on reading and
    // written out in full once the view changes something, so the text compared below is longer
    // than the one put in.
    core::update_settings([](core::Settings& s) {
        s.windows.queue_view = Json::parse(R"({"headers":"expanded","columns":["name"]})");
    });
    auto view = QueuePanel::open_queue_panel(kind("queue"), context);
    EXPECT_EQ(view->config().headers, core::Headers::expanded);
    EXPECT_EQ(view->config().columns, std::vector<std::string>{"name"});
    view->set_column("artist", true);
    view->set_headers(core::Headers::off);
    const auto stored = core::load_settings().windows.queue_view;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->dump(), R"({"headers":"off","columns":["name","artist"],"search":false,)"
                              R"("query_source":"global","query":""})");

    // A docked queue panel leaves the settings alone.
    QueuePanel docked(kind("queue"), context, {});
    docked.set_column("album", true);
    EXPECT_EQ(core::load_settings().windows.queue_view, stored);

    // columns holds a number, so the record fails to decode as a whole; the view falls back to the
    // default configuration and still opens.
    core::update_settings(
        [](core::Settings& s) { s.windows.queue_view = Json::parse(R"({"columns":7})"); });
    EXPECT_EQ(QueuePanel::open_queue_panel(kind("queue"), context)->config(),
              queue::queue_config_default())
        << "an entry that does not decode gives the default";
}

TEST_F(QueueOnPlayer, TheQueueWidgetsWindowListsTheQueue) {
    std::vector<services::ItemKey> items{item("p.wav")};
    for (int i = 1; i <= 5; ++i) items.push_back(item("t" + std::to_string(i) + ".wav"));
    player->play_items(items, 0);
    // The widget hands out the panel by its base type; the cast proves that its window holds an
    // ordinary queue panel, listing the same player.
    auto view = std::dynamic_pointer_cast<QueuePanel>(queue_widget::queue_window_panel(context));
    ASSERT_TRUE(view);
    EXPECT_TRUE(wait_for([&] { return view->now_playing_row() && view->entries().size() == 5; }));
    EXPECT_EQ(titles(*view),
              (std::vector<std::string>{"Morning One", "Noon", "Morning Three", "Dusk", "Night"}));
}

TEST(QueueCells, NonLocalEntriesShowTheirSourceIconAndNoLibraryCells) {
    // The source is told by the name, or by its part before a colon: "subsonic:home" and
    // "plugin:x" carry an id behind theirs.
    EXPECT_EQ(queue::entry_source_of("radio"), queue::EntrySource::radio);
    EXPECT_EQ(queue::entry_source_of("subsonic:home"), queue::EntrySource::subsonic);
    EXPECT_EQ(queue::entry_source_of("plugin:x"), queue::EntrySource::plugin);
    EXPECT_EQ(queue::entry_source_of("unknown"), queue::EntrySource::unknown);
    EXPECT_EQ(queue::entry_source_of("local"), queue::EntrySource::local);
    // A panel needs the application object, so it is made before the first one. This test has no
    // fixture: the context is empty, and the panel has to manage without a player or library.
    panel_api::testing::gui_app();
    QueueConfig c;
    c.columns = {"rating", "favourite", "number", "name"};
    QueuePanel p(kind("queue"), {}, c);
    queue::QueueRowEntry radio;
    radio.source_kind = queue::EntrySource::radio;
    radio.title = "Station";
    // Four columns are asked for and two cells come back: rating and favourite belong to library
    // tracks, and the source icon stands in for the number.
    auto cells = p.entry_cells(radio);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].id, "source-icon");
    EXPECT_EQ(cells[0].text, "icons/radio.svg");
    EXPECT_EQ(cells[1].id, "name");
    EXPECT_EQ(p.message(), "Queue is empty") << "no engine: an empty queue";
    EXPECT_FALSE(p.queue_row_menu(0).find("library-play")) << "no menu target";
}

// ---- bookmarks

class Bookmarks : public QueueOnPlayer {
protected:
    // Puts four bookmarks into the library: three on p.wav and one on t4.wav. "  Chorus " is shown
    // without its outer spaces and the blank name counts as no name, as the labels tell later; the
    // two at 10000 ms share a position, so the order between them rests on the id alone.
    void SetUp() override {
        QueueOnPlayer::SetUp();
        auto at = [&](const char* name) {
            return zyv::library::TrackLocation{zyv::library::source_name("local"),
                                               (dir.path / name).string(), 0};
        };
        // Added out of order: the listing orders by album, then position, then id.
        ASSERT_TRUE(catalogue->catalog_add_bookmark(at("t4.wav"), 5000, "", std::nullopt).first);
        ASSERT_TRUE(
            catalogue->catalog_add_bookmark(at("p.wav"), 45500, "  Chorus ", "#ff0000").first);
        ASSERT_TRUE(
            catalogue->catalog_add_bookmark(at("p.wav"), 10000, "   ", "not a colour").first);
        ASSERT_TRUE(catalogue->catalog_add_bookmark(at("p.wav"), 10000, "b", std::nullopt).first);
    }
};

TEST_F(Bookmarks, GroupsUnderTracksWithLabelsPositionsAndLeadBoxes) {
    bookmarks::BookmarksPanel p(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    QAbstractItemModelTester tester(p.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(p.groups().size(), 2u);
    ASSERT_EQ(p.list_rows().size(), 6u);
    const auto& pat = p.groups()[0].album == "Solo" ? p.groups()[0] : p.groups()[1];
    ASSERT_EQ(pat.bookmarks.size(), 3u);
    EXPECT_EQ(pat.bookmarks[0].position_ms, 10000);
    EXPECT_EQ(pat.bookmarks[1].position_ms, 10000);
    EXPECT_LT(pat.bookmarks[0].id, pat.bookmarks[1].id) << "same position: by id";
    EXPECT_EQ(pat.bookmarks[2].position_ms, 45500);

    // With no name the label is the time itself and the position is left blank, so 0:10 is not
    // shown twice. A named line shows both; 45500 ms is cut to 0:45, not rounded up. The lead box
    // is 38 wide with the cover column and 12 without.
    const struct {
        std::size_t bookmark;
        const char* label;
        const char* position;
    } lines[] = {{0, "0:10", ""}, {1, "b", "0:10"}, {2, "Chorus", "0:45"}};
    for (const auto& l : lines) {
        const auto line = bookmarks::bookmark_line(pat.bookmarks[l.bookmark], true, 0);
        EXPECT_EQ(line.label, l.label);
        EXPECT_EQ(line.position, l.position);
        EXPECT_EQ(line.lead_width, 38);
        EXPECT_EQ(bookmarks::bookmark_line(pat.bookmarks[l.bookmark], false, 0).lead_width, 12);
    }
    EXPECT_EQ(panel_api::bookmark_color(pat.bookmarks[0].color, QColor("#123456")),
              QColor("#123456"))
        << "an unparsable colour shows the accent";
    // The line's marker reads its colour as the seek bar's marks do; what
    // is no colour leaves the view to draw the accent.
    const struct {
        std::optional<std::string> stored;
        const char* shown;
    } colours[] = {{"#ff0000", "#ff0000"}, {"00FF80", "#00ff80"}, {" ##12aB34 ", "#12ab34"},
                   {"not a colour", ""},   {"#ff000080", ""},     {std::nullopt, ""}};
    // Accepted are six hex digits in either case, with or without a hash, even a doubled one, and
    // with spaces around; the result is lower case with one hash. Eight digits, words and a
    // missing colour give an empty text.
    for (const auto& c : colours) {
        bookmarks::GroupBookmark b = pat.bookmarks[0];
        b.color = c.stored;
        EXPECT_EQ(bookmarks::bookmark_line(b, true, 0).color, c.shown) << c.stored.value_or("none");
    }

    p.toggle_column("cover");
    EXPECT_EQ(
        p.model()->data(p.model()->index(1), bookmarks::BookmarksPanel::LeadWidthRole).toDouble(),
        12);
    std::vector<std::string> ids;
    for (const auto& c : p.track_cells(0)) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"name", "artist", "album", "duration"}));
}

TEST_F(Bookmarks, SelectionPublishesTracksOnceAndDeleteRemovesOnlyBookmarkLines) {
    bookmarks::BookmarksPanel p(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    // reloads() counts how often the bookmarks are read; it is noted here to compare against after
    // a play count event and after a deletion.
    const auto reloads = p.reloads();
    // Rows: Dusk (Bob) and its bookmark, then Playing (Pat) and its three.
    ASSERT_EQ(p.groups()[0].title, "Dusk");
    // Row 2 is Pat's track line and rows 3 to 5 its bookmarks. The four rows name one track, so
    // one id is published. The next range runs from the anchor at 2 up to row 1, Dusk's bookmark,
    // and publishes both tracks.
    p.select(2, {});
    p.select(5, {.shift = true});
    EXPECT_EQ(p.selected(), (std::set<std::size_t>{2, 3, 4, 5}));
    EXPECT_EQ(selection.ids(), std::vector<TrackId>{p.groups()[1].track})
        << "a track line and its bookmark lines give the track once";
    p.select(1, {.shift = true});
    EXPECT_EQ(p.selected(), (std::set<std::size_t>{1, 2})) << "the anchor stays at 2";
    EXPECT_EQ(p.anchor(), 2u);
    EXPECT_EQ(selection.ids(), (std::vector<TrackId>{p.groups()[0].track, p.groups()[1].track}));

    p.select(0, {});
    const auto published = selection.ids();
    // Ctrl takes the last selected row out. The panel's selection is empty but the shared one
    // keeps Dusk's track, so panels that follow it do not lose what they show.
    p.select(0, {.ctrl = true});
    EXPECT_TRUE(p.selected().empty());
    EXPECT_EQ(selection.ids(), published) << "an empty selection is not published";

    // Right-clicking inside a selection keeps it; outside it selects the row.
    p.select(1, {});
    p.select(2, {.ctrl = true});
    p.right_press(2, QPointF(5, 6));
    EXPECT_EQ(p.selected().size(), 2u);
    EXPECT_EQ(p.menu_position(), QPointF(5, 6));
    p.right_press(4, QPointF(1, 1));
    EXPECT_EQ(p.selected(), std::set<std::size_t>{4});

    // A play being counted does not reload; a bookmarks change does.
    Q_EMIT catalogue->library_event(services::LibraryEvent::PlayCountBumped);
    // The event was emitted by hand just before: the reload count must not have moved, and the
    // selected row 4 survives, which a reload would have cleared.
    EXPECT_EQ(p.reloads(), reloads);
    EXPECT_EQ(p.selected().size(), 1u);

    p.select(0, {});  // a track line only
    // The key counts as handled although a track line holds nothing to delete; all four bookmarks
    // are still there.
    EXPECT_TRUE(p.key_down("delete", false));
    EXPECT_EQ(catalogue->catalog_bookmarks().size(), 4u);
    // Rows 2 to 4 are a track line and two bookmarks. Two of four bookmarks go, and the reload
    // leaves four rows: two track lines and the two bookmarks that remain.
    p.select(2, {});
    p.select(4, {.shift = true});  // the track line and two of its bookmarks
    EXPECT_TRUE(p.key_down("delete", false));
    EXPECT_EQ(catalogue->catalog_bookmarks().size(), 2u);
    ASSERT_TRUE(wait_for([&] { return p.list_rows().size() == 4; }));
    EXPECT_GT(p.reloads(), reloads);
    EXPECT_TRUE(p.selected().empty()) << "a reload clears the selection";
}

TEST_F(Bookmarks, ABookmarkLineMenuPlaysFromItThenOffersWhatTheSelectedBookmarksShare) {
    bookmarks::BookmarksPanel p(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    // Rows: Dusk (Bob) and its bookmark, then Playing (Pat) and its three.
    ASSERT_EQ(p.list_rows().size(), 6u);
    // Cuts the id list to its first n, or to fewer if the menu is shorter, so the comparison stops
    // before the panel's own entries.
    auto ids_from = [](const panel_api::Menu& m, std::size_t n) {
        auto ids = m.ids();
        ids.resize(std::min(ids.size(), n));
        return ids;
    };

    // One bookmark: Play from Here, then its own entries, with nothing between.
    p.right_press(1, QPointF(1, 1));
    EXPECT_EQ(ids_from(p.context_menu(panel_api::kNoWindow), 2),
              (std::vector<std::string>{"bookmark-menu-play", "bookmark-menu-rename"}));

    // Three selected, the menu opened on the middle one: Play from Here, the
    // colour submenu, a separator, and the removal of all three.
    p.select(3, {});
    p.select(5, {.shift = true});
    p.right_press(4, QPointF(1, 1));
    const auto menu = p.context_menu(panel_api::kNoWindow);
    const auto ids = menu.ids();
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(ids.front(), "bookmark-menu-play");
    // The id "-" marks a separator; the removal entry has to stand right behind one, and its label
    // has to carry the number of bookmarks it would remove.
    const auto remove = std::find(ids.begin(), ids.end(), "bookmark-menu-remove-many");
    ASSERT_NE(remove, ids.end());
    EXPECT_EQ(*(remove - 1), "-");
    const auto* entry = menu.find("bookmark-menu-remove-many");
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->label.find('3'), std::string::npos) << entry->label;
}

// A tab group that holds what it is given and nothing more.
class HoldingHost final : public panel_api::TabHost {
public:
    // The host takes no action on what is added or removed and reports itself visible, so a panel
    // docked in it depends on setShown alone for whether it is on screen.
    void add_panel(std::shared_ptr<panel_api::PanelView>, bool) override {}
    void remove_panel(const panel_api::PanelView&) override {}
    bool is_visible() const override { return true; }
};

// A change of the shared query is built a moment later, once for a burst of
// changes (a word typed), so each key echoes in its search box at once; and
// only while the queue shows: docked in a tab not shown, it builds nothing
// until its view says it shows.
TEST_F(QueueOnPlayer, TheSharedQueryIsBuiltOnceABurstEndsAndOnlyWhileShown) {
    QueueConfig c;
    c.query_source = core::QuerySource::global;
    auto p = playing_queue(c);
    ASSERT_EQ(p->list_rows().size(), 5u);
    // generation() counts the row lists built. Four changes of the text in a row must leave it
    // alone until the event loop runs, and then raise it by one; query_owed() tells that such a
    // build is still due.
    auto generation = p->generation();
    for (const char* text : {"n", "no", "noo", "noon"}) query.set_text(text);
    EXPECT_EQ(p->generation(), generation) << "no rows are built while the keys come";
    EXPECT_EQ(p->search_box().text(), "noon") << "the box shows the text at once";
    ASSERT_TRUE(wait_for([&] { return !p->query_owed(); }));
    EXPECT_EQ(p->generation(), generation + 1) << "one build for the four keys";
    EXPECT_EQ(p->list_rows().size(), 1u);

    // Docked in a tab not shown: nothing is built, whatever comes.
    QObject view, popped;  // stand-ins of the views that report
    auto host = std::make_shared<HoldingHost>();
    p->on_added_to(host);
    // The panel keeps track of who shows it by the object passed as first argument. With the one
    // view reporting false, a query change is noted as owed and no rows are built, even after the
    // events have been processed.
    p->setShown(&view, false);
    generation = p->generation();
    query.set_text("");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p->query_owed());
    EXPECT_EQ(p->list_rows().size(), 1u);
    // Shown, it catches up.
    p->setShown(&view, true);
    ASSERT_TRUE(wait_for([&] { return !p->query_owed(); }));
    EXPECT_EQ(p->generation(), generation + 1);
    EXPECT_EQ(p->list_rows().size(), 5u);
    // Popped out, its new view shows it before the old one goes: it stays
    // shown.
    p->setShown(&popped, true);
    // Two views overlap for a moment: popped has reported true before view reports false. Since
    // each speaks for itself, the late false does not hide the panel, and the next query change is
    // built as usual.
    p->setShown(&view, false);
    query.set_text("noon");
    ASSERT_TRUE(wait_for([&] { return !p->query_owed(); }));
    EXPECT_EQ(p->list_rows().size(), 1u);

    // A docked panel no view has shown yet (a tab never opened) waits too.
    auto hidden = std::make_unique<QueuePanel>(kind("queue"), context, c, queue::QueuePanelDeps{});
    // A new panel builds its rows once with the query then in force, "noon", which gives one line.
    // After docking, the emptied query stays owed because no view has reported.
    hidden->on_added_to(host);
    ASSERT_TRUE(wait_for([&] { return hidden->entries().size() == 5; }));
    ASSERT_EQ(hidden->list_rows().size(), 1u) << "built with the query in force";
    query.set_text("");
    QCoreApplication::processEvents();
    EXPECT_TRUE(hidden->query_owed());
    EXPECT_EQ(hidden->list_rows().size(), 1u);
}

// Docked in design mode, a row's menu ends with the panel's settings: the
// kind offers no Duplicate, Pop Out or Close of its own, whatever the group
// adds after.
TEST_F(Bookmarks, ARowMenuEndsWithThePanelSettings) {
    auto p = std::make_shared<bookmarks::BookmarksPanel>(kind("bookmarks"), context,
                                                         bookmarks::bookmarks_config_default());
    auto host = std::make_shared<HoldingHost>();
    p->on_added_to(host);
    core::set_design_mode(true);
    // Design mode is a process-wide setting. The destructor turns it off again also when an ASSERT
    // leaves the test early, so the next test does not inherit it.
    struct Restore {
        ~Restore() { core::set_design_mode(false); }
    } restore;
    for (const std::size_t row : {std::size_t(0), std::size_t(1)}) {  // a track, a bookmark
        SCOPED_TRACE(row);
        p->right_press(row, QPointF(1, 1));
        const auto ids = p->context_menu(panel_api::kNoWindow).ids();
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.back(), "panel-settings");
        for (const char* id : {"panel-duplicate", "panel-pop-out", "panel-close"})
            EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id;
    }
}

TEST_F(Bookmarks, ABookmarkAtNinetyFiveAndAHalfSecondsPlaysFromThere) {
    // The file lasts 100 seconds, so a start at 95.5 lies well inside it. The catalogue is closed
    // while the row is added and opened again afterwards; the context must be given the new one,
    // as its old pointer is dead.
    write(dir.path / "long.wav", 100);
    catalogue.reset();
    add({.path = (dir.path / "long.wav").string(),
         .title = "Long",
         .artist = "Lee",
         .album_artist = "Lee",
         .album = "A",
         .duration_ms = 100000});
    open_catalogue();
    context.library = catalogue.get();
    zyv::library::TrackLocation at{zyv::library::source_name("local"),
                                   (dir.path / "long.wav").string(), 0};
    ASSERT_TRUE(catalogue->catalog_add_bookmark(at, 95500, "late", std::nullopt).first);
    bookmarks::BookmarksPanel p(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    std::optional<std::size_t> row;
    // Finds the line by what it holds, not by a row number: a line with a bookmark set leads
    // through its group to the position.
    for (std::size_t r = 0; r < p.list_rows().size(); ++r) {
        const auto& l = p.list_rows()[r];
        if (l.bookmark && p.groups()[l.group].bookmarks[*l.bookmark].position_ms == 95500) row = r;
    }
    ASSERT_TRUE(row);
    const std::size_t group = p.list_rows()[*row].group;
    EXPECT_FALSE(p.group_playing(group));
    // The 2 is the press count: a double click. The wait for a position above 0 rules out the
    // moment when the track is known but not yet placed.
    p.press(*row, {}, 2);
    ASSERT_TRUE(wait_for([&] {
        auto np = player->now_playing();
        return np && np->item.path == at.path && np->position > 0;
    }));
    const auto np = player->now_playing();
    // The start may fall a twentieth of a second early, no more; the upper bound keeps the check
    // from passing at the very end of the file.
    EXPECT_GE(np->position, 95.5 - 0.05);
    EXPECT_LT(np->position, 99.0);
    ASSERT_TRUE(wait_for([&] { return p.group_playing(group); })) << "the highlight follows";
    player->stop();
    ASSERT_TRUE(wait_for([&] { return !p.group_playing(group); }));

    // The track line plays from the start.
    std::size_t track_line = 0;
    // Steps to the line of the same group that has no bookmark, the track's own. Each group has
    // such a line, so the loop ends.
    while (p.list_rows()[track_line].group != group || p.list_rows()[track_line].bookmark)
        ++track_line;
    p.press(track_line, {}, 2);
    ASSERT_TRUE(wait_for([&] {
        auto now = player->now_playing();
        // Below 50 can't be the old place near 95.5, so the play began anew from the start.
        return now && now->item.path == at.path && now->position < 50;
    }));
}

// What the new-bookmark prompt was opened with, while its window is not built.
struct NamedPrompts {
    std::vector<std::pair<std::string, double>> opened;  // path, seconds
};
// Installs the callback on the first call and hands out the same record each time. Both statics
// live as long as the program, which the installed callback needs: it writes into prompts whenever
// it is called. The list is not emptied between calls.
NamedPrompts& named_prompts() {
    static NamedPrompts prompts;
    static const bool installed = [] {
        panel_api::AppCallbacks table;
        table.open_new_bookmark_prompt = [](panel_api::PanelContext, panel_api::TrackLocation at,
                                            double seconds) {
            prompts.opened.emplace_back(at.path, seconds);
        };
        panel_api::install_app_callbacks(std::move(table));
        return true;
    }();
    (void)installed;
    return prompts;
}

TEST_F(Bookmarks, TheBookmarkKeysDropOneAtThePlayheadPausedOrPlaying) {
    devices.held->store(false);  // the playhead has to move once it plays again
    named_prompts();
    bookmarks::BookmarksPanel p(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    const auto path = (dir.path / "p.wav").string();
    // The positions of p.wav's bookmarks in rising order, read from the catalogue itself, so a
    // check does not depend on when the panel reloads.
    auto marks_of_p = [&] {
        std::vector<std::int64_t> out;
        for (const auto& b :
             catalogue->catalog_bookmarks_of({zyv::library::source_name("local"), path, 0}))
            out.push_back(b.position_ms);
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto before = marks_of_p();
    ASSERT_EQ(before.size(), 3u);

    // Nothing plays: nothing to mark.
    panel_api::add_bookmark_at_playhead(context, false);
    EXPECT_EQ(catalogue->catalog_bookmarks().size(), 4u);

    // Paused near 12.35 s: the bookmark is at the playhead's whole
    // milliseconds, and the panel lists it.
    player->play_items({item("p.wav")}, 0);
    ASSERT_TRUE(wait_for([&] { return player->is_playing(); }));
    player->toggle_pause();
    ASSERT_TRUE(wait_for([&] { return !player->is_playing(); }));
    // The seek is waited for within a millisecond, and the expected mark is then worked out from
    // the position the player reports: 12.3456 s times 1000, rounded, is 12346. Taking it from the
    // player allows for the small step a seek may be off.
    player->seek_to(12.3456);
    ASSERT_TRUE(wait_for([&] {
        auto np = player->now_playing();
        return np && std::abs(np->position - 12.3456) < 1e-3;
    }));
    const std::size_t rows = p.list_rows().size();
    const std::int64_t paused_ms =
        std::llround(std::max(player->now_playing()->position, 0.0) * 1000);
    panel_api::add_bookmark_at_playhead(context, false);
    auto now = marks_of_p();
    ASSERT_EQ(now.size(), 4u);
    EXPECT_TRUE(std::find(now.begin(), now.end(), paused_ms) != now.end()) << paused_ms;
    ASSERT_TRUE(wait_for([&] { return p.list_rows().size() == rows + 1; }))
        << "the panel shows the new bookmark";
    bool listed = false;
    for (const auto& g : p.groups())
        for (const auto& b : g.bookmarks)
            listed |= b.position_ms == paused_ms && b.name.empty() && !b.color;
    EXPECT_TRUE(listed);

    // The named form opens the prompt at the playhead and writes nothing itself.
    panel_api::add_bookmark_at_playhead(context, true);
    // One prompt was opened, for p.wav at the playhead in seconds, and the count of bookmarks is
    // still four: the writing is left to the prompt.
    ASSERT_EQ(named_prompts().opened.size(), 1u);
    EXPECT_EQ(named_prompts().opened[0].first, path);
    EXPECT_NEAR(named_prompts().opened[0].second, 12.3456, 1e-3);
    EXPECT_EQ(marks_of_p().size(), 4u);

    // Playing: wherever the playhead is when the key lands.
    player->toggle_pause();
    // The playhead has to pass 12.5 first, so that a mark set now cannot fall on the paused one at
    // about 12.35 and the count of five shows a new bookmark.
    ASSERT_TRUE(wait_for([&] {
        auto np = player->now_playing();
        return player->is_playing() && np && np->position > 12.5;
    }));
    panel_api::add_bookmark_at_playhead(context, false);
    now = marks_of_p();
    ASSERT_EQ(now.size(), 5u);
    EXPECT_GT(now.back(), paused_ms);
    EXPECT_LT(now.back(), 60000);
    player->stop();
}

// p.wav holds marks at 10 s (twice) and 45.5 s; t4.wav's mark at 5 s is
// another track's and never a target.
TEST_F(Bookmarks, TheJumpsGoToTheMarkBeforeOrAfterThePlayheadWithASecondsMargin) {
    auto position = [&] { return player->now_playing()->position; };
    // Seeks and waits until the player reports the place to within a millisecond; a jump taken
    // before that would start from the old playhead.
    auto paused_at = [&](double seconds) {
        player->seek_to(seconds);
        return wait_for([&] { return std::abs(position() - seconds) < 1e-3; });
    };
    // Nothing plays: nothing to jump to, and nothing breaks.
    panel_api::step_bookmark(context, true);
    player->play_items({item("p.wav")}, 0);
    ASSERT_TRUE(wait_for([&] { return player->is_playing(); }));
    player->toggle_pause();
    ASSERT_TRUE(wait_for([&] { return !player->is_playing(); }));
    // Each case starts from a paused playhead. At 9.5 the marks at 10 s are half a second ahead,
    // inside the margin of a second, so forward goes on to 45.5. At 46 the mark at 45.5 is half a
    // second behind, so back goes to 10. At 4 and 50 the nearest mark is outside the margin and is
    // taken.
    const struct {
        double from;
        bool forward;
        double to;
    } cases[] = {
        {4.0, true, 10.0},
        {9.5, true, 45.5},  // the marks at 10 s are within the margin
        {50.0, false, 45.5},
        {46.0, false, 10.0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(paused_at(c.from)) << c.from;
        panel_api::step_bookmark(context, c.forward);
        EXPECT_TRUE(wait_for([&] { return std::abs(position() - c.to) < 1e-3; }))
            << c.from << (c.forward ? " forward" : " back") << " -> " << position();
    }
    player->stop();
}

// The session-marker keys: a marker at the playhead (not twice within
// 250 ms), the jumps with their one-second margin, and the clear of the
// playing track's markers only.
TEST_F(Bookmarks, TheCueKeysMarkJumpAndClearThePlayingTrack) {
    // The cues live in this test, so the context gets their address here and loses it again at the
    // end, before they are destroyed.
    services::Cues cues;
    context.cues = &cues;
    auto position = [&] { return player->now_playing()->position; };
    auto paused_at = [&](double seconds) {
        player->seek_to(seconds);
        return wait_for([&] { return std::abs(position() - seconds) < 1e-3; });
    };
    const zyv::library::TrackLocation p{zyv::library::source_name("local"),
                                        (dir.path / "p.wav").string(), 0};
    const zyv::library::TrackLocation other{zyv::library::source_name("local"),
                                            (dir.path / "t4.wav").string(), 0};
    // A marker on another track, put in first, to show that clearing touches the playing track's
    // alone.
    cues.insert_marker(other, 3000);

    panel_api::add_marker_at_playhead(context);  // nothing plays
    EXPECT_FALSE(cues.holds(p));
    player->play_items({item("p.wav")}, 0);
    ASSERT_TRUE(wait_for([&] { return player->is_playing(); }));
    player->toggle_pause();
    ASSERT_TRUE(wait_for([&] { return !player->is_playing(); }));
    // 40.1 lies 100 ms behind 40.0, within the 250 ms that count as the same place, so three
    // presses give two markers.
    for (double at : {20.0, 40.0, 40.1}) {
        ASSERT_TRUE(paused_at(at));
        panel_api::add_marker_at_playhead(context);
    }
    std::vector<std::uint32_t> ms;
    for (const auto& m : cues.markers(p)) ms.push_back(m.position_ms);
    EXPECT_EQ(ms, (std::vector<std::uint32_t>{20000, 40000}));

    const struct {
        double from;
        bool forward;
        double to;
    } cases[] = {{5.0, true, 20.0}, {19.5, true, 40.0}, {50.0, false, 40.0}, {40.5, false, 20.0}};
    // 19.5 is half a second before the marker at 20 and therefore goes on to 40; 40.5 is half a
    // second past 40 and goes back to 20. The other two start outside the margin.
    for (const auto& c : cases) {
        ASSERT_TRUE(paused_at(c.from)) << c.from;
        panel_api::step_marker(context, c.forward);
        EXPECT_TRUE(wait_for([&] { return std::abs(position() - c.to) < 1e-3; }))
            << c.from << (c.forward ? " forward" : " back") << " -> " << position();
    }

    panel_api::clear_playing_markers(context);
    EXPECT_FALSE(cues.holds(p));
    EXPECT_EQ(cues.markers(other).size(), 1u) << "another track's markers stay";
    player->stop();
    context.cues = nullptr;
}

// ---- the views on the offscreen platform

class ListViews : public Bookmarks {
protected:
    // The software renderer has to be chosen before the first window is created; it lets the views
    // be drawn and grabbed without a graphics driver.
    void SetUp() override {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Bookmarks::SetUp();
    }

    // The queue's drop tint (the accent at 26/255) as drawn on its view's
    // ground: the opaque colour of the blend where that ground is opaque.
    static QColor drop_tint(QObject* root) {
        auto* view = test::find_named(root, "queue-view");
        QColor accent = panel_kit::theme_of(view)->accent();
        accent.setAlphaF(26 / 255.0);
        // The expected colour is worked out by the theme itself from the view's own ground, so the
        // tests that compare it do not depend on a fixed colour.
        return panel_kit::theme_of(view)->groundOn(accent, view->property("color").value<QColor>());
    }
    // Loads one view of the panels' QML by name into a window of 640 x 360 and hands over the
    // panel. Each call makes a new engine, so the root of an earlier call must be gone by then;
    // the panel stays with the caller and has to outlive the root. On failure the QML error is
    // reported and null comes back.
    std::unique_ptr<QObject> show(const char* view, QObject* panel) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 640; height: 360
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/)") +
                              view + R"(.qml", {panel: win.thePanel})
                }
            }
        )",
                          QUrl("qrc:/zyv-test/ListViews.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }

    void save(QQuickWindow* window, const char* name) {
        // Under the build folder, wherever the test is run from.
        const auto folder = std::filesystem::path(ZYV_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(
            test::grab_window(window).save(QString::fromStdString((folder / name).string())));
    }

    // A member rather than a local of show(), since the objects it created need their engine for
    // as long as they live.
    std::unique_ptr<QQmlEngine> engine;
};

// Hidden while it has the keyboard, the search box gives it back to the
// list: nothing typed afterwards goes into a field no one sees.
TEST_F(ListViews, TheQueueSearchBoxHiddenWhileTypedInGivesTheKeysBack) {
    auto p = playing_queue(QueueConfig{});
    auto root = show("QueueView", p.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* search = test::find_named(root.get(), "queue-search");
    ASSERT_NE(search, nullptr);
    // The box may start hidden; the test needs it shown and with a height, as it is clicked to
    // take the keyboard.
    if (!search->isVisible()) p->toggle_search_box();
    ASSERT_TRUE(wait_for([&] { return search->isVisible() && search->height() > 0; }));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      search->mapToScene(QPointF(20, search->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return search->hasActiveFocus(); }));
    p->toggle_search_box();
    ASSERT_TRUE(wait_for([&] { return !search->isVisible(); }));
    EXPECT_FALSE(search->hasActiveFocus());
    // The letter goes to whatever has the focus now. If the hidden box still had it, "z" would end
    // up in the search text.
    QTest::keyClick(window, Qt::Key_Z);
    EXPECT_EQ(p->search_text(), "") << "a key typed after the box went reached it";
}

// Off the entry lines a right press opens the panel's own menu, with
// nothing of an earlier entry line's in it.
TEST_F(ListViews, ARightPressOffTheEntryLinesOpensTheQueuesPanelMenu) {
    QueueConfig c;
    c.headers = core::Headers::compact;
    auto p = playing_queue(c);
    auto root = show("QueueView", p.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Five entries and two compact headings make rows 0 to 6, so queue-row6 in place means the
    // list is there to its end.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "queue-row6") != nullptr; }));
    auto* menu = test::find_named<QObject>(root.get(), "queue-menu");
    ASSERT_NE(menu, nullptr);
    auto open_at = [&](QPointF at) {
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at.toPoint());
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at.toPoint());
        return wait_for([&] { return menu->property("opened").toBool(); });
    };
    // An open popup would take the next right press, so it is closed with Escape and waited for.
    // An ASSERT in a lambda leaves the lambda alone.
    auto close = [&] {
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(wait_for([&] { return !menu->property("opened").toBool(); }));
    };
    // An entry line's menu first, so that a stale entry would show below.
    auto* entry = test::find_named(root.get(), "queue-row2");
    ASSERT_TRUE(open_at(entry->mapToScene(QPointF(100, entry->height() / 2))));
    ASSERT_NE(test::find_named(root.get(), "queue-remove"), nullptr);
    close();

    auto* playing = test::find_named(root.get(), "queue-playing");
    auto* heading = test::find_named(root.get(), "queue-heading0");
    auto* last = test::find_named(root.get(), "queue-row6");
    ASSERT_TRUE(playing && heading && last);
    // Each point is in window coordinates; the last lies 20 px under the final line, on ground no
    // line covers. At all three the menu has Clear Queue but no Remove, and menu_entry() is empty:
    // the press has dropped the entry chosen before.
    const struct {
        const char* where;
        QPointF at;
    } places[] = {
        {"the playing line", playing->mapToScene(QPointF(100, playing->height() / 2))},
        {"a heading", heading->mapToScene(QPointF(100, heading->height() / 2))},
        {"below the lines", last->mapToScene(QPointF(100, last->height() + 20))},
    };
    for (const auto& place : places) {
        ASSERT_TRUE(open_at(place.at)) << place.where;
        EXPECT_NE(test::find_named(root.get(), "queue-clear"), nullptr) << place.where;
        EXPECT_EQ(test::find_named(root.get(), "queue-remove"), nullptr) << place.where;
        EXPECT_EQ(p->menu_entry(), std::nullopt) << place.where;
        close();
    }

    // An empty queue offers it too, with Clear Queue disabled.
    player->clear_upcoming();
    // The queue was cleared through the player this time, so the view has to follow a change it
    // did not make.
    ASSERT_TRUE(wait_for([&] { return p->entries().empty(); }));
    auto* message = test::find_named(root.get(), "queue-message");
    ASSERT_TRUE(wait_for([&] { return message->isVisible(); }));
    ASSERT_TRUE(open_at(message->mapToScene(QPointF(message->width() / 2, message->height() / 2))));
    auto* clear = test::find_named(root.get(), "queue-clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->property("enabled").toBool());
}

TEST_F(ListViews, TheQueueDrawsThePlayingLineHeadingsAndEntriesAndTakesClicks) {
    QueueConfig c;
    // Compact headings put X's heading on row 0 and Y's on row 4, so row 2 is Noon and row 6 is
    // Night.
    c.headers = core::Headers::compact;
    c.columns = {"number", "name", "artist", "duration"};
    auto p = playing_queue(c);
    auto root = show("QueueView", p.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "queue-row1") != nullptr; }));
    auto* playing = test::find_named(root.get(), "queue-playing");
    ASSERT_NE(playing, nullptr);
    auto* search = test::find_named(root.get(), "queue-search");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->property("font").value<QFont>().pixelSize(), int(design::app_font_size()));
    EXPECT_TRUE(playing->isVisible());
    EXPECT_NE(test::find_named(root.get(), "queue-heading0"), nullptr);
    EXPECT_NE(test::find_named(root.get(), "queue-heading4"), nullptr);
    auto* row = test::find_named(root.get(), "queue-row2");
    ASSERT_NE(row, nullptr);
    // 30 px is the line height at the font size the test runs with; rows are placed at index times
    // that height, headings included, so row 2 stands at 60.
    EXPECT_DOUBLE_EQ(row->height(), 30.0);
    auto* list = test::find_named(root.get(), "queue-rows");
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(row->y(), 2 * 30.0) << "one pitch places every line";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      row->mapToScene(QPointF(100, row->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return p->selected().size() == 1; }));
    EXPECT_EQ(*p->selected().begin(), id_of(*p, "Noon"));
    EXPECT_FALSE(test::find_named(root.get(), "queue-message")->isVisible());
    save(window, "queue-panel.png");

    // Under the pointer a line shows the hover colour, selected or not.
    auto* next = test::find_named(root.get(), "queue-row3");
    ASSERT_NE(next, nullptr);
    // Row 3 was not touched before, so its colour is the resting one. Hovering it gives the hover
    // colour, which has to differ from that of the selected row 2; moving onto row 2 must then
    // give the very same hover colour.
    const QColor resting = next->property("color").value<QColor>();
    QTest::mouseMove(window, next->mapToScene(QPointF(100, next->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return next->property("color").value<QColor>() != resting; }));
    const QColor hovered = next->property("color").value<QColor>();
    const QColor chosen = row->property("color").value<QColor>();
    ASSERT_NE(chosen, hovered);
    QTest::mouseMove(window, row->mapToScene(QPointF(100, row->height() / 2)).toPoint());
    EXPECT_TRUE(wait_for([&] { return row->property("color").value<QColor>() == hovered; }))
        << "the selected line under the pointer";

    // Dragging Night onto the first entry line moves it behind the playing one.
    auto* night = test::find_named(root.get(), "queue-row6");
    auto* first = test::find_named(root.get(), "queue-row1");
    ASSERT_TRUE(night && first);
    // The drag runs in ten steps with a short pause at each, so the view sees a movement over the
    // lines rather than one jump to the target. The tint is read while the button is still down.
    const QPoint from = night->mapToScene(QPointF(100, 15)).toPoint();
    const QPoint to = first->mapToScene(QPointF(100, 15)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 10, 10);
    const QColor tint = first->property("color").value<QColor>();
    EXPECT_EQ(tint, drop_tint(root.get())) << "the line that would take the drop is tinted";
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    // The whole colour, not its alpha: the hover colour under the resting
    // pointer can share the tint's alpha. A loaded machine may answer the
    // release a turn of the event loop later.
    EXPECT_TRUE(wait_for([&] { return first->property("color").value<QColor>() != tint; }))
        << "and no longer after it";
    // Night is t5.wav; first in the player's queue means right behind the playing entry. The
    // lambda after the check writes out the order and runs just when the check fails.
    ASSERT_TRUE(wait_for([&] {
        return !upcoming_files().empty() && upcoming_files()[0] == "t5.wav";
    })) <<
        [&] {
            std::string s;
            for (auto& f : upcoming_files()) s += f + " ";
            return s;
        }();

    p->clear_listed_entries();
    ASSERT_TRUE(
        wait_for([&] { return test::find_named(root.get(), "queue-message")->isVisible(); }));
    EXPECT_EQ(test::find_named(root.get(), "queue-message")->property("text").toString(),
              "Queue is empty");

    // Escape in the search box gives the keys back to the list.
    p->toggle_search_box();
    ASSERT_TRUE(wait_for([&] { return search->isVisible(); }));
    search->forceActiveFocus();
    ASSERT_TRUE(wait_for([&] { return search->hasActiveFocus(); }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(wait_for([&] {
        auto* view = test::find_named(root.get(), "queue-view");
        return view && view->hasActiveFocus();
    }));
}

// A drag the window takes away (a popup, a lost grab) leaves no tint and
// drops nothing. Lines are found again after every step: a queue refresh
// remakes them.
TEST_F(ListViews, ACancelledQueueDragUntintsItsLineAndDropsNothing) {
    QueueConfig c;
    c.headers = core::Headers::compact;
    c.columns = {"number", "name", "artist", "duration"};
    auto p = playing_queue(c);
    auto root = show("QueueView", p.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "queue-row5") != nullptr; }));
    auto line = [&](const char* name) { return test::find_named(root.get(), name); };
    const auto queued = upcoming_files();
    ASSERT_TRUE(line("queue-row5") && line("queue-row3"));
    // Row 5 is Dusk and row 3 Morning Three, so a drop would have changed the order; the unchanged
    // queue at the end thus means that no drop took place.
    const QPoint start = line("queue-row5")->mapToScene(QPointF(100, 15)).toPoint();
    const QPoint onto = line("queue-row3")->mapToScene(QPointF(100, 15)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, start + (onto - start) * step / 10, 10);
    ASSERT_TRUE(line("queue-row3"));
    const QColor tinted = line("queue-row3")->property("color").value<QColor>();
    ASSERT_EQ(tinted, drop_tint(root.get())) << "the line under the drag is tinted";
    ASSERT_TRUE(window->mouseGrabberItem());
    // The grab is taken from whichever item holds it, so the drag ends without a release. The
    // line's colour is checked at once, with no wait between.
    window->mouseGrabberItem()->ungrabMouse();
    ASSERT_TRUE(line("queue-row3"));
    EXPECT_NE(line("queue-row3")->property("color").value<QColor>(), tinted)
        << "a cancelled drag untints";
    // The button comes up afterwards over the target line, where a drag still alive would have
    // dropped.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onto);
    QCoreApplication::processEvents();
    EXPECT_EQ(upcoming_files(), queued) << "and drops nothing";
}

TEST_F(ListViews, TheBookmarksListDrawsTrackAndBookmarkLines) {
    bookmarks::BookmarksPanel p(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    auto root = show("BookmarksView", &p);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Six rows, 0 to 5, for two tracks and four bookmarks. Row 3 is the first bookmark line under
    // Playing.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "bookmark-row5") != nullptr; }));
    EXPECT_FALSE(test::find_named(root.get(), "bookmarks-empty")->isVisible());
    auto* line = test::find_named(root.get(), "bookmark-row3");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      line->mapToScene(QPointF(100, line->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return p.selected() == std::set<std::size_t>{3}; }));
    save(window, "bookmarks-panel.png");

    // Deleting through the catalogue, not the panel, shows that the view follows the library down
    // to its empty hint.
    for (const auto& b : catalogue->catalog_bookmarks())
        catalogue->catalog_delete_bookmark(b.bookmark.id);
    ASSERT_TRUE(
        wait_for([&] { return test::find_named(root.get(), "bookmarks-empty")->isVisible(); }));
}

// The queue the widget opens in a window of its own is a look at the queue:
// Escape that the list leaves (nothing selected) closes it.
TEST_F(ListViews, TheWidgetsQueueWindowClosesOnEscape) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    dock::install_dock(*engine);
    panel_api::install_panel_windows(*engine);
    // The new window is found by comparing the registered windows before and after. The QPointer
    // turns null when the window is destroyed, so the last wait proves it was deleted, not just
    // hidden.
    const auto before = panel_kit::registered_windows();
    queue_widget::open_queue(context, true, panel_api::kNoWindow);
    QPointer<QQuickWindow> window;
    for (QQuickWindow* w : panel_kit::registered_windows())
        if (std::find(before.begin(), before.end(), w) == before.end()) window = w;
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(wait_for([&] { return test::find_named(window, "queue-view") != nullptr; }));
    // The list needs the keyboard: with nothing selected it leaves Escape unused, and the window
    // gets it.
    test::find_named(window, "queue-view")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(wait_for([&] { return window.isNull(); }));
}

// A bookmarks panel alone in its window has no tab bar or title bar: a
// right press outside its lines (past the last one, on the empty hint) opens
// its own menu, whose Panel Settings opens its settings window; a right
// press on a line still opens that line's menu.
TEST_F(ListViews, ALoneBookmarksPanelOpensItsOwnMenuFromOutsideItsLines) {
    // Here the panel is shown by a real dock view instead of show(), because the point is what a
    // docked panel's menu has when no bar is drawn around it.
    engine = test::make_kit_engine();
    install_panels(*engine);
    dock::install_dock(*engine);
    panel_api::install_panel_windows(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Zyv.Dock
        Window {
            width: 640; height: 360; visible: true
            DockView { anchors.fill: parent }
        })",
                      QUrl("qrc:/zyv-test/LoneBookmarks.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named<dock::DockView>(root.get(), "dock-area");
    ASSERT_TRUE(window && view);
    // The area is tied to the registered window, and the panel sits in a tab group of its own
    // inside a split with one part.
    auto area = dock::DockArea::create("zyv", 1, context, panel_kit::register_window(window));
    auto marks = std::make_shared<bookmarks::BookmarksPanel>(kind("bookmarks"), context,
                                                             bookmarks::bookmarks_config_default());
    area->set_center(dock::DockItem::split(
        dock::Axis::horizontal, {dock::DockItem::tabs({marks}, area)}, {std::nullopt}, area));
    view->set_area(area);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "bookmark-row5") != nullptr; }));
    for (const char* header : {"tab-bar", "title-bar"}) {
        auto* item = test::find_named(root.get(), header);
        EXPECT_TRUE(!item || !item->isVisible()) << "a lone panel shows no " << header;
    }

    auto* menu = test::find_named<QObject>(root.get(), "bookmarks-menu");
    ASSERT_TRUE(menu);
    // Design mode on: where a docked panel's menu offers the tab's entries.
    core::set_design_mode(true);
    struct Restore {
        ~Restore() { core::set_design_mode(false); }
    } restore;
    // The ids of the open menu's entries, separators left out.
    auto ids_shown = [&] {
        // Gives nothing while the menu is hidden, so a non-empty result means an open menu with
        // entries; right_click waits for exactly that.
        std::vector<std::string> out;
        auto* model =
            qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
        if (!model || !menu->property("visible").toBool()) return out;
        for (int i = 0; i < model->rowCount(); ++i) {
            const auto id = model->data(model->index(i), panel_api::MenuModel::IdRole).toString();
            if (!id.isEmpty()) out.push_back(id.toStdString());
        }
        return out;
    };
    auto right_click = [&](QPoint at) {
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        return wait_for([&] { return !ids_shown().empty(); });
    };
    auto close_menu = [&] {
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(wait_for([&] { return !menu->property("visible").toBool(); }));
    };

    // A bookmark line keeps its own menu.
    QQuickItem* line = nullptr;
    // Takes the first row that is not a track line, whichever order the groups come in. Asking for
    // trackLine keeps the test off fixed row numbers.
    for (int r = 0; r <= 5 && !line; ++r) {
        auto* item = test::find_named(root.get(), ("bookmark-row" + std::to_string(r)).c_str());
        if (item && !item->property("trackLine").toBool()) line = item;
    }
    ASSERT_TRUE(line);
    ASSERT_TRUE(right_click(line->mapToScene(QPointF(100, line->height() / 2)).toPoint()));
    EXPECT_EQ(ids_shown().front(), "bookmark-menu-play");
    close_menu();

    struct Case {
        const char* where;
        bool empty;  // every bookmark removed first
    };
    // The empty case has to come second, as the bookmarks it deletes do not come back.
    for (const Case& c : {Case{"past the last line", false}, Case{"on the empty hint", true}}) {
        SCOPED_TRACE(c.where);
        if (c.empty) {
            for (const auto& b : catalogue->catalog_bookmarks())
                catalogue->catalog_delete_bookmark(b.bookmark.id);
            ASSERT_TRUE(wait_for(
                [&] { return test::find_named(root.get(), "bookmarks-empty")->isVisible(); }));
        }
        // The same point serves both cases: near the bottom of the 360 px window, below the six
        // lines, and on the hint's ground once the list is empty.
        ASSERT_TRUE(right_click(QPoint(320, 330)));
        const auto ids = ids_shown();
        ASSERT_GE(ids.size(), 2u);
        EXPECT_EQ(ids[0], "panel-menu-display");
        EXPECT_EQ(ids[1], "library-columns");
        // Its own entries end with the settings; only the group's zoom follows.
        const auto settings = std::find(ids.begin(), ids.end(), "panel-settings");
        ASSERT_NE(settings, ids.end());
        // rfind with position 0 finds the prefix just at the start of the id, so each entry after
        // the settings must begin with dock-zoom-.
        for (auto after = settings + 1; after != ids.end(); ++after)
            EXPECT_EQ(after->rfind("dock-zoom-", 0), 0u) << *after;
        // The open menu's entry: a menu shown before may leave its own
        // behind, hidden, until its deletion.
        std::function<QQuickItem*(QQuickItem*)> shown_entry = [&](QQuickItem* item) {
            if (item->objectName() == "panel-settings" && item->isVisible() && item->width() > 0)
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = shown_entry(child)) return found;
            return static_cast<QQuickItem*>(nullptr);
        };
        QQuickItem* entry = nullptr;
        ASSERT_TRUE(
            wait_for([&] { return (entry = shown_entry(window->contentItem())) != nullptr; }));
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        // Clicking the entry opens the settings window for this panel's id and closes the menu.
        // The window is deleted by hand, so the second round cannot pass on the one the first
        // round opened.
        ASSERT_TRUE(wait_for([&] { return panel_api::panel_settings_window(marks->panel_id()); }));
        EXPECT_FALSE(menu->property("visible").toBool());
        delete panel_api::panel_settings_window(marks->panel_id());
        QCoreApplication::processEvents();
    }
    // area and marks are declared after root and so leave scope before it; the view is emptied
    // first, while everything it shows is still there.
    view->set_area(nullptr);
}

// ---- covers of the queue and bookmarks lines

// The cover cell's picture in a line's cells, if any.
QImage cover_image(const QVariant& cells) {
    // Cells come as maps with an id. A cover cell without a picture and a list without a cover
    // cell both give a null image, so callers check isNull().
    for (const auto& c : cells.toList()) {
        const auto m = c.toMap();
        if (m.value("id").toString() == "cover") return m.value("image").value<QImage>();
    }
    return {};
}

TEST_F(Bookmarks, CoverCellsShowTheThumbnailOnceItArrives) {
    // The rig holds the thumbnail jobs until run_all() is called, which lets the test look at the
    // lines before and after a picture arrives. t1.wav and p.wav have art; the other files have
    // none.
    services::testing::ThumbsRig rig(true, catalogue.get());
    rig.art[(dir.path / "t1.wav").string()] = services::testing::jpeg(0xcc3333);
    rig.art[(dir.path / "p.wav").string()] = services::testing::jpeg(0x33cc33);
    context.thumbs = rig.thumbs.get();

    QueueConfig qc;
    qc.columns = {"cover", "name"};
    qc.headers = core::Headers::expanded;
    auto q = playing_queue(qc);
    QAbstractItemModelTester tester(q->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Finds the list row of an entry by title. Headings are skipped by their kind, so a row found
    // this way has entry cells.
    const auto row_of = [&](const std::string& title) {
        for (std::size_t r = 0; r < q->list_rows().size(); ++r)
            if (q->list_rows()[r].kind == K::entry &&
                q->entries()[q->list_rows()[r].index].title == title)
                return int(r);
        ADD_FAILURE() << title;
        return 0;
    };
    const auto cells = [&](int row) {
        return q->model()->data(q->model()->index(row), queue::QueueRowsModel::CellsRole);
    };
    // Row 1 is the details line of the first run, with a cover role of its own apart from the
    // cells.
    const auto details_cover = [&] {
        return q->model()->data(q->model()->index(1), queue::QueueRowsModel::CoverRole);
    };
    EXPECT_EQ(q->list_rows()[1].kind, K::heading_details);
    // Reading the cells is what asks for the picture, so the first read has to come back without
    // one. The details line and the playing line are asked the same way.
    EXPECT_TRUE(cover_image(cells(row_of("Morning One"))).isNull()) << "asked for, not there yet";
    EXPECT_FALSE(details_cover().isValid());
    EXPECT_TRUE(cover_image(q->playing_cells()).isNull());
    QSignalSpy redrawn(q->model(), &QAbstractItemModel::dataChanged);
    rig.held.run_all();
    ASSERT_TRUE(wait_for([&] { return redrawn.count() > 0; })) << "the arrival redraws the lines";
    EXPECT_FALSE(cover_image(cells(row_of("Morning One"))).isNull());
    EXPECT_TRUE(cover_image(cells(row_of("Noon"))).isNull()) << "a file without art";
    rig.held.run_all();
    EXPECT_TRUE(cover_image(cells(row_of("Noon"))).isNull()) << "known to have none";
    EXPECT_FALSE(cover_image(q->playing_cells()).isNull()) << "the playing line's cover";
    // The details line of the first run pictures its first track.
    EXPECT_FALSE(details_cover().value<QImage>().isNull());

    // Without the column nothing is asked for.
    const auto asked = rig.fetched.size();
    // fetched lists the keys asked for so far. With the cover column off, reading Dusk's cells
    // must not lengthen it.
    q->set_column("cover", false);
    (void)cells(row_of("Dusk"));
    rig.held.run_all();
    EXPECT_EQ(rig.fetched.size(), asked);

    // This panel shares the thumbnail service with the queue, so p.wav's picture is there on the
    // first read, without run_all().
    bookmarks::BookmarksPanel b(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    const auto& rows = b.list_rows();
    int playing_line = -1;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].bookmark && b.groups()[rows[r].group].title == "Playing")
            playing_line = int(r);
    ASSERT_GE(playing_line, 0);
    EXPECT_FALSE(cover_image(b.model()->data(b.model()->index(playing_line),
                                             queue::QueueRowsModel::CellsRole))
                     .isNull())
        << "p.wav's picture is held already";
}

// ---- the history: playing from it, unknown plays, menus and lines

// Plugins as the plugin service offers them: names, and searches answered
// at once or held for the test to answer.
struct FakePlugins {
    services::PluginNames names;
    struct Ask {
        std::string plugin, artist, title;
        std::function<void(base::Result<std::optional<services::ItemKey>>)> done;
    };
    // The searches in the order they were made, each with its callback, so a test can answer them
    // later and out of order.
    std::vector<Ask> asked;
    std::optional<base::Result<std::optional<services::ItemKey>>> answer;  // none: held

    void install() {
        // The hooks capture this object, and one of them hands out its names at the time of
        // asking. The fixtures therefore clear the hooks in TearDown, before their FakePlugins
        // member is destroyed.
        services::PluginHooks h;
        h.running_plugin_names = [this] { return names; };
        h.declares_source = [](std::string_view) { return true; };
        h.plugin_search =
            [this](std::string plugin, std::string artist, std::string title,
                   std::function<void(base::Result<std::optional<services::ItemKey>>)> done) {
                // The search is recorded before it is answered, so asked is complete even if the
                // callback starts something new.
                asked.push_back({plugin, artist, title, done});
                if (answer) done(*answer);
            };
        services::set_plugin_hooks(std::move(h));
    }
};

TEST(HistoryPlayWindow, StartsFiveHundredBeforeTheLineUnlessAnEdgeIsNearer) {
    std::vector<TrackId> ids(3000);
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = TrackId(i + 1);
    const struct {
        std::size_t line;
        TrackId first, last;
        std::size_t position;
    } cases[] = {
        {0, 1, 1000, 0},          // the first line: the window's first
        {1999, 1500, 2499, 500},  // the 2000th: lines 1500 to 2499
        {2999, 2001, 3000, 999},  // the last: the last 1000
        {700, 201, 1200, 500},
    };
    // The window holds 1000 ids. Index 1999 starts at 1999 - 500 = 1499, so it runs from id 1500
    // to 2499 with the line at 500. Index 2999 would start at 2499 but is pulled back to 2000 to
    // fill the window, which puts the line at 999. Index 0 cannot go back and stays at 0.
    for (const auto& c : cases) {
        const auto w = history::play_window_over(ids, c.line);
        ASSERT_EQ(w.ids.size(), 1000u) << c.line;
        EXPECT_EQ(w.ids.front(), c.first) << c.line;
        EXPECT_EQ(w.ids.back(), c.last) << c.line;
        EXPECT_EQ(w.position, c.position) << c.line;
        EXPECT_EQ(w.ids[w.position], ids[c.line]) << c.line;
    }
    // A track heard twice is queued twice but listed once among the distinct.
    const auto w = history::play_window_over({7, 8, 7, 9}, 2);
    // The list is shorter than a window and is taken whole: the second 7 keeps its place and
    // position 2 points at it. A line past the end gives an empty window.
    EXPECT_EQ(w.ids, (std::vector<TrackId>{7, 8, 7, 9}));
    EXPECT_EQ(w.position, 2u);
    EXPECT_EQ(w.distinct, (std::vector<TrackId>{7, 8, 9}));
    EXPECT_TRUE(history::play_window_over({7}, 1).ids.empty()) << "no such line";
}

// The listens the history suites read, oldest first: Morning One, a play
// of "Lost Song" by Zed that the library holds only as an unknown stub,
// Morning Three, Dusk. Returns the stub's id.
TrackId seed_history(services::Library& catalogue, const std::filesystem::path& dir) {
    // Listens are written straight into the store, with times from 1000 to 1003 that fix the
    // order. A store that is missing ends the seeding with 0, after the failure is recorded.
    auto* store = catalogue.store();
    EXPECT_NE(store, nullptr);
    if (!store) return 0;
    auto stub = zyv::library::ensure_stub_track(*store, "Zed", "Lost Song", "Gone");
    EXPECT_TRUE(stub) << stub.error().message;
    // Records a play of a known file by its path and library id; the text fields stay empty. An id
    // not found is reported and passed on as 0.
    const auto listen = [&](const std::string& name, std::int64_t at) {
        const auto path = (dir / name).string();
        const auto id = catalogue.lookup_entry_facts({zyv::library::source_name("local"), path, 0});
        EXPECT_TRUE(id) << name;
        EXPECT_TRUE(
            zyv::library::record_listen(*store, {"", "", "", "", path, id.value_or(0), at}));
    };
    listen("t1.wav", 1000);
    // The unknown play carries its title, artist and album as text and points to the stub, as
    // there is no file to name.
    EXPECT_TRUE(
        zyv::library::record_listen(*store, {"Lost Song", "Zed", "Gone", "", "", *stub, 1001}));
    listen("t3.wav", 1002);
    listen("t4.wav", 1003);
    return stub.value_or(0);
}

class HistoryPlays : public QueueOnPlayer {
protected:
    void SetUp() override {
        QueueOnPlayer::SetUp();
        // Plugins are switched on and no plugin is remembered, so a look-up starts undecided; both
        // are global and put back in TearDown.
        core::set_plugins_enabled(true);
        core::set_unknown_plugin(std::nullopt);
        store = catalogue->store();
        ASSERT_NE(store, nullptr);
        // The recent list shows them newest first: Dusk, Morning Three, Lost
        // Song (unknown), Morning One.
        stub = seed_history(*catalogue, dir.path);
    }
    void TearDown() override {
        services::set_plugin_hooks({});
        core::set_plugins_enabled(false);
        core::set_unknown_plugin(std::nullopt);
        QueueOnPlayer::TearDown();
    }

    TrackId id_of_file(const std::string& name) {
        auto id = catalogue->lookup_entry_facts(
            {zyv::library::source_name("local"), (dir.path / name).string(), 0});
        EXPECT_TRUE(id) << name;
        return id.value_or(0);
    }
    std::unique_ptr<history::HistoryPanel> panel(
        history::HistoryConfig config = history::history_config_default()) {
        // Each history panel made here gets a model tester that stays until the fixture goes, so
        // its whole test runs under it.
        auto h = std::make_unique<history::HistoryPanel>(kind("history"), context, config);
        testers_.push_back(std::make_unique<QAbstractItemModelTester>(
            h->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return h;
    }
    std::string playing_file() {
        auto np = player->now_playing();
        return np ? std::filesystem::path(np->item.path).filename().string() : std::string();
    }

    zyv::library::sqlite::Connection* store = nullptr;
    TrackId stub = 0;
    FakePlugins plugins;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
    static constexpr std::size_t kUnknown = 2;  // the entry of the unknown play
};

// The queue's and the history's lines are 30 px at the panel's text scale
// (the font size, times the panel's own font scale); their album heads' bands
// and art must scale with them or they overrun or leave gaps.
TEST_F(HistoryPlays, AlbumHeadsOfTheQueueAndTheHistoryFollowTheTextScale) {
    (void)playing_queue();
    const struct {
        float font_px;
        std::optional<float> panel_scale;
        double scale;
    } cases[] = {{12, std::nullopt, 0.75},
                 {16, std::nullopt, 1},
                 {20, std::nullopt, 1.25},
                 {16, 1.5f, 1.5},
                 {20, 0.8f, 1}};
    using HK = history::HistoryLine::Kind;
    // The scale is the font size over 16 times the panel's own factor: 12 gives 0.75, 16 with 1.5
    // gives 1.5, and 20 with 0.8 gives 1.25 x 0.8 = 1. The size is global, so it is set at the
    // start of each round and put back to 16 at the end.
    for (const auto& c : cases) {
        design::set_app_font_size(c.font_px);
        QueueConfig qc;
        qc.headers = core::Headers::expanded;
        qc.chrome.theme.font_scale = c.panel_scale;
        QueuePanel q(kind("queue"), context, qc);
        auto hc = history::history_config_default();
        hc.headers = core::Headers::expanded;
        hc.chrome.theme.font_scale = c.panel_scale;
        auto h = panel(hc);
        ASSERT_TRUE(wait_for([&] { return q.entries().size() == 5; }));
        // The first heading and the first details line of each list; the has-value check in front
        // keeps later ones from replacing them.
        std::optional<std::size_t> q_head, q_meta, h_head, h_meta;
        for (std::size_t r = 0; r < q.list_rows().size(); ++r) {
            if (!q_head && q.list_rows()[r].kind == K::heading) q_head = r;
            if (!q_meta && q.list_rows()[r].kind == K::heading_details) q_meta = r;
        }
        for (std::size_t r = 0; r < h->lines().size(); ++r) {
            if (!h_head && h->lines()[r].kind == HK::heading) h_head = r;
            if (!h_meta && h->lines()[r].kind == HK::detail) h_meta = r;
        }
        ASSERT_TRUE(q_head && q_meta && h_head && h_meta);
        // A line is 30 px at scale 1 and the art is two lines high, 60 px, so it spans the heading
        // and the details line. At scale 1.25 that is 37.5 and 75.
        const double line = 30 * c.scale, art = 60 * c.scale;
        const struct {
            const char* who;
            QVariantMap head, meta;
        } lists[] = {{"queue", q.run_row_value(*q_head), q.run_row_value(*q_meta)},
                     {"history", h->run_row_value(*h_head), h->run_row_value(*h_meta)}};
        for (const auto& l : lists) {
            for (const QVariantMap& row : {l.head, l.meta}) {
                EXPECT_NEAR(row["height"].toDouble(), line, 1e-4) << l.who << " " << c.scale;
                EXPECT_NEAR(row["bandHeight"].toDouble(), line, 1e-4) << l.who << " " << c.scale;
                EXPECT_NEAR(row["art"].toMap()["size"].toDouble(), art, 1e-4)
                    << l.who << " " << c.scale;
            }
            // The details line starts one line below the art's top, hence the negative offset: -30
            // at scale 1.
            EXPECT_NEAR(l.meta["art"].toMap()["squareTop"].toDouble(), -line, 1e-4)
                << l.who << ": the meta row draws the art's lower half";
        }
    }
    design::set_app_font_size(16);
    player->stop();
}

TEST_F(HistoryPlays, ALookUpSaysWhatBecameOfIt) {
    using Result = base::Result<std::optional<services::ItemKey>>;
    const services::PluginNames one{{"p1", "Alpha"}};
    const services::PluginNames two{{"p1", "Alpha"}, {"p2", "Beta"}};
    // The six ways a look-up can go, by the plugins on offer, the answer they give (none leaves
    // the search open), and whether the caller has a place for the picker. With two plugins
    // nothing is searched until one is chosen: given a place the picker opens without a status
    // text, without one the status asks for a choice.
    const struct Case {
        const char* what;
        services::PluginNames names;
        std::optional<Result> answer;
        bool anchor;
        std::string status;
        std::size_t searches;
        bool picker;
    } cases[] = {
        {"no plugin can search", {}, std::nullopt, true, i18n::tr("history-no-plugins"), 0, false},
        {"the only plugin finds nothing", one, Result(std::optional<services::ItemKey>()), false,
         i18n::tr("history-not-found", {{"source", "Alpha"}, {"title", "Lost Song"}}), 1, false},
        {"the only plugin fails", one, Result(base::fail("timed out")), true,
         i18n::tr("history-find-failed", {{"source", "Alpha"}, {"reason", "timed out"}}), 1, false},
        {"a search under way", one, std::nullopt, false,
         i18n::tr("history-finding", {{"source", "Alpha"}, {"title", "Lost Song"}}), 1, false},
        {"two plugins, no place for a picker", two, std::nullopt, false,
         i18n::tr("history-pick-plugin"), 0, false},
        {"two plugins: the picker opens", two, std::nullopt, true, "", 0, true},
    };
    // Each case's panel is kept to the end of the test, so none goes away while a search it made
    // is still unanswered.
    std::vector<std::unique_ptr<history::HistoryPanel>> kept;
    for (const auto& c : cases) {
        // The fake is set up again for each case before its panel is made, and the list of
        // searches emptied, so asked[0] is the one of this case.
        plugins.names = c.names;
        plugins.answer = c.answer;
        plugins.asked.clear();
        plugins.install();
        kept.push_back(panel());
        auto& h = kept.back();
        ASSERT_EQ(h->entries()[kUnknown].source, "unknown") << c.what;
        h->play_entry(kUnknown, c.anchor ? std::optional<QPointF>(QPointF(40, 50)) : std::nullopt);
        EXPECT_EQ(h->status().value_or(""), c.status) << c.what;
        ASSERT_EQ(plugins.asked.size(), c.searches) << c.what;
        if (c.searches) {
            EXPECT_EQ(plugins.asked[0].artist, "Zed") << c.what;
            EXPECT_EQ(plugins.asked[0].title, "Lost Song") << c.what;
        }
        EXPECT_EQ(h->picker_shown(), c.picker) << c.what;
        if (c.picker) {
            EXPECT_EQ(h->picker_anchor(), QPointF(40, 50));
        }
        EXPECT_EQ(playing_file(), "") << c.what << ": nothing plays";
    }
}

TEST_F(HistoryPlays, AFoundSongPlaysInTheUnknownLinesPlaceAndTakesItsListens) {
    plugins.names = {{"p1", "Alpha"}};
    // The answer is set beforehand, so the search returns a found file at once: t5.wav, a track
    // the library already holds as Night.
    plugins.answer = base::Result<std::optional<services::ItemKey>>(item("t5.wav"));
    plugins.install();
    auto h = panel();
    h->play_entry(kUnknown);
    EXPECT_FALSE(h->status()) << "a found song clears the status";
    ASSERT_TRUE(wait_for([&] { return playing_file() == "t5.wav"; }));
    EXPECT_EQ(upcoming_files(), (std::vector<std::string>{"t1.wav"}))
        << "the lines below the unknown one follow the found song";
    EXPECT_EQ(player->lookup_plugin(), std::optional<std::string>("p1"));
    // The unknown play's listen moves onto the found track.
    ASSERT_TRUE(wait_for(
        [&] { return h->entries().size() == 4 && h->entries()[kUnknown].source == "local"; }));
    // Still four lines, but the third is local now: the listen has changed its track in the
    // library and the history has read it again.
    EXPECT_EQ(h->entries()[kUnknown].title, "Night");
}

TEST_F(HistoryPlays, OnlyTheLatestLookUpIsApplied) {
    plugins.names = {{"p1", "Alpha"}};
    plugins.install();
    auto h = panel();
    // answer is unset, so both searches stay open. Each play_entry raises the generation; an
    // answer that comes back for an older one no longer matches and is ignored, even though it
    // brings a playable file.
    h->play_entry(kUnknown);
    h->play_entry(kUnknown);
    ASSERT_EQ(plugins.asked.size(), 2u);
    EXPECT_EQ(h->find_generation(), 2u);
    plugins.asked[1].done(std::optional<services::ItemKey>());
    const auto latest =
        i18n::tr("history-not-found", {{"source", "Alpha"}, {"title", "Lost Song"}});
    EXPECT_EQ(h->status(), latest);
    plugins.asked[0].done(item("t5.wav"));
    EXPECT_EQ(h->status(), latest) << "the older answer is dropped";
    EXPECT_EQ(playing_file(), "");
}

TEST_F(HistoryPlays, ADoubleClickPlaysTheListAroundTheLine) {
    auto h = panel();
    ASSERT_EQ(h->entries().size(), 4u);
    // Entry 1 has Dusk above it and the unknown play and Morning One below. The lines below become
    // the queue, two entries; the one above is not among them.
    h->play_entry(1);  // Morning Three
    ASSERT_TRUE(wait_for([&] { return playing_file() == "t3.wav"; }));
    const auto up = upcoming_files();
    ASSERT_EQ(up.size(), 2u) << "the unknown play waits in the queue as a placeholder";
    EXPECT_EQ(up.back(), "t1.wav");
    EXPECT_EQ(player->lookup_plugin(), std::nullopt) << "no plugin is decided";

    // Selecting the unknown line alone hands nothing to the application.
    selection.selection_set({id_of_file("t4.wav")}, 0);
    // A selection from another origin was set just before, so it can be seen to survive this
    // click: the panel leaves the unknown line out of what it publishes.
    h->select_row(kUnknown, false, false);
    EXPECT_EQ(selection.ids(), std::vector<TrackId>{id_of_file("t4.wav")});
    EXPECT_TRUE(h->handle_key("a", true));
    EXPECT_EQ(h->selected().size(), 4u);
    EXPECT_EQ(selection.ids(), (std::vector<TrackId>{id_of_file("t4.wav"), id_of_file("t3.wav"),
                                                     id_of_file("t1.wav")}))
        << "line order, the unknown play left out";
    EXPECT_TRUE(h->handle_key("escape", false));
    EXPECT_TRUE(h->selected().empty());
    EXPECT_TRUE(selection.ids().empty());
    EXPECT_FALSE(h->handle_key("escape", false)) << "nothing left to clear";
}

TEST_F(HistoryPlays, MenusOfAnUnknownLineAKnownLineAndEmptySpace) {
    plugins.names = {{"p1", "Alpha"}, {"p2", "Beta"}};
    plugins.install();
    auto h = panel();
    // The panel's own menu, taken first as a yardstick: the row menus below must end with exactly
    // these ids.
    const auto popup = h->popup_menu({}, panel_api::kNoWindow).ids();

    h->row_menu_pressed(kUnknown);
    auto menu = h->context_menu(panel_api::kNoWindow);
    auto ids = menu.ids();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], "history-play-from");
    EXPECT_EQ(ids[1], "-");
    EXPECT_EQ(std::vector<std::string>(ids.begin() + 2, ids.end()), popup);
    const auto& from = menu.entries()[0].submenu;
    ASSERT_EQ(from.size(), 2u);
    EXPECT_EQ(from[1].label, "Beta");
    from[1].action();  // the row menu's choice is kept for later look-ups
    EXPECT_EQ(core::unknown_plugin(), std::optional<std::string>("p2"));
    ASSERT_EQ(plugins.asked.size(), 1u);
    EXPECT_EQ(plugins.asked[0].plugin, "p2");

    // With two offered and one remembered, a double click asks that one.
    h->play_entry(kUnknown, QPointF(10, 10));
    ASSERT_EQ(plugins.asked.size(), 2u);
    EXPECT_EQ(plugins.asked[1].plugin, "p2");
    EXPECT_FALSE(h->picker_shown());

    // The picker's choice plays this row only.
    core::set_unknown_plugin(std::nullopt);
    // Forgetting the plugin brings the picker back, as two are on offer again. Its choice asks p1
    // but stores nothing, while the row menu's choice before had stored p2.
    h->play_entry(kUnknown, QPointF(10, 10));
    ASSERT_TRUE(h->picker_shown());
    auto picker = h->play_from_menu();
    EXPECT_EQ(picker.ids(), (std::vector<std::string>{"history-play-from", "history-play-from:p1",
                                                      "history-play-from:p2"}));
    EXPECT_FALSE(picker.entries()[0].enabled) << "the label is not a choice";
    picker.entries()[1].action();
    EXPECT_FALSE(h->picker_shown());
    ASSERT_EQ(plugins.asked.size(), 3u);
    EXPECT_EQ(plugins.asked[2].plugin, "p1");
    EXPECT_EQ(core::unknown_plugin(), std::nullopt);

    // A known line: the shared track entries, one separator, the popup menu.
    h->row_menu_pressed(0);
    ids = h->context_menu(panel_api::kNoWindow).ids();
    ASSERT_GT(ids.size(), popup.size() + 1);
    EXPECT_EQ(ids[0], "track-menu-play");
    // Counted from the back: the last popup.size() ids are the panel's menu, so the one in front
    // of them has to be the separator.
    EXPECT_EQ(ids[ids.size() - popup.size() - 1], "-");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "history-play-from"), 0);
    // Empty space: the popup menu without a leading separator.
    h->list_pressed();
    EXPECT_EQ(h->context_menu(panel_api::kNoWindow).ids(), popup);

    // With plugins off the Play From entries say so, and the picker is bare.
    core::set_plugins_enabled(false);
    h->row_menu_pressed(kUnknown);
    menu = h->context_menu(panel_api::kNoWindow);
    ASSERT_EQ(menu.ids()[0], "history-no-plugins");
    EXPECT_FALSE(menu.entries()[0].enabled);
    EXPECT_EQ(h->play_from_menu().ids(), std::vector<std::string>{"history-play-from"});
}

TEST_F(HistoryPlays, LinesShowHoverTextsLiveMarksAgesAndCovers) {
    // A station's plays: one of a song the library holds (Noon by Ann), one not.
    const auto station = add({.source = "radio",
                              .path = "http://radio.test/live",
                              .title = "Radio Test",
                              .artist = "",
                              .extra = "remote_live = 1"});
    // Both plays have the station's id; what tells them apart is the text. Noon by Ann matches
    // t2.wav, so that live play gets a library copy, while Unheard by Nobody has none. Times 1004
    // and 1005 put them on top of the list.
    ASSERT_TRUE(zyv::library::record_listen(
        *store, {"Noon", "Ann", "", "", "http://radio.test/live", station, 1004}));
    ASSERT_TRUE(zyv::library::record_listen(
        *store, {"Unheard", "Nobody", "", "", "http://radio.test/live", station, 1005}));
    services::testing::ThumbsRig rig(true, catalogue.get());
    // Art exists for t3.wav and for the station, not for t2.wav, so Noon's live play has to go on
    // from the library copy to the station.
    rig.art[(dir.path / "t3.wav").string()] = services::testing::jpeg(0x3333cc);
    rig.art["http://radio.test/live"] = services::testing::jpeg(0xcccc33);
    context.thumbs = rig.thumbs.get();
    auto config = history::history_config_default();
    config.columns = {"lastplayed", "duration", "cover", "name", "source"};
    auto h = panel(config);
    ASSERT_EQ(h->entries().size(), 6u);
    // Newest first: Unheard (live), Noon (live), Dusk, Morning Three, Lost Song, Morning One.
    ASSERT_TRUE(h->entries()[0].remote_live);
    EXPECT_EQ(h->entry_tooltip(0), i18n::tr("history-live-plays-station"));
    EXPECT_EQ(h->entry_tooltip(1), i18n::tr("history-live-plays-file"));
    EXPECT_EQ(h->entry_tooltip(2), "");
    EXPECT_EQ(h->entry_tooltip(4), i18n::tr("history-unknown-row"));
    ASSERT_TRUE(h->live_matches()[1]);
    EXPECT_EQ(h->live_matches()[1]->track, id_of_file("t2.wav"));

    // The second argument of entry_cells is the time now. With 1003 + 59 Dusk's play is 59 seconds
    // old, the last second that still counts as just now; at 60 the cell says one minute.
    const auto cell_ids = [&](std::size_t entry) {
        std::vector<std::string> out;
        for (const auto& c : h->entry_cells(entry, 1003 + 59)) out.push_back(c.id);
        return out;
    };
    // Catalogue order whatever the stored order; a live play's missing cover
    // keeps its room blank and its name carries the station mark.
    EXPECT_EQ(cell_ids(2),
              (std::vector<std::string>{"cover", "name", "duration", "source", "lastplayed"}));
    EXPECT_EQ(cell_ids(1), (std::vector<std::string>{"cover-blank", "name", "duration", "source",
                                                     "lastplayed"}));
    for (const auto& c : h->entry_cells(1, 1003 + 59))
        EXPECT_EQ(c.mark, c.id == "name" ? "icons/radio.svg" : "") << c.id;
    for (const auto& c : h->entry_cells(2, 1003 + 59)) EXPECT_EQ(c.mark, "") << c.id;
    const auto age = [&](std::size_t entry, std::int64_t now) {
        for (const auto& c : h->entry_cells(entry, now))
            if (c.id == "lastplayed") return c.text;
        return std::string("?");
    };
    EXPECT_EQ(age(2, 1003 + 59), i18n::tr("ago-just-now"));
    EXPECT_EQ(age(2, 1003 + 60), i18n::tr("ago-minutes", {{"count", std::int64_t(1)}}));
    auto never = history::history_config_default();
    never.view = history::HistoryView::never;
    never.columns = {"lastplayed"};
    auto n = panel(never);
    ASSERT_FALSE(n->entries().empty());
    for (const auto& c : n->entry_cells(0, 5000)) EXPECT_EQ(c.text, "") << "never played";

    // Covers: the library copy is asked first for a live play, the station's
    // own picture when the copy has none; an unknown play asks for nothing.
    for (int r = 0; r < h->model()->rowCount(); ++r)  // as the view draws the lines
        (void)h->model()->data(h->model()->index(r), history::HistoryRowsModel::CellsRole);
    // Runs the fetches the drawing asked for. That Noon's library copy has no art is known just
    // after this, so the station is asked in the next read of the cover and needs a second run.
    rig.held.run_all();
    ASSERT_TRUE(wait_for([&] { return rig.fetched.size() >= 4; }));
    const auto asked = [&](const std::string& key) {
        return std::count(rig.fetched.begin(), rig.fetched.end(), key);
    };
    EXPECT_EQ(asked((dir.path / "t2.wav").string()), 1) << "Noon's library copy";
    (void)h->entry_cover(1);
    rig.held.run_all();
    EXPECT_EQ(asked("http://radio.test/live"), 1) << "then the station, once";
    EXPECT_EQ(h->entry_cover(1).state, services::ThumbLookup::State::Ready);
    for (const auto& key : rig.fetched) EXPECT_EQ(key.find("lost song"), std::string::npos) << key;
    const auto line_of = [&](std::size_t entry) {
        for (std::size_t r = 0; r < h->lines().size(); ++r)
            if (h->lines()[r].entry == entry) return int(r);
        return -1;
    };
    const auto cells =
        h->model()->data(h->model()->index(line_of(3)), history::HistoryRowsModel::CellsRole);
    EXPECT_FALSE(cover_image(cells).isNull()) << "Morning Three's picture in its cover cell";
    for (const auto& c : cells.toList())
        if (c.toMap().value("id") == "source") {
            EXPECT_EQ(c.toMap().value("key").toString(), "local");
        }
}

// The last-played cell keeps its 84 px but grows to show every age the
// locale writes whole, in the font the lines draw with.
TEST_F(HistoryPlays, TheLastPlayedCellFitsEveryAgeInEveryLocale) {
    auto config = history::history_config_default();
    config.columns = {"lastplayed"};
    auto h = panel(config);
    ASSERT_FALSE(h->entries().empty());
    const std::int64_t played = h->entries()[0].last_played_at;
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    bool grew = false;
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        // The ages in seconds cover the units a locale writes: 61 s, 3 and 22 minutes, 2 and 11
        // hours, 2 and 14 days, 29,000,000 s for most of a year, then 2 and 22 years. Different
        // counts matter, as a language may use another plural form for 2 than for 11 or 22.
        for (std::int64_t ago : {0, 61, 180, 1'320, 7'200, 39'600, 172'800, 1'209'600, 29'000'000,
                                 63'072'000, 693'792'000}) {
            const auto cells = h->entry_cells(0, played + ago);
            ASSERT_EQ(cells.size(), 1u);
            EXPECT_GE(cells[0].width, 84);
            EXPECT_GE(cells[0].width,
                      metrics.horizontalAdvance(QString::fromStdString(cells[0].text)))
                << locale.code << ": " << cells[0].text;
            // Set when some text needed more than the base width; without it the loop could pass
            // with texts that all fit into 84 px.
            grew |= cells[0].width > 84;
        }
    }
    EXPECT_TRUE(grew) << "some locale writes ages longer than English";
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(HistoryPlays, NearingTheEndReadsOneMorePageAfterTheFrame) {
    ASSERT_TRUE(store->exec("BEGIN"));
    for (std::int64_t i = 0; i < 1200; ++i)
        ASSERT_TRUE(zyv::library::record_listen(
            *store, {"", "", "", "", "", id_of_file("t5.wav"), 2000 + i}));
    ASSERT_TRUE(store->exec("COMMIT"));
    auto h = panel();
    // With the four seeded plays there are 1204 listens, read in pages of 500: 500, 1000, then the
    // last 204, after which more() is false.
    ASSERT_EQ(h->entries().size(), 500u);
    // reachedEnd() sets loading_more() and leaves the reading for later, so a second call while a
    // page is on its way is absorbed.
    h->reachedEnd();
    h->reachedEnd();  // asked again before the first ask ran
    EXPECT_TRUE(h->loading_more());
    EXPECT_EQ(h->entries().size(), 500u) << "not inside the frame that asked";
    ASSERT_TRUE(wait_for([&] { return !h->loading_more(); }));
    EXPECT_EQ(h->entries().size(), 1000u) << "one page, not two";
    h->reachedEnd();
    ASSERT_TRUE(wait_for([&] { return h->entries().size() == 1204u; }));
    EXPECT_FALSE(h->more());
    h->reachedEnd();
    EXPECT_FALSE(h->loading_more()) << "nothing more to read";
}

TEST_F(HistoryPlays, TheRankedListsAreSearchedInMemory) {
    auto config = history::history_config_default();
    config.view = history::HistoryView::never;
    auto h = panel(config);
    // Titles by way of the lines, so they show what the search leaves; entries() still holds what
    // was loaded.
    const auto titles = [&] {
        std::vector<std::string> out;
        for (const auto& l : h->lines()) out.push_back(h->entries()[l.entry].title);
        return out;
    };
    // t1, t3 and t4 were heard in the seeding, which leaves Noon, Night and Playing.
    ASSERT_EQ(titles(), (std::vector<std::string>{"Noon", "Night", "Playing"}))
        << "album order of the local tracks never heard";
    const auto reloads = h->reloads();
    const auto settled = [&] { return wait_for([&] { return !h->query_owed(); }); };
    query.set_text("pat");  // the shared query, built a moment later
    ASSERT_TRUE(settled());
    EXPECT_EQ(titles(), (std::vector<std::string>{"Playing"}));
    EXPECT_EQ(h->entries().size(), 3u) << "the loaded entries stay";
    query.set_text("nothing like it");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(h->lines().empty());
    EXPECT_EQ(h->qml_empty_text().toStdString(), i18n::tr("picker-no-matches"));
    query.set_text("");
    ASSERT_TRUE(settled());
    EXPECT_EQ(titles().size(), 3u);
    EXPECT_EQ(h->reloads(), reloads) << "no query ran for the search";
    // Playing from a narrowed list queues only what it shows.
    query.set_text("ann");
    ASSERT_TRUE(settled());
    ASSERT_EQ(titles(), (std::vector<std::string>{"Noon"}));
    // lines()[0].entry is an index into the three loaded entries, not into the one line shown, and
    // play_entry takes that index.
    h->play_entry(h->lines()[0].entry);
    ASSERT_TRUE(wait_for([&] { return playing_file() == "t2.wav"; }));
    EXPECT_TRUE(upcoming_files().empty());
}

TEST_F(HistoryPlays, NamesCarryTheirReadingsInTheHistoryQueueAndBookmarks) {
    const auto t1 = (dir.path / "t1.wav").string();
    // The title and its reading are written into the database directly, behind the catalogue's
    // back. The catalogue then has to be told to refresh, and the wait ends when it gives the new
    // sort name.
    ASSERT_TRUE(
        store->exec("UPDATE tracks SET title = '東京の朝', title_sort = 'Tokyo no Asa' "
                    "WHERE path = '" +
                    t1 + "'"));
    catalogue->catalog_refresh_or_defer();
    ASSERT_TRUE(wait_for([&] {
        return std::get<0>(catalogue->catalog_sort_names(id_of_file("t1.wav"))) == "Tokyo no Asa";
    }));
    ASSERT_TRUE(catalogue
                    ->catalog_add_bookmark({zyv::library::source_name("local"), t1, 0}, 1000, "",
                                           std::nullopt)
                    .first);
    // A list without a name cell gives "?", which no expectation uses, so a missing cell can't
    // pass for an empty reading.
    const auto name_reading = [](const std::vector<panel_api::CellLook>& cells) {
        for (const auto& c : cells)
            if (c.id == "name") return c.reading;
        return std::string("?");
    };
    auto h = panel();
    ASSERT_EQ(h->entries().back().title, "東京の朝");
    EXPECT_EQ(name_reading(h->entry_cells(h->entries().size() - 1, 0)), "Tokyo no Asa");
    EXPECT_EQ(name_reading(h->entry_cells(0, 0)), "") << "an ASCII title shows none";

    bookmarks::BookmarksPanel b(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    std::optional<std::size_t> group;
    for (std::size_t g = 0; g < b.groups().size(); ++g)
        if (b.groups()[g].title == "東京の朝") group = g;
    ASSERT_TRUE(group);
    EXPECT_EQ(name_reading(b.track_cells(*group)), "Tokyo no Asa");

    auto q = playing_queue();
    ASSERT_EQ(q->entries()[0].title, "東京の朝");
    EXPECT_EQ(name_reading(q->entry_cells(q->entries()[0])), "Tokyo no Asa");
    // The switch is global and cells are built on request, so the next read leaves the reading
    // out. It is put back for the tests that follow.
    core::set_show_readings(false);
    EXPECT_EQ(name_reading(q->entry_cells(q->entries()[0])), "") << "readings switched off";
    core::set_show_readings(true);
}

// The queue's playing line is built like its entry lines: the name in the
// accent, as every list draws its current track, and the readings with it.
TEST_F(HistoryPlays, TheQueuesPlayingLineDrawsItsNameInTheAccentWithItsReadings) {
    const auto p = (dir.path / "p.wav").string();
    // Title and artist both get a reading, the sort name, since the playing line is checked for
    // both cells.
    ASSERT_TRUE(store->exec(
        "UPDATE tracks SET title = '青い空', title_sort = 'Aoi Sora', artist = '山田花子', "
        "artist_sort = 'Yamada Hanako' WHERE path = '" +
        p + "'"));
    catalogue->catalog_refresh_or_defer();
    ASSERT_TRUE(wait_for([&] {
        return std::get<0>(catalogue->catalog_sort_names(id_of_file("p.wav"))) == "Aoi Sora";
    }));
    auto q = playing_queue();
    ASSERT_EQ(q->now_playing_row()->title, "青い空");
    // Looks a cell up by id as the view gets it, in a map. A missing cell is a failure and gives
    // an empty map, so the checks on it fail plainly too.
    const auto cell = [](const QVariantList& cells, const char* id) {
        for (const auto& c : cells)
            if (c.toMap().value("id").toString() == QLatin1String(id)) return c.toMap();
        ADD_FAILURE() << "no " << id << " cell";
        return QVariantMap();
    };
    // Read as a property, the way QML reaches it, not through a C++ call. Colours are given by
    // name here, so accent and text differ whatever the theme.
    const auto playing = q->property("playingCells").toList();
    EXPECT_EQ(cell(playing, "name").value("color").toString(), "accent");
    EXPECT_EQ(cell(playing, "name").value("reading").toString(), "Aoi Sora");
    EXPECT_EQ(cell(playing, "artist").value("reading").toString(), "Yamada Hanako");
    EXPECT_EQ(cell(playing, "artist").value("color").toString(), "text_secondary");
    // The entry lines after it are not the playing one.
    const auto entry =
        q->model()->data(q->model()->index(0), queue::QueueRowsModel::CellsRole).toList();
    EXPECT_EQ(cell(entry, "name").value("color").toString(), "text");
}

// Readings switched while the lists are open show at once: each list draws
// its lines again, and the library table places its rows again, where they
// kept the old cells until something else rebuilt them.
TEST_F(HistoryPlays, OpenListsRedrawTheirLinesWhenReadingsAreSwitched) {
    const auto t1 = (dir.path / "t1.wav").string();
    ASSERT_TRUE(
        store->exec("UPDATE tracks SET title = '東京の朝', title_sort = 'Tokyo no Asa' "
                    "WHERE path = '" +
                    t1 + "'"));
    catalogue->catalog_refresh_or_defer();
    ASSERT_TRUE(wait_for([&] {
        return std::get<0>(catalogue->catalog_sort_names(id_of_file("t1.wav"))) == "Tokyo no Asa";
    }));
    ASSERT_TRUE(catalogue
                    ->catalog_add_bookmark({zyv::library::source_name("local"), t1, 0}, 1000, "",
                                           std::nullopt)
                    .first);
    auto q = playing_queue();
    auto h = panel();
    bookmarks::BookmarksPanel b(kind("bookmarks"), context, bookmarks::bookmarks_config_default());
    // One description for the three list models; the library table has no place in it, as its
    // cells come from slots and not from a model.
    struct Open {
        const char* what;
        QAbstractItemModel* model;
        int cells_role;
    };
    const Open lists[] = {
        {"queue", q->model(), queue::QueueRowsModel::CellsRole},
        {"history", h->model(), history::HistoryRowsModel::CellsRole},
        {"bookmarks", b.model(), queue::QueueRowsModel::CellsRole},
    };
    // Whether a line of the list shows the title's reading, as the view reads it.
    const auto shown = [](const Open& list) {
        for (int r = 0; r < list.model->rowCount(); ++r)
            for (const auto& c :
                 list.model->data(list.model->index(r, 0), list.cells_role).toList())
                if (c.toMap().value("reading").toString() == "Tokyo no Asa") return true;
        return false;
    };
    for (const auto& list : lists) EXPECT_TRUE(shown(list)) << list.what;
    library::LibraryPanel table(kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return table.table().projection != nullptr; }));
    // The table places cells just for the part in view, so it is given a height of 1000 before its
    // slots are read.
    table.setViewport(0, 1000);
    const auto table_shows = [&] {
        for (const auto& slot : table.qml_slots())
            for (const auto& c : slot.toMap().value("cells").toList())
                if (c.toMap().value("text").toString() == "東京の朝 (Tokyo no Asa)") return true;
        return false;
    };
    EXPECT_TRUE(table_shows()) << "library";
    core::AppHooks hooks;
    hooks.refresh_windows = &panel_kit::refresh_appearance;  // as the program installs it
    // The refresh hook is installed for this test alone and emptied again at the end, so that
    // later tests switch settings without it.
    core::set_app_hooks(hooks);
    // Off first, then on, so both directions are seen and the setting ends as it began. The spies
    // are made anew in each round, so each count starts at 0.
    for (bool on : {false, true}) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto& list : lists)
            spies.push_back(
                std::make_unique<QSignalSpy>(list.model, &QAbstractItemModel::dataChanged));
        core::set_show_readings(on);
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            SCOPED_TRACE(std::string(lists[i].what) + (on ? ", on" : ", off"));
            EXPECT_GT(spies[i]->count(), 0) << "the lines are drawn again";
            EXPECT_EQ(shown(lists[i]), on);
        }
        EXPECT_EQ(table_shows(), on) << "library" << (on ? ", on" : ", off");
    }
    core::set_app_hooks({});
}

TEST_F(HistoryPlays, TheSelectionSourceFollowsOtherPanelsOnly) {
    selection.selection_set({id_of_file("t3.wav")}, 0);
    auto config = history::history_config_default();
    auto h = panel(config);
    EXPECT_EQ(h->selection_ids(), std::vector<TrackId>{id_of_file("t3.wav")})
        << "copied at construction whatever the source";
    EXPECT_EQ(h->entries().size(), 4u) << "the shared query rules";
    h->set_query_source(core::QuerySource::selection);
    ASSERT_EQ(h->entries().size(), 1u);
    EXPECT_EQ(h->entries()[0].title, "Morning Three");
    selection.selection_set({id_of_file("t1.wav"), id_of_file("t4.wav")}, 0);  // another panel
    ASSERT_EQ(h->entries().size(), 2u);
    EXPECT_EQ(h->entries()[0].title, "Dusk");
    const auto reloads = h->reloads();
    // Row 1 is Morning One, played before Dusk. Selecting it publishes t1 under this panel's own
    // id, and the list keeps its two lines; without that distinction a click would cut the list
    // down to the clicked line.
    h->select_row(1, false, false);  // this panel's own selection
    EXPECT_EQ(selection.ids(), std::vector<TrackId>{id_of_file("t1.wav")});
    EXPECT_EQ(h->reloads(), reloads) << "its own selection does not refilter it";
    EXPECT_EQ(h->entries().size(), 2u);
}

TEST_F(HistoryPlays, ALivePlayOfASongTheLibraryHoldsPlaysTheLibraryCopy) {
    const auto station = add({.source = "radio",
                              .path = "http://radio.test/live",
                              .title = "Radio Test",
                              .extra = "remote_live = 1"});
    ASSERT_TRUE(zyv::library::record_listen(
        *store, {"Unheard", "Nobody", "", "", "http://radio.test/live", station, 1004}));
    ASSERT_TRUE(zyv::library::record_listen(
        *store, {"Noon", "Ann", "", "", "http://radio.test/live", station, 1005}));
    auto h = panel();
    ASSERT_EQ(h->entries().size(), 6u);
    ASSERT_TRUE(h->entries()[0].remote_live);
    // Two live plays of one station, two results: ids[0] becomes t2.wav by title and artist,
    // ids[1] stays the station's own id.
    const auto window = h->play_window(0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ids[0], id_of_file("t2.wav")) << "Noon heard on the station";
    EXPECT_EQ(window->ids[1], station) << "a song the library lacks stays the station's";
    h->play_entry(0);
    ASSERT_TRUE(wait_for([&] { return playing_file() == "t2.wav"; }));
    const auto up = upcoming_files();
    ASSERT_FALSE(up.empty());
    // upcoming_files() takes the last part of the path, so the station's address shows as "live".
    EXPECT_EQ(up[0], "live") << "then the station for the song the library lacks";
}

// A tab group that only records what is added to it.
class RecordingHost final : public panel_api::TabHost {
public:
    // Keeps a share in each added panel, so the twin outlives the menu action that made it and can
    // be examined.
    void add_panel(std::shared_ptr<panel_api::PanelView> p, bool) override {
        added.push_back(std::move(p));
    }
    void remove_panel(const panel_api::PanelView&) override {}
    bool is_visible() const override { return true; }
    std::vector<std::shared_ptr<panel_api::PanelView>> added;
};

TEST_F(HistoryPlays, DockedPanelsEndTheirMenusWithDuplicatePopOutAndClose) {
    auto host = std::make_shared<RecordingHost>();
    // The fields set here are moved away from their defaults, so a duplicate built with defaults
    // would differ.
    auto config = history::history_config_default();
    config.view = history::HistoryView::never;
    config.never_sort = history::NeverSort::added;
    config.never_desc = true;
    config.columns.push_back("year");
    auto h = std::make_shared<history::HistoryPanel>(kind("history"), context, config);
    auto q = std::make_shared<QueuePanel>(kind("queue"), context, queue::queue_config_default());
    // The last three ids, or fewer if the menu is shorter; the minimum keeps the start from
    // falling before the beginning.
    const auto tail = [](const panel_api::Menu& m) {
        const auto ids = m.ids();
        return std::vector<std::string>(ids.end() - std::min<std::ptrdiff_t>(3, ids.size()),
                                        ids.end());
    };
    const std::vector<std::string> window_entries{"panel-duplicate", "panel-pop-out",
                                                  "panel-close"};
    core::set_design_mode(true);
    // Duplicate, Pop Out and Close need both conditions, a host and design mode; the test takes
    // each away in turn.
    EXPECT_NE(tail(panel_api::panel_menu(h, {}, panel_api::kNoWindow)), window_entries)
        << "not docked";
    h->on_added_to(host);
    q->on_added_to(host);
    const auto menu = panel_api::panel_menu(h, {}, panel_api::kNoWindow);
    EXPECT_EQ(tail(menu), window_entries);
    EXPECT_EQ(tail(panel_api::panel_menu(q, {}, panel_api::kNoWindow)), window_entries);
    ASSERT_TRUE(panel_api::activate(*menu.find("panel-duplicate")));
    ASSERT_EQ(host->added.size(), 1u);
    auto twin = std::dynamic_pointer_cast<history::HistoryPanel>(host->added[0]);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->config(), h->config()) << "view, sort, direction and columns copied";
    core::set_design_mode(false);
    EXPECT_NE(tail(panel_api::panel_menu(h, {}, panel_api::kNoWindow)), window_entries)
        << "outside design mode";
}

// A list panel restored from a layout whose stored options no longer read
// is built with its defaults, and says so as every other kind does.
TEST_F(HistoryPlays, ListPanelsWithUnreadableStoredOptionsStartFromTheirDefaults) {
    auto area = dock::DockArea::create("zyv", 1, context);
    // Each factory goes with the type name its log line must contain; the name is written out
    // because it is part of the text.
    const std::pair<dock::PanelFactory, const char*> kinds[] = {
        {library_panel_factory(), "zyv_panels::library::columns::LibraryConfig"},
        {filter_panel_factory(), "zyv_panels::filter::FilterConfig"},
        {search_panel_factory(), "zyv_panels::search::SearchConfig"},
        {playlists_panel_factory(), "zyv_panels::playlists::PlaylistsConfig"},
        {history_panel_factory(), "zyv_panels::history::HistoryConfig"},
    };
    for (const auto& [factory, type] : kinds) {
        SCOPED_TRACE(type);
        panel_api::testing::LogLines log{std::string(panel_api::kPanelTarget)};
        // Cuts the name after the last colon: HistoryConfig from the history's full type name.
        const std::string short_name = std::string(type).substr(std::string(type).rfind(':') + 1);
        // An array where an object belongs, so no field can be read.
        const core::dock::PanelInfo info = core::dock::PanelPayload{core::Json::parse("[]")};
        // The factory must return a panel all the same, without a custom title, and log exactly
        // one warning.
        auto built = factory(area, core::dock::PanelState{}, info);
        ASSERT_TRUE(built);
        EXPECT_FALSE(built->custom_title());
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{"WARN panel config: " + std::string(type) +
                                           " did not decode, using defaults: invalid type: "
                                           "sequence, expected struct " +
                                           short_name});
    }
}

class HistoryViews : public ListViews {
protected:
    // Adds the listens and two plugins to the views' fixture. plugins.answer stays unset, so
    // searches wait until a test answers them.
    void SetUp() override {
        ListViews::SetUp();
        core::set_plugins_enabled(true);
        core::set_unknown_plugin(std::nullopt);
        seed_history(*catalogue, dir.path);
        plugins.names = {{"p1", "Alpha"}, {"p2", "Beta"}};
        plugins.install();
    }
    void TearDown() override {
        services::set_plugin_hooks({});
        core::set_plugins_enabled(false);
        ListViews::TearDown();
    }
    FakePlugins plugins;
};

TEST_F(HistoryViews, AnUnknownLineOpensTheSourcePickerAndTheHeaderTellsTheLookUp) {
    auto config = history::history_config_default();
    config.columns = {"cover", "name", "artist", "lastplayed"};
    history::HistoryPanel h(kind("history"), context, config);
    auto root = show("HistoryPanel", &h);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Four listens give rows 0 to 3; row 2 is the unknown play.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "history-row3"); }));
    auto* unknown = test::find_named(root.get(), "history-row2");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->property("tooltip").toString().toStdString(),
              i18n::tr("history-unknown-row"));
    EXPECT_EQ(unknown->property("tooltip").toString(),
              "Not in your library; double-click to play it from a plugin");
    EXPECT_EQ(test::find_named(root.get(), "history-row0")->property("tooltip").toString(), "");
    EXPECT_NE(test::find_named(unknown, "cell-cover"), nullptr);
    auto* overlay = test::find_named(root.get(), "unknown-play-overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());

    const QPoint at = unknown->mapToScene(QPointF(120, unknown->height() / 2)).toPoint();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(wait_for([&] { return overlay->isVisible(); })) << "two sources, none chosen";
    auto* popover = test::find_named(root.get(), "unknown-play-popover");
    ASSERT_NE(popover, nullptr);
    EXPECT_NEAR(popover->x(), at.x(), 1) << "opened where the line was clicked";
    auto* beta = test::find_named(root.get(), "history-play-from:p2");
    // The picker's entries may come a moment after it opens, so the choice is looked up again
    // until it is there.
    ASSERT_TRUE(wait_for([&] {
        beta = test::find_named(root.get(), "history-play-from:p2");
        return beta != nullptr;
    }));
    EXPECT_NE(test::find_named(root.get(), "history-play-from:p1"), nullptr);
    save(window, "history-play-from.png");

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      beta->mapToScene(QPointF(20, beta->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return plugins.asked.size() == 1; }));
    EXPECT_EQ(plugins.asked[0].plugin, "p2");
    EXPECT_FALSE(h.picker_shown());
    auto* status = test::find_named(root.get(), "history-status");
    ASSERT_TRUE(wait_for([&] { return status->isVisible(); }));
    EXPECT_EQ(status->property("text").toString(), "Searching Beta for Lost Song...");
    save(window, "history-finding.png");
    // The open search is answered with no match, and the header's text changes from searching to
    // the result.
    plugins.asked[0].done(std::optional<services::ItemKey>());
    ASSERT_TRUE(wait_for(
        [&] { return status->property("text").toString() == "Beta has no match for Lost Song"; }));

    // A right click on the unknown line opens its menu with Play From first.
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at);
    ASSERT_TRUE(wait_for([&] {
        auto* menu = test::find_named<QObject>(root.get(), "history-menu");
        return menu && menu->property("opened").toBool();
    }));
    EXPECT_EQ(h.menu_entry(), std::optional<std::size_t>(2));
    EXPECT_NE(test::find_named(root.get(), "history-play-from"), nullptr);
    save(window, "history-row-menu.png");
    QTest::keyClick(window, Qt::Key_Escape);

    // The header's chips switch the view; the search box shows when asked for.
    auto* chips = test::find_named(root.get(), "history-view-chips");
    ASSERT_NE(chips, nullptr);
    auto* never = test::find_named(chips, "segment-2");
    ASSERT_NE(never, nullptr);
    QTest::mouseClick(
        window, Qt::LeftButton, Qt::NoModifier,
        never->mapToScene(QPointF(never->width() / 2, never->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return h.config().view == history::HistoryView::never; }));
    auto* search = test::find_named(root.get(), "history-search");
    ASSERT_NE(search, nullptr);
    // The box writes in the text size of every other field, not the toolkit's.
    EXPECT_EQ(search->property("font").value<QFont>().pixelSize(), int(design::app_font_size()));
    EXPECT_FALSE(search->isVisible());
    h.toggle_search_box();
    ASSERT_TRUE(wait_for([&] { return search->isVisible(); }));
    save(window, "history-never-search.png");

    // Hidden while it has the keyboard, the box gives it back to the panel:
    // nothing typed afterwards goes into a field no one sees.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      search->mapToScene(QPointF(20, search->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return search->hasActiveFocus(); }));
    h.toggle_search_box();
    ASSERT_TRUE(wait_for([&] { return !search->isVisible(); }));
    EXPECT_FALSE(search->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Z);
    QTest::keyClick(window, Qt::Key_Z);
    EXPECT_EQ(h.qml_search_text(), "") << "keys typed after the box went reached it";
}

// A history panel 300 px wide in Russian: the view chips wrap instead of
// running past the panel, and each line keeps room for its name and artist,
// leaving out trailing cells that do not fit.
// A double click plays its line; its second press selects nothing, so a
// Ctrl+double-click keeps the line its first press added to the selection.
TEST_F(HistoryViews, ACtrlDoubleClickPlaysTheLineAndKeepsItSelected) {
    // The history first, while nothing has played: a listen counted later
    // reloads the history and the bookmarks, which starts a new selection.
    // The queue last, as making it starts the player.
    history::HistoryPanel history(kind("history"), context, history::history_config_default());
    bookmarks::BookmarksPanel marks(kind("bookmarks"), context,
                                    bookmarks::bookmarks_config_default());
    // Declared out here since the queue panel must outlive the view shown in the round that fills
    // it.
    std::unique_ptr<QueuePanel> queue;
    struct Case {
        const char* view;
        std::function<QObject*()> panel;
        const char* first;
        const char* second;
        std::function<std::size_t()> selected;
    };
    // The panel functions are called round by round: the queue's starts p.wav and waits for its
    // four entries when its turn has come, not while the table is built.
    const Case cases[] = {
        {"HistoryPanel", [&] { return &history; }, "history-row0", "history-row1",
         [&] { return history.selected().size(); }},
        {"BookmarksView", [&] { return &marks; }, "bookmark-row1", "bookmark-row3",
         [&] { return marks.selected().size(); }},
        {"QueueView",
         [&] {
             std::vector<services::ItemKey> items;
             for (const char* f : {"p.wav", "t1.wav", "t2.wav", "t3.wav", "t4.wav"})
                 items.push_back(item(f));
             player->play_items(items, 0);
             queue = std::make_unique<QueuePanel>(kind("queue"), context, QueueConfig{});
             EXPECT_TRUE(wait_for([&] { return queue->entries().size() >= 4; }))
                 << queue->entries().size();
             return queue.get();
         },
         "queue-row2", "queue-row3", [&] { return queue->selected().size(); }},
    };
    const auto playing = [&] {
        const auto np = player->now_playing();
        return np ? np->item.path : std::string();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        auto root = show(c.view, c.panel());
        ASSERT_TRUE(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), c.second) != nullptr; }));
        const auto centre = [&](const char* name) {
            auto* line = test::find_named(root.get(), name);
            return line->mapToScene(QPointF(100, line->height() / 2)).toPoint();
        };
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(c.first));
        ASSERT_EQ(c.selected(), 1u);
        // What plays before the double click; in the queue that is p.wav, so a change, not just
        // any playing track, is asked for.
        const std::string before = playing();
        QTest::mouseDClick(window, Qt::LeftButton, Qt::ControlModifier, centre(c.second));
        EXPECT_EQ(c.selected(), 2u) << "both lines stay selected";
        EXPECT_TRUE(wait_for([&] { return !playing().empty() && playing() != before; }))
            << "the double click plays";
        // The first two rounds end with the player stopped, so the next one starts from silence.
        // The queue is the last and needs no stop.
        if (c.view != std::string("QueueView")) {
            player->stop();
            ASSERT_TRUE(wait_for([&] { return !player->now_playing(); }));
        }
    }
}

// A line scrolled up out of the list's body is not drawn over the header
// beside the view chips.
TEST_F(HistoryViews, LinesScrolledAboveTheListDoNotShowThroughTheHeader) {
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    auto root = show("HistoryPanel", &h);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "history-row1"); }));
    h.select_row(0, false, false);  // tinted across the whole line
    auto* header = test::find_named(root.get(), "history-header");
    auto* list = test::find_named(root.get(), "history-rows");
    ASSERT_TRUE(header && list);
    const qreal top = list->mapToScene({0, 0}).y();
    ASSERT_GE(top, header->height());
    // Beside the chips, in the header's band.
    const QPoint beside(window->width() - 12, int(header->height() / 2));
    // The colour there before scrolling, at a spot 12 px from the right edge, beside the chips.
    const QColor before = test::grab_window(window).pixelColor(beside);
    // Scrolls so far that row 0 starts 2 px above the middle of the header: top - contentY =
    // height / 2 - 2. The sample point at half the height then lies on that line, and the two
    // checks below make sure of it.
    list->setProperty("contentY", top - header->height() / 2 + 2);
    auto* line = test::find_named(root.get(), "history-row0");
    ASSERT_TRUE(line);
    ASSERT_LT(line->mapToScene({0, 0}).y(), beside.y());
    ASSERT_GT(line->mapToScene({0, line->height()}).y(), beside.y()) << "the line is behind it";
    EXPECT_EQ(test::grab_window(window).pixelColor(beside).name(QColor::HexArgb),
              before.name(QColor::HexArgb));
}

// The header: 4 px above and below the chips, wrapped or not, and its 1 px
// border under that padding, not inside it.
TEST_F(HistoryViews, TheHeaderPadsTheChipsAboveAndBelowTheBorder) {
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    auto root = show("HistoryPanel", &h);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* header = test::find_named(root.get(), "history-header");
    auto* chips = test::find_named(root.get(), "history-view-chips");
    auto* border = test::find_named(root.get(), "history-header-border");
    ASSERT_TRUE(header && chips && border);
    qreal one_row = 0;
    // 800 px first, for the height of the chips on one row; at 120 the chips have to grow beyond
    // it, which tells that they have wrapped.
    for (int width : {800, 120}) {
        window->setWidth(width);
        // At 120 px the chips wrap onto more rows, in a layout pass of their own.
        ASSERT_TRUE(wait_for([&] {
            return header->width() == width && (width == 800 || chips->height() > one_row);
        }));
        if (width == 800) one_row = chips->height();
        // Both boxes are mapped into the header's own coordinates, so the gaps can be read off
        // directly: 4 above the chips, 4 below, then the 1 px border down to the header's edge.
        const QRectF c =
            chips->mapRectToItem(header, QRectF(0, 0, chips->width(), chips->height()));
        const QRectF b =
            border->mapRectToItem(header, QRectF(0, 0, border->width(), border->height()));
        EXPECT_EQ(c.top(), 4) << width;
        EXPECT_EQ(b.top() - c.bottom(), 4) << width;
        EXPECT_EQ(b.height(), 1) << width;
        EXPECT_EQ(b.bottom(), header->height()) << width;
    }
}

TEST_F(HistoryViews, ANarrowPanelWrapsItsChipsAndKeepsTheNames) {
    i18n::select_locale(std::string("ru"));
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    auto root = show("HistoryPanel", &h);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->setWidth(300);
    auto* line = test::find_named(root.get(), "history-row0");
    ASSERT_TRUE(wait_for([&] {
        line = test::find_named(root.get(), "history-row0");
        return line && line->width() == 300;
    }));
    auto* chips = test::find_named(root.get(), "history-view-chips");
    ASSERT_NE(chips, nullptr);
    // The chips wrap in a layout pass of their own, after the line has its width.
    const auto right_of = [&](int i) {
        auto* segment = test::find_named(chips, "segment-" + QString::number(i));
        // A segment not yet made counts as lying far to the right, so the wait goes on instead of
        // passing without it.
        return segment ? segment->mapRectToScene(QRectF(0, 0, segment->width(), 1)).right() : 1e9;
    };
    EXPECT_TRUE(wait_for([&] {
        return right_of(0) <= 300 && right_of(1) <= 300 && right_of(2) <= 300;
    })) << "the segments end at "
        << right_of(0) << ", " << right_of(1) << ", " << right_of(2) << " in a 300 px panel";
    for (int i = 0; i < 3; ++i) {
        auto* segment = test::find_named(chips, "segment-" + QString::number(i));
        ASSERT_NE(segment, nullptr);
        auto* label = test::find_named(segment, "segment-label");
        // The label's implicit width is what its text needs; within the segment's width nothing is
        // cut off.
        EXPECT_LE(label->property("implicitWidth").toReal(), segment->width()) << i;
    }
    auto* header = test::find_named(root.get(), "history-header");
    // 8 is the padding of 4 px above and 4 px below.
    EXPECT_GE(header->height(), chips->height() + 8) << "the header grows with the chips";
    auto* name = test::find_named(line, "cell-name");
    auto* artist = test::find_named(line, "cell-artist");
    ASSERT_TRUE(name && artist);
    ASSERT_TRUE(wait_for([&] { return name->width() >= 48 && artist->width() >= 48; }))
        << name->width() << " " << artist->width();
    auto* cells = name->parentItem();
    // Each visible cell must end 8 px short of the panel's edge; half a pixel is allowed for
    // rounding. Hidden cells are the ones left out and are not measured.
    for (auto* cell : cells->childItems()) {
        if (!cell->isVisible()) continue;
        EXPECT_LE(cell->mapRectToScene(QRectF(0, 0, cell->width(), 1)).right(), 300 - 8 + 0.5)
            << cell->objectName().toStdString();
    }
    EXPECT_FALSE(test::find_named(line, "cell-favourite")->isVisible()) << "the last cell gave way";
    save(window, "history-narrow.png");
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(HistoryViews, ExpandedRunsDrawTheSharedAlbumHeadsWithTheRunsCover) {
    services::testing::ThumbsRig rig(true, catalogue.get());
    rig.art[(dir.path / "t4.wav").string()] = services::testing::jpeg(0xcc6633);
    context.thumbs = rig.thumbs.get();
    auto config = history::history_config_default();
    config.headers = core::Headers::expanded;
    history::HistoryPanel h(kind("history"), context, config);
    // Morning Three and Morning One are both from album X, but the unknown play between them keeps
    // them in runs of their own: 4 x (2 + 1) = 12 lines.
    ASSERT_EQ(h.lines().size(), 12u) << "four runs of one play, each with two heading lines";
    auto root = show("HistoryPanel", &h);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "album-meta-1") != nullptr; }));
    EXPECT_NE(test::find_named(root.get(), "album-head-0"), nullptr);
    // The jobs are run once the view has drawn the lines and so asked for the cover; run earlier
    // they would find nothing to do.
    rig.held.run_all();
    auto* thumb = test::find_named(root.get(), "album-meta-1-thumb");
    ASSERT_NE(thumb, nullptr);
    ASSERT_TRUE(wait_for([&] { return !thumb->property("empty").toBool(); }))
        << "Dusk's run shows its cover once it arrives";
    save(window, "history-runs.png");
}
}  // namespace
}  // namespace zyv::panels
