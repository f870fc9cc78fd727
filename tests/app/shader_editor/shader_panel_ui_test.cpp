// The shader panel on a real display (Qt Quick's OpenGL path under Xvfb):
// its own text drawn over the whole body, pixel by pixel; a text that fails
// to build after a good one shows the compile note while the last good
// picture keeps painting under it; fixing the text takes the note away.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/app_scene.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/shader/shader_config.h"
#include "panels/shader/shader_panel.h"

namespace zyv::panels::shader {
namespace {

std::string solid(float r, float g, float b) {
    return "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    return vec4<f32>(" + std::to_string(r) +
           ", " + std::to_string(g) + ", " + std::to_string(b) + ", 1.0);\n}\n";
}

TEST(ShaderPanelWindow, ItsTextDrawsAndABrokenEditKeepsTheLastPictureUnderTheNote) {
    i18n::select_locale(std::string("en-CA"));
    QQmlEngine engine;
    install_app_qml(engine);
    panel_api::install_panel_windows(engine);
    ShaderConfig c = shader_config_default();
    auto panel = std::make_shared<ShaderPanel>(*dock::find_panel_kind("shader"),
                                               panel_api::PanelContext{}, c);
    panel->set_source_text(solid(0.0f, 0.8f, 0.2f), std::nullopt);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Zyv.Panels\nWindow { width: 300; height: 200\n"
        "  property var panel: null\n  ShaderPanel { anchors.fill: parent; "
        "panel: parent.Window.window ? parent.Window.window.panel : null } }",
        QUrl("qrc:/zyv-test/ShaderPanelWindow.qml"));
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{"panel", QVariant::fromValue<QObject*>(panel.get())}})));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* surface = test::find_named<QQuickItem>(window.get(), "shader-panel-surface");
    ASSERT_TRUE(surface);
    QObject* state = surface->property("shaderState").value<QObject*>();
    ASSERT_TRUE(state);
    auto green = [](QRgb p) { return qRed(p) < 30 && qGreen(p) > 180 && qBlue(p) < 80; };
    ASSERT_TRUE(test::wait_until(
        [&] {
            return state->property("passes").toList().size() > 0 &&
                   green(window->grabWindow().pixel(150, 100));
        },
        10000))
        << state->property("error").toString().toStdString();
    const QImage drawn = window->grabWindow();
    EXPECT_TRUE(green(drawn.pixel(1, 1)));
    EXPECT_TRUE(green(drawn.pixel(298, 198))) << "the whole body, border pixels too";
    EXPECT_FALSE(panel->note_shown());

    // An operation's error (a file that could not be read or written) is
    // the user's to read: it stands over the running program through the
    // frames after it, until a build the user asks for answers it.
    const std::string refused = "ejecting: /x/Glow.wgsl: Permission denied";
    int frames = 0;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] { ++frames; });
    panel_api::set_panel_shader_error(panel->panel_id(), refused);
    ASSERT_TRUE(test::wait_until([&] { return panel->note_shown(); }, 10000))
        << "the panel shows the stored error";
    const int shown_at = frames;
    ASSERT_TRUE(test::wait_until(
        [&] {
            window->update();
            return frames >= shown_at + 3;
        },
        10000));
    EXPECT_EQ(panel_api::panel_shader_error(panel->panel_id()), refused);
    EXPECT_TRUE(panel->note_shown());

    // A broken edit: the note comes, the old picture stays under it.
    panel->set_source_text("fn fs_user(uv: vec2<f32>) -> vec4<f32> { return ; }\n", std::nullopt);
    ASSERT_TRUE(test::wait_until(
        [&] {
            return panel->note().kind == ShaderNote::Kind::CompileError &&
                   panel_api::panel_shader_error(panel->panel_id()) != refused;
        },
        10000))
        << "the build of the new text answers for the program";
    auto* title = test::find_named<QQuickItem>(window.get(), "shader-panel-note-title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), "This shader didn't compile:");
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        window->grabWindow().save(QString(keep) + "/shader_panel_error.png");
    // Under the note's veil the last good program keeps painting.
    const QRgb veiled = window->grabWindow().pixel(3, 3);
    EXPECT_GT(qGreen(veiled), qRed(veiled) + 20) << std::hex << veiled;

    // Fixed: the note goes without the user, the new picture shows.
    panel->set_source_text(solid(0.9f, 0.1f, 0.1f), std::nullopt);
    ASSERT_TRUE(test::wait_until(
        [&] {
            const QRgb p = window->grabWindow().pixel(150, 100);
            return !panel->note_shown() && qRed(p) > 200 && qGreen(p) < 60;
        },
        10000));
    window.reset();
}

}  // namespace
}  // namespace zyv::panels::shader
