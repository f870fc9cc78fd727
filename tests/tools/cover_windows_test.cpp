// The cover editor, the cover matcher and the tag matcher on a catalogued
// library, on a real display: opened as the panels open them, a cover found
// through the fake Deezer set as the front cover of two files and a match
// from the fake MusicBrainz taken into the tag editor, both saved with Enter
// and read back (mutagen, ffprobe), and saved as screenshots to look at.

#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <functional>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/workspace/app_openers.h"
#include "i18n/locales.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/tags/tag_fixtures.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/providers/switches.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;

// Where the screenshots go: the folder in ZYV_SHOTS, or shots under ZYV_BINARY_DIR when the
// variable is unset or empty. Creating it again when it exists changes nothing, so it can be
// called for each picture.
fs::path shots_dir() {
    const char* env = std::getenv("ZYV_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(ZYV_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return dir;
}

// Has ffmpeg synthesize two seconds of a 330 Hz tone; the file's extension picks the format, and
// -y overwrites without asking. The artist and album are fixed because the tests expect to find
// them in the matchers' fields.
bool make_song(const fs::path& p, const std::string& title) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=330:duration=2:sample_rate=44100", "-metadata", "title=" + title,
         "-metadata", "artist=Blondie", "-metadata", "album=Parallel Lines", p.string()});
}

// A square of one flat colour, encoded in memory. The side changes the encoded length, which lets
// a test tell two pictures of the same colour apart.
std::vector<std::uint8_t> png(QRgb colour, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {out.begin(), out.end()};
}

// Two lower-case digits a byte, the high half first: 0x2f gives "2f". The fake server is cued in
// JSON, which cannot hold raw picture bytes.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Depth-first search by objectName; a window is searched from its content item. QObject children
// are tried first, then the visual children, because items made by a Repeater or a view hang on
// their visual parent and need not be QObject children of it. Null when nothing matches.
QQuickItem* find(QObject* root, const char* name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* found = root->findChild<QQuickItem*>(name)) return found;
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

// The item's text, or its label when it has no text property. A missing item gives a marker with
// its name, so the comparison fails with a readable message instead of a null dereference.
QString text_of(QObject* root, const char* name) {
    auto* item = find(root, name);
    if (!item) return QString("<missing " + QString(name) + ">");
    const QVariant text = item->property("text");
    return text.isValid() ? text.toString() : item->property("label").toString();
}

// Runs the event loop until the condition holds or the time is up. Windows, timers and replies
// need these events to advance, so a plain sleep would wait for nothing.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    // Asked once more, for a condition that came true during the last sleep.
    return done();
}

// The visible Quick windows with exactly this title. Hidden ones are left out, so a window that
// was closed but not yet destroyed counts as gone.
std::vector<QQuickWindow*> shown(const QString& title) {
    std::vector<QQuickWindow*> out;
    for (auto* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->title() == title)
            if (auto* quick = qobject_cast<QQuickWindow*>(w)) out.push_back(quick);
    return out;
}

// Sends the key straight to the window, past the window system, so both events are handled before
// this returns. The queued work they caused gets one turn of the event loop.
void press(QWindow* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &up);
    QCoreApplication::processEvents();
}

// At the item's laid-out place: one shown a moment ago sits where its
// layout left it until the window polishes.
void click(QQuickWindow* window, QQuickItem* item) {
    // A failed ASSERT in a helper returns from the helper alone: the test is marked failed, but
    // its next statement still runs.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window));
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
}

// The pictures of a FLAC file as mutagen reads them: "type mime size" lines.
std::string flac_pictures(const fs::path& p) {
    // No pictures give an empty string while a failed run gives the marker, so an expectation of
    // no picture cannot pass just because mutagen did not run.
    return library::tag_testing::python(
               "import sys\nfrom mutagen.flac import FLAC\n"
               "for p in FLAC(sys.argv[1]).pictures: print(int(p.type), p.mime, len(p.data))\n",
               {p.string()})
        .value_or("<mutagen failed>");
}

// Waits for exactly one window of the title, its first frame and its activation, in that order;
// null when any of them fails. Two windows of the same title also end as null.
QQuickWindow* opened(const QString& title) {
    if (!wait_for([&] { return shown(title).size() == 1; })) return nullptr;
    QQuickWindow* w = shown(title).front();
    if (test::grab_first_frame(w).isNull()) return nullptr;
    // Activation is only a request to the window system, so its effect has to be waited for.
    w->requestActivate();
    if (!wait_for([&] { return w->isActive(); }, 5s)) return nullptr;
    return w;
}

// Writes what the window shows now as name.png in shots_dir(); an empty grab fails the test rather
// than leaving an empty picture.
void save_shot(QQuickWindow* w, const std::string& name) {
    const QImage shot = w->grabWindow();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(QString::fromStdString((shots_dir() / (name + ".png")).string())));
}

// Starts with two files that disagree about their front cover, opens the editor on both, goes from
// there to the online search, sets the cover found and saves. The files are read back before and
// after the save, to show that the matcher's button alone writes nothing.
TEST(CoverWindows, ACoverFoundOnlineIsSavedIntoTwoFiles) {
    // The titles and captions expected below are the English ones, so the language is set before
    // any window is made.
    i18n::select_locale(std::string("en-CA"));
    app_actions::register_app_actions();
    keymap::init();
    library::testing_support::TempDir data;
    const fs::path music = data / "music";
    fs::create_directories(music);
    const fs::path a = music / "hanging.flac", b = music / "sunday.flac";
    ASSERT_TRUE(make_song(a, "Hanging"));
    ASSERT_TRUE(make_song(b, "Sunday"));
    // The first file has a front cover already, the second none.
    const auto old_cover = png(0xff884422, 64);
    const library::PictureEdit old_edit{std::string(old_cover.begin(), old_cover.end()),
                                        "image/png", library::ArtSlot::Front};
    ASSERT_TRUE(library::write_tags_atomic(a, {}, std::span(&old_edit, 1)));

    // The service address is pointed at the fake before a search can start. The other two cover
    // sources are off, so the single cover expected later can come only from the fake's album.
    testing::fakes::FakeProcess deezer{"deezer.py"};
    net::set_service_address(net::Service::deezer, deezer.url(""));
    net::set_itunes_enabled(false);
    net::set_lastfm_art_enabled(false);
    net::set_deezer_enabled(true);
    // One colour in two sizes: the thumbnail stands for the cover in the list, and the byte count
    // read back at the end shows that the full picture was the one written.
    const auto full = png(0xff2255cc, 300), thumb = png(0xff2255cc, 40);
    const Json album = {{"title", "Parallel Lines"},
                        {"cover_big", deezer.url("/img/thumb")},
                        {"cover_xl", deezer.url("/img/full")}};
    // Canned answers by request path: the search returns one album, whose two picture addresses
    // lead back to this same fake.
    deezer.cue({{"answers",
                 {{"/search/album", Json::array({{{"json", {{"data", Json::array({album})}}}}})},
                  {"/img/thumb", Json::array({{{"hex", hex(thumb)}}})},
                  {"/img/full", Json::array({{{"hex", hex(full)}}})}}}});

    services::testing::set_library_settings({music}, false, 0);
    // Declared after the temporary folder that holds its database, so it is destroyed before the
    // folder object is.
    services::Library library(services::CatalogueSetup{data / "db"});
    ASSERT_TRUE(wait_for([&] { return library.idle(); }, 60s));
    library.catalog_rescan();
    ASSERT_TRUE(wait_for(
        [&] {
            // Being idle is not enough, as the library may be idle before the new rows are in
            // place. The projection may also still be null, hence the test before its rows are
            // counted.
            return library.idle() && library.projection() && library.projection()->row_count() == 2;
        },
        60s));
    // The projection's order is not relied on: each id is placed by its path, index 0 for the
    // first file and 1 for the other. The zeros are placeholders until the loop has run.
    panel_api::TrackIds ids(2, 0);  // a first, then b
    for (auto id : library.projection()->ids) {
        auto paths = library.catalog_track_paths({id});
        ASSERT_TRUE(paths && !paths->empty());
        ids[paths->front() == a.string() ? 0 : 1] = id;
    }
    ASSERT_NE(ids[0], ids[1]);

    // Declared after the library, so the engine is destroyed before the library that the context
    // points at.
    QQmlEngine engine;
    panel_kit::install_kit(engine);
    panel_api::install_panel_windows(engine);
    panel_api::PanelContext context;
    context.library = &library;
    const auto openers = workspace::app_openers();
    openers.open_cover_editor(context, ids);
    // The same two tracks in reverse order must find the window already open. A second window
    // would make opened() time out and return null.
    openers.open_cover_editor(context, {ids[1], ids[0]});
    QQuickWindow* editor = opened("zyv - Cover Art");
    ASSERT_TRUE(editor);
    EXPECT_EQ(shown("zyv - Cover Art").size(), 1u) << "the same tracks raise the open window";
    ASSERT_TRUE(wait_for([&] { return find(editor, "cover-editor-hint")->isVisible(); }));
    // The files disagree about the front cover and hold nothing else.
    auto* front = find(editor, "cover-slot-0");
    ASSERT_TRUE(front);
    // Looked up inside its slot, as the slots share this caption name and a search from the window
    // would stop at the first one.
    EXPECT_EQ(text_of(front, "cover-slot-caption"), "Multiple");
    EXPECT_EQ(text_of(find(editor, "cover-slot-1"), "cover-slot-caption"), "None");
    save_shot(editor, "cover-editor");

    click(editor, find(editor, "cover-search-online"));
    QQuickWindow* matcher = opened("zyv - Find Cover Art");
    ASSERT_TRUE(matcher);
    // The fields are already filled from the tags that make_song() wrote, and the search runs
    // without another click.
    EXPECT_EQ(text_of(matcher, "cover-artist-input"), "Blondie");
    EXPECT_EQ(text_of(matcher, "cover-album-input"), "Parallel Lines");
    ASSERT_TRUE(wait_for([&] { return text_of(matcher, "cover-matcher-count") == "1 cover"; }));
    auto* tile = find(matcher, "cover-0");
    ASSERT_TRUE(tile);
    // The thumbnail replaces the placeholder once fetched.
    ASSERT_TRUE(wait_for([&] {
        // Compared by class name, because the C++ class behind QML's Image is not part of Qt's
        // public headers.
        for (auto* child : tile->findChildren<QQuickItem*>())
            if (child->inherits("QQuickImage") && child->isVisible()) return true;
        return false;
    }));
    EXPECT_EQ(text_of(matcher, "cover-matcher-blocked"), "");
    save_shot(matcher, "cover-matcher");
    // Hands the cover to the editor and closes the matcher; the wait below needs that window gone
    // before the editor is looked at again.
    click(matcher, find(matcher, "cover-matcher-set"));
    ASSERT_TRUE(wait_for([] { return shown("zyv - Find Cover Art").empty(); }));

    // The new front cover waits in the editor until Enter saves it.
    front = find(editor, "cover-slot-0");  // the slots were rebuilt
    EXPECT_TRUE(find(front, "cover-slot-image")->isVisible());
    EXPECT_TRUE(find(editor, "cover-slot-revert-0")->isVisible());
    // The second file had no picture to begin with, so an empty answer shows that the pending
    // cover is not in the file yet.
    EXPECT_EQ(flac_pictures(b), "");
    save_shot(editor, "cover-editor-pending");
    // The matcher took the activation when it opened, so the editor has to get it back before
    // Enter is pressed.
    editor->requestActivate();
    ASSERT_TRUE(wait_for([&] { return editor->isActive(); }, 5s));
    press(editor, Qt::Key_Return);
    ASSERT_TRUE(wait_for([] { return shown("zyv - Cover Art").empty(); }));
    // Type 3 is the front cover in FLAC's picture block. Matching the whole output also shows that
    // the first file's old 64-pixel cover was replaced, since a second picture would add a line.
    const std::string want = "3 image/png " + std::to_string(full.size()) + "\n";
    EXPECT_EQ(flac_pictures(a), want);
    EXPECT_EQ(flac_pictures(b), want);
}

// Follows one file from a lower-case title to the title of the fake's recording: the tag editor
// opens the matcher, the match is applied to the editor, and Enter in the editor writes the file.
TEST(CoverWindows, AMatchFromMusicBrainzIsTakenIntoTheTagEditorAndSaved) {
    i18n::select_locale(std::string("en-CA"));
    app_actions::register_app_actions();
    keymap::init();
    library::testing_support::TempDir data;
    const fs::path music = data / "music";
    fs::create_directories(music);
    const fs::path song = music / "heart.flac";
    ASSERT_TRUE(make_song(song, "heart"));

    testing::fakes::FakeProcess mb{"musicbrainz.py"};
    net::set_service_address(net::Service::musicbrainz, mb.url(""));
    net::set_musicbrainz_enabled(true);
    // One recording with one release, in the shape of MusicBrainz's recording search. Its title
    // and album differ from the file's tags or repeat them, and its artist is the same.
    mb.cue({{"answers", {{"/ws/2/recording", Json::array({{{"json", Json::parse(R"({"recordings": [
                   {"title": "Heart of Glass", "artist-credit": [{"name": "Blondie"}],
                    "releases": [{"title": "Parallel Lines", "date": "1978"}]}]})")}}})}}}});

    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{data / "db"});
    ASSERT_TRUE(wait_for([&] { return library.idle(); }, 60s));
    library.catalog_rescan();
    ASSERT_TRUE(wait_for(
        [&] {
            // Waits for the row itself as well as for idle, because the first id is taken from the
            // projection right after.
            return library.idle() && library.projection() && library.projection()->row_count() == 1;
        },
        60s));
    const panel_api::TrackIds ids = {library.projection()->ids.front()};

    QQmlEngine engine;
    panel_kit::install_kit(engine);
    panel_api::install_panel_windows(engine);
    panel_api::PanelContext context;
    context.library = &library;
    workspace::app_openers().open_tag_editor(context, ids);
    QQuickWindow* editor = opened("zyv - Tag Editor");
    ASSERT_TRUE(editor);
    QQuickItem* look_up = nullptr;
    ASSERT_TRUE(wait_for([&] {
        // Looked up again on each turn, as the button may not exist at first. It must also be
        // enabled, or the click would do nothing and no matcher would open.
        look_up = find(editor, "tag-editor-look-up");
        return look_up && look_up->isVisible() && !look_up->property("disabled").toBool();
    }));
    (void)editor->grabWindow();
    click(editor, look_up);
    QQuickWindow* matcher = opened("zyv - Find Metadata");
    ASSERT_TRUE(matcher);
    // Built from the file's own title and artist, before any match is applied.
    EXPECT_EQ(text_of(matcher, "tag-matcher-tagging"), "Tagging heart - Blondie");
    ASSERT_TRUE(wait_for([&] { return find(matcher, "candidate-0") != nullptr; }));
    // The title and the album change; the artist is the file's already.
    ASSERT_TRUE(wait_for([&] { return text_of(matcher, "tag-matcher-blocked") == ""; }));
    EXPECT_EQ(text_of(matcher, "tag-matcher-count"), "1 match");
    (void)matcher->grabWindow();
    save_shot(matcher, "tag-matcher");
    // Takes the match into the editor's fields and closes the matcher; the file must still hold
    // its old title afterwards.
    click(matcher, find(matcher, "tag-matcher-apply"));
    ASSERT_TRUE(wait_for([] { return shown("zyv - Find Metadata").empty(); }));

    // Nothing is written until the editor saves.
    EXPECT_EQ(library::tag_testing::run_capture({"ffprobe", "-v", "error", "-show_entries",
                                                 "format_tags=title", "-of", "default=nw=1:nk=1",
                                                 song.string()}),
              std::optional<std::string>("heart\n"));
    editor->requestActivate();
    ASSERT_TRUE(wait_for([&] { return editor->isActive(); }, 5s));
    save_shot(editor, "tag-editor-matched");
    press(editor, Qt::Key_Return);
    ASSERT_TRUE(wait_for([] { return shown("zyv - Tag Editor").empty(); }));
    // The same ffprobe query as before the save, which prints the bare value and a newline.
    // Reading with another program checks the file itself and not what the editor believes it
    // wrote.
    EXPECT_EQ(library::tag_testing::run_capture({"ffprobe", "-v", "error", "-show_entries",
                                                 "format_tags=title", "-of", "default=nw=1:nk=1",
                                                 song.string()}),
              std::optional<std::string>("Heart of Glass\n"));
}

}  // namespace
}  // namespace zyv
