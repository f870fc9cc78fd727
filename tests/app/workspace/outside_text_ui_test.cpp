// A library whose every tag, file name, playlist, station and bookmark name
// holds markup (bold, italics, an entity, an image and a link on a web server
// the test runs) shown in every built-in package, a panel of every built
// kind, a pop-out, the tag and cover editors, every settings page, the tool
// windows, a toast and the library row's menu: every text item holding one
// of those texts draws it as plain text or with its markup escaped, and the
// server receives no request. The test main fails it on any QML warning
// besides.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/control/app_commands.h"
#include "app/control/interface_driver.h"
#include "app/editors/editor_openers.h"
#include "app/keymap/keymap.h"
#include "app/startup/design_state.h"
#include "app/startup/later_services.h"
#include "app/startup/main_window.h"
#include "app/startup/test_support.h"
#include "app/workspace/layout_restore.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/workspace.h"
#include "app/workspaces/package_store.h"
#include "core/panel/dock_state.h"
#include "core/settings/paths.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "ipc/json.h"
#include "ipc/method_table.h"
#include "library/projection/visibility.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/catalog/panel_catalog.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "support/request_log_server.h"

namespace zyv::workspace {
namespace {

namespace fs = std::filesystem;

ipc::Json call(std::string_view method, const ipc::Json& params = ipc::Json::object()) {
    control::AppCommands commands;
    control::UiDriver driver;
    auto answer = ipc::dispatch_ipc_command(method, params, commands, &driver);
    if (answer) return *answer;
    return ipc::Json{{"error", answer.error().message}};
}

// The markup every outside text carries, `what` naming where it came from.
std::string probe(const std::string& what, quint16 port) {
    const std::string server = "http://127.0.0.1:" + std::to_string(port);
    return what + " <b>B</b> <i>I</i> &amp; <img src=\"" + server + "/" + what +
           ".png\"> <a href=\"" + server + "/a\">A</a>";
}
// A file name holds no slash: no closing tags, and a relative image and link.
const std::string kFileProbe = "file <b>B <i>I &amp; <img src=\"x.png\"> <a href=\"a\">A";

// Whether a text holds a probe's markup as written, and as escaped markup.
bool holds_markup(const QString& text) {
    return text.contains(QLatin1String("<b>B")) || text.contains(QLatin1String("<i>I")) ||
           text.contains(QLatin1String("<img ")) || text.contains(QLatin1String("<a href="));
}
bool holds_escaped(const QString& text) {
    return text.contains(QLatin1String("&lt;b&gt;B"));
}

// What the text items of a window draw of the probes.
struct Drawn {
    int literal = 0;               // items drawing a probe as written
    std::vector<std::string> bad;  // items that read one as markup
};

// Every text item under the window's root, shown or not (a hidden one shows
// on the next hover or tab): a field always draws plain text; a Text or
// TextEdit holding a probe must draw plain text, or hold it escaped inside
// its own markup.
void inspect(QQuickWindow* window, Drawn& out) {
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        const bool field = item->inherits("QQuickTextInput");
        if (field || item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
            const QString text = item->property("text").toString();
            const int format = item->property("textFormat").toInt();  // Text.PlainText is 0
            if (holds_markup(text)) {
                if (field || format == 0)
                    ++out.literal;
                else
                    out.bad.push_back(std::string(item->metaObject()->className()) + " \"" +
                                      item->objectName().toStdString() + "\" in \"" +
                                      window->title().toStdString() + "\" (format " +
                                      std::to_string(format) + "): " + text.toStdString());
            } else if (holds_escaped(text) && format != 0) {
                ++out.literal;
            }
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    QQuickItem* root = window->contentItem();
    while (root->parentItem()) root = root->parentItem();
    walk(root);
}

// Every window of the program on the screen now.
Drawn inspect_all() {
    Drawn out;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isVisible())
            inspect(quick, out);
    return out;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// The queued answers ran and a frame drawn after them was shown.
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

// The object behind a window's view that answers `method`: a controller held
// by a property of one of its items.
QObject* controller_with(QQuickWindow* window, const char* method) {
    QObject* found = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        const QMetaObject* meta = item->metaObject();
        for (int i = 0; i < meta->propertyCount() && !found; ++i) {
            QObject* o = meta->property(i).read(item).value<QObject*>();
            if (o && o->metaObject()->indexOfMethod(method) >= 0) found = o;
        }
        for (QQuickItem* child : item->childItems())
            if (!found) walk(child);
    };
    walk(window->contentItem());
    return found;
}

// The lowest shown library row of the main window.
QQuickItem* lowest_row(QQuickWindow* window) {
    static const QRegularExpression name(QStringLiteral("^row-\\d+$"));
    QQuickItem* best = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (name.match(item->objectName()).hasMatch() && item->isVisible() && item->width() > 0 &&
            (!best || item->mapToScene({0, 0}).y() > best->mapToScene({0, 0}).y()))
            best = item;
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return best;
}

// The popup menu named so that is open now: popups hang as objects from the
// items that own them.
QObject* open_menu(QQuickWindow* window, const char* name) {
    QObject* menu = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QObject* o : item->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly))
            if (o->property("opened").toBool()) menu = o;
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return menu;
}

class OutsideText : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        startup::later::register_app_action_handlers();
        keymap::init();
        startup::later::install_app_callbacks();
        core::set_app_hooks(startup::design_hooks());
        i18n::select_locale(std::string("en-CA"));
        server_ = new test::RequestLogServer();
        ASSERT_TRUE(server_->listening());
        const quint16 port = server_->port();
        music_ = new test::TempFolder();
        const fs::path dir = music_->path() / "music";
        fs::create_directories(dir);
        for (int n : {1, 2}) {
            const std::string path =
                (dir / (std::to_string(n) + " " + kFileProbe + ".flac")).string();
            std::vector<std::string> args = {"sox", "-n", "-r", "8000", "-c", "1", "-b", "16"};
            bool first = true;
            for (const char* field : {"TITLE", "ARTIST", "ALBUM", "ALBUMARTIST", "GENRE",
                                      "COMPOSER", "COMMENT", "LYRICS"}) {
                args.push_back(first ? "--comment" : "--add-comment");
                args.push_back(std::string(field) + "=" +
                               probe(std::string(field) + std::to_string(n), port));
                first = false;
            }
            for (const char* rest : {"synth", "30", "sine", "330"}) args.push_back(rest);
            args.insert(args.end() - 4, path);
            ASSERT_TRUE(services::testing::run_tool(args));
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
        QCursor::setPos(window_->screen(), window_->mapToGlobal(QPoint(window_->width() + 200,
                                                                       window_->height() + 100)));
        apply("(Default)");
        auto* catalogue = workspace_of(window_)->context().library.data();
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto p = catalogue->projection();
                return catalogue->idle() && p && library::visible_row_count(*p) == 2;
            },
            60000));
        ids_ = catalogue->projection()->ids;
        ASSERT_EQ(ids_.size(), 2u);
        // A playlist and a bookmark named with markup, and a station whose
        // name holds it (its address a closed port: nothing plays it).
        const auto [made, playlist] = catalogue->catalog_create_playlist(probe("playlist", port));
        ASSERT_TRUE(made);
        catalogue->catalog_add_to_playlist(playlist, ids_);
        auto at = catalogue->resolve_queue_items({ids_[0]});
        ASSERT_TRUE(at && !at->empty());
        ASSERT_TRUE(
            catalogue
                ->catalog_add_bookmark(at->front(), 5000, probe("bookmark", port), std::nullopt)
                .first);
        {
            auto conn = library::open_library_connection(core::data_dir() / "library.db");
            ASSERT_TRUE(conn) << conn.error().message;
            const std::vector<library::StationEntry> stations = {
                {"http://127.0.0.1:1/stream", probe("station", port), probe("genre", port)}};
            ASSERT_TRUE(library::save_stations(*conn, stations));
        }
        catalogue->catalog_refresh_or_defer();
        // The first track loaded and paused: the transport, queue and track
        // texts show its tags.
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
        delete server_;
        core::set_app_hooks({});
    }
    void TearDown() override {
        // Whatever the markup named was never asked for.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_TRUE(server_->requests().empty()) << server_->listed();
    }

    static void apply(const std::string& package) {
        apply_workspace_package(*workspace_of(window_), package, false, true);
        settle(window_);
    }

    // What every window shows with every tab of every group of the main
    // window brought to the front in turn.
    static Drawn every_tab() {
        Drawn out = inspect_all();
        for (QObject* group : tab_groups(window_)) {
            for (const QVariant& tab : group->property("tabs").toList()) {
                QMetaObject::invokeMethod(group, "activateTab",
                                          Q_ARG(int, tab.toMap().value("index").toInt()));
                settle(window_);
                Drawn shown = inspect_all();
                out.literal += shown.literal;
                out.bad.insert(out.bad.end(), shown.bad.begin(), shown.bad.end());
            }
        }
        return out;
    }

    // A window an action opens, once it shows.
    static QQuickWindow* open_with(const std::string& action) {
        const auto before = panel_kit::registered_windows();
        const ipc::Json answer =
            call("debug.action",
                 ipc::Json{{"name", action}, {"window", *panel_kit::window_id(window_)}});
        EXPECT_TRUE(answer.is_null()) << answer.dump();
        return new_window(before);
    }
    static QQuickWindow* new_window(const std::vector<QQuickWindow*>& before) {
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
    }
    static void close(QPointer<QQuickWindow> window) {
        window->close();
        ASSERT_TRUE(test::wait_until([&] { return !window || !window->isVisible(); }));
        QCoreApplication::processEvents();
    }

    static test::RequestLogServer* server_;
    static test::TempFolder* music_;
    static std::vector<std::string> tracks_;
    static std::vector<services::TrackId> ids_;
    static QQmlApplicationEngine* engine_;
    static QQuickWindow* window_;
};

test::RequestLogServer* OutsideText::server_ = nullptr;
test::TempFolder* OutsideText::music_ = nullptr;
std::vector<std::string> OutsideText::tracks_;
std::vector<services::TrackId> OutsideText::ids_;
QQmlApplicationEngine* OutsideText::engine_ = nullptr;
QQuickWindow* OutsideText::window_ = nullptr;

TEST_F(OutsideText, EveryPackageDrawsItLiterally) {
    const auto packages = workspaces::builtin_workspace_entries();
    ASSERT_GE(packages.size(), 2u);
    for (const auto& package : packages) {
        SCOPED_TRACE(package.name);
        apply(package.name);
        const Drawn drawn = every_tab();
        EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
        // Each package shows the paused track somewhere.
        EXPECT_GT(drawn.literal, 0);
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

TEST_F(OutsideText, APanelOfEveryKindDrawsItLiterally) {
    apply("(Default)");
    int kinds = 0, literal = 0;
    for (const panels::CatalogGroup* group : panels::catalog_menu_groups(true, false)) {
        for (const panels::CatalogItem& item : group->entries) {
            if (!item.built()) continue;
            const std::string kind(item.kind);
            SCOPED_TRACE(kind);
            only_panel(*workspace_of(window_), kind);
            settle(window_);
            const Drawn drawn = inspect_all();
            EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
            literal += drawn.literal;
            ++kinds;
        }
    }
    EXPECT_GE(kinds, 20);
    EXPECT_GT(literal, kinds);
    apply("(Default)");
}

TEST_F(OutsideText, TheLibraryRowMenuDrawsItLiterally) {
    apply("(Default)");
    // The library row's menu: its entries hold the playlists' names.
    QQuickItem* row = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (row = lowest_row(window_)) != nullptr; }));
    const QPointF at = row->mapToScene({row->width() * 0.9, row->height() * 0.5});
    const auto id = *panel_kit::window_id(window_);
    call("debug.click",
         ipc::Json{{"x", at.x()}, {"y", at.y()}, {"button", "right"}, {"window", id}});
    QObject* menu = nullptr;
    ASSERT_TRUE(test::wait_until(
        [&] { return (menu = open_menu(window_, "library-row-menu")) != nullptr; }));
    // Its submenu listing the playlists, opened by the keys.
    auto* model = qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
    ASSERT_TRUE(model);
    int holder = -1;
    for (int r = 0; r < model->rowCount() && holder < 0; ++r)
        if (auto* sub = model->submenu_at(r))
            for (int e = 0; e < sub->rowCount(); ++e)
                if (sub->index(e)
                        .data(panel_api::MenuModel::LabelRole)
                        .toString()
                        .contains(QLatin1String("playlist <b>")))
                    holder = r;
    ASSERT_GE(holder, 0) << "no submenu names the playlist";
    model->set_highlighted(holder);
    call("debug.key", ipc::Json{{"keys", "right"}, {"window", id}});
    // The playlist's entry is drawn (the playlists panel is not in front).
    ASSERT_TRUE(test::wait_until([&] {
        bool shown = false;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            shown |= item->property("text").toString().contains(QLatin1String("playlist <b>"));
            for (QQuickItem* c : item->childItems()) walk(c);
        };
        walk(window_->contentItem());
        return shown;
    }));
    settle(window_);
    const Drawn drawn = inspect_all();
    EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
    call("debug.key", ipc::Json{{"keys", "escape escape"}, {"window", id}});
    EXPECT_TRUE(test::wait_until([&] { return !menu->property("visible").toBool(); }));
}
TEST_F(OutsideText, APopOutEditorsSettingsToolsAndAToastDrawItLiterally) {
    apply("(Default)");
    auto& context = workspace_of(window_)->context();
    // The library panel popped out into a window of its own.
    {
        auto* view = test::find_named(window_, QStringLiteral("library-view"));
        ASSERT_TRUE(view);
        auto* panel = view->property("panel").value<panel_api::PanelView*>();
        ASSERT_TRUE(panel);
        QPointer<QQuickWindow> popped = qobject_cast<QQuickWindow*>(panel_kit::window_by_id(
            panel_api::open_panel_window(panel->duplicate(), context, true)));
        ASSERT_TRUE(popped);
        ASSERT_TRUE(test::wait_until([&] { return popped->isExposed(); }));
        ASSERT_TRUE(test::wait_until([&] {
            Drawn own;
            inspect(popped, own);
            return own.literal > 0;
        }));
        const Drawn drawn = inspect_all();
        EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
        close(popped);
    }
    // The tag and cover editors of both tracks.
    for (const auto& open : {editors::tag_editor_opener, editors::cover_editor_opener}) {
        const auto before = panel_kit::registered_windows();
        open(context, ids_);
        QPointer<QQuickWindow> editor = new_window(before);
        ASSERT_TRUE(editor);
        SCOPED_TRACE(editor->title().toStdString());
        // The editor itself shows the tracks' names once it has read them.
        ASSERT_TRUE(test::wait_until([&] {
            Drawn own;
            inspect(editor, own);
            return own.literal > 0;
        }));
        const Drawn drawn = inspect_all();
        EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
        close(editor);
    }
    // Every page of the settings window, the radio page's stations among them.
    {
        QPointer<QQuickWindow> settings = open_with("zyv::OpenSettings");
        ASSERT_TRUE(settings);
        QObject* pages = controller_with(settings, "selectPage(int)");
        ASSERT_TRUE(pages);
        int literal = 0;
        for (const QVariant& page : pages->property("nav").toList()) {
            SCOPED_TRACE(page.toMap().value("label").toString().toStdString());
            QMetaObject::invokeMethod(pages, "selectPage",
                                      Q_ARG(int, page.toMap().value("id").toInt()));
            settle(settings);
            const Drawn drawn = inspect_all();
            EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
            Drawn own;
            inspect(settings, own);
            literal += own.literal;
        }
        // The radio page lists the station by its name.
        EXPECT_GT(literal, 0);
        close(settings);
    }
    // The tool windows.
    for (const char* action :
         {"zyv::OpenEqualizer", "zyv::OpenTasks", "zyv::OpenStats", "zyv::OpenHealth",
          "zyv::OpenAbout", "zyv::OpenConsole", "zyv::OpenSignals", "zyv::OpenPowerSearch",
          "zyv::OpenWelcome", "zyv::FindDuplicates"}) {
        SCOPED_TRACE(action);
        QPointer<QQuickWindow> tool = open_with(action);
        ASSERT_TRUE(tool);
        const Drawn drawn = inspect_all();
        EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
        close(tool);
    }
    // A toast naming a track, with its title.
    const std::string title = probe("toast", server_->port());
    panel_api::show_toast({.message = title, .title = title}, *panel_kit::window_id(window_));
    ASSERT_TRUE(test::wait_until([&] {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (auto* q = qobject_cast<QQuickWindow*>(w)) {
                bool found = false;
                std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                    found |= item->property("text").toString().contains(QLatin1String("toast <b>"));
                    for (QQuickItem* c : item->childItems()) walk(c);
                };
                walk(q->contentItem());
                if (found) return true;
            }
        return false;
    }));
    const Drawn drawn = inspect_all();
    EXPECT_TRUE(drawn.bad.empty()) << listed(drawn.bad);
}

}  // namespace
}  // namespace zyv::workspace
