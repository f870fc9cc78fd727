// The rename, title and repair windows on a generated library, on a real
// display: opened as the panels open them, driven with the keymap's keys,
// what they wrote read back from the files and the catalogue, and saved as
// screenshots to look at.

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/tags/damaged_mp3.h"
#include "app/tags/repair/tag_repair.h"
#include "app/tags/title/title_window.h"
#include "app/workspace/app_openers.h"
#include "i18n/locales.h"
#include "library/source_name.h"
#include "library/tags/id3v2_repair.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "library/tags/tag_fixtures.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An unset and an empty ZYV_SHOTS both fall back to the shots folder of the build tree. The folder
// is made on each call, so a first save needs nothing prepared.
fs::path shots_dir() {
    const char* env = std::getenv("ZYV_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(ZYV_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return dir;
}

// Two seconds of tone; the extension of `p` picks the format. The artist is written as album
// artist too, because the rename pattern starts with %albumartist%. No track number is set, which
// is why the renamed files begin with 00.
bool make_song(const fs::path& p, const std::string& title, const std::string& artist,
               const std::string& album) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=330:duration=2:sample_rate=44100", "-metadata", "title=" + title,
         "-metadata", "artist=" + artist, "-metadata", "album_artist=" + artist, "-metadata",
         "album=" + album, p.string()});
}

// A file that cannot be opened reads as an empty string, so a comparison with its expected text
// fails instead of throwing.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Searches the QObject tree first, then the visual tree: items a view or repeater makes hang under
// a visual parent and need not be QObject children of it. Gives null when neither holds the name.
QQuickItem* find(QObject* root, const char* name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* found = root->findChild<QQuickItem*>(name)) return found;
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

// A missing item comes back as text naming it, so a failed comparison tells which name was not
// found. Items without a `text` property, such as buttons, answer with their `label`.
QString text_of(QObject* root, const char* name) {
    auto* item = find(root, name);
    if (!item) return QString("<missing " + QString(name) + ">");
    const QVariant text = item->property("text");
    return text.isValid() ? text.toString() : item->property("label").toString();
}

// Runs the event loop before each look, since work done on other threads may reach the windows
// through queued events. With a condition that never holds it simply runs the loop for `limit`.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    // The condition may have come true during the last sleep, so it is looked at once more after
    // the deadline.
    return done();
}

// Gives the whole list rather than the first match, so a test can tell a raised window from a
// second one with the same title.
std::vector<QQuickWindow*> shown(const QString& title) {
    std::vector<QQuickWindow*> out;
    for (auto* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->title() == title)
            if (auto* quick = qobject_cast<QQuickWindow*>(w)) out.push_back(quick);
    return out;
}

// The events go straight to the window, not through the display's input. sendEvent returns after
// delivery, so they can live on the stack; the loop then runs what the key queued.
void press(QWindow* w, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(w, &up);
    QCoreApplication::processEvents();
}

void type(QWindow* w, const QString& text) {
    for (QChar c : text) {
        // Qt's letter keys carry the code of the capital: 'h' becomes 'H', 7 past 'A', which gives
        // Qt::Key_H. Other characters but the space go as an unknown key; the event's text is what
        // a field inserts.
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                        : c == ' '   ? Qt::Key_Space
                                     : Qt::Key_unknown;
        press(w, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

// The title tag as ffprobe reads it from the file.
std::string probed_title(const fs::path& p) {
    auto out = library::tag_testing::run_capture({"ffprobe", "-v", "error", "-show_entries",
                                                  "format_tags=title", "-of", "default=nw=1:nk=1",
                                                  p.string()});
    // A failed run gives a marker that equals no expected title, so the comparison shows the
    // cause.
    if (!out) return "<ffprobe failed>";
    while (!out->empty() && (out->back() == '\n' || out->back() == '\r')) out->pop_back();
    return *out;
}

// The files and the library are made once and shared, while the engine and context are new for
// each test. The tests take separate tracks (Rain and Snow, Hail, the damaged file), so none needs
// what another leaves behind.
class TagWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Windows are found by their English titles and their texts are compared word for word, so
        // the language must be fixed before any opens.
        i18n::select_locale(std::string("en-CA"));
        data = new library::testing_support::TempDir;
        music = data->path() / "music";
        fs::create_directories(music / "in");
        ASSERT_TRUE(make_song(music / "in/rain.flac", "Rain", "Drops", "Weather"));
        ASSERT_TRUE(make_song(music / "in/snow.flac", "Snow", "Drops", "Weather"));
        ASSERT_TRUE(make_song(music / "in/hail.flac", "Hail", "Drops", "Weather"));
        // The damaged file is the fourth track, after the three songs; the wait below counts on 4
        // rows.
        ASSERT_TRUE(tags::testing::make_damaged_mp3(music / "in/stray.mp3"));
        // The two lyrics names differ on purpose: rain.lrc replaces the song's extension,
        // snow.flac.lrc adds to it. The rename test expects each to keep its own form.
        std::ofstream(music / "in/rain.lrc") << "[00:01.00]rain";
        std::ofstream(music / "in/snow.flac.lrc") << "[00:01.00]snow";
        services::testing::set_library_settings({music}, false, 0);
        // No folder watch: the windows alone tell the catalogue what moved.
        library = new services::Library(services::CatalogueSetup{data->path() / "db"});
        ASSERT_TRUE(wait_for([] { return library->idle(); }, 60s));
        library->catalog_rescan();
        // Being idle is not enough, as it could hold before the rescan has begun. The projection
        // must also exist and hold the 4 files.
        ASSERT_TRUE(wait_for(
            [] {
                return library->idle() && library->projection() &&
                       library->projection()->row_count() == 4;
            },
            60s));
        app_actions::register_app_actions();
        keymap::init();
    }
    static void TearDownTestSuite() {
        // The library goes before the temporary folder, which holds its database and music.
        delete library;
        library = nullptr;
        delete data;
        data = nullptr;
    }
    void SetUp() override {
        panel_kit::install_kit(engine);
        panel_api::install_panel_windows(engine);
        context.library = library;
    }
    // Leftover windows are closed here even after a failed assertion, so the next test's count of
    // shown windows starts at none.
    void TearDown() override {
        for (auto* w : QGuiApplication::topLevelWindows())
            if (w->title().startsWith("zyv - ")) w->close();
        // The condition never holds: this runs the loop for 100 ms so that closing finishes while
        // the engine, a member of the fixture, still exists.
        wait_for([] { return false; }, 100ms);
    }
    // Waits for exactly one window of that title, its first frame and its activation. Two windows
    // run into the time limit and give null, as any failed step does, so callers must check the
    // result.
    static QQuickWindow* opened(const QString& title) {
        if (!wait_for([&] { return shown(title).size() == 1; })) return nullptr;
        QQuickWindow* w = shown(title).front();
        if (test::grab_first_frame(w).isNull()) return nullptr;
        w->requestActivate();
        if (!wait_for([&] { return w->isActive(); }, 5s)) return nullptr;
        return w;
    }
    // A failed ASSERT leaves this function and not its caller: the test is marked failed but goes
    // on.
    static void save(QQuickWindow* w, const std::string& name) {
        const QImage shot = w->grabWindow();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(QString::fromStdString((shots_dir() / (name + ".png")).string())));
    }
    // The track ids of the titles, in that order.
    static panel_api::TrackIds ids_of(const std::vector<std::string>& titles) {
        // Matches by file name, not by tag: rain.flac has the stem "rain", which becomes "Rain". A
        // file already renamed to "00 - Rain.flac" no longer matches. A title without a match adds
        // nothing, so callers check the size.
        panel_api::TrackIds out;
        for (const auto& t : titles)
            for (auto id : library->projection()->ids) {
                auto paths = library->catalog_track_paths({id});
                std::string stem = fs::path(paths->front()).stem().string();
                stem[0] = char(std::toupper(stem[0]));
                if (stem == t) out.push_back(id);
            }
        return out;
    }

    QQmlEngine engine;
    panel_api::PanelContext context;
    static inline library::testing_support::TempDir* data = nullptr;
    static inline fs::path music;
    static inline services::Library* library = nullptr;
};

TEST_F(TagWindows, TwoTracksAreRenamedWithTheirLyricsByEnter) {
    const auto ids = ids_of({"Rain", "Snow"});
    ASSERT_EQ(ids.size(), 2u);
    const auto openers = workspace::app_openers();
    openers.open_rename_dialog(context, ids);
    // The same tracks in reverse order still count as the same selection and must not open a
    // second window.
    openers.open_rename_dialog(context, {ids[1], ids[0]});
    QQuickWindow* w = opened("zyv - Rename Files");
    ASSERT_TRUE(w);
    EXPECT_EQ(shown("zyv - Rename Files").size(), 1u) << "the same tracks raise the open window";
    EXPECT_EQ(text_of(w, "rename-will-move"), "2 of 2 will move");
    EXPECT_TRUE(find(w, "rename-hint")->isVisible());
    EXPECT_FALSE(find(w, "rename-apply")->property("disabled").toBool());
    save(w, "rename-files");
    press(w, Qt::Key_Return);
    ASSERT_TRUE(wait_for([] { return shown("zyv - Rename Files").empty(); }));
    // Album artist Drops, album Weather and the absent track number make "Drops/Weather/00 -
    // Rain". The lyrics move along with the song.
    EXPECT_EQ(read(music / "Drops/Weather/00 - Rain.lrc"), "[00:01.00]rain");
    EXPECT_EQ(read(music / "Drops/Weather/00 - Snow.flac.lrc"), "[00:01.00]snow");
    // Hail shares the folder and the album but was not selected, so it stays where it was.
    EXPECT_TRUE(fs::exists(music / "in/hail.flac"));
    // The catalogue may learn of the move after the window has closed, so this waits. It asks with
    // the ids taken before the rename, which must still lead to the moved files. Sorting keeps the
    // order of the answer out of the comparison.
    ASSERT_TRUE(wait_for([&] {
        auto paths = library->catalog_track_paths(ids);
        if (!paths) return false;
        std::sort(paths->begin(), paths->end());
        return *paths ==
               std::vector<std::string>{(music / "Drops/Weather/00 - Rain.flac").string(),
                                        (music / "Drops/Weather/00 - Snow.flac").string()};
    }));
    // The next window starts with the pattern just used, kept in windows.json.
    const auto stored = core::load_settings().windows.rename_dialog;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->patterns,
              std::vector<std::string>{"%albumartist%/%album%/%track% - %title%"});
    EXPECT_GE(stored->width, 560.0f);
}

// The rename-track action's window: the stored title in its field, typed
// over, written into the file and the library by Enter.
TEST_F(TagWindows, ATrackIsRetitledWithEnter) {
    const auto ids = ids_of({"Hail"});
    ASSERT_EQ(ids.size(), 1u);
    tags::title::on_rename_track(context, -77);  // no such track: nothing opens
    tags::title::on_rename_track(context, ids[0]);
    tags::title::on_rename_track(context, ids[0]);
    QQuickWindow* w = opened("zyv - Rename Track");
    ASSERT_TRUE(w);
    EXPECT_EQ(shown("zyv - Rename Track").size(), 1u) << "the same track raises the open window";
    EXPECT_EQ(text_of(w, "track-title-input"), "Hail");
    // Four presses empty "Hail" whether the caret stands at its end or the whole text is selected.
    for (int i = 0; i < 4; ++i) press(w, Qt::Key_Backspace);
    EXPECT_TRUE(find(w, "track-title-save")->property("disabled").toBool());
    EXPECT_TRUE(find(w, "track-title-reason")->isVisible());
    press(w, Qt::Key_Return);
    EXPECT_EQ(shown("zyv - Rename Track").size(), 1u) << "a blank title is not saved";
    // The blanks around the word are typed on purpose: the file and the catalogue must both hold
    // "Hailstorm" without them.
    type(w, " Hailstorm ");
    EXPECT_TRUE(find(w, "track-title-hint")->isVisible());
    save(w, "track-title");
    press(w, Qt::Key_Return);
    ASSERT_TRUE(wait_for([] { return shown("zyv - Rename Track").empty(); }));
    const auto paths = library->catalog_track_paths(ids);
    ASSERT_TRUE(paths && paths->size() == 1u);
    EXPECT_EQ(probed_title(paths->front()), "Hailstorm");
    // The file is checked first, straight from disk; the catalogue's row may follow later, so it
    // gets a wait of its own.
    ASSERT_TRUE(wait_for([&] {
        const auto row = library->catalog_track(
            library::TrackLocation{library::source_name("local"), paths->front(), 0});
        return row && row->title == "Hailstorm";
    }));
}

// The repair window over the whole library: Scan finds the damaged file,
// Enter rewrites it, and the list lets it go.
TEST_F(TagWindows, ADamagedId3FileIsRepairedWithEnter) {
    tags::repair::open_tag_repair_window(library);
    tags::repair::open_tag_repair_window(library);
    QQuickWindow* w = opened("zyv - Tag Repair");
    ASSERT_TRUE(w);
    EXPECT_EQ(shown("zyv - Tag Repair").size(), 1u);
    EXPECT_EQ(text_of(w, "repair-empty"), "Scan to find files with tag damage a rewrite repairs.");
    EXPECT_EQ(text_of(w, "repair-status"), "Scan first");
    press(w, Qt::Key_Return);  // nothing checked: nothing happens
    // Emits the button's own signal by name, so the scan starts without a pointer.
    QMetaObject::invokeMethod(find(w, "repair-scan"), "activated");
    // The button reads "Rescan" once a scan has been made, but the file's row is an item of its
    // own and may appear later, hence the second wait.
    ASSERT_TRUE(wait_for([&] { return text_of(w, "repair-scan") == "Rescan"; }));
    ASSERT_TRUE(wait_for([&] { return find(w, "repair-file-0") != nullptr; }));
    EXPECT_EQ(text_of(w, "repair-count"), "1 file");
    EXPECT_EQ(text_of(w, "repair-repair"), "Repair (1)");
    EXPECT_TRUE(find(w, "repair-hint")->isVisible());
    // The hint's words are as small as the status lines beside it.
    EXPECT_EQ(find(w, "repair-hint")->property("fontPx").toReal(),
              find(w, "repair-result")->property("font").value<QFont>().pixelSize());
    save(w, "tag-repair");
    press(w, Qt::Key_Return);
    ASSERT_TRUE(wait_for([&] { return text_of(w, "repair-result") == "Repaired 1 file"; }));
    EXPECT_TRUE(find(w, "repair-status")->isVisible());
    EXPECT_EQ(text_of(w, "repair-status"), "Check a file to repair it");
    EXPECT_EQ(text_of(w, "repair-empty"), "No affected files found.");
    // Asks the file itself, so the result does not rest on what the window says about its own
    // work.
    EXPECT_FALSE(library::needs_tag_repair(music / "in/stray.mp3"));
    save(w, "tag-repair-done");
}

}  // namespace
}  // namespace zyv
