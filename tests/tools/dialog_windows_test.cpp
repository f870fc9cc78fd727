// The small dialogs as the panels open them, on a generated library and a
// real display: typed into, saved and cancelled with the keymap's keys, what
// they wrote read back from library.db, and a screenshot of each.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <cstdlib>
#include <functional>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/quick_play/quick_play.h"
#include "app/settings_window/settings_window.h"
#include "app/tags/matcher/tag_match.h"
#include "app/tags/repair/tag_repair.h"
#include "app/tags/title/title_window.h"
#include "app/tools/about/about_window.h"
#include "app/workspace/app_openers.h"
#include "design/state/design_state.h"
#include "http/curl/client.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/kit.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/catalog/panel_catalog.h"
#include "playback/output/memory_output.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/player/backdrop.h"
#include "services/player/player.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Where the screenshots go: the folder in ZYV_SHOTS, or shots under ZYV_BINARY_DIR when the
// variable is unset or empty. It is created when missing.
fs::path shots_dir() {
    const char* env = std::getenv("ZYV_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(ZYV_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return dir;
}

// A sound card that takes nothing: what plays stays the one playing.
struct StalledStream final : playback::OutputStream {
    // Owns the memory output, so that it lives exactly as long as the stream the player holds.
    // Nothing here reads samples from it, which is what keeps the song from reaching its end.
    explicit StalledStream(std::unique_ptr<playback::MemoryOutput> m) : memory(std::move(m)) {}
    std::unique_ptr<playback::MemoryOutput> memory;
};

// An opener for the player in place of a real device. It accepts the rate asked for, or 44100 when
// the request names none, and has no failing path of its own.
services::OutputOpener stalled_output() {
    return
        [](const playback::OutputRequest& request,
           std::shared_ptr<playback::EngineShared> shared) -> base::Result<playback::AudioOutput> {
            auto memory =
                std::make_unique<playback::MemoryOutput>(shared, request.rate.value_or(44100));
            // Taken before the next line moves the memory output into the stream; after that move
            // this pointer is null.
            auto out = memory->take_output();
            out.stream = std::make_unique<StalledStream>(std::move(memory));
            return out;
        };
}

// Has ffmpeg synthesize three seconds of a stereo tone; the extension picks the format and an
// existing file is overwritten. Artist and album are the same for each song, so a search for the
// artist finds them all.
bool make_song(const fs::path& p, const std::string& title) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=330:duration=3:sample_rate=44100", "-ac", "2", "-metadata",
         "title=" + title, "-metadata", "artist=Drops", "-metadata", "album=Weather", p.string()});
}

// Depth-first search by objectName through the visual children, starting at a window's content
// item. The first match wins and null means none, so a name used more than once has to be searched
// from a nearer parent.
QQuickItem* find(QObject* root, const char* name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

// The event loop runs until `done` holds or the time is up.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Checked after the events are handled, so a condition they fulfil ends the wait at once.
        if (done()) return true;
        QThread::msleep(5);
    }
    // One last look, for what came true during the final sleep.
    return done();
}

// Visible Quick windows with exactly this title. A window that is hidden but not yet destroyed is
// left out, so an empty list means closed as the user sees it.
std::vector<QQuickWindow*> shown(const QString& title) {
    std::vector<QQuickWindow*> out;
    for (auto* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->title() == title)
            if (auto* quick = qobject_cast<QQuickWindow*>(w)) out.push_back(quick);
    return out;
}

// Sent straight to the window, so it is handled before this returns. Text fields insert the
// event's text while key bindings go by key and modifiers; a key without text, such as Enter,
// types nothing.
void press(QWindow* w, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(w, &up);
    QCoreApplication::processEvents();
}

// A left click at the item's centre, sent as events without moving the real pointer. The item must
// already be laid out, because its position is read once, here.
void click(QQuickWindow* w, QQuickItem* item) {
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // The press lists the left button as held and the release lists none, as a real click does.
    QMouseEvent down(QEvent::MouseButtonPress, at, at, w->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, at, w->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &up);
    QCoreApplication::processEvents();
}

// Types one key press and release per character. The key is counted from the first of its range:
// 'R' is 17 after 'A', so it becomes Key_R with Shift, and 'r' gives the same key without it.
// Characters outside the cases go as an unknown key but keep their text, so a field still receives
// them.
void type(QWindow* w, const QString& text) {
    for (QChar c : text) {
        const int key = c.isLetter()  ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                        : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                        : c == ' '    ? Qt::Key_Space
                        : c == '#'    ? Qt::Key_NumberSign
                                      : Qt::Key_unknown;
        press(w, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

// The cases share one library of three songs, made once, while the QML engine and the panel
// context are new for each. What a case writes stays in the shared database, so bookmark checks
// compare with a count taken at their start and playlists are looked up by names of their own.
class DialogWindows : public ::testing::Test {
protected:
    // Builds the songs before the library, so that the library has them to find, then waits until
    // all three are rows. The locale comes first because the cases look windows up by their
    // English titles.
    static void SetUpTestSuite() {
        i18n::select_locale(std::string("en-CA"));
        data = new library::testing_support::TempDir;
        music = data->path() / "music";
        fs::create_directories(music);
        for (const char* title : {"Rain", "Snow", "Hail"})
            ASSERT_TRUE(make_song(music / (std::string(title) + ".flac"), title));
        services::testing::set_library_settings({music}, true, 0);
        library = new services::Library(services::CatalogueSetup{data->path() / "db"});
        ASSERT_TRUE(wait_for(
            [] {
                // The projection may still be null while the library starts, so it is tested
                // before its rows are counted.
                return library->idle() && library->projection() &&
                       library->projection()->row_count() == 3;
            },
            60s));
        app_actions::register_app_actions();
        keymap::init();
    }
    static void TearDownTestSuite() {
        // The library goes before the folder that holds its open database.
        delete library;
        library = nullptr;
        delete data;
        data = nullptr;
    }
    // Runs before each case: the kit and the panel windows must be installed in this case's engine
    // before an opener makes a window from it.
    void SetUp() override {
        panel_kit::install_kit(engine);
        panel_api::install_panel_windows(engine);
        context.library = library;
    }
    // Closes what a case left open, matched by the title prefix; a window titled otherwise has to
    // be closed by its own case.
    void TearDown() override {
        for (auto* w : QGuiApplication::topLevelWindows())
            if (w->title().startsWith("zyv - ")) w->close();
        // The condition never holds, so this simply runs the event loop for 100 ms. Pending closes
        // and deletions are handled while the engine, a member destroyed after this, still exists.
        wait_for([] { return false; }, 100ms);
    }
    // The one window of `title`, shown, active and drawn.
    static QQuickWindow* opened(const QString& title) {
        // Exactly one: a second window of the same title runs out the time and gives null, as no
        // window does.
        if (!wait_for([&] { return shown(title).size() == 1; })) return nullptr;
        QQuickWindow* w = shown(title).front();
        if (test::grab_first_frame(w).isNull()) return nullptr;
        // Activation is only requested here and takes effect later, hence the wait.
        w->requestActivate();
        if (!wait_for([&] { return w->isActive(); }, 5s)) return nullptr;
        return w;
    }
    // The quick play view over `prompt` in a window of its own, shown, drawn
    // and active; null when any step fails (the component's error printed).
    std::unique_ptr<QQuickWindow> open_quick_play(quick_play::QuickPlay& prompt, int height,
                                                  const char* url) {
        // Set before the component is created, because the view reads the name while it is being
        // built. The window keeps using the prompt, so a caller must declare the prompt first and
        // let the window go before it.
        engine.rootContext()->setContextProperty("controller", &prompt);
        QQmlComponent component(&engine);
        // The QML is given as text; the URL names it in error messages and serves as its base
        // address. The view takes the focus as soon as it is complete, so keys sent to the window
        // reach the query without a click.
        component.setData(
            QByteArray("import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                       "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                       "Window { width: 600; height: ") +
                QByteArray::number(height) +
                "; color: Theme.bgRoot\n"
                "QuickPlayView { prompt: controller; Component.onCompleted: takeFocus() }\n}",
            QUrl(url));
        // The created window belongs to the caller and outlives the local component.
        std::unique_ptr<QQuickWindow> w(qobject_cast<QQuickWindow*>(component.create()));
        if (!w) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        if (test::grab_first_frame(w.get()).isNull()) return nullptr;
        w->requestActivate();
        if (!wait_for([&] { return w->isActive(); }, 5s)) return nullptr;
        return w;
    }
    // Writes the window's present look as name.png in shots_dir(). Being a helper, a failed ASSERT
    // returns from here alone and the case goes on, marked failed.
    static void save(QQuickWindow* w, const std::string& name) {
        const QImage shot = w->grabWindow();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(QString::fromStdString((shots_dir() / (name + ".png")).string())));
    }
    // The ids of the whole library in the projection's order, which the playlist case expects to
    // find unchanged in the stored playlist.
    static panel_api::TrackIds all_ids() {
        auto p = library->projection();
        return {p->ids.begin(), p->ids.end()};
    }
    // The first playlist with exactly this name, or nothing. It asks the library each time, so it
    // sees what a dialog has just stored.
    static std::optional<library::PlaylistSummary> playlist_named(const std::string& name) {
        for (auto& p : library->catalog_playlists())
            if (p.name == name) return p;
        return std::nullopt;
    }

    QQmlEngine engine;
    panel_api::PanelContext context;
    // Pointers rather than objects, so that the suite's set-up and tear-down decide when they are
    // made and in what order they go, instead of the end of the process.
    static inline library::testing_support::TempDir* data = nullptr;
    static inline fs::path music;
    static inline services::Library* library = nullptr;
};

// The new-playlist dialog refuses an empty name, then stores a typed one with the tracks it was
// opened for. The playlist made here is then opened for renaming and must come through a cancel
// unchanged.
TEST_F(DialogWindows, ANewPlaylistIsTypedAndSavedWithEnter) {
    const auto ids = all_ids();
    workspace::app_openers().open_new_playlist_prompt(context, ids);
    QQuickWindow* w = opened("zyv - New Playlist");
    ASSERT_TRUE(w);
    auto* save_button = find(w, "playlist-name-save");
    ASSERT_TRUE(save_button);
    EXPECT_TRUE(save_button->property("disabled").toBool()) << "nothing to save yet";
    EXPECT_TRUE(find(w, "playlist-name-not-savable")->isVisible());
    // Enter on the empty name keeps the window.
    press(w, Qt::Key_Return);
    EXPECT_EQ(shown("zyv - New Playlist").size(), 1u);
    // The blank at the end is deliberate: "Road Trip " is typed and "Road Trip" is what the lookup
    // below asks for.
    type(w, "Road Trip ");
    EXPECT_FALSE(save_button->property("disabled").toBool());
    EXPECT_TRUE(find(w, "playlist-name-hint")->isVisible());
    EXPECT_FALSE(find(w, "playlist-name-not-savable")->isVisible());
    save(w, "playlist-name-new");
    press(w, Qt::Key_Return);
    ASSERT_TRUE(wait_for([] { return shown("zyv - New Playlist").empty(); }));
    const auto stored = playlist_named("Road Trip");
    ASSERT_TRUE(stored) << "the trimmed name is stored";
    // Compares the order as well as the tracks.
    EXPECT_EQ(library->catalog_playlist_track_ids(stored->id), ids);

    // The rename dialog starts with the name and savable; Escape leaves it
    // open, Cancel closes it unwritten.
    workspace::app_openers().open_playlist_rename_prompt(context, stored->id, stored->name);
    QQuickWindow* r = opened("zyv - Rename Playlist");
    ASSERT_TRUE(r);
    EXPECT_FALSE(find(r, "playlist-name-save")->property("disabled").toBool());
    // Changes the field so that there is something to lose; without it, a cancel that wrote the
    // name would go unnoticed.
    type(r, "s");
    press(r, Qt::Key_Escape);
    EXPECT_EQ(shown("zyv - Rename Playlist").size(), 1u) << "no key cancels";
    // Emits the button's own signal, so the result does not depend on where the button is drawn.
    QMetaObject::invokeMethod(find(r, "playlist-name-cancel"), "activated");
    ASSERT_TRUE(wait_for([] { return shown("zyv - Rename Playlist").empty(); }));
    // The old name is still there, so the "s" typed above was not written.
    EXPECT_TRUE(playlist_named("Road Trip"));
}

// Runs the same dialog twice, first left with Escape and then saved with Enter, and compares the
// track's bookmarks with the count from before.
TEST_F(DialogWindows, ANamedBookmarkIsSavedWithEnterAndEscapeWritesNothing) {
    const library::TrackLocation at{library::source_name("local"), (music / "Snow.flac").string(),
                                    0};
    const auto before = library->catalog_bookmarks_of(at).size();
    workspace::app_openers().open_new_bookmark_prompt(context, at, 125.0);
    QQuickWindow* w = opened("zyv - New Bookmark");
    ASSERT_TRUE(w);
    // The dialog was opened at 125.0 seconds, which is 2 × 60 + 5.
    EXPECT_EQ(find(w, "bookmark-position")->property("text").toString(), "At 2:05");
    type(w, "Chorus");
    save(w, "bookmark-new");
    press(w, Qt::Key_Escape);
    ASSERT_TRUE(wait_for([] { return shown("zyv - New Bookmark").empty(); }));
    EXPECT_EQ(library->catalog_bookmarks_of(at).size(), before) << "Escape writes nothing";

    workspace::app_openers().open_new_bookmark_prompt(context, at, 125.0);
    w = opened("zyv - New Bookmark");
    ASSERT_TRUE(w);
    type(w, "Chorus");
    press(w, Qt::Key_Return);
    ASSERT_TRUE(wait_for([] { return shown("zyv - New Bookmark").empty(); }));
    const auto marks = library->catalog_bookmarks_of(at);
    // One more than at the start and not two, so the first dialog left nothing behind that the
    // second one then saved.
    ASSERT_EQ(marks.size(), before + 1);
    EXPECT_EQ(marks.back().name, "Chorus");
    // The 125.0 seconds given to the dialog are stored as milliseconds.
    EXPECT_EQ(marks.back().position_ms, 125000);
}

// The cover of what plays, blurred, shows behind the playlist and bookmark
// dialogs, the statistics and about windows and the tag and cover editing
// windows while Song Theming is on, and follows the player.
TEST_F(DialogWindows, TheNowPlayingCoverShowsBehindTheDialogsAndToolWindows) {
    // Beside the music folder and not in it, so this song does not become a fourth row of the
    // library the other cases count on.
    const fs::path dir = data->path() / "covered";
    fs::create_directories(dir);
    ASSERT_TRUE(make_song(dir / "Sun.flac", "Sun"));
    QImage cover(64, 64, QImage::Format_RGB32);
    // Almost pure red, to stand out from the windows' own colours when pixels are read back.
    cover.fill(QColor(235, 20, 20));
    ASSERT_TRUE(cover.save(QString::fromStdString((dir / "cover.png").string())));
    services::PlayerEnv env;
    // With this output the song cannot run out while the dialogs are opened one after another, so
    // the cover changes only when the test stops or starts the player.
    env.open_output = stalled_output();
    env.library_db = data->path() / "player.db";
    services::Player player(std::move(env));
    // Declared after the player it follows, so it is destroyed first.
    services::NowPlayingArt art(player, nullptr, [](std::optional<services::ArtColors>) {});
    design::set_backdrop_all_windows(true);
    design::set_art_theming(true, design::Clock::now());
    context.now_playing_art = &art;
    player.play_items({services::ItemKey{(dir / "Sun.flac").string(), "local", 0}}, 0);
    // The backdrop is prepared after playing starts, and a dialog opened too early would have no
    // cover to show.
    ASSERT_TRUE(wait_for([&] { return art.backdrop() != nullptr; }));

    // Red shows through the margin left of the first row, where only the
    // page's own colour would be without the cover.
    // `from_right` measures the point from the window's right edge, for a
    // window whose left side is an opaque page list.
    auto reddened = [](QQuickWindow* w, bool from_right) {
        // Reads one pixel, 30 down and 4 in from the chosen edge. In a picture 600 wide that is x
        // = 4 from the left or x = 595 from the right.
        const QImage shot = w->grabWindow();
        const QColor c = shot.pixelColor(from_right ? shot.width() - 5 : 4, 30);
        // Red must lead both other channels by more than 40, which leaves room for blur and
        // dimming: (90, 30, 30) counts as red, a grey of (50, 50, 50) does not.
        return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
    };
    // One window to try: how it is opened, the title it is found by, the name of its backdrop item
    // and the side on which its pixel is read.
    struct Case {
        std::function<void()> open;
        QString title;
        const char* backdrop;
        bool from_right = false;
    };
    const library::TrackLocation at{library::source_name("local"), (music / "Hail.flac").string(),
                                    0};
    // The lambdas hold the context and the track location by reference and run in the loop below,
    // while both are still alive. A window type added here is put through the same checks.
    const Case cases[] = {
        {[&] { workspace::app_openers().open_new_playlist_prompt(context, all_ids()); },
         "zyv - New Playlist", "playlist-backdrop"},
        {[&] { workspace::app_openers().open_new_bookmark_prompt(context, at, 1.0); },
         "zyv - New Bookmark", "bookmark-backdrop"},
        {[&] { workspace::app_openers().open_stats_window(context); }, "zyv - Stats",
         "stats-backdrop"},
        {[&] { tools::about::open_about_window(context); }, "zyv - About", "about-backdrop"},
        {[&] { workspace::app_openers().open_tag_editor(context, all_ids()); }, "zyv - Tag Editor",
         "tag-editor-backdrop"},
        {[&] { workspace::app_openers().open_rename_dialog(context, all_ids()); },
         "zyv - Rename Files", "rename-backdrop"},
        {[&] { workspace::app_openers().open_cover_editor(context, all_ids()); }, "zyv - Cover Art",
         "cover-editor-backdrop"},
        {[&] { tags::title::open_title_window(at, "Hail", context); }, "zyv - Rename Track",
         "track-title-backdrop"},
        // These two take the cover of the front workspace window.
        {[&] { tags::matcher::open_tag_matcher(library, at, std::nullopt); }, "zyv - Find Metadata",
         "tag-matcher-backdrop"},
        {[&] { tags::repair::open_tag_repair_window(library); }, "zyv - Tag Repair",
         "tag-repair-backdrop"},
        {[&] {
             // The pop-out window needs a panel to show; a spacer is taken from the catalogue and
             // built with no window of its own.
             const auto* spacer = panels::panel_catalog_item("spacer");
             panel_api::pop_out_panel(spacer->constructor(context, {}, panel_api::kNoWindow),
                                      context);
         },
         "zyv - Spacer", "popout-backdrop"},
        {[&] { settings_window::open_settings_window(context); },
         QString::fromStdString(i18n::tr("settings-window-title")), "settings-backdrop", true},
    };
    // Stands in for the main window and is never shown. It carries the context, and with it the
    // cover, to the openers that are given no context.
    QQuickWindow workspace_window;
    QObject workspace_view;
    panel_api::add_workspace_window(
        {panel_kit::register_window(&workspace_window), &workspace_view, context});
    // Each round needs the cover ready at its start, so it ends by playing the song again for the
    // next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        c.open();
        QQuickWindow* w = opened(c.title);
        ASSERT_TRUE(w);
        QQuickItem* backdrop = find(w, c.backdrop);
        ASSERT_TRUE(backdrop);
        // Waits for the item's own state and the drawn pixel together, as the property could be
        // right while the cover is not yet visible on the screen.
        EXPECT_TRUE(wait_for(
            [&] { return backdrop->property("showing").toBool() && reddened(w, c.from_right); }));
        save(w, std::string(c.backdrop));
        // Nothing playing: the cover fades out of the open dialog.
        player.stop();
        // The reverse check on the same open window: both the state and the red must go, which
        // shows that the backdrop follows the player and was not just read once at opening.
        EXPECT_TRUE(wait_for(
            [&] { return !backdrop->property("showing").toBool() && !reddened(w, c.from_right); }));
        w->close();
        ASSERT_TRUE(wait_for([&] { return shown(c.title).empty(); }));
        player.play_items({services::ItemKey{(dir / "Sun.flac").string(), "local", 0}}, 0);
        ASSERT_TRUE(wait_for([&] { return art.backdrop() != nullptr; }));
    }
    // The registered entry points at the window and view on this function's stack, so it is
    // removed before they are destroyed.
    panel_api::clear_workspace_windows();
    // The context belongs to the fixture and outlives this function's art object, and windows are
    // still being closed in TearDown(), so the pointer is cleared here.
    context.now_playing_art = nullptr;
    // The switch is shared by the whole process; left on, it would colour the windows of later
    // cases.
    design::set_art_theming(false, design::Clock::now());
}

// A colour of the user's own is picked in the kit's picker: Enter in its hex
// field and Escape in its popup stay there and never save or cancel the
// dialog behind them.
TEST_F(DialogWindows, ABookmarkColourIsPickedInThePickerWhoseKeysStayInIt) {
    const library::TrackLocation at{library::source_name("local"), (music / "Rain.flac").string(),
                                    0};
    const auto before = library->catalog_bookmarks_of(at).size();
    workspace::app_openers().open_new_bookmark_prompt(context, at, 3.0);
    QQuickWindow* w = opened("zyv - New Bookmark");
    ASSERT_TRUE(w);
    QQuickItem* picker = find(w, "bookmark-color-picker");
    ASSERT_TRUE(picker);
    // The swatch is searched inside the picker, so another item of that name elsewhere in the
    // dialog cannot be clicked instead.
    click(w, find(picker, "color-swatch"));
    ASSERT_TRUE(wait_for([&] { return picker->property("open").toBool(); }));
    // Searched from the window and not from the picker, since what a popup shows need not be a
    // child of the item that opened it.
    QQuickItem* hex = find(w, "color-hex");
    ASSERT_TRUE(hex);
    hex->forceActiveFocus();
    // Selecting and deleting empties the field first; otherwise the typed colour would be added to
    // the one already there.
    QMetaObject::invokeMethod(hex, "selectAll");
    press(w, Qt::Key_Backspace);
    type(w, "#12ab34");
    // Enter applies the colour while the popup has the keys. The dialog must still be there on the
    // next line, which reads the result from the object behind it.
    press(w, Qt::Key_Return);
    auto* dialog = find(w, "bookmark-dialog")->property("dialog").value<QObject*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("colorText").toString(), "#12ab34");
    EXPECT_TRUE(dialog->property("customColor").toBool());
    // Closes the popup alone. In the bookmark dialog itself Escape closes the window, so a key
    // that got through would show in the window count below.
    press(w, Qt::Key_Escape);
    ASSERT_TRUE(wait_for([&] { return !picker->property("open").toBool(); }));
    EXPECT_EQ(shown("zyv - New Bookmark").size(), 1u) << "the popup's keys never reach the dialog";
    // Neither Enter nor Escape has written a bookmark up to this point.
    EXPECT_EQ(library->catalog_bookmarks_of(at).size(), before);
    // The save goes through the button's signal, so it does not depend on where the focus is after
    // the popup has closed.
    QMetaObject::invokeMethod(find(w, "bookmark-save"), "activated");
    ASSERT_TRUE(wait_for([] { return shown("zyv - New Bookmark").empty(); }));
    const auto marks = library->catalog_bookmarks_of(at);
    ASSERT_EQ(marks.size(), before + 1);
    EXPECT_EQ(marks.back().color, "#12ab34");
}

// A new smart playlist: named, its query typed, saved with Enter from the
// query field; the definition lands in library.db.
TEST_F(DialogWindows, ASmartPlaylistIsNamedQueriedAndSavedWithEnter) {
    // No playlist is given, so the editor starts empty and its save button is disabled until there
    // is something to store.
    workspace::app_openers().open_smart_playlist_editor(context, std::nullopt);
    QQuickWindow* w = opened("zyv - New Smart Playlist");
    ASSERT_TRUE(w);
    EXPECT_TRUE(find(w, "smart-save")->property("disabled").toBool());
    // Goes into the name without a click, as that field has the focus when the window opens.
    type(w, "Snowfall");
    // The named item wraps the actual input, its first visual child, and the focus has to go to
    // that one for the typing to arrive.
    find(w, "smart-query")->childItems().front()->forceActiveFocus();
    type(w, "snow");
    // Of Rain, Snow and Hail only Snow matches. The count arrives some time after the typing,
    // hence the wait.
    ASSERT_TRUE(wait_for(
        [&] { return find(w, "smart-count")->property("text").toString() == "1 track matches"; }));
    EXPECT_TRUE(find(w, "smart-matches")->isVisible());
    save(w, "smart-playlist-new");
    press(w, Qt::Key_Return);
    ASSERT_TRUE(wait_for([] { return shown("zyv - New Smart Playlist").empty(); }));
    const auto stored = playlist_named("Snowfall");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->smart);
    // The definition keeps the query as it was typed and not the tracks it matched at the time.
    const auto def = library->catalog_playlist_definition(stored->id);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->query, "snow");
}

// The prompt's view in a window of its own: typing searches, the arrows move
// the cursor, a flipped option shows, Enter plays and dismisses.
TEST_F(DialogWindows, QuickPlayViewFollowsTheKeys) {
    quick_play::QuickPlay prompt(context);
    const auto w = open_quick_play(prompt, 700, "qrc:/zyv-test/QuickPlay.qml");
    ASSERT_TRUE(w);
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    // An empty query lists the three songs of the library.
    EXPECT_EQ(prompt.total(), 3);
    type(w.get(), "drops");
    // The query is compared too, because not being busy could still describe the moment before the
    // new search begins.
    ASSERT_TRUE(wait_for([&] { return !prompt.busy() && prompt.query() == "drops"; }));
    // The artist, the album, then the three tracks.
    ASSERT_EQ(prompt.total(), 5);
    // Through the five rows, 0 to 4: two steps down reach 2, a page down stops at the last row, 4,
    // instead of passing it, and one step up gives 3.
    press(w.get(), Qt::Key_Down);
    press(w.get(), Qt::Key_Down);
    EXPECT_EQ(prompt.cursor(), 2);
    press(w.get(), Qt::Key_PageDown);
    EXPECT_EQ(prompt.cursor(), 4);
    press(w.get(), Qt::Key_Up);
    EXPECT_EQ(prompt.cursor(), 3);
    auto* hits = find(w.get(), "quick-play-hits");
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->property("count").toInt(), 5);
    // The row the view marks must be the one the prompt's cursor ended on.
    auto* row = find(w.get(), "quick-play-row-3");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->property("selected").toBool());
    save(w.get(), "quick-play-view");
    bool gone = false;
    // Connected before Enter is pressed, as the signal comes while press() is running and would be
    // missed afterwards.
    QObject::connect(&prompt, &quick_play::QuickPlay::dismissed, [&] { gone = true; });
    press(w.get(), Qt::Key_Return);
    EXPECT_TRUE(gone) << "played and dismissed";
}

// A click on the prompt's own buttons and switches hands the keys back to the
// query field: what is typed next lands in the query, and Escape dismisses.
TEST_F(DialogWindows, QuickPlayClicksGiveTheKeysBackToTheQuery) {
    quick_play::QuickPlay prompt(context);
    const auto w = open_quick_play(prompt, 900, "qrc:/zyv-test/QuickPlayClicks.qml");
    ASSERT_TRUE(w);
    bool gone = false;
    QObject::connect(&prompt, &quick_play::QuickPlay::dismissed, [&] { gone = true; });
    // What the query must hold so far: "d", "dd", then "ddd". Comparing the whole text shows that
    // each key landed there exactly once.
    QString typed;
    // The options button opens the panel whose first switch comes next; the
    // info button opens the syntax help.
    for (const char* name :
         {"quick-play-options-button", "quick-play-option-0", "quick-play-info"}) {
        QQuickItem* target = nullptr;
        // Assigns and tests in one go, because the switch appears only after the options button
        // has been clicked; on success the pointer is ready for the click.
        ASSERT_TRUE(wait_for([&] { return (target = find(w.get(), name)) && target->isVisible(); }))
            << name;
        // Clicked where it stands once drawn: the options panel opened by
        // the click before is laid out at the next frame.
        (void)w->grabWindow();
        click(w.get(), target);
        type(w.get(), "d");
        typed += "d";
        EXPECT_TRUE(wait_for([&] { return prompt.query() == typed; }))
            << name << ": the query is \"" << prompt.query().toStdString() << "\"";
        // Neither the click nor the typed letter may close the prompt, or the later Escape check
        // would prove nothing.
        EXPECT_FALSE(gone) << name;
    }
    press(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(gone) << "Escape after the clicks dismisses the prompt";
    prompt.flipOption(0);  // the stored options as the other cases found them
}

// The directory found through the fake radio-browser: Enter searches, the
// rows read as the directory answered, Add writes the station and marks it,
// and opening again brings the same window forward with its rows.
TEST_F(DialogWindows, ADirectoryStationIsFoundAndAdded) {
    // The fake answers over https with a certificate made for the test, so it has to exist before
    // the fake is started with it.
    testing::fakes::TestCertificate cert;
    testing::fakes::FakeProcess fake{"radio_browser.py", cert.fake_args()};
    // The HTTP client checks the fake's certificate against this bundle. The setting is
    // process-wide and is taken back at the end of the case.
    http::curl::set_ca_bundle(cert.cert());
    net::set_service_address(net::Service::radio_browser, fake.url("", "https"));
    // The first station's tag list begins with an empty entry, so its genre must come out as
    // "ambient", the first one with text. The second has no bitrate, country or tags, and must
    // still give a row.
    fake.cue({{"answers", {{"/json/stations/search", {{{"json", nlohmann::json::parse(R"([
        {"name": "Drizzle Radio", "url_resolved": "http://127.0.0.1:1/drizzle", "lastcheckok": 1,
         "hls": 0, "bitrate": 128, "votes": 40, "countrycode": "ca", "codec": "MP3",
         "tags": ", ambient,rain"},
        {"name": "Rain Talk", "url_resolved": "https://127.0.0.1:1/talk", "lastcheckok": 1,
         "hls": 0, "bitrate": 0, "votes": 3, "countrycode": "", "codec": "AAC", "tags": ""}])")}}}}}}},
             "https");
    workspace::app_openers().open_station_directory(context);
    QQuickWindow* w = opened("Station Directory");
    ASSERT_TRUE(w);
    ASSERT_TRUE(find(w, "directory-search"));
    // The search field has the focus on opening; nothing is asked of the directory until Enter.
    type(w, "rain");
    press(w, Qt::Key_Return);
    QQuickItem* results = find(w, "directory-results");
    ASSERT_TRUE(results);
    // Waits for the second row, index 1, so that both are built before they are counted and
    // clicked.
    ASSERT_TRUE(wait_for([&] { return results->isVisible() && find(w, "directory-hit-1"); }));
    EXPECT_EQ(results->property("count").toInt(), 2);
    QQuickItem* add = find(w, "directory-add-0");
    ASSERT_TRUE(add);
    save(w, "station-directory-found");
    click(w, add);
    // The mark replaces the button in the first row alone; the second station can still be added.
    ASSERT_TRUE(wait_for([&] { return find(w, "directory-added-0")->isVisible(); }));
    EXPECT_FALSE(add->isVisible());
    EXPECT_TRUE(find(w, "directory-add-1")->isVisible());
    save(w, "station-directory-added");
    // Read over a connection of its own, so the check sees what reached the database file and not
    // what the window shows.
    auto conn = library::open_library_connection(library->db_path());
    ASSERT_TRUE(conn);
    auto rows = library::station_rows(*conn);
    ASSERT_TRUE(rows);
    bool stored = false;
    // Address, title and genre must agree within one row; the |= keeps a match found earlier while
    // the remaining rows are passed.
    for (const auto& r : *rows)
        stored |= r.path == "http://127.0.0.1:1/drizzle" && r.title == "Drizzle Radio" &&
                  r.genre == "ambient";
    EXPECT_TRUE(stored);

    // Opened a second time without closing the first: the count must stay at one, and the rows
    // show that the window was brought back and not rebuilt.
    workspace::app_openers().open_station_directory(context);
    ASSERT_EQ(shown("Station Directory").size(), 1u) << "one window";
    EXPECT_EQ(find(w, "directory-results")->property("count").toInt(), 2) << "its rows kept";
    // Closed here because its title lacks the prefix that TearDown() goes by.
    w->close();
    http::curl::set_ca_bundle(std::nullopt);
}

}  // namespace
}  // namespace zyv
