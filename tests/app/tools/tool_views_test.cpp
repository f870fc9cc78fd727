// The tool windows' pages on the offscreen platform, found by their element
// names: the tasks cards with a running pass and Stop, the console's count,
// chips and empty line, and the go-to card's feedback.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "app/app_scene.h"
#include "app/tools/console/console_window.h"
#include "app/tools/goto/goto_dialog.h"
#include "app/tools/tasks/tasks_window.h"
#include "base/log.h"
#include "core/logging/logger.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "panel_kit/kit_test_support.h"
#include "services/passes/pass_status.h"

namespace zyv::tools {
namespace {

using services::passes::pass_status_slots;
using services::passes::PassKind;

class ToolViews : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        install_app_qml(engine);
    }
    void TearDown() override {
        window.reset();
        for (PassKind kind : services::passes::kPassKinds) pass_status_slots().empty(kind);
    }
    // The page `type` in a window, its controller set as `property`.
    void show(const char* type, const char* property, QObject* controller) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
                                     "Window { width: 640; height: 480; property var ctl\n  ") +
                              type + " { " + property + ": ctl } }",
                          QUrl("qrc:/zyv-test/ToolView.qml"));
        window.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"ctl", QVariant::fromValue(controller)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    }
    QQuickItem* named(QQuickItem* in, const char* name) const {
        return test::find_named<QQuickItem>(in, QString::fromLatin1(name));
    }
    QQuickItem* named(const char* name) const { return named(window->contentItem(), name); }
    void press(QQuickItem* item) {
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, c.toPoint());
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(ToolViews, ARunningPassCardShowsItsProgressAndStopAsksOnce) {
    auto status = std::make_shared<services::passes::PassStatus>();
    status->done = 5;
    status->total = 10;
    pass_status_slots().fill(PassKind::replaygain, status);
    tasks::TasksWindow controller(nullptr);
    show("TasksView", "tasks", &controller);
    QQuickItem* card = named("task-2-0");
    ASSERT_TRUE(card);
    EXPECT_EQ(named(card, "task-title")->property("text").toString(), "ReplayGain");
    EXPECT_EQ(named(card, "task-status")->property("text").toString(), "5 of 10");
    QQuickItem* bar = named(card, "task-bar");
    EXPECT_DOUBLE_EQ(named(card, "task-bar-fill")->width(), bar->width() / 2);
    EXPECT_TRUE(named("tasks-no-library")->isVisible());

    QQuickItem* stop = named(card, "task-button");
    EXPECT_EQ(stop->property("label").toString(), "Stop");
    press(stop);
    EXPECT_TRUE(status->cancel.load());
    EXPECT_EQ(stop->property("label").toString(), "Stopping...");
    EXPECT_TRUE(stop->property("disabled").toBool());

    // Idle cards keep their Start buttons, disabled without a main window.
    QQuickItem* scan = named("task-0-0");
    ASSERT_TRUE(scan);
    EXPECT_EQ(named(scan, "task-button")->property("label").toString(), "Rescan");
    EXPECT_TRUE(named(scan, "task-button")->property("disabled").toBool());
    EXPECT_FALSE(named(scan, "task-bar")->isVisible());
}

TEST_F(ToolViews, TheConsoleCountsFiltersAndSaysWhenNothingShows) {
    core::install_logger(core::testing::temp_home());
    core::clear_log_lines();
    base::log_info("zyv::test", "hello");
    console::ConsoleWindow controller;
    show("ConsoleView", "consoleWindow", &controller);
    EXPECT_EQ(named("console-count")->property("text").toString(), "1 line");
    EXPECT_TRUE(named("console-body")->isVisible());
    EXPECT_FALSE(named("console-empty")->isVisible());
    press(named("console-info"));
    EXPECT_EQ(named("console-count")->property("text").toString(), "0 lines");
    EXPECT_FALSE(named("console-body")->isVisible());
    EXPECT_EQ(named("console-empty")->property("text").toString(), "Nothing at these levels");
}

TEST_F(ToolViews, TheGoToCardReadsAsYouType) {
    go_to::GoTo controller(panel_api::PanelContext{});
    show("GoToCard", "goTo", &controller);
    EXPECT_FALSE(named("goto-feedback")->isVisible());
    EXPECT_TRUE(named("goto-nothing-playing")->isVisible());
    EXPECT_FALSE(named("goto-strip")->isVisible());
    controller.setText("83");
    EXPECT_EQ(named("goto-feedback")->property("text").toString(), "Go to 1:23");
    controller.setText("1:2:3:4");
    EXPECT_EQ(named("goto-feedback")->property("text").toString(), "Not a time");
}

// The open windows titled `title`.
std::vector<QQuickWindow*> windows_titled(const QString& title) {
    std::vector<QQuickWindow*> out;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->title() == title)
            out.push_back(quick);
    return out;
}

TEST_F(ToolViews, OpenersTakeASavedSizeOnlyWhenItReachesTheMinimumAndOpenOneWindow) {
    struct Case {
        const char* title;
        void (*open)();
        core::LayoutSize saved;
        QSize size;
    };
    const Case cases[] = {
        {"zyv - Tasks", tasks::open_tasks_window, {419, 600}, {640, 480}},
        {"zyv - Tasks", tasks::open_tasks_window, {800, 319}, {640, 480}},
        {"zyv - Tasks", tasks::open_tasks_window, {800, 600}, {800, 600}},
        {"zyv - Console", console::open_console_window, {559, 700}, {720, 480}},
        {"zyv - Console", console::open_console_window, {600, 420}, {600, 420}},
    };
    for (const Case& c : cases) {
        const std::string title = c.title;
        core::update_settings([&](core::Settings& s) {
            if (title == "zyv - Tasks")
                s.windows.tasks = c.saved;
            else
                s.windows.console = c.saved;
        });
        c.open();
        c.open();  // the second only raises the first
        const auto open = windows_titled(QString::fromLatin1(c.title));
        ASSERT_EQ(open.size(), 1u) << c.title;
        EXPECT_EQ(open.front()->size(), c.size)
            << c.title << " saved " << c.saved.width << " x " << c.saved.height;
        open.front()->close();
        ASSERT_TRUE(test::wait_until([&] {
            return windows_titled(QString::fromLatin1(c.title)).empty();
        })) << "a closed child window goes";
    }
}

}  // namespace
}  // namespace zyv::tools
