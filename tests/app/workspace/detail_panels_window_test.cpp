// The metadata and biography panels side by side in one workspace window
// over the process services, on a real window system. A sox-made track by a
// Japanese artist, with a folder cover, plays on the memory output.
//
// Biography: the artists folder is filled first through the fakes of
// Last.fm, TheAudioDB and Deezer and an image host on 127.0.0.1; the panel
// then shows the artist from those files alone (no further artist call):
// header picture, flag, years, tags, the matched and the missed top track,
// similar chips.
//
// Metadata: the sheet of the playing track over its cover; the pencil opens
// the edit form, a new title and an artist sort name are typed and Save is
// clicked: the file holds both (read back by mutagen), so does library.db
// (read by sqlite3), and the sheet shows the title and the sort name's
// reading.
//
// Every other outside service points at a closed port on 127.0.0.1.
// Screenshots go under the build folder's screenshots/.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQmlApplicationEngine>
#include <QTest>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "library/support/images.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "panel_kit/theme/appearance.h"
#include "panels/biography/biography_panel.h"
#include "panels/metadata/metadata_panel.h"
#include "playback/streams/http_server.h"
#include "services/artists/biography.h"
#include "services/player/player_rig.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using core::Json;
using nlohmann::json;
using playback::testing::HttpConn;
using playback::testing::HttpRequest;
using playback::testing::HttpServer;
using zyv::testing::fakes::FakeProcess;
using namespace testing;

const std::string kArtist = "竹内まりや";

// The metadata panel on the left, the biography on the right, both on the
// playing track.
Json detail_layout() {
    const core::dock::PanelState row{
        "StackPanel",
        {tabs_of(panel_node("metadata")), tabs_of(panel_node("biography"))},
        core::dock::StackInfo{{640, 640}, 0, std::nullopt}};
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = row;
    return *core::dock::dock_area_state_serialize(state);
}

std::string output_of(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    return out;
}
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// A tag of the file as mutagen reads it ("" when absent).
std::string mutagen_tag(const std::string& path, const std::string& key) {
    return output_of(
        "/usr/bin/python3 -c \"import mutagen,sys\n"
        "f=mutagen.File(sys.argv[1]); v=f.tags.get(sys.argv[2]) if f and f.tags else None\n"
        "print(v[0] if v else '', end='')\" " +
        quoted(path) + " " + quoted(key));
}

// The track's title and artist sort name as library.db stores them.
std::string stored_names(const std::filesystem::path& db) {
    return output_of("sqlite3 -readonly " + quoted(db.string()) +
                     " \"SELECT title || '|' || artist_sort FROM tracks\"");
}

Json answers(const std::string& path, Json list) {
    return {{"answers", {{path, std::move(list)}}}};
}

class DetailPanelsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        app_actions::register_app_actions();
        app_actions::register_app_action_handlers();
        keymap::init();
        core::set_resize_lock(false);
        core::set_show_readings(true);
        point_services_at_fakes();
        seed_artist();
        make_music();

        core::update_settings([&](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Detail", detail_layout(), core::LayoutSize{1280, 900}}};
            s.look.bundle.primary_layout = "Detail";
            s.windows.placements.clear();
            s.restore_last_track = false;
            s.library_roots = {dir.path / "music"};
            s.watch_library = true;  // a watched root is scanned at opening
            s.library_exclude.clear();
            s.session.last_scan = 0;
        });
        bundle = create_workspace_services(dir.path / "db", &owner,
                                           {services::testing::real_time_output()});
        ASSERT_TRUE(bundle && bundle->context().player && bundle->context().library);
        auto* catalogue = bundle->context().library.data();
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto p = catalogue->projection();
                return catalogue->idle() && p && library::visible_row_count(*p) == 1;
            },
            60000));
        auto& player = *bundle->context().player;
        player.start_engine({services::testing::local(track)}, 0, false, {}, false, 0);
        ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 15000));
        ws = new Workspace(LayoutChoice::named("Detail"), bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(1280, 900);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        core::set_design_mode(false);
        panel_kit::refresh_appearance();
    }
    void TearDown() override {
        delete window;
        core::set_design_mode(true);
        panel_kit::refresh_appearance();
        core::set_show_readings(false);
    }

    // Last.fm, TheAudioDB and Deezer are fakes; nothing else answers.
    void point_services_at_fakes() {
        using S = net::Service;
        for (S s : {S::lastfm_web, S::librefm_api, S::librefm_web, S::listenbrainz_api,
                    S::musicbrainz, S::acoustid, S::itunes, S::lrclib, S::radio_browser,
                    S::autoeq})
            net::set_service_address(s, "http://127.0.0.1:1/");
        net::set_service_address(S::lastfm_api, lastfm.url("/2.0/"));
        net::set_service_address(S::audiodb, audiodb.url(""));
        net::set_service_address(S::deezer, deezer.url(""));
        auto keys = net::builtin_keys();
        keys.audiodb_key = "523";
        keys.lastfm_api_key = "0123456789abcdef0123456789abcdef";
        net::set_builtin_keys(keys);
    }

    // The artist's facts, asked once through the fakes into the artists
    // folder the panel reads.
    void seed_artist() {
        lastfm.cue(
            {{"get",
              {{{"body",
                 json{{"artist",
                       {{"name", kArtist},
                        {"url", "https://www.last.fm/music/Mariya+Takeuchi"},
                        {"bio", {{"content", "Singer and songwriter from Shimane."}}},
                        {"stats", {{"listeners", "523000"}, {"playcount", "12400000"}}},
                        {"tags", {{"tag", {{{"name", "city pop"}}, {{"name", "j-pop"}}}}}},
                        {"similar",
                         {{"artist", {{{"name", "山下達郎"}}, {{"name", "大貫妙子"}}}}}}}}}
                     .dump()}},
               {{"body", json{{"toptracks",
                               {{"track",
                                 {{{"name", "Plastic Love"}, {"playcount", "900"}},
                                  {{"name", "September"}, {"playcount", "400"}}}}}}}
                             .dump()}}}}});
        audiodb.cue(answers("/search.php", {{{"json",
                                              {{"artists",
                                                {{{"strArtist", kArtist},
                                                  {"strCountryCode", "jp"},
                                                  {"strArtistFanart", images.url("/fanart-1.jpg")},
                                                  {"strArtistFanart2", images.url("/fanart-2.jpg")},
                                                  {"intFormedYear", "1978"}}}}}}}}));
        deezer.cue(answers("/search/artist",
                           {{{"json",
                              {{"data",
                                {{{"name", kArtist},
                                  {"picture_xl", images.url("/portrait.jpg")}}}}}}}}));
        const auto seeded = services::artists::fetch_artist_biography(kArtist, false);
        ASSERT_TRUE(seeded) << seeded.error().message;
        ASSERT_TRUE(*seeded);
        ASSERT_TRUE((*seeded)->info.top_tracks);
        ASSERT_EQ((*seeded)->info.top_tracks->size(), 2u);
        ASSERT_EQ(artist_calls(), 2u);
    }

    void make_music() {
        const auto album = dir.path / "music" / "Variety";
        std::filesystem::create_directories(album);
        track = (album / "03 Plastic Love.flac").string();
        // Mono 8 kHz keeps two minutes small on disk.
        ASSERT_TRUE(services::testing::run_tool(
            {"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", "--comment", "TITLE=Plastic Love",
             "--add-comment", "ARTIST=" + kArtist, "--add-comment", "ALBUM=Variety",
             "--add-comment", "GENRE=City Pop", "--add-comment", "TRACKNUMBER=3", track, "synth",
             "120", "sine", "330"}));
        QImage cover(300, 300, QImage::Format_RGB32);
        cover.fill(QColor(230, 120, 40));
        ASSERT_TRUE(cover.save(QString::fromStdString((album / "cover.jpg").string()), "JPG"));
    }

    // The artist service's calls to Last.fm (the track look-ups are others).
    std::size_t artist_calls() {
        std::size_t n = 0;
        for (const auto& r : lastfm.requests())
            if (zyv::testing::fakes::SeenRequest::pair_value(r.query, "method").rfind("artist.",
                                                                                      0) == 0)
                ++n;
        return n;
    }

    void shot(const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(save_shot(window, name)) << name;
    }
    QQuickItem* named(const char* name) { return test::find_named(window, name); }
    QString text_of(const char* name) {
        auto* item = named(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    void click(QQuickItem* item) { QTest::mouseClick(window, Qt::LeftButton, {}, centre(item)); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
    }

    services::testing::TempDir dir;
    const std::vector<std::uint8_t> portrait =
        library::testing_support::make_image(600, 600, "JPG", 0x446688);
    const std::vector<std::uint8_t> fanart =
        library::testing_support::make_image(1280, 720, "JPG", 0x884422);
    const std::vector<std::uint8_t> second_fanart =
        library::testing_support::make_image(1280, 720, "JPG", 0x228844);
    HttpServer images{[this](const HttpRequest& req, HttpConn& conn) {
        const auto& body = req.path == "/portrait.jpg"   ? portrait
                           : req.path == "/fanart-2.jpg" ? second_fanart
                                                         : fanart;
        conn.write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                   std::string(body.begin(), body.end()));
    }};
    FakeProcess lastfm{"lastfm.py", {}, 300};
    FakeProcess audiodb{"audiodb.py", {"--option", "key=523"}, 300};
    FakeProcess deezer{"deezer.py", {}, 300};
    std::string track;
    QObject owner;
    std::unique_ptr<WorkspaceServices> bundle;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

TEST_F(DetailPanelsWindow, TheSheetEditsIntoTheFileAndLibraryBesideTheArtistsBiography) {
    auto* metadata = controller<panels::metadata::MetadataPanel>(window, "metadata-panel");
    auto* biography = controller<panels::biography::BiographyPanel>(window, "biography-panel");
    ASSERT_TRUE(metadata);
    ASSERT_TRUE(biography);

    // The sheet of the playing track over its folder cover.
    ASSERT_TRUE(test::wait_until([&] { return text_of("metadata-title") == "Plastic Love"; }))
        << text_of("metadata-title").toStdString();
    EXPECT_EQ(text_of("metadata-artist").toStdString(), kArtist);
    auto* cover = named("metadata-cover");
    ASSERT_TRUE(cover);
    ASSERT_TRUE(test::wait_until([&] { return cover->property("status").toInt() == 1; }))
        << "the folder cover did not load";  // Image.Ready
    EXPECT_TRUE(cover->isVisible());

    // The biography of the track's artist, from the artists folder alone.
    ASSERT_TRUE(test::wait_until([&] {
        auto* sheet = named("biography-sheet");
        return sheet && sheet->isVisible() && text_of("biography-name").toStdString() == kArtist;
    }))
        << biography->face().toStdString() << ": " << biography->message().toStdString();
    EXPECT_EQ(text_of("biography-flag"), QString::fromUtf8("\U0001F1EF\U0001F1F5"));
    EXPECT_EQ(text_of("biography-years").toStdString(),
              i18n::tr("biography-active-since", {{"from", "1978"}}));
    EXPECT_EQ(biography->tag_list(), (QStringList{"city pop", "j-pop"}));
    EXPECT_TRUE(named("biography-tag-1"));
    EXPECT_TRUE(named("biography-top-track-0")) << "Plastic Love is in the library";
    EXPECT_TRUE(named("biography-top-track-missed-1")) << "September is not";
    EXPECT_TRUE(named("biography-similar-1"));
    auto* header = named("biography-header");
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->isVisible());
    EXPECT_GE(biography->header_count(), 2);
    auto* picture = named("biography-header-image");
    ASSERT_TRUE(picture);
    // The layer's picture (its other image is the blurred wash, unused here).
    auto loaded = [&] {
        for (auto* image : picture->childItems())
            if (image->property("source").toString() == biography->header_url() &&
                image->property("status").toInt() == 1)  // Image.Ready
                return true;
        return false;
    };
    ASSERT_TRUE(test::wait_until(loaded)) << "the header picture did not load";
    EXPECT_EQ(artist_calls(), 2u) << "the artist was asked again";
    shot("detail-window-sheet-and-biography");

    // The pencil opens the form with the file's tags.
    auto* pencil = named("metadata-edit");
    ASSERT_TRUE(pencil && pencil->isVisible());
    click(pencil);
    ASSERT_EQ(metadata->face(), "edit");
    ASSERT_TRUE(test::wait_until([&] { return metadata->tags_loaded(); }));
    auto* title = named("metadata-input-0");
    auto* artist_sort = named("metadata-input-3");
    ASSERT_TRUE(title && artist_sort);
    ASSERT_TRUE(test::wait_until([&] { return title->property("text").toString() == "Plastic Love"; }));
    EXPECT_EQ(named("metadata-input-2")->property("text").toString().toStdString(), kArtist);
    EXPECT_TRUE(artist_sort->property("text").toString().isEmpty());

    // A new title and an artist sort name, typed; Save clicked.
    click(title);
    QTest::keyClick(window, Qt::Key_End);
    type(" (Live)");
    click(artist_sort);
    type("Takeuchi Mariya");
    EXPECT_EQ(title->property("text").toString(), "Plastic Love (Live)");
    shot("detail-window-edit-form");
    auto* save = named("metadata-save");
    ASSERT_TRUE(save && save->isVisible());
    click(save);
    ASSERT_TRUE(test::wait_until([&] { return !metadata->editing(); }, 15000))
        << metadata->error_note().toStdString();

    // The file and the library both hold the new values.
    EXPECT_EQ(mutagen_tag(track, "TITLE"), "Plastic Love (Live)");
    EXPECT_EQ(mutagen_tag(track, "ARTISTSORT"), "Takeuchi Mariya");
    EXPECT_EQ(mutagen_tag(track, "ARTIST"), kArtist) << "an unchanged field stays";
    const auto db = dir.path / "db" / "library.db";
    EXPECT_TRUE(test::wait_until(
        [&] { return stored_names(db) == "Plastic Love (Live)|Takeuchi Mariya\n"; }, 15000))
        << stored_names(db);

    // The sheet follows: the new title, and the artist's reading beside it.
    EXPECT_TRUE(
        test::wait_until([&] { return text_of("metadata-title") == "Plastic Love (Live)"; }))
        << text_of("metadata-title").toStdString();
    EXPECT_TRUE(test::wait_until(
        [&] { return text_of("metadata-artist-reading") == " (Takeuchi Mariya)"; }))
        << text_of("metadata-artist-reading").toStdString();
    shot("detail-window-saved");
}

}  // namespace
}  // namespace zyv::workspace
