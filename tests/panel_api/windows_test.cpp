// Pop-out panel windows, child windows and their frame on the offscreen
// platform, with a test panel kind and a test tab group; a panel's rename
// and save-as-preset windows.
#include <gtest/gtest.h>
#include <set>

#include <QtQuickTest/quicktest.h>
#include <qpa/qwindowsysteminterface.h>
#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/temp_home.h"
#include "design/contrast_support.h"
#include "design/state/design_state.h"
#include "i18n/format.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/actions/panel_actions.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel_settings/panel_window_openers.h"
#include "panel_api/panel_settings/rename_window.h"
#include "panel_api/panel_settings/save_preset_window.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_api/windows/frame_look.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/popout_host.h"
#include "panel_api/windows/popout_registry.h"
#include "panel_api/windows/window_titles.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/windows/window_registry.h"
#include "test_panel.h"

namespace zyv::panel_api {
namespace {

using testing::TestPanel;
using testing::TestTabHost;

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<QQmlEngine>();
        install_panel_windows(*engine_);
        context_.tab_hosts = &hosts_;
        core::set_os_decorations(true);
        core::set_bare_child_windows(false);
        core::set_child_titlebar(true);
    }
    void TearDown() override {
        for (QQuickWindow* w : panel_kit::registered_windows()) delete w;
    }
    QQuickWindow* popout(const std::shared_ptr<PanelView>& panel, bool no_dock_back) {
        const WindowId id = open_panel_window(panel, context_, no_dock_back);
        return qobject_cast<QQuickWindow*>(panel_kit::window_by_id(id));
    }
    std::unique_ptr<QQmlEngine> engine_;
    TabHosts hosts_;
    PanelContext context_;
};

// The components a panel's settings window is made of load ahead without an
// error: one moved or renamed would leave the first window to load them on
// the UI thread, as before, without a word.
TEST_F(Windows, ThePanelSettingsWindowsComponentsLoadAhead) {
    const std::vector<QQmlComponent*> loading = preload_panel_settings_window();
    ASSERT_EQ(loading.size(), 2u);
    for (QQmlComponent* c : loading) {
        EXPECT_TRUE(test::wait_until([&] { return !c->isLoading(); }))
            << c->url().toString().toStdString();
        EXPECT_TRUE(c->isReady()) << c->url().toString().toStdString()
                                  << c->errorString().toStdString();
    }
    EXPECT_EQ(preload_panel_settings_window(), loading) << "loaded once, then kept";
}

TEST_F(Windows, APoppedOutPanelOpensInItsOwnWindowAndDocksBack) {
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    auto panel = std::make_shared<TestPanel>(context_);
    QQuickWindow* window = popout(panel, false);
    ASSERT_TRUE(window);
    const WindowId id = *panel_kit::window_id(window);
    EXPECT_EQ(window->title(), "zyv - Test Panel");
    EXPECT_EQ(window_title(id), "zyv - Test Panel");
    EXPECT_EQ(window->size(), QSize(900, 600));
    EXPECT_TRUE(popout_window_flag(id));
    EXPECT_FALSE(window->flags().testFlag(Qt::FramelessWindowHint))
        << "the window system decorates it";

    const QImage shot = test::grab_window(window);
    ASSERT_FALSE(shot.isNull());
    test::save_shot(shot, "zyv-popout-offscreen.png");
    auto* view = test::find_named(window, "test-panel-view");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSizeF(900, 600)) << "no title bar on a decorated window";
    EXPECT_EQ(test::find_named(window, "test-panel-title")->property("text").toString(),
              "Test Panel");

    auto* host = window->property("host").value<PopoutHost*>();
    ASSERT_TRUE(host);
    host->openMenu(10, 20);
    ASSERT_TRUE(host->menu());
    const int row = host->menu()->rowOf("panel-dock-back");
    ASSERT_GE(row, 0) << "a popped-out panel offers Dock Back";
    // The Panel section, then Dock Back last.
    EXPECT_EQ(row, host->menu()->rowCount() - 1);
    EXPECT_GE(host->menu()->rowOf("panel-settings"), 0);
    auto* popup = test::find_named<QObject>(window, "popup-menu");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->property("visible").toBool());
    auto* entry = test::find_named(window, "panel-dock-back");
    ASSERT_TRUE(entry) << "the entry's id is its item's name";
    EXPECT_EQ(test::find_named(entry, "label")->property("text").toString(), "Dock Back");
    test::wait_until([&] { return entry->isVisible(); }, 500);
    test::save_shot(window->grabWindow(), "zyv-popout-menu-offscreen.png");

    QPointer<QQuickWindow> alive = window;
    host->menu()->activate(row);
    ASSERT_EQ(group->panels.size(), 1u);
    EXPECT_EQ(group->panels[0], panel);
    EXPECT_EQ(group->active, 0);
    EXPECT_TRUE(test::wait_until([&] { return alive.isNull(); })) << "the window closes";
    EXPECT_FALSE(popout_window_flag(id));
    EXPECT_EQ(panel.use_count(), 2)
        << "the window let the panel go: the test and the group hold it";
}

// A kind whose tab title differs from the name the catalogue lists it by.
class WallPanel final : public PanelView {
public:
    std::string panel_name() const override { return "genre grid"; }
    std::optional<std::string> custom_title() const override { return title; }
    std::string panel_title() const override { return title.value_or("Genres"); }
    QUrl view_source() const override { return testing::test_panel_view(); }
    std::optional<std::string> title;
};

TEST_F(Windows, APopOutWindowIsNamedByTheCustomTitleElseByTheKindsListedName) {
    auto wall = std::make_shared<WallPanel>();
    QQuickWindow* window = popout(wall, false);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "zyv - Genre Grid");
    wall->title = "Walls";
    window = popout(wall, false);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "zyv - Walls");
    // An open window follows a rename, markup drawn literally, and its clearing.
    const WindowId id = *panel_kit::window_id(window);
    for (const auto& [custom, shown] :
         {std::pair<std::optional<std::string>, std::string>{"<b>Mine</b>", "zyv - <b>Mine</b>"},
          {std::nullopt, "zyv - Genre Grid"}}) {
        wall->title = custom;
        Q_EMIT wall->changed();
        EXPECT_EQ(window->title().toStdString(), shown);
        EXPECT_EQ(window_title(id), shown);
    }
}

TEST_F(Windows, TheWorkspaceKeysReachThePopOutHost) {
    register_panel_actions();
    const auto stamp = panel_kit::find_action("lyrics::StampLine");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->documentation,
              "Stamp the cursor's line with the playback position and step on.");
    EXPECT_EQ(panel_kit::find_action("zyv::TypeAheadNext")->documentation,
              "Step a panel's live type-ahead phrase to its next match.");
    EXPECT_TRUE(panel_kit::find_action("zyv::TypeAheadPrev"));

    auto panel = std::make_shared<TestPanel>(context_);
    QQuickWindow* window = popout(panel, false);
    ASSERT_TRUE(window);
    test::grab_window(window);
    auto* root = test::find_named(window, "popout-root");
    ASSERT_TRUE(root);
    EXPECT_EQ(panel_kit::key_context_path(root).back(), "Workspace");
    for (const char* action : {"zyv::TogglePlayback", "zyv::SeekBackward", "zyv::SeekForward"})
        EXPECT_TRUE(panel_kit::dispatch_action(action, root)) << action;
    EXPECT_FALSE(panel_kit::dispatch_action("lyrics::StampLine", root)) << "not a pop-out key";
}

TEST_F(Windows, ARightPressThePanelLeavesOpensTheMenuEvenForKindsWithTheirOwnMenus) {
    // The test view has no item taking right presses, as the empty part of a
    // list has none: the press falls through to the window's root.
    auto panel = std::make_shared<TestPanel>(context_);
    panel->own_right_clicks = true;
    QQuickWindow* window = popout(panel, false);
    ASSERT_TRUE(window);
    test::grab_window(window);
    auto* host = window->property("host").value<PopoutHost*>();
    ASSERT_TRUE(host);
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(450, 300));
    ASSERT_TRUE(host->menu()) << "no header in a pop-out: the press is the way to Dock Back";
    EXPECT_GE(host->menu()->rowOf("panel-dock-back"), 0);
}

TEST_F(Windows, StraightFromAPresetThereIsNoDockBack) {
    auto panel = std::make_shared<TestPanel>(context_);
    panel->title = "Mine";
    QQuickWindow* window = popout(panel, true);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "zyv - Mine");
    auto* host = window->property("host").value<PopoutHost*>();
    host->openMenu(0, 0);
    EXPECT_LT(host->menu()->rowOf("panel-dock-back"), 0);
    EXPECT_GE(host->menu()->rowOf("panel-settings"), 0) << "only the Panel section";
    EXPECT_FALSE(popout_window_flag(*panel_kit::window_id(window)));
}

// Where the surfaces are see-through (the backdrop in every window), a child
// window and a pop-out still clear to an opaque ground: the window behind
// them never shows through.
TEST_F(Windows, ChildAndPopOutWindowsClearToAnOpaqueGround) {
    const float surface = design::surface_opacity(), backdrop = design::backdrop_strength();
    const bool all_windows = design::backdrop_all_windows();
    design::set_backdrop_all_windows(true);
    design::set_opacity_levels(0.6f, 0.8f);
    ChildWindowRequest request;
    request.title = "zyv - Test Tool";
    request.size = QSizeF(640, 400);
    request.content = testing::test_panel_view();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    auto panel = std::make_shared<TestPanel>(context_);
    const struct {
        const char* name;
        QQuickWindow* window;
    } cases[] = {{"child window", open_child_window(request)}, {"pop-out", popout(panel, false)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.window);
        const panel_kit::ThemeAttached* theme = panel_kit::theme_of(c.window->contentItem());
        ASSERT_TRUE(theme);
        ASSERT_LT(theme->bgElevated().alphaF(), 1.0) << "the surfaces are see-through here";
        EXPECT_EQ(c.window->color().alpha(), 255);
        EXPECT_EQ(c.window->color(), theme->windowGround());
    }
    design::set_opacity_levels(surface, backdrop);
    design::set_backdrop_all_windows(all_windows);
}

TEST_F(Windows, BareChildWindowsDrawTheirOwnTitleBar) {
    core::set_os_decorations(false);
    core::set_bare_child_windows(true);
    ChildWindowRequest request;
    request.title = "zyv - Test Tool";
    request.size = QSizeF(640, 400);
    request.content = testing::test_panel_view();
    QQuickWindow* window = open_child_window(request);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->size(), QSize(640, 400));
    const QImage shot = test::grab_window(window);
    test::save_shot(shot, "zyv-child-offscreen.png");
    auto* bar = test::find_named(window, "fallback-titlebar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->height(), 32);
    EXPECT_EQ(test::find_named(window, "titlebar-text")->property("text").toString(),
              "zyv - Test Tool");
    auto* body = test::find_named(window, "frame-body");
    EXPECT_EQ(body->y(), 32) << "the content starts below the bar";
    EXPECT_EQ(body->height(), 368);
    // Icons look by default, buttons at the right end, maximise by its message.
    auto* buttons = test::find_named(window, "titlebar-buttons");
    EXPECT_GT(buttons->mapToScene({0, 0}).x(), 500);
    EXPECT_TRUE(test::find_named(buttons, "Maximize"));
    // The bar's pixels are the control colour, not the content's.
    EXPECT_NE(shot.pixelColor(300, 16), shot.pixelColor(300, 200));

    core::set_child_titlebar(false);
    QQuickWindow* plain = open_child_window(request);
    test::grab_window(plain);
    EXPECT_FALSE(test::find_named(plain, "fallback-titlebar")->isVisible())
        << "bare windows without a title bar";
    EXPECT_EQ(test::find_named(plain, "frame-body")->y(), 0);
    EXPECT_TRUE(test::find_named(plain, "resize-handles")) << "the resize handles stay";
}

// A change of the buttons' look, their side or the bar's own setting shows
// on a bar that is already open, as the settings window makes it.
TEST_F(Windows, AnOpenBarFollowsTheButtonsLookAndSide) {
    core::AppHooks hooks;
    hooks.refresh_windows = [] { panel_kit::refresh_appearance(); };
    core::set_app_hooks(std::move(hooks));
    core::set_os_decorations(false);
    core::set_bare_child_windows(true);
    core::set_chrome_style(core::ChromeStyle::icons);
    core::set_chrome_side(core::ChromeSide::right);
    ChildWindowRequest request;
    request.title = "zyv - Test Tool";
    request.size = QSizeF(640, 400);
    request.content = testing::test_panel_view();
    QQuickWindow* window = open_child_window(request);
    ASSERT_TRUE(window);
    test::grab_window(window);
    auto* buttons = test::find_named(window, "titlebar-buttons");
    ASSERT_TRUE(buttons);
    auto button_x = [&](const char* name) {
        auto* b = test::find_named(buttons, name);
        return b ? b->mapToScene({0, 0}).x() : -1.0;
    };
    ASSERT_GT(buttons->mapToScene({0, 0}).x(), 500);
    ASSERT_LT(button_x("Minimize"), button_x("Close"));

    core::set_chrome_style(core::ChromeStyle::traffic);
    EXPECT_TRUE(test::wait_until([&] { return button_x("Close") < button_x("Minimize"); }))
        << "traffic lights: close, minimize, maximize";
    core::set_chrome_side(core::ChromeSide::left);
    EXPECT_TRUE(test::wait_until([&] {
        return buttons->mapToScene({0, 0}).x() < 100;
    })) << "the buttons move to the left end";
    EXPECT_LT(button_x("Close"), button_x("Minimize")) << "in the same order";

    core::set_child_titlebar(false);
    auto* bar = test::find_named(window, "fallback-titlebar");
    EXPECT_TRUE(test::wait_until([&] { return !bar->isVisible(); }));
    EXPECT_EQ(test::find_named(window, "frame-body")->y(), 0);
    core::set_child_titlebar(true);
    EXPECT_TRUE(test::wait_until([&] { return bar->isVisible(); }));

    core::set_chrome_style(core::ChromeStyle::icons);
    core::set_chrome_side(core::ChromeSide::right);
    core::set_app_hooks({});
}

// The bar's title: a press alone leaves the pointer with the window (so a
// window manager cannot keep the second press of a double click), a drag
// of a few pixels moves the window once, and a double press toggles
// maximized, through the bar's own pointer handling too.
TEST_F(Windows, TheTitleMovesOnADragAndADoublePressMaximizes) {
    core::set_os_decorations(false);
    core::set_bare_child_windows(true);
    ChildWindowRequest request;
    request.title = "zyv - Test Tool";
    request.size = QSizeF(640, 400);
    request.content = testing::test_panel_view();
    QQuickWindow* window = open_child_window(request);
    ASSERT_TRUE(window);
    test::grab_window(window);
    auto maximized = [&] { return window->windowStates().testFlag(Qt::WindowMaximized); };

    FrameLook look;
    look.titlePressed(window, {100, 10});
    EXPECT_FALSE(look.titleMoved(window, {105, 15}, true)) << "5 px is a shaky press";
    look.titleDoublePressed(window);
    EXPECT_TRUE(test::wait_until(maximized));
    EXPECT_FALSE(look.titleMoved(window, {140, 10}, true)) << "the double press starts no move";
    look.titleReleased();
    look.titlePressed(window, {100, 10});
    EXPECT_TRUE(look.titleMoved(window, {100, 16}, true)) << "6 px moves the window";
    EXPECT_FALSE(look.titleMoved(window, {100, 30}, true)) << "once";
    look.titlePressed(window, {100, 10});
    EXPECT_FALSE(look.titleMoved(window, {130, 10}, false)) << "the button was let go";

    auto* title = test::find_named(window, "titlebar-drag");
    ASSERT_TRUE(title);
    const QPoint at = title->mapToScene({20, 16}).toPoint();
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    EXPECT_TRUE(test::wait_until([&] { return !maximized(); })) << "back to normal";
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    EXPECT_TRUE(test::wait_until(maximized));
}

// Qt's own dialog of `kind` ("QQuickFolderDialogImpl", "QQuickFileDialogImpl"),
// shown in `window`, as the user works it.
QObject* own_dialog(QQuickWindow* window, const char* kind) {
    QObject* own = nullptr;
    test::wait_until([&] {
        for (QObject* o : window->findChildren<QObject*>())
            if (o->inherits(kind) && o->property("visible").toBool()) own = o;
        return own != nullptr;
    });
    return own;
}

// A folder of its own under /tmp holding `subfolders`; it goes with it.
struct TempFolder {
    explicit TempFolder(std::initializer_list<const char*> subfolders) {
        char made[] = "/tmp/zyv-test-folder-XXXXXX";
        if (mkdtemp(made)) path = made;
        for (const char* s : subfolders) std::filesystem::create_directories(path / s);
    }
    ~TempFolder() {
        std::error_code ec;
        if (path.string().starts_with("/tmp/zyv-test-folder-"))
            std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Sets when `path` (a file or a folder) last changed, in local time.
void set_changed(const std::filesystem::path& path, const QDateTime& at) {
    const timespec when{time_t(at.toSecsSinceEpoch()), 0};
    const timespec times[2] = {when, when};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A tool window of the test panel's view, drawn once.
QQuickWindow* open_tool_window(QSizeF size) {
    ChildWindowRequest request;
    request.title = "zyv - Test Tool";
    request.size = size;
    request.content = testing::test_panel_view();
    QQuickWindow* window = open_child_window(request);
    if (window) test::grab_window(window);
    return window;
}

// A folder typed into the dialog is the answer to Open, not the first of its
// subfolders the dialog marks on entering; a subfolder the user marks is.
TEST_F(Windows, TheFolderDialogAnswersTheFolderShownUntilASubfolderIsMarked) {
    const TempFolder folder({"Amber", "Brook"});
    ASSERT_FALSE(folder.path.empty());
    const std::filesystem::path& typed = folder.path;
    QQuickWindow* window = open_tool_window(QSizeF(720, 520));
    ASSERT_TRUE(window);
    const QUrl typed_url = QUrl::fromLocalFile(QString::fromStdString(typed.string()));
    for (const auto& [marked, expected] :
         {std::pair{std::optional<std::string>{}, typed},
          std::pair{std::optional<std::string>{"Brook"}, typed / "Brook"}}) {
        std::optional<std::optional<std::filesystem::path>> answer;
        QObject* chooser = pick_folder([&](std::optional<std::filesystem::path> p) { answer = p; });
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(window, "QQuickFolderDialogImpl");
        ASSERT_TRUE(own);
        own->setProperty("currentFolder", typed_url);  // what a typed path does
        ASSERT_TRUE(test::wait_until([&] {
            QCoreApplication::processEvents();
            return own->property("selectedFolder").toUrl() == typed_url;
        }));
        if (marked)
            own->setProperty(
                "selectedFolder",
                QUrl::fromLocalFile(QString::fromStdString((typed / *marked).string())));
        QMetaObject::invokeMethod(chooser, "accept");
        ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, std::optional<std::filesystem::path>(expected));
        // The answered dialog goes before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Open answers the folder typed into the Folder field, as Save answers the
// name typed; a typed path that names no folder is said under the field and
// the dialog stays for another; a subfolder marked after the typing wins.
TEST_F(Windows, OpenAnswersTheFolderTypedIntoTheField) {
    const TempFolder folder({"Amber", "Brook"});
    ASSERT_FALSE(folder.path.empty());
    QQuickWindow* window = open_tool_window(QSizeF(720, 520));
    ASSERT_TRUE(window);
    const QString base = QString::fromStdString(folder.path.string());
    struct Case {
        QString typed;
        std::optional<std::string> marked;
        std::optional<std::filesystem::path> expected;  // none: no answer, the dialog stays
    };
    for (const Case& c : {Case{base + "/Amber", {}, folder.path / "Amber"},
                          Case{"  " + base + "/Brook/  ", {}, folder.path / "Brook"},
                          Case{base + "/Nowhere", {}, std::nullopt},
                          Case{base + "/Amber", "Brook", folder.path / "Brook"}}) {
        SCOPED_TRACE(c.typed.toStdString());
        std::optional<std::optional<std::filesystem::path>> answer;
        QObject* chooser = pick_folder([&](std::optional<std::filesystem::path> p) { answer = p; });
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(window, "QQuickFolderDialogImpl");
        ASSERT_TRUE(own);
        QQuickItem* field = test::find_named(own, "folder-path-field");
        QQuickItem* problem = test::find_named(own, "folder-path-problem");
        ASSERT_TRUE(field && problem);
        field->setProperty("text", c.typed);
        QMetaObject::invokeMethod(field, "textEdited");
        if (c.marked)
            own->setProperty("selectedFolder",
                             QUrl::fromLocalFile(base + "/" + QString::fromStdString(*c.marked)));
        QMetaObject::invokeMethod(chooser, "accept");
        QCoreApplication::processEvents();
        if (c.expected) {
            ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
            EXPECT_EQ(*answer, c.expected);
        } else {
            EXPECT_FALSE(answer.has_value());
            EXPECT_TRUE(chooser->property("visible").toBool()) << "open again for another path";
            EXPECT_EQ(problem->property("text").toString(), c.typed + " is no folder");
            field->setProperty("text", base);
            QMetaObject::invokeMethod(field, "textEdited");
            QMetaObject::invokeMethod(chooser, "accept");
            ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
            EXPECT_EQ(*answer, std::optional<std::filesystem::path>(folder.path));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each dialog opens with the keys in its list, not where they were in the
// window behind: type-ahead marks a row at once. The open and save dialogs
// start in the folder asked.
TEST_F(Windows, FileDialogsOpenWithTheKeysInTheirList) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Amber", "Brine", "Brook"});
    ASSERT_FALSE(folder.path.empty());
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    enum Kind { folder_kind, open_kind, save_kind };
    for (const Kind kind : {folder_kind, open_kind, save_kind}) {
        SCOPED_TRACE(int(kind));
        window->contentItem()->forceActiveFocus();
        const auto none = [](std::optional<std::filesystem::path>) {};
        QObject* chooser = kind == folder_kind ? pick_folder(none)
                           : kind == open_kind ? pick_file_to_open(none, {}, {}, folder.path)
                                               : pick_file_to_save(folder.path, "Mix.m3u", none);
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(
            window, kind == folder_kind ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list =
            own->findChild<QQuickItem*>(kind == folder_kind ? QStringLiteral("folderDialogListView")
                                                            : QStringLiteral("fileDialogListView"));
        auto* name = own->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
        ASSERT_TRUE(list);
        QQuickItem* keys = window->activeFocusItem();
        EXPECT_TRUE(keys && (keys == list || list->isAncestorOf(keys)))
            << (keys ? keys->metaObject()->className() : "nothing");
        if (kind == save_kind) {
            ASSERT_TRUE(name);
            EXPECT_EQ(name->property("text").toString(), "Mix.m3u") << "the name proposed";
        }
        if (kind != folder_kind) {
            EXPECT_EQ(own->property("currentFolder").toUrl().toLocalFile(),
                      QString::fromStdString(folder.path.string()));
            ASSERT_TRUE(test::wait_until([&] {
                QCoreApplication::processEvents();
                return list->property("count").toInt() == 3;
            }));
            for (const char c : {'b', 'r', 'o'}) QTest::keyClick(window, c);
            auto* row = list->property("currentItem").value<QQuickItem*>();
            ASSERT_TRUE(row);
            EXPECT_EQ(row->property("fileName").toString(), "Brook");
        }
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A view's folder picker (the library's empty state, the tile walls) opens
// the program's folder dialog, with its typed path and its keys in the list,
// and answers the folder typed.
TEST_F(Windows, AViewsFolderPickerIsTheProgramsFolderDialog) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Amber"});
    ASSERT_FALSE(folder.path.empty());
    QQuickWindow* window = open_tool_window(QSizeF(720, 520));
    ASSERT_TRUE(window);
    QQmlComponent component(qmlEngine(window->contentItem()));
    component.setData(
        "import QtQuick\nimport Zyv.PanelApi\nItem { property url answer\n"
        "FolderPicker { objectName: \"picker\"; onAccepted: (f) => answer = f } }",
        QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    auto* picker = view->findChild<QObject*>("picker");
    ASSERT_TRUE(picker);
    QMetaObject::invokeMethod(picker, "open");
    QObject* own = own_dialog(window, "QQuickFolderDialogImpl");
    ASSERT_TRUE(own);
    QQuickItem* field = test::find_named(own, "folder-path-field");
    ASSERT_TRUE(field) << "the dialog of the program, not Qt's bare one";
    auto* list = own->findChild<QQuickItem*>(QStringLiteral("folderDialogListView"));
    QQuickItem* keys = window->activeFocusItem();
    EXPECT_TRUE(list && keys && (keys == list || list->isAncestorOf(keys)));
    const QString typed = QString::fromStdString((folder.path / "Amber").string());
    field->setProperty("text", typed);
    QMetaObject::invokeMethod(field, "textEdited");
    QObject* chooser = nullptr;
    for (QObject* d : QCoreApplication::instance()->findChildren<QObject*>("folder-chooser"))
        if (d->property("visible").toBool()) chooser = d;
    ASSERT_TRUE(chooser);
    QMetaObject::invokeMethod(chooser, "accept");
    ASSERT_TRUE(test::wait_until([&] { return !view->property("answer").toUrl().isEmpty(); }));
    EXPECT_EQ(view->property("answer").toUrl().toLocalFile(), typed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A file chooser asked with a prompt is headed by it; without one by the
// common "Open", never by nothing.
TEST_F(Windows, AFileChooserIsHeadedByItsPrompt) {
    QQuickWindow* window = open_tool_window(QSizeF(720, 520));
    ASSERT_TRUE(window);
    for (const std::string prompt : {"Choose Image", ""}) {
        QObject* chooser =
            pick_file_to_open([](std::optional<std::filesystem::path>) {}, {}, prompt);
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->property("title").toString().toStdString(),
                  prompt.empty() ? "Open" : prompt);
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A save dialog is headed as the others are, in the language: by its prompt,
// else by the common "Save As"; Qt's own dialog shows the heading line.
TEST_F(Windows, ASaveDialogIsHeadedInTheLanguage) {
    QQuickWindow* window = open_tool_window(QSizeF(720, 520));
    ASSERT_TRUE(window);
    for (const char* locale : {"en-CA", "de"}) {
        i18n::select_locale(std::string(locale));
        for (const char* asked : {"Export Playlist", ""}) {
            const std::string prompt = asked;
            SCOPED_TRACE(std::string(locale) + " \"" + prompt + "\"");
            QObject* chooser = pick_file_to_save(
                std::nullopt, "Road Trip.m3u", [](std::optional<std::filesystem::path>) {}, {},
                prompt);
            ASSERT_TRUE(chooser);
            const std::string heading = prompt.empty() ? i18n::tr("file-chooser-save-as") : prompt;
            EXPECT_NE(heading, "file-chooser-save-as");
            EXPECT_EQ(chooser->property("title").toString().toStdString(), heading);
            QObject* own = own_dialog(window, "QQuickFileDialogImpl");
            ASSERT_TRUE(own);
            auto* label = own->findChild<QQuickItem*>(QStringLiteral("dialogTitleBarLabel"));
            ASSERT_TRUE(label);
            EXPECT_TRUE(test::wait_until([&] {
                return label->isVisible() &&
                       label->property("text").toString().toStdString() == heading;
            }));
            QMetaObject::invokeMethod(chooser, "reject");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    i18n::select_locale(std::string("en-CA"));
}

// Qt's own folder dialog, where the platform has none, follows the theme:
// a heading, the path bar in the input colours, and dates in a size that
// reads (three quarters of the window's text, not of a size never set).
TEST_F(Windows, QtsOwnFolderDialogHasAHeadingAndThemedPathBarAndDates) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Amber"});
    ASSERT_FALSE(folder.path.empty());
    const std::filesystem::path& shown = folder.path;
    QQuickWindow* window = open_tool_window(QSizeF(720, 520));
    ASSERT_TRUE(window);
    QObject* chooser = pick_folder([](std::optional<std::filesystem::path>) {});
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFolderDialogImpl");
    ASSERT_TRUE(own);
    own->setProperty("currentFolder", QUrl::fromLocalFile(QString::fromStdString(shown.string())));
    const auto* theme = panel_kit::theme_of(window->contentItem());

    auto* heading = test::find_named(own, "dialogTitleBarLabel");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->property("text").toString(), "Choose a Folder");
    EXPECT_TRUE(heading->isVisible());

    QQuickItem* ground = nullptr;
    QObject* crumbs = nullptr;
    for (QObject* o : own->findChildren<QObject*>())
        if (o->inherits("QQuickFolderBreadcrumbBar")) {
            crumbs = o;
            ground = o->property("background").value<QQuickItem*>();
        }
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->property("color").value<QColor>(), theme->bgInput()) << "no white bar";
    // The separators between the crumbs draw in the bar's button colour.
    auto* palette = crumbs->property("palette").value<QObject*>();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->property("button").value<QColor>(), theme->border());

    auto* list = own->findChild<QQuickItem*>(QStringLiteral("folderDialogListView"));
    ASSERT_TRUE(list);
    QQuickItem* row = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        row = test::find_named(list, "folderDialogDelegate0");
        return row != nullptr;
    }));
    int smallest = 1000;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            smallest =
                std::min(smallest, QFontInfo(item->property("font").value<QFont>()).pixelSize());
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(row);
    EXPECT_GE(smallest, std::lround(theme->fontPx() * 0.75) - 1) << "the date under the name";

    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Qt's own file dialog follows the theme as the folder dialog does: the
// window's text size, so its sizes and dates read, and the picked row's
// name in the bright text on its pale tint rather than in white.
TEST_F(Windows, QtsOwnFileDialogReadsInTheThemesTextAndColours) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({});
    ASSERT_FALSE(folder.path.empty());
    std::ofstream(folder.path / "Mix.m3u8") << "#EXTM3U\n";
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    QObject* chooser =
        pick_file_to_open([](std::optional<std::filesystem::path>) {}, {{"Playlists", {"*.m3u8"}}});
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFileDialogImpl");
    ASSERT_TRUE(own);
    own->setProperty("currentFolder",
                     QUrl::fromLocalFile(QString::fromStdString(folder.path.string())));
    const auto* theme = panel_kit::theme_of(window->contentItem());
    auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
    ASSERT_TRUE(list);
    int smallest = 1000;
    QColor name_colour;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            smallest =
                std::min(smallest, QFontInfo(item->property("font").value<QFont>()).pixelSize());
            if (item->property("text").toString() == "Mix.m3u8")
                name_colour = item->property("color").value<QColor>();
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    // The list shows the folder it opened on first and is made again for the
    // new one: the row wanted is the one that names the file.
    QPointer<QQuickItem> row;
    ASSERT_TRUE(test::wait_until([&] {
        row = test::find_named(list, "fileDialogDelegate0");
        if (!row || !row->isVisible()) return false;
        name_colour = {};
        walk(row);
        return name_colour.isValid();
    }));
    QTest::mouseClick(window, Qt::LeftButton, {},
                      row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    // The list may be made once more as the folder's details come in: the
    // picked row is whichever delegate now stands first.
    ASSERT_TRUE(test::wait_until([&] {
        row = test::find_named(list, "fileDialogDelegate0");
        return row && row->property("highlighted").toBool();
    }));
    smallest = 1000;
    name_colour = {};
    walk(row);
    EXPECT_GE(smallest, std::lround(theme->fontPx() * 0.75) - 1) << "the size and date";
    EXPECT_EQ(name_colour, theme->textBright()) << "the picked row's name";
    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The footer of Qt's own file dialog speaks the program's language, not
// Qt's English ("File name", "Filter").
TEST_F(Windows, QtsOwnFileDialogsLabelsAreInTheLanguage) {
    i18n::select_locale(std::string("de"));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    QObject* chooser =
        pick_file_to_save(std::nullopt, "Mix.m3u8", [](std::optional<std::filesystem::path>) {},
                          {{"Playlists", {"*.m3u8"}}});
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFileDialogImpl");
    ASSERT_TRUE(own);
    QStringList labels;
    for (QObject* o : own->findChildren<QObject*>())
        if (o->inherits("QQuickLabel") && o->property("visible").toBool())
            labels << o->property("text").toString();
    EXPECT_TRUE(labels.contains("Dateiname")) << labels.join(',').toStdString();
    EXPECT_TRUE(labels.contains("Filter")) << labels.join(',').toStdString();
    EXPECT_FALSE(labels.contains("File name")) << labels.join(',').toStdString();
    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    i18n::select_locale(std::string("en-CA"));
}

// The texts of the buttons a dialog shows.
QStringList button_texts(QObject* dialog) {
    QStringList out;
    for (QObject* o : dialog->findChildren<QObject*>())
        if (o->inherits("QQuickAbstractButton") && o->property("visible").toBool())
            out.push_back(o->property("text").toString());
    return out;
}

// A dialog to save says Save, one to open says Open, and both offer the
// types they were given, the first in force.
TEST_F(Windows, FileDialogsSayWhatTheyDoAndOfferTheirTypes) {
    i18n::select_locale(std::string("en-CA"));
    QQuickWindow* window = open_tool_window(QSizeF(720, 520));
    ASSERT_TRUE(window);
    const std::vector<FileFilter> types = {{"Playlists", {"*.m3u", "*.pls"}}, {"All Files", {"*"}}};
    for (const bool saving : {true, false}) {
        std::optional<std::optional<std::filesystem::path>> answer;
        const FileAnswer done = [&](std::optional<std::filesystem::path> p) { answer = p; };
        QObject* chooser = saving ? pick_file_to_save(std::nullopt, "Mix.pls", done, types)
                                  : pick_file_to_open(done, types);
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->property("nameFilters").toStringList(),
                  QStringList({"Playlists (*.m3u *.pls)", "All Files (*)"}));
        QObject* own = own_dialog(window, "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        const QStringList buttons = button_texts(own);
        EXPECT_TRUE(buttons.contains(saving ? "Save" : "Open")) << buttons.join(',').toStdString();
        EXPECT_FALSE(buttons.contains(saving ? "Open" : "Save")) << buttons.join(',').toStdString();
        EXPECT_TRUE(own->property("selectedNameFilter")
                        .value<QObject*>()
                        ->property("name")
                        .toString()
                        .startsWith("Playlists"));
        QMetaObject::invokeMethod(chooser, "reject");
        ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
        EXPECT_FALSE(*answer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The button of the path bar's crumb named `name` in Qt's own dialog (the
// bar's newest: those of the folders shown before wait to be deleted).
QQuickItem* crumb(QObject* own, const QString& name) {
    QQuickItem* found = nullptr;
    for (QObject* bar : own->findChildren<QObject*>()) {
        if (!bar->inherits("QQuickFolderBreadcrumbBar")) continue;
        for (auto* button : bar->findChildren<QQuickItem*>())
            if (button->inherits("QQuickAbstractButton") && button->isVisible() &&
                button->property("text").toString() == name)
                found = button;
    }
    return found;
}

// The save dialog keeps the proposed name, and then the one typed, while
// the user walks the folders by the path bar or by a typed path: the name
// is neither emptied nor replaced by a folder's, and Save answers it in the
// folder reached.
TEST_F(Windows, TheSaveDialogKeepsTheFileNameWhileTheFolderChanges) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Amber", "Brook"});
    ASSERT_FALSE(folder.path.empty());
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::optional<std::optional<std::filesystem::path>> answer;
    const QString proposed = QStringLiteral("Road Trip, vol. 1.m3u8");
    QObject* chooser = pick_file_to_save(
        folder.path, proposed.toStdString(),
        [&](std::optional<std::filesystem::path> p) { answer = p; }, {{"Playlists", {"*.m3u8"}}});
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFileDialogImpl");
    ASSERT_TRUE(own);
    auto* field = own->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
    ASSERT_TRUE(field);
    auto name_shown = [&] { return field->property("text").toString().toStdString(); };
    ASSERT_EQ(name_shown(), proposed.toStdString());
    auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
    ASSERT_TRUE(list);
    const std::filesystem::path up = folder.path.parent_path();
    auto press_crumb = [&](const QString& name, const std::filesystem::path& reached) {
        QQuickItem* button = crumb(own, name);
        ASSERT_TRUE(button) << name.toStdString();
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        // Listed and its entry marked (the root lists late, and the dialog
        // marks its first entry, a folder, only then).
        ASSERT_TRUE(test::wait_until([&] {
            return own->property("currentFolder").toUrl().toLocalFile().toStdString() ==
                       reached.string() &&
                   list->property("count").toInt() > 0 &&
                   list->property("currentIndex").toInt() >= 0;
        }));
        QCoreApplication::processEvents();
    };
    press_crumb(QString::fromStdString(up.filename().string()), up);
    EXPECT_TRUE(test::wait_until([&] { return name_shown() == proposed.toStdString(); }))
        << "one press on a crumb: " << name_shown();
    press_crumb(QStringLiteral("/"), "/");
    EXPECT_TRUE(test::wait_until([&] { return name_shown() == proposed.toStdString(); }))
        << "a second one: " << name_shown();

    // A name typed in stays too. The keys go to the field itself: Qt's
    // dialog hands the focus to a row of its list at times of its own once
    // a folder has listed, which a person sees and a test cannot wait for.
    auto key_into = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
    };
    field->forceActiveFocus();
    key_into(Qt::Key_A, Qt::ControlModifier, {});
    for (const QChar c : QStringLiteral("Mine.m3u8"))
        key_into(c.toUpper().unicode(), {}, c);  // Qt key codes are the upper-case characters
    ASSERT_EQ(name_shown(), "Mine.m3u8");
    const std::filesystem::path amber = folder.path / "Amber";
    own->setProperty("currentFolder",
                     QUrl::fromLocalFile(QString::fromStdString(amber.string())));  // typed path
    ASSERT_TRUE(test::wait_until([&] { return list->property("count").toInt() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(name_shown(), "Mine.m3u8");
    QMetaObject::invokeMethod(chooser, "accept");
    ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::optional<std::filesystem::path>(amber / "Mine.m3u8"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In German a dialog asked for any file offers every file in German, not
// Qt's "All Files".
TEST_F(Windows, QtsOwnFileDialogOffersEveryFileInTheLanguage) {
    i18n::select_locale(std::string("de"));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    QObject* chooser = pick_file_to_open([](std::optional<std::filesystem::path>) {});
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->property("nameFilters").toStringList(), QStringList({"Alle Dateien (*)"}));
    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    i18n::select_locale(std::string("en-CA"));
}

// A file of `bytes` bytes (a sparse one) last changed at `changed`, local time.
void make_file(const std::filesystem::path& path, std::uintmax_t bytes, const QDateTime& changed) {
    std::ofstream(path) << "";
    std::filesystem::resize_file(path, bytes);
    set_changed(path, changed);
}

// The rows the list shows now, by the file they stand for (rows waiting to
// go, or pooled, are not shown).
std::map<QString, QQuickItem*> shown_rows(QQuickItem* list) {
    std::map<QString, QQuickItem*> out;
    auto* content = list->property("contentItem").value<QQuickItem*>();
    if (!content) return out;
    for (QQuickItem* row : content->childItems())
        if (row->inherits("QQuickFileDialogDelegate") && row->isVisible())
            out[row->property("fileName").toString()] = row;
    return out;
}

QString text_in(QQuickItem* row, const char* name) {
    QQuickItem* text = test::find_named(row, name);
    return text ? text->property("text").toString() : QStringLiteral("<none>");
}

// The size and date a row should show.
struct RowWant {
    QString name, size, date;
};

// Empty when every wanted row is shown with its size and date, else what differs.
std::string rows_differ(QQuickItem* list, const std::vector<RowWant>& want) {
    const auto rows = shown_rows(list);
    std::string out;
    for (const RowWant& w : want) {
        const auto it = rows.find(w.name);
        if (it == rows.end()) {
            out += w.name.toStdString() + ": not shown; ";
            continue;
        }
        const QString size = text_in(it->second, "file-row-size");
        const QString date = text_in(it->second, "file-row-date");
        if (size != w.size || date != w.date)
            out += w.name.toStdString() + ": \"" + size.toStdString() + "\" \"" +
                   date.toStdString() + "\"; ";
    }
    return out;
}

// The rows of Qt's own file dialog give each file's size and date as the
// program writes them in the language: on the first listing, after leaving
// the folder and coming back (rows made again for other entries), and in
// rows made only as the list scrolls to them.
TEST_F(Windows, QtsOwnFileDialogRowsShowEachFilesSizeAndDateInTheLanguage) {
    const TempFolder folder({"Cedar"});
    ASSERT_FALSE(folder.path.empty());
    const QDateTime alpha_at(QDate(2027, 1, 3), QTime(9, 19, 5));
    const QDateTime beta_at(QDate(2026, 11, 28), QTime(18, 58));
    const QDateTime zed_at(QDate(2025, 6, 15), QTime(12, 0));
    make_file(folder.path / "Alpha.flac", 4096, alpha_at);
    make_file(folder.path / "Beta.jpg", 1'536'000, beta_at);
    for (int i = 0; i < 30; ++i)
        make_file(
            folder.path / QStringLiteral("Zed-%1.txt").arg(i, 2, 10, QChar(u'0')).toStdString(),
            100, zed_at);
    set_changed(folder.path / "Cedar", beta_at);
    const QUrl shown = QUrl::fromLocalFile(QString::fromStdString(folder.path.string()));
    struct Case {
        const char* locale;
        const char* beta_size;
        const char* alpha_date;
    };
    for (const Case& c : {Case{"en-CA", "1.5 MB", "Jan 3, 2027, 9:19\u202Fa.m."},
                          Case{"de", "1,5 MB", "03.01.2027, 09:19"}}) {
        i18n::select_locale(std::string(c.locale));
        panel_kit::I18n::follow_language();
        const auto date = [](const QDateTime& at) {
            return QString::fromStdString(i18n::format_date_time(
                at.date().year(), std::uint8_t(at.date().month()), std::uint8_t(at.date().day()),
                std::uint8_t(at.time().hour()), std::uint8_t(at.time().minute())));
        };
        ASSERT_EQ(date(alpha_at), QString::fromUtf8(c.alpha_date)) << "the language's date form";
        const std::vector<RowWant> first = {{"Alpha.flac", "4 KB", date(alpha_at)},
                                            {"Beta.jpg", c.beta_size, date(beta_at)},
                                            {"Cedar", "", date(beta_at)},
                                            {"Zed-00.txt", "100 B", date(zed_at)}};
        QQuickWindow* window = open_tool_window(QSizeF(900, 640));
        ASSERT_TRUE(window);
        QObject* chooser = pick_file_to_open([](std::optional<std::filesystem::path>) {});
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(window, "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        own->setProperty("currentFolder", shown);
        std::string differ;
        EXPECT_TRUE(test::wait_until([&] { return (differ = rows_differ(list, first)).empty(); }))
            << c.locale << ", first listing: " << differ;

        own->setProperty(
            "currentFolder",
            QUrl::fromLocalFile(QString::fromStdString((folder.path / "Cedar").string())));
        ASSERT_TRUE(test::wait_until([&] { return list->property("count").toInt() == 0; }));
        own->setProperty("currentFolder", shown);
        EXPECT_TRUE(test::wait_until([&] { return (differ = rows_differ(list, first)).empty(); }))
            << c.locale << ", back in the folder: " << differ;

        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        EXPECT_TRUE(test::wait_until([&] {
            return (differ = rows_differ(list, {{"Zed-29.txt", "100 B", date(zed_at)}})).empty();
        })) << c.locale
            << ", scrolled to: " << differ;
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window;
    }
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// A folder and a file whose names hold markup are drawn as they are spelt, in the path bar's
// crumb of the folder shown as in the list's row; a crumb of the style, given an image in a
// name, brought the program down.
TEST_F(Windows, QtsOwnFileDialogDrawsNamesHoldingMarkupAsSpelt) {
    // A name holds no slash: its tags are left open and its image has a relative address.
    const char* awkward = R"(<b>Probe &amp; <img src="x.png">)";
    const TempFolder folder({awkward});
    ASSERT_FALSE(folder.path.empty());
    make_file(folder.path / awkward / "<i>Song &amp;.flac", 100,
              QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    QObject* chooser = pick_file_to_open([](std::optional<std::filesystem::path>) {});
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFileDialogImpl");
    ASSERT_TRUE(own);
    auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
    ASSERT_TRUE(list);
    own->setProperty("currentFolder",
                     QUrl::fromLocalFile(QString::fromStdString((folder.path / awkward).string())));
    QQuickItem* row_name = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        auto* row = test::find_named(list, "fileDialogDelegate0");
        row_name = row ? test::find_named(row, "file-row-name") : nullptr;
        return row_name && row_name->property("text").toString() == "<i>Song &amp;.flac";
    }));
    // The crumb of the folder shown is the last of the bar's.
    QQuickItem* crumb_text = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        crumb_text = nullptr;
        for (auto* t : own->findChildren<QQuickItem*>(QStringLiteral("folder-crumb-text")))
            if (t->property("text").toString() == QString::fromUtf8(awkward)) crumb_text = t;
        return crumb_text != nullptr;
    })) << "no crumb of the program's own names the folder";
    test::grab_window(window);
    EXPECT_EQ(test::drawn_as_written_fault(crumb_text, QString::fromUtf8(awkward)), "");
    EXPECT_EQ(test::drawn_as_written_fault(row_name, "<i>Song &amp;.flac"), "");
    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window;
}

// A row's name, size and date in the window's text size, each inside the
// row and drawn within its own place, whatever the dialog's width: the long
// name is cut short with an ellipsis rather than drawn under the size.
TEST_F(Windows, QtsOwnFileDialogRowsKeepTheirTextsApartAtAnyWidth) {
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    const TempFolder folder({"Cedar"});
    ASSERT_FALSE(folder.path.empty());
    make_file(folder.path /
                  "Ein langer Name einer Datei, für den ein schmaler Dialog keinen Platz hat.flac",
              1'536'000, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    QObject* chooser = pick_file_to_open([](std::optional<std::filesystem::path>) {});
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFileDialogImpl");
    ASSERT_TRUE(own);
    auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
    ASSERT_TRUE(list);
    own->setProperty("currentFolder",
                     QUrl::fromLocalFile(QString::fromStdString(folder.path.string())));
    const int px = std::lround(panel_kit::theme_of(window->contentItem())->fontPx());
    for (const double width : {760.0, 460.0, 300.0}) {
        own->setProperty("width", width);
        std::map<QString, QQuickItem*> rows;
        ASSERT_TRUE(test::wait_until([&] {
            rows = shown_rows(list);
            return rows.size() == 2 && std::all_of(rows.begin(), rows.end(), [&](const auto& r) {
                       return std::abs(r.second->width() - list->width()) < 3;
                   });
        })) << width;
        test::grab_window(window);
        for (const auto& [file, row] : rows) {
            std::vector<QRectF> places;
            for (const char* name : {"file-row-name", "file-row-size", "file-row-date"}) {
                QQuickItem* text = test::find_named(row, name);
                ASSERT_TRUE(text) << name;
                if (!text->isVisible() || text->property("text").toString().isEmpty()) continue;
                const QRectF place =
                    text->mapRectToItem(row, QRectF(0, 0, text->width(), text->height()));
                EXPECT_GE(place.left(), 0) << width << " " << name;
                EXPECT_LE(place.right(), row->width() + 0.5) << width << " " << name;
                EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5)
                    << width << " " << name << " drawn past its place";
                EXPECT_EQ(QFontInfo(text->property("font").value<QFont>()).pixelSize(), px) << name;
                for (const QRectF& other : places)
                    EXPECT_FALSE(place.intersects(other)) << width << " " << name << " on another";
                places.push_back(place);
            }
            EXPECT_EQ(places.size(), file == "Cedar" ? 2u : 3u)
                << width << " " << file.toStdString();
            if (file != "Cedar") {
                EXPECT_TRUE(test::find_named(row, "file-row-name")->property("truncated").toBool())
                    << width << ": the long name ends with an ellipsis";
            }
        }
    }
    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// `top` drawn over `under`.
QColor composed(const QColor& top, const QColor& under) {
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)),
                            float(top.greenF() * a + under.greenF() * (1 - a)),
                            float(top.blueF() * a + under.blueF() * (1 - a)));
}

// The picked row and the others read (4.5:1 at least) in the light theme and
// in the dark one: every text against the ground it is drawn on.
TEST_F(Windows, QtsOwnFileDialogRowsReadInLightAndDarkThemes) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({});
    ASSERT_FALSE(folder.path.empty());
    make_file(folder.path / "Mix.m3u8", 2048, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    make_file(folder.path / "Other.m3u8", 2048, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    const bool was_light = panel_kit::theme_of(window->contentItem())->light();
    for (const bool light : {true, false}) {
        design::set_theme_light(light, design::Clock::now());
        ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }));
        QObject* chooser = pick_file_to_open([](std::optional<std::filesystem::path>) {});
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(window, "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        own->setProperty("currentFolder",
                         QUrl::fromLocalFile(QString::fromStdString(folder.path.string())));
        std::map<QString, QQuickItem*> rows;
        ASSERT_TRUE(test::wait_until([&] { return (rows = shown_rows(list)).size() == 2; }));
        QQuickItem* mix = rows["Mix.m3u8"];
        QTest::mouseClick(window, Qt::LeftButton, {},
                          mix->mapToScene(QPointF(mix->width() / 2, mix->height() / 2)).toPoint());
        ASSERT_TRUE(test::wait_until([&] {
            rows = shown_rows(list);
            return rows.count("Mix.m3u8") && rows["Mix.m3u8"]->property("highlighted").toBool();
        }));
        test::grab_window(window);
        const QColor dialog_ground =
            own->property("background").value<QQuickItem*>()->property("color").value<QColor>();
        for (const auto& [file, row] : rows) {
            auto* ground = row->property("background").value<QQuickItem*>();
            const QColor under =
                ground && ground->isVisible()
                    ? composed(ground->property("color").value<QColor>(), dialog_ground)
                    : dialog_ground;
            for (const char* name : {"file-row-name", "file-row-size", "file-row-date"}) {
                QQuickItem* text = test::find_named(row, name);
                ASSERT_TRUE(text) << name;
                const QColor ink = text->property("color").value<QColor>();
                EXPECT_GE(design::testing::contrast(panel_kit::from_qcolor(ink),
                                                    panel_kit::from_qcolor(under)),
                          4.5)
                    << (light ? "light " : "dark ") << file.toStdString() << " " << name << " "
                    << ink.name().toStdString() << " on " << under.name().toStdString();
            }
        }
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    design::set_theme_light(was_light, design::Clock::now());
    ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }));
}

// The foot of Qt's own dialogs in German, in a window as narrow as the
// cover editor's: each button holds its word with room on both sides and
// keeps the file dialog's margin from the dialog's edge, and the box of types
// ends a list of patterns too long for it with an ellipsis and lists the
// types in the dialog's type.
TEST_F(Windows, QtsOwnDialogsFeetKeepTheirWordsWhole) {
    i18n::select_locale(std::string("de"));
    QQuickWindow* window = open_tool_window(QSizeF(560, 680));
    ASSERT_TRUE(window);
    for (const bool folders : {true, false}) {
        QObject* chooser = folders ? pick_folder([](std::optional<std::filesystem::path>) {})
                                   : pick_file_to_open([](std::optional<std::filesystem::path>) {},
                                                       image_file_types(), "Bild wählen");
        ASSERT_TRUE(chooser);
        QObject* own =
            own_dialog(window, folders ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        test::grab_window(window);
        auto* ground = own->property("background").value<QQuickItem*>();
        ASSERT_TRUE(ground);
        const QRectF dialog =
            ground->mapRectToScene(QRectF(0, 0, ground->width(), ground->height()));
        auto* foot = own->property("footer").value<QQuickItem*>();
        ASSERT_TRUE(foot);
        int buttons = 0;
        for (auto* button : foot->findChildren<QQuickItem*>()) {
            if (!button->inherits("QQuickAbstractButton") || !button->isVisible()) continue;
            ++buttons;
            const QString word = button->property("text").toString();
            auto* label = button->property("contentItem").value<QQuickItem*>();
            ASSERT_TRUE(label);
            EXPECT_LE(label->implicitWidth(), button->property("availableWidth").toReal() + 0.5)
                << word.toStdString();
            EXPECT_GE(button->property("leftPadding").toReal(), 8) << word.toStdString();
            EXPECT_GE(button->property("rightPadding").toReal(), 8) << word.toStdString();
            const QRectF place =
                button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_LE(place.right(), dialog.right() - 12) << word.toStdString() << " at the edge";
        }
        EXPECT_EQ(buttons, 2);
        if (!folders) {
            QQuickItem* box = nullptr;
            for (QObject* o : own->findChildren<QObject*>())
                if (o->inherits("QQuickComboBox")) box = qobject_cast<QQuickItem*>(o);
            ASSERT_TRUE(box);
            EXPECT_TRUE(box->property("displayText").toString().startsWith("Bilder (*.jpg"));
            auto* shown = box->property("contentItem").value<QQuickItem*>();
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->property("truncated").toBool()) << "cut short with an ellipsis";
            EXPECT_LE(shown->property("contentWidth").toReal(), shown->width() + 0.5);
            EXPECT_LE(shown->x() + shown->width(), box->width() + 0.5);
            auto* list = box->property("popup").value<QObject*>();
            ASSERT_TRUE(list);
            EXPECT_EQ(QFontInfo(list->property("font").value<QFont>()).pixelSize(),
                      std::lround(panel_kit::theme_of(window->contentItem())->fontPx()))
                << "the list of types in the dialog's type";
        }
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    i18n::select_locale(std::string("en-CA"));
}

// Types the letters as key events whose own times are `gap_ms` apart, the
// program stalling `stall_ms` after the first: what a pause is is read from
// the keys' times, not from when they are handled.
void type_at(QQuickWindow* window, const std::string& letters, int gap_ms, int stall_ms) {
    static quint64 at = 1'000'000;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QString text(QChar(letters[i]));
        const int key = Qt::Key_A + (letters[i] - 'a');
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            event.setTimestamp(at);
            QCoreApplication::sendEvent(window, &event);
        }
        at += quint64(gap_ms);
        if (i == 0 && stall_ms > 0) QTest::qSleep(stall_ms);
    }
    at += 5000;  // the next call's letters start a new name
}

// Letters typed on the list of either dialog mark the first entry whose name
// they start, which Enter then takes: the file dialog answers that file, the
// folder dialog opens that folder.
TEST_F(Windows, TypingTheStartOfANameMarksItsRowForEnter) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Amber", "Brine", "Brook"});
    ASSERT_FALSE(folder.path.empty());
    for (const char* file : {"Bright.txt", "Brisk.txt", "Cedar.txt"})
        make_file(folder.path / file, 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const bool folders : {false, true}) {
        std::optional<std::optional<std::filesystem::path>> answer;
        const FileAnswer done = [&](std::optional<std::filesystem::path> p) { answer = p; };
        QObject* chooser = folders ? pick_folder(done) : pick_file_to_open(done);
        ASSERT_TRUE(chooser);
        QObject* own =
            own_dialog(window, folders ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(folders ? QStringLiteral("folderDialogListView")
                                                         : QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        own->setProperty("currentFolder",
                         QUrl::fromLocalFile(QString::fromStdString(folder.path.string())));
        const int count = folders ? 3 : 6;
        std::map<QString, QQuickItem*> rows;
        ASSERT_TRUE(test::wait_until([&] {
            return list->property("count").toInt() == count &&
                   int((rows = shown_rows(list)).size()) == count;
        }));
        // The user's click on the first row puts the keys on the list, once
        // the dialog has been laid out and drawn with its rows (its path bar
        // is filled as the folder is entered).
        // Under load the rows can still move once drawn (the path bar and
        // header settle): the click goes where the row stands once nothing
        // waits to be laid out.
        // The dialog takes a click once it has opened (its enter transition
        // run), not while it is still coming in.
        ASSERT_TRUE(test::wait_until([&] { return own->property("opened").toBool(); }));
        test::grab_window(window);
        ASSERT_TRUE(QQuickTest::qWaitForPolish(window));
        rows = shown_rows(list);
        QQuickItem* amber = rows["Amber"];
        ASSERT_TRUE(amber);
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            amber->mapToScene(QPointF(amber->width() / 2, amber->height() / 2)).toPoint());
        ASSERT_TRUE(test::wait_until([&] { return amber->property("highlighted").toBool(); }))
            << list->property("currentIndex").toInt();
        // Amber, Bright.txt, Brine, Brisk.txt, ... or the folders alone: the
        // first letter marks another row than the whole name does, so each
        // letter after it must reach the search too.
        // Typed in one go (the keys' times 20 ms apart); in the files' round
        // the program is busy for over a second after the first letter, and
        // the letters still make one name, while a "c" typed long before
        // them, though handled a moment before, is a name of its own.
        if (!folders) type_at(window, "c", 20, 0);
        type_at(window, folders ? "bro" : "bris", 20, folders ? 0 : 1100);
        const QString wanted = folders ? "Brook" : "Brisk.txt";
        EXPECT_TRUE(test::wait_until([&] {
            auto* current = list->property("currentItem").value<QQuickItem*>();
            return current && current->property("fileName").toString() == wanted &&
                   current->property("highlighted").toBool() && current->hasActiveFocus();
        })) << (folders ? "folders: " : "files: ")
            << list->property("currentIndex").toInt();
        QTest::keyClick(window, Qt::Key_Return);
        const std::filesystem::path taken = folder.path / wanted.toStdString();
        if (folders) {
            EXPECT_TRUE(test::wait_until([&] {
                return own->property("currentFolder").toUrl().toLocalFile().toStdString() ==
                       taken.string();
            })) << own->property("currentFolder").toUrl().toLocalFile().toStdString();
            QMetaObject::invokeMethod(chooser, "reject");
        } else {
            EXPECT_TRUE(test::wait_until([&] { return answer.has_value(); }));
            if (answer) {
                EXPECT_EQ(*answer, std::optional<std::filesystem::path>(taken));
            } else {
                QMetaObject::invokeMethod(chooser, "reject");
            }
        }
        // The next round's dialog opens once this one has gone: while its
        // closing runs it still lies over the window.
        const QPointer<QObject> closing(own);
        EXPECT_TRUE(
            test::wait_until([&] { return !closing || !closing->property("visible").toBool(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A dialog's buttons run on Enter as on Space, as the program's own buttons
// do: Tab to Open (its ring shows) and Enter answers; Enter on Cancel
// cancels, on the up button goes up, on the box of types opens its list, as
// the program's selects do. A modified Enter presses nothing.
TEST_F(Windows, EnterPressesTheDialogsFocusedButton) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Amber", "Brook"});
    ASSERT_FALSE(folder.path.empty());
    make_file(folder.path / "Cedar.txt", 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    enum Kind { folder_kind, open_kind, save_kind };
    enum Pressed { accept, reject, up, types };
    struct Case {
        Kind kind;
        Pressed button;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // none: no answer; an empty path: answered with none
        std::optional<std::filesystem::path> answer;
    };
    const std::filesystem::path none_answered;
    for (const Case& c : {
             Case{folder_kind, accept, Qt::Key_Return, {}, folder.path},
             Case{open_kind, accept, Qt::Key_Return, {}, folder.path / "Cedar.txt"},
             Case{save_kind, accept, Qt::Key_Enter, Qt::KeypadModifier, folder.path / "Mix.m3u"},
             Case{open_kind, reject, Qt::Key_Return, {}, none_answered},
             Case{folder_kind, up, Qt::Key_Return, {}, std::nullopt},
             Case{open_kind, types, Qt::Key_Return, {}, std::nullopt},
             Case{folder_kind, accept, Qt::Key_Return, Qt::ShiftModifier, std::nullopt},
         }) {
        SCOPED_TRACE(::testing::Message() << int(c.kind) << " button " << int(c.button));
        std::optional<std::optional<std::filesystem::path>> answer;
        const FileAnswer done = [&](std::optional<std::filesystem::path> p) { answer = p; };
        QObject* chooser = c.kind == folder_kind ? pick_folder(done)
                           : c.kind == open_kind ? pick_file_to_open(done, {}, {}, folder.path)
                                                 : pick_file_to_save(folder.path, "Mix.m3u", done);
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(
            window, c.kind == folder_kind ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        const QString shown = QString::fromStdString(folder.path.string());
        own->setProperty("currentFolder", QUrl::fromLocalFile(shown));
        auto* list = own->findChild<QQuickItem*>(c.kind == folder_kind
                                                     ? QStringLiteral("folderDialogListView")
                                                     : QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        ASSERT_TRUE(test::wait_until([&] {
            QCoreApplication::processEvents();
            return list->property("count").toInt() == (c.kind == folder_kind ? 2 : 3);
        }));
        if (c.kind == open_kind) {
            // The file the user marks by its first letter.
            type_at(window, "c", 20, 0);
            ASSERT_TRUE(test::wait_until([&] {
                auto* row = list->property("currentItem").value<QQuickItem*>();
                return row && row->property("fileName").toString() == "Cedar.txt";
            }));
        }
        QQuickItem* button = nullptr;
        if (c.button == up || c.button == types) {
            for (QObject* o : own->findChildren<QObject*>()) {
                if (c.button == up && o->inherits("QQuickFolderBreadcrumbBar"))
                    button = o->property("upButton").value<QQuickItem*>();
                if (c.button == types && o->inherits("QQuickComboBox"))
                    button = qobject_cast<QQuickItem*>(o);
            }
        } else if (auto* foot = own->property("footer").value<QQuickItem*>()) {
            const QString word = c.button == reject    ? "Cancel"
                                 : c.kind == save_kind ? "Save"
                                                       : "Open";
            for (auto* b : foot->findChildren<QQuickItem*>())
                if (b->inherits("QQuickAbstractButton") && b->property("text").toString() == word)
                    button = b;
        }
        ASSERT_TRUE(button);
        button->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(window->activeFocusItem(), button);
        QTest::keyClick(window, c.key, c.mods);
        QCoreApplication::processEvents();
        if (c.answer && !c.answer->empty()) {
            ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
            EXPECT_EQ(*answer, c.answer);
        } else if (c.answer) {
            ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
            EXPECT_EQ(*answer, std::nullopt) << "cancelled";
        } else {
            EXPECT_FALSE(answer.has_value());
            EXPECT_TRUE(chooser->property("visible").toBool());
            const QString now = own->property("currentFolder").toUrl().toLocalFile();
            if (c.button == up)
                EXPECT_EQ(now.toStdString(), folder.path.parent_path().string()) << "gone up";
            else
                EXPECT_EQ(now, shown);
            const auto* list = button->property("popup").value<QObject*>();
            if (c.button == types) {
                ASSERT_TRUE(list);
                EXPECT_TRUE(test::wait_until([&] { return list->property("visible").toBool(); }))
                    << "the list of types opened";
                QTest::keyClick(window, Qt::Key_Escape);
            }
            QMetaObject::invokeMethod(chooser, "reject");
        }
        const QPointer<QObject> closing(own);
        EXPECT_TRUE(
            test::wait_until([&] { return !closing || !closing->property("visible").toBool(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The folder a dialog shows is read again whenever something in it changes
// (a log being written, a file made or removed). Each time, the list keeps
// the row the user marked, where it stood on screen, and the keys: a click,
// then letters typed, then Enter work on a busy folder as on a quiet one.
TEST_F(Windows, AFolderReadAgainKeepsTheMarkedRowItsPlaceAndTheKeys) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Brine", "Brook"});
    ASSERT_FALSE(folder.path.empty());
    for (int i = 0; i < 60; ++i) {
        const std::string n = QString::number(i).rightJustified(2, u'0').toStdString();
        std::filesystem::create_directories(folder.path / ("Folder-" + n));
        make_file(folder.path / ("Mix-" + n + ".m3u"), 10,
                  QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    }
    make_file(folder.path / "Brisk.txt", 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A new entry that sorts before every other, so it lands above the rows shown.
    const std::filesystem::path arrival = folder.path / "0-arrived";
    for (const bool folders : {false, true}) {
        SCOPED_TRACE(folders ? "folder dialog" : "file dialog");
        std::optional<std::optional<std::filesystem::path>> answer;
        const FileAnswer done = [&](std::optional<std::filesystem::path> p) { answer = p; };
        QObject* chooser = folders ? pick_folder(done) : pick_file_to_open(done);
        ASSERT_TRUE(chooser);
        QObject* own =
            own_dialog(window, folders ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(folders ? QStringLiteral("folderDialogListView")
                                                         : QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        own->setProperty("currentFolder",
                         QUrl::fromLocalFile(QString::fromStdString(folder.path.string())));
        const int count = folders ? 62 : 123;
        ASSERT_TRUE(test::wait_until([&] { return list->property("count").toInt() == count; }));
        // The row of `name` in the list's model, -1 when none.
        const auto row_of = [&](const QString& name) {
            auto* model = list->property("model").value<QAbstractItemModel*>();
            const int role = model ? model->roleNames().key("fileName", -1) : -1;
            for (int r = 0; model && role >= 0 && r < model->rowCount(); ++r)
                if (model->data(model->index(r, 0), role).toString() == name) return r;
            return -1;
        };
        // Something changes in the folder; the list has read it again once
        // it holds `rows` entries.
        const auto changes = [&](bool made, int rows) {
            if (made)
                std::filesystem::create_directories(arrival);
            else
                std::filesystem::remove(arrival);
            return test::wait_until([&] { return list->property("count").toInt() == rows; });
        };
        const auto current = [&]() -> QQuickItem* {
            return list->property("currentItem").value<QQuickItem*>();
        };
        QMetaObject::invokeMethod(list, "positionViewAtIndex",
                                  Q_ARG(int, row_of(QStringLiteral("Folder-30"))),
                                  Q_ARG(int, 1 /* ListView.Beginning */));
        std::map<QString, QQuickItem*> rows;
        ASSERT_TRUE(test::wait_until(
            [&] { return (rows = shown_rows(list)).count(QStringLiteral("Folder-33")) == 1; }));
        QQuickItem* clicked = rows[QStringLiteral("Folder-33")];
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            clicked->mapToScene(QPointF(clicked->width() / 2, clicked->height() / 2)).toPoint());
        ASSERT_TRUE(test::wait_until([&] { return clicked->property("highlighted").toBool(); }));
        const qreal place = clicked->mapToScene(QPointF(0, 0)).y();

        ASSERT_TRUE(changes(true, count + 1));
        test::grab_window(window);
        QQuickItem* marked = current();
        ASSERT_TRUE(marked);
        EXPECT_EQ(marked->property("fileName").toString().toStdString(), "Folder-33")
            << "marked after the folder was read again";
        EXPECT_TRUE(marked->property("highlighted").toBool());
        EXPECT_TRUE(marked->hasActiveFocus()) << "the marked row keeps the keys";
        EXPECT_NEAR(marked->mapToScene(QPointF(0, 0)).y(), place, 0.5)
            << "the row stays where it was on screen";

        // Letters typed now go on to mark the row they start, and Enter
        // takes that row even after another change in the folder.
        for (const char c : std::string(folders ? "bro" : "bris")) QTest::keyClick(window, c);
        const QString wanted = folders ? "Brook" : "Brisk.txt";
        EXPECT_TRUE(test::wait_until([&] {
            QQuickItem* row = current();
            return row && row->property("fileName").toString() == wanted && row->hasActiveFocus();
        })) << list->property("currentIndex").toInt();
        ASSERT_TRUE(changes(false, count));
        marked = current();
        ASSERT_TRUE(marked);
        EXPECT_EQ(marked->property("fileName").toString().toStdString(), wanted.toStdString());
        EXPECT_TRUE(marked->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        const std::filesystem::path taken = folder.path / wanted.toStdString();
        if (folders) {
            EXPECT_TRUE(test::wait_until([&] {
                return own->property("currentFolder").toUrl().toLocalFile().toStdString() ==
                       taken.string();
            })) << own->property("currentFolder").toUrl().toLocalFile().toStdString();
            QMetaObject::invokeMethod(chooser, "reject");
        } else {
            EXPECT_TRUE(test::wait_until([&] { return answer.has_value(); }));
            if (answer)
                EXPECT_EQ(*answer, std::optional<std::filesystem::path>(taken));
            else
                QMetaObject::invokeMethod(chooser, "reject");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Going up a folder marks the folder the user came from, whatever the list
// holds around it (folders and files mixed in name order, some files left
// out by the type), so Enter opens that folder again and not another row.
TEST_F(Windows, GoingUpMarksTheFolderTheUserCameFrom) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Mid", "Zeta"});
    ASSERT_FALSE(folder.path.empty());
    for (const char* file : {"Alpha.jpg", "Beta.txt", "Gamma.png", "Kappa.txt", "Omega.jpg"})
        make_file(folder.path / file, 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    QObject* chooser =
        pick_file_to_open([](std::optional<std::filesystem::path>) {}, image_file_types());
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFileDialogImpl");
    ASSERT_TRUE(own);
    auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
    ASSERT_TRUE(list);
    for (const char* from : {"Zeta", "Mid"}) {
        SCOPED_TRACE(from);
        own->setProperty(
            "currentFolder",
            QUrl::fromLocalFile(QString::fromStdString((folder.path / from).string())));
        ASSERT_TRUE(test::wait_until([&] { return list->property("count").toInt() == 0; }));
        // The path bar's up button, as the user goes up.
        QQuickItem* up = nullptr;
        for (QObject* o : own->findChildren<QObject*>())
            if (o->inherits("QQuickFolderBreadcrumbBar"))
                up = o->property("upButton").value<QQuickItem*>();
        ASSERT_TRUE(up);
        test::grab_window(window);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          up->mapToScene(QPointF(up->width() / 2, up->height() / 2)).toPoint());
        // Mid, Zeta and the three images.
        ASSERT_TRUE(test::wait_until([&] { return list->property("count").toInt() == 5; }));
        EXPECT_TRUE(test::wait_until([&] {
            auto* current = list->property("currentItem").value<QQuickItem*>();
            return current && current->property("fileName").toString() == from;
        })) << "marked: "
            << (list->property("currentItem").value<QQuickItem*>() ? list->property("currentItem")
                                                                         .value<QQuickItem*>()
                                                                         ->property("fileName")
                                                                         .toString()
                                                                         .toStdString()
                                                                   : std::string("nothing"));
        EXPECT_EQ(own->property("selectedFile").toUrl().toLocalFile().toStdString(),
                  (folder.path / from).string());
    }
    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Wherever a folder is entered from (a crumb of the path bar, a path typed
// into the path bar after Ctrl+L or into the folder dialog's field, a row
// clicked, or the crumb of the folder shown clicked), the keys go to the
// list in every kind of dialog: letters typed at once mark the row they
// start and Enter opens the row marked; Enter alone after a crumb opens the
// folder the user came from.
TEST_F(Windows, TheKeysGoToTheListAfterEachWayOfChangingFolder) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Amber", "Brine", "Brook", "Cedar"});
    ASSERT_FALSE(folder.path.empty());
    // A one-key binding of the window, as the program has for "b" and others:
    // it must not take the letters typed on the list.
    int bound_runs = 0;
    panel_kit::register_action({"test::OneKey", ""});
    panel_kit::set_action_handler("test::OneKey", [&] { ++bound_runs; });
    auto& dispatcher = panel_kit::KeyDispatcher::instance();
    dispatcher.replace_bindings(
        {{"b", "test::OneKey", std::string("!SearchInput && !TypeAhead && !FocusedControl")}});
    struct Unbind {
        ~Unbind() { panel_kit::KeyDispatcher::instance().replace_bindings({}); }
    } unbind;
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString top = QString::fromStdString(folder.path.string());
    enum Kind { folder_kind, open_kind, save_kind };
    // shown_crumb_way: the crumb of the folder shown, which changes nothing.
    enum Way { crumb_way, path_bar_way, folder_field_way, row_way, shown_crumb_way };
    const struct {
        Kind kind;
        Way way;
        const char* typed;   // letters typed before Enter
        const char* opened;  // the subfolder Enter opens
        bool at_once;        // typed before the folder has listed
    } cases[] = {
        {folder_kind, crumb_way, "bro", "Brook"},
        {open_kind, crumb_way, "bro", "Brook"},
        {save_kind, crumb_way, "bro", "Brook"},
        {open_kind, crumb_way, "", "Amber"},
        {save_kind, crumb_way, "", "Amber"},
        {folder_kind, path_bar_way, "bro", "Brook"},
        {open_kind, path_bar_way, "bro", "Brook"},
        {save_kind, path_bar_way, "bro", "Brook"},
        {folder_kind, folder_field_way, "bri", "Brine"},
        {folder_kind, row_way, "bro", "Brook"},
        {open_kind, row_way, "bro", "Brook"},
        {save_kind, row_way, "bro", "Brook"},
        {folder_kind, shown_crumb_way, "bro", "Brook"},
        {open_kind, shown_crumb_way, "bro", "Brook"},
        {save_kind, shown_crumb_way, "bro", "Brook"},
        {folder_kind, crumb_way, "bro", "Brook", true},
        {open_kind, crumb_way, "bro", "Brook", true},
        {save_kind, crumb_way, "bro", "Brook", true},
    };
    const auto none = [](std::optional<std::filesystem::path>) {};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", way " << c.way << ", typed \""
                                          << c.typed << "\"" << (c.at_once ? " at once" : ""));
        QObject* chooser =
            c.kind == folder_kind ? pick_folder(none)
            : c.kind == open_kind
                ? pick_file_to_open(none, image_file_types())
                : pick_file_to_save(folder.path, "Road Trip.m3u", none, {{"Playlists", {"*.m3u"}}});
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(
            window, c.kind == folder_kind ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(c.kind == folder_kind
                                                     ? QStringLiteral("folderDialogListView")
                                                     : QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        const auto shown = [&] { return own->property("currentFolder").toUrl().toLocalFile(); };
        const auto listed = [&](const QString& at, int rows) {
            return test::wait_until(
                [&] { return shown() == at && list->property("count").toInt() == rows; });
        };
        // From a subfolder for the crumb; from the top for a row; from
        // elsewhere for a typed path.
        const QString start = c.way == crumb_way                             ? top + "/Amber"
                              : c.way == row_way || c.way == shown_crumb_way ? top
                                                                             : top + "/Cedar";
        own->setProperty("currentFolder", QUrl::fromLocalFile(start));
        ASSERT_TRUE(listed(start, start == top ? 4 : 0));
        // What the dialog does on entering it is done before the user acts.
        QCoreApplication::processEvents();
        test::grab_window(window);
        const auto click = [&](QQuickItem* item) {
            QTest::mouseClick(
                window, Qt::LeftButton, {},
                item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        if (c.at_once) {
            // As the crumb does, without the events a click lets through.
            own->setProperty("currentFolder", QUrl::fromLocalFile(top));
        } else if (c.way == crumb_way || c.way == shown_crumb_way) {
            QQuickItem* button =
                crumb(own, QString::fromStdString(folder.path.filename().string()));
            ASSERT_TRUE(button);
            click(button);
        } else if (c.way == path_bar_way) {
            QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
            QQuickItem* field = nullptr;
            for (QObject* bar : own->findChildren<QObject*>())
                if (bar->inherits("QQuickFolderBreadcrumbBar"))
                    field = bar->property("textField").value<QQuickItem*>();
            ASSERT_TRUE(field);
            ASSERT_TRUE(test::wait_until([&] { return field->hasActiveFocus(); }));
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            for (const QChar ch : top) QTest::keyClick(window, ch.toLatin1());
            QTest::keyClick(window, Qt::Key_Return);
        } else if (c.way == folder_field_way) {
            QQuickItem* field = test::find_named(own, "folder-path-field");
            ASSERT_TRUE(field);
            click(field);
            ASSERT_TRUE(test::wait_until([&] { return field->hasActiveFocus(); }));
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            for (const QChar ch : top) QTest::keyClick(window, ch.toLatin1());
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            std::map<QString, QQuickItem*> rows;
            ASSERT_TRUE(test::wait_until(
                [&] { return (rows = shown_rows(list)).count(QStringLiteral("Cedar")) == 1; }));
            click(rows[QStringLiteral("Cedar")]);
        }
        if (c.at_once) {
            // The keys come before the folder's entries do: the window takes
            // them at once, before the listing can arrive.
            for (const char* l = c.typed; *l; ++l) {
                const QString text(QChar::fromLatin1(*l));
                QKeyEvent press(QEvent::KeyPress, text.toUpper().at(0).unicode(), {}, text);
                QKeyEvent release(QEvent::KeyRelease, text.toUpper().at(0).unicode(), {}, text);
                QCoreApplication::sendEvent(window, &press);
                QCoreApplication::sendEvent(window, &release);
            }
        }
        ASSERT_TRUE(listed(top, 4));
        // The row marked holds the keys before anything is typed: going up,
        // the folder the user came from in every kind (the folder dialog
        // marks none on entering another way: the folder shown is its answer).
        const QString marked = c.way == row_way ? "Cedar" : c.way == crumb_way ? "Amber" : "";
        if (!marked.isEmpty() && !c.at_once) {
            EXPECT_TRUE(test::wait_until([&] {
                auto* row = list->property("currentItem").value<QQuickItem*>();
                return row && row->property("fileName").toString() == marked &&
                       row->hasActiveFocus();
            })) << "the keys are on "
                << (window->activeFocusItem() ? window->activeFocusItem()->metaObject()->className()
                                              : "nothing");
        }
        if (!c.at_once)
            for (const char* l = c.typed; *l; ++l) QTest::keyClick(window, *l);
        EXPECT_TRUE(test::wait_until([&] {
            auto* row = list->property("currentItem").value<QQuickItem*>();
            return row && row->property("fileName").toString() == c.opened && row->hasActiveFocus();
        })) << "marked: "
            << list->property("currentIndex").toInt() << ", the keys on "
            << (window->activeFocusItem() ? window->activeFocusItem()->metaObject()->className()
                                          : "nothing");
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_TRUE(test::wait_until([&] { return shown() == top + "/" + c.opened; }))
            << shown().toStdString();
        if (c.kind == save_kind) {
            auto* name = own->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->property("text").toString(), u"Road Trip.m3u")
                << "the name proposed stays";
        }
        EXPECT_EQ(bound_runs, 0) << "a letter typed on the list ran the window's binding";
        bound_runs = 0;
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A key pressed and let go, handled at once and letting no other event
// through (as keys typed faster than a folder lists).
void key_now(QQuickWindow* window, int key, Qt::KeyboardModifiers mods = {},
             const QString& text = {}) {
    using Input = QWindowSystemInterface;
    Input::handleKeyEvent<Input::SynchronousDelivery>(window, QEvent::KeyPress, key, mods, text);
    Input::handleKeyEvent<Input::SynchronousDelivery>(window, QEvent::KeyRelease, key, mods, text);
}
// `text` typed so; "\n" is Enter.
void type_now(QQuickWindow* window, const QString& text) {
    for (const QChar ch : text) {
        if (ch == u'\n')
            key_now(window, Qt::Key_Return, {}, QStringLiteral("\r"));
        else
            key_now(window, ch.toUpper().unicode(), {}, QString(ch));
    }
}
// A click on the middle of `item`, handled so.
void click_now(QQuickWindow* window, QQuickItem* item) {
    using Input = QWindowSystemInterface;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(at.toPoint());
    Input::handleMouseEvent<Input::SynchronousDelivery>(window, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, QEvent::MouseButtonPress);
    Input::handleMouseEvent<Input::SynchronousDelivery>(window, at, global, Qt::NoButton,
                                                        Qt::LeftButton, QEvent::MouseButtonRelease);
}

// In a folder whose entries come and go while it lists, the mark stands on
// the entry meant, not on a row number: going up, in every kind of dialog,
// it stands on the folder the user came from (Qt's own dialog reckoned a
// row in a listing of its own, folders first and every file, and the save
// and folder dialogs marked nothing of it), and letters typed before the
// folder has listed mark the entry they start; entries made and removed
// above it keep it there, and Enter opens that folder.
TEST_F(Windows, TheMarkFollowsItsEntryWhileTheFolderChanges) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Delta", "Mid", "Zeta"});
    ASSERT_FALSE(folder.path.empty());
    for (const char* file : {"Alpha.jpg", "Beta.txt", "Gamma.png", "Kappa.txt", "Lambda.jpg"})
        make_file(folder.path / file, 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString top = QString::fromStdString(folder.path.string());
    enum Kind { folder_kind, image_kind, save_kind };
    const struct {
        Kind kind;
        const char* typed;  // letters typed at once after going up
        int rows;           // the rows of the top folder once it has changed
    } cases[] = {
        // Delta, Mid, Zeta and the new folders; the images; every file.
        {folder_kind, "", 5},   {image_kind, "", 9},   {save_kind, "", 11},
        {folder_kind, "mi", 5}, {image_kind, "mi", 9}, {save_kind, "mi", 11},
    };
    const auto none = [](std::optional<std::filesystem::path>) {};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", typed \"" << c.typed << "\"");
        QObject* chooser = c.kind == folder_kind ? pick_folder(none)
                           : c.kind == image_kind
                               ? pick_file_to_open(none, image_file_types())
                               : pick_file_to_save(folder.path, "Road Trip.m3u", none);
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(
            window, c.kind == folder_kind ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(c.kind == folder_kind
                                                     ? QStringLiteral("folderDialogListView")
                                                     : QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        const auto shown = [&] { return own->property("currentFolder").toUrl().toLocalFile(); };
        own->setProperty("currentFolder", QUrl::fromLocalFile(top + "/Mid"));
        ASSERT_TRUE(test::wait_until(
            [&] { return shown() == top + "/Mid" && list->property("count").toInt() == 0; }));
        QCoreApplication::processEvents();
        test::grab_window(window);
        if (*c.typed) {
            // As a crumb does, the letters straight after, before anything lists.
            own->setProperty("currentFolder", QUrl::fromLocalFile(top));
            type_now(window, QString::fromLatin1(c.typed));
        } else {
            QQuickItem* button =
                crumb(own, QString::fromStdString(folder.path.filename().string()));
            ASSERT_TRUE(button);
            QTest::mouseClick(
                window, Qt::LeftButton, {},
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        }
        // While it lists: entries come above the folder left and one goes.
        std::filesystem::create_directories(folder.path / "0-came");
        std::filesystem::create_directories(folder.path / "Bravo");
        make_file(folder.path / "Aardvark.png", 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
        make_file(folder.path / "Epsilon.txt", 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
        std::filesystem::remove(folder.path / "Beta.txt");
        const auto current = [&]() -> QQuickItem* {
            return list->property("currentItem").value<QQuickItem*>();
        };
        EXPECT_TRUE(test::wait_until([&] {
            QQuickItem* row = current();
            return list->property("count").toInt() == c.rows && row &&
                   row->property("fileName").toString() == u"Mid" && row->hasActiveFocus();
        })) << list->property("count").toInt()
            << " rows, marked "
            << (current() ? current()->property("fileName").toString().toStdString()
                          : std::string("nothing"));
        // Another change, in one breath, above it.
        std::filesystem::remove(folder.path / "0-came");
        std::filesystem::create_directories(folder.path / "1-came");
        ASSERT_TRUE(test::wait_until([&] {
            std::map<QString, QQuickItem*> rows = shown_rows(list);
            return rows.count(QStringLiteral("1-came")) == 1 &&
                   rows.count(QStringLiteral("0-came")) == 0;
        }));
        EXPECT_EQ(current() ? current()->property("fileName").toString().toStdString() : "nothing",
                  "Mid");
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_TRUE(test::wait_until([&] { return shown() == top + "/Mid"; }))
            << shown().toStdString();
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::remove(folder.path / "1-came");
        std::filesystem::remove(folder.path / "Bravo");
        std::filesystem::remove(folder.path / "Aardvark.png");
        std::filesystem::remove(folder.path / "Epsilon.txt");
        make_file(folder.path / "Beta.txt", 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    }
}

// Going up into a long folder, the folder the user came from is marked and
// in view in every kind of dialog, not marked by number under the list's
// end with the list left at its top.
TEST_F(Windows, GoingUpIntoALongFolderShowsTheFolderLeft) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({});
    ASSERT_FALSE(folder.path.empty());
    for (int i = 0; i < 80; ++i)
        std::filesystem::create_directories(
            folder.path / ("Folder-" + QString::number(i).rightJustified(2, u'0').toStdString()));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString top = QString::fromStdString(folder.path.string());
    const auto none = [](std::optional<std::filesystem::path>) {};
    for (const bool folders : {true, false}) {
        SCOPED_TRACE(folders ? "folder dialog" : "save dialog");
        QObject* chooser =
            folders ? pick_folder(none) : pick_file_to_save(folder.path, "Road Trip.m3u", none);
        ASSERT_TRUE(chooser);
        QObject* own =
            own_dialog(window, folders ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(folders ? QStringLiteral("folderDialogListView")
                                                         : QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        own->setProperty("currentFolder", QUrl::fromLocalFile(top + "/Folder-70"));
        ASSERT_TRUE(test::wait_until([&] {
            return own->property("currentFolder").toUrl().toLocalFile() == top + "/Folder-70" &&
                   list->property("count").toInt() == 0;
        }));
        QCoreApplication::processEvents();
        test::grab_window(window);
        QQuickItem* button = crumb(own, QString::fromStdString(folder.path.filename().string()));
        ASSERT_TRUE(button);
        click_now(window, button);
        const auto in_view = [&](QQuickItem* row) {
            const QRectF r = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
            return r.top() >= 0 && r.bottom() <= list->height() + 0.5;
        };
        QQuickItem* row = nullptr;
        EXPECT_TRUE(test::wait_until([&] {
            test::grab_window(window);
            row = list->property("currentItem").value<QQuickItem*>();
            return list->property("count").toInt() == 80 && row &&
                   row->property("fileName").toString() == u"Folder-70" &&
                   row->property("highlighted").toBool() && row->hasActiveFocus() && in_view(row);
        })) << "marked "
            << list->property("currentIndex").toInt() << ", "
            << (row ? row->property("fileName").toString().toStdString() : std::string("no row"));
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A path typed into the path bar straight after a crumb goes into the path
// bar, also when the folder the crumb opened lists while it is typed: the
// list does not take the keys from it (Qt's own dialog handed them to the
// row it marked once the folder had listed, and the rest of the path went
// to the list or the name field), Enter opens the path typed, and the save
// dialog keeps its name.
TEST_F(Windows, APathTypedWhileTheFolderListsGoesIntoThePathBar) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({"Mid", "Zeta"});
    ASSERT_FALSE(folder.path.empty());
    make_file(folder.path / "Alpha.txt", 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString top = QString::fromStdString(folder.path.string());
    const auto none = [](std::optional<std::filesystem::path>) {};
    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "save dialog" : "open dialog");
        QObject* chooser = saving ? pick_file_to_save(folder.path, "Road Trip.m3u", none)
                                  : pick_file_to_open(none);
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(window, "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
        auto* name = own->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
        QQuickItem* field = nullptr;
        for (QObject* bar : own->findChildren<QObject*>())
            if (bar->inherits("QQuickFolderBreadcrumbBar"))
                field = bar->property("textField").value<QQuickItem*>();
        ASSERT_TRUE(list && name && field);
        const auto shown = [&] { return own->property("currentFolder").toUrl().toLocalFile(); };
        own->setProperty("currentFolder", QUrl::fromLocalFile(top + "/Mid"));
        ASSERT_TRUE(test::wait_until(
            [&] { return shown() == top + "/Mid" && list->property("count").toInt() == 0; }));
        QCoreApplication::processEvents();
        test::grab_window(window);
        QQuickItem* button = crumb(own, QString::fromStdString(folder.path.filename().string()));
        ASSERT_TRUE(button);
        // The crumb, then Ctrl+L and the path at once, before anything lists.
        click_now(window, button);
        key_now(window, Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(field->hasActiveFocus());
        ASSERT_EQ(list->property("count").toInt(), 0) << "listed before the path was typed";
        key_now(window, Qt::Key_A, Qt::ControlModifier);
        const QString typed = top + "/Zeta";
        type_now(window, typed.left(typed.size() - 2));
        // The folder lists while the path is half typed.
        ASSERT_TRUE(test::wait_until([&] { return list->property("count").toInt() == 3; }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(field->hasActiveFocus()) << "the keys left the path bar";
        type_now(window, typed.right(2) + "\n");
        EXPECT_TRUE(test::wait_until([&] { return shown() == typed; })) << shown().toStdString();
        if (saving) {
            EXPECT_EQ(name->property("text").toString().toStdString(), "Road Trip.m3u");
        }
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A save dialog answered with a file that is there already asks whether to
// replace it, naming the file, whichever way it was answered: Enter on the
// file picked in the list, the Save button. Cancel holds the keys, so Enter
// keeps the file and brings the dialog back with the name; only Replace
// answers the path. A new name is answered at once.
TEST_F(Windows, SavingOverAFileThatIsThereAsksFirst) {
    const TempFolder folder({});
    ASSERT_FALSE(folder.path.empty());
    const std::filesystem::path brisk = folder.path / "Brisk.m3u";
    make_file(brisk, 10, QDateTime(QDate(2026, 11, 28), QTime(18, 58)));
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto question_shown = [&]() -> QQuickItem* {
        for (QObject* o : window->findChildren<QObject*>(QStringLiteral("replace-file-question")))
            if (o->property("visible").toBool())
                return o->property("contentItem").value<QQuickItem*>();
        return nullptr;
    };
    auto press = [&](QQuickItem* item) {
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    for (const char* locale : {"en-CA", "de"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        std::optional<std::optional<std::filesystem::path>> answer;
        QObject* chooser =
            pick_file_to_save(folder.path, "Road Trip.m3u",
                              [&](std::optional<std::filesystem::path> p) { answer = p; },
                              {{"Playlists", {"*.m3u"}}});
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(window, "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list = own->findChild<QQuickItem*>(QStringLiteral("fileDialogListView"));
        auto* field = own->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
        ASSERT_TRUE(list && field);
        std::map<QString, QQuickItem*> rows;
        ASSERT_TRUE(test::wait_until(
            [&] { return (rows = shown_rows(list)).count(QStringLiteral("Brisk.m3u")) == 1; }));
        press(rows[QStringLiteral("Brisk.m3u")]);
        ASSERT_TRUE(
            test::wait_until([&] { return field->property("text").toString() == u"Brisk.m3u"; }));
        QTest::keyClick(window, Qt::Key_Return);

        QQuickItem* card = nullptr;
        ASSERT_TRUE(test::wait_until([&] { return (card = question_shown()) != nullptr; }))
            << "Enter on a file that is there";
        EXPECT_FALSE(answer.has_value()) << "answered before the question";
        auto* text = card->findChild<QQuickItem*>(QStringLiteral("replace-file-question-text"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("text").toString().toStdString(),
                  i18n::tr("file-chooser-replace-question", {{"name", "Brisk.m3u"}}));
        EXPECT_TRUE(text->property("text").toString().contains(u"Brisk.m3u"));
        // Shown whole on its card, above the buttons.
        EXPECT_TRUE(text->isVisible());
        const QRectF on_card =
            text->mapRectToItem(card, QRectF(0, 0, text->width(), text->height()));
        EXPECT_GT(on_card.height(), 0);
        EXPECT_TRUE(QRectF(0, 0, card->width(), card->height()).contains(on_card))
            << "the question at " << on_card.y() << "+" << on_card.height() << " of a card "
            << card->height() << " high";
        const QString cancel = QString::fromStdString(i18n::tr("settings-common-cancel"));
        const QString replace = QString::fromStdString(i18n::tr("file-chooser-replace"));
        auto* keep = card->findChild<QQuickItem*>(cancel);
        ASSERT_TRUE(keep);
        ASSERT_TRUE(test::wait_until([&] { return keep->hasActiveFocus(); }))
            << "Cancel holds the keys";
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(test::wait_until([&] {
            return !question_shown() && own->property("visible").toBool();
        })) << "Enter keeps the file and shows the dialog again";
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(std::filesystem::file_size(brisk), 10u);
        EXPECT_EQ(field->property("text").toString(), u"Brisk.m3u");
        EXPECT_EQ(own->property("currentFolder").toUrl().toLocalFile().toStdString(),
                  folder.path.string());

        // Save asks again; Replace answers the file.
        QQuickItem* save = nullptr;
        for (auto* button : own->findChildren<QQuickItem*>())
            if (button->inherits("QQuickAbstractButton") && button->isVisible() &&
                button->property("text").toString().toStdString() == i18n::tr("file-chooser-save"))
                save = button;
        ASSERT_TRUE(save);
        press(save);
        ASSERT_TRUE(test::wait_until([&] { return (card = question_shown()) != nullptr; }))
            << "Save on a file that is there";
        EXPECT_FALSE(answer.has_value());
        auto* yes = card->findChild<QQuickItem*>(replace);
        ASSERT_TRUE(yes);
        press(yes);
        ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, std::optional<std::filesystem::path>(brisk));
        EXPECT_FALSE(question_shown());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A name nothing has yet is answered without a question.
    std::optional<std::optional<std::filesystem::path>> answer;
    QObject* chooser = pick_file_to_save(
        folder.path, "New.m3u", [&](std::optional<std::filesystem::path> p) { answer = p; });
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(own_dialog(window, "QQuickFileDialogImpl"));
    QMetaObject::invokeMethod(chooser, "accept");
    ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::optional<std::filesystem::path>(folder.path / "New.m3u"));
    EXPECT_FALSE(question_shown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    i18n::select_locale(std::string("en-CA"));
}

// Each dialog opens on a long folder with its first row wholly in view,
// under the path bar, not scrolled half under it.
TEST_F(Windows, QtsOwnDialogsOpenWithTheirFirstRowInView) {
    i18n::select_locale(std::string("en-CA"));
    const TempFolder folder({});
    ASSERT_FALSE(folder.path.empty());
    for (int i = 0; i < 60; ++i) {
        const QString n = QString::number(i).rightJustified(2, u'0');
        std::filesystem::create_directories(folder.path / ("Folder " + n).toStdString());
        std::ofstream(folder.path / ("Mix " + n + ".m3u").toStdString()) << "#EXTM3U\n";
    }
    QQuickWindow* window = open_tool_window(QSizeF(900, 640));
    ASSERT_TRUE(window);
    const auto none = [](std::optional<std::filesystem::path>) {};
    enum Kind { folder_kind, open_kind, save_kind };
    for (const Kind kind : {folder_kind, open_kind, save_kind}) {
        QObject* chooser =
            kind == folder_kind ? pick_folder(none)
            : kind == open_kind
                ? pick_file_to_open(none)
                : pick_file_to_save(folder.path, "Road Trip.m3u", none, {{"Playlists", {"*.m3u"}}});
        ASSERT_TRUE(chooser);
        QObject* own = own_dialog(
            window, kind == folder_kind ? "QQuickFolderDialogImpl" : "QQuickFileDialogImpl");
        ASSERT_TRUE(own);
        auto* list =
            own->findChild<QQuickItem*>(kind == folder_kind ? QStringLiteral("folderDialogListView")
                                                            : QStringLiteral("fileDialogListView"));
        ASSERT_TRUE(list);
        if (kind != save_kind)
            own->setProperty("currentFolder",
                             QUrl::fromLocalFile(QString::fromStdString(folder.path.string())));
        const char* first = kind == folder_kind ? "folderDialogDelegate0" : "fileDialogDelegate0";
        const int count = kind == folder_kind ? 60 : 120;
        QQuickItem* row = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            row = test::find_named(list, first);
            return list->property("count").toInt() == count && row && row->isVisible();
        })) << kind;
        test::grab_window(window);
        auto* header = own->property("header").value<QQuickItem*>();
        ASSERT_TRUE(header);
        const QRectF bar = header->mapRectToScene(QRectF(0, 0, header->width(), header->height()));
        const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        const QRectF place = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        EXPECT_GE(place.top(), bar.bottom() - 0.5) << kind << " under the path bar";
        EXPECT_GE(place.top(), view.top() - 0.5) << kind << " above the list's top";
        EXPECT_LE(place.bottom(), view.bottom() + 0.5) << kind;
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Qt's own folder dialog in German: its buttons say what the file dialogs'
// say; a field under the path bar shows the folder shown and opens a folder
// typed into it, names a path that is no folder and stays; letters typed on
// the list go to the first folder whose name they start and make it the
// answer.
TEST_F(Windows, TheFolderDialogSpeaksTheLanguageTakesATypedPathAndTypeAhead) {
    const TempFolder folder({"Amber", "Brook", "Brine", "Cedar"});
    ASSERT_FALSE(folder.path.empty());
    i18n::select_locale(std::string("de"));
    QQuickWindow* window = open_tool_window(QSizeF(720, 560));
    ASSERT_TRUE(window);
    std::optional<std::optional<std::filesystem::path>> answer;
    QObject* chooser = pick_folder([&](std::optional<std::filesystem::path> p) { answer = p; });
    ASSERT_TRUE(chooser);
    QObject* own = own_dialog(window, "QQuickFolderDialogImpl");
    ASSERT_TRUE(own);
    const QStringList buttons = button_texts(own);
    EXPECT_TRUE(buttons.contains("Öffnen")) << buttons.join(',').toStdString();
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(',').toStdString();
    EXPECT_FALSE(buttons.contains("Open") || buttons.contains("Cancel"))
        << buttons.join(',').toStdString();

    QQuickItem* field = test::find_named(own, "folder-path-field");
    QQuickItem* problem = test::find_named(own, "folder-path-problem");
    ASSERT_TRUE(field && problem);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(test::find_named(own, "folder-path-label")->property("text").toString(), "Ordner");
    EXPECT_EQ(field->property("text").toString(), QDir::homePath()) << "the folder shown";
    const QString typed = QString::fromStdString(folder.path.string());
    const auto type_path = [&](const QString& text) {
        field->setProperty("text", text);
        QMetaObject::invokeMethod(field, "accepted");
    };
    type_path(typed + "/Nowhere");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->property("text").toString(), typed + "/Nowhere ist kein Ordner");
    EXPECT_EQ(own->property("currentFolder").toUrl().toLocalFile(), QDir::homePath());
    type_path(typed);
    EXPECT_EQ(own->property("currentFolder").toUrl().toLocalFile(), typed);
    EXPECT_FALSE(problem->isVisible());

    auto* list = own->findChild<QQuickItem*>(QStringLiteral("folderDialogListView"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(test::wait_until([&] {
        QCoreApplication::processEvents();
        return list->property("count").toInt() == 4 &&
               own->property("selectedFolder").toUrl().toLocalFile() == typed;
    }));
    for (const QChar c : QStringLiteral("bri")) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), {}, c);
        QCoreApplication::sendEvent(list, &press);
    }
    EXPECT_EQ(list->property("currentIndex").toInt(), 1) << "Amber, Brine, Brook, Cedar";
    EXPECT_EQ(own->property("selectedFolder").toUrl().toLocalFile(), typed + "/Brine");
    QMetaObject::invokeMethod(chooser, "accept");
    ASSERT_TRUE(test::wait_until([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::optional<std::filesystem::path>(folder.path / "Brine"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(Windows, ToastsGoToTheirWindowOrAnotherOpenOne) {
    ChildWindowRequest request;
    request.title = "t";
    request.size = QSizeF(300, 200);
    request.content = testing::test_panel_view();
    QQuickWindow* first = open_child_window(request);
    QQuickWindow* second = open_child_window(request);
    test::grab_window(first);
    test::grab_window(second);
    const WindowId second_id = *panel_kit::window_id(second);
    EXPECT_FALSE(toast_stack_of(second_id)) << "a window has no stack before its first toast";
    Toast t;
    t.message = "Hello";
    show_toast(t, second_id);
    EXPECT_EQ(toast_stack_of(second_id)->toasts().size(), 1u);
    show_toast(copied_toast(), second_id);
    show_toast(copied_toast(), second_id);
    EXPECT_EQ(toast_stack_of(second_id)->toasts().size(), 2u) << "the same key replaces";
    EXPECT_TRUE(test::wait_until([&] { return test::find_named(second, "toast-1") != nullptr; }));
    delete second;
    show_toast(t, second_id);
    EXPECT_EQ(toast_stack_of(*panel_kit::window_id(first))->toasts().size(), 1u)
        << "a closed window's toast goes to another open one";
}

// The panel's own small windows, driven through their QML.
class PanelWindows : public Windows {
protected:
    void SetUp() override {
        Windows::SetUp();
        i18n::select_locale(std::string("en-CA"));
        core::update_settings([](core::Settings& s) {
            s.presets.panel_presets.clear();
            s.look.bundle.panel_presets.clear();
            s.look.bundle.shaders.clear();
        });
    }
    template <class Dialog>
    static Dialog* dialog_of(QQuickWindow* window, const char* view) {
        auto* item = test::find_named(window, view);
        return item ? item->property("dialog").value<Dialog*>() : nullptr;
    }
    static void click(QQuickWindow* window, const char* name) {
        auto* item = test::find_named(window, name);
        ASSERT_TRUE(item) << name;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    }
    // A hint line laid out as a single line (a wrap adds a line and a gap).
    static bool on_one_line(QQuickItem* hint) {
        return test::wait_until([hint] {
            const qreal line = hint->property("lineHeight").toReal();
            return hint->height() > 0 && hint->height() < 1.5 * line;
        });
    }
    static void type_into(QQuickWindow* window, const char* field, const QString& text) {
        auto* input = test::find_named(window, field);
        ASSERT_TRUE(input) << field;
        input->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
    }
};

TEST_F(PanelWindows, RenamingIsLiveAndEveryButtonOnlyCloses) {
    auto panel = std::make_shared<TestPanel>(context_);
    panel->open_rename();
    QPointer<QQuickWindow> window = rename_windows().window_of(panel->panel_id());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "zyv - rename Test Panel");
    EXPECT_EQ(window->size(), QSize(380, 195));
    test::grab_window(window);
    auto* dialog = dialog_of<RenameWindow>(window, "panel-rename-window");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->placeholder(), "Test Panel");
    EXPECT_EQ(test::find_named(window, "panel-rename-field")->property("text").toString(), "");
    // The window's text is a size below the kit's, so the key hint keeps to
    // one line beside its buttons.
    QQuickItem* key_hint = test::find_named(window, "panel-rename-hint");
    ASSERT_TRUE(key_hint);
    EXPECT_TRUE(on_one_line(key_hint)) << key_hint->height();
    const auto windows_before = panel_kit::registered_windows().size();
    panel->open_rename();
    EXPECT_EQ(panel_kit::registered_windows().size(), windows_before) << "the open one is raised";

    const std::pair<QString, std::optional<std::string>> edits[] = {
        {"  Mix  ", "Mix"}, {"", std::nullopt}, {"   ", std::nullopt}, {"Late", "Late"}};
    for (const auto& [typed, title] : edits) {
        type_into(window, "panel-rename-field", typed);
        EXPECT_EQ(panel->title, title) << typed.toStdString();
    }
    click(window, "bake-cancel");
    EXPECT_TRUE(test::wait_until([&] { return window.isNull(); }));
    EXPECT_EQ(panel->title, "Late") << "nothing is undone";

    // A fresh window starts from the title. The panel going (closed) leaves
    // its rename and save-as-preset windows open: the rename field still
    // edits, changing nothing; saving stores nothing and closes.
    panel->open_rename();
    window = rename_windows().window_of(panel->panel_id());
    ASSERT_TRUE(window);
    test::grab_window(window);
    EXPECT_EQ(test::find_named(window, "panel-rename-field")->property("text").toString(), "Late");
    panel->open_save_preset();
    QPointer<QQuickWindow> preset = save_preset_windows().window_of(panel->panel_id());
    ASSERT_TRUE(preset);
    test::grab_window(preset);
    std::weak_ptr<PanelView> gone = panel;
    panel.reset();
    ASSERT_TRUE(gone.expired());
    // What the panel's going set off has run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window && window->isVisible()) << "the rename window outlives its panel";
    ASSERT_TRUE(preset && preset->isVisible()) << "the save window outlives its panel";
    window->requestActivate();
    ASSERT_TRUE(test::wait_until([&] { return window->isActive(); }));
    type_into(window, "panel-rename-field", "Gone");
    EXPECT_EQ(test::find_named(window, "panel-rename-field")->property("text").toString(), "Gone");
    EXPECT_FALSE(commit_rename(gone, "Gone"));
    click(preset, "preset-save");
    EXPECT_TRUE(test::wait_until([&] { return preset.isNull(); }));
    const core::Settings stored = core::load_settings();
    EXPECT_TRUE(stored.presets.panel_presets.empty()) << "nothing is saved for a closed panel";
    EXPECT_TRUE(stored.look.bundle.panel_presets.empty());
    click(window, "bake-cancel");
    EXPECT_TRUE(test::wait_until([&] { return window.isNull(); }));
}

// A small window's footer has its 1 px top border above its 8 px padding:
// what the footer holds starts 8 px below the border and ends 8 px above the
// footer's bottom (the rename and save-as-preset windows, a plugin action's
// form).
TEST_F(PanelWindows, AFootersTopBorderStandsAboveIts8PixelPadding) {
    auto panel = std::make_shared<TestPanel>(context_);
    panel->open_rename();
    panel->open_save_preset();
    ChildWindowRequest form;
    form.title = "form";
    form.size = QSizeF(420, 300);
    form.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/ActionFormView.qml"));
    const struct {
        QQuickWindow* window;
        const char* footer;
    } footers[] = {
        {rename_windows().window_of(panel->panel_id()), "panel-rename-footer"},
        {save_preset_windows().window_of(panel->panel_id()), "preset-save-footer"},
        {open_child_window(form), "plugin-action-footer"},
    };
    for (const auto& f : footers) {
        SCOPED_TRACE(f.footer);
        ASSERT_TRUE(f.window);
        test::grab_window(f.window);
        EXPECT_EQ(test::border_above_padding_fault(test::find_named(f.window, f.footer), 8, 8), "");
    }
}

// Escape that nothing inside takes dismisses a child window: through the
// view's Cancel when it has one, else by closing it; the panel's rename
// window keeps Escape from closing it.
TEST_F(PanelWindows, EscapeDismissesAChildWindowUnlessItKeepsEscape) {
    QPointer<QQuickWindow> plain = open_tool_window(QSizeF(400, 300));
    ASSERT_TRUE(plain);
    QTest::keyClick(plain, Qt::Key_Escape);
    EXPECT_TRUE(test::wait_until([&] { return plain.isNull(); }));

    auto panel = std::make_shared<TestPanel>(context_);
    auto* dialog = new SavePresetWindow(panel, context_);
    int cancels = 0;
    QObject::connect(dialog, &SavePresetWindow::closeRequested, [&] { ++cancels; });
    ChildWindowRequest request;
    request.title = "zyv - Save Preset";
    request.size = QSizeF(420, 300);
    request.content =
        QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/PanelSavePresetWindow.qml"));
    QPointer<QQuickWindow> with_cancel =
        open_child_window(request, QStringLiteral("dialog"), dialog);
    ASSERT_TRUE(with_cancel);
    test::grab_window(with_cancel);
    QTest::keyClick(with_cancel, Qt::Key_Escape);
    EXPECT_TRUE(test::wait_until([&] { return cancels == 1; })) << "Escape is the view's Cancel";
    EXPECT_TRUE(with_cancel) << "what the Cancel does decides";

    panel->open_rename();
    QPointer<QQuickWindow> rename = rename_windows().window_of(panel->panel_id());
    ASSERT_TRUE(rename);
    test::grab_window(rename);
    QTest::keyClick(rename, Qt::Key_Escape);
    // A dismissal runs after its key; one asked for later has run after it.
    QTest::keyClick(with_cancel, Qt::Key_Escape);
    EXPECT_TRUE(test::wait_until([&] { return cancels == 2; }));
    EXPECT_TRUE(rename) << "Escape leaves the rename window open";
}

// The replace warning reads whole, the name it ends with included, beside
// Replace and Cancel at the window's own size, in both scopes and in German
// too (it was cut to "Replaces the preset this workspa…").
TEST_F(PanelWindows, TheReplaceWarningReadsWholeBesideTheButtons) {
    struct Restore {
        ~Restore() { i18n::select_locale(std::string("en-CA")); }
    } restore;
    const std::string name = "Late Night Listening";
    core::update_settings([&](core::Settings& s) {
        s.look.bundle.panel_presets = {{name, core::Json::object()}};
        s.presets.panel_presets = {{name, core::Json::object()}};
    });
    for (const char* locale : {"en-CA", "de"}) {
        i18n::select_locale(std::string(locale));
        auto panel = std::make_shared<TestPanel>(context_);
        panel->title = name;
        panel->open_save_preset();
        QPointer<QQuickWindow> window = save_preset_windows().window_of(panel->panel_id());
        ASSERT_TRUE(window);
        ASSERT_EQ(window->size(), QSize(420, 300));
        test::grab_window(window);
        const auto box = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        for (const int scope : {0, 1}) {
            SCOPED_TRACE(std::string(locale) + (scope ? " global" : " workspace"));
            click(window, scope ? "segment-1" : "segment-0");
            auto* warning = test::find_named(window, "preset-save-warning");
            ASSERT_TRUE(warning);
            ASSERT_TRUE(test::wait_until([&] {
                return warning->isVisible() &&
                       warning->property("text").toString().contains(
                           QString::fromStdString(name)) &&
                       warning->property("contentHeight").toReal() <= warning->height() + 0.5;
            })) << warning->property("text").toString().toStdString();
            EXPECT_FALSE(warning->property("truncated").toBool());
            EXPECT_LE(warning->property("contentWidth").toReal(), warning->width() + 0.5);
            EXPECT_LE(box(warning).bottom(), window->height() + 0.5) << "inside the window";
            for (const char* button : {"preset-save", "bake-cancel"})
                EXPECT_FALSE(box(warning).intersects(box(test::find_named(window, button))))
                    << button;
        }
        click(window, "bake-cancel");
        ASSERT_TRUE(test::wait_until([&] { return window.isNull(); }));
    }
}

TEST_F(PanelWindows, SavingAsPresetWarnsOfTheScopesNamesAndStores) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.panel_presets = {{"A", core::Json::object()}, {"B", core::Json::object()}};
    });
    auto panel = std::make_shared<TestPanel>(context_);
    panel->title = "A";
    panel->open_save_preset();
    QPointer<QQuickWindow> window = save_preset_windows().window_of(panel->panel_id());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "zyv - save Test Panel as preset");
    EXPECT_EQ(window->size(), QSize(420, 300));
    test::grab_window(window);
    auto* dialog = dialog_of<SavePresetWindow>(window, "panel-save-preset-window");
    ASSERT_TRUE(dialog);
    auto* warning = test::find_named(window, "preset-save-warning");
    auto* save = test::find_named(window, "preset-save");
    EXPECT_EQ(test::find_named(window, "preset-save-field")->property("text").toString(), "A");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->property("text").toString(),
              "Replaces the preset this workspace already calls A");
    EXPECT_EQ(save->property("label").toString(), "Replace");

    // The back hint names the menu path with its two entries as chips and
    // wraps between its words; its last sentence follows the scope.
    QQuickItem* hint = test::find_named(window, "preset-back-hint");
    ASSERT_TRUE(hint);
    std::function<QString(QQuickItem*)> text_in = [&](QQuickItem* item) {
        QString all = item->inherits("QQuickText") ? item->property("text").toString() : QString();
        for (QQuickItem* child : item->childItems()) all += text_in(child);
        return all;
    };
    const auto hint_pieces = [&] {
        QStringList pieces;
        for (QQuickItem* piece : hint->childItems())
            if (piece->isVisible() && piece->width() > 0) pieces << text_in(piece);
        return pieces;
    };
    const auto workspace_pieces = hint_pieces();
    const QString workspace_hint = workspace_pieces.join(' ');
    EXPECT_TRUE(workspace_pieces.contains("Add Panel")) << workspace_hint.toStdString();
    EXPECT_TRUE(workspace_pieces.contains("Presets")) << workspace_hint.toStdString();
    EXPECT_TRUE(workspace_hint.startsWith("Add it back from")) << workspace_hint.toStdString();
    EXPECT_TRUE(workspace_hint.endsWith("another workspace won't have them."))
        << workspace_hint.toStdString();
    for (const QString& piece : workspace_pieces)
        EXPECT_FALSE(piece.startsWith(',')) << piece.toStdString();

    click(window, "segment-1");  // Global: no preset there is called A
    EXPECT_EQ(dialog->scope(), 1);
    EXPECT_FALSE(warning->isVisible());
    QQuickItem* key_hint = test::find_named(window, "preset-save-hint");
    EXPECT_TRUE(key_hint->isVisible());
    EXPECT_EQ(save->property("label").toString(), "Save Preset");
    EXPECT_TRUE(on_one_line(key_hint)) << "beside Save Preset and Cancel " << key_hint->height();
    EXPECT_TRUE(test::wait_until([&] {
        return hint_pieces().join(' ').endsWith("Global presets show up in every workspace.");
    })) << hint_pieces().join(' ').toStdString();
    click(window, "preset-save");
    EXPECT_TRUE(test::wait_until([&] { return window.isNull(); }));

    const core::Settings s = core::load_settings();
    ASSERT_EQ(s.presets.panel_presets.size(), 1u);
    EXPECT_EQ(s.presets.panel_presets[0].name, "A");
    EXPECT_EQ(s.presets.panel_presets[0].panel["panel_name"], "test panel");
    EXPECT_EQ(s.look.bundle.panel_presets[0].panel, core::Json::object())
        << "the workspace's A is left alone";

    // An emptied field saves under the kind's display title; the workspace
    // preset of a name is replaced where it stands.
    panel->title.reset();
    panel->open_save_preset();
    window = save_preset_windows().window_of(panel->panel_id());
    ASSERT_TRUE(window);
    test::grab_window(window);
    EXPECT_EQ(test::find_named(window, "preset-save-field")->property("text").toString(),
              "Test Panel");
    type_into(window, "preset-save-field", "  B ");
    EXPECT_EQ(test::find_named(window, "preset-save-warning")->property("text").toString(),
              "Replaces the preset this workspace already calls B");
    click(window, "preset-save");
    EXPECT_TRUE(test::wait_until([&] { return window.isNull(); }));
    const auto ours = core::load_settings().look.bundle.panel_presets;
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[1].name, "B");
    EXPECT_EQ(ours[1].panel["panel_name"], "test panel");
}

// A language chosen while the rename and save-as-preset windows are open
// reaches the texts their controllers write: the rename field's placeholder,
// the replace warning and the save button's label.
TEST_F(PanelWindows, TheWindowsTextsFollowALanguageChosenWhileTheyAreOpen) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.panel_presets = {{"Mix", core::Json::object()}};
    });
    auto panel = std::make_shared<TestPanel>(context_);
    panel->kind = "artist grid";
    panel->title = "Mix";
    panel->open_save_preset();
    QPointer<QQuickWindow> preset = save_preset_windows().window_of(panel->panel_id());
    ASSERT_TRUE(preset);
    test::grab_window(preset);
    panel->title.reset();
    panel->open_rename();
    QPointer<QQuickWindow> rename = rename_windows().window_of(panel->panel_id());
    ASSERT_TRUE(rename);
    test::grab_window(rename);
    auto* placeholder = test::find_named(rename, "panel-rename-placeholder");
    auto* warning = test::find_named(preset, "preset-save-warning");
    auto* save = test::find_named(preset, "preset-save");
    ASSERT_TRUE(placeholder && warning && save);
    for (const char* locale : {"de", "ja", "en-CA"}) {
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        EXPECT_EQ(placeholder->property("text").toString().toStdString(),
                  i18n::tr("panel-title-artist-grid"))
            << locale;
        EXPECT_EQ(warning->property("text").toString().toStdString(),
                  i18n::tr("preset-save-replaces", {{"name", "Mix"}}))
            << locale;
        EXPECT_EQ(save->property("label").toString().toStdString(), i18n::tr("shader-save-replace"))
            << locale;
    }
    EXPECT_EQ(save->property("label").toString(), "Replace");
    delete rename.data();
    delete preset.data();
}

// A panel without a title of its own: the save-as-preset field starts with
// the kind's title and, until edited, follows the language as the
// placeholder does; a typed name stays through a language change.
TEST_F(PanelWindows, TheSavePresetFieldsKindTitleFollowsTheLanguageUntilEdited) {
    auto panel = std::make_shared<TestPanel>(context_);
    panel->kind = "artist grid";
    panel->open_save_preset();
    QPointer<QQuickWindow> preset = save_preset_windows().window_of(panel->panel_id());
    ASSERT_TRUE(preset);
    test::grab_window(preset);
    auto* field = test::find_named(preset, "preset-save-field");
    ASSERT_TRUE(field);
    auto* placeholder = test::find_named(field->parentItem(), "preset-save-placeholder");
    ASSERT_TRUE(placeholder);
    for (const char* locale : {"de", "ja"}) {
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        const QString title = QString::fromStdString(i18n::tr("panel-title-artist-grid"));
        EXPECT_EQ(field->property("text").toString(), title) << locale;
        EXPECT_EQ(placeholder->property("text").toString(), title) << locale;
    }
    auto* dialog = dialog_of<SavePresetWindow>(preset, "panel-save-preset-window");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(field->hasActiveFocus());
    QTest::keySequence(preset, QKeySequence::SelectAll);
    for (const char key : std::string("Mine")) QTest::keyClick(preset, key);
    ASSERT_EQ(dialog->state().field, "Mine");
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
    EXPECT_EQ(field->property("text").toString(), "Mine");
    EXPECT_EQ(dialog->state().field, "Mine");
    EXPECT_EQ(placeholder->property("text").toString().toStdString(),
              i18n::tr("panel-title-artist-grid"));
    delete preset.data();
}

// The back hint wraps only between words, so no word of it, in any
// language, may be wider than the line the window gives it.
TEST_F(PanelWindows, TheBackHintsWordsFitTheSavePresetWindowInEveryLocale) {
    auto panel = std::make_shared<TestPanel>(context_);
    panel->open_save_preset();
    QPointer<QQuickWindow> window = save_preset_windows().window_of(panel->panel_id());
    ASSERT_TRUE(window);
    test::grab_window(window);
    QQuickItem* hint = test::find_named(window, "preset-back-hint");
    ASSERT_TRUE(hint);
    ASSERT_TRUE(test::wait_until([&] { return hint->width() > 0; }));
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(std::lround(hint->property("fontPx").toReal())));
    const QFontMetricsF metrics(font);
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        for (const char* id : {"preset-back-from", "preset-back-then", "preset-back-tail",
                               "preset-back-tail-global"})
            for (const QString& word :
                 QString::fromStdString(i18n::tr(id)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(metrics.horizontalAdvance(word), hint->width())
                    << locale.code << " " << id << ": " << word.toStdString();
    }
    i18n::select_locale(std::string("en-CA"));
    delete window.data();
}

// In every language, at 16 and 18 px, the footers of the rename and
// save-as-preset windows keep their Enter hint on one line: beside the
// buttons while the line holds them all, else above them; nothing overlaps
// and nothing runs out of the window, and the save window's page stays
// clear of its footer.
TEST_F(PanelWindows, TheKeyHintsKeepToOneLineClearOfTheButtonsInEveryLocale) {
    const auto rect_of = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    struct Restore {
        ~Restore() { design::set_app_font_size(16.0f); }
    } restore;
    for (const float px : {16.0f, 18.0f})
        for (const auto& locale : i18n::LOCALES) {
            SCOPED_TRACE(std::string(locale.code) + " " + std::to_string(px));
            design::set_app_font_size(px);
            i18n::select_locale(std::string(locale.code));
            auto panel = std::make_shared<TestPanel>(context_);
            struct Window {
                const char* hint;
                const char* confirm;
                const char* above;  // the lowest piece of the page, or null
                const char* page;   // the page that scrolls it
            };
            for (const Window& w : {Window{"panel-rename-hint", "panel-rename", nullptr, nullptr},
                                    Window{"preset-save-hint", "preset-save", "preset-save-scope",
                                           "preset-save-page"}}) {
                SCOPED_TRACE(w.hint);
                const bool rename = w.above == nullptr;
                if (rename)
                    panel->open_rename();
                else
                    panel->open_save_preset();
                QPointer<QQuickWindow> window =
                    rename ? rename_windows().window_of(panel->panel_id())
                           : save_preset_windows().window_of(panel->panel_id());
                ASSERT_TRUE(window);
                test::grab_window(window);
                QQuickItem* hint = test::find_named(window, w.hint);
                QQuickItem* confirm = test::find_named(window, w.confirm);
                QQuickItem* cancel = test::find_named(window, "bake-cancel");
                ASSERT_TRUE(hint && confirm && cancel);
                ASSERT_TRUE(hint->isVisible());
                EXPECT_TRUE(on_one_line(hint)) << hint->height();
                const QRectF key = rect_of(hint);
                for (QQuickItem* button : {confirm, cancel}) {
                    const QRectF b = rect_of(button);
                    EXPECT_FALSE(key.intersects(b)) << button->objectName().toStdString();
                    EXPECT_GE(b.left(), 0);
                    EXPECT_LE(b.right(), window->width() + 0.5) << "inside the window";
                    EXPECT_LE(b.bottom(), window->height() + 0.5);
                }
                // The hint's words end inside the line it has.
                EXPECT_LE(hint->property("oneLineWidth").toReal(), hint->width() + 0.5);
                if (w.above) {
                    QQuickItem* above = test::find_named(window, w.above);
                    QQuickItem* page = test::find_named(window, w.page);
                    ASSERT_TRUE(above && page);
                    auto* content = page->property("contentItem").value<QQuickItem*>();
                    ASSERT_TRUE(content);
                    EXPECT_LE(rect_of(page).bottom(), key.top() + 0.5) << "the page ends above";
                    // At the usual text size the page shows whole; a larger one
                    // scrolls its last piece into reach.
                    if (px == 16.0f) {
                        EXPECT_LE(rect_of(above).bottom(), rect_of(page).bottom() + 0.5);
                    }
                    const QRectF in_page = above->mapRectToItem(
                        content, QRectF(0, 0, above->width(), above->height()));
                    EXPECT_LE(in_page.bottom(), page->property("contentHeight").toReal() + 0.5)
                        << "out of reach";
                }
                delete window.data();
            }
        }
    i18n::select_locale(std::string("en-CA"));
}

TEST(SavePresetName, TrimmedElseTheDefaultAndTakenByExactBytes) {
    struct Case {
        std::string field;
        bool global;
        std::string name;
        bool taken;
    };
    const Case cases[] = {
        {"  Mix  ", false, "Mix", false},     {"   ", false, "Queue", true},
        {"", true, "Queue", false},           {"mine", false, "mine", false},
        {"Mine", false, "Mine", true},        {"Mine", true, "Mine", false},
        {"My  List", true, "My  List", true}, {"My List", true, "My List", false},
    };
    for (const auto& c : cases) {
        SavePresetState state{"Queue", c.field, c.global, {"Queue", "Mine"}, {"My  List"}};
        EXPECT_EQ(preset_name(state), c.name) << c.field;
        EXPECT_EQ(preset_name_taken(state), c.taken) << c.field << " global " << c.global;
    }
}

// A panel whose dump names a pool shader.
class ShaderPanel final : public PanelView {
public:
    std::string panel_name() const override { return "shader"; }
    core::Json dump() const override { return {{"shader", {{"name", "Glow"}}}}; }
};

TEST(SavePanelPreset, AGlobalPresetCarriesThePoolShadersText) {
    core::update_settings([](core::Settings& s) {
        s.presets.panel_presets.clear();
        s.look.bundle.panel_presets.clear();
    });
    core::NamedShader glow;
    glow.name = "Glow";
    glow.source = "fn main() {}";
    core::store_shader_pool({glow});  // live and stored, as the shader editor keeps them
    auto panel = std::make_shared<ShaderPanel>();
    ASSERT_TRUE(save_panel_preset(panel, "G", true));
    ASSERT_TRUE(save_panel_preset(panel, "W", false));
    const core::Settings s = core::load_settings();
    const auto& global = s.presets.panel_presets.at(0).panel["info"]["panel"]["shader"];
    EXPECT_EQ(global.value("source", ""), "fn main() {}");
    EXPECT_FALSE(global.contains("name"));
    const auto& ours = s.look.bundle.panel_presets.at(0).panel["info"]["panel"]["shader"];
    EXPECT_EQ(ours.value("name", ""), "Glow") << "the workspace keeps the reference";
    std::weak_ptr<PanelView> gone;
    EXPECT_FALSE(save_panel_preset(gone, "X", false));
}

// A shader edited since the workspace was last saved is in the live pool only;
// the window's global preset carries it as it is now, as the store's own save
// of a global preset does.
TEST(SavePanelPreset, AGlobalPresetTakesTheLivePoolsText) {
    core::update_settings([](core::Settings& s) { s.presets.panel_presets.clear(); });
    core::store_shader_pool({core::NamedShader{"Glow", "saved", {}, {}}});
    core::set_shader_pool({core::NamedShader{"Glow", "edited", {}, {}}});
    auto panel = std::make_shared<ShaderPanel>();
    ASSERT_TRUE(save_panel_preset(panel, "Now", true));
    const core::Settings s = core::load_settings();
    ASSERT_EQ(s.presets.panel_presets.size(), 1u);
    EXPECT_EQ(s.presets.panel_presets[0].panel["info"]["panel"]["shader"],
              (core::Json{{"source", "edited"}}));
    ASSERT_EQ(s.look.bundle.shaders.size(), 1u);
    EXPECT_EQ(s.look.bundle.shaders[0].source, "saved") << "the stored pool is left alone";
}

// A panel keeping its whole chrome, so its settings window edits something,
// with a Source page of its own.
class ChromeKeeper : public PanelView {
public:
    std::string panel_name() const override { return "spectrum"; }
    std::optional<core::PanelChrome> chrome() const override { return chrome_; }
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        change(chrome_);
        Q_EMIT changed();
    }
    SettingsTraits settings_traits() const override {
        SettingsTraits t;
        t.pages = {{"Source", "panel-page-source", "icons/blend.svg"}};
        return t;
    }
    core::PanelChrome chrome_;
};

// One whose Source page holds a row of each kind a page draws.
class ChromePanel final : public ChromeKeeper {
public:
    SettingsTraits settings_traits() const override {
        SettingsTraits t;
        t.pages = {{"Source", "panel-page-source", "icons/blend.svg"},
                   {"Bindings", "panel-page-bindings", "icons/sliders-horizontal.svg"}};
        return t;
    }
    // Its Source page: one chip row.
    std::vector<SettingSection> kind_page(std::string_view,
                                          const panel_kit::SettingsSearch& search) override {
        SectionBuilder b(search, "", "");
        if (auto* row = b.add(SettingRow::Kind::Chips, "status-readouts", {})) {
            row->editor = "test-chips";
            row->catalogue = {{"head-piece-artist", "Artist", "", 0, false},
                              {"head-piece-album", "Album", "", 1, false}};
            row->arrangement = {{1}};
            row->row_limit = 1;
        }
        b.add(SettingRow::Kind::Align, "align-row", {}, 1, [](float) {});
        // A slider left to the builder's unit and one counting things.
        slider(b.add(SettingRow::Kind::Slider, "library-row-height", {}), 18, 48, 24, {});
        if (auto* row = b.add(SettingRow::Kind::Slider, "art-visible", {})) {
            slider(row, 1, 16, 5, {});
            row->unit = "";
        }
        std::vector<SettingSection> out;
        b.into(out);
        return out;
    }
};

// A panel with one slider a signal can drive: the row's bind menu lists one
// signal.
class BindablePanel final : public ChromeKeeper {
public:
    std::vector<SettingSection> kind_page(std::string_view,
                                          const panel_kit::SettingsSearch& search) override {
        SectionBuilder b(search, "", "");
        if (auto* row = b.add(SettingRow::Kind::Slider, "library-row-height", {})) {
            slider(row, 18, 48, 24, [](float) {});
            row->icon = "icons/link.svg";
            row->menu = [this] {
                Menu menu;
                menu.action("signal-1", "Kick", "", [this] { ++picked; });
                return menu;
            };
        }
        std::vector<SettingSection> out;
        b.into(out);
        return out;
    }
    int picked = 0;
};

// A panel with a choice of eight orders, as long as a sort's.
class ManyChoicesPanel final : public ChromeKeeper {
public:
    std::vector<SettingSection> kind_page(std::string_view,
                                          const panel_kit::SettingsSearch& search) override {
        SectionBuilder b(search, "", "");
        if (auto* row = b.add(SettingRow::Kind::Choice, "history-sort-menu", {}, float(chosen),
                              [this](float v) { chosen = int(v); })) {
            const char* ids[] = {"history-sort-browse", "info-item-title",
                                 "head-piece-artist",   "head-piece-album",
                                 "head-piece-year",     "info-item-duration",
                                 "info-item-rating",    "history-sort-date-added"};
            for (int i = 0; i < 8; ++i) row->choices.push_back({ids[i], i18n::tr(ids[i]), i});
        }
        std::vector<SettingSection> out;
        b.into(out);
        return out;
    }
    int chosen = 0;
};

// Eight choices do not fit beside their label at the window's opening width:
// they wrap inside the row, every one of them in view and pressable.
TEST_F(PanelWindows, ManyChoicesWrapInsideTheirRow) {
    auto panel = std::make_shared<ManyChoicesPanel>();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    group->add_panel(panel, true);
    request_settings_page(panel, "Source", std::make_shared<PanelContext>(context_));
    QPointer<QQuickWindow> window = panel_settings_window(panel->panel_id());
    ASSERT_TRUE(window);
    test::grab_window(window);
    QQuickItem* picker = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        auto* last = test::find_named(window, "segment-7");
        picker = last ? last->parentItem() : nullptr;
        return picker && picker->width() > 0;
    }));
    QQuickItem* row = picker;
    while (row && row->objectName() != "label-line") row = row->parentItem();
    ASSERT_TRUE(row);
    const QRectF inside = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    ASSERT_TRUE(test::wait_until([&] {
        for (int i = 0; i < 8; ++i) {
            auto* segment = test::find_named(picker, "segment-" + QString::number(i));
            const QRectF at =
                segment->mapRectToScene(QRectF(0, 0, segment->width(), segment->height()));
            if (at.left() < inside.left() - 0.5 || at.right() > inside.right() + 0.5) return false;
        }
        return true;
    })) << "the row spans "
        << inside.left() << " to " << inside.right() << ", the chips "
        << picker->mapToScene({0, 0}).x() << " to " << picker->mapToScene({picker->width(), 0}).x();
    auto* first = test::find_named(picker, "segment-7");
    QTest::mouseClick(window, Qt::LeftButton, {},
                      first->mapToScene({first->width() / 2, first->height() / 2}).toPoint());
    EXPECT_TRUE(test::wait_until([&] { return panel->chosen == 7; }));
    first = test::find_named(picker, "segment-0");
    QTest::mouseClick(window, Qt::LeftButton, {},
                      first->mapToScene({first->width() / 2, first->height() / 2}).toPoint());
    EXPECT_TRUE(test::wait_until([&] { return panel->chosen == 0; })) << "the first one too";
    delete window.data();
}

// A right press on a bindable row's controls opens its bind menu, as its
// bind button does; a left press still reaches the controls.
TEST_F(PanelWindows, ARightPressOnABindableRowOffersItsSignals) {
    auto panel = std::make_shared<BindablePanel>();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    group->add_panel(panel, true);
    request_settings_page(panel, "Source", std::make_shared<PanelContext>(context_));
    QPointer<QQuickWindow> window = panel_settings_window(panel->panel_id());
    ASSERT_TRUE(window);
    test::grab_window(window);
    QQuickItem* area = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        area = test::find_named(window, "bind-area:library-row-height");
        return area && area->width() > 0;
    }));
    window->grabWindow();
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
                      area->mapToScene({area->width() / 2, area->height() / 2}).toPoint());
    EXPECT_TRUE(test::wait_until([&] {
        auto* menu = test::find_named<QObject>(window, "dropdown-menu:bind:library-row-height");
        return menu && menu->property("opened").toBool() && test::find_named(window, "signal-1");
    }));
    QQuickItem* readout = test::find_named(area->parentItem(), "readout");
    ASSERT_TRUE(readout);
    QTest::keyClick(window, Qt::Key_Escape);  // the menu
    EXPECT_TRUE(test::wait_until([&] {
        auto* menu = test::find_named<QObject>(window, "dropdown-menu:bind:library-row-height");
        return menu && !menu->property("opened").toBool();
    }));
    window->grabWindow();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      readout->mapToScene({readout->width() / 2, readout->height() / 2}).toPoint());
    EXPECT_TRUE(test::wait_until([&] {
        auto* field = test::find_named(area->parentItem(), "value-field");
        return field && field->isVisible();
    })) << "the readout took the left press";
    delete window.data();
}

// The keys alone open a bindable row's menu: Shift+F10 or the Menu key on
// its slider or value box opens what a right press opens, and arrows and
// Enter pick from it.
TEST_F(PanelWindows, TheMenuKeysOnABindableRowOfferItsSignals) {
    auto panel = std::make_shared<BindablePanel>();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    group->add_panel(panel, true);
    request_settings_page(panel, "Source", std::make_shared<PanelContext>(context_));
    QPointer<QQuickWindow> window = panel_settings_window(panel->panel_id());
    ASSERT_TRUE(window);
    test::grab_window(window);
    QQuickItem* area = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        area = test::find_named(window, "bind-area:library-row-height");
        return area && area->width() > 0;
    }));
    QQuickItem* box = test::find_named(area->parentItem(), "value-box");
    ASSERT_TRUE(box);
    QQuickItem* strip = nullptr;
    for (auto* child : box->parentItem()->childItems())
        if (child->objectName().startsWith("slider")) strip = child;
    ASSERT_TRUE(strip);
    const auto menu_open = [&](bool open) {
        return test::wait_until([&] {
            auto* menu = test::find_named<QObject>(window, "dropdown-menu:bind:library-row-height");
            return menu && menu->property("opened").toBool() == open;
        });
    };
    struct Keys {
        const char* what;
        QQuickItem* focused;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    for (const Keys k : {Keys{"Menu on the slider", strip, Qt::Key_Menu, Qt::NoModifier},
                         Keys{"Shift+F10 on the value box", box, Qt::Key_F10, Qt::ShiftModifier}}) {
        SCOPED_TRACE(k.what);
        k.focused->forceActiveFocus();
        QTest::keyClick(window, k.key, k.mods);
        ASSERT_TRUE(menu_open(true));
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(menu_open(false));
    }
    EXPECT_EQ(panel->picked, 0);
    strip->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Menu);
    ASSERT_TRUE(menu_open(true));
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(test::wait_until([&] { return panel->picked == 1; }));
    delete window.data();
}

// The window's Shader page drawn: the pick field opens the shader menu and
// an example picked there shows its actions and save form; a page asked by
// name is the page the window shows next.
TEST_F(PanelWindows, TheShaderPageDrawsItsSourceColumnAndPagesAreAskedByName) {
    auto panel = std::make_shared<ChromePanel>();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    group->add_panel(panel, true);
    request_settings_page(panel, "Bindings", std::make_shared<PanelContext>(context_));
    QPointer<QQuickWindow> window = panel_settings_window(panel->panel_id());
    ASSERT_TRUE(window);
    auto* controller = panel_settings_controller(panel->panel_id());
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->page(), 4);
    request_settings_page(panel, "Scene");
    EXPECT_EQ(controller->page(), 4) << "a name without a page keeps the page";
    controller->selectPage(int(kShaderPage));
    test::grab_window(window);
    QQuickItem* presets = test::find_named(window, "panel-presets");
    ASSERT_TRUE(presets) << "the presets block";
    // The presets drop-down leads with its icon, before the preset's name.
    QQuickItem* presets_icon = test::find_named(presets, "button-icon");
    ASSERT_TRUE(presets_icon);
    EXPECT_EQ(presets_icon->property("path").toString(), "icons/copy.svg");
    EXPECT_TRUE(presets_icon->isVisible());
    EXPECT_TRUE(test::find_named(window, "route-add"));
    EXPECT_TRUE(test::find_named(window, "slot-editor"));
    EXPECT_FALSE(test::find_named(window, "shader-save-form")->isVisible())
        << "no shader, nothing to save";

    click(window, "panel-shader-source");
    QQuickItem* menu = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        menu = test::find_named(window, "shader-example-2");
        return menu && menu->isVisible();
    }));
    click(window, "shader-example-2");
    ASSERT_TRUE(test::wait_until([&] { return panel->chrome_.shader.has_value(); }));
    EXPECT_FALSE(panel->chrome_.shader->source.empty());
    ASSERT_TRUE(test::wait_until([&] {
        auto* form = test::find_named(window, "shader-save-form");
        return form && form->isVisible() && test::find_named(window, "shader-edit-as-file");
    }));
    EXPECT_EQ(test::find_named(window, "shader-save-name")->property("text").toString(),
              "Spectrum");
    // The chip editor made with the page's rows reaches its delegate.
    request_settings_page(panel, "Source");
    EXPECT_EQ(controller->page(), 3);
    EXPECT_TRUE(test::wait_until([&] { return test::find_named(window, "test-chips"); }));
    delete window.data();
}

// Add Route stands in the header of the shader's routes section: a press
// adds a route on the lowest free slot, and with every slot routed it is off.
TEST_F(PanelWindows, AddRouteStandsInTheRoutesSectionsHeader) {
    auto panel = std::make_shared<ChromePanel>();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    group->add_panel(panel, true);
    request_settings_page(panel, "Bindings", std::make_shared<PanelContext>(context_));
    QPointer<QQuickWindow> window = panel_settings_window(panel->panel_id());
    ASSERT_TRUE(window);
    auto* controller = panel_settings_controller(panel->panel_id());
    ASSERT_TRUE(controller);
    controller->selectPage(int(kShaderPage));
    test::grab_window(window);
    QQuickItem* section = test::find_named(window, "Signals");
    ASSERT_TRUE(section);
    QQuickItem* add = test::find_named(test::find_named(section, "section-trailing"), "route-add");
    ASSERT_TRUE(add) << "in the section's header";
    EXPECT_FALSE(add->property("disabled").toBool());

    click(window, "route-add");
    ASSERT_TRUE(test::wait_until(
        [&] { return panel->chrome_.shader && panel->chrome_.shader->routes.size() == 1; }));
    EXPECT_EQ(panel->chrome_.shader->routes[0].target, "slot0");

    panel->update_chrome([](core::PanelChrome& c) {
        c.shader->routes.clear();
        for (int i = 0; i < 16; ++i)
            c.shader->routes.push_back(core::Route{true, 0, "slot" + std::to_string(i), 0, 1});
    });
    EXPECT_TRUE(test::wait_until([&] {
        add = test::find_named(
            test::find_named(test::find_named(window, "Signals"), "section-trailing"), "route-add");
        return add && add->property("disabled").toBool();
    })) << "all sixteen slots are routed";
    delete window.data();
}

// The settings window of a chrome panel placed in a tab group, drawn once.
class SettingsFrame : public PanelWindows {
protected:
    void SetUp() override {
        PanelWindows::SetUp();
        panel = std::make_shared<ChromePanel>();
        group = std::make_shared<TestTabHost>();
        hosts_.add(group);
        group->add_panel(panel, true);
        request_settings_page(panel, "", std::make_shared<PanelContext>(context_));
        window = panel_settings_window(panel->panel_id());
        ASSERT_TRUE(window);
        controller = panel_settings_controller(panel->panel_id());
        ASSERT_TRUE(controller);
        test::grab_window(window);
    }
    void TearDown() override {
        delete window.data();
        PanelWindows::TearDown();
    }
    std::shared_ptr<ChromePanel> panel;
    std::shared_ptr<TestTabHost> group;
    QPointer<QQuickWindow> window;
    PanelSettingsController* controller = nullptr;
};

// A 160 px sidebar ruled off at its right, the search field in a strip
// ruled off below it, the page list and the page under their own ids, the
// page beside the sidebar; the colour grid counts its columns by the
// window's width (3 at 640 px, 4 from 784 px), not by its own.
TEST_F(SettingsFrame, TheSidebarAndTheColourGridFollowTheWindowsWidth) {
    ASSERT_EQ(window->width(), 640);
    QQuickItem* sidebar = test::find_named(window, "settings-sidebar");
    ASSERT_TRUE(sidebar);
    EXPECT_EQ(sidebar->width(), 160);
    QQuickItem* rule = test::find_named(sidebar, "nav-column-rule");
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->width(), 1);
    EXPECT_NE(rule->property("color").value<QColor>(), sidebar->property("color").value<QColor>())
        << "the rule shows against the sidebar";
    EXPECT_TRUE(test::find_named(window, "settings-search-strip"));
    EXPECT_TRUE(test::find_named(window, "panel-settings-nav"));
    QQuickItem* page = test::find_named(window, "panel-settings-page");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->x(), 160);
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (grid = test::find_named(window, "colour-grid")); }));
    EXPECT_EQ(grid->property("columns").toInt(), 3);
    window->resize(800, 480);
    EXPECT_TRUE(test::wait_until([&] { return grid->property("columns").toInt() == 4; }));
}

// Focus reaching a control outside the scrolled page (Tab, Shift+Tab)
// scrolls the page until the control shows, 8 px clear of the edge.
TEST_F(SettingsFrame, AFocusedControlOutOfSightScrollsIntoView) {
    auto* view = test::find_named(window, "panel-settings");
    auto* body = qobject_cast<QQuickItem*>(test::find_named(window, "panel-settings-page"));
    ASSERT_TRUE(view && body);
    ASSERT_TRUE(test::wait_until([&] { return view->property("filled").toBool(); }));
    auto* content = body->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    std::vector<QQuickItem*> tabbed;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->activeFocusOnTab() && item->width() > 0 && item->height() > 0)
            tabbed.push_back(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(content);
    ASSERT_GE(tabbed.size(), 2u);
    auto top_of = [&](QQuickItem* item) { return item->mapToItem(content, QPointF(0, 0)).y(); };
    std::sort(tabbed.begin(), tabbed.end(),
              [&](QQuickItem* a, QQuickItem* b) { return top_of(a) < top_of(b); });
    QQuickItem* last = tabbed.back();
    ASSERT_GT(top_of(last) + last->height(), body->height()) << "the page is taller than its view";
    for (QQuickItem* item : {last, tabbed.front()}) {
        item->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(item->hasActiveFocus());
        const qreal y = body->property("contentY").toReal();
        EXPECT_GE(top_of(item), y) << item->objectName().toStdString();
        EXPECT_LE(top_of(item) + item->height(), y + body->height())
            << item->objectName().toStdString();
    }
}

// The page taller than its view draws a scroll bar over its right edge,
// the page's height long; the bar follows the page's scrolling and a drag
// on it scrolls the page; no control reaches under it.
TEST_F(SettingsFrame, ATallPageDrawsAScrollBarThatCoversNoControl) {
    auto* view = test::find_named(window, "panel-settings");
    auto* body = qobject_cast<QQuickItem*>(test::find_named(window, "panel-settings-page"));
    ASSERT_TRUE(view && body);
    ASSERT_TRUE(test::wait_until([&] { return view->property("filled").toBool(); }));
    ASSERT_GT(body->property("contentHeight").toReal(), body->height());
    QQuickItem* bar = test::find_named(window, "panel-settings-scrollbar");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->width(), 0);
    const QRectF drawn = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    const QRectF page = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
    EXPECT_DOUBLE_EQ(drawn.right(), page.right());
    EXPECT_DOUBLE_EQ(drawn.top(), page.top());
    EXPECT_DOUBLE_EQ(drawn.height(), page.height());

    auto* content = body->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    qreal rightmost = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->activeFocusOnTab() && item->width() > 0)
            rightmost = std::max(rightmost, item->mapToScene(QPointF(item->width(), 0)).x());
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(content);
    ASSERT_GT(rightmost, 0);
    EXPECT_LE(rightmost, drawn.left()) << "a control ends under the bar";

    EXPECT_DOUBLE_EQ(bar->property("position").toReal(), 0);
    body->setProperty("contentY", 100.0);
    EXPECT_TRUE(test::wait_until([&] { return bar->property("position").toReal() > 0; }));
    body->setProperty("contentY", 0.0);
    ASSERT_TRUE(test::wait_until([&] { return bar->property("position").toReal() == 0; }));
    const QPoint grip = bar->mapToScene(QPointF(bar->width() / 2, 4)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(window, grip + QPoint(0, 20 * step));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(0, 80));
    EXPECT_TRUE(test::wait_until([&] { return body->property("contentY").toReal() > 0; }))
        << "dragging the bar scrolls the page";
}

// The window's text is a step below the app's: the page list's and the
// rows' labels are drawn at 0.875 of the app's size, while a row's
// description keeps its own smaller size.
TEST_F(SettingsFrame, ThePageListAndTheRowLabelsTakeTheWindowsTextSize) {
    const qreal app_px = design::app_font_size();
    const auto pixel_size = [](QQuickItem* text) {
        return text->property("font").value<QFont>().pixelSize();
    };
    QQuickItem* page_row = test::find_named(window, "nav:Appearance");
    ASSERT_TRUE(page_row);
    QQuickItem* page_label = test::find_named(page_row, "nav-label");
    ASSERT_TRUE(page_label);
    EXPECT_EQ(pixel_size(page_label), qRound(app_px * 0.875));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (row = test::find_named(window, "Margin")); }));
    QQuickItem* line = row->parentItem();
    ASSERT_TRUE(line && line->objectName() == "label-line");
    QQuickItem* label = test::find_named(line, "label");
    QQuickItem* description = test::find_named(line->parentItem(), "description");
    ASSERT_TRUE(label && description);
    EXPECT_EQ(label->property("text").toString(), "Margin");
    EXPECT_EQ(pixel_size(label), qRound(app_px * 0.875));
    EXPECT_EQ(pixel_size(description), qRound(app_px * 0.75));
}

// In the 640 px window the presets button reads "Presets" whole in every
// language, and every colour role's name reads whole in its swatch; each
// group of swatches stands under the kit's group caption.
TEST_F(SettingsFrame, ThePresetsButtonAndTheColourNamesReadWhole) {
    QQuickItem* presets = test::find_named(window, "panel-presets");
    ASSERT_TRUE(presets);
    QQuickItem* label = test::find_named(presets, "button-label");
    ASSERT_TRUE(label);
    ASSERT_TRUE(test::wait_until([&] { return label->width() > 0; }));
    EXPECT_FALSE(label->property("truncated").toBool()) << label->width();
    const QFontMetricsF metrics(label->property("font").value<QFont>());
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        const QString text = QString::fromStdString(i18n::tr("menu-panels-presets"));
        EXPECT_LE(metrics.horizontalAdvance(text), label->width())
            << locale.code << ": " << text.toStdString();
    }
    i18n::select_locale(std::string("en-CA"));
    EXPECT_TRUE(test::find_named(window, "preset-save"));
    EXPECT_TRUE(test::find_named(window, "preset-reset"));

    QQuickItem* grid = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (grid = test::find_named(window, "colour-grid")); }));
    std::vector<QQuickItem*> labels;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->objectName() == "role-label") labels.push_back(item);
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    ASSERT_TRUE(test::wait_until([&] {
        labels.clear();
        collect(grid);
        return labels.size() == 25 && labels.front()->width() > 0;
    }));
    for (QQuickItem* name : labels)
        EXPECT_FALSE(name->property("truncated").toBool())
            << name->property("text").toString().toStdString() << " in " << name->width();
    for (const char* group : {"Core", "Surfaces", "Tints", "Ink"}) {
        QQuickItem* caption = test::find_named(grid, QString("group-label:") + group);
        ASSERT_TRUE(caption) << group;
        EXPECT_TRUE(QString(caption->metaObject()->className()).startsWith("GroupLabel"))
            << group << " is drawn as " << caption->metaObject()->className();
        EXPECT_EQ(caption->property("topPadding").toReal(), 8) << group;
    }
}

// Blanks alone are no search; a query is quoted without its blanks; a
// page's matches open under its icon and name between two rules, and a
// press there opens the page and ends the search.
TEST_F(SettingsFrame, ASearchIsTrimmedAndEachPagesMatchesOpenUnderItsName) {
    auto* input = test::find_named(test::find_named(window, "settings-search"), "search-input");
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(test::wait_until([&] { return input->property("text").toString() == "  "; }));
    EXPECT_FALSE(controller->searching());
    for (const auto& entry : controller->pages())
        EXPECT_FALSE(entry.toMap().value("dimmed").toBool());
    for (const char ch : std::string("zzqq ")) QTest::keyClick(window, ch);
    ASSERT_TRUE(test::wait_until([&] { return !controller->no_matches().isEmpty(); }));
    EXPECT_EQ(controller->no_matches(), "Nothing matches \"zzqq\"") << "quoted without blanks";
    auto* none = test::find_named(window, "settings-no-matches");
    ASSERT_TRUE(none);
    const auto* theme = panel_kit::theme_of(window->contentItem());
    ASSERT_TRUE(theme);
    EXPECT_EQ(none->property("font").value<QFont>().pixelSize(),
              int(std::lround(theme->fontPx() * 0.875)))
        << "the body's text size";
    for (int i = 0; i < 7; ++i) QTest::keyClick(window, Qt::Key_Backspace);
    for (const char ch : std::string("cap")) QTest::keyClick(window, ch);
    QQuickItem* head = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        head = test::find_named(window, "result-page");
        return head && head->isVisible() && head->height() > 0;
    }));
    auto* label = test::find_named(head, "result-page-label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), "Behavior");
    auto* icon = test::find_named(head, "result-page-icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->property("path").toString(), "icons/sliders-horizontal.svg");
    // The search leaves the current page alone: its row stays marked, and
    // a page with no match dims without taking the mark.
    const int current = controller->page();
    ASSERT_NE(current, int(kBehaviorPage));
    const QVariantList entries = controller->pages();
    for (const auto& entry : entries) {
        const QVariantMap e = entry.toMap();
        auto* row = test::find_named(test::find_named(window, "panel-settings-nav"),
                                     "nav:" + e.value("label").toString());
        ASSERT_TRUE(row) << e.value("label").toString().toStdString();
        EXPECT_EQ(row->property("selected").toBool(), e.value("id").toInt() == current)
            << e.value("label").toString().toStdString();
        EXPECT_EQ(row->opacity(), e.value("dimmed").toBool() ? 0.4 : 1.0)
            << e.value("label").toString().toStdString();
    }
    click(window, "result-page");
    EXPECT_TRUE(test::wait_until([&] { return !controller->searching(); }));
    EXPECT_EQ(controller->page(), int(kBehaviorPage));
}

// Every field a page shows is a stop of the Tab cycle: the four size fields
// of Behavior and a swatch's hex field on Appearance take the keys from Tab
// alone, as the search field does.
TEST_F(SettingsFrame, TabReachesEveryFieldOfThePage) {
    struct Case {
        unsigned page;
        const char* field;
        int count;  // how many of them the page shows
    };
    for (const Case& c : {Case{kBehaviorPage, "size-input", 4}, Case{kAppearancePage, "hex", 1}}) {
        controller->selectPage(int(c.page));
        ASSERT_TRUE(test::wait_until([&] { return controller->page() == int(c.page); }));
        test::grab_window(window);
        auto* search =
            test::find_named(test::find_named(window, "settings-search"), "search-input");
        ASSERT_TRUE(search);
        search->forceActiveFocus();
        ASSERT_TRUE(test::wait_until([&] { return search->hasActiveFocus(); }));
        std::set<QQuickItem*> reached;
        // Once round the cycle: back at the search field, every stop was met.
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* now = window->activeFocusItem();
            if (!now || now == search) break;
            if (now->objectName() == c.field) reached.insert(now);
        }
        EXPECT_EQ(window->activeFocusItem(), search) << "the cycle comes round";
        EXPECT_GE(int(reached.size()), c.count) << c.field;
    }
}

// In languages whose words run longer, the sidebar's page names and the
// Behavior page's size fields keep to their room: a name too long for its
// row ends in "…" inside it, and the "Off" a size field shows while empty
// stays inside the field, clear of its "px".
TEST_F(SettingsFrame, LongerWordsKeepToTheSidebarRowsAndTheSizeFields) {
    // At the largest text size, where the fields keep their 64 px.
    const float size = design::app_font_size();
    design::set_app_font_size(20);
    for (const char* code : {"de", "fr", "ja"}) {
        SCOPED_TRACE(code);
        i18n::select_locale(std::string(code));
        panel_kit::I18n::follow_language();
        controller->selectPage(int(kBehaviorPage));
        const QString behavior = QString::fromStdString(i18n::tr("panel-page-behavior"));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            row =
                test::find_named(test::find_named(window, "panel-settings-nav"), "nav:" + behavior);
            return row != nullptr && controller->page() == int(kBehaviorPage);
        })) << behavior.toStdString();
        test::grab_window(window);
        for (const QVariant& entry : controller->pages()) {
            const QString label = entry.toMap().value("label").toString();
            SCOPED_TRACE(label.toStdString());
            QQuickItem* nav = test::find_named(window, "nav:" + label);
            ASSERT_TRUE(nav);
            QQuickItem* text = test::find_named(nav, "nav-label");
            ASSERT_TRUE(text);
            const qreal drawn = std::min(text->width(), text->property("contentWidth").toReal());
            EXPECT_LE(text->mapToItem(nav, QPointF(drawn, 0)).x(), nav->width() - 12 + 0.5);
        }
        std::vector<QQuickItem*> fields;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->objectName() == "size-input") fields.push_back(item);
            for (QQuickItem* child : item->childItems()) collect(child);
        };
        ASSERT_TRUE(test::wait_until([&] {
            fields.clear();
            collect(window->contentItem());
            return fields.size() == 4u;
        })) << fields.size();
        for (QQuickItem* input : fields) {
            QQuickItem* field = input->parentItem();
            QQuickItem* placeholder = test::find_named(field, "size-placeholder");
            ASSERT_TRUE(placeholder);
            EXPECT_TRUE(placeholder->isVisible());
            const qreal end =
                placeholder
                    ->mapToItem(field, QPointF(placeholder->property("contentWidth").toReal(), 0))
                    .x();
            EXPECT_LE(end, field->width() - 6 + 0.5)
                << placeholder->property("text").toString().toStdString();
        }
    }
    design::set_app_font_size(size);
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// A window follows the panel that took its panel's place even when the old
// one is gone by then: opening the new panel's settings finds this window.
TEST_F(SettingsFrame, AReplacementPanelIsAdoptedAfterTheOldOneWent) {
    const std::uint64_t old_id = panel->panel_id();
    group->remove_panel(*panel);
    panel.reset();
    auto replacement = std::make_shared<ChromePanel>();
    group->add_panel(replacement, true);
    controller->adopt_replacement_panel(replacement);
    EXPECT_EQ(panel_settings_window(replacement->panel_id()), window.data());
    EXPECT_EQ(panel_settings_controller(replacement->panel_id()), controller);
    EXPECT_EQ(panel_settings_window(old_id), nullptr);
    EXPECT_EQ(controller->panel(), replacement);
}

// The panel closed with nothing in its place: its window stays and says so,
// with an empty sidebar.
TEST_F(SettingsFrame, TheWindowOutlivesItsPanelAndSaysItWasClosed) {
    group->remove_panel(*panel);
    panel.reset();
    ASSERT_TRUE(test::wait_until([&] {
        auto* closed = test::find_named(window, "settings-closed");
        return closed && closed->isVisible();
    }));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(test::find_named(window, "settings-closed")->property("text").toString(),
              QString::fromStdString(i18n::tr("panel-was-closed")));
    EXPECT_FALSE(test::find_named(window, "panel-settings-page")->isVisible());
    EXPECT_TRUE(controller->pages().isEmpty()) << "no page list";
    auto* search = test::find_named(window, "settings-search-strip");
    EXPECT_TRUE(!search || !search->isVisible()) << "no search field";
}

// The closed panel's notice is written in the language of the moment, as
// the window's other texts are.
TEST_F(SettingsFrame, TheClosedNoticeFollowsALanguageChosenAfterItOpened) {
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    group->remove_panel(*panel);
    panel.reset();
    QQuickItem* closed = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        closed = test::find_named(window, "settings-closed");
        return closed && closed->isVisible();
    }));
    for (const char* locale : {"de", "ja", "en-CA"}) {
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        EXPECT_EQ(closed->property("text").toString().toStdString(), i18n::tr("panel-was-closed"))
            << locale;
    }
}

// The font picker's search field says what it searches.
TEST_F(SettingsFrame, TheFontPickersSearchFieldNamesWhatItSearches) {
    ASSERT_TRUE(test::wait_until([&] { return test::find_named(window, "panel-font"); }));
    test::grab_window(window);
    click(window, "panel-font");
    QQuickItem* input = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        input = test::find_named(window, "search-picker-input");
        return input && input->isVisible();
    }));
    EXPECT_EQ(input->property("placeholderText").toString(), "Search fonts");
}

// The chooser the pick menu's From File... opened, once it shows (answered
// ones stay hidden until the event loop deletes them).
QObject* shown_chooser() {
    QObject* found = nullptr;
    test::wait_until([&] {
        for (auto* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
            if (d->property("visible").toBool()) found = d;
        return found != nullptr;
    });
    return found;
}

// Qt's own dialog the chooser shows inside some window, as the user works it.
QObject* own_file_dialog() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        for (QObject* o : w->findChildren<QObject*>())
            if (o->inherits("QQuickFileDialogImpl") && o->property("visible").toBool()) return o;
    return nullptr;
}

// From File... asks the file chooser; the chosen file's text becomes the
// panel's shader with its path, a cancelled dialog changes nothing, and a
// file chosen after the panel went stores nothing anywhere.
TEST_F(PanelWindows, FromFileReadsTheChosenFileIntoThePanel) {
    char made[] = "/tmp/zyv-test-shader-pick-XXXXXX";
    ASSERT_TRUE(mkdtemp(made));
    const std::filesystem::path folder = made;
    const std::filesystem::path file = folder / "glow.wgsl";
    const std::string text =
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n";
    {
        std::ofstream out(file);
        out << text;
    }
    auto panel = std::make_shared<ChromePanel>();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    group->add_panel(panel, true);
    request_settings_page(panel, "Source", std::make_shared<PanelContext>(context_));
    QPointer<QQuickWindow> window = panel_settings_window(panel->panel_id());
    ASSERT_TRUE(window);
    auto* controller = panel_settings_controller(panel->panel_id());
    ASSERT_TRUE(controller);
    controller->selectPage(int(kShaderPage));
    test::grab_window(window);
    // The menu's entry that shows (a menu opened before may linger hidden).
    std::function<QQuickItem*(QQuickItem*)> shown_entry = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == "shader-from-file" && item->isVisible()) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = shown_entry(child)) return found;
        return nullptr;
    };
    auto from_file = [&] {
        // The dialog answered before has gone out of the way.
        ASSERT_TRUE(test::wait_until([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return own_file_dialog() == nullptr;
        }));
        // Drawn once more, so the page's new rows have their places.
        test::grab_window(window);
        click(window, "panel-shader-source");
        QQuickItem* entry = nullptr;
        ASSERT_TRUE(test::wait_until([&] { return (entry = shown_entry(window->contentItem())); }));
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
    };

    // Cancelled: the panel keeps having no shader.
    from_file();
    QObject* chooser = shown_chooser();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->property("nameFilters").toStringList(), QStringList({"All Files (*)"}))
        << "a shader may have any name: the chooser holds no file type back";
    QMetaObject::invokeMethod(chooser, "reject");
    EXPECT_FALSE(panel->chrome_.shader.has_value());

    // Chosen: the text and the path, approved as the user picked it.
    from_file();
    chooser = shown_chooser();
    ASSERT_TRUE(chooser);
    QObject* own = own_file_dialog();
    ASSERT_TRUE(own);
    own->setProperty("selectedFile", QUrl::fromLocalFile(QString::fromStdString(file.string())));
    QMetaObject::invokeMethod(chooser, "accept");
    ASSERT_TRUE(test::wait_until([&] { return panel->chrome_.shader.has_value(); }));
    EXPECT_EQ(panel->chrome_.shader->source, text);
    ASSERT_TRUE(panel->chrome_.shader->path);
    EXPECT_EQ(std::filesystem::path(*panel->chrome_.shader->path), file);
    EXPECT_FALSE(panel->chrome_.shader->name);
    EXPECT_TRUE(shader_source_approved(text)) << "a file the user chose runs without the notice";

    // The panel goes while the chooser is open: the answer stores nothing.
    from_file();
    chooser = shown_chooser();
    ASSERT_TRUE(chooser);
    own = own_file_dialog();
    ASSERT_TRUE(own);
    group->remove_panel(*panel);
    std::weak_ptr<ChromePanel> gone = panel;
    panel.reset();
    ASSERT_TRUE(gone.expired());
    own->setProperty("selectedFile", QUrl::fromLocalFile(QString::fromStdString(file.string())));
    QMetaObject::invokeMethod(chooser, "accept");
    EXPECT_TRUE(test::wait_until([&] { return controller->closed(); }));
    EXPECT_TRUE(test::find_named(window, "settings-closed")->isVisible());
    delete window.data();
    std::error_code ec;
    if (folder.string().starts_with("/tmp/zyv-test-shader-pick-"))
        std::filesystem::remove_all(folder, ec);
}

// The item whose name ends in `suffix`, searched through the item tree.
QQuickItem* item_ending(QQuickItem* root, const QString& suffix) {
    if (!root) return nullptr;
    if (root->objectName().endsWith(suffix)) return root;
    for (QQuickItem* child : root->childItems())
        if (auto* found = item_ending(child, suffix)) return found;
    return nullptr;
}

// The first readout a slider under `root` shows.
QString slider_readout(QQuickItem* root) {
    if (!root) return {};
    const QVariant readout = root->property("readout");
    if (readout.isValid()) return readout.toString();
    for (QQuickItem* child : root->childItems())
        if (auto text = slider_readout(child); !text.isEmpty()) return text;
    return {};
}

// A slider shows pixels unless its row says otherwise; a row clearing the
// unit (a count of covers) shows the bare number, not "5 px".
TEST_F(PanelWindows, SliderReadoutsShowTheRowsUnitAndNoneWhenCleared) {
    auto panel = std::make_shared<ChromePanel>();
    auto group = std::make_shared<TestTabHost>();
    hosts_.add(group);
    group->add_panel(panel, true);
    request_settings_page(panel, "Source", std::make_shared<PanelContext>(context_));
    QPointer<QQuickWindow> window = panel_settings_window(panel->panel_id());
    ASSERT_TRUE(window);
    QString pixels, count;
    EXPECT_TRUE(test::wait_until([&] {
        pixels = slider_readout(item_ending(window->contentItem(), "|library-row-height"));
        count = slider_readout(item_ending(window->contentItem(), "|art-visible"));
        return !pixels.isEmpty() && !count.isEmpty();
    }));
    EXPECT_EQ(pixels, "24 px");
    EXPECT_EQ(count, "5");
    // The alignment row's segments draw their icons, the chosen one selected.
    QQuickItem* align = nullptr;
    ASSERT_TRUE(test::wait_until(
        [&] { return (align = item_ending(window->contentItem(), "|align-row")) != nullptr; }));
    test::grab_window(window);
    std::vector<QQuickItem*> icons;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == "segment-icon") icons.push_back(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(align);
    ASSERT_EQ(icons.size(), 3u);
    for (QQuickItem* icon : icons) {
        EXPECT_TRUE(icon->isVisible());
        EXPECT_GT(icon->width(), 0);
        EXPECT_EQ(icon->property("status").toInt(), 1) << "the picture loaded";
    }
    delete window.data();
}

}  // namespace
}  // namespace zyv::panel_api
