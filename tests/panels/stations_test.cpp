// The stations panel without QML: what a row shows, the selection rules as
// tables, and the panel over a library.db of stations: listing order and
// ids, keys, selection shared with other views, removal and import through
// the panel's jobs (answers older than the newest request dropped), and the
// row menu's targets.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "core/store/live_settings.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "panel_api/library_rig.h"
#include "panels/catalogue_for_player.h"
#include "panels/common/stream_refused.h"
#include "panels/stations/station_rows.h"
#include "panels/stations/stations_panel.h"
#include "playback/audio_fixtures.h"
#include "playback/streams/station.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels::stations {
namespace {

using panel_api::testing::wait_for;

Station station(std::string url, std::string title, std::string genre = "", std::string codec = "",
                std::uint32_t bitrate = 0) {
    return {std::move(url), std::move(title), std::move(genre), std::move(codec), bitrate, 0};
}

TEST(StationRows, NamesAndDetails) {
    const struct {
        Station s;
        const char* name;
        const char* details;
    } cases[] = {
        {station("http://r/a", "", "", "", 0), "http://r/a", ""},
        {station("http://r/a", "   ", "Jazz"), "http://r/a", "Jazz"},
        {station("http://r/a", "Ace", "Jazz", "MP3", 0), "Ace", "Jazz, MP3"},
        {station("http://r/a", "Ace", "", "", 128), "Ace", "128 kbps"},
        {station("http://r/a", "Ace", "Pop", "", 64), "Ace", "Pop, 64 kbps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(station_name(c.s), c.name);
        EXPECT_EQ(station_details(c.s), c.details) << c.s.genre << c.s.codec << c.s.bitrate;
    }
    EXPECT_TRUE(detail_parts({std::string(), std::nullopt, std::string()}).empty());
    EXPECT_EQ(station_clocks(std::nullopt, 75), "1:15");
    EXPECT_EQ(station_clocks(5, 3725), "0:05 / 62:05");
    EXPECT_EQ(song_on_air(std::pair<std::string, std::string>{"", "Only"}), "Only");
    EXPECT_EQ(song_on_air(std::pair<std::string, std::string>{"Art", "Song"}), "Art - Song");
    EXPECT_FALSE(song_on_air(std::nullopt));
    EXPECT_EQ(station_song_line(std::nullopt, false), "On air");
    EXPECT_EQ(station_song_line(std::pair<std::string, std::string>{"Art", "Song"}, false),
              "Art - Song");
    for (const auto& tags : {std::optional<std::pair<std::string, std::string>>{},
                             std::optional(std::pair<std::string, std::string>{"Art", "Song"})})
        EXPECT_EQ(station_song_line(tags, true), "The stream is gone") << "a dropped stream";
    const auto id = radio_station_identity("");
    EXPECT_EQ(id.source, "radio");
    EXPECT_EQ(id.path, "");
    EXPECT_EQ(id.sub_track, 0);
}

TEST(StationRows, SelectionInListOrderAndIds) {
    const std::vector<Station> list = {station("a", "A"), station("b", "B"), station("c", "C")};
    EXPECT_EQ(selected_station_keys(list, {"c", "gone", "a"}), (std::vector<std::string>{"a", "c"}))
        << "a selected key no longer listed is left out";
    const std::unordered_map<std::string, services::TrackId> ids = {{"a", 1}, {"c", 3}};
    EXPECT_EQ(station_track_ids({"c", "b", "a"}, ids), (std::vector<services::TrackId>{3, 1}));
}

TEST(StationRows, ClicksWithShiftAndCtrl) {
    const std::vector<Station> list = {station("a", "A"), station("b", "B"), station("c", "C"),
                                       station("d", "D")};
    using Set = std::set<std::string>;
    const struct {
        const char* what;
        std::vector<std::tuple<std::size_t, bool, bool>> clicks;  // row, shift, ctrl
        Set selection;
        const char* anchor;
    } cases[] = {
        {"shift without an anchor", {{2, true, false}}, {"c"}, "c"},
        {"shift range forward", {{1, false, false}, {3, true, false}}, {"b", "c", "d"}, "b"},
        {"shift range backward", {{3, false, false}, {1, true, false}}, {"b", "c", "d"}, "d"},
        {"ctrl+shift adds a range",
         {{0, false, false}, {2, false, true}, {3, true, true}},
         {"a", "c", "d"},
         "c"},
        {"shift alone replaces",
         {{0, false, false}, {2, false, true}, {3, true, false}},
         {"c", "d"},
         "c"},
        {"ctrl on the only row empties", {{1, false, false}, {1, false, true}}, {}, "b"},
    };
    for (const auto& c : cases) {
        SelectionState st;
        for (auto [row, shift, ctrl] : c.clicks) select_station(st, list, row, shift, ctrl);
        EXPECT_EQ(st.selection, c.selection) << c.what;
        EXPECT_EQ(st.anchor.value_or(""), c.anchor) << c.what;
        EXPECT_EQ(st.cursor,
                  std::get<0>(c.clicks.back()) < list.size()
                      ? std::optional<std::string>(list[std::get<0>(c.clicks.back())].path)
                      : std::nullopt)
            << c.what;
    }
}

class Stations : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        const zyv::library::StationEntry s[] = {{"http://r/b", "Same", "Jazz"},
                                                {"http://r/a", "Same", ""},
                                                {"http://r/c", "Alpha", ""},
                                                {"http://r/d", "", ""}};
        ASSERT_TRUE(zyv::library::save_stations(conn(), s));
        open_catalogue();
        context.library = catalogue.get();
        context.selection = &selection;
    }
    std::unique_ptr<StationsPanel> panel(StationsDeps deps = {}) {
        auto p = std::make_unique<StationsPanel>(*dock::find_panel_kind("stations"), context,
                                                 core::StationsConfig{}, std::move(deps));
        EXPECT_TRUE(wait_for([&] { return p->loads() > 0 && !p->loading(); }));
        return p;
    }
    static std::vector<std::string> urls(const StationsPanel& p) {
        std::vector<std::string> out;
        for (const auto& s : p.stations()) out.push_back(s.path);
        return out;
    }
    services::Selection selection;
    panel_api::PanelContext context;
};

TEST_F(Stations, ListsInStoreOrderWithTheirIds) {
    auto p = panel();
    QAbstractItemModelTester tester(p->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(urls(*p),
              (std::vector<std::string>{"http://r/c", "http://r/a", "http://r/b", "http://r/d"}))
        << "equal titles by URL; the store names a station without a name";
    ASSERT_EQ(p->track_ids().size(), 4u);
    EXPECT_EQ(p->track_ids().at("http://r/a"),
              integer("SELECT id FROM tracks WHERE path = 'http://r/a'"));
    EXPECT_EQ(p->model()->data(p->model()->index(2), StationsPanel::NameRole).toString(), "Same");
    EXPECT_EQ(p->model()->data(p->model()->index(2), StationsPanel::DetailsRole).toString(),
              "Jazz");
}

TEST_F(Stations, KeysAndTheSharedSelection) {
    auto p = panel();
    EXPECT_TRUE(p->handle_stations_key("down", false, false));
    EXPECT_EQ(p->cursor(), "http://r/c") << "no cursor: row 0";
    p->handle_stations_key("up", false, false);
    EXPECT_EQ(p->cursor(), "http://r/c") << "up on the first row stays";
    for (int i = 0; i < 5; ++i) p->handle_stations_key("down", false, false);
    EXPECT_EQ(p->cursor(), "http://r/d") << "down on the last row stays";
    p->handle_stations_key("up", true, false);
    EXPECT_EQ(p->selection(), (std::set<std::string>{"http://r/b", "http://r/d"}));
    EXPECT_EQ(selection.ids().size(), 2u);
    EXPECT_EQ(selection.origin(), p->panel_id());

    // Another view's selection clears this one without publishing.
    selection.selection_set({42}, 7);
    EXPECT_TRUE(p->selection().empty());
    EXPECT_EQ(selection.ids(), std::vector<services::TrackId>{42});
    EXPECT_FALSE(p->handle_stations_key("escape", false, false)) << "nothing selected";
    EXPECT_EQ(selection.origin(), 7u) << "and nothing published";
    EXPECT_FALSE(p->handle_stations_key("a", false, false));
    EXPECT_TRUE(p->handle_stations_key("a", false, true));
    EXPECT_EQ(p->selection().size(), 4u);
    EXPECT_EQ(p->anchor(), "http://r/c");
}

TEST_F(Stations, RemovingSelectedStationsReachesTheDatabaseAndTheSelection) {
    auto p = panel();
    p->select_station(0, false, false);  // Alpha
    p->select_station(1, false, true);   // and the first Same
    const auto kept = p->track_ids().at("http://r/a");
    p->remove_stations({"http://r/c"});
    ASSERT_TRUE(wait_for([&] { return p->stations().size() == 3 && !p->loading(); }));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE path = 'http://r/c'"), 0);
    EXPECT_EQ(p->selection(), (std::set<std::string>{"http://r/a"}));
    EXPECT_EQ(selection.ids(), std::vector<services::TrackId>{kept})
        << "the publication after the reload no longer holds the removed id";
}

TEST_F(Stations, AnAnswerOlderThanTheNewestRequestIsDropped) {
    auto p = panel();
    const auto loads = p->loads();
    p->reload_stations();
    p->reload_stations();
    ASSERT_TRUE(wait_for([&] { return !p->loading(); }));
    EXPECT_EQ(p->loads(), loads + 1);
    EXPECT_EQ(p->dropped(), 1u);
}

TEST_F(Stations, ImportingAListAndAnEmptyFile) {
    const auto dir = db_path().parent_path();
    {
        std::ofstream(dir / "empty.pls") << "[playlist]\nNumberOfEntries=0\n";
        std::ofstream(dir / "two.pls") << "[playlist]\nFile1=http://new/one\nTitle1=One\n"
                                          "File2=http://r/a\nTitle2=Same\nNumberOfEntries=2\n";
    }
    std::filesystem::path answer;
    StationsDeps deps;
    deps.pick_file = [&](std::function<void(std::optional<std::filesystem::path>)> done) {
        done(answer);
    };
    auto p = panel(deps);
    answer = dir / "empty.pls";
    p->start_station_import();
    ASSERT_TRUE(wait_for([&] { return p->notice().has_value(); }));
    EXPECT_EQ(*p->notice(), i18n::tr("stations-import-empty"));
    answer = dir / "two.pls";
    p->start_station_import();
    ASSERT_TRUE(wait_for([&] { return p->stations().size() == 5 && !p->loading(); }));
    EXPECT_FALSE(p->notice()) << "a good import clears the notice";
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'radio' AND path = 'http://r/a'"),
              1)
        << "a station already kept is listed once";
}

// A station that cannot be reached while the library plays: its row says
// why, the player stops on it and the toast of the window says so too, and
// nothing from the queue or the library starts in its place. Both say it in
// the language in force, the reason included.
TEST_F(Stations, AStationThatCannotBeReachedSaysSoOnItsRowAndPlaysNothingElse) {
    struct German {
        German() { i18n::select_locale(std::string("de")); }
        ~German() { i18n::select_locale(std::string("en-CA")); }
    } german;
    // A port on this machine that nothing listens on.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length), 0);
    ::close(fd);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/live";
    const zyv::library::StationEntry gone[] = {{url, "Gone FM", ""}};
    ASSERT_TRUE(zyv::library::save_stations(conn(), gone));
    // What plays before, and what is queued behind it.
    std::vector<services::ItemKey> tones;
    for (const char* name : {"tone.wav", "next.wav"}) {
        const auto tone = db_path().parent_path() / name;
        playback::testing::write_wav16(tone, playback::testing::test_signal(44100 * 30), 44100, 2);
        add({.path = tone.string(), .title = name, .artist = "Local"});
        tones.push_back({tone.string(), "local", 0});
    }
    core::update_settings(
        [](core::Settings& s) { s.session.continuation = core::ContinuationMode::continue_; });
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    env.station_opener = playback::streams::station_opener();
    env.catalog = std::make_shared<testing::CatalogueForPlayer>(*catalogue);
    auto player = std::make_unique<services::Player>(std::move(env));
    context.player = player.get();
    int toasts = 0;
    std::optional<panel_api::Toast> toast;
    QObject::connect(player.get(), &services::Player::stream_refused, [&] {
        ++toasts;
        toast = stream_refused_toast(*player->stream_refusal());
    });
    player->play_items(tones, 0);
    ASSERT_TRUE(wait_for([&] { return player->now_playing().has_value(); }));
    auto p = panel();
    std::optional<std::size_t> row;
    for (std::size_t i = 0; i < p->stations().size(); ++i)
        if (p->stations()[i].path == url) row = i;
    ASSERT_TRUE(row);
    EXPECT_FALSE(p->row_failure(*row));
    p->press(*row, false, false, 2);
    ASSERT_TRUE(wait_for([&] { return p->row_failure(*row).has_value(); }));
    EXPECT_EQ(*p->row_failure(*row), "Nicht erreichbar: keine Verbindung");
    EXPECT_EQ(p->model()->data(p->model()->index(int(*row)), StationsPanel::FailureRole).toString(),
              QString::fromStdString(*p->row_failure(*row)));
    EXPECT_FALSE(p->notice()) << "the row says it, not the panel's notice line";
    ASSERT_EQ(toasts, 1);
    EXPECT_EQ(toast->kind, panel_api::ToastKind::Warning);
    EXPECT_EQ(toast->message, "Gone FM ist nicht erreichbar: keine Verbindung");
    ASSERT_TRUE(wait_for([&] { return player->queue_ended(); }));
    EXPECT_FALSE(player->now_playing()) << "nothing started in the station's place";
    EXPECT_FALSE(player->transport_snapshot().playing);
    const auto queue = player->queue_view();
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->first.size(), 2u) << "the queue kept what was next, and nothing was added";
    for (std::size_t i = 0; i < p->stations().size(); ++i) {
        if (i == *row) continue;
        EXPECT_FALSE(p->row_failure(i));
    }
    // The import's notice line is its own.
    p->finish_station_import({});
    EXPECT_EQ(p->notice(), i18n::tr("stations-import-empty"));
    // Another queue: the row no longer says it.
    player->play_items({tones[1]}, 0);
    ASSERT_TRUE(wait_for([&] { return !p->row_failure(*row); }));
    p.reset();
    context.player = nullptr;
}

TEST_F(Stations, RowMenuActsOnTheSelectionOrTheClickedRow) {
    auto p = panel();
    p->select_station(0, false, false);
    p->select_station(2, true, false);
    p->right_press(1);
    auto menu = p->station_menu(0);
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.entries()[0].label,
              i18n::tr("stations-play-count", {{"count", std::int64_t(3)}}));
    const auto has = [&](const char* id) {
        return std::any_of(menu.entries().begin(), menu.entries().end(),
                           [&](const auto& e) { return e.id == id; });
    };
    EXPECT_TRUE(has("stations-remove-count"));
    EXPECT_FALSE(has("stations-homepage")) << "nothing on air";
    p->right_press(3);  // outside the selection: that row alone
    EXPECT_EQ(p->selection(), (std::set<std::string>{"http://r/d"}));
    menu = p->station_menu(0);
    EXPECT_EQ(menu.entries()[0].label, i18n::tr("stations-play"));
    p->right_press(std::nullopt);  // the background
    menu = p->station_menu(0);
    std::vector<std::string> ids;
    for (const auto& e : menu.entries())
        if (e.kind != panel_api::MenuEntry::Kind::Separator) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"stations-manage", "stations-import"}));
}

}  // namespace
}  // namespace zyv::panels::stations
