// The main window of the default package at 1000 × 700 on a real window
// system, over three scanned tracks with the first one queued and paused,
// driven only through the interface driver (debug.click, debug.type,
// debug.key), as a user or an agent drives it: typed text arrives whole in
// the top search box, in the library's own box and in the table's
// type-ahead while the player stands still; Escape empties, then leaves a
// box; Ctrl+L comes back to it; outside them Space and "l" still reach the
// player. The row menus, the tab group's menu and the menu button's menu
// open inside the window and walk with the keys.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/control/app_commands.h"
#include "app/control/interface_driver.h"
#include "app/keymap/keymap.h"
#include "app/startup/later_services.h"
#include "app/startup/main_window.h"
#include "app/startup/test_support.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_dialogs.h"
#include "core/store/settings_store.h"
#include "dock/dock_flags.h"
#include "ipc/json.h"
#include "ipc/method_table.h"
#include "library/projection/visibility.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_kit/controls/open_menus.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/library/library_panel.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"

namespace zyv::workspace {
namespace {

using ipc::Json;

const std::string kTyped = "abcdefghijklmnopqrstuvwxyz 0123456789 ,.-;'/=[]";

Json call(std::string_view method, const Json& params = Json::object()) {
    control::AppCommands commands;
    control::UiDriver driver;
    auto answer = ipc::dispatch_ipc_command(method, params, commands, &driver);
    if (answer) return *answer;
    return Json{{"error", answer.error().message}};
}

// What the player shows; typing into a field must leave all of it alone.
struct PlayerState {
    bool playing = false;
    double position = 0;
    services::AbLoopState ab;
    bool operator==(const PlayerState&) const = default;
};

class KeysAndMenus : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The program's actions and key bindings, as its start-up installs them.
        app_actions::register_app_actions();
        app_actions::register_app_action_handlers();
        keymap::init();
        dock::init_dock();
        startup::later::install_app_callbacks();
        music_ = new test::TempFolder();
        const auto dir = music_->path() / "music";
        std::filesystem::create_directories(dir);
        for (const char* title : {"Alpha Song", "Bravo Song", "Charlie Song"}) {
            const std::string path = (dir / (std::string(title) + ".flac")).string();
            ASSERT_TRUE(services::testing::run_tool(
                {"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", "--comment",
                 std::string("TITLE=") + title, "--add-comment", "ARTIST=Artist", "--add-comment",
                 "ALBUM=Album", path, "synth", "30", "sine", "330"}));
            tracks_.push_back(path);
        }
        core::update_settings([&](core::Settings& s) {
            s.library_roots = {dir};
            s.watch_library = true;
            s.session.last_scan = 0;
            s.restore_last_track = false;
            s.output.device = "null";
        });
        engine_ = new QQmlApplicationEngine();
        window_ =
            startup::open_main_window(*engine_, LayoutChoice::empty(), std::nullopt, std::nullopt);
        ASSERT_TRUE(window_);
        ASSERT_TRUE(test::wait_until([] { return window_->isExposed(); }, 10000));
        ASSERT_EQ(call("debug.workspace", Json{{"name", "(Default)"}}), Json(nullptr));
        window_->resize(1000, 700);
        ASSERT_TRUE(test::wait_until(
            [] { return window_->width() == 1000 && window_->height() == 700; }, 10000));
        auto& context = workspace_of(window_)->context();
        auto* catalogue = context.library.data();
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto p = catalogue->projection();
                return catalogue->idle() && p && library::visible_row_count(*p) == 3;
            },
            60000));
        auto& player = *context.player;
        player.start_engine({services::testing::local(tracks_[0])}, 0, true, {}, false, 0);
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto np = player.now_playing();
                return np && np->duration && *np->duration > 29;
            },
            15000));
        player.enqueue_end(
            {services::testing::local(tracks_[1]), services::testing::local(tracks_[2])});
        catalogue->catalog_create_playlist("Evening");
    }
    static void TearDownTestSuite() {
        if (window_) window_->close();
        QCoreApplication::processEvents();
        delete engine_;
        delete music_;
    }

    static services::Player& player() { return *workspace_of(window_)->context().player; }
    static PlayerState state() {
        auto np = player().now_playing();
        return {player().is_playing(), np ? np->position : -1, player().ab_loop_state()};
    }
    // The named item once it shows.
    static QQuickItem* shown(const QString& name, QQuickItem* under = nullptr) {
        QQuickItem* item = nullptr;
        test::wait_until([&] {
            item = test::find_named(under ? static_cast<QObject*>(under) : window_, name);
            return item && item->isVisible() && item->width() > 0;
        });
        return item;
    }
    static QPointF point_in(QQuickItem* item, qreal fx, qreal fy) {
        return item->mapToScene({item->width() * fx, item->height() * fy});
    }
    static Json click(QPointF at, const char* button = "left") {
        return call("debug.click", Json{{"x", at.x()}, {"y", at.y()}, {"button", button}});
    }
    static Json key(const char* keys) { return call("debug.key", Json{{"keys", keys}}); }
    static void type(const std::string& text) {
        EXPECT_EQ(call("debug.type", Json{{"text", text}})["typed"], text.size());
    }
    static QString text_of(QQuickItem* item) { return item->property("text").toString(); }
    // The shown items whose whole objectName matches `pattern`, in tree order.
    static std::vector<QQuickItem*> all_named(const QString& pattern) {
        const QRegularExpression name(QRegularExpression::anchoredPattern(pattern));
        std::vector<QQuickItem*> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (name.match(item->objectName()).hasMatch() && item->isVisible() && item->width() > 0)
                out.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(window_->contentItem());
        return out;
    }
    // The lowest shown one.
    static QQuickItem* lowest(const QString& pattern) {
        QQuickItem* best = nullptr;
        for (QQuickItem* item : all_named(pattern))
            if (!best || item->mapToScene({0, 0}).y() > best->mapToScene({0, 0}).y()) best = item;
        return best;
    }

    static test::TempFolder* music_;
    static std::vector<std::string> tracks_;
    static QQmlApplicationEngine* engine_;
    static QQuickWindow* window_;
};

test::TempFolder* KeysAndMenus::music_ = nullptr;
std::vector<std::string> KeysAndMenus::tracks_;
QQmlApplicationEngine* KeysAndMenus::engine_ = nullptr;
QQuickWindow* KeysAndMenus::window_ = nullptr;

TEST_F(KeysAndMenus, TypedTextArrivesWholeWhereTheFocusIs) {
    const PlayerState before = state();
    ASSERT_FALSE(before.playing);

    // The top search box of the default package.
    QQuickItem* top = shown("search-input", shown("search-view"));
    ASSERT_TRUE(top);
    click(point_in(top, 0.5, 0.5));
    type(kTyped);
    EXPECT_EQ(text_of(top).toStdString(), kTyped);
    key("left left");
    EXPECT_EQ(top->property("cursorPosition").toInt(), int(kTyped.size()) - 2)
        << "the arrows move the caret";
    EXPECT_EQ(state(), before) << "nor did any key reach the player";
    key("escape");
    EXPECT_EQ(text_of(top), "") << "Escape empties a box that holds text";
    EXPECT_TRUE(top->hasActiveFocus());
    key("escape");
    EXPECT_FALSE(top->hasActiveFocus()) << "and leaves an empty one";
    key("ctrl-l");
    EXPECT_TRUE(top->hasActiveFocus()) << "Ctrl+L puts the keys back in the search box";
    type("x");
    EXPECT_EQ(text_of(top), "x");
    key("escape escape");

    // Outside every field, Space and "l" are the player's again.
    key("l");
    EXPECT_TRUE(test::wait_until([] {
        return player().ab_loop_state().kind == services::AbLoopState::Kind::ArmedAt;
    })) << "\"l\" sets the A mark";
    player().clear_ab_loop();

    // The library panel's own box.
    auto* library = dynamic_cast<panels::library::LibraryPanel*>(
        shown("library-view")->property("panel").value<QObject*>());
    ASSERT_TRUE(library);
    library->set_search_shown(true);
    // In its band while it sits alone, after its tab while it shares a tab group.
    QQuickItem* own = shown(library->band_shown() ? "library-search" : "library-tab-search");
    ASSERT_TRUE(own);
    // The box is pressed where it settles. After its tab, the row that holds
    // it lays itself out first and the group's bar then makes room for that
    // row and moves it: until then the box stands over the end of the tabs,
    // where a press goes to the bar. A frame drawn meanwhile (one already
    // under way as the box showed) tells nothing of this.
    if (QQuickItem* row = library->band_shown() ? nullptr : shown("library-tab-bar")) {
        EXPECT_TRUE(test::wait_until([&] { return row->width() >= own->width(); }))
            << "the tab bar's row was never laid out";
    }
    QSignalSpy drawn(window_, &QQuickWindow::frameSwapped);
    window_->update();
    EXPECT_TRUE(test::wait_until([&] { return drawn.count() > 0; }));
    click(point_in(own, 0.5, 0.5));
    type(kTyped);
    EXPECT_EQ(text_of(own).toStdString(), kTyped);
    EXPECT_EQ(state(), before);
    key("ctrl-a backspace");
    library->set_search_shown(false);

    // The table's type-ahead: "l" extends a live phrase.
    QQuickItem* row = lowest(R"(row-\d+)");
    ASSERT_TRUE(row);
    click(point_in(row, 0.3, 0.5));
    type("al");
    QQuickItem* badge = shown("type-ahead-badge", shown("library-view"));
    ASSERT_TRUE(badge);
    EXPECT_EQ(text_of(test::find_named(badge, "type-ahead-phrase")), "al");
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(test::wait_until([&] { return !badge->isVisible(); }, 3000))
        << "the badge goes once the phrase lapses";
    const QRectF header(shown("library-header")->mapToScene({0, 0}),
                        shown("library-header")->size());
    EXPECT_FALSE(QRectF(badge->mapToScene({0, 0}), badge->size()).intersects(header))
        << "it sits below the column header";

    key("space");
    EXPECT_TRUE(test::wait_until([] { return player().is_playing(); }))
        << "Space plays once the phrase lapsed";
    key("space");
    EXPECT_TRUE(test::wait_until([] { return !player().is_playing(); }));
}

// The name a walk reports a stop by: its own and its parent's, which tell
// the transport's buttons and each strip's tabs apart.
std::string stop_name(const QQuickItem* item) {
    if (!item) return "(none)";
    const QQuickItem* parent = item->parentItem();
    return (parent ? parent->objectName().toStdString() + "/" : "") +
           item->objectName().toStdString();
}

TEST_F(KeysAndMenus, TabWalksEveryStopInReadingOrderAndWrapsAndShiftTabWalksBack) {
    // A click on a row ends any type-ahead phrase (which binds Tab to its
    // next match) and gives the table the keys: the walk starts there.
    QQuickItem* row = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (row = lowest(R"(row-\d+)")) != nullptr; }));
    click(point_in(row, 0.3, 0.5));
    QQuickItem* start = window_->activeFocusItem();
    ASSERT_TRUE(start);
    const PlayerState before = state();
    const QRectF inside(-0.5, -0.5, window_->width() + 1, window_->height() + 1);
    // The layout has followed the window's size once the close button is
    // inside it.
    ASSERT_TRUE(test::wait_until([&] {
        QQuickItem* close = shown("Close");
        return close && inside.contains(QRectF(close->mapToScene({0, 0}), close->size()));
    }));

    // Tab until the walk is back where it started.
    std::vector<QQuickItem*> walk{start};
    std::string trail = stop_name(start);
    for (int i = 0; i < 200; ++i) {
        key("tab");
        QQuickItem* now = window_->activeFocusItem();
        trail += " > " + stop_name(now);
        if (now == start) break;
        walk.push_back(now);
        if (!now) continue;
        const QRectF r(now->mapToScene({0, 0}), now->size());
        EXPECT_TRUE(inside.intersects(r))
            << stop_name(now) << " lies outside the window at " << r.x() << "," << r.y();
        // A tab the walk reaches is scrolled into its strip's view.
        if (now->parentItem() && now->objectName().startsWith("tab-")) {
            const QQuickItem* view = now->parentItem();
            // Within half a pixel, as the window's bounds: a row laid out to
            // fill its strip exactly ends a rounding's width past it.
            const QRectF shown_part =
                QRectF(view->mapToScene({0, 0}), view->size()).adjusted(-0.5, -0.5, 0.5, 0.5);
            EXPECT_TRUE(shown_part.contains(QRectF(now->mapToScene({0, 0}), now->size())))
                << stop_name(now) << " is focused out of view";
        }
    }
    SCOPED_TRACE(trail);
    ASSERT_EQ(window_->activeFocusItem(), start) << "Tab wraps round to where it started";
    EXPECT_EQ(state(), before) << "no key of the walk reached the player";

    std::set<QQuickItem*> seen;
    for (QQuickItem* stop : walk) {
        ASSERT_TRUE(stop);
        EXPECT_TRUE(seen.insert(stop).second) << "visited twice: " << stop_name(stop);
        EXPECT_TRUE(stop->activeFocusOnTab()) << stop_name(stop);
        EXPECT_TRUE(stop->isVisible() && stop->width() > 0) << stop_name(stop);
    }
    // What the walk must reach, in the order it reads: a row left to right.
    auto index_of = [&](QQuickItem* item) {
        const auto it = std::find(walk.begin(), walk.end(), item);
        return it == walk.end() ? -1 : int(it - walk.begin());
    };
    auto in_reading_order = [&](const char* what, std::vector<QQuickItem*> items) {
        SCOPED_TRACE(what);
        std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
        });
        int last = -1;
        for (QQuickItem* item : items) {
            const int at = index_of(item);
            EXPECT_GT(at, last) << stop_name(item) << " missed or out of reading order";
            last = std::max(last, at);
        }
    };
    QQuickItem* transport = shown("transport-panel");
    ASSERT_TRUE(transport);
    std::vector<QQuickItem*> buttons;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->activeFocusOnTab() && child->isVisible()) buttons.push_back(child);
            collect(child);
        }
    };
    collect(transport);
    EXPECT_GE(buttons.size(), 7u) << "previous, seek back, play, seek on, next, loop, shuffle";
    in_reading_order("the transport's buttons", buttons);
    in_reading_order("the window buttons", {shown("Minimize"), shown("Maximize"), shown("Close")});
    for (QQuickItem* bar : all_named("tab-bar")) {
        std::vector<QQuickItem*> tabs;
        for (QQuickItem* tab : bar->findChildren<QQuickItem*>(QRegularExpression(R"(^tab-\d+$)")))
            tabs.push_back(tab);
        EXPECT_FALSE(tabs.empty());
        in_reading_order("a strip's tabs", tabs);
    }
    const auto reached = [&](QQuickItem* item) {
        return std::any_of(walk.begin(), walk.end(), [&](QQuickItem* stop) {
            return stop == item || item->isAncestorOf(stop);
        });
    };
    for (const char* name : {"mute", "search-input", "library-view"}) {
        QQuickItem* item = shown(name);
        ASSERT_TRUE(item) << name;
        EXPECT_TRUE(reached(item)) << name;
    }
    // Every panel shown, also one with no stop of its own (the cover, the
    // seek strip, the track info, a container's child).
    for (QQuickItem* panel : all_named("panel-host")) {
        QQuickItem* view = panel->childItems().isEmpty() ? nullptr : panel->childItems().front();
        EXPECT_TRUE(reached(panel)) << "the panel " << (view ? stop_name(view) : "(empty)");
    }

    // Shift+Tab walks the same stops backwards.
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        key("shift-tab");
        EXPECT_EQ(window_->activeFocusItem(), *it)
            << "back to " << stop_name(*it) << ", at " << stop_name(window_->activeFocusItem());
    }
    EXPECT_EQ(window_->activeFocusItem(), start);
    EXPECT_EQ(state(), before);
}

// The popup menu open now with this objectName, once it is: popups hang
// as objects from the items that own them.
QObject* open_menu(QQuickWindow* window, const char* name) {
    QObject* menu = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QObject* o : item->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly))
            if (o->property("opened").toBool()) menu = o;
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    test::wait_until([&] {
        menu = nullptr;
        walk(window->contentItem());
        return menu != nullptr;
    });
    return menu;
}

QRectF frame_of(QObject* popup) {
    auto* background = popup->property("background").value<QQuickItem*>();
    return QRectF(background->mapToScene({0, 0}), background->size());
}

// Cover Art, alone in its group and with no stop of its own, is reached by
// Tab as every panel is; there the group's keys act on it: Ctrl+< opens its
// settings window, Shift+F10 its menu, and Escape gives it the keys back.
TEST_F(KeysAndMenus, TheGroupKeysActOnAPanelReachedByTabThatHasNoStopOfItsOwn) {
    QQuickItem* cover = shown("cover-panel");
    ASSERT_TRUE(cover);
    QQuickItem* host = cover->parentItem();
    ASSERT_TRUE(host && host->objectName() == "panel-host");
    auto* panel = qobject_cast<panel_api::PanelView*>(cover->property("panel").value<QObject*>());
    ASSERT_TRUE(panel);
    const auto keys_on_cover = [&] {
        QQuickItem* focus = window_->activeFocusItem();
        return focus && (focus == host || host->isAncestorOf(focus));
    };
    QQuickItem* row = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (row = lowest(R"(row-\d+)")) != nullptr; }));
    click(point_in(row, 0.3, 0.5));
    for (int i = 0; i < 200 && !keys_on_cover(); ++i) key("tab");
    ASSERT_TRUE(keys_on_cover()) << "Tab never reached the cover";

    key("ctrl-<");
    QPointer<QQuickWindow> settings;
    ASSERT_TRUE(test::wait_until([&] {
        return (settings = panel_api::panel_settings_window(panel->panel_id())) != nullptr;
    })) << "Ctrl+< opened no settings window for the cover";
    settings->close();
    ASSERT_TRUE(test::wait_until([&] { return !settings || !settings->isVisible(); }));
    EXPECT_TRUE(keys_on_cover());

    key("shift-f10");
    QObject* menu = open_menu(window_, "group-menu");
    ASSERT_TRUE(menu) << "Shift+F10 opened no menu";
    auto* model = qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
    ASSERT_TRUE(model);
    EXPECT_GE(model->rowOf("cover-stretch-to-fill"), 0) << "the cover's own menu";
    key("escape");
    EXPECT_TRUE(test::wait_until([&] { return !menu->property("visible").toBool(); }));
    EXPECT_TRUE(test::wait_until(keys_on_cover)) << "the keys go back to the cover";
}

// Over a list whose keys are on a row, Shift+F10 and the Menu key open
// what a right press on that row opens: the row's own entries, inside the
// window and under the row; over the same list with no such row, the
// panel's menu (the group's).
TEST_F(KeysAndMenus, ShiftF10AndTheMenuKeyOpenTheMenuOfTheRowTheKeysAreOn) {
    const QRectF inside(0, 0, 1000, 700);
    struct Case {
        const char* what;
        const char* rows;   // the rows' names
        const char* menu;   // the row menu's name
        const char* entry;  // an entry of the row's own
    };
    const Case cases[] = {
        {"library row", R"(row-\d+)", "library-row-menu", "track-menu-play"},
        {"queue row", R"(queue-row\d+)", "queue-menu", "queue-remove"},
    };
    for (const Case& c : cases) {
        for (const bool menu_key : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (menu_key ? " menu key" : " shift+f10"));
            QQuickItem* row = nullptr;
            ASSERT_TRUE(test::wait_until([&] { return (row = lowest(c.rows)) != nullptr; }));
            click(point_in(row, 0.3, 0.5));
            const QRectF place =
                QRectF(row->mapToScene({0, 0}), row->size()).intersected(QRectF(0, 0, 1000, 700));
            if (menu_key)
                QTest::keyClick(window_, Qt::Key_Menu);
            else
                key("shift-f10");
            QObject* menu = open_menu(window_, c.menu);
            ASSERT_TRUE(menu) << "no row menu";
            auto* model =
                qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
            ASSERT_TRUE(model);
            EXPECT_GE(model->rowOf(c.entry), 0) << "the row's own entries";
            EXPECT_TRUE(inside.contains(frame_of(menu)));
            // Asked for at the row's foot (a long menu then moves up to
            // stay inside the window), not at the panel's corner.
            auto* slot = qobject_cast<QQuickItem*>(menu);
            ASSERT_TRUE(slot && slot->parentItem());
            const QPointF asked = slot->parentItem()->mapToScene(slot->position());
            EXPECT_NEAR(asked.y(), place.bottom(), 1.0) << "under the row";
            QMetaObject::invokeMethod(menu, "close");
            EXPECT_TRUE(test::wait_until([&] { return !menu->property("visible").toBool(); }));
        }
    }

    // With nothing chosen in the queue the keys open the panel's menu.
    QQuickItem* row = lowest(R"(queue-row\d+)");
    ASSERT_TRUE(row);
    click(point_in(row, 0.3, 0.5));
    key("escape");  // the queue lets go of its selection
    key("shift-f10");
    EXPECT_TRUE(open_menu(window_, "group-menu")) << "the panel's menu";
    QObject* rows_menu = test::find_named<QObject>(window_, "queue-menu");
    EXPECT_FALSE(rows_menu && rows_menu->property("opened").toBool());
    key("escape");
}

TEST_F(KeysAndMenus, EveryMenuOpensInsideTheWindowAndWalksWithTheKeys) {
    const QRectF inside(0, 0, 1000, 700);
    struct Case {
        const char* what;
        std::function<QPointF()> at;  // where the right click goes
        const char* menu;
    };
    // The right end of the lowest shown item named so, once one shows; a
    // tab may run on under the bar's end, past the window's.
    auto right_end_of = [](const char* pattern) {
        return [pattern] {
            QQuickItem* item = nullptr;
            test::wait_until([&] { return (item = lowest(pattern)) != nullptr; });
            if (!item) return QPointF();
            const QPointF p = point_in(item, 0.97, 0.5);
            return QPointF(std::min(p.x(), 960.0), p.y());
        };
    };
    // The playlists panel is the third tab of the left column's group.
    auto playlists = [&] {
        QQuickItem* tab = nullptr;
        for (QQuickItem* t : all_named("tab-2"))
            if (!tab || t->mapToScene({0, 0}).x() < tab->mapToScene({0, 0}).x()) tab = t;
        if (tab) click(point_in(tab, 0.3, 0.5));
        return right_end_of(R"(playlist-head-\d+)")();
    };
    const Case cases[] = {
        {"library row", right_end_of(R"(row-\d+)"), "library-row-menu"},
        {"playlist row", playlists, "playlists-menu"},
        {"queue row", right_end_of(R"(queue-row\d+)"), "queue-menu"},
        // The last tab of the queue's group, at the window's right.
        {"tab group", right_end_of("tab-2"), "group-menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPointF at = c.at();
        ASSERT_FALSE(at.isNull());
        click(at, "right");
        QObject* menu = open_menu(window_, c.menu);
        ASSERT_TRUE(menu);
        EXPECT_TRUE(inside.contains(frame_of(menu)))
            << frame_of(menu).x() << "," << frame_of(menu).y() << " " << frame_of(menu).width()
            << "x" << frame_of(menu).height();
        auto* model =
            qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
        ASSERT_TRUE(model);
        key("down");
        EXPECT_GE(model->highlighted(), 0) << "Down highlights the first entry";
        key("up up");
        const int last = model->highlighted();
        key("down");
        EXPECT_NE(model->highlighted(), last) << "Up and Down move";
        key("escape");
        EXPECT_TRUE(test::wait_until([&] { return !menu->property("visible").toBool(); }));
    }

    // The menu button's cascade: Down, Right into a menu, Escape out.
    click(point_in(shown("menu-button"), 0.5, 0.5));
    QQuickItem* dropdown = shown("menu-dropdown");
    ASSERT_TRUE(dropdown);
    key("down down right");
    QQuickItem* level = shown("menu-level-1");
    ASSERT_TRUE(level);
    EXPECT_TRUE(inside.contains(QRectF(level->mapToScene({0, 0}), level->size())));
    key("escape escape");
    EXPECT_TRUE(test::wait_until([&] { return !dropdown->isVisible(); }));
}

// The workspace's prompts and cards reached from the menu panel by the
// keys: Escape on one gives the keys back to the panel, where Down opens
// the dropdown again.
TEST_F(KeysAndMenus, AWorkspacePromptLeftByEscapeGivesTheKeysBackToTheMenuPanel) {
    const struct {
        const char* what;
        const char* keys;  // from the menu panel, its dropdown closed
        const char* prompt;
        const char* input;  // where the keys are while it is open
    } cases[] = {
        // Workspace (the fifth menu) → Save Workspace → New...
        {"save workspace", "down down down down down right down right right", "workspace-dialog",
         "dialog-input"},
        // Workspace → Save Layout → New...
        {"save layout", "down down down down down right down down down down right right",
         "workspace-dialog", "dialog-input"},
        {"quick play", "ctrl-p", "quick-play", "quick-play-query"},
        {"go to time", "ctrl-g", "goto-card", "goto-input"},
        // Library → Measure ReplayGain asks before the pass starts.
        {"pass prompt", "down down right down down down down right", "pass-prompt", "pass-prompt"},
    };
    startup::later::register_app_action_handlers();  // the prompts' own openers
    // A menu still closing gives its keys back as it goes.
    ASSERT_TRUE(test::wait_until([] { return !panel_kit::OpenMenus::instance()->any(); }));
    QCoreApplication::processEvents();
    click(point_in(shown("menu-button"), 0.5, 0.5));
    QQuickItem* dropdown = shown("menu-dropdown");
    ASSERT_TRUE(dropdown);
    key("escape");
    ASSERT_TRUE(test::wait_until([&] { return !dropdown->isVisible(); }));
    // Whether the keys are on the named item or in it.
    auto keys_on = [](const char* name) {
        for (const QQuickItem* i = window_->activeFocusItem(); i; i = i->parentItem())
            if (i->objectName() == name) return true;
        return false;
    };
    ASSERT_TRUE(keys_on("menu-panel"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto prompt_shown = [&] {
            const QQuickItem* prompt = test::find_named(window_, c.prompt);
            return prompt && prompt->isVisible();
        };
        key(c.keys);
        ASSERT_TRUE(test::wait_until(prompt_shown));
        ASSERT_TRUE(test::wait_until([&] { return keys_on(c.input); }));
        key("escape");
        ASSERT_TRUE(test::wait_until([&] { return !prompt_shown(); }));
        ASSERT_TRUE(test::wait_until([&] { return keys_on("menu-panel"); }))
            << "the keys went to "
            << (window_->activeFocusItem() ? window_->activeFocusItem()->objectName().toStdString()
                                           : "nothing");
        key("down");
        EXPECT_TRUE(test::wait_until([&] { return dropdown->isVisible(); })) << "Down opens it";
        key("escape");
        ASSERT_TRUE(test::wait_until([&] { return !dropdown->isVisible(); }));
    }
}

// One prompt opened over the other takes the keys: the one that closes for it
// does not hand them back to the window after the new one took them.
TEST_F(KeysAndMenus, APromptOpenedOverAnotherHoldsTheKeys) {
    startup::later::register_app_action_handlers();
    auto keys_on = [](const char* name) {
        for (const QQuickItem* i = window_->activeFocusItem(); i; i = i->parentItem())
            if (i->objectName() == name) return true;
        return false;
    };
    const struct {
        const char* first;
        const char* first_input;
        const char* then;
        const char* prompt;
        const char* input;
    } cases[] = {
        {"ctrl-p", "quick-play-query", "ctrl-g", "goto-card", "goto-input"},
        {"ctrl-g", "goto-input", "ctrl-p", "quick-play", "quick-play-query"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.then);
        key(c.first);
        ASSERT_TRUE(test::wait_until([&] { return keys_on(c.first_input); }));
        key(c.then);
        ASSERT_TRUE(shown(c.prompt));
        EXPECT_TRUE(test::wait_until([&] { return keys_on(c.input); }))
            << "the keys went to "
            << (window_->activeFocusItem() ? window_->activeFocusItem()->objectName().toStdString()
                                           : "nothing");
        key("escape");
        ASSERT_TRUE(test::wait_until([&] {
            const QQuickItem* p = test::find_named(window_, c.prompt);
            return !p || !p->isVisible();
        }));
    }
}

// Quick play and the go-to card open 96 px below the window's top, centred
// across it, whatever the window's height; opened over the other, each takes
// its place: the card neither stays over quick play nor comes back after it.
TEST_F(KeysAndMenus, QuickPlayAndTheGoToCardOpen96PxDownCentredOneAtATime) {
    startup::later::register_app_action_handlers();
    auto* ws = workspace_of(window_);
    const auto gone = [](const char* name) {
        const QQuickItem* p = test::find_named(window_, name);
        return !p || !p->isVisible();
    };
    const struct {
        const char* key;
        const char* prompt;
    } cases[] = {{"ctrl-p", "quick-play"}, {"ctrl-g", "goto-card"}};
    for (const int height : {700, 900}) {
        window_->resize(1000, height);
        ASSERT_TRUE(test::wait_until([&] { return window_->height() == height; }, 10000));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.prompt) + " at " + std::to_string(height));
            key(c.key);
            QQuickItem* p = shown(c.prompt);
            ASSERT_TRUE(p);
            const QPointF top = p->mapToScene({0, 0});
            EXPECT_EQ(top.y(), 96.0);
            EXPECT_NEAR(top.x() + p->width() / 2, window_->width() / 2.0, 0.5);
        }
        EXPECT_TRUE(test::wait_until([&] { return gone("quick-play"); }));
        EXPECT_TRUE(ws->go_to() && !ws->quick_play()) << "the card took quick play's place";
        key("ctrl-p");
        ASSERT_TRUE(shown("quick-play"));
        EXPECT_TRUE(test::wait_until([&] { return gone("goto-card"); }))
            << "the card does not stay over quick play";
        key("escape");
        ASSERT_TRUE(test::wait_until([&] { return gone("quick-play"); }));
        EXPECT_FALSE(ws->go_to()) << "nor comes back once it closes";
    }
    window_->resize(1000, 700);
    ASSERT_TRUE(test::wait_until([] { return window_->height() == 700; }, 10000));
}

// Enter on the ringed Cancel of the workspace's card cancels: the card's own
// Enter, which applies the package, is for the keys anywhere else.
TEST_F(KeysAndMenus, EnterOnTheRingedCancelOfAnApplyCardAppliesNothing) {
    Workspace& workspace = *workspace_of(window_);
    const auto layouts = std::pair(workspace.primary_layout_name(), workspace.active_layout_name());
    ApplyWorkspaceData data;
    data.name = "Metro";
    open_apply_workspace_dialog(workspace, data);
    QQuickItem* buttons = shown("dialog-buttons");
    ASSERT_TRUE(buttons);
    auto ringed_label = [] {
        const QQuickItem* focus = window_->activeFocusItem();
        return focus ? focus->property("label").toString() : QString();
    };
    for (int i = 0; i < 20 && ringed_label() != QStringLiteral("Cancel"); ++i) key("tab");
    ASSERT_EQ(ringed_label(), QStringLiteral("Cancel"));
    key("enter");
    ASSERT_TRUE(test::wait_until([&] { return !workspace.dialog(); }));
    EXPECT_EQ(std::pair(workspace.primary_layout_name(), workspace.active_layout_name()), layouts)
        << "Cancel applied the package";
}

}  // namespace
}  // namespace zyv::workspace
