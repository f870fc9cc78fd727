// The lyrics, cover and album shelf panels in windows on the window system,
// over a real folder of sox-made tracks scanned by the catalogue and played
// through the player's memory output in real time.
//
// Lyrics: a track with a sidecar of word times is sung word by word (a
// screenshot mid-word) and a click on a line seeks. The next track has no
// lyrics: one panel's automatic search asks the LRCLIB fake, saves its
// confident match beside the file, and both panels of the track reload
// through the application's lyrics watch; a save in the lyrics editor then
// reloads them the same way. A third track's weak match is not saved and
// its empty face stays.
//
// Covers and shelf: vinyl, CD and the disc picture spin while the album
// plays (screenshots at two angles); the shelf turns the covers in
// perspective with reflections, and CD discs on a second shelf; a drag
// moves it and Enter plays the centred album.
//
// Screenshots go under the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <fstream>
#include <future>
#include <sstream>

#include "app/lyrics/lyrics_edit.h"
#include "app/lyrics/lyrics_target.h"
#include "app/lyrics/lyrics_watch.h"
#include "app/workspace/app_openers.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "library/source_name.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "library/thumbs/thumb_store.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/providers/switches.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/art/art_panel.h"
#include "panels/cover/cover_panel.h"
#include "panels/lyrics/lyrics_panel.h"
#include "panels/panels.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::lyrics {
namespace {

namespace fs = std::filesystem;
using library::testing_support::run_tool;
using library::testing_support::TempDir;
using nlohmann::json;
using zyv::testing::fakes::FakeProcess;

// One file for make_file to synthesise. `seconds` is the length of the tone, `number` becomes the
// track tag, and the folder of `path` has to exist already.
struct Track {
    fs::path path;
    double seconds;
    std::string artist, album, title;
    int number;
};

// Works in two steps, an untagged tone from sox and then a tagged copy from ffmpeg. It reports
// failure through its result instead of an assertion, as make_files runs it on other threads and
// checks the results on its own.
bool make_file(const Track& t) {
    // The name is built from the track's own path, so files made at the same time don't collide:
    // `1.flac` goes through `1.flac.raw.flac`. The ending tells sox which format to write.
    const fs::path raw = t.path.string() + ".raw.flac";
    if (!run_tool({"sox", "-n", "-r", "44100", "-c", "2", raw.string(), "synth",
                   std::to_string(t.seconds), "sine", "330", "gain", "-12"}))
        return false;
    // Tags go on with ffmpeg's copy, as sox writes none of them.
    if (!run_tool({"ffmpeg",
                   "-nostdin",
                   "-loglevel",
                   "error",
                   "-y",
                   "-i",
                   raw.string(),
                   "-metadata",
                   "title=" + t.title,
                   "-metadata",
                   "artist=" + t.artist,
                   "-metadata",
                   "album_artist=" + t.artist,
                   "-metadata",
                   "album=" + t.album,
                   "-metadata",
                   "track=" + std::to_string(t.number),
                   "-c",
                   "copy",
                   t.path.string()}))
        return false;
    // The intermediate file is itself a FLAC in the music folder. Left there, it could be scanned
    // as one more track, and `scanned` waits for an exact number of rows.
    fs::remove(raw);
    return true;
}

// Makes all the files at once, each on its own thread, and returns when every one is done. Even if
// an assertion leaves early, the destructors of the remaining futures wait for their threads.
void make_files(const std::vector<Track>& tracks) {
    std::vector<std::future<bool>> running;
    // Without `launch::async` the library may put off each call until `get()`, and the files would
    // then be made one after another.
    for (const Track& t : tracks) running.push_back(std::async(std::launch::async, make_file, t));
    for (std::size_t i = 0; i < running.size(); ++i)
        ASSERT_TRUE(running[i].get()) << tracks[i].path;
}

/// A cover of `hue` with a white bar and a dark corner, so a turn shows.
void make_cover(const fs::path& at, int hue, int size = 400) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(hue, 170, 210));
    QPainter p(&img);
    // At the default size of 400 the bar covers rows 160 to 239 and the dark square ends at 133,
    // so the two don't overlap. The square in a single corner makes each angle of a turn look
    // different.
    p.fillRect(0, size * 2 / 5, size, size / 5, Qt::white);
    p.fillRect(0, 0, size / 3, size / 3, QColor(30, 30, 40));
    // The painter has to let go of the image before it is saved.
    p.end();
    ASSERT_TRUE(img.save(QString::fromStdString(at.string())));
}

QQuickItem* named(QObject* root, const QString& name) {
    return test::find_named<QQuickItem>(root, name);
}

// Writes what the window shows now as a PNG. It waits for nothing, so callers first wait for the
// state they want to see.
void save(QQuickWindow* window, const QString& name) {
    const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage image = test::grab_window(window);
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(dir + "/" + name + ".png"));
}

// A file that can't be opened gives an empty string, so a comparison with the expected text fails
// and prints both.
std::string read_file(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Opens the catalogue over `music` and waits for its `count` rows.
std::unique_ptr<services::Library> scanned(const fs::path& music, const fs::path& db,
                                           std::size_t count) {
    // The settings have to be in place before the catalogue is constructed below, since opening it
    // is what starts the scan.
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;  // a watched root is scanned at opening
        s.library_exclude.clear();
        s.session.last_scan = 0;
        s.session.continuation = core::ContinuationMode::off;
    });
    auto catalogue = std::make_unique<services::Library>(services::CatalogueSetup{db});
    // The projection can still be null while the first scan runs, so it is tested before its rows
    // are counted. The count must match exactly: one row too many fails as surely as one missing.
    const bool ready = test::wait_until(
        [&] {
            auto p = catalogue->projection();
            return catalogue->idle() && p && library::visible_row_count(*p) == count;
        },
        60000);
    // ASSERT macros only work in functions returning void, so a timeout is recorded here and the
    // catalogue is returned all the same.
    EXPECT_TRUE(ready) << "the catalogue did not hold " << count << " rows";
    return catalogue;
}

// Builds the window from QML text, shows it and waits until it is on screen. The caller owns the
// result, and `engine` has to outlive it.
std::unique_ptr<QObject> open_window(QQmlEngine& engine, const char* qml,
                                     const QVariantMap& props) {
    QQmlComponent component(&engine);
    // The URL stands for no file. It is the base for relative addresses and the name used in error
    // messages.
    component.setData(qml, QUrl(QStringLiteral("qrc:/zyv-test/ArtPanelsWindow.qml")));
    // The properties are set during creation, before any `Component.onCompleted` runs. Both QML
    // texts rely on this, as their handlers read the panels from the window.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(props));
    EXPECT_TRUE(root) << component.errorString().toStdString();
    // The cast of a null root gives null, so after a QML error this block is skipped.
    if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
        w->show();
        // Clicks and grabs need a window that is really on screen, and `show()` alone returns
        // before that.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    return root;
}

// Two lyrics panels side by side, 599 wide with a gap of 2 between them. `setSource` hands over
// `panel` as an initial property, so the view has it from the start. The test finds each half by
// its `objectName`.
const char* kTwoLyrics = R"(
    import QtQuick
    import Zyv.Kit
    Window {
        id: win
        width: 1200; height: 520
        color: Theme.bgRoot
        property var karaoke
        property var plain
        Loader {
            objectName: "karaoke-host"
            width: 599; height: parent.height
            Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LyricsPanel.qml",
                                             {panel: win.karaoke})
        }
        Loader {
            objectName: "plain-host"
            x: 601; width: 599; height: parent.height
            Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LyricsPanel.qml",
                                             {panel: win.plain})
        }
    }
)";

// Lines two seconds apart from 1 s, each word timed.
std::string sung_sheet() {
    std::string lrc;
    const char* words[] = {"morning", "light", "over", "the", "water"};
    for (int line = 0; line < 12; ++line) {
        const double start = 1.0 + 2.0 * line;
        char head[32];
        // `%05.2f` pads to five characters, so 1.0 becomes `01.00`.
        std::snprintf(head, sizeof head, "[00:%05.2f]", start);
        lrc += head;
        for (int w = 0; w < 5; ++w) {
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "<00:%05.2f>", start + 0.38 * w);
            lrc += stamp;
            lrc += words[(line + w) % 5];
            if (w < 4) lrc += " ";
        }
        lrc += "\n";
    }
    return lrc;
}

// One player and one pair of panels go through the three tracks in order, and each stage builds on
// the last: `2.lrc` must not exist before the second track starts, and the number of searches is
// counted across the whole test.
TEST(ArtPanelsWindow, LyricsSingSeekAndAreFoundOnlineForEveryPanel) {
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data.path() / "music" / "Harbour";
    fs::create_directories(music);
    // The tags matter as well as the files. The search for the second track is checked against its
    // artist and title, and the fake's answer repeats its length of 30 seconds.
    const std::vector<Track> tracks = {
        {music / "1.flac", 40, "Mara Lind", "Harbour", "Morning Water", 1},
        {music / "2.flac", 30, "Mara Lind", "Harbour", "Second Song", 2},
        {music / "3.flac", 30, "Mara Lind", "Harbour", "Third Song", 3}};
    make_files(tracks);
    { std::ofstream(music / "1.lrc") << sung_sheet(); }

    (void)core::testing::temp_home();
    // With sidecar saving, a confident match becomes a `.lrc` file beside the track, which is what
    // the test waits for later.
    core::update_settings(
        [](core::Settings& s) { s.accounts.providers.lyrics_save = core::LyricsSave::sidecar; });
    FakeProcess lrclib{"lrclib.py"};
    // The address is changed before the service is switched on, so no search can go to the public
    // LRCLIB.
    net::set_service_address(net::Service::lrclib, lrclib.url(""));
    net::set_lrclib_enabled(true);
    // The second track's search finds it exactly; the third's only by name.
    lrclib.cue(
        {{"answers",
          {{"/api/search",
            json::array(
                {{{"json", json::array({{{"trackName", "Second Song"},
                                         {"artistName", "Mara Lind"},
                                         {"albumName", "Harbour"},
                                         {"duration", 30},
                                         {"syncedLyrics",
                                          "[00:01.00]found online\n[00:04.00]and saved"}}})}},
                 {{"json", json::array({{{"trackName", "Third Song"},
                                         {"artistName", "Mara Lind"},
                                         {"plainLyrics", "a weak match"}}})}}})}}}});

    // The scanned root is the outer `music` folder, one level above the album folder.
    auto catalogue = scanned(data.path() / "music", data.path() / "db", tracks.size());
    ASSERT_TRUE(catalogue);
    services::PlayerEnv env;
    // The output has to consume sound at real speed, because the test waits for playback to reach
    // the middle of a word.
    env.open_output = services::testing::real_time_output();
    env.library_db = catalogue->db_path();
    services::Player player(std::move(env));
    // The context holds plain pointers. The catalogue and the player are declared before the
    // panels and so are destroyed after them; keep that order.
    panel_api::PanelContext context;
    context.library = catalogue.get();
    context.player = &player;
    // The program's openers: the panels register with its lyrics watch.
    panel_api::install_app_callbacks(workspace::app_openers());

    const auto& kind = *dock::find_panel_kind("lyrics");
    // The preset is chosen by position, so putting another one first would change what this test
    // covers.
    panels::lyrics::LyricsConfig sung = panels::lyrics::lyrics_presets().at(0).second;  // karaoke
    sung.hide_upcoming = false;
    sung.auto_search = true;
    auto karaoke = std::make_shared<panels::lyrics::LyricsPanel>(kind, context, sung);
    auto plain = std::make_shared<panels::lyrics::LyricsPanel>(
        kind, context, panels::lyrics::default_lyrics_config());
    // Both panels are registered once they are constructed, before any QML exists. The later
    // reloads from a saved file depend on it.
    EXPECT_GE(watched_lyrics_panels(), 2u);

    auto engine = test::make_kit_engine();
    panels::install_panels(*engine);
    // QML gets plain object pointers, while the shared pointers above keep ownership and outlive
    // the window.
    auto root = open_window(*engine, kTwoLyrics,
                            {{"karaoke", QVariant::fromValue<QObject*>(karaoke.get())},
                             {"plain", QVariant::fromValue<QObject*>(plain.get())}});
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* left = named(root.get(), "karaoke-host");
    QQuickItem* right = named(root.get(), "plain-host");
    ASSERT_TRUE(left && right);

    std::vector<services::ItemKey> items;
    // The whole list is queued at once, so each `next_track()` below moves on by one entry of
    // `tracks`.
    for (const Track& t : tracks) items.push_back({t.path.string(), "local", 0});
    player.play_items(items, 0);
    // Gives -1 when nothing plays, which is below every line's start and so can't satisfy the seek
    // check.
    auto position = [&] {
        const auto now = player.now_playing();
        return now ? now->position : -1.0;
    };
    ASSERT_TRUE(test::wait_until(
        [&] { return karaoke->face() == "synced" && plain->face() == "synced"; }, 15000))
        << karaoke->face().toStdString() << " / " << plain->face().toStdString();

    // Mid-word: one word partly revealed, those before it whole.
    auto mid_word = [&] {
        // The first word that is between 0.2 and 0.8 revealed decides. Reveals of 1, 1, 0.5, 0, 0
        // pass at index 2; 0.5, 0, 0, 0, 0 fail, because no word before it has been sung yet. Five
        // entries are required as each line of the sheet has five words.
        const QVariantList reveals = karaoke->word_reveals();
        if (karaoke->word_mode() != 2 || reveals.size() != 5) return false;
        for (int i = 0; i < reveals.size(); ++i) {
            const double r = reveals[i].toDouble();
            if (r > 0.2 && r < 0.8) return i > 0 && reveals[0].toDouble() == 1.0;
        }
        return false;
    };
    ASSERT_TRUE(test::wait_until(mid_word, 15000));
    const int active = karaoke->active_index();
    ASSERT_GE(active, 0);
    auto* word = named(left, "lyrics-word-1");
    ASSERT_TRUE(word);
    EXPECT_TRUE(word->isVisible());
    save(window, "art_panels_lyrics_karaoke_mid_word");

    // A click on a later line of the other panel seeks there.
    const int later = active + 4;
    QQuickItem* line = named(right, "lyrics-line-" + QString::number(later));
    ASSERT_TRUE(line);
    // The click point is worked out from the line's size and place, so the line has to be built
    // first.
    ASSERT_TRUE(test::wait_until([&] { return line->property("lineBuilt").toBool(); }));
    const double line_time = 1.0 + 2.0 * later;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      line->mapToScene(QPointF(line->width() / 2, line->height() / 2)).toPoint());
    // The upper bound of 1.5 s stays below the 2 s between lines, so a seek to the following line
    // would not pass.
    ASSERT_TRUE(test::wait_until(
        [&] { return position() >= line_time - 0.05 && position() < line_time + 1.5; }, 5000))
        << "at " << position() << " s, the line starts at " << line_time;
    ASSERT_TRUE(test::wait_until([&] { return plain->active_index() == later; }, 5000));

    // The second track: found online by the karaoke panel, saved beside the
    // file, and the plain panel (which never searches) shows it too.
    const fs::path second_lrc = music / "2.lrc";
    // Checked before the track changes, so that the file's appearance can only come from what
    // follows.
    EXPECT_FALSE(fs::exists(second_lrc));
    player.next_track();
    ASSERT_TRUE(test::wait_until([&] { return fs::exists(second_lrc); }, 15000))
        << "searched " << lrclib.requests().size() << " times";
    // The saved text is exactly the answer's `syncedLyrics`, with no newline added at the end.
    EXPECT_EQ(read_file(second_lrc), "[00:01.00]found online\n[00:04.00]and saved");
    ASSERT_TRUE(test::wait_until(
        [&] { return karaoke->face() == "synced" && plain->face() == "synced"; }, 10000))
        << karaoke->face().toStdString() << " / " << plain->face().toStdString();
    ASSERT_GE(lrclib.requests().size(), 1u);
    // The first track had its sidecar, so the first request belongs to the second track. The terms
    // it carries are the tags that make_file wrote.
    const auto asked = lrclib.requests().front();
    EXPECT_EQ(zyv::testing::fakes::SeenRequest::pair_value(asked.query, "artist_name"),
              "Mara Lind");
    EXPECT_EQ(zyv::testing::fakes::SeenRequest::pair_value(asked.query, "track_name"),
              "Second Song");
    EXPECT_EQ(plain->timed_sheet()->parsed.lines.at(0).text, "found online");

    // A save in the lyrics editor reaches both panels the same way.
    {
        // The target names the same source, path and index as the item being played, so the editor
        // works on the very lyrics both panels show.
        const auto target = lyrics_target_of(
            catalogue.get(), panel_api::LyricsTarget(library::TrackLocation{
                                 library::source_name("local"), tracks[1].path.string(), 0}));
        LyricsEditController editor(target, default_lyrics_edit_io(), [] { return std::nullopt; });
        // The edit below has to wait until the controller has loaded its text.
        ASSERT_TRUE(test::wait_until([&] { return editor.loaded(); }));
        bool closed = false;
        // Connected before `save()`, so the signal can't be missed. The save finishes later, and
        // `closeRequested` is taken as the sign that it went through; on a timeout the editor's
        // error is printed.
        QObject::connect(&editor, &LyricsEditController::closeRequested, [&] { closed = true; });
        editor.edit(QStringLiteral("edited by hand\nsecond line"), 0);
        editor.save();
        ASSERT_TRUE(test::wait_until([&] { return closed; }, 10000))
            << editor.error().toStdString();
    }
    EXPECT_EQ(read_file(second_lrc), "edited by hand\nsecond line");
    const QStringList edited = {QStringLiteral("edited by hand"), QStringLiteral("second line")};
    // The whole list of lines is compared, so the sheet found online can't pass for the new one.
    ASSERT_TRUE(test::wait_until(
        [&] { return karaoke->plain_lines() == edited && plain->plain_lines() == edited; }, 10000));
    // The new text has no time stamps, so the face changes from synced to plain.
    EXPECT_EQ(karaoke->face(), "plain");
    auto* sheet = named(right, "lyrics-sheet");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    save(window, "art_panels_lyrics_plain_sheet");

    // The third track's only candidate scores below 0.9: nothing is saved.
    player.next_track();
    // Two is the total for the whole test: one search for the second track and one for the third.
    // A repeated search for either would break the count.
    ASSERT_TRUE(test::wait_until([&] { return lrclib.requests().size() == 2; }, 15000))
        << lrclib.requests().size();
    ASSERT_TRUE(test::wait_until(
        [&] { return karaoke->face() == "empty" && plain->face() == "empty"; }, 10000));
    EXPECT_FALSE(fs::exists(music / "3.lrc"));
    auto* notice = named(right, "lyrics-notice");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(test::wait_until([&] { return notice->isVisible(); }));
    EXPECT_TRUE(named(left, "lyrics-face-button")->isVisible());
    save(window, "art_panels_lyrics_empty_face");
    player.stop();
}

// `panels`, `sources` and `places` are read by the same index, and a place is x, y, width and
// height. Entry i becomes a loader named `host-i`, which is how the test finds it.
const char* kCoversAndShelves = R"(
    import QtQuick
    import Zyv.Kit
    Window {
        id: win
        width: 1500; height: 960
        color: Theme.bgRoot
        property var panels: []
        property var sources: []
        property var places: []
        Component { id: loader; Loader {} }
        Component.onCompleted: {
            for (let i = 0; i < panels.length; ++i) {
                const p = places[i]
                const l = loader.createObject(win.contentItem, {
                    objectName: "host-" + i, x: p[0], y: p[1], width: p[2], height: p[3]})
                l.setSource(sources[i], {panel: panels[i]})
            }
        }
    }
)";

// Five panels share one window and one player: three covers whose discs turn, and two shelves over
// the same eight albums. The first album plays until Enter on the dragged shelf picks another.
TEST(ArtPanelsWindow, DiscsSpinWhilePlayingAndTheShelfDragsAndPlays) {
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data.path() / "music";
    std::vector<Track> tracks;
    // The test later reads `names[centred]`, so an album's place here must equal its place on the
    // shelf. The names, and the artists made from them, are in alphabetical order; a new one has
    // to keep that.
    const char* names[] = {"Amber Room", "Blue Hour", "Cedar Lane", "Dune Sea",
                           "Elm Street", "Fir Hill",  "Gale Force", "Hazel Eyes"};
    for (int a = 0; a < 8; ++a) {
        const fs::path dir = music / names[a];
        fs::create_directories(dir);
        // Hues step by 45 degrees, from 0 to 315, so every album has its own colour.
        make_cover(dir / "cover.png", (a * 45) % 360);
        for (int t = 1; t <= 2; ++t)
            tracks.push_back({dir / (std::to_string(t) + ".flac"), 60,
                              std::string("Artist ") + names[a], names[a],
                              std::string(names[a]) + " " + std::to_string(t), t});
    }
    // The first album also has a picture of its disc.
    {
        QImage disc(400, 400, QImage::Format_RGB32);
        disc.fill(QColor(235, 235, 240));
        QPainter p(&disc);
        p.setBrush(QColor(200, 40, 60));
        // Qt counts angles in sixteenths of a degree, so `90 * 16` is a quarter circle. One
        // coloured quarter makes the turning visible.
        p.drawPie(QRect(0, 0, 400, 400), 0, 90 * 16);
        p.end();
        ASSERT_TRUE(disc.save(QString::fromStdString((music / names[0] / "disc.png").string())));
    }
    make_files(tracks);

    (void)core::testing::temp_home();
    auto catalogue = scanned(music, data.path() / "db", tracks.size());
    ASSERT_TRUE(catalogue);
    services::PlayerEnv env;
    env.open_output = services::testing::real_time_output();
    env.library_db = catalogue->db_path();
    services::Player player(std::move(env));
    services::ThumbsDeps thumb_deps;
    auto thumbs_db = library::open_thumbs_db(data.path() / "thumbs.db");
    ASSERT_TRUE(thumbs_db);
    // The opened database is moved into the shared cache, so `thumbs_db` is not to be used after
    // this.
    thumb_deps.db = std::make_shared<library::ThumbCache>(std::move(*thumbs_db));
    services::Thumbs thumbs(catalogue.get(), std::move(thumb_deps));
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    context.library = catalogue.get();
    context.player = &player;
    context.query = &query;
    context.selection = &selection;
    context.thumbs = &thumbs;

    // Finds a preset by its id and returns a copy. An unknown id is recorded as a failure and
    // gives the default configuration, as the lambda has to return something.
    auto preset = [](const char* id) {
        for (const auto& [name, config] : panels::cover::cover_presets())
            if (name == id) return config;
        ADD_FAILURE() << "no preset " << id;
        return panels::cover::cover_config_default();
    };
    const auto& cover_kind = *dock::find_panel_kind("cover art");
    const auto& shelf_kind = *dock::find_panel_kind("art view");
    auto vinyl = std::make_shared<panels::cover::CoverArtPanel>(cover_kind, context,
                                                                preset("cover-preset-turntable"));
    auto cd = std::make_shared<panels::cover::CoverArtPanel>(cover_kind, context,
                                                             preset("cover-preset-cd-player"));
    auto scan = std::make_shared<panels::cover::CoverArtPanel>(cover_kind, context,
                                                               preset("cover-preset-disc-scan"));
    panels::art::ArtConfig turned;
    turned.shadow = true;
    turned.glow = true;
    auto shelf = std::make_shared<panels::art::ArtPanel>(shelf_kind, context, turned);
    panels::art::ArtConfig discs;
    discs.disc_style = core::DiscStyle::cd;
    auto disc_shelf = std::make_shared<panels::art::ArtPanel>(shelf_kind, context, discs);
    // Read without waiting: the shelf already has its albums once it is constructed over a scanned
    // catalogue.
    ASSERT_EQ(shelf->album_count(), 8u);

    // This order sets the host numbers, so `shelf` is `host-3`. `places` below follows the same
    // order.
    const std::vector<std::shared_ptr<panel_api::PanelView>> all = {vinyl, cd, scan, shelf,
                                                                    disc_shelf};
    // The cells fill the 1500 by 960 window with gaps of 3: the last row starts at 636 and is 324
    // high.
    const QVariantList places = {QVariantList{0, 0, 498, 300}, QVariantList{501, 0, 498, 300},
                                 QVariantList{1002, 0, 498, 300}, QVariantList{0, 303, 1500, 330},
                                 QVariantList{0, 636, 1500, 324}};
    QVariantList panels_list, sources;
    for (const auto& p : all) {
        panels_list.push_back(QVariant::fromValue<QObject*>(p.get()));
        sources.push_back(p->view_source());
    }
    auto engine = test::make_kit_engine();
    panels::install_panels(*engine);
    auto root = open_window(*engine, kCoversAndShelves,
                            {{"panels", panels_list}, {"sources", sources}, {"places", places}});
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* shelf_host = named(root.get(), "host-3");
    ASSERT_TRUE(shelf_host);

    std::vector<services::ItemKey> first_album = {{tracks[0].path.string(), "local", 0},
                                                  {tracks[1].path.string(), "local", 0}};
    player.play_items(first_album, 0);
    // 33 turns a minute is about 3.46 radians a second, or one turn in 1.8 s. The wait below asks
    // for 99% of it, so the angles are compared at a steady speed.
    const double full = 33.0 * 2 * M_PI / 60;  // the turntable's full speed
    ASSERT_TRUE(test::wait_until(
        [&] {
            return vinyl->current_disc() && cd->current_disc() && scan->current_disc() &&
                   vinyl->spin().speed >= 0.99 * full && cd->spin().speed > 4.0;
        },
        20000))
        << "vinyl " << vinyl->current_kind().toStdString() << " speed " << vinyl->spin().speed;
    // Covers and discs on both shelves.
    auto shelf_ready = [](const panels::art::ArtPanel& p, bool want_discs) {
        const auto& covers = p.scene().covers;
        // An empty list would pass the loop without a single check.
        if (covers.empty()) return false;
        for (const auto& c : covers)
            if (c.image.isNull() || c.disc != want_discs) return false;
        return !p.scene().reflections.empty();
    };
    ASSERT_TRUE(test::wait_until(
        [&] { return shelf_ready(*shelf, false) && shelf_ready(*disc_shelf, true); }, 20000));
    // Has to match the first entry of `places`. Only this cell is compared, since the other discs
    // are turning too.
    const QRect vinyl_cell(0, 0, 498, 300);
    const float angle_a = vinyl->spin().angle;
    const QImage at_a = test::grab_window(window);
    save(window, "art_panels_discs_spin_a");
    // A quarter turn or more later.
    ASSERT_TRUE(test::wait_until(
        [&] {
            // `fmod` keeps the sign of its argument, so 4π is added to keep it positive when the
            // angle has wrapped. From 6.0 to 1.3 the sum is 7.87, which gives 1.58, the true turn.
            const float d = std::fmod(vinyl->spin().angle - angle_a + 4 * M_PI, 2 * M_PI);
            // At full speed the disc is in this range for about 0.4 s of each turn. If a check
            // misses it, the next turn brings it round again, and 10 s hold about five turns.
            return d > 1.2 && d < 2.6;
        },
        10000));
    const QImage at_b = test::grab_window(window);
    save(window, "art_panels_discs_spin_b");
    int changed = 0;
    // Every second pixel both ways gives 249 by 150 samples, 37,350 in all, so 300 changed ones
    // are under 1% of the cell.
    for (int y = vinyl_cell.top(); y <= vinyl_cell.bottom(); y += 2)
        for (int x = vinyl_cell.left(); x <= vinyl_cell.right(); x += 2)
            changed += at_a.pixel(x, y) != at_b.pixel(x, y);
    EXPECT_GT(changed, 300) << "the label turned";

    // A drag to the left moves the shelf on by albums.
    QQuickItem* item = named(shelf_host, "art-shelf");
    ASSERT_TRUE(item);
    ASSERT_NEAR(shelf->motion().position, 0.0f, 1e-3f) << "the shelf starts on the first album";
    // Mouse events take window coordinates, so the item's centre is mapped to the scene.
    const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // Twelve moves of 30 pixels, 10 ms apart, end 360 pixels to the left, where the button is then
    // released.
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(window, from - QPoint(step * 30, 0), 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from - QPoint(360, 0), 10);
    // `centred()` may be empty, so it is tested before it is read. Waiting for the animation to
    // end makes the index final, and 2 or more means the album differs from the one already
    // playing.
    ASSERT_TRUE(test::wait_until(
        [&] { return !shelf->animating() && shelf->centred() && *shelf->centred() >= 2; }, 10000))
        << "centred " << (shelf->centred() ? int(*shelf->centred()) : -1);
    const std::size_t centred = *shelf->centred();
    // Guards the use of `centred` as an index into `names`.
    ASSERT_LT(centred, 8u);
    save(window, "art_panels_shelf_dragged");

    // Enter plays the centred album; the covers follow it.
    const QString first_cover = vinyl->current_url();
    // Keys go to the item with active focus, so the shelf's key handler needs it before Return is
    // sent.
    named(shelf_host, "art-keys")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Return);
    const fs::path album_dir = music / names[centred];
    // Nothing may be playing for a moment during the change, hence the null check. The folder is
    // compared instead of the file, so either track of the album will do.
    ASSERT_TRUE(test::wait_until(
        [&] {
            const auto now = player.now_playing();
            return now && fs::path(now->item.path).parent_path() == album_dir;
        },
        10000))
        << "playing " << (player.now_playing() ? player.now_playing()->item.path : "nothing");
    ASSERT_TRUE(test::wait_until([&] { return shelf->playing_album() == centred; }, 10000));
    // Full opacity is waited for as well, so the screenshot shows the new cover completely.
    ASSERT_TRUE(test::wait_until(
        [&] { return vinyl->current_url() != first_cover && vinyl->current_opacity() >= 1.0; }));
    save(window, "art_panels_shelf_playing");
    player.stop();
}

}  // namespace
}  // namespace zyv::lyrics
