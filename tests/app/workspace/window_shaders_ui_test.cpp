// On a real window system: a workspace window with the Tube example as its
// screen shader over the content and Plasma as its backdrop shader under
// the panels, both drawn by their surfaces from the frame step; switching
// the screen shader off changes what the window shows. A screen shader read
// from a file follows an edit of the file while frames run, and a broken
// edit is published while the last program keeps drawing. Screenshots under
// ZYV_SHOT_DIR, else the build folder's screenshots/.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/app_scene.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/workspace.h"
#include "core/temp_home.h"
#include "dock/dock_test_support.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_surface.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using panel_api::BUILTIN_SHADERS;
using panel_api::ShaderSurfaceState;
using zyv::test::leaf;
using zyv::test::stack;
using zyv::test::tabs;

constexpr std::size_t kPlasma = 0, kSheen = 2, kTube = 9;

core::PostShaderConfig shader_of(std::string source) {
    core::PostShaderConfig c;
    c.enabled = true;
    c.source = std::move(source);
    return c;
}

// Runs the window's frames until `done` holds after one of them.
void frames_until(QQuickWindow* window, const std::function<bool()>& done) {
    bool held = false;
    // The connection (and a call already queued from the render thread) dies
    // with `guard`, before what it captures does.
    QObject guard;
    QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] {
        held = held || done();
        if (!held) window->update();
    });
    window->update();
    while (!held && window->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

class WindowShaders : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::test::register_test_kinds();
        core::dock::DockAreaState state;
        state.version = 1;
        state.center = stack(0, {}, {tabs({leaf("left")}), tabs({leaf("right")})});
        const core::Json dump = *core::dock::dock_area_state_serialize(state);
        core::update_settings([&](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {core::NamedLayout{"Two", dump, core::LayoutSize{640, 360}}};
            s.look.bundle.primary_layout = "Two";
            s.windows.placements.clear();
            s.post_shader = shader_of(std::string(BUILTIN_SHADERS[kTube].source));
        });
        core::set_shader_pass_config(shader_of(std::string(BUILTIN_SHADERS[kPlasma].source)));
        ws = new Workspace(LayoutChoice::named("Two"), {}, {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(640, 360);
        window->show();
        frames_until(window, [&] { return window->isExposed(); });
    }
    void TearDown() override {
        delete window;
        core::set_shader_pass_config(std::nullopt);
        core::update_settings([](core::Settings& s) { s.post_shader = {}; });
    }

    ShaderSurfaceState* surface(const char* name) {
        auto* item = zyv::test::find_named<QQuickItem>(window, name);
        return item ? qobject_cast<ShaderSurfaceState*>(
                          item->property("shaderState").value<QObject*>())
                    : nullptr;
    }
    static bool drawing(const ShaderSurfaceState* s, std::string_view source) {
        return s && s->source().toStdString() == source && !s->passes().isEmpty() &&
               s->error().isEmpty();
    }

    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

// Pixels that differ, every second one on each axis.
int differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST_F(WindowShaders, TubeOverTheContentAndPlasmaUnderThePanels) {
    ShaderSurfaceState* screen = surface("workspace-screen-shader");
    ShaderSurfaceState* backdrop = surface("workspace-backdrop-shader");
    ASSERT_TRUE(screen && backdrop);
    frames_until(window, [&] {
        return drawing(screen, BUILTIN_SHADERS[kTube].source) &&
               drawing(backdrop, BUILTIN_SHADERS[kPlasma].source);
    });
    EXPECT_TRUE(screen->reads_screen());  // the region pass over the content
    EXPECT_FALSE(backdrop_shader_error());
    EXPECT_FALSE(screen_shader_error());
    const QImage shaded = window->grabWindow();
    EXPECT_TRUE(testing::save_shot(window, "window-shaders-tube-plasma"));

    // The screen shader switched off: its surface draws nothing, the window
    // shows the content as it is.
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = false; });
    refresh_workspace_windows();
    frames_until(window, [&] { return screen->passes().isEmpty(); });
    const QImage plain = window->grabWindow();
    EXPECT_TRUE(testing::save_shot(window, "window-shaders-plasma-only"));
    EXPECT_GT(differing(shaded, plain), shaded.width() * shaded.height() / 40);

    // With the content hidden the backdrop shows; without its setting the
    // window's ground does.
    auto* content = zyv::test::find_named<QQuickItem>(window, "workspace-content");
    ASSERT_TRUE(content);
    content->setVisible(false);
    frames_until(window, [&] { return !content->isVisible(); });
    const QImage backdrop_shown = window->grabWindow();
    EXPECT_TRUE(testing::save_shot(window, "window-shaders-backdrop"));
    apply_window_shader(std::nullopt);
    frames_until(window, [&] { return backdrop->passes().isEmpty(); });
    EXPECT_GT(differing(backdrop_shown, window->grabWindow()),
              shaded.width() * shaded.height() / 40);
}

// An error an operation stores for a shader that draws (Edit as File that
// could not write, a file that could not be read) stays published through
// the frames after it; the next build the user asks for answers it.
TEST_F(WindowShaders, AnOperationsErrorStandsUntilTheNextBuild) {
    ShaderSurfaceState* screen = surface("workspace-screen-shader");
    ShaderSurfaceState* backdrop = surface("workspace-backdrop-shader");
    ASSERT_TRUE(screen && backdrop);
    frames_until(window, [&] {
        return drawing(screen, BUILTIN_SHADERS[kTube].source) &&
               drawing(backdrop, BUILTIN_SHADERS[kPlasma].source);
    });
    const std::string refused = "ejecting: /x/Backdrop.wgsl: Permission denied";
    set_backdrop_shader_error(refused);
    set_screen_shader_error(refused);
    int frames = 0;
    frames_until(window, [&] { return ++frames >= 4; });
    EXPECT_EQ(backdrop_shader_error(), refused);
    EXPECT_EQ(screen_shader_error(), refused);

    apply_window_shader(shader_of(std::string(BUILTIN_SHADERS[kSheen].source)));
    core::update_settings([](core::Settings& s) {
        s.post_shader = shader_of(std::string(BUILTIN_SHADERS[kPlasma].source));
    });
    refresh_workspace_windows();
    frames_until(window, [&] {
        return drawing(backdrop, BUILTIN_SHADERS[kSheen].source) &&
               drawing(screen, BUILTIN_SHADERS[kPlasma].source);
    });
    EXPECT_FALSE(backdrop_shader_error());
    EXPECT_FALSE(screen_shader_error());
}

TEST_F(WindowShaders, AFileShaderFollowsItsEditsAndKeepsDrawingThroughABrokenOne) {
    ShaderSurfaceState* screen = surface("workspace-screen-shader");
    ASSERT_TRUE(screen);
    const std::filesystem::path file = core::testing::temp_home() / "window-edit.wgsl";
    auto write = [&](const std::string& text, int second) {
        std::ofstream(file, std::ios::trunc) << text;
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type(std::chrono::seconds(1'700'000'000 + second)));
    };
    const std::string tube(BUILTIN_SHADERS[kTube].source);
    const std::string sheen(BUILTIN_SHADERS[kSheen].source);
    write(tube, 0);
    core::update_settings([&](core::Settings& s) {
        s.post_shader = shader_of("");
        s.post_shader.path = file;
    });
    refresh_workspace_windows();
    frames_until(window, [&] { return drawing(screen, tube); });

    write(sheen, 10);
    frames_until(window, [&] { return drawing(screen, sheen); });
    EXPECT_TRUE(testing::save_shot(window, "window-shaders-file-edit"));

    // A broken edit: its error is published, the last program draws on.
    write(sheen + "fn broken(", 20);
    frames_until(window, [&] { return screen_shader_error().has_value(); });
    EXPECT_TRUE(screen_shader_error()->starts_with("pass 'main': wgsl:")) << *screen_shader_error();
    EXPECT_TRUE(drawing(screen, sheen));
    std::filesystem::remove(file);
}

// The screen shader covers the whole window: the menubar and the layer the
// window's popups and Qt's own dialogs stand in are inside what it reads, and
// switching it off changes the menubar's band as it changes the rest.
TEST_F(WindowShaders, TheTubeCoversTheMenubarAndThePopups) {
    ShaderSurfaceState* screen = surface("workspace-screen-shader");
    auto* surface_item = zyv::test::find_named<QQuickItem>(window, "workspace-screen-shader");
    ASSERT_TRUE(screen && surface_item);
    auto* body = surface_item->property("body").value<QQuickItem*>();
    ASSERT_TRUE(body);
    auto* bar = zyv::test::find_named<QQuickItem>(window, "menubar-inline");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(body->isAncestorOf(bar));
    QQuickItem* popups = nullptr;
    for (QQuickItem* child : body->childItems())
        if (child->inherits("QQuickOverlay")) popups = child;
    ASSERT_TRUE(popups) << "the popups' layer stands in the shader's body";
    EXPECT_EQ(popups->size(), window->contentItem()->size());

    frames_until(window, [&] { return drawing(screen, BUILTIN_SHADERS[kTube].source); });
    const QImage shaded = window->grabWindow();
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = false; });
    refresh_workspace_windows();
    frames_until(window, [&] { return screen->passes().isEmpty(); });
    const QImage plain = window->grabWindow();
    const int band = int(30 * window->devicePixelRatio());
    const QImage shaded_bar = shaded.copy(0, 0, shaded.width(), band);
    const QImage plain_bar = plain.copy(0, 0, plain.width(), band);
    EXPECT_GT(differing(shaded_bar, plain_bar), shaded_bar.width() * band / 4 / 10)
        << "the menubar's band is drawn through the tube";
}

}  // namespace
}  // namespace zyv::workspace
