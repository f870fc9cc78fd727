// The default package's main window over a small scanned library, switched
// to another language while it stands: every text it shows must then be the
// one a window built fresh in that language shows, with nothing left over
// from the language before (tab titles, menus, placeholders, column heads,
// counts and numbers alike).

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <filesystem>
#include <set>
#include <string>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/control/app_commands.h"
#include "app/control/interface_driver.h"
#include "app/keymap/keymap.h"
#include "app/startup/design_state.h"
#include "app/startup/later_services.h"
#include "app/startup/main_window.h"
#include "app/startup/test_support.h"
#include "app/workspace/layout_restore.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/workspace.h"
#include "core/panel/dock_state.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "ipc/json.h"
#include "ipc/method_table.h"
#include "library/projection/visibility.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/catalog/panel_catalog.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"

namespace zyv::workspace {
namespace {

ipc::Json call(std::string_view method, const ipc::Json& params = ipc::Json::object()) {
    control::AppCommands commands;
    control::UiDriver driver;
    auto answer = ipc::dispatch_ipc_command(method, params, commands, &driver);
    if (answer) return *answer;
    return ipc::Json{{"error", answer.error().message}};
}

// Every text drawn in the window: the texts of the shown text items, the
// placeholders of the shown fields and the painted titles of tab strips and
// the menubar, inside the window's area.
std::set<QString> shown_texts(QQuickWindow* window) {
    std::set<QString> out;
    const QRectF area(0, 0, window->width(), window->height());
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0) return;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (box.intersects(area)) {
            if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                item->inherits("QQuickTextEdit")) {
                const QString text = item->property("text").toString().trimmed();
                if (!text.isEmpty()) out.insert(text);
            }
            const QString placeholder = item->property("placeholderText").toString().trimmed();
            if (!placeholder.isEmpty()) out.insert(placeholder);
            QVariantList painted;
            if (item->inherits("zyv::dock::TabStrip"))
                if (auto* group = item->property("group").value<QObject*>())
                    painted = group->property("tabs").toList();
            if (item->inherits("zyv::workspace::MenubarTitles"))
                painted = item->property("titles").toList();
            for (const QVariant& entry : painted) {
                const QVariantMap m = entry.toMap();
                const QString title = m.value(m.contains("title") ? "title" : "text").toString();
                if (!title.isEmpty()) out.insert(title);
            }
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return out;
}

// The tab groups of the window, in tree order.
std::vector<QObject*> tab_groups(QQuickWindow* window) {
    std::vector<QObject*> out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("zyv::dock::TabStrip"))
            if (auto* group = item->property("group").value<QObject*>()) out.push_back(group);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return out;
}

// What has been asked of the window is done: the queued answers ran and a
// frame drawn after them was shown.
void settle(QQuickWindow* window) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        bool swapped = false;
        auto c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        window->update();
        ASSERT_TRUE(test::wait_until([&] { return swapped; }, 20000));
        QObject::disconnect(c);
    }
}

// What a window switched to another language still shows from before the
// switch although a window made in the new language does not: texts left in
// the old language. (Texts that came or went for other reasons, such as a
// list that finished loading, are neither.)
std::set<QString> stale_texts(const std::set<QString>& before, const std::set<QString>& switched,
                              const std::set<QString>& fresh) {
    // A clock position ("0:16") reads the same in every language; a panel
    // made fresh may not have drawn it yet.
    static const QRegularExpression clock(QStringLiteral("^[0-9]+(:[0-9]+)+$"));
    std::set<QString> out;
    for (const QString& t : switched)
        if (before.count(t) && !fresh.count(t) && !clock.match(t).hasMatch()) out.insert(t);
    return out;
}

std::string listed(const std::set<QString>& texts) {
    std::string out;
    for (const QString& t : texts) out += "\n  \"" + t.toStdString() + "\"";
    return out;
}

class LanguageFollow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The actions with the windows they open, as start-up installs them.
        startup::later::register_app_action_handlers();
        keymap::init();
        startup::later::install_app_callbacks();
        // The live language setter refreshes the windows through these, as
        // in the program.
        core::set_app_hooks(startup::design_hooks());
        i18n::select_locale(std::string("en-CA"));
        music_ = new test::TempFolder();
        const auto dir = music_->path() / "music";
        std::filesystem::create_directories(dir);
        for (const char* title : {"Alpha Song", "Bravo Song", "Charlie Song"}) {
            const std::string path = (dir / (std::string(title) + ".flac")).string();
            ASSERT_TRUE(services::testing::run_tool({"sox",
                                                     "-n",
                                                     "-r",
                                                     "8000",
                                                     "-c",
                                                     "1",
                                                     "-b",
                                                     "16",
                                                     "--comment",
                                                     std::string("TITLE=") + title,
                                                     "--add-comment",
                                                     "ARTIST=Artist",
                                                     "--add-comment",
                                                     "ALBUM=Album",
                                                     "--add-comment",
                                                     "GENRE=Jazz",
                                                     path,
                                                     "synth",
                                                     "30",
                                                     "sine",
                                                     "330"}));
            tracks_.push_back(path);
        }
        core::update_settings([&](core::Settings& s) {
            s.library_roots = {dir};
            s.session.last_scan = 0;
            s.restore_last_track = false;
            s.output.device = "null";
            s.language = "en-CA";
        });
        engine_ = new QQmlApplicationEngine();
        window_ =
            startup::open_main_window(*engine_, LayoutChoice::empty(), std::nullopt, std::nullopt);
        ASSERT_TRUE(window_);
        ASSERT_TRUE(test::wait_until([] { return window_->isExposed(); }, 10000));
        window_->resize(1400, 900);
        ASSERT_TRUE(test::wait_until(
            [] { return window_->width() == 1400 && window_->height() == 900; }, 10000));
        // The pointer rests outside the window: a hover card opened by where
        // it happens to be is no text of the window's own.
        QCursor::setPos(window_->screen(), window_->mapToGlobal(QPoint(window_->width() + 200,
                                                                       window_->height() + 100)));
        apply("(Default)");
        auto* catalogue = workspace_of(window_)->context().library.data();
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto p = catalogue->projection();
                return catalogue->idle() && p && library::visible_row_count(*p) == 3;
            },
            60000));
        // Something queued and paused: the transport, queue and track texts.
        auto& player = *workspace_of(window_)->context().player;
        player.start_engine({services::testing::local(tracks_[0])}, 0, true, {}, false, 0);
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto np = player.now_playing();
                return np && np->duration && *np->duration > 29;
            },
            15000));
        player.enqueue_end({services::testing::local(tracks_[1])});
        settle(window_);
    }
    static void TearDownTestSuite() {
        if (window_) window_->close();
        QCoreApplication::processEvents();
        delete engine_;
        delete music_;
        core::set_app_hooks({});
    }

    // The package with its shaders, approved as the apply dialog would.
    static void apply(const std::string& package) {
        apply_workspace_package(*workspace_of(window_), package, false, true);
        settle(window_);
    }

    // What every tab of every group shows, each tab brought to the front in
    // turn; the tabs in front before are in front again after.
    static std::set<QString> texts_of_every_tab() {
        std::set<QString> out = shown_texts(window_);
        for (QObject* group : tab_groups(window_)) {
            const QVariantList tabs = group->property("tabs").toList();
            int front = -1;
            for (const QVariant& tab : tabs)
                if (tab.toMap().value("selected").toBool())
                    front = tab.toMap().value("index").toInt();
            for (const QVariant& tab : tabs) {
                QMetaObject::invokeMethod(group, "activateTab",
                                          Q_ARG(int, tab.toMap().value("index").toInt()));
                settle(window_);
                const std::set<QString> shown = shown_texts(window_);
                out.insert(shown.begin(), shown.end());
            }
            if (front >= 0) QMetaObject::invokeMethod(group, "activateTab", Q_ARG(int, front));
            settle(window_);
        }
        return out;
    }

    // Switches the running window of `package` to `code`, then builds its
    // panels afresh in that language: the two must show the same texts.
    static void expect_follows(const std::string& package, const std::string& code) {
        const std::set<QString> before = texts_of_every_tab();
        core::set_language(code);
        settle(window_);
        const std::set<QString> switched = texts_of_every_tab();
        apply(package);
        // The fresh panels at rest: a wall or list that fills once its tab
        // is in front (a genre's tile) has drawn its texts when a second
        // look finds the same.
        std::set<QString> fresh = texts_of_every_tab();
        ASSERT_TRUE(test::wait_until(
            [&] {
                std::set<QString> again = texts_of_every_tab();
                const bool same = again == fresh;
                fresh = std::move(again);
                return same;
            },
            60000));
        ASSERT_GT(fresh.size(), 3u) << listed(fresh);
        const std::set<QString> stale = stale_texts(before, switched, fresh);
        EXPECT_TRUE(stale.empty())
            << package << ", after the switch to " << code << ", still shown:" << listed(stale)
            << "\na fresh window shows:" << listed(fresh);
        // The language really changed what the full window shows.
        if (package == "(Default)") {
            std::size_t changed = 0;
            for (const QString& t : fresh) changed += before.count(t) ? 0 : 1;
            EXPECT_GT(changed, 10u);
        }
    }

    static test::TempFolder* music_;
    static std::vector<std::string> tracks_;
    static QQmlApplicationEngine* engine_;
    static QQuickWindow* window_;
};

test::TempFolder* LanguageFollow::music_ = nullptr;
std::vector<std::string> LanguageFollow::tracks_;
QQmlApplicationEngine* LanguageFollow::engine_ = nullptr;
QQuickWindow* LanguageFollow::window_ = nullptr;

// Every built-in package, each switched to German, Japanese and back.
TEST_F(LanguageFollow, EveryPackageFollowsASwitchToGermanThenJapaneseThenEnglish) {
    for (const char* package : {"(Default)", "Critters", "Dentreck", "Diffuse", "Llama (Klangor)",
                                "Metro", "Phosphor", "Vinylux"}) {
        SCOPED_TRACE(package);
        core::set_language("en-CA");
        apply(package);
        expect_follows(package, "de");
        expect_follows(package, "ja");
        expect_follows(package, "en-CA");
    }
}

// The window holding one panel of `kind` alone, made now.
void only_panel(Workspace& ws, const std::string& kind) {
    core::dock::DockAreaState state;
    state.version = 1;
    core::dock::PanelState tabs{"TabPanel",
                                {{kind, {}, core::dock::PanelPayload{core::Json::object()}}},
                                core::dock::TabsInfo{0}};
    state.center = {"StackPanel", {std::move(tabs)}, core::dock::StackInfo{{1.0f}, 0, {}}};
    auto root = dock_root_from_dump(*core::dock::dock_area_state_serialize(state), ws.dock_area());
    ASSERT_TRUE(root) << root.error().message;
    ws.set_root(std::move(*root));
}

// One panel of every kind the Panels menu offers, alone in the window: what
// it shows after a switch is what one made in the new language shows.
TEST_F(LanguageFollow, APanelOfEveryKindFollowsASwitch) {
    core::set_language("en-CA");
    Workspace& ws = *workspace_of(window_);
    apply("(Default)");
    int kinds = 0;
    for (const panels::CatalogGroup* group : panels::catalog_menu_groups(true, false)) {
        for (const panels::CatalogItem& item : group->entries) {
            if (!item.built()) continue;
            const std::string kind(item.kind);
            SCOPED_TRACE(kind);
            for (const std::string code : {"de", "ja"}) {
                only_panel(ws, kind);
                settle(window_);
                const std::set<QString> before = texts_of_every_tab();
                core::set_language(code);
                settle(window_);
                const std::set<QString> switched = texts_of_every_tab();
                only_panel(ws, kind);
                settle(window_);
                const std::set<QString> fresh = texts_of_every_tab();
                const std::set<QString> stale = stale_texts(before, switched, fresh);
                EXPECT_TRUE(stale.empty())
                    << kind << ", after the switch to " << code << ", still shown:" << listed(stale)
                    << "\na fresh panel shows:" << listed(fresh);
                core::set_language("en-CA");
            }
            ++kinds;
        }
    }
    EXPECT_GE(kinds, 20);
}

// The windows the program's actions open, each open while the language
// changes: what each then shows is what one opened in the new language
// shows, title included.
TEST_F(LanguageFollow, EveryToolWindowFollowsASwitch) {
    core::set_language("en-CA");
    apply("(Default)");
    const auto open_with = [](const std::string& action) -> QQuickWindow* {
        const auto before = panel_kit::registered_windows();
        const ipc::Json answer =
            call("debug.action",
                 ipc::Json{{"name", action}, {"window", *panel_kit::window_id(window_)}});
        EXPECT_TRUE(answer.is_null()) << answer.dump();
        QQuickWindow* made = nullptr;
        test::wait_until(
            [&] {
                for (QQuickWindow* w : panel_kit::registered_windows())
                    if (std::find(before.begin(), before.end(), w) == before.end() &&
                        w->isExposed())
                        made = w;
                return made != nullptr;
            },
            10000);
        if (made) settle(made);
        return made;
    };
    const auto texts_of = [](QQuickWindow* window) {
        std::set<QString> out = shown_texts(window);
        out.insert(window->title());
        return out;
    };
    for (const char* action :
         {"zyv::OpenSettings", "zyv::OpenEqualizer", "zyv::OpenTasks", "zyv::OpenStats",
          "zyv::OpenHealth", "zyv::OpenAbout", "zyv::OpenConsole", "zyv::OpenSignals",
          "zyv::OpenPowerSearch", "zyv::OpenWelcome", "zyv::FindDuplicates"}) {
        SCOPED_TRACE(action);
        for (const std::string code : {"de", "ja"}) {
            QPointer<QQuickWindow> window = open_with(action);
            ASSERT_TRUE(window);
            const std::set<QString> before = texts_of(window);
            core::set_language(code);
            settle(window);
            const std::set<QString> switched = texts_of(window);
            window->close();
            ASSERT_TRUE(test::wait_until([&] { return !window || !window->isVisible(); }));
            QCoreApplication::processEvents();
            QPointer<QQuickWindow> again = open_with(action);
            ASSERT_TRUE(again);
            const std::set<QString> fresh = texts_of(again);
            const std::set<QString> stale = stale_texts(before, switched, fresh);
            EXPECT_TRUE(stale.empty())
                << action << ", after the switch to " << code << ", still shown:" << listed(stale)
                << "\na fresh window shows:" << listed(fresh);
            again->close();
            ASSERT_TRUE(test::wait_until([&] { return !again || !again->isVisible(); }));
            core::set_language("en-CA");
            settle(window_);
        }
    }
}

}  // namespace
}  // namespace zyv::workspace
