// The tool windows opened through the program's actions on a generated
// library with listens, driven by pointer and key events on a real display,
// each saved as a screenshot to look at.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "app/actions/action_targets.h"
#include "app/integrations/taskbar/launcher_progress.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/quick_play/quick_play.h"
#include "app/startup/later_services.h"
#include "app/startup/updates.h"
#include "app/tools/about/about_window.h"
#include "app/tools/console/console_window.h"
#include "app/tools/goto/goto_dialog.h"
#include "app/tools/health/health_window.h"
#include "app/tools/search/search_window.h"
#include "app/tools/signals/signals_window.h"
#include "app/tools/stats/stats_window.h"
#include "app/tools/tasks/tasks_window.h"
#include "app/tools/welcome/welcome_window.h"
#include "app/workspace/menubar/menubar_controller.h"
#include "app/workspace/workspace.h"
#include "base/log.h"
#include "core/logging/logger.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_api/signals/signals_host.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/kit.h"
#include "playback/output/memory_output.h"
#include "services/player/player.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"
#include "ui_test_support.h"
#include "viz/signals/signal_router.h"

namespace zyv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An unset and an empty ZYV_SHOTS are treated alike: the screenshots then go to the shots folder
// of the build tree, which is made if absent.
fs::path shots_dir() {
    const char* env = std::getenv("ZYV_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(ZYV_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return dir;
}

// `silent`: a second of tone, then digital silence: a few bytes a minute
// however long it lasts, yet loud enough to have a gain once measured.
bool make_song(const fs::path& p, const std::string& title, const std::string& artist,
               const std::string& album, const std::string& genre, int seconds,
               bool silent = false) {
    // Neither source ends by itself, as apad adds silence without limit. The `-t` argument below
    // sets the length, so leaving it out would keep ffmpeg running.
    const std::string source =
        silent ? "sine=frequency=330:sample_rate=44100:duration=1,apad"
               : "sine=frequency=330:sample_rate=44100";
    std::vector<std::string> args{"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi",
                                  "-i", source, "-t", std::to_string(seconds),
                                  "-ac", "2", "-metadata", "title=" + title, "-metadata",
                                  "artist=" + artist, "-metadata", "album=" + album};
    // An empty genre writes no tag at all, not an empty one. Such files are what the health window
    // counts as missing a genre.
    if (!genre.empty()) {
        args.push_back("-metadata");
        args.push_back("genre=" + genre);
    }
    args.push_back(p.string());
    return library::testing_support::run_tool(args);
}

// Walks the visual tree depth first and gives the first match in child order. That order matters
// where several items share a name, as the statistics cards do.
QQuickItem* find(QObject* root, const QString& name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

// Searches below `root` only, so a text name repeated in several rows is read from the row passed
// in. A missing item answers with its name, which then shows in the failed comparison.
QString text_of(QObject* root, const QString& name) {
    auto* item = find(root, name);
    if (!item) return "<missing " + name + ">";
    const QVariant text = item->property("text");
    return text.isValid() ? text.toString() : item->property("label").toString();
}

// The event loop runs until `done` holds or the time is up.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    // Covers a condition that came true during the last sleep before the deadline.
    return done();
}

// Runs what the event loop holds now and what that queues in turn, `depth`
// calls deep: a call the program defers to after the current event has run
// (or was never asked for) once this returns.
void run_queued(int depth = 4) {
    // Each step queues the next: depth 4 queues the calls for 3, 2, 1 and 0, and the last sets
    // `done`. Anything queued before a step runs ahead of it.
    bool done = false;
    std::function<void(int)> step = [&](int left) {
        if (left == 0) {
            done = true;
            return;
        }
        // `step` is captured by reference and `left` by value: the loop below does not return
        // before `done`, so `step` outlives its calls, while `left` is gone once the call that
        // queued it ends.
        QMetaObject::invokeMethod(qApp, [&step, left] { step(left - 1); }, Qt::QueuedConnection);
    };
    step(depth);
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The shown window titled by the message `title_id`.
QQuickWindow* shown(const char* title_id) {
    // The title goes through the same message lookup and locale as the window's own, so callers
    // name a message id and not its words. Null means no such window is visible now.
    const QString title = QString::fromStdString(i18n::tr(title_id));
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w);
            quick && quick->isVisible() && quick->title() == title)
            return quick;
    return nullptr;
}
// Counts where `shown` stops at its first match, so a doubled window or an unwanted one is
// noticed.
int count_shown(const char* title_id) {
    const QString title = QString::fromStdString(i18n::tr(title_id));
    int n = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->title() == title) ++n;
    return n;
}

// The controller a child window's view holds as `property`.
template <typename T>
T* controller_of(QQuickWindow* window, const char* property) {
    // Walks the visual tree with its own stack. An item without the property gives an invalid
    // value and so a null object, and an object of another type fails the cast; both are passed
    // over and the walk goes on.
    std::vector<QQuickItem*> items{window->contentItem()};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (auto* c = qobject_cast<T*>(item->property(property).value<QObject*>())) return c;
        for (QQuickItem* child : item->childItems()) items.push_back(child);
    }
    return nullptr;
}

// For items with no object name to search by. The label must match whole, so the result depends on
// the language chosen in the suite's setup.
QQuickItem* labelled(QQuickItem* root, const QString& label) {
    if (root->property("label").toString() == label) return root;
    for (auto* child : root->childItems())
        if (auto* f = labelled(child, label)) return f;
    return nullptr;
}

// Scene coordinates are the window's own, which is what QTest's mouse calls take.
QPoint centre_of(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A real pointer moves over the item before it presses. The events reach the
// window at once; `settle` then runs what they queued.
void click(QQuickWindow* window, QQuickItem* item, bool settle = true) {
    const QPoint at = centre_of(item);
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    if (settle) QCoreApplication::processEvents();
}

// The keys go to whatever has focus in the window, so a caller first clicks the field. Each
// character passes as Latin-1, which covers the digits and colon typed here.
void type(QQuickWindow* window, const QString& text) {
    for (QChar c : text) QTest::keyClick(window, c.toLatin1());
    QCoreApplication::processEvents();
}

// A null window fails here with an assertion instead of crashing. The failure leaves this function
// only, and the calling test continues.
void save(QQuickWindow* w, const std::string& name) {
    ASSERT_TRUE(w);
    const QImage shot = w->grabWindow();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(QString::fromStdString((shots_dir() / (name + ".png")).string())));
}

// Shown and drawn: a window of the test's own is shown here, a child window
// by its opener.
bool exposed(QQuickWindow* w) {
    if (!w) return false;
    // A window not yet visible takes this path, where the helper brings up and grabs its first
    // frame; one already visible is asked whether the display exposes it and whether a frame can
    // be drawn.
    if (!w->isVisible()) return !test::grab_first_frame(w).isNull();
    return w->isExposed() && !w->grabWindow().isNull();
}

// An output that takes no audio, as a stalled card: what plays stays where a
// seek puts it however long a step takes.
class HeldStream final : public playback::OutputStream {
public:
    // Holds the memory output only to keep it alive as long as the stream. Nothing here reads from
    // it, so no audio is taken and the play position does not run on.
    explicit HeldStream(std::unique_ptr<playback::MemoryOutput> memory) : memory_(std::move(memory)) {}

private:
    std::unique_ptr<playback::MemoryOutput> memory_;
};

services::OutputOpener held_output() {
    return [](const playback::OutputRequest& request, std::shared_ptr<playback::EngineShared> shared)
               -> base::Result<playback::AudioOutput> {
        // A request without a rate gets 44100, the rate the test songs are made with.
        auto memory = std::make_unique<playback::MemoryOutput>(shared, request.rate.value_or(44100));
        auto out = memory->take_output();
        // take_output must come before this line, because the move leaves `memory` empty. The
        // output's own stream is then replaced by the one that holds still.
        out.stream = std::make_unique<HeldStream>(std::move(memory));
        return out;
    };
}

// The tagged and bulk files make 40 tracks together. The totals expected in the health and tasks
// tests are computed from these two numbers.
constexpr int kTagged = 8;
constexpr int kBulk = 32;
// Used twice: to name the release server's folder and to check that name before the folder is
// deleted with its contents.
constexpr char kServerPrefix[] = "/tmp/zyv-tool-windows-";

// One library, player and main window serve the whole suite, so what a test changes stays for
// those after it: the ReplayGain test writes gains and the last one applies a workspace. Tests
// close the windows they open so that a later search by title finds its own.
class ToolWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The data folder of ui_test_main is new: this is a first run.
        core::detect_first_run();
        first_run = core::is_first_run();
        // Texts are compared in English, so the language is set before any window or message is
        // made.
        i18n::select_locale(std::string("en-CA"));
        core::install_logger();
        data = new library::testing_support::TempDir;
        music = data->path() / "music";
        fs::create_directories(music / "bulk");
        const char* titles[kTagged] = {"Rain", "Snow", "Hail", "Mist",
                                       "Frost", "Dew", "Sleet", "Fog"};
        // Rain, the first, lasts 100 seconds so that a seek to 1:23 lies inside it. Frost, Dew,
        // Sleet and Fog get no genre: those are the 4 the health and search windows must find. The
        // artists alternate, Clouds first.
        for (int i = 0; i < kTagged; ++i)
            ASSERT_TRUE(make_song(music / (std::string(titles[i]) + ".flac"), titles[i],
                                  i % 2 ? "Drops" : "Clouds", "Weather", i < 4 ? "Ambient" : "",
                                  i == 0 ? 100 : 6));
        // The bulk, ten minutes a file, keeps a ReplayGain pass busy far past
        // the test's look at it.
        ASSERT_TRUE(make_song(music / "bulk" / "0.flac", "Bulk", "Bulk", "Bulk", "Noise", 600, true));
        // One encoded file is copied 31 times, which is far quicker than encoding 32. The copies
        // share their tags, the genre included, so they add nothing to the missing genres.
        for (int i = 1; i < kBulk; ++i)
            fs::copy_file(music / "bulk" / "0.flac", music / "bulk" / (std::to_string(i) + ".flac"));
        services::testing::set_library_settings({music}, true, 0);
        // A single worker lets the pass finish its files one after another, so the counts the test
        // waits for come in turn. The stored update answer is dropped ahead of the About test,
        // which asks a server of its own.
        core::update_settings([](core::Settings& s) {
            s.session.replaygain_pace = 0;
            s.replaygain_workers = 1;
            s.session.update_cache.reset();
        });
        library = new services::Library(services::CatalogueSetup{data->path() / "db"});
        // Waits until all 40 rows are in the projection, since the listens below are copied from
        // the tracks table and a track not yet there would get none.
        ASSERT_TRUE(wait_for(
            [] {
                return library->idle() && library->projection() &&
                       library->projection()->row_count() == kTagged + kBulk;
            },
            60s));
        // Listens of the tagged tracks over the last days, most for the first.
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        // Listens lie 7 hours apart, starting an hour ago: the last, k = 23, is 1 + 161 = 162
        // hours back, inside seven days (168). The remainder test skips one k in three, so each
        // tagged track gets 16 of the 24.
        for (int k = 0; k < 24; ++k)
            ASSERT_TRUE(library->store()->exec(
                "INSERT INTO listens (track_id, played_at, title, artist, album, genre, origin) "
                "SELECT id, " +
                std::to_string(now - 3600 - k * 7 * 3600) +
                ", title, artist, album, genre, '' FROM tracks WHERE path NOT LIKE '%/bulk/%' "
                "AND (abs(id) + " + std::to_string(k) + ") % 3 <> 0"));

        // The player is given the same database file the library uses, so it is made after the
        // library has filled it.
        services::PlayerEnv env;
        env.open_output = held_output();
        env.library_db = data->path() / "db" / "library.db";
        player = new services::Player(std::move(env));

        // The kit and the window support go into the engine before the Workspace is made and
        // before any QML is loaded by it.
        engine = new QQmlEngine;
        panel_kit::install_kit(*engine);
        panel_api::install_panel_windows(*engine);
        // The tests open their windows by action name, so the handlers must be registered before
        // the first `run`.
        startup::later::install_app_callbacks();
        startup::later::register_app_action_handlers();
        // As the program's services start it: the passes' progress loops.
        integrations::taskbar::start_launcher_progress(library);
        // The context is filled before the Workspace receives it. Its signal pool takes the
        // player's analysis feed, so the player must exist by now.
        shared.library = library;
        shared.player = player;
        // The signal pool over the player's feed, as the program's services build it.
        shared.signals = viz::signal_router_with_feed(core::load_settings().look.bundle.signals,
                                                      player->analysis_feed());
        main = new QQuickWindow;
        main->resize(900, 600);
        workspace = new workspace::Workspace(workspace::LayoutChoice::empty(), shared,
                                             {true, first_run});
        // The workspace is attached before the window is first shown, so it is in place when the
        // first frame is drawn.
        workspace->attach(main);
        main->show();
    }
    static void TearDownTestSuite() {
        // The main window is left out: it stays open until the windows made from it are gone.
        const auto others_shown = [] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w != main && w->isVisible()) return true;
            return false;
        };
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w != main && w->isVisible()) w->close();
        // Closing may take some turns of the loop, so this waits for it, at most 5 seconds, then
        // runs the calls it queued while the objects they may use still exist.
        wait_for([&] { return !others_shown(); }, 5s);
        run_queued();
        // Users go before what they use: the workspace was given the player and library, and the
        // library's database lies in the temporary folder deleted last.
        delete workspace;
        delete main;
        delete player;
        delete library;
        library = nullptr;
        delete data;
        data = nullptr;
    }

    static bool run(const char* action) { return app_actions::run_action_target(action, workspace); }

    static inline bool first_run = false;
    static inline library::testing_support::TempDir* data = nullptr;
    static inline fs::path music;
    static inline services::Library* library = nullptr;
    static inline services::Player* player = nullptr;
    static inline QQmlEngine* engine = nullptr;
    // Filled once in the suite's setup. The last test builds its second Workspace on this same
    // context.
    static inline panel_api::PanelContext shared;
    static inline QQuickWindow* main = nullptr;
    static inline workspace::Workspace* workspace = nullptr;
};

TEST_F(ToolWindows, HealthFinishesAndItsGenreRowOpensPowerSearch) {
    ASSERT_TRUE(run("zyv::OpenHealth"));
    QQuickWindow* w = nullptr;
    // The window is looked up anew at each turn, and `w` is left set to the one found. It must
    // also be exposed before it can be clicked or grabbed.
    ASSERT_TRUE(wait_for([&] { return (w = shown("health-window-title")) && exposed(w); }));
    auto* health = controller_of<tools::health::HealthWindow>(w, "health");
    ASSERT_TRUE(health);
    // At least one refresh must have ended with no polling or counting left; figures read earlier
    // could still be partial.
    ASSERT_TRUE(wait_for([&] {
        return health->refreshes() > 0 && !health->polling() && !health->counting();
    }, 40s));
    EXPECT_EQ(health->figures().report.total, std::uint64_t(kTagged + kBulk));
    EXPECT_EQ(health->measure_state().stage, 4u);
    // Lets the view take up the final figures before its texts are read.
    QCoreApplication::processEvents();
    QQuickItem* genre = find(w, "health-check-genre");
    ASSERT_TRUE(genre);
    // The text is searched inside the genre row, not the window, so it cannot come from another
    // check. The 4 are the tagged songs made without a genre.
    EXPECT_EQ(text_of(genre, "health-check-text"), "4 missing");
    save(w, "health");

    // The row's click must carry its meaning across: the search window opens with the query
    // "-genre" already in it, and its total has to agree with the 4 the row showed.
    click(w, genre);
    QQuickWindow* search = nullptr;
    ASSERT_TRUE(wait_for([&] { return (search = shown("search-window-title")) && exposed(search); }));
    auto* window = controller_of<tools::search::SearchWindow>(search, "searchWindow");
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->prompt());
    EXPECT_EQ(window->prompt()->query(), "-genre");
    // A total read while the search is busy may belong to an unfinished query, so both conditions
    // must hold in the same look.
    ASSERT_TRUE(wait_for([&] { return !window->prompt()->busy() && window->prompt()->total() == 4; }))
        << window->prompt()->total();
    save(search, "power-search-genre");
    search->close();
    w->close();
}

TEST_F(ToolWindows, StatisticsOnThisWeekOpenABarAsADay) {
    ASSERT_TRUE(run("zyv::OpenStats"));
    QQuickWindow* w = nullptr;
    ASSERT_TRUE(wait_for([&] { return (w = shown("stats-window-title")) && exposed(w); }));
    auto* stats = controller_of<tools::stats::StatsWindow>(w, "stats");
    ASSERT_TRUE(stats);
    ASSERT_TRUE(wait_for([&] { return stats->refreshes() > 0 && !stats->refreshing(); }));
    // Without listens this week the bars would be empty and the steps below would prove nothing.
    ASSERT_GT(stats->figures().count_week, 0u);

    // The first count card is This Week.
    QQuickItem* week = find(w, "stats-card");
    ASSERT_TRUE(week);
    click(w, week);
    using K = tools::stats::StatsRange::Kind;
    // The range must have changed and its refresh ended before the figures are read, or they could
    // be those of the range before.
    ASSERT_TRUE(wait_for([&] { return !stats->refreshing() && stats->range().kind == K::week; }));
    EXPECT_EQ(stats->figures().count_range, stats->figures().count_week);
    QCoreApplication::processEvents();
    QQuickItem* chart = find(w, "stats-chart");
    ASSERT_TRUE(chart);
    ASSERT_TRUE(chart->isVisible());
    const int bars = stats->bars().size();
    EXPECT_EQ(bars, 29);
    save(w, "stats-week");

    // The fullest bar of the week, pressed where it is drawn.
    int fullest = 0;
    // The strict comparison keeps the earliest of equally full bars.
    for (int i = 0; i < bars; ++i)
        if (stats->bars()[i].toULongLong() > stats->bars()[fullest].toULongLong()) fullest = i;
    ASSERT_GT(stats->bars()[fullest].toULongLong(), 0u);
    // Aims at the middle of the bar, 2 pixels above the chart's foot. On a chart 580 pixels wide
    // with 29 bars, bar 10 is pressed at 10.5 * 580 / 29 = 210.
    const QPoint at = chart->mapToScene(QPointF((fullest + 0.5) * chart->width() / bars,
                                                chart->height() - 2))
                          .toPoint();
    // Two moves, so that one enters the chart and the next moves within it. The click waits until
    // the chart itself reports the intended bar under the pointer.
    QTest::mouseMove(w, at - QPoint(2, 0));
    QTest::mouseMove(w, at);
    ASSERT_TRUE(wait_for([&] { return chart->property("hovered").toInt() == fullest; }, 5s))
        << chart->property("hovered").toInt() << " for " << fullest;
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    ASSERT_TRUE(wait_for([&] { return !stats->refreshing() && stats->range().kind == K::span; }));
    EXPECT_EQ(stats->bars().size(), 24);
    // The 24 bars of a day are the finest step: they cannot be opened further.
    EXPECT_FALSE(stats->bars_clickable());
    EXPECT_EQ(stats->range_index(), 4);
    // The sum only has to be above zero: the day's bars are divided differently from the week's,
    // so no single bar is expected to match the one clicked.
    std::uint64_t heard = 0;
    for (const QVariant& bar : stats->bars()) heard += bar.toULongLong();
    EXPECT_GT(heard, 0u) << "the day holds the bar's listens";
    QCoreApplication::processEvents();
    save(w, "stats-day");
    w->close();
}

TEST_F(ToolWindows, AReplayGainPassFromThePromptOpensTheTasksWindowAndStops) {
    using services::passes::PassKind;
    using services::passes::pass_status_slots;
    // The main window's menubar, whose chip sums the running work.
    workspace::MenubarController bar;
    bar.set_workspace(workspace);
    pass_prompt::PassPromptController prompt(library);
    // The prompt is opened before the card is made from QML, so the card finds it open when it
    // first binds to it.
    prompt.open_prompt(pass_prompt::PassKind::replaygain, false);
    // The name must be in the root context before create() runs, because the inline QML reads
    // `controller` while its bindings are set up.
    engine->rootContext()->setContextProperty("controller", &prompt);
    QQmlComponent component(engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                      "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                      "Window { width: 720; height: 520; color: Theme.bgRoot\n"
                      "PassPrompt { prompt: controller } }",
                      QUrl("qrc:/zyv-test/Prompt.qml"));
    // Declared after the prompt and so destroyed before it: the card's bindings read the prompt
    // until the card is gone.
    std::unique_ptr<QQuickWindow> card(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(card) << component.errorString().toStdString();
    ASSERT_TRUE(wait_for([&] { return exposed(card.get()); }));
    save(card.get(), "replaygain-prompt-tools");
    QQuickItem* confirm = find(card.get(), "pass-confirm");
    ASSERT_TRUE(confirm);
    click(card.get(), confirm);

    QQuickWindow* w = nullptr;
    ASSERT_TRUE(wait_for([&] { return (w = shown("tasks-window-title")) && exposed(w); }));
    // Kept for the rest of the test: the slot is empty once the pass has ended, but the counts are
    // still read through this handle.
    auto status = pass_status_slots().get(PassKind::replaygain);
    ASSERT_TRUE(status) << "the pass runs";
    auto* tasks = controller_of<tools::tasks::TasksWindow>(w, "tasks");
    ASSERT_TRUE(tasks);
    const QString row = "task-2-0";  // a pass row has no job id
    // The cards are made again as the rows change: found afresh at each look.
    const auto card_row = [&] { return find(w, row); };
    ASSERT_TRUE(wait_for([&] { return card_row() != nullptr; })) << row.toStdString();
    // The row and the menubar's chip follow the pass as it measures.
    const auto progress = [&] {
        // A row missing at this moment, as while the cards are being remade, gives an empty text,
        // so the wait goes on instead of failing.
        QQuickItem* item = card_row();
        return item ? text_of(item, "task-status") : QString();
    };
    ASSERT_TRUE(wait_for([&] { return progress().startsWith("1 of "); }, 30s))
        << progress().toStdString() << " with " << status->done << " of " << status->total
        << " measured, " << tasks->row_count() << " rows";
    const auto chip = [&] { return bar.property("status").toMap().value("tasksText").toString(); };
    ASSERT_TRUE(wait_for([&] { return chip().startsWith("Measuring "); })) << chip().toStdString();
    // Remembered so that the chip's text can be seen to change while the pass goes on, and not
    // only to appear once.
    const QString chip_first = chip();
    ASSERT_TRUE(wait_for([&] { return progress().startsWith("2 of "); }, 30s))
        << progress().toStdString();
    EXPECT_TRUE(wait_for([&] {
        return chip().startsWith("Measuring ") && chip() != chip_first;
    })) << chip_first.toStdString();
    save(w, "tasks-running");

    // Looks the button up at each call, since a pointer kept from before could belong to a card
    // that has been replaced.
    const auto stop = [&] {
        QQuickItem* item = card_row();
        return item ? find(item, "task-button") : nullptr;
    };
    ASSERT_TRUE(stop());
    EXPECT_EQ(stop()->property("label").toString(), "Stop");
    // The measuring breaks off within its file: the row is read as the press
    // leaves it, before the loop runs again, and says Stopping... for as long
    // as the pass holds its slot (a slot once left is never taken again).
    click(w, stop(), false);
    EXPECT_TRUE(status->cancel.load());
    // The pass may already have let go of its slot by now. The stopping label is then not
    // required, and the test goes on to the ended state.
    if (pass_status_slots().get(PassKind::replaygain)) {
        ASSERT_TRUE(stop());
        EXPECT_EQ(stop()->property("label").toString(), "Stopping...");
        EXPECT_TRUE(stop()->property("disabled").toBool());
        save(w, "tasks-stopping");
    }
    ASSERT_TRUE(wait_for([&] { return !pass_status_slots().get(PassKind::replaygain); }, 30s));
    // Ended, the row offers the pass again and tells the run was stopped.
    const auto lines = [&] {
        // Collects the row's lines joined by '|'. The stack gives them in an order that need not
        // be the one on screen, so callers search for a part and do not compare the whole.
        QStringList out;
        std::vector<QQuickItem*> items;
        if (QQuickItem* item = card_row()) items.push_back(item);
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            if (item->objectName() == "task-line") out << item->property("text").toString();
            for (QQuickItem* child : item->childItems()) items.push_back(child);
        }
        return out.join('|');
    };
    ASSERT_TRUE(wait_for([&] { return lines().contains("Last run stopped after "); }))
        << lines().toStdString();
    // What the stopped pass measured before the stop is kept.
    const auto kept = library->store()->query_int("SELECT COUNT(*) FROM tracks WHERE rg_source = 1");
    // The query itself can fail, so its result is checked before it is compared with the number
    // the pass reports as done.
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::uint64_t(*kept), status->done.load());
    // The row's count of tracks without gain leaves them out once the survey
    // after the stop lands.
    const std::uint64_t measured = status->done.load();
    // With nothing measured the expected text would name all 40 tracks, as it would without any
    // pass, and the check below would prove nothing.
    ASSERT_GT(measured, 0u);
    // With 3 tracks measured the row must say that 40 - 3 = 37 of 40 are missing. The numbers are
    // made signed before the subtraction, as the message takes signed arguments.
    const QString missing = QString::fromStdString(i18n::tr(
        "tasks-rg-partial", {{"missing", std::int64_t(kTagged + kBulk) - std::int64_t(measured)},
                             {"total", std::int64_t(kTagged + kBulk)}}));
    EXPECT_TRUE(wait_for([&] { return lines().contains(missing); }))
        << lines().toStdString() << " for " << missing.toStdString();
    ASSERT_TRUE(stop());
    EXPECT_EQ(stop()->property("label").toString(), "Measure Missing");
    save(w, "tasks-stopped");
    w->close();
}

TEST_F(ToolWindows, TheConsoleFollowsNewLines) {
    ASSERT_TRUE(run("zyv::OpenConsole"));
    QQuickWindow* w = nullptr;
    ASSERT_TRUE(wait_for([&] { return (w = shown("console-window-title")) && exposed(w); }));
    auto* console = controller_of<tools::console::ConsoleWindow>(w, "consoleWindow");
    ASSERT_TRUE(console);
    auto* body = find(w, "console-body");
    ASSERT_TRUE(body);
    EXPECT_TRUE(console->follow());
    for (int i = 0; i < 40; ++i) base::log_info("zyv::tools-test", "line {} of the console", i);
    ASSERT_TRUE(wait_for([&] {
        const auto& lines = console->model().lines();
        return !lines.empty() && lines.back().text.find("line 39 of") != std::string::npos;
    }));
    // Following keeps the newest line in view: the list sits at its end.
    const auto at_end = [&] {
        return body->property("atYEnd").toBool() ||
               body->property("contentY").toDouble() + body->height() >=
                   body->property("contentHeight").toDouble() - 1;
    };
    ASSERT_TRUE(wait_for(at_end, 5s))
        << body->property("contentY").toDouble() << " + " << body->height() << " of "
        << body->property("contentHeight").toDouble() << " origin "
        << body->property("originY").toDouble();
    // A single line after the view has settled shows that following goes on, and was not just the
    // scroll made for the first batch.
    base::log_warn("zyv::tools-test", "one more after the end");
    ASSERT_TRUE(wait_for([&] {
        return console->model().lines().back().text.find("one more") != std::string::npos;
    }));
    ASSERT_TRUE(wait_for(at_end, 5s));
    save(w, "console");
    w->close();
}

TEST_F(ToolWindows, GoToOneTwentyThreeSeeks) {
    const std::string song = (music / "Rain.flac").string();
    player->play_items({services::ItemKey{song, "local", 0}}, 0);
    // The duration is optional and may be unknown just after the start, so it is waited for. Being
    // above 99 it also tells that Rain, the 100-second song, is the one playing.
    ASSERT_TRUE(wait_for([&] {
        auto now = player->now_playing();
        return now && now->duration && *now->duration > 99.0;
    }));
    ASSERT_TRUE(run("zyv::OpenGoTo"));
    // The workspace holds this object only while the card is open; the end of the test uses its
    // absence as the sign of closing.
    ASSERT_TRUE(wait_for([&] { return workspace->go_to_object() != nullptr; }));
    auto* go = qobject_cast<tools::go_to::GoTo*>(workspace->go_to_object());
    ASSERT_TRUE(go);
    // The same context name as in the ReplayGain test, set again before this card is created so
    // that it binds to the right object.
    engine->rootContext()->setContextProperty("controller", go);
    QQmlComponent component(engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                      "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                      "Window { width: 520; height: 220; color: Theme.bgRoot\n"
                      "GoToCard { anchors.centerIn: parent; width: 420; goTo: controller } }",
                      QUrl("qrc:/zyv-test/GoTo.qml"));
    std::unique_ptr<QQuickWindow> w(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(w) << component.errorString().toStdString();
    ASSERT_TRUE(wait_for([&] { return exposed(w.get()); }));
    // The typed time and the Enter key need a window that can hold the focus, so it must be active
    // before they are sent.
    w->requestActivate();
    ASSERT_TRUE(wait_for([&] { return w->isActive(); }, 5s));
    // The strip tells the time under the pointer: half the track at its middle.
    QQuickItem* strip = find(w.get(), "goto-strip");
    ASSERT_TRUE(strip);
    // The first move comes over the strip, the second moves along it.
    QTest::mouseMove(w.get(), centre_of(strip) - QPoint(2, 0));
    QTest::mouseMove(w.get(), centre_of(strip));
    // Taken from the controller's duration and formatted the way the program formats its clocks,
    // so the comparison does not depend on the exact encoded length.
    const QString half = QString::fromStdString(i18n::format_clock(go->duration() / 2));
    EXPECT_TRUE(wait_for([&] {
        QQuickItem* time = find(w.get(), "seek-hover-time");
        return time && time->isVisible() && time->property("text").toString() == half;
    })) << half.toStdString();
    // Its right edge, and a pointer a little past it, show the whole length.
    const QString whole = QString::fromStdString(i18n::format_clock(go->duration()));
    // The strip's right edge in window coordinates, at half its height. The loop below tries the
    // edge itself and a point 3 pixels beyond it.
    const QPoint edge(int(strip->mapToScene({strip->width(), 0}).x()), centre_of(strip).y());
    for (const QPoint& at : {edge, edge + QPoint(3, 0)}) {
        QTest::mouseMove(w.get(), at);
        EXPECT_TRUE(wait_for([&] {
            QQuickItem* time = find(w.get(), "seek-hover-time");
            return time && time->isVisible() && time->property("text").toString() == whole;
        })) << at.x() - edge.x();
    }
    // A press there still seeks: the hover layer lets it through.
    click(w.get(), strip);
    // Half of Rain is about 50 seconds. The position stays there to be read, because the held
    // output takes no audio; one second of difference is allowed.
    ASSERT_TRUE(wait_for([&] {
        auto now = player->now_playing();
        return now && std::abs(now->position - go->duration() / 2) < 1.0;
    })) << player->now_playing()->position;
    QQuickItem* input = find(w.get(), "goto-input");
    ASSERT_TRUE(input);
    click(w.get(), input);
    type(w.get(), "1:23");
    // Checked before Enter is pressed, so that a lost key shows here and not as a wrong seek
    // later.
    ASSERT_EQ(go->text(), "1:23");
    EXPECT_EQ(text_of(w.get(), "goto-feedback"), "Go to 1:23");
    save(w.get(), "goto");
    QTest::keyClick(w.get(), Qt::Key_Return);
    // 1:23 is 83 seconds, and half a second either way is accepted. The seek before it ended near
    // 50, so the old position cannot pass.
    ASSERT_TRUE(wait_for([&] {
        auto now = player->now_playing();
        return now && now->position > 82.5 && now->position < 83.5;
    })) << player->now_playing()->position;
    EXPECT_TRUE(wait_for([&] { return workspace->go_to_object() == nullptr; }, 5s))
        << "Enter closes the card";
}

TEST_F(ToolWindows, TheSignalsWindowShowsItsLiveStrip) {
    ASSERT_TRUE(panel_api::find_open_window()) << "the main window is listed";
    ASSERT_TRUE(run("zyv::OpenSignals"));
    QQuickWindow* w = nullptr;
    ASSERT_TRUE(wait_for([&] { return (w = shown("signals-window-title")) && exposed(w); }));
    auto* signals_window =
        controller_of<tools::signals_window::SignalsWindow>(w, "signalsWindow");
    ASSERT_TRUE(signals_window);
    EXPECT_TRUE(signals_window->live()) << "opened over the main window's player";
    QQuickItem* strip = find(w, "signals-live");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    ASSERT_TRUE(signals_window->host());
    EXPECT_TRUE(find(w, "signals-empty")->isVisible()) << "a fresh pool is empty";
    EXPECT_FALSE(find(w, "signals-no-library")->isVisible());
    // The list's add button (its label is the one id it has) puts a signal
    // into the pool, and the strip gives it a meter.
    QQuickItem* add = labelled(w->contentItem(), "Add Signal");
    ASSERT_TRUE(add);
    click(w, add);
    // The pool itself is asked first; the id of its one signal then gives the name of the meter to
    // look for.
    ASSERT_EQ(shared.signals->signal_snapshot().size(), 1u);
    const QString meter = "signal-meter-" + QString::number(shared.signals->signal_snapshot()[0].id);
    // The meter is searched inside the live strip and must have a width, so one that exists but is
    // not laid out does not count.
    ASSERT_TRUE(wait_for([&] {
        QQuickItem* m = find(strip, meter);
        return m && m->isVisible() && m->width() > 0;
    }, 5s));
    QCoreApplication::processEvents();
    save(w, "signals");
    w->close();
}

TEST_F(ToolWindows, AboutChecksTheLocalReleaseServer) {
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string; the path it
    // returns points into that same string.
    std::string pattern = std::string(kServerPrefix) + "XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr) << "no folder for the release server";
    const fs::path root = made;
    std::ofstream(root / "releases.json")
        << R"([{"tag_name":"v9.1.0","html_url":"{base}/page","draft":false,"prerelease":false,"assets":[]}])";
    // The child turns into the Python server. If that cannot start, _exit ends the child at once,
    // without running the exit handlers it inherited from the test process.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string script = std::string(ZYV_SOURCE_DIR) + "/tests/app/updates/release_server.py";
        ::execlp("python3", "python3", script.c_str(), root.c_str(), (root / "port").c_str(), nullptr);
        ::_exit(127);
    }
    // The server writes its port into this file. The file can exist before its content does, so
    // its size is checked too.
    ASSERT_TRUE(wait_for([&] { return fs::exists(root / "port") && fs::file_size(root / "port") > 0; }, 10s));
    std::ifstream in(root / "port");
    // The base address is set before the About window opens, so the check made there goes to the
    // local server.
    startup::updates::set_release_api_base("http://127.0.0.1:" +
                                           std::string(std::istreambuf_iterator<char>(in), {}));

    ASSERT_TRUE(run("zyv::OpenAbout"));
    QQuickWindow* w = nullptr;
    ASSERT_TRUE(wait_for([&] { return (w = shown("about-window-title")) && exposed(w); }));
    auto* about = controller_of<tools::about::AboutWindow>(w, "about");
    ASSERT_TRUE(about);
    QQuickItem* check = find(w, "about-check");
    ASSERT_TRUE(check);
    click(w, check);
    // The answer comes over HTTP after the click has returned, so the status is waited for.
    ASSERT_TRUE(wait_for([&] {
        return about->check_status().kind == tools::about::CheckStatus::available;
    }));
    QCoreApplication::processEvents();
    // The release is tagged v9.1.0; the text shows it without the leading v.
    EXPECT_EQ(text_of(w, "about-status"), "Version 9.1.0 is available");
    save(w, "about");
    w->close();

    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    // The folder is deleted with its contents only if its path starts with the expected prefix,
    // and after the server using it has ended.
    if (root.string().rfind(kServerPrefix, 0) == 0) fs::remove_all(root);
}

// Last: applying a workspace changes the look of everything after it.
TEST_F(ToolWindows, AFreshDataFolderWelcomesOnceAndAShelfTileAppliesItsWorkspace) {
    ASSERT_TRUE(first_run) << "ui_test_main hands a new data folder";
    QQuickWindow* w = nullptr;
    // The welcome window comes from the workspace made in the suite's setup; no action is run for
    // it here.
    ASSERT_TRUE(wait_for([&] { return (w = shown("welcome-window-title")) && exposed(w); }));
    EXPECT_EQ(count_shown("welcome-window-title"), 1);
    auto* welcome = controller_of<tools::welcome::WelcomeWindow>(w, "welcome");
    ASSERT_TRUE(welcome);
    save(w, "welcome-tour");
    // Closed, a second window of the same run welcomes nobody.
    w->close();
    ASSERT_TRUE(wait_for([&] { return !shown("welcome-window-title"); }));
    {
        // The window is declared before the workspace attached to it, so the workspace is
        // destroyed first.
        QQuickWindow second;
        workspace::Workspace other(workspace::LayoutChoice::empty(), shared, {false, first_run});
        other.attach(&second);
        // Absence can only be judged after deferred calls have had their turn. Counting at once
        // would pass even if a welcome window were still waiting to open.
        run_queued();
        EXPECT_EQ(count_shown("welcome-window-title"), 0);
    }
    // The menu's row opens it again.
    ASSERT_TRUE(panel_kit::dispatch_action("zyv::OpenWelcome", nullptr));
    ASSERT_TRUE(wait_for([&] { return (w = shown("welcome-window-title")) && exposed(w); }));
    // The reopened window is looked up afresh, and so is its controller: the earlier pointer
    // belongs to the window that was closed.
    welcome = controller_of<tools::welcome::WelcomeWindow>(w, "welcome");
    ASSERT_TRUE(welcome);

    QQuickItem* pill = find(w, "welcome-pill-1");
    ASSERT_TRUE(pill);
    click(w, pill);
    ASSERT_TRUE(wait_for([&] { return welcome->stage() == 1; }));
    ASSERT_FALSE(welcome->tiles().isEmpty());
    QQuickItem* tile = nullptr;
    // The tile is made after the stage changes and needs a width before its centre can be clicked.
    ASSERT_TRUE(wait_for([&] { return (tile = find(w, "welcome-tile-0")) && tile->isVisible() &&
                                      tile->width() > 0; }));
    QCoreApplication::processEvents();
    save(w, "welcome-shelf");
    // The workspace's name is copied before the click, because the click closes the window whose
    // controller holds the tiles.
    const std::string name = welcome->tiles()[0].toMap()["key"].toString().toStdString();
    main->requestActivate();
    ASSERT_TRUE(wait_for([&] { return main->isActive(); }, 5s));
    click(w, tile);
    ASSERT_TRUE(wait_for([&] { return !shown("welcome-window-title"); })) << "a tile closes it";
    // Reads the name back from the settings, so the tile must have changed the stored look and not
    // only closed the window.
    EXPECT_EQ(core::load_settings().look.bundle.name, name);
}

}  // namespace
}  // namespace zyv
