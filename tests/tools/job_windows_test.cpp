// Each window of the library jobs opened on a generated library, found
// filled by its element ids, and saved as a screenshot to look at.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

#include <QThread>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/actions/action_targets.h"
#include "app/actions/app_actions.h"
#include "app/bake_dialog/bake_dialog_controller.h"
#include "app/convert_dialog/convert_dialog_controller.h"
#include "app/convert_dialog/convert_window.h"
#include "app/duplicates/duplicates_controller.h"
#include "app/genre_tagger/genre_tagger_controller.h"
#include "app/genre_tagger/genre_tagger_window.h"
#include "app/keymap/keymap.h"
#include "app/lyrics/lyrics_edit.h"
#include "app/lyrics/lyrics_match.h"
#include "app/lyrics/lyrics_windows.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/settings_window/settings_window.h"
#include "app/workspace/app_openers.h"
#include "app/workspace/job_targets.h"
#include "app/workspace/workspace.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/support/images.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "net/addresses.h"
#include "panel_api/query/search_box.h"
#include "panel_api/suggest/completions.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/passes/convert/conversion.h"
#include "services/thumbs/thumbs.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives the folder the screenshots go to. A non-empty ZYV_SHOTS wins; unset or empty, it is
// "shots" under the build directory. The folder is made on each call, which is harmless when it
// already exists, so save() can write into it straight away.
fs::path shots_dir() {
    const char* env = std::getenv("ZYV_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(ZYV_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return dir;
}

// Writes a stereo 330 Hz tone as a tagged song by running ffmpeg; the container follows from the
// extension of `p`, and -y replaces a file already there. An empty `album` leaves that tag out,
// since ffmpeg drops metadata given an empty value. The result is run_tool's, and the suite's
// set-up asserts it.
bool make_song(const fs::path& p, const std::string& title, const std::string& artist,
               const std::string& album, int seconds = 4) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=330:duration=" + std::to_string(seconds) + ":sample_rate=44100", "-ac",
         "2", "-metadata", "title=" + title, "-metadata", "artist=" + artist, "-metadata",
         "album=" + album, p.string()});
}

// Looks an item up by objectName, depth first, and returns the first match or null. `root` must
// not be null. A window is searched from its content item, because the items on screen hang from
// there.
QQuickItem* find(QObject* root, const char* name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* found = root->findChild<QQuickItem*>(name)) return found;
    // Visual children are walked as well as QObject children: an item made by a view's delegate
    // can have a visual parent without being in that parent's QObject tree, where findChild would
    // miss it.
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

// Reads what an item shows. A name not found gives "<missing name>" instead of a null to check, so
// a failed comparison says which item was absent.
QString text_of(QObject* root, const char* name) {
    auto* item = find(root, name);
    if (!item) return QString("<missing " + QString(name) + ">");
    // Kit buttons carry their text as the label.
    const QVariant text = item->property("text");
    // An invalid variant means the item has no `text` property at all. A text that is merely empty
    // is valid and comes back as "", without falling through to the label.
    return text.isValid() ? text.toString() : item->property("label").toString();
}

// The event loop runs until `done` holds or the time is up (the GUI
// application is the one of ui_test_main).
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    // The steady clock keeps the limit right even if the system time is changed during a wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Events run before `done` is asked, so a condition that already holds still gets one
        // round of the loop. The call returns once nothing is pending, and the short sleep below
        // then leaves the processor to worker threads instead of spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    // One last look, for a condition that came true during the final sleep or a limit too short
    // for the loop to be entered.
    return done();
}

// The catalogue and its five songs are made once and shared by the suite, while the engine is new
// for each test. Sidecar lyrics, gains written to the database and saved settings therefore carry
// over from one test to the next. Some counts rest on that order: the first test expects five
// tracks still to measure, and a later one sets a gain on all of them.
class JobWindows : public ::testing::Test {
protected:
    // Runs once before the first test. The locale is fixed first because the tests compare English
    // texts and window titles. A failed assertion leaves the function early, with `library`
    // possibly still null.
    static void SetUpTestSuite() {
        i18n::select_locale(std::string("en-CA"));
        data = new library::testing_support::TempDir;
        music = data->path() / "music";
        fs::create_directories(music / "copies");
        ASSERT_TRUE(make_song(music / "rain.flac", "Rain", "Drops", "Weather"));
        ASSERT_TRUE(make_song(music / "snow.flac", "Snow", "Drops", "Weather"));
        ASSERT_TRUE(make_song(music / "hail.flac", "Hail", "Drops", "Weather"));
        // Same title, artist and album as the first song, in another folder. This makes the one
        // group the duplicates test finds and the name clash the convert preview reports.
        ASSERT_TRUE(make_song(music / "copies" / "rain.flac", "Rain", "Drops", "Weather"));
        // Title and artist outside Latin script and no album, so the windows are also filled from
        // a track with a gap in its tags.
        ASSERT_TRUE(make_song(music / "sakura.flac", "さくら", "きゃりー", ""));
        // The settings go in before the Library is constructed, so the catalogue starts with the
        // music folder already named in them.
        services::testing::set_library_settings({music}, true, 0);
        // The four workers set here are what the ReplayGain estimate names at the end of its line.
        core::update_settings([](core::Settings& s) {
            s.session.replaygain_pace = 0;
            s.replaygain_workers = 4;
        });
        library = new services::Library(services::CatalogueSetup{data->path() / "db"});
        // Idle alone is not enough, as the catalogue could be idle before it has read anything.
        // The projection must also exist, checked before it is used, and hold all five songs: four
        // in the folder and one under copies.
        ASSERT_TRUE(wait_for(
            [] {
                return library->idle() && library->projection() &&
                       library->projection()->row_count() == 5;
            },
            60s));
    }
    // Both pointers may still be null if the set-up stopped early; deleting null does nothing.
    static void TearDownTestSuite() {
        // The catalogue first, so nothing writes into the folder as it goes.
        delete library;
        library = nullptr;
        delete data;
        data = nullptr;
    }
    // GoogleTest builds a new fixture object for each test, so the kit has to be installed into
    // each new engine before any QML that imports it is loaded.
    void SetUp() override { panel_kit::install_kit(engine); }

    // A window of `width` x `height` holding `body`, with `controller` in reach.
    std::unique_ptr<QQuickWindow> window(QObject* controller, const QByteArray& body, int width,
                                         int height) {
        // Set before the component is created, so bindings on `controller` find it from the first
        // evaluation. The controller stays the caller's and must outlive the window: the tests
        // declare it first, which makes it the later of the two to be destroyed.
        engine.rootContext()->setContextProperty("controller", controller);
        QQmlComponent component(&engine);
        // The QML is put together from text, with `body` as the content of the Window. The URL
        // names no real file; it gives the component a base address and a name for its error
        // messages.
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
            "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
            "Window { width: " +
                QByteArray::number(width) + "; height: " + QByteArray::number(height) +
                "; color: Theme.bgRoot\n" + body + "\n}",
            QUrl("qrc:/zyv-test/Shot.qml"));
        // The cast gives null both when creation fails and when the root is no window. A fatal
        // assertion cannot stand in a function that returns a value, so this one records the QML
        // errors and each caller stops with its own ASSERT_TRUE(w).
        std::unique_ptr<QQuickWindow> w(qobject_cast<QQuickWindow*>(component.create()));
        EXPECT_TRUE(w) << component.errorString().toStdString();
        return w;
    }
    // Renders the window into a PNG named after `name`. The fatal assertions end only this
    // function: a failure is recorded, and the test that called it goes on.
    static void save(QQuickWindow* w, const std::string& name) {
        const QImage shot = w->grabWindow();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(QString::fromStdString((shots_dir() / (name + ".png")).string())));
    }

    // A member, so it outlives the windows and controllers a test holds as locals.
    QQmlEngine engine;
    // Plain pointers, so that TearDownTestSuite decides the order in which catalogue and folder
    // go, instead of leaving it to static destruction at exit.
    static inline library::testing_support::TempDir* data = nullptr;
    static inline fs::path music;
    static inline services::Library* library = nullptr;
};

// Follows the prompt from "no estimate yet" to an estimate. The title counts all five songs, which
// holds as long as no gain has been stored for them.
TEST_F(JobWindows, ReplayGainPromptWithItsEstimate) {
    pass_prompt::PassPromptController prompt(library);
    prompt.open_prompt(pass_prompt::PassKind::replaygain, false);
    auto w = window(&prompt, "PassPrompt { prompt: controller }", 720, 520);
    ASSERT_TRUE(w);
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    EXPECT_EQ(text_of(w.get(), "pass-prompt-title"), "Measure 5 tracks?");
    EXPECT_TRUE(
        text_of(w.get(), "pass-estimate").startsWith("Nothing has run on this machine yet"));
    auto* button = find(w.get(), "pass-estimate-button");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    // The estimate is worked out while the event loop runs, and `estimating` falls when it is
    // done. The extra round of events after the wait lets the window catch up before its text is
    // read.
    prompt.estimate();
    ASSERT_TRUE(wait_for([&] { return !prompt.prompt()->estimating; }, 60s));
    QCoreApplication::processEvents();
    const QString line = text_of(w.get(), "pass-estimate");
    // How long the pass would take differs between machines, so only the end of the line is
    // compared; the 4 is the worker count from the suite's settings.
    EXPECT_TRUE(line.endsWith(" at 4 workers.")) << line.toStdString();
    EXPECT_FALSE(button->isVisible());
    save(w.get(), "replaygain-prompt");
    // Escape cancels; nothing is measured.
    w->contentItem()->childItems().front()->forceActiveFocus();
    // Called on the controller directly; no key event is sent here.
    prompt.cancel();
    EXPECT_FALSE(prompt.is_open());
}

// Builds the plan by hand, as the dialog's opener is tested elsewhere, and checks that the dialog
// shows the preview the plan carries.
TEST_F(JobWindows, ConvertDialogWithItsPreview) {
    auto projection = library->projection();
    ASSERT_TRUE(projection);
    std::vector<library::TrackId> ids(projection->ids.begin(), projection->ids.end());
    std::sort(ids.begin(), ids.end());
    auto plan = convert_dialog::new_convert_plan(ids, library);
    // The destination and the pattern are both set before the preview is computed from the plan,
    // and the controller is made last. A change to the plan after recompute_preview would leave
    // the rows describing the earlier one.
    plan.destination = data->path() / "out";
    fs::create_directories(*plan.destination);
    plan.pattern_text = std::string(convert_dialog::kMirrorPattern);
    convert_dialog::recompute_preview(plan);
    convert_dialog::ConvertDialogController dialog(plan);
    auto w = window(&dialog, "ConvertDialog { dialog: controller }", 900, 600);
    ASSERT_TRUE(w);
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    auto* preview = find(w.get(), "convert-preview");
    ASSERT_TRUE(preview);
    // All five songs are listed, including those that cannot be converted. The count below is
    // smaller because both files of a clash are held back, not just the second: 5 - 2 = 3.
    EXPECT_EQ(preview->property("count").toInt(), 5);
    // The two tracks called Rain on one album map to one name.
    EXPECT_EQ(text_of(w.get(), "convert-will-convert"), "3 of 5 will convert");
    // Ready: the key hint stands where a reason not to convert would.
    EXPECT_TRUE(find(w.get(), "convert-key-hint")->property("visible").toBool());
    EXPECT_FALSE(find(w.get(), "convert-status")->property("visible").toBool());
    EXPECT_EQ(text_of(w.get(), "convert-pattern"), QString::fromStdString(plan.pattern_text));
    // The pattern's help line stands once, under its field.
    int helps = 0;
    // Walks the whole visual tree with a stack of its own. find() stops at the first match, so it
    // could not show that the line occurs once and no more.
    std::vector<QQuickItem*> items{w->contentItem()};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        // isVisible() also takes the ancestors into account, so texts inside a hidden part are not
        // counted although the walk still goes through them.
        if (item->isVisible() &&
            item->property("text").toString() == "/ makes a folder, the format sets the extension")
            ++helps;
        for (QQuickItem* child : item->childItems()) items.push_back(child);
    }
    EXPECT_EQ(helps, 1);
    save(w.get(), "convert-dialog");
}

// Scans the real catalogue but answers cover requests from a lambda, so exactly one of the two
// copies has a picture. The thumbnail service is declared before the finder and the finder before
// the window; they are destroyed in the reverse order, each before what it uses.
TEST_F(JobWindows, DuplicatesWindowWithAGroup) {
    // The copy in the folder has a cover; the other shows the music icon.
    services::ThumbsDeps deps;
    // A thumbnail database of its own in the temporary folder; it is moved into the cache the
    // service shares.
    auto db = library::open_thumbs_db(data->path() / "thumbs.db");
    ASSERT_TRUE(db);
    deps.db = std::make_shared<library::ThumbCache>(std::move(*db));
    const std::string with_art = (music / "copies" / "rain.flac").string();
    // The path is captured by value because the function lives on inside `thumbs`. No value means
    // that the song has no cover, which is what leaves the other row with its icon.
    deps.fetch = [with_art](const services::ThumbDb&, const std::string& key,
                            const std::optional<services::RemoteItem>&) {
        return key == with_art
                   ? std::optional(library::testing_support::make_image(64, 64, "JPG", 0xd08030))
                   : std::nullopt;
    };
    // Drops whatever the service wants done later, so nothing delayed runs in this test.
    deps.run_later = [](std::chrono::milliseconds, std::function<void()>) {};
    services::Thumbs thumbs(library, std::move(deps));
    duplicates::DuplicatesController finder(library, &thumbs);
    // The scan finishes while the event loop runs; `groups()` is read only after `scanned()`
    // holds.
    finder.scan();
    ASSERT_TRUE(wait_for([&] { return finder.scanned(); }));
    auto w = window(&finder, "DuplicatesView { finder: controller }", 760, 600);
    ASSERT_TRUE(w);
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    EXPECT_EQ(finder.group_count(), 1);
    auto* rows = find(w.get(), "duplicate-rows");
    ASSERT_TRUE(rows);
    // One group of two copies fills three rows: its heading in row 0, then the copies in rows 1
    // and 2.
    EXPECT_EQ(rows->property("count").toInt(), 3);
    const auto& copies = finder.model().groups()[0].copies;
    // The order of the copies within the group is left open. The first copy stands in row 1 and
    // the second in row 2, and 3 - art_row names the other one: 3 - 1 = 2, 3 - 2 = 1.
    const int art_row = copies[0].path == with_art ? 1 : 2;
    // The cover arrives after the first frame, and its row may not have been created yet, so a
    // missing item counts as "not yet" and not as a failure.
    ASSERT_TRUE(wait_for([&] {
        auto* cover = find(w.get(), ("dup-cover-" + std::to_string(art_row)).c_str());
        return cover && !cover->property("empty").toBool();
    }));
    EXPECT_FALSE(find(w.get(), ("dup-cover-icon-" + std::to_string(art_row)).c_str())->isVisible());
    EXPECT_TRUE(
        find(w.get(), ("dup-cover-icon-" + std::to_string(3 - art_row)).c_str())->isVisible());
    // With two copies in the group, one is marked for the trash from the start and the other is
    // kept.
    EXPECT_EQ(text_of(w.get(), "dup-trash"), "Trash (1)");
    save(w.get(), "duplicates");
}

// Prepares the files and the database before the controller is made, because its survey starts
// without a call from here and counts what it finds.
TEST_F(JobWindows, BakeDialogAfterItsSurvey) {
    // Lyrics beside two files, gains measured for all.
    std::ofstream(music / "rain.lrc") << "[00:01.00]drops\n";
    // Lyrics without a time stamp count as well. The stream is a temporary, closed at the end of
    // the statement, so the text is on disk before the survey looks for it.
    std::ofstream(music / "snow.lrc") << "flakes\n";
    // No WHERE clause: all five rows get a gain, and they keep it for the tests that follow.
    ASSERT_TRUE(library->store()->exec("UPDATE tracks SET rg_source = 1, rg_track_gain = -4.5"));
    bake_dialog::BakeDialogController bake(library);
    auto w = window(&bake, "BakeDialog { bake: controller }", 520, 340);
    ASSERT_TRUE(w);
    ASSERT_TRUE(wait_for([&] { return !bake.surveying(); }));
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    QCoreApplication::processEvents();
    // Row 0 counts the lyrics and row 1 the gains. The total below is 5 and not 2 + 5 = 7, since
    // the two files with lyrics also have gains and each file is rewritten once.
    EXPECT_EQ(text_of(w.get(), "bake-detail-0"), "2 files to write");
    EXPECT_EQ(text_of(w.get(), "bake-detail-1"), "5 files to write");
    EXPECT_EQ(text_of(w.get(), "bake-rewrites"), "5 files will be rewritten");
    save(w.get(), "bake-dialog");
}

// At the window's smallest, in English and German at 16 and 18 px, the
// Enter hint keeps to one line clear of Embed and Cancel: beside them while
// the line holds them all, else above them (German ran under the buttons).
TEST_F(JobWindows, BakeDialogsHintKeepsToOneLineAtTheSmallestSize) {
    // Writes its own lyrics and gains, so there is something to embed even when this test is run
    // alone.
    std::ofstream(music / "rain.lrc") << "[00:01.00]drops\n";
    ASSERT_TRUE(library->store()->exec("UPDATE tracks SET rg_source = 1, rg_track_gain = -4.5"));
    // The font size and the locale are global to the process. A destructor puts them back even
    // when an assertion leaves the test early, so later tests still find the English texts they
    // compare.
    struct Restore {
        ~Restore() {
            design::set_app_font_size(16.0f);
            i18n::select_locale(std::string("en-CA"));
        }
    } restore;
    for (const char* locale : {"en-CA", "de"}) {
        for (float px : {16.0f, 18.0f}) {
            SCOPED_TRACE(std::string(locale) + " " + std::to_string(px));
            // Locale and font size are set before the controller and the window exist, so texts
            // and layout are built with them from the start.
            i18n::select_locale(std::string(locale));
            design::set_app_font_size(px);
            bake_dialog::BakeDialogController bake(library);
            auto w = window(&bake, "BakeDialog { bake: controller }", 420, 280);
            ASSERT_TRUE(w);
            // The hint stands there only while something can be embedded, so the end of the survey
            // alone would not be enough to wait for.
            ASSERT_TRUE(wait_for([&] { return !bake.surveying() && bake.can_embed(); }));
            ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
            // An empty string means no fault; otherwise the comparison prints the fault as part of
            // the failure.
            EXPECT_EQ(test::hint_footer_fault(
                          find(w.get(), "bake-key-hint"),
                          {find(w.get(), "bake-embed"), find(w.get(), "bake-cancel")}),
                      "");
            // The page above reads whole inside the window, wrapped.
            for (const char* name : {"bake-heading", "bake-rewrites", "bake-formats"}) {
                // Two separate checks follow: the item's box must end inside the window, and the
                // text laid out in it must be no wider than the box. The half pixel allows for
                // fractional layout positions.
                QQuickItem* text = find(w.get(), name);
                ASSERT_TRUE(text) << name;
                const QRectF box =
                    text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
                EXPECT_LE(box.right(), w->width() + 0.5) << name;
                EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5) << name;
            }
        }
    }
}

// With nothing to embed, what the window says instead of the hint reads
// whole beside Embed and Cancel, wrapped, at its opening size and at its
// smallest, in German too (it was cut to "Nichts einzub…").
TEST_F(JobWindows, BakeDialogsStatusReadsWholeBesideTheButtons) {
    // Puts the suite's locale back however the test ends.
    struct Restore {
        ~Restore() { i18n::select_locale(std::string("en-CA")); }
    } restore;
    for (const char* locale : {"en-CA", "de"}) {
        // The window's opening size and its smallest.
        for (const QSize size : {QSize(520, 340), QSize(420, 280)}) {
            SCOPED_TRACE(std::string(locale) + " " + std::to_string(size.width()));
            i18n::select_locale(std::string(locale));
            bake_dialog::BakeDialogController bake(library);
            auto w = window(&bake, "BakeDialog { bake: controller }", size.width(), size.height());
            ASSERT_TRUE(w);
            ASSERT_TRUE(wait_for([&] { return !bake.surveying(); }));
            // Every kind left out, whatever the suite's files hold: nothing to embed.
            const QVariantList sources = bake.sources();
            // Toggles just the kinds that are checked, since toggling an unchecked one would
            // switch it on. The list was fetched before the loop, so the states read are those
            // from before any toggle.
            for (int i = 0; i < sources.size(); ++i)
                if (sources[i].toMap().value("checked").toBool()) bake.toggleSource(i);
            // What the rest of the test stands on: with anything left to embed, the window would
            // show its key hint and not this status.
            ASSERT_FALSE(bake.can_embed());
            ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
            QQuickItem* status = find(w.get(), "bake-status");
            ASSERT_TRUE(status && status->isVisible());
            EXPECT_EQ(status->property("text").toString().toStdString(),
                      i18n::tr("bake-nothing-to-embed"));
            // An item's box in window coordinates, so that items with different parents can be
            // compared with each other.
            const auto box = [](QQuickItem* item) {
                return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            };
            // Wrapping changes the height of the text, and the layout may follow a few events
            // later, hence a wait and not a single look.
            ASSERT_TRUE(wait_for([&] {
                return status->property("contentHeight").toReal() <= status->height() + 0.5;
            })) << "every line of it inside its box";
            EXPECT_FALSE(status->property("truncated").toBool());
            EXPECT_LE(status->property("contentWidth").toReal(), status->width() + 0.5);
            EXPECT_LE(box(status).bottom(), w->height() + 0.5) << "inside the window";
            // A box that merely touches a button's edge does not count as intersecting it.
            for (const char* button : {"bake-embed", "bake-cancel"})
                EXPECT_FALSE(box(status).intersects(box(find(w.get(), button)))) << button;
            // Never a narrow column that covers the page above: at most two
            // lines beside the buttons, else the window's width above them.
            const qreal line = status->property("contentHeight").toReal() /
                               std::max(1, status->property("lineCount").toInt());
            // A status within 40 px of the window's width counts as standing above the buttons and
            // may take three lines. In a window 420 px wide that means from 380 px on; anything
            // narrower is a column beside the buttons and gets two.
            EXPECT_LE(status->property("lineCount").toInt(),
                      status->width() >= w->width() - 40 ? 3 : 2)
                << "in a column " << status->width() << " wide";
            // The box itself may not be taller than three lines either, or it would take room from
            // the page above even with little text in it.
            EXPECT_LE(status->height(), 3 * line + 0.5);
        }
    }
}

// The embed window opens at its default size and keeps the size it had when
// it closes, however it closes; a second opening raises the open one.
TEST_F(JobWindows, BakeWindowKeepsItsSizeWhenItCloses) {
    // These windows come from the application's own openers and not from window(), so the panel
    // window host has to know this test's engine before the first one is opened.
    panel_api::install_panel_windows(engine);
    // Forgets any saved size, so the first opening has to use the default.
    core::update_settings([](core::Settings& s) { s.windows.bake_dialog.reset(); });
    // topLevelWindows() also lists hidden windows, such as one that has closed but is not deleted
    // yet, so visibility is checked along with the title. The title is the English one set by the
    // suite's locale.
    auto shown = [] {
        std::vector<QWindow*> out;
        for (auto* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w->title() == "zyv - Embed Stored Metadata") out.push_back(w);
        return out;
    };
    // The same call twice on purpose: the second must leave one window on screen.
    settings_window::open_bake_window(library, nullptr);
    settings_window::open_bake_window(library, nullptr);
    ASSERT_EQ(shown().size(), 1u);
    QWindow* w = shown().front();
    EXPECT_EQ(w->size(), QSize(520, 340));
    w->resize(600, 400);
    // A resize takes effect through the event loop. Closing before it has arrived could store the
    // old size.
    ASSERT_TRUE(wait_for([&] { return w->width() == 600 && w->height() == 400; }));
    w->close();  // as the window manager's close does
    ASSERT_TRUE(wait_for([&] { return shown().empty(); }));
    // Read from the settings after the window has gone, so this checks what was stored and not
    // what a live window still holds.
    const auto saved = core::load_settings().windows.bake_dialog;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 600.0f);
    EXPECT_EQ(saved->height, 400.0f);
    settings_window::open_bake_window(library, nullptr);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front()->size(), QSize(600, 400));
    // Closed before the test ends, because the engine belongs to the fixture and goes with it.
    shown().front()->close();
    ASSERT_TRUE(wait_for([&] { return shown().empty(); }));
}

// Covers the tagger's queue, its artist look-up and its keys. The songs were made without a genre,
// so all five are in the queue.
TEST_F(JobWindows, GenreTaggerOnTheFirstUntaggedTrack) {
    // The artist look-up answers from here: the harness never reaches the network.
    genre_tagger::ArtistLookup lookup{
        [](const std::string& artist) {
            // Any artist gets the same three tags. The optional inside the Result keeps two cases
            // apart: a look-up that failed, and one that worked but found nothing.
            return base::Result<std::optional<genre_tagger::ArtistTags>>(
                genre_tagger::ArtistTags{artist, {"Ambient", "Drone", "Field Recording"}});
        },
        [] { return true; }};
    genre_tagger::GenreTaggerController tagger(library, lookup);
    // The queue starts before the window is made, so the window opens with a track already in
    // place.
    tagger.beginQueue();
    auto w = window(&tagger, "GenreTagger { tagger: controller }", 720, 640);
    ASSERT_TRUE(w);
    // Suggestions and the artist look-up finish independently, so both must be done before the
    // texts are read.
    ASSERT_TRUE(wait_for([&] { return !tagger.thinking() && !tagger.lookup_in_flight(); }));
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    QCoreApplication::processEvents();
    EXPECT_FALSE(text_of(w.get(), "genre-title").isEmpty());
    EXPECT_EQ(text_of(w.get(), "genre-progress"), "1 of 5 untagged");
    EXPECT_TRUE(text_of(w.get(), "genre-lookup-status").startsWith("Last.fm tags "));
    save(w.get(), "genre-tagger");
    // The view holds the keys as it opens: Shift+1 puts the first row's genre
    // into the box, Escape empties it again.
    ASSERT_FALSE(tagger.suggestion_list().empty());
    // Focus inside a window becomes active focus only while that window is the active one, so the
    // key checks wait for it.
    w->requestActivate();
    ASSERT_TRUE(wait_for([&] { return w->isActive(); }, 5s));
    // Sends a key straight to the window, press then release, and runs the events that follow from
    // it. The text goes along because a text field inserts an event's text, not its key code.
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(w.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(w.get(), &up);
        QCoreApplication::processEvents();
    };
    QObject* box = find(w.get(), "genre-input");
    ASSERT_TRUE(box);
    // Shift+1 arrives as the exclamation mark key with "!" as its text on a US layout, so the
    // event is sent in that form.
    press(Qt::Key_Exclam, Qt::ShiftModifier, "!");
    EXPECT_EQ(box->property("text").toString().toStdString(),
              tagger.suggestion_list().front().name);
    press(Qt::Key_Escape, Qt::NoModifier, {});
    EXPECT_EQ(box->property("text").toString(), "");
    // Choosing a suggestion and emptying the box again must not have begun writing to a file.
    EXPECT_FALSE(tagger.writing());
    // The automatic look-up's box is a tab stop that Space flips.
    const auto focused = [&] {
        // The item with the focus may be an unnamed inner part of a control, so the walk goes up
        // to the nearest ancestor with a name. With no focus at all the answer is empty.
        for (QQuickItem* i = w->activeFocusItem(); i; i = i->parentItem())
            if (!i->objectName().isEmpty()) return i->objectName().toStdString();
        return std::string();
    };
    // Limited to 20 Tabs, so a box that has dropped out of the tab order fails the assertion below
    // instead of looping for ever.
    for (int i = 0; i < 20 && focused() != "genre-auto-lookup"; ++i)
        press(Qt::Key_Tab, Qt::NoModifier, {});
    ASSERT_EQ(focused(), "genre-auto-lookup");
    // The starting state is read and not assumed. The first Space must change it and the second
    // must bring it back, which also leaves the setting as it was found.
    const bool automatic = tagger.property("autoLookup").toBool();
    press(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_NE(tagger.property("autoLookup").toBool(), automatic);
    press(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(tagger.property("autoLookup").toBool(), automatic);
}

// Fills the matcher from a provider that answers with three candidates, and checks the count, the
// duration and the colour of the scores.
TEST_F(JobWindows, LyricsMatcherWithItsCandidates) {
    // The look-ups answer from here: the harness never reaches the network.
    lyrics::LyricsProviders providers;
    // Artist and title are echoed from the query, so the candidates fit whatever is searched for.
    // The scores 0.96, 0.71 and 0.42 lie on both sides of the three quarters at which the colour
    // changes.
    providers.lrclib = [](const lyrics::LyricsQuery& q) {
        auto make = [&](std::string album, float score, bool synced, std::string words) {
            lyrics::Candidate c;
            c.artist = q.artist;
            c.title = q.title;
            c.album = std::move(album);
            c.duration = 4.0;
            c.lyrics = std::move(words);
            c.source = "lrclib";
            c.score = score;
            c.synced = synced;
            return c;
        };
        return base::Result<std::vector<lyrics::Candidate>>(std::vector<lyrics::Candidate>{
            make("Weather", 0.96f, true,
                 "[00:00.50]Drops on the window\n[00:01.80]Grey over town\n\n[00:03.00]Rain, rain"),
            make("", 0.71f, false, "Drops on the window\nGrey over town"),
            make("Live", 0.42f, false, "Rain (live)")});
    };
    // The target's 4.0 is the song's length in seconds, shown as "0:04" further down. The search
    // starts without a call from here; the test just waits for its results.
    lyrics::LyricsMatchController matcher(
        {{library::LyricsKeyKind::File, (music / "rain.flac").string()},
         4.0,
         "Clouds",
         "Rain",
         "Weather",
         {}},
        providers);
    auto w = window(&matcher, "LyricsMatcher { matcher: controller }", 720, 560);
    ASSERT_TRUE(w);
    ASSERT_TRUE(wait_for([&] { return matcher.search_phase() == lyrics::SearchPhase::results; }));
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(text_of(w.get(), "lyrics-match-count"), "3 matches");
    EXPECT_EQ(text_of(w.get(), "lyrics-duration"), "0:04");
    // Nothing stands in the way of applying a match. When the search fails, the same item says "No
    // match to apply".
    EXPECT_EQ(text_of(w.get(), "lyrics-blocked"), "");
    auto* list = find(w.get(), "candidate-list");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), 3);
    // Below three quarters a score is faint, like the duration beside the
    // search; from there on it is bright.
    const QColor faint = find(w.get(), "lyrics-duration")->property("color").value<QColor>();
    // Goes to the card first and then to the percentage inside it: the percentages share one
    // object name, so a search from the window would always find the same one.
    auto percent_colour = [&](const char* card) {
        return find(find(w.get(), card), "candidate-percent")->property("color").value<QColor>();
    };
    EXPECT_EQ(percent_colour("candidate-2"), faint);
    EXPECT_EQ(percent_colour("candidate-1"), faint);
    EXPECT_NE(percent_colour("candidate-0"), faint);
    save(w.get(), "lyrics-matcher");
}

// Opens the editor on lyrics kept beside the song, with a playing position fixed at 2.6 seconds,
// and checks which line it marks as reached.
TEST_F(JobWindows, LyricsEditorOnASidecarSheet) {
    const fs::path song = music / "rain.flac";
    // Opening the stream empties an earlier rain.lrc, so the sheet holds exactly these lines
    // whatever ran before. The last one has no stamp on purpose.
    std::ofstream(music / "rain.lrc") << "[00:01.00]drops\n[00:02.50]on the glass\nno stamp yet\n";
    lyrics::LyricsEditController editor(
        {{library::LyricsKeyKind::File, song.string()}, 4.0, "Clouds", "Rain", "Weather", {}},
        lyrics::default_lyrics_edit_io(), [] { return std::optional<double>(2.6); });
    auto w = window(&editor, "LyricsEditor { editor: controller }", 575, 620);
    ASSERT_TRUE(w);
    ASSERT_TRUE(wait_for([&] { return editor.loaded(); }));
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.location().kind, library::LyricsLocationKind::Sidecar);
    EXPECT_EQ(text_of(w.get(), "lyrics-sheet"),
              "[00:01.00]drops\n[00:02.50]on the glass\nno stamp yet\n");
    // The button shows whole seconds cut down, not rounded: 2.6 reads as 0:02.
    EXPECT_EQ(text_of(w.get(), "lyrics-stamp"), "Stamp 0:02");
    EXPECT_EQ(text_of(w.get(), "lyrics-edit-label"), "Rain - Clouds");
    EXPECT_EQ(editor.active_line(), 1u);
    // The reached line lies under the accent at 48/255, whatever else is drawn over it.
    QQuickItem* band = find(w.get(), "lyrics-active-line");
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->isVisible());
    // Evaluated in the band's own QML context, so this is the accent of the theme the band itself
    // sees.
    QQmlExpression accent_of(qmlContext(band), band, QStringLiteral("Theme.accent"));
    const QColor accent = accent_of.evaluate().value<QColor>();
    const QColor tint = band->property("color").value<QColor>();
    ASSERT_TRUE(accent.isValid());
    // rgb() leaves the alpha out, so this compares the hue alone; the strength is checked next.
    EXPECT_EQ(tint.rgb(), accent.rgb())
        << tint.name().toStdString() << " for " << accent.name().toStdString();
    // Colour alpha and item opacity multiply on screen, so their product is compared. A band that
    // gets its 48/255, about 0.19, from either one or from both passes.
    EXPECT_EQ(std::lround(tint.alphaF() * band->opacity() * 255), 48)
        << tint.alphaF() << " x " << band->opacity();
    save(w.get(), "lyrics-editor");
}

// The editor's stamp and save keys come from the keymap: a rebinding of the
// stamp moves it, and the old chord then reaches the sheet as typing.
TEST_F(JobWindows, LyricsEditorKeysFollowTheKeymap) {
    // The actions are registered before the keymap is initialised, and both before the editor that
    // takes its keys from them.
    app_actions::register_app_actions();
    keymap::init();
    const fs::path song = music / "hail.flac";
    std::ofstream(music / "hail.lrc") << "one\ntwo\nthree\n";
    // The fixed position of 1.5 s makes each stamp read [00:01.50], which is the text counted
    // below.
    lyrics::LyricsEditController editor(
        {{library::LyricsKeyKind::File, song.string()}, 4.0, "Drops", "Hail", "Weather", {}},
        lyrics::default_lyrics_edit_io(), [] { return std::optional<double>(1.5); });
    auto w = window(&editor, "LyricsEditor { editor: controller }", 575, 620);
    ASSERT_TRUE(w);
    ASSERT_TRUE(wait_for([&] { return editor.loaded(); }));
    ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
    w->requestActivate();
    ASSERT_TRUE(wait_for([&] { return w->isActive(); }, 5s));
    find(w.get(), "lyrics-sheet")->forceActiveFocus();
    // These events carry no text, unlike the press helpers elsewhere, as chords are recognised by
    // key and modifiers alone.
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(w.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(w.get(), &up);
        QCoreApplication::processEvents();
    };
    // Counts the stamps in the whole sheet: 1 after the first chord, still 1 when the old chord is
    // pressed after the rebinding, and 2 after the new one.
    const auto stamps = [&] { return editor.text().count("[00:01.50]"); };

    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(stamps(), 1) << editor.text().toStdString();
    // The bindings are rebuilt while the editor is open, so the open window has to follow the
    // change without being made again.
    keymap::build_key_bindings(keymap::Overrides{{"stamp_line", {"alt-s"}}});
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(stamps(), 1) << editor.text().toStdString();
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(stamps(), 2) << editor.text().toStdString();
    // No overrides means the defaults again. The keymap is shared by the process, so it is put
    // back before the save key is tried and before later tests run.
    keymap::build_key_bindings(keymap::Overrides{});

    // Ctrl+Enter saves the stamped sheet beside the song.
    press(Qt::Key_Return, Qt::ControlModifier);
    // The file is read anew on each turn, because the save may land after the key event. An early
    // read finds the sheet without stamps, which counts as "not yet".
    ASSERT_TRUE(wait_for([&] {
        std::ifstream in(music / "hail.lrc");
        const std::string saved((std::istreambuf_iterator<char>(in)), {});
        return saved.find("[00:01.50]") != std::string::npos;
    }));
}

// The windows as the panels open them: one per track, a second opening
// raising the first.
TEST_F(JobWindows, LyricsWindowsOpenOncePerTrack) {
    panel_api::install_panel_windows(engine);
    // Nothing answers on this port: the search fails at once, off the network.
    net::set_service_address(net::Service::lrclib, "http://127.0.0.1:9");
    // Visible windows with a given title, so matchers and editors can be counted apart.
    auto shown = [](const QString& title) {
        std::vector<QWindow*> out;
        for (auto* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w->title() == title) out.push_back(w);
        return out;
    };
    lyrics::LyricsTarget rain{{library::LyricsKeyKind::File, (music / "rain.flac").string()},
                              4.0,
                              "Drops",
                              "Rain",
                              "Weather",
                              {}};
    // Same target but for the file path in the key and the title, which is enough to make it
    // another track with a window of its own.
    lyrics::LyricsTarget snow = rain;
    snow.key.text = (music / "snow.flac").string();
    snow.title = "Snow";
    lyrics::open_lyrics_matcher(rain);
    lyrics::open_lyrics_matcher(rain);
    EXPECT_EQ(shown("zyv - Find Lyrics").size(), 1u);
    lyrics::open_lyrics_matcher(snow);
    ASSERT_EQ(shown("zyv - Find Lyrics").size(), 2u);
    // The rain matcher is still open here: one window per track holds for each kind of window
    // separately.
    lyrics::open_lyrics_editor(rain, nullptr);
    lyrics::open_lyrics_editor(rain, nullptr);
    ASSERT_EQ(shown("zyv - Edit Lyrics").size(), 1u);

    // Either of the two matchers may come first in the list. It makes no difference, since both
    // search the same unreachable address and fail alike.
    QWindow* matcher = shown("zyv - Find Lyrics").front();
    // Only the start of the notice is compared, because the rest depends on the error the network
    // reports.
    ASSERT_TRUE(wait_for([&] {
        return text_of(matcher, "lyrics-notice").startsWith("Search failed: ");
    })) << text_of(matcher, "lyrics-notice").toStdString();
    EXPECT_EQ(text_of(matcher, "lyrics-blocked"), "No match to apply");
    // The matchers' one Open Console button, as the tag and cover matchers show it.
    QQuickItem* console = find(matcher, "open-console");
    ASSERT_TRUE(console);
    EXPECT_TRUE(console->isVisible());
    EXPECT_EQ(console->property("label").toString(), "Open Console");
    EXPECT_EQ(console->property("icon").toString(), "icons/file-text.svg");
    EXPECT_EQ(console->property("textColor").value<QColor>(),
              panel_kit::theme_of(console)->textFaint());
    save(qobject_cast<QQuickWindow*>(matcher), "lyrics-matcher-failed");
    // Cancel closes the window; the registry lets it go.
    auto* editor = shown("zyv - Edit Lyrics").front();
    auto* cancel = find(editor, "lyrics-edit-cancel");
    ASSERT_TRUE(cancel);
    // Emits the button's own signal, which runs its handler without needing pointer positions.
    QMetaObject::invokeMethod(cancel, "activated");
    ASSERT_TRUE(wait_for([&] { return shown("zyv - Edit Lyrics").empty(); }));
    // Opening the same track again must give a window, which shows that the closed one no longer
    // counts as open.
    lyrics::open_lyrics_editor(rain, nullptr);
    EXPECT_EQ(shown("zyv - Edit Lyrics").size(), 1u);
    for (auto* w : QGuiApplication::topLevelWindows())
        if (w->title().startsWith("zyv - ")) w->close();
    // The condition never holds, so this simply runs the event loop for 200 ms. The closed windows
    // get time to finish and be deleted before the engine goes.
    wait_for([] { return false; }, 200ms);
}

// "Convert..." from a panel: one window per selection, in any order of ids.
TEST_F(JobWindows, ConvertWindowOncePerSelection) {
    panel_api::install_panel_windows(engine);
    auto shown = [] {
        std::vector<QWindow*> out;
        for (auto* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w->title() == "zyv - Convert") out.push_back(w);
        return out;
    };
    auto projection = library->projection();
    ASSERT_TRUE(projection);
    const std::vector<library::TrackId> all(projection->ids.begin(), projection->ids.end());
    ASSERT_GE(all.size(), 2u);
    panel_api::PanelContext context;
    context.library = library;
    const auto openers = workspace::app_openers();
    // An empty selection opens no window.
    openers.open_convert_dialog(context, {});
    EXPECT_TRUE(shown().empty());
    // The same two ids in opposite order are one selection and share a window; the single id
    // further down is another selection and gets its own.
    openers.open_convert_dialog(context, {all[1], all[0]});
    openers.open_convert_dialog(context, {all[0], all[1]});
    ASSERT_EQ(shown().size(), 1u);
    openers.open_convert_dialog(context, {all[0]});
    ASSERT_EQ(shown().size(), 2u);
    QWindow* window = shown().front();
    // The content may appear a little after the window, so the button is waited for before it is
    // used.
    ASSERT_TRUE(wait_for([&] { return find(window, "convert-cancel") != nullptr; }));
    QMetaObject::invokeMethod(find(window, "convert-cancel"), "activated");
    ASSERT_TRUE(wait_for([&] { return shown().size() == 1u; }));
    // Converting closes the dialog and keeps its size for the next one.
    QWindow* left = shown().front();
    left->resize(820, 560);
    ASSERT_TRUE(wait_for([&] { return left->width() == 820 && left->height() == 560; }));
    QObject* dialog = nullptr;
    std::vector<QQuickItem*> items{qobject_cast<QQuickWindow*>(left)->contentItem()};
    // Searches the visual tree for the first item whose `dialog` property holds an object. An item
    // without that property yields null, and the walk goes on.
    while (!items.empty() && !dialog) {
        QQuickItem* item = items.back();
        items.pop_back();
        dialog = item->property("dialog").value<QObject*>();
        for (QQuickItem* child : item->childItems()) items.push_back(child);
    }
    auto* controller = qobject_cast<convert_dialog::ConvertDialogController*>(dialog);
    ASSERT_TRUE(controller);
    // Holds the converted file. It is destroyed at the end of the test, so the conversion has to
    // be over by then.
    library::testing_support::TempDir out;
    controller->chooseFormat(4);  // WAV
    controller->setDestination(QString::fromStdString(out.path().string()));
    // True means that the conversion was accepted and started, not that it has finished.
    ASSERT_TRUE(controller->convert());
    ASSERT_TRUE(wait_for([&] { return shown().empty(); }));
    const auto saved = core::load_settings().windows.convert_dialog;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 820.0f);
    EXPECT_EQ(saved->height, 560.0f);
    // The conversion goes on after its dialog has closed. Ending the test sooner would take away
    // the destination it is writing to and leave it running into the next test.
    ASSERT_TRUE(wait_for([] { return !services::passes::running_conversion(); }, 30s));
}

// The library menu's finder and tagger, as their actions open them over the
// main window's services: one window each, a second opening raising it, a
// closed one made again.
TEST_F(JobWindows, FinderAndTaggerOpenOnceFromTheirActions) {
    panel_api::install_panel_windows(engine);
    panel_api::PanelContext shared;
    shared.library = library;
    // The library is put into the shared context before the workspace is built from it; the
    // actions reach the catalogue through this workspace.
    workspace::Workspace ws(workspace::LayoutChoice::empty(), shared, {});
    // Connects the actions to the code that opens the windows, so it has to come before the first
    // run_action_target.
    workspace::install_library_job_targets();
    struct Case {
        const char* action;
        const char* title;
        const char* view;  // the view's controller property
    };
    for (const Case c : {Case{"zyv::FindDuplicates", "zyv - Duplicates", "finder"},
                         Case{"zyv::TagGenres", "zyv - Tag Genres", "tagger"}}) {
        auto shown = [&] {
            std::vector<QWindow*> out;
            for (auto* w : QGuiApplication::topLevelWindows())
                if (w->isVisible() && w->title() == c.title) out.push_back(w);
            return out;
        };
        ASSERT_TRUE(shown().empty()) << c.action;
        ASSERT_TRUE(app_actions::run_action_target(c.action, &ws));
        ASSERT_TRUE(app_actions::run_action_target(c.action, &ws));
        ASSERT_EQ(shown().size(), 1u) << c.action;
        // The view under the window's frame holds its controller.
        QObject* controller = nullptr;
        std::vector<QQuickItem*> items{qobject_cast<QQuickWindow*>(shown().front())->contentItem()};
        // The controller is found by its property name, which differs between the two views, so
        // one walk serves both cases.
        while (!items.empty() && !controller) {
            QQuickItem* item = items.back();
            items.pop_back();
            controller = item->property(c.view).value<QObject*>();
            for (QQuickItem* child : item->childItems()) items.push_back(child);
        }
        ASSERT_TRUE(controller) << c.action;
        // Compared through a string_view, since == on two plain C strings would compare their
        // addresses.
        if (std::string_view(c.view) == "finder") {
            // Opening never scans: that waits for Scan.
            EXPECT_FALSE(controller->property("scanning").toBool());
            EXPECT_FALSE(controller->property("scanned").toBool());
        } else {
            // The untagged queue is counted as the window opens.
            auto* tagger = qobject_cast<genre_tagger::GenreTaggerController*>(controller);
            ASSERT_TRUE(tagger);
            // None of the five songs was given a genre, so all of them wait in the queue.
            EXPECT_EQ(tagger->queue().size(), 5u);
        }
        shown().front()->close();
        ASSERT_TRUE(wait_for([&] { return shown().empty(); }));
        ASSERT_TRUE(app_actions::run_action_target(c.action, &ws));
        EXPECT_EQ(shown().size(), 1u) << c.action;
        shown().front()->close();
        // Not asserted: this just gives the window up to two seconds to close before the next case
        // starts or the workspace goes.
        wait_for([&] { return shown().empty(); }, 2s);
    }
}

// The windows whose footer says "Press Enter to ..." as their openers make
// them: once the window is active the keys are where that footer promises,
// with no click first, and what they do happens.
TEST_F(JobWindows, ChildWindowsHoldTheKeysAsTheyOpen) {
    panel_api::install_panel_windows(engine);
    net::set_service_address(net::Service::lrclib, "http://127.0.0.1:9");
    auto projection = library->projection();
    ASSERT_TRUE(projection);
    const std::vector<library::TrackId> all(projection->ids.begin(), projection->ids.end());
    panel_api::PanelContext context;
    context.library = library;
    library::testing_support::TempDir out;
    // Finds a window by the object name of its content instead of its title, so the same name
    // serves as the label of the case.
    const auto window_with = [](const char* view) -> QQuickWindow* {
        for (auto* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && find(w, view)) return qobject_cast<QQuickWindow*>(w);
        return nullptr;
    };
    const auto press = [](QQuickWindow* w, int key, Qt::KeyboardModifiers modifiers,
                          const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(w, &up);
        QCoreApplication::processEvents();
    };
    const lyrics::LyricsTarget hail{{library::LyricsKeyKind::File, (music / "hail.flac").string()},
                                    4.0,
                                    "Drops",
                                    "Hail",
                                    "Weather",
                                    {}};
    // One window to try. `keys` and `done` belong together: either both are set, or both are null
    // and only the focus is checked.
    struct Case {
        const char* view;     // the content's root
        const char* focused;  // the item that takes the keys as the window opens
        std::function<void()> open;
        // Keys pressed in the active window and the state they lead to; none
        // where the key's effect writes into the shared files.
        std::function<void(QQuickWindow*)> keys;
        std::function<bool(QQuickWindow*)> done;
    };
    const Case cases[] = {
        {"convert-dialog", "convert-dialog",
         [&] { workspace::app_openers().open_convert_dialog(context, {all[0]}); },
         [&](QQuickWindow* w) {
             // The controller is taken from the view, as the opener made it and keeps it. An
             // assertion that fails in here leaves just this lambda; the loop goes on to its next
             // check.
             auto* dialog = qobject_cast<convert_dialog::ConvertDialogController*>(
                 find(w, "convert-dialog")->property("dialog").value<QObject*>());
             ASSERT_TRUE(dialog);
             dialog->chooseFormat(4);  // WAV
             dialog->setDestination(QString::fromStdString(out.path().string()));
             // The key goes to the window, not to the controller, so this proves that Enter works
             // without a click first. Format and destination are set before it so that there is
             // something valid to start.
             press(w, Qt::Key_Return, Qt::NoModifier, "\r");
         },
         // Converting closes the dialog.
         [](QQuickWindow* w) { return !w->isVisible(); }},
        {"bake-dialog", "bake-dialog", [&] { settings_window::open_bake_window(library, nullptr); },
         nullptr, nullptr},
        {"lyrics-editor", "lyrics-sheet", [&] { lyrics::open_lyrics_editor(hail, nullptr); },
         [&](QQuickWindow* w) {
             // The sheet is read-only until its lyrics are loaded, and a letter typed before that
             // would be lost.
             ASSERT_TRUE(
                 wait_for([&] { return !find(w, "lyrics-sheet")->property("readOnly").toBool(); }));
             // The lyrics these tests write to hail.lrc contain no q, so finding one in the sheet
             // means the typed letter arrived.
             press(w, Qt::Key_Q, Qt::NoModifier, "q");
         },
         [](QQuickWindow* w) { return text_of(w, "lyrics-sheet").contains('q'); }},
        {"genre-tagger", "genre-tagger", [&] { genre_tagger::open_genre_tagger(context); }, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        c.open();
        // Guarded: a window that closes may be deleted while the test still
        // waits on it (the convert dialog goes as it starts converting).
        QPointer<QQuickWindow> w;
        // The predicate also stores the window it finds, so `w` is set once the wait succeeds.
        ASSERT_TRUE(wait_for([&] { return (w = window_with(c.view)) != nullptr; }));
        w->requestActivate();
        ASSERT_TRUE(wait_for([&] { return w->isActive(); }, 5s));
        QQuickItem* focused = find(w, c.focused);
        ASSERT_TRUE(focused);
        // The focus may settle a few events after the window becomes active, so it is waited for.
        // On failure the message names the item that has it instead.
        EXPECT_TRUE(wait_for([&] { return focused->hasActiveFocus(); }, 5s))
            << "keys on "
            << (w->activeFocusItem() ? w->activeFocusItem()->objectName().toStdString()
                                     : std::string("nothing"));
        if (c.keys) {
            c.keys(w);
            // A deleted window counts as done. Testing for that first also keeps a null pointer
            // from reaching `done`.
            EXPECT_TRUE(wait_for([&] { return !w || c.done(w); }, 10s));
        }
        if (w && w->isVisible()) w->close();
        // Each window is gone before the next case opens, so the focus cannot be held by a window
        // left over from an earlier one.
        ASSERT_TRUE(wait_for([&] { return !w || !w->isVisible(); }));
    }
    // The conversion started by the first case may still be writing into `out`, which goes at the
    // end of this test.
    ASSERT_TRUE(wait_for([] { return !services::passes::running_conversion(); }, 30s));
}

// A field with completions, as the genre tagger's box: Enter takes an entry
// that adds to what was typed, and reaches the field (its Enter action) when
// the entry only repeats it.
TEST_F(JobWindows, EnterInAFieldWithCompletions) {
    // Offers "Rock" for any non-empty beginning of it, case included. The full word counts as a
    // beginning of itself, so the menu also opens when there is nothing left to add.
    class Genres final : public panel_api::suggest::CompletionProvider {
    public:
        std::vector<panel_api::suggest::Suggestion> completions(std::string_view text,
                                                                std::size_t) const override {
            if (text.empty() || !std::string_view("Rock").starts_with(text)) return {};
            // The last two values span all that was typed, 0 to 2 for "Ro", so taking the entry
            // replaces the whole text and does not append to it.
            return {{"Rock", std::string(text), "Rock", 0, text.size()}};
        }
    };
    panel_api::query::CompletionMenu menu;
    menu.set_provider(std::make_shared<Genres>());
    struct Case {
        const char* typed;
        const char* after;  // the field's text after one Enter
        int accepted;       // times the field's Enter action ran
    };
    // "Ro" becomes "Rock" and the field's own action does not run. For "Rock" the entry would
    // change nothing, so the same key goes through to the field, once.
    for (const Case c : {Case{"Ro", "Rock", 0}, Case{"Rock", "Rock", 1}}) {
        SCOPED_TRACE(c.typed);
        // The field counts its accepted signals in a property of its own, which the test can then
        // read like any other.
        auto w = window(&menu,
                        "LineInput { objectName: \"probe\"; width: 300; completions: controller\n"
                        "  property int accepts: 0; onAccepted: accepts++ }",
                        400, 200);
        ASSERT_TRUE(w);
        // Shown by hand, because this test grabs no frame, and a window must be on screen to
        // become active.
        w->show();
        w->requestActivate();
        ASSERT_TRUE(wait_for([&] { return w->isActive(); }, 5s));
        QQuickItem* probe = find(w.get(), "probe");
        ASSERT_TRUE(probe);
        QMetaObject::invokeMethod(probe, "takeFocus");
        // Typed one character at a time, so the menu follows each change as it does under a real
        // keyboard. The key code is unknown on purpose; the field takes the character from the
        // event's text.
        for (const QChar ch : QString(c.typed)) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w.get(), &down);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w.get(), &up);
        }
        ASSERT_TRUE(wait_for([&] { return menu.open(); }, 5s));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(w.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(w.get(), &up);
        QCoreApplication::processEvents();
        // Closed in both cases, also when Enter went on to the field.
        EXPECT_FALSE(menu.open());
        EXPECT_EQ(probe->property("text").toString(), c.after);
        EXPECT_EQ(probe->property("accepts").toInt(), c.accepted);
    }
}

// The editor's key hint reads whole, clear of the buttons, at its opening
// size (on a line above them) and wide (beside them): at 575 px the second
// chip ran under Save and the last words were cut.
TEST_F(JobWindows, LyricsEditorsHintReadsWholeBesideOrAboveTheButtons) {
    const fs::path song = music / "snow.flac";
    std::ofstream(music / "snow.lrc") << "one\ntwo\n";
    for (const int width : {575, 900}) {
        SCOPED_TRACE(width);
        lyrics::LyricsEditController editor(
            {{library::LyricsKeyKind::File, song.string()}, 4.0, "Drops", "Snow", "Weather", {}},
            lyrics::default_lyrics_edit_io(), [] { return std::optional<double>(1.0); });
        auto w = window(&editor, "LyricsEditor { editor: controller }", width, 620);
        ASSERT_TRUE(w);
        ASSERT_TRUE(wait_for([&] { return editor.loaded(); }));
        ASSERT_FALSE(test::grab_first_frame(w.get()).isNull());
        QCoreApplication::processEvents();
        QQuickItem* hint = find(w.get(), "lyrics-edit-hint");
        ASSERT_TRUE(hint);
        ASSERT_TRUE(hint->isVisible());
        // The room is taken from the hint's parent, in window coordinates. Measuring against the
        // hint's own box would not show a hint that has outgrown its place.
        const QRectF slot =
            hint->parentItem()->mapRectToScene(QRectF(QPointF(), hint->parentItem()->size()));
        std::vector<QRectF> buttons;
        // The buttons' boxes are in the same window coordinates, so they can be compared directly
        // with the parts of the hint.
        for (const char* name : {"lyrics-stamp", "lyrics-save", "lyrics-edit-cancel"}) {
            QQuickItem* b = find(w.get(), name);
            ASSERT_TRUE(b) << name;
            buttons.push_back(b->mapRectToScene(QRectF(QPointF(), b->size())));
        }
        int shown = 0;
        for (QQuickItem* part : hint->childItems()) {
            if (!part->isVisible()) continue;
            ++shown;
            const QRectF r = part->mapRectToScene(QRectF(QPointF(), part->size()));
            // The whole part must lie in the slot, top and bottom included, so a part pushed to a
            // second line outside it fails as well. The message gives both boxes.
            EXPECT_TRUE(slot.contains(r))
                << part->property("text").toString().toStdString() << " " << r.x() << "," << r.y()
                << " " << r.width() << "x" << r.height() << " in " << slot.x() << "," << slot.y()
                << " " << slot.width() << "x" << slot.height();
            EXPECT_LE(r.right(), w->width());
            for (const QRectF& b : buttons)
                EXPECT_FALSE(b.intersects(r)) << part->property("text").toString().toStdString();
        }
        // Hidden parts are skipped above, so without this count a hint that had dropped some of
        // its words would still pass.
        EXPECT_EQ(shown, 6);  // Press, chip, to save, or, chip, to stamp
    }
}

}  // namespace
}  // namespace zyv
