// The shader panel on the window system through OpenGL, where its shader
// really builds: a panel with nothing moving it (no audio, no signal, run
// when idle off) draws its picture and then asks its window for no further
// frame; the same panel running when idle asks after every frame; hidden,
// it asks for none even then. Frames are driven one at a time by the test
// (the basic render loop), and after each one the window is asked whether
// another update is pending. A panel bound to a file keeps no stale error
// once its file is back to the text that runs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/private/qwindow_p.h>

#include <filesystem>
#include <memory>

#include "base/atomic_file.h"
#include "core/store/live_settings.h"
#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"
#include "panels/panels.h"
#include "panels/shader/shader_config.h"
#include "panels/shader/shader_panel.h"

namespace zyv::panels::shader {
namespace {

class ShaderPanelFrames : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        core::set_shader_pool({});
    }
    void show(ShaderConfig config) {
        panel = std::make_shared<ShaderPanel>(*dock::find_panel_kind("shader"), panel_api::PanelContext{},
                                              std::move(config));
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 320; height: 200\n"
                                " id: win\n property var panel: null\n ShaderPanel { objectName: \"view\";"
                                " panel: win.panel; anchors.fill: parent }\n}",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
        window = qobject_cast<QQuickWindow*>(root.get());
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++swapped; });
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 5000));
        auto* surface = test::find_named<QQuickItem>(window, "shader-panel-surface");
        ASSERT_TRUE(surface);
        state = surface->property("shaderState").value<QObject*>();
        ASSERT_TRUE(state);
        ASSERT_TRUE(test::wait_until([&] { return !state->property("passes").toList().isEmpty(); }, 10000))
            << state->property("error").toString().toStdString();
        ASSERT_TRUE(state->property("error").toString().isEmpty());
    }
    /// One frame the test asks for, drawn; then whether the window has
    /// another one coming that something in it asked for.
    bool frame_asks_for_more() {
        const int before = swapped;
        window->update();
        EXPECT_TRUE(test::wait_until([&] { return swapped > before; }, 5000));
        return QWindowPrivate::get(window)->updateRequestPending;
    }
    void TearDown() override {
        root.reset();
        engine.reset();
        panel.reset();
    }
    std::shared_ptr<ShaderPanel> panel;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QObject* state = nullptr;
    int swapped = 0;
};

TEST_F(ShaderPanelFrames, AnIdlePanelAsksForNoFramesAfterItsPicture) {
    show(shader_config_default());
    // The first frames draw the picture; then it stands still.
    bool more = true;
    for (int i = 0; i < 8 && more; ++i) more = frame_asks_for_more();
    EXPECT_FALSE(more) << "a still panel keeps asking for frames";
    EXPECT_FALSE(state->property("running").toBool());
    const double time = state->property("time").toDouble();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(frame_asks_for_more()) << "frame " << i;
    EXPECT_EQ(state->property("time").toDouble(), time) << "its clock stands while idle";
}

TEST_F(ShaderPanelFrames, RunWhenIdleAsksEveryFrameUntilThePanelIsHidden) {
    ShaderConfig c = shader_config_default();
    c.run_when_idle = true;
    show(c);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(frame_asks_for_more()) << "frame " << i;
    EXPECT_TRUE(state->property("running").toBool());
    auto* view = test::find_named<QQuickItem>(window, "view");
    ASSERT_TRUE(view);
    view->setVisible(false);
    // The frame in flight may still carry the last request; after it, none.
    frame_asks_for_more();
    const double time = state->property("time").toDouble();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(frame_asks_for_more()) << "hidden, frame " << i;
    EXPECT_EQ(state->property("time").toDouble(), time) << "a hidden panel is not painted";
    view->setVisible(true);
    EXPECT_TRUE(frame_asks_for_more()) << "shown again it runs again";
}

// Saved as editors do: a new file renamed over the old one.
void save(const std::filesystem::path& file, const std::string& text) {
    auto tmp = file;
    tmp += ".tmp";
    ASSERT_TRUE(base::write_file_atomic(file, tmp, text));
}

TEST_F(ShaderPanelFrames, TheFileBackAsItWasLeavesNoStaleErrorAndAFailedReadStands) {
    const std::filesystem::path file = core::testing::temp_home() / "frames-bound.wgsl";
    ShaderConfig c = shader_config_default();
    save(file, c.source);
    c.path = file;
    show(c);
    const std::uint64_t id = panel->panel_id();
    auto compile_error = [&] { return panel->note().kind == ShaderNote::Kind::CompileError; };

    save(file, c.source + "fn broken(");
    ASSERT_TRUE(test::wait_until(compile_error, 10000));
    EXPECT_FALSE(state->property("passes").toList().isEmpty()) << "the last program still draws";
    // Undone: the text that runs is the one built before, so nothing builds
    // and nothing else would take the note away.
    save(file, c.source);
    EXPECT_TRUE(test::wait_until([&] { return !panel->note_shown(); }, 10000))
        << panel->note_title().toStdString();
    EXPECT_FALSE(panel_api::panel_shader_error(id).has_value());
    EXPECT_TRUE(state->property("error").toString().isEmpty());

    // The error a Reload of the vanished file leaves is the user's to read:
    // the frames that run the program kept leave it standing.
    std::filesystem::remove(file);
    const std::string unread = "reading " + file.string() + ": No such file or directory";
    panel_api::set_panel_shader_error(id, unread);
    ASSERT_TRUE(test::wait_until([&] { return panel->note_shown(); }, 10000));
    for (int i = 0; i < 3; ++i) frame_asks_for_more();  // three frames drawn
    EXPECT_EQ(panel_api::panel_shader_error(id), unread);
    EXPECT_TRUE(panel->note_shown());
}

}  // namespace
}  // namespace zyv::panels::shader

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    // Frames are drawn on this thread, one per update request.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
