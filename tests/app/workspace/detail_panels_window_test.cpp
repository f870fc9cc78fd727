// The metadata and biography panels side by side over a library table in
// one workspace window over the process services, on a real window system.
// Two sox-made tracks, by a Japanese and a Chinese artist; the Japanese one,
// with a folder cover, plays on the memory output.
//
// Biography: the artists folder is filled first through the fakes of
// Last.fm, TheAudioDB and Deezer and an image host on 127.0.0.1; the panel
// then shows the artist from those files alone (no further artist call):
// header picture, flag, years, tags, the matched and the missed top track,
// similar chips.
//
// Metadata: the sheet of the playing track over its cover; the striped
// table of the same track; the library's totals, chosen from the body's
// menu. The pencil opens the edit form, a new title is typed and Romanize
// fills the empty artist sort name from the reading dictionary (Debian's
// IPADIC); Save writes both to the file (read back by mutagen) and to
// library.db (read by sqlite3), and the sheet shows the title and the sort
// name's reading. A click on the genre value narrows the library table to
// that genre; a second click widens it again. Following the selection, a
// click on the Chinese track's row shows it with the sort name its file
// brought as the artist's reading. The playing track's two bookmarks are
// listed on its sheet.
//
// Every other outside service points at a closed port on 127.0.0.1.
// Screenshots go under the build folder's screenshots/.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QTest>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/app_openers.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/projection/row_view.h"
#include "library/projection/view_rows.h"
#include "library/projection/visibility.h"
#include "library/source_name.h"
#include "library/store/track_queries.h"
#include "library/support/images.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/theme/appearance.h"
#include "panels/biography/biography_panel.h"
#include "panels/library/library_panel.h"
#include "panels/metadata/metadata_config.h"
#include "panels/metadata/metadata_panel.h"
#include "playback/streams/http_server.h"
#include "romanize/ipadic_fixture.h"
#include "romanize/romanize.h"
#include "services/artists/biography.h"
#include "services/passes/workloads.h"
#include "services/player/player_rig.h"
#include "window_test_support.h"
#include "window_fixture.h"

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
// playing track; the library table below them. The sheet lists the
// bookmarks as well, after the fields shown by default.
Json detail_layout() {
    auto metadata = panels::metadata::metadata_config_default();
    metadata.shown.push_back("bookmarks");
    const core::dock::PanelState row{
        "StackPanel",
        {tabs_of(panel_node("metadata", *core::config_to_json(metadata))),
         tabs_of(panel_node("biography"))},
        core::dock::StackInfo{{640, 640}, 0, std::nullopt}};
    const core::dock::PanelState column{"StackPanel",
                                        {row, tabs_of(panel_node("library"))},
                                        core::dock::StackInfo{{600, 270}, 1, std::nullopt}};
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = column;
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

// The title and artist sort name of the track at `path` as library.db
// stores them.
std::string stored_names(const std::filesystem::path& db, const std::string& path) {
    return output_of("sqlite3 -readonly " + quoted(db.string()) +
                     " \"SELECT title || '|' || artist_sort FROM tracks WHERE path = '" + path +
                     "'\"");
}

Json answers(const std::string& path, Json list) {
    return {{"answers", {{path, std::move(list)}}}};
}

class DetailPanelsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::workspace::testing::prepare_program();
        // The program's openers, which the panels' menus reach.
        panel_api::install_app_callbacks(app_openers());
        core::set_resize_lock(false);
        core::set_show_readings(true);
        point_services_at_fakes();
        seed_artist();
        make_music();
        // The reading dictionary, before anything loads it.
        romanize::testing::install_ipadic(services::passes::models_dir(), "ipadic");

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
                return catalogue->idle() && p && library::visible_row_count(*p) == 2;
            },
            60000));
        // Two bookmarks of the playing track, one named, listed by position.
        const library::TrackLocation at{library::source_name("local"), track, 0};
        ASSERT_TRUE(catalogue->catalog_add_bookmark(at, 65000, "Chorus", std::nullopt).first);
        ASSERT_TRUE(catalogue->catalog_add_bookmark(at, 30400, "", std::nullopt).first);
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
                    S::musicbrainz, S::acoustid, S::itunes, S::lrclib, S::radio_browser, S::autoeq})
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
              {{{"body", json{{"artist",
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
        deezer.cue(answers(
            "/search/artist",
            {{{"json",
               {{"data", {{{"name", kArtist}, {"picture_xl", images.url("/portrait.jpg")}}}}}}}}));
        const auto seeded = services::artists::fetch_artist_biography(kArtist, false);
        ASSERT_TRUE(seeded) << seeded.error().message;
        ASSERT_TRUE(*seeded);
        ASSERT_TRUE((*seeded)->info.top_tracks);
        ASSERT_EQ((*seeded)->info.top_tracks->size(), 2u);
        ASSERT_EQ(artist_calls(), 2u);
    }

    // A sine of `seconds` at `hz` with Vorbis comments; mono 8 kHz keeps
    // two minutes small on disk.
    static bool tone(const std::string& path, int seconds, int hz,
                     const std::vector<std::string>& comments) {
        std::vector<std::string> args{"sox", "-n", "-r", "8000", "-c", "1", "-b", "16"};
        // The first replaces sox's own comment, the others add to it.
        for (const auto& c : comments) {
            args.emplace_back(&c == &comments.front() ? "--comment" : "--add-comment");
            args.push_back(c);
        }
        for (std::string a : {path, std::string("synth"), std::to_string(seconds),
                              std::string("sine"), std::to_string(hz)})
            args.push_back(std::move(a));
        return services::testing::run_tool(args);
    }
    void make_music() {
        const auto album = dir.path / "music" / "Variety";
        std::filesystem::create_directories(album);
        track = (album / "03 Plastic Love.flac").string();
        ASSERT_TRUE(tone(track, 120, 330,
                         {"TITLE=Plastic Love", "ARTIST=" + kArtist, "ALBUM=Variety",
                          "GENRE=City Pop", "TRACKNUMBER=3"}));
        QImage cover(300, 300, QImage::Format_RGB32);
        cover.fill(QColor(230, 120, 40));
        ASSERT_TRUE(cover.save(QString::fromStdString((album / "cover.jpg").string()), "JPG"));
        const auto other = dir.path / "music" / "Light Exquisite";
        std::filesystem::create_directories(other);
        ASSERT_TRUE(tone((other / "01.flac").string(), 60, 440,
                         {"TITLE=月亮代表我的心", "ARTIST=邓丽君", "ARTISTSORT=Deng Lijun",
                          "ALBUM=Light Exquisite", "GENRE=Mandopop", "TRACKNUMBER=1"}));
    }

    // The artist service's calls to Last.fm (the track look-ups are others).
    std::size_t artist_calls() {
        std::size_t n = 0;
        for (const auto& r : lastfm.requests())
            if (zyv::testing::fakes::SeenRequest::pair_value(r.query, "method")
                    .rfind("artist.", 0) == 0)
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
    // At the item's laid-out place: a row made or shown a moment ago sits
    // where its layout left it until the window polishes, which a loaded
    // machine may not have done yet.
    void click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_TRUE(QQuickTest::qWaitForPolish(window));
        QTest::mouseClick(window, button, {}, centre(item));
    }
    // The shown item named so whose text is `text` (any text when empty),
    // once there is one.
    QQuickItem* shown(const char* name, const QString& text = {}) {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            // A name ending in "-" stands for the numbered ids it begins.
            const QString id = QLatin1String(name);
            const bool named =
                id.endsWith('-') ? item->objectName().startsWith(id) : item->objectName() == id;
            if (named && item->isVisible() && item->width() > 0 &&
                (text.isEmpty() || item->property("text").toString() == text))
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = walk(child)) return found;
            return nullptr;
        };
        QQuickItem* found = nullptr;
        test::wait_until([&] { return (found = walk(window->contentItem())) != nullptr; });
        return found;
    }
    // Picks `entry` of the `submenu` of the metadata panel's body menu (a
    // reopened menu's rows are all at its top until the window lays them
    // out: the clicks wait for that).
    void body_menu_choice(const char* submenu, const char* entry) {
        click(named("metadata-sheet"), Qt::RightButton);
        auto* opener = shown(submenu);
        ASSERT_TRUE(opener) << submenu;
        click(opener);
        auto* choice = shown(entry);
        ASSERT_TRUE(choice) << entry;
        click(choice);
    }
    // The titles of the library table's track rows, in table order.
    std::vector<std::string> table_titles(const panels::library::LibraryPanel& table) {
        std::vector<std::string> titles;
        const auto p = bundle->context().library->projection();
        for (const auto& e : table.table().entries())
            if (e.kind == library::ViewEntry::Kind::Track && p && e.value < p->row_count())
                titles.emplace_back(library::track_row(*p, e.value).title);
        return titles;
    }
    // What the metadata panel's row `index` shows as its value.
    static QString value_of(panels::metadata::MetadataPanel* panel, int index) {
        const auto rows = panel->qml_rows();
        return index < rows.size() ? rows[index].toMap().value("copy").toString() : QString();
    }
    // What the metadata panel's row labelled by message `id` shows.
    static QString value_labelled(panels::metadata::MetadataPanel* panel, const char* id) {
        const auto label = QString::fromStdString(i18n::tr(id));
        for (const auto& row : panel->qml_rows())
            if (row.toMap().value("label").toString() == label)
                return row.toMap().value("copy").toString();
        return QStringLiteral("<no row>");
    }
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
    // The unnamed bookmark goes by its position, the earlier one first.
    EXPECT_TRUE(test::wait_until([&] {
        return value_labelled(metadata, "metadata-field-bookmarks") == "0:30, Chorus";
    })) << value_labelled(metadata, "metadata-field-bookmarks").toStdString();

    // The biography of the track's artist, from the artists folder alone.
    ASSERT_TRUE(test::wait_until([&] {
        auto* sheet = named("biography-sheet");
        return sheet && sheet->isVisible() && text_of("biography-name").toStdString() == kArtist;
    })) << biography->face().toStdString()
        << ": " << biography->message().toStdString();
    // The flag where the fonts draw it, else the country's code: a bare
    // Xvfb has no emoji font, and two empty boxes tell nothing.
    const QString flag = QString::fromUtf8("\U0001F1EF\U0001F1F5");
    if (panels::biography::fonts_draw(flag)) {
        EXPECT_EQ(text_of("biography-flag"), flag);
    } else {
        EXPECT_TRUE(shown("biography-country", "JP"));
        EXPECT_TRUE(text_of("biography-flag").isEmpty());
    }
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

    auto* library_view = controller<panels::library::LibraryPanel>(window, "library-view");
    ASSERT_TRUE(library_view);
    ASSERT_TRUE(test::wait_until([&] { return table_titles(*library_view).size() == 2; }));

    // The same track as a striped table: the title and artist lead its rows,
    // every second row is half-lit.
    using panels::metadata::MetadataDisplay;
    metadata->set_display(MetadataDisplay::table);
    ASSERT_TRUE(test::wait_until([&] {
        auto* table = named("metadata-table");
        return table && table->isVisible();
    }));
    EXPECT_FALSE(named("metadata-title")->isVisible()) << "the table has no sheet head";
    EXPECT_EQ(value_of(metadata, 0), "Plastic Love");
    EXPECT_EQ(value_of(metadata, 1).toStdString(), kArtist);
    auto* first_row = shown("metadata-row-0");
    auto* second_row = shown("metadata-row-1");
    auto* third_row = shown("metadata-row-2");
    ASSERT_TRUE(first_row && second_row && third_row);
    EXPECT_EQ(first_row->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(second_row->property("color").value<QColor>().alpha(), 128);
    EXPECT_EQ(third_row->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(second_row->width(), first_row->width()) << "table rows span the panel";
    shot("detail-window-table");
    metadata->set_display(MetadataDisplay::sheet);
    ASSERT_TRUE(test::wait_until([&] { return shown("metadata-title") != nullptr; }));

    // Nothing chosen: the library's totals, from the body's menu.
    body_menu_choice("metadata-source", "panel-title-library");
    ASSERT_TRUE(test::wait_until([&] { return metadata->face() == "summary"; }));
    EXPECT_EQ(text_of("metadata-title").toStdString(), i18n::tr("panel-title-library"));
    ASSERT_EQ(metadata->qml_rows().size(), 6);
    for (int i = 0; i < 4; ++i)  // tracks, albums, artists, genres
        EXPECT_EQ(value_of(metadata, i), "2") << i;
    EXPECT_TRUE(value_of(metadata, 4).startsWith("3:00 (")) << value_of(metadata, 4).toStdString();
    EXPECT_TRUE(shown("metadata-row-5"));
    EXPECT_FALSE(metadata->edit_button()) << "the summary has nothing to edit";
    shot("detail-window-summary");
    body_menu_choice("metadata-source", "source-follow-playing");
    ASSERT_TRUE(test::wait_until([&] { return text_of("metadata-title") == "Plastic Love"; }));

    // The pencil opens the form with the file's tags.
    auto* pencil = named("metadata-edit");
    ASSERT_TRUE(pencil && pencil->isVisible());
    click(pencil);
    ASSERT_EQ(metadata->face(), "edit");
    ASSERT_TRUE(test::wait_until([&] { return metadata->tags_loaded(); }));
    auto* title = named("metadata-input-0");
    auto* artist_sort = named("metadata-input-3");
    ASSERT_TRUE(title && artist_sort);
    ASSERT_TRUE(
        test::wait_until([&] { return title->property("text").toString() == "Plastic Love"; }));
    EXPECT_EQ(named("metadata-input-2")->property("text").toString().toStdString(), kArtist);
    EXPECT_TRUE(artist_sort->property("text").toString().isEmpty());

    // A new title typed; Romanize fills the empty artist sort name from the
    // artist's reading, and leaves the Latin title's sort name empty.
    click(title);
    ASSERT_TRUE(test::wait_until([&] { return title->hasActiveFocus(); }))
        << "the click did not reach the title field";
    QTest::keyClick(window, Qt::Key_End);
    type(" (Live)");
    EXPECT_EQ(title->property("text").toString(), "Plastic Love (Live)");
    auto* romanize = named("metadata-romanize");
    ASSERT_TRUE(romanize && romanize->isVisible());
    click(romanize);
    ASSERT_TRUE(test::wait_until(
        [&] { return !artist_sort->property("text").toString().isEmpty(); }, 15000))
        << metadata->romanize_note().toStdString();
    // The reading is the romaniser's with the dictionary (its own tests pin
    // how it spells); without the dictionary the kanji would have none.
    const auto reading = romanize::romanize(
        kArtist, romanize::load_dictionary(services::passes::models_dir()).get(), true);
    ASSERT_TRUE(reading && reading->starts_with("Takeuchi")) << reading.value_or("<none>");
    EXPECT_EQ(artist_sort->property("text").toString().toStdString(), *reading);
    auto* title_sort = named("metadata-input-1");
    ASSERT_TRUE(title_sort);
    EXPECT_TRUE(title_sort->property("text").toString().isEmpty());
    EXPECT_TRUE(metadata->romanize_note().isEmpty()) << metadata->romanize_note().toStdString();
    shot("detail-window-edit-form");
    auto* save = named("metadata-save");
    ASSERT_TRUE(save && save->isVisible());
    click(save);
    ASSERT_TRUE(test::wait_until([&] { return !metadata->editing(); }, 15000))
        << metadata->error_note().toStdString();

    // The file and the library both hold the new values.
    EXPECT_EQ(mutagen_tag(track, "TITLE"), "Plastic Love (Live)");
    EXPECT_EQ(mutagen_tag(track, "ARTISTSORT"), *reading);
    EXPECT_EQ(mutagen_tag(track, "ARTIST"), kArtist) << "an unchanged field stays";
    const auto db = dir.path / "db" / "library.db";
    EXPECT_TRUE(test::wait_until(
        [&] { return stored_names(db, track) == "Plastic Love (Live)|" + *reading + "\n"; }, 15000))
        << stored_names(db, track);

    // The sheet follows: the new title, and the artist's reading beside it.
    EXPECT_TRUE(test::wait_until([&] {
        return text_of("metadata-title") == "Plastic Love (Live)";
    })) << text_of("metadata-title").toStdString();
    EXPECT_TRUE(test::wait_until([&] {
        return text_of("metadata-artist-reading").toStdString() == " (" + *reading + ")";
    })) << text_of("metadata-artist-reading").toStdString();
    shot("detail-window-saved");

    // The genre value narrows the library table to its genre; clicked again,
    // the table is whole again.
    auto* genre = shown("metadata-value-", "City Pop");
    ASSERT_TRUE(genre);
    click(genre);
    ASSERT_TRUE(test::wait_until([&] {
        return table_titles(*library_view) == std::vector<std::string>{"Plastic Love (Live)"};
    })) << table_titles(*library_view).size();
    const auto filter = ws->context().query->filter();
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->fields.size(), 1u);
    EXPECT_EQ(filter->fields.front().values, std::vector<std::string>{"City Pop"});
    shot("detail-window-genre-narrowed");
    auto* again = shown("metadata-value-", "City Pop");
    ASSERT_TRUE(again);
    click(again);
    EXPECT_TRUE(test::wait_until([&] { return table_titles(*library_view).size() == 2; }));
    const auto left = ws->context().query->filter();
    EXPECT_TRUE(!left || left->fields.empty()) << "the genre's last value left the filter";

    // Following the selection: a click on the Chinese track's row shows it,
    // its artist with the sort name the file brought as the reading.
    body_menu_choice("metadata-source", "source-follow-selection");
    std::optional<std::size_t> chinese;
    const auto p = bundle->context().library->projection();
    const auto& entries = library_view->table().entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == library::ViewEntry::Kind::Track && p &&
            library::track_row(*p, entries[i].value).title == "月亮代表我的心")
            chinese = i;
    ASSERT_TRUE(chinese);
    auto* chinese_row = shown(("row-" + std::to_string(*chinese)).c_str());
    ASSERT_TRUE(chinese_row);
    click(chinese_row);
    ASSERT_TRUE(test::wait_until([&] { return text_of("metadata-title") == "月亮代表我的心"; }))
        << text_of("metadata-title").toStdString();
    EXPECT_EQ(text_of("metadata-artist"), "邓丽君");
    EXPECT_EQ(text_of("metadata-artist-reading"), " (Deng Lijun)");
    EXPECT_EQ(value_labelled(metadata, "metadata-field-artist-sort"), "Deng Lijun");
    EXPECT_EQ(value_labelled(metadata, "metadata-field-bookmarks"), "<no row>")
        << "hidden when empty";
    shot("detail-window-selected-chinese");
}

}  // namespace
}  // namespace zyv::workspace
