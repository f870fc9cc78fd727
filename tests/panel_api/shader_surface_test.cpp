// A shader surface on the software scene graph, which has no shader
// pipeline: its body still draws, the build answers "unsupported" and no
// program is held for the window.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/shaders/shader_surface.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/windows/window_registry.h"

namespace {

TEST(ShaderSurface, SoftwareSceneGraphIsUnsupported) {
    QQmlEngine engine;
    zyv::panel_api::install_panel_windows(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Zyv.PanelApi
        Window {
            width: 100; height: 100; visible: true
            property alias surface: surface
            ShaderSurface {
                id: surface
                anchors.fill: parent
                Rectangle { objectName: "body"; anchors.fill: parent; color: "#204080" }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* surface = root->property("surface").value<QQuickItem*>();
    ASSERT_TRUE(window && surface);
    const auto& plasma = zyv::panel_api::BUILTIN_SHADERS[0].source;
    surface->setProperty("source", QString::fromUtf8(plasma.data(), plasma.size()));
    const QString error = surface->property("error").toString();
    EXPECT_EQ(error, "unsupported");
    EXPECT_TRUE(zyv::panel_api::is_unsupported_shader_error(error.toStdString()));
    EXPECT_EQ(zyv::panel_api::shader_programs_held(zyv::panel_kit::register_window(window)), 0u);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(frame.pixel(50, 50), qRgb(0x20, 0x40, 0x80));
}

// The body goes into the mask scope whenever the source names "mask",
// a comment included: the test is on the text, not on what the passes bind.
TEST(ShaderSurface, AMaskNamedAnywhereReadsTheMask) {
    struct Case {
        const char* source;
        bool reads_mask;
    } cases[] = {
        {"fn fs_user(uv: vec2<f32>) -> vec4<f32> { return textureSample(mask, samp, uv); }\n",
         true},
        {"// no mask here\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, "
         "1.0); }\n",
         true},
        {"fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n", false},
    };
    for (const Case& c : cases) {
        zyv::panel_api::ShaderSurfaceState state;
        state.set_source(QString::fromUtf8(c.source));
        EXPECT_EQ(state.reads_mask(), c.reads_mask) << c.source;
    }
}

}  // namespace
