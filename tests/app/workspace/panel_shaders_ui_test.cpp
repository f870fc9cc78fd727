// Panel shaders in one workspace window over the process services: four
// spacer panels carrying Plasma, Bloom, Cover and Lamp beside one carrying
// a foreign text, while a track whose art ffmpeg embedded (a red square)
// plays on a memory output drained in real time. Each built-in draws over
// its panel, Cover in the art's red, Lamp a light where the pointer moves;
// each panel's duplicate draws so in a pop-out window too. The foreign
// shader draws nothing until its text is approved, then draws, its digest
// in the saved settings. Screenshots go to the build folder's screenshots/.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/shader_confirm.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/workspace_services.h"
#include "app/workspaces/package_store.h"
#include "base/atomic_file.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "dock/kinds/kind_panel.h"
#include "dock/view/panel_host.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_files.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/shaders/shader_surface.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/player_rig.h"
#include "window_fixture.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using namespace testing;

std::string builtin(std::string_view name) {
    for (const auto& b : panel_api::BUILTIN_SHADERS)
        if (b.name == name) return std::string(b.source);
    return {};
}

core::Json shaded(const std::string& source) {
    core::Json shader = core::Json::object();
    shader["source"] = source;
    core::Json config = core::Json::object();
    config["shader"] = shader;
    return config;
}

// A text no machine approved: it carries a number of its own run.
std::string foreign_text() {
    return "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
           "    return vec4<f32>(0.0, 0.8, 0.2, 1.0);\n}\n// " +
           std::to_string(std::random_device{}()) + "\n";
}

struct Shot {
    QImage image;
    QRgb at(QQuickItem* item, qreal fx, qreal fy) const {
        const QPointF p = item->mapToScene({item->width() * fx, item->height() * fy});
        const qreal dpr = image.devicePixelRatio();
        return image.pixel(int(p.x() * dpr), int(p.y() * dpr));
    }
    // How many distinct colours a grid of 8 × 8 samples over the item shows.
    int colours(QQuickItem* item) const {
        std::set<QRgb> seen;
        for (int i = 1; i < 9; ++i)
            for (int j = 1; j < 9; ++j) seen.insert(at(item, i / 9.0, j / 9.0) & 0xfcfcfc);
        return int(seen.size());
    }
    // The brightest grey of every fourth pixel over the item: small lights
    // a coarse grid misses.
    int brightest(QQuickItem* item) const {
        int best = 0;
        for (qreal fx = 0; fx < 1; fx += 4 / item->width())
            for (qreal fy = 0; fy < 1; fy += 4 / item->height())
                best = std::max(best, qGray(at(item, fx, fy)));
        return best;
    }
};

// The panel as the settings window's Edit as File sees it.
class EditedView final : public panel_api::EditedPanel {
public:
    explicit EditedView(panel_api::PanelView* view) : view_(view) {}
    std::string kind() const override { return view_->panel_name(); }
    core::PanelChrome chrome() const override {
        return view_->chrome().value_or(core::PanelChrome{});
    }
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        view_->update_chrome(change);
    }
    void redraw() override {}
    void clear_shader_error() override {
        panel_api::set_panel_shader_error(view_->panel_id(), std::nullopt);
    }
    void set_shader_error(std::string text) override {
        panel_api::set_panel_shader_error(view_->panel_id(), std::move(text));
    }

private:
    panel_api::PanelView* view_;
};

bool reddish(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

class PanelShadersWindow : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::workspace::testing::prepare_program();
        core::set_resize_lock(false);
        const auto music = dir.path / "music";
        const auto art = dir.path / "art";
        std::filesystem::create_directories(music);
        std::filesystem::create_directories(art);
        const std::string plain = (dir.path / "plain.flac").string();
        ASSERT_TRUE(services::testing::run_tool({"sox", "-n", "-r", "8000", "-c", "1", "-b", "16",
                                                 plain, "synth", "120", "sine", "330"}));
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        const QString png = QString::fromStdString((art / "red.png").string());
        ASSERT_TRUE(red.save(png, "PNG"));
        track = (music / "01 Red.flac").string();
        ASSERT_TRUE(services::testing::run_tool({"ffmpeg",
                                                 "-v",
                                                 "error",
                                                 "-y",
                                                 "-i",
                                                 plain,
                                                 "-i",
                                                 png.toStdString(),
                                                 "-map",
                                                 "0:a",
                                                 "-map",
                                                 "1:v",
                                                 "-c",
                                                 "copy",
                                                 "-disposition:v",
                                                 "attached_pic",
                                                 "-metadata",
                                                 "TITLE=Red",
                                                 "-metadata:s:v",
                                                 "comment=Cover (front)",
                                                 track}));
        foreign = foreign_text();
        const core::dock::PanelState row{"StackPanel",
                                         {tabs_of(panel_node("spacer", shaded(builtin("Plasma")))),
                                          tabs_of(panel_node("spacer", shaded(builtin("Bloom")))),
                                          tabs_of(panel_node("spacer", shaded(builtin("Cover")))),
                                          tabs_of(panel_node("spacer", shaded(builtin("Lamp")))),
                                          tabs_of(panel_node("spacer", shaded(foreign)))},
                                         core::dock::StackInfo{{1, 1, 1, 1, 1}, 0, std::nullopt}};
        core::dock::DockAreaState state;
        state.version = 1;
        state.center = row;
        core::update_settings([&](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Shaders", *core::dock::dock_area_state_serialize(state),
                                  core::LayoutSize{1000, 300}}};
            s.look.bundle.primary_layout = "Shaders";
            s.windows.placements.clear();
            s.restore_last_track = false;
            s.library_roots = {music};
            s.watch_library = true;
            s.library_exclude.clear();
            s.session.last_scan = 0;
        });
        bundle = create_workspace_services(dir.path / "db", &owner,
                                           {services::testing::real_time_output()});
        ASSERT_TRUE(bundle && bundle->context().player && bundle->context().library);
        auto* catalogue = bundle->context().library.data();
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto p = catalogue->projection();
                return catalogue->idle() && p && library::visible_row_count(*p) == 1;
            },
            60000));
        ws = new Workspace(LayoutChoice::named("Shaders"), bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(1000, 300);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        core::set_design_mode(false);
        panel_kit::refresh_appearance();
        ASSERT_TRUE(test::wait_until([&] { return hosts().size() == 5; }));
    }
    void TearDown() override {
        panel_api::set_desktop_ops(saved_ops);
        core::update_settings([](core::Settings& s) { s.post_shader = {}; });
        core::set_shader_pool({});
        core::set_shader_pass_config(std::nullopt);
        refresh_workspace_windows();
        for (const QPointer<QQuickWindow>& w : popouts) {
            if (w) w->close();
            delete w.data();
        }
        if (popout) popout->close();
        delete popout.data();
        delete window;
        core::set_design_mode(true);
        panel_kit::refresh_appearance();
    }
    // The panel frames in the row, left to right.
    std::vector<dock::PanelHost*> hosts() const {
        std::vector<dock::PanelHost*> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (auto* host = dynamic_cast<dock::PanelHost*>(item)) out.push_back(host);
            for (auto* child : item->childItems()) walk(child);
        };
        walk(window->contentItem());
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
            return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
        });
        return out;
    }
    static QObject* state_of(QQuickItem* surface) {
        return surface ? surface->property("shaderState").value<QObject*>() : nullptr;
    }
    // The surface has built its program, drawn it and recorded no error.
    static bool drawing(QQuickItem* surface) {
        QObject* state = state_of(surface);
        return state && state->property("passes").toList().size() > 0 &&
               state->property("error").toString().isEmpty();
    }
    Shot shot(QQuickWindow* w, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(save_shot(w, name)) << name;
        return Shot{w->grabWindow()};
    }
    // The window's grab once `item` shows more than `least` colours, or the
    // last one when it never does: a new window's surface has its program
    // a frame or more before it first draws with it.
    Shot shot_showing(QQuickWindow* w, QQuickItem* item, int least, const char* name) {
        Shot s;
        test::wait_until(
            [&] {
                s = Shot{w->grabWindow()};
                return s.colours(item) > least;
            },
            20000);
        EXPECT_TRUE(save_shot(w, name)) << name;
        return s;
    }

    services::testing::TempDir dir;
    std::string track, foreign;
    QObject owner;
    std::unique_ptr<WorkspaceServices> bundle;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
    QPointer<QQuickWindow> popout;
    std::vector<QPointer<QQuickWindow>> popouts;
    panel_api::DesktopOps saved_ops = panel_api::desktop_ops();
};

TEST_F(PanelShadersWindow, BuiltInsDrawForeignTextsAfterApprovalAndAPopOutDrawsToo) {
    auto& player = *bundle->context().player;
    player.start_engine({services::testing::local(track)}, 0, false, {}, false, 0);
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 10000));

    const auto row = hosts();
    dock::PanelHost *plasma = row[0], *bloom = row[1], *cover = row[2], *lamp = row[3],
                    *other = row[4];
    for (auto* host : {plasma, bloom, cover, lamp}) {
        ASSERT_NE(host->shader_surface(), nullptr);
        EXPECT_TRUE(test::wait_until([&] { return drawing(host->shader_surface()); }, 20000))
            << state_of(host->shader_surface())->property("error").toString().toStdString();
    }
    // The foreign text gives no surface: the panel is drawn without it.
    EXPECT_EQ(other->shader_surface(), nullptr);
    const std::uint64_t other_id =
        other->view()->property("panel").value<panel_api::PanelView*>()->panel_id();
    EXPECT_FALSE(panel_api::panel_shader_error(other_id));

    // The cover binding follows the playing track: its art is the red square.
    QObject* cover_state = state_of(cover->shader_surface());
    EXPECT_TRUE(test::wait_until(
        [&] { return cover_state->property("coverGeneration").toULongLong() > 0; }, 10000));
    // Lamp lights where the pointer moves.
    for (int i = 0; i < 6; ++i) QTest::mouseMove(window, at(lamp, 0.3 + 0.05 * i, 0.5));
    QObject* lamp_state = state_of(lamp->shader_surface());
    EXPECT_TRUE(test::wait_until(
        [&] { return lamp_state->property("userMeta1").value<QVector4D>().z() > 0.5f; }));

    Shot s = shot(window, "panel-shaders-window");
    EXPECT_GT(s.colours(plasma), 8) << "Plasma paints a field of colours";
    EXPECT_GT(s.colours(bloom), 2) << "Bloom paints over its panel";
    EXPECT_TRUE(reddish(s.at(cover, 0.5, 0.5)))
        << std::hex << s.at(cover, 0.5, 0.5) << ": the art is red";
    // The pointer's place reaches the picture with the next frame drawn
    // after it: wait for that frame, not for the value alone.
    QRgb under = 0, away = 0;
    EXPECT_TRUE(test::wait_until([&] {
        Shot lit = shot(window, "panel-shaders-lamp");
        under = lit.at(lamp, 0.55, 0.5);
        away = lit.at(lamp, 0.02, 0.05);
        return qGray(under) > qGray(away) + 20;
    })) << std::hex << under << " " << away;

    // Each panel's duplicate in a window of its own draws as the panel does.
    struct Popped {
        QQuickWindow* window;
        QQuickItem* surface;
    };
    auto pop_out = [&](dock::PanelHost* host) -> std::optional<Popped> {
        auto copy = host->view()->property("panel").value<panel_api::PanelView*>()->duplicate();
        if (!copy) return std::nullopt;
        auto* w = qobject_cast<QQuickWindow*>(
            panel_kit::window_by_id(panel_api::open_panel_window(copy, bundle->context(), true)));
        if (!w || !QTest::qWaitForWindowExposed(w)) return std::nullopt;
        popouts.emplace_back(w);
        QQuickItem* surface = test::find_named(w, "popout-shader");
        if (!surface || !test::wait_until([&] { return drawing(surface); }, 20000))
            return std::nullopt;
        return Popped{w, surface};
    };
    const auto plasma_out = pop_out(plasma), bloom_out = pop_out(bloom),
               cover_out = pop_out(cover), lamp_out = pop_out(lamp);
    ASSERT_TRUE(plasma_out && bloom_out && cover_out && lamp_out);
    EXPECT_GT(shot_showing(plasma_out->window, plasma_out->surface, 8, "panel-shaders-popout")
                  .colours(plasma_out->surface),
              8)
        << "Plasma paints in the pop-out too";
    // Bloom's orbs: small bright lights on a dark field.
    const Shot bloom_shot = shot(bloom_out->window, "panel-shaders-popout-bloom");
    EXPECT_GT(bloom_shot.brightest(bloom_out->surface), 100);
    EXPECT_LT(qGray(bloom_shot.at(bloom_out->surface, 0.02, 0.02)), 40);
    const Shot cover_shot = shot(cover_out->window, "panel-shaders-popout-cover");
    EXPECT_TRUE(reddish(cover_shot.at(cover_out->surface, 0.5, 0.5)))
        << std::hex << cover_shot.at(cover_out->surface, 0.5, 0.5);
    // The pointer moving over the pop-out lights its Lamp there.
    lamp_out->window->requestActivate();
    for (int i = 0; i < 6; ++i)
        QTest::mouseMove(lamp_out->window, at(lamp_out->surface, 0.3 + 0.05 * i, 0.5));
    QRgb lit_under = 0, lit_away = 0;
    EXPECT_TRUE(test::wait_until([&] {
        Shot lit = shot(lamp_out->window, "panel-shaders-popout-lamp");
        lit_under = lit.at(lamp_out->surface, 0.55, 0.5);
        lit_away = lit.at(lamp_out->surface, 0.02, 0.05);
        return qGray(lit_under) > qGray(lit_away) + 20;
    })) << std::hex << lit_under << " " << lit_away;

    // Approving the foreign text (what the settings window's notice does)
    // and the panel redrawn: now it draws, and the digest is saved.
    const std::string digest = panel_api::shader_source_digest(foreign);
    panel_api::approve_shader_source(foreign);
    Q_EMIT other->view()->property("panel").value<panel_api::PanelView*>()->changed();
    ASSERT_TRUE(test::wait_until([&] { return other->shader_surface() != nullptr; }));
    EXPECT_TRUE(test::wait_until([&] { return drawing(other->shader_surface()); }, 20000));
    Shot approved = shot(window, "panel-shaders-approved");
    const QRgb green = approved.at(other, 0.5, 0.5);
    EXPECT_TRUE(qGreen(green) > 150 && qRed(green) < 60) << std::hex << green;
    // The approvals are kept with the session's part of the settings.
    auto saved = base::read_file(core::settings_part_path(core::SettingsPart::session));
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find(digest), std::string::npos) << "the digest is saved";
}

TEST_F(PanelShadersWindow,
       ABrokenEditShowsItsErrorWhileTheLastProgramDrawsAndStillnessAsksNoFrames) {
    auto& player = *bundle->context().player;
    player.start_engine({services::testing::local(track)}, 0, false, {}, false, 0);
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 10000));
    dock::PanelHost* plasma = hosts()[0];
    ASSERT_NE(plasma->shader_surface(), nullptr);
    ASSERT_TRUE(test::wait_until([&] { return drawing(plasma->shader_surface()); }, 20000));
    QObject* state = state_of(plasma->shader_surface());
    // While the music plays the surface keeps asking for frames.
    EXPECT_TRUE(test::wait_until([&] { return state->property("running").toBool(); }));

    auto* panel = dynamic_cast<dock::KindPanel<core::SpacerConfig>*>(
        plasma->view()->property("panel").value<panel_api::PanelView*>());
    ASSERT_TRUE(panel);
    const std::string broken = foreign + "fn fs_user(uv: vec2<f32>) -> f32 { return oops; }\n";
    panel_api::approve_shader_source(broken);
    panel->edit_config([&](core::SpacerConfig& c) { c.chrome.shader->source = broken; });
    ASSERT_TRUE(test::wait_until(
        [&] { return panel_api::panel_shader_error(panel->panel_id()).has_value(); }, 20000));
    EXPECT_THAT(*panel_api::panel_shader_error(panel->panel_id()),
                ::testing::StartsWith("pass 'main': wgsl:"));
    EXPECT_GT(state->property("passes").toList().size(), 0) << "the last program still draws";
    Shot s = shot(window, "panel-shaders-broken-edit");
    EXPECT_GT(s.colours(plasma), 8);

    // Paused, with no route and no pointer use, the surface stands still.
    player.toggle_pause();
    ASSERT_TRUE(test::wait_until([&] { return !player.is_playing(); }, 10000));
    EXPECT_TRUE(test::wait_until([&] { return !state->property("running").toBool(); }, 10000));
}

TEST_F(PanelShadersWindow, TubeOverTheWindowAndItsPopOutPlasmaUnderAndAnEditedFileRedraws) {
    auto& player = *bundle->context().player;
    player.start_engine({services::testing::local(track)}, 0, false, {}, false, 0);
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 10000));
    const std::string tube = builtin("Tube"), plasma = builtin("Plasma");
    core::update_settings([&](core::Settings& s) {
        s.post_shader = core::PostShaderConfig{};
        s.post_shader.enabled = true;
        s.post_shader.all_windows = true;
        s.post_shader.source = tube;
    });
    core::PostShaderConfig backdrop;
    backdrop.enabled = true;
    backdrop.source = plasma;
    apply_window_shader(backdrop);
    refresh_workspace_windows();
    auto source_is = [](QQuickItem* surface, const std::string& text) {
        QObject* state = state_of(surface);
        return drawing(surface) && state->property("source").toString().toStdString() == text;
    };
    QQuickItem* screen = test::find_named(window, "workspace-screen-shader");
    QQuickItem* under = test::find_named(window, "workspace-backdrop-shader");
    ASSERT_TRUE(screen && under);
    EXPECT_TRUE(test::wait_until([&] { return source_is(screen, tube); }, 20000));
    EXPECT_TRUE(test::wait_until([&] { return source_is(under, plasma); }, 20000));
    dock::PanelHost* plasma_host = hosts()[0];
    ASSERT_TRUE(test::wait_until([&] { return drawing(plasma_host->shader_surface()); }, 20000));
    shot(window, "panel-shaders-tube-plasma");

    // A pop-out opened later takes the screen shader from the window's
    // frames, over its own panel's Plasma; it is asked once.
    auto* plasma_panel = plasma_host->view()->property("panel").value<panel_api::PanelView*>();
    auto copy = plasma_panel->duplicate();
    ASSERT_TRUE(copy);
    popout = qobject_cast<QQuickWindow*>(
        panel_kit::window_by_id(panel_api::open_panel_window(copy, bundle->context(), true)));
    ASSERT_TRUE(popout);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popout));
    QQuickItem* spread = test::find_named(popout.data(), "window-screen-shader");
    QQuickItem* own = test::find_named(popout.data(), "popout-shader");
    ASSERT_TRUE(spread && own);
    EXPECT_TRUE(test::wait_until([&] { return source_is(spread, tube); }, 20000));
    EXPECT_TRUE(test::wait_until([&] { return source_is(own, plasma); }, 20000));
    spread_screen_shader();
    EXPECT_EQ(screen_shader_windows(), std::vector<QQuickWindow*>{popout.data()});
    Shot p = shot_showing(popout, own, 8, "panel-shaders-popout-tube");
    EXPECT_GT(p.colours(own), 8);

    // Only the workspace window keeps it once it is not for every window.
    core::update_settings([](core::Settings& s) { s.post_shader.all_windows = false; });
    refresh_workspace_windows();
    EXPECT_TRUE(test::wait_until([&] { return !drawing(spread); }));
    EXPECT_TRUE(screen_shader_windows().empty());
    EXPECT_TRUE(source_is(screen, tube));

    // Edit as File writes the panel's text into the shaders folder, binds
    // it and opens it; a saved edit of the file redraws the panel at once.
    // The panel's clock stands still, so its half-second check never comes
    // round: only the file's watcher can bring the edit in. Paused, the
    // panel asks for no frames of its own either.
    panel_kit::ManualClock still;
    auto* surface_state =
        qobject_cast<panel_api::ShaderSurfaceState*>(state_of(plasma_host->shader_surface()));
    ASSERT_TRUE(surface_state);
    surface_state->set_clock(still);
    player.toggle_pause();
    ASSERT_TRUE(test::wait_until([&] { return !player.is_playing(); }, 10000));
    ASSERT_TRUE(test::wait_until([&] { return !surface_state->running(); }, 10000));
    std::vector<std::filesystem::path> opened;
    panel_api::DesktopOps ops;
    ops.open_file = [&](const std::filesystem::path& f) { opened.push_back(f); };
    panel_api::set_desktop_ops(ops);
    auto edited = std::make_shared<EditedView>(plasma_panel);
    panel_api::edit_shader_as_file(edited);
    ASSERT_EQ(opened.size(), 1u);
    const std::filesystem::path file = opened[0];
    EXPECT_EQ(file.extension(), ".wgsl");
    EXPECT_EQ(file.parent_path().parent_path(), core::shaders_dir()) << file;
    EXPECT_EQ(plasma_panel->chrome()->shader->path, file);
    QQuickItem* surface = plasma_host->shader_surface();
    // Built from the bound file: its first look at the file is behind it.
    ASSERT_TRUE(test::wait_until([&] {
        return surface_state->origin_path().toStdString() == file.string() && drawing(surface);
    }));
    const std::string sheen = builtin("Sheen");
    ASSERT_FALSE(sheen.empty());
    // Saved as editors do: a new file renamed over the old one.
    const auto saved = std::chrono::steady_clock::now();
    auto tmp = file;
    tmp += ".tmp";
    ASSERT_TRUE(base::write_file_atomic(file, tmp, sheen));
    EXPECT_TRUE(test::wait_until([&] { return source_is(surface, sheen); }, 20000));
    std::printf("edit drawn after %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - saved)
                                           .count()));
    shot(window, "panel-shaders-file-edit");

    // A broken edit saved in place, into the file the rename put there (its
    // watch taken up again): the panel's error names the pass, the last
    // program draws.
    std::ofstream(file, std::ios::trunc) << sheen + "fn broken(";
    ASSERT_TRUE(test::wait_until(
        [&] { return panel_api::panel_shader_error(plasma_panel->panel_id()).has_value(); },
        20000));
    EXPECT_THAT(*panel_api::panel_shader_error(plasma_panel->panel_id()),
                ::testing::StartsWith("pass 'main': wgsl:"));
    EXPECT_GT(state_of(surface)->property("passes").toList().size(), 0);
    shot(window, "panel-shaders-file-broken");
    plasma_panel->update_chrome([](core::PanelChrome& c) { c.shader->path.reset(); });
    std::filesystem::remove(file);

    // A panel running a pool shader: Edit as File binds the pool's entry
    // to the written file, and a save there redraws the panel at once too.
    core::set_shader_pool({core::NamedShader{"glow", plasma, std::nullopt, {}}});
    dock::PanelHost* bloom_host = hosts()[1];
    auto* bloom_panel = dynamic_cast<dock::KindPanel<core::SpacerConfig>*>(
        bloom_host->view()->property("panel").value<panel_api::PanelView*>());
    ASSERT_TRUE(bloom_panel);
    bloom_panel->edit_config([](core::SpacerConfig& c) { c.chrome.shader->name = "glow"; });
    QQuickItem* pooled = bloom_host->shader_surface();
    ASSERT_TRUE(test::wait_until([&] { return source_is(pooled, plasma); }, 20000));
    qobject_cast<panel_api::ShaderSurfaceState*>(state_of(pooled))->set_clock(still);
    opened.clear();
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    panel_api::edit_shader_as_file(std::make_shared<EditedView>(bloom_panel));
    ASSERT_EQ(opened.size(), 1u);
    const std::filesystem::path pool_file = opened[0];
    EXPECT_EQ(core::shader_by_name("glow")->path, pool_file);
    // One sweep looks at the new file now, dated a day ahead: every timed
    // sweep after it is not due, so only the watcher's word sweeps again.
    panel_api::reload_pool_shaders(std::chrono::steady_clock::now() + std::chrono::hours(24));
    // The window drawn again: the panel at rest has looked at its pool entry.
    ASSERT_TRUE(test::wait_until([&] { return swapped.count() > 0; }));
    auto pool_tmp = pool_file;
    pool_tmp += ".tmp";
    ASSERT_TRUE(base::write_file_atomic(pool_file, pool_tmp, sheen));
    EXPECT_TRUE(test::wait_until([&] { return source_is(pooled, sheen); }, 20000));
    EXPECT_EQ(core::shader_by_name("glow")->source, sheen);
    shot(window, "panel-shaders-pool-file-edit");
    std::filesystem::remove(pool_file);
}

// The screen shader for every window reaches a settings window too, drawn
// with the art the workspace window plays (the settings window has no
// player); the Keep or Revert countdown opened meanwhile stays unshaded.
TEST_F(PanelShadersWindow, TheScreenShaderReachesASettingsWindowButNotTheCountdown) {
    auto& player = *bundle->context().player;
    player.start_engine({services::testing::local(track)}, 0, false, {}, false, 0);
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 10000));
    const std::string cover = builtin("Cover");
    ASSERT_TRUE(panel_api::shader_binds_cover(cover));
    core::update_settings([&](core::Settings& s) {
        s.post_shader = core::PostShaderConfig{};
        s.post_shader.enabled = true;
        s.post_shader.all_windows = true;
        s.post_shader.source = cover;
    });
    refresh_workspace_windows();
    QQuickItem* screen = test::find_named(window, "workspace-screen-shader");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(test::wait_until([&] { return drawing(screen); }, 20000));

    QPointer<QQuickWindow> settings =
        settings_window::open_settings_window(bundle->context());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    QQuickItem* spread = test::find_named(settings.data(), "window-screen-shader");
    ASSERT_TRUE(spread);
    auto* state = qobject_cast<panel_api::ShaderSurfaceState*>(state_of(spread));
    ASSERT_TRUE(state);
    EXPECT_TRUE(test::wait_until(
        [&] { return drawing(spread) && state->source().toStdString() == cover; }, 20000));
    EXPECT_EQ(screen_shader_windows(), std::vector<QQuickWindow*>{settings.data()});
    const panel_api::WindowId primary = panel_kit::register_window(window);
    EXPECT_EQ(state->cover_window(), primary);
    EXPECT_TRUE(test::wait_until([&] {
        return state->cover_generation() != 0 &&
               state->cover_generation() == panel_api::shader_cover_image(primary);
    }, 20000)) << "the workspace window's art, bound through its player";
    // The red square of the track's art, over the whole settings window.
    Shot shown = shot(settings, "panel-shaders-settings-cover");
    EXPECT_TRUE(reddish(shown.at(spread, 0.5, 0.5)));

    // The countdown opened after the change takes no shader, also when the
    // spread looks again.
    std::set<QWindow*> before;
    for (QWindow* w : QGuiApplication::topLevelWindows()) before.insert(w);
    settings_window::open_shader_confirm(core::shared_settings()->post_shader, nullptr, {});
    QPointer<QQuickWindow> countdown;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (!before.count(w)) countdown = qobject_cast<QQuickWindow*>(w);
    ASSERT_TRUE(countdown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(countdown));
    spread_screen_shader();
    EXPECT_FALSE(test::find_named(countdown.data(), "window-screen-shader"));
    EXPECT_EQ(screen_shader_windows(), std::vector<QQuickWindow*>{settings.data()});

    // Not for every window any more: the settings window gives it up.
    core::update_settings([](core::Settings& s) { s.post_shader.all_windows = false; });
    refresh_workspace_windows();
    EXPECT_TRUE(test::wait_until([&] { return !drawing(spread); }));
    EXPECT_EQ(state->cover_window(), panel_api::kNoWindow);
    countdown->close();
    settings->close();
    EXPECT_TRUE(test::wait_until([&] { return !countdown && !settings; }));
}

// Phosphor, the screen shader of the package of that name, samples the
// window and tints it by its hand-set slots. With nothing playing and the
// pointer away the workspace window hands its values only after a build:
// the settings window opened later must draw its pages through the tint
// from its first frame, not black until something moves.
TEST_F(PanelShadersWindow, AStillScreenShaderThatTintsTheWindowDrawsTheSettingsPagesToo) {
    auto package = workspaces::load_workspace_package("Phosphor");
    ASSERT_TRUE(package && package->post_shader);
    const core::PostShaderConfig phosphor = *package->post_shader;
    ASSERT_TRUE(phosphor.name && phosphor.all_windows && !phosphor.manual.empty());
    core::set_shader_pool(package->shaders);
    const auto text = core::shader_by_name(*phosphor.name);
    ASSERT_TRUE(text);
    ASSERT_NE(text->source.find("textureSample(screen"), std::string::npos);
    panel_api::approve_shader_source(text->source);
    core::update_settings([&](core::Settings& s) { s.post_shader = phosphor; });
    refresh_workspace_windows();
    QQuickItem* screen = test::find_named(window, "workspace-screen-shader");
    ASSERT_TRUE(screen);
    auto* drawn = qobject_cast<panel_api::ShaderSurfaceState*>(state_of(screen));
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(test::wait_until([&] { return drawing(screen); }, 20000));
    // The build's first frame handed the hand-set values; slot 5 (green) is 1.
    ASSERT_TRUE(test::wait_until([&] { return drawn->slots()[5] == 1.0f; }));
    EXPECT_FALSE(bundle->context().player->is_playing());

    QPointer<QQuickWindow> settings = settings_window::open_settings_window(bundle->context());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    QQuickItem* spread = test::find_named(settings.data(), "window-screen-shader");
    ASSERT_TRUE(spread);
    auto* state = qobject_cast<panel_api::ShaderSurfaceState*>(state_of(spread));
    ASSERT_TRUE(state);
    ASSERT_TRUE(test::wait_until(
        [&] { return drawing(spread) && state->source().toStdString() == text->source; }, 20000));
    EXPECT_EQ(state->slots(), drawn->slots());
    EXPECT_TRUE(state->running()) << "Phosphor runs when idle";

    // The pages through a green tint: lit, and more than one shade. Only
    // the text is lit well above the dark ground, and a coarse grid hits it
    // or not as the rows fall: every fourth pixel is looked at.
    Shot shown = shot(settings, "panel-shaders-settings-phosphor");
    EXPECT_GT(shown.brightest(spread), 40) << "the settings window is black";
    EXPECT_GT(shown.colours(spread), 2) << "the settings window is one flat colour";
    settings->close();
    EXPECT_TRUE(test::wait_until([&] { return !settings; }));
}

// Past the curve of Phosphor's tube lies its dark glass: the corners of a
// window drawn through it are black, not the flat window showing around the
// curved picture (a light one, here, whose pale ground would stand out).
TEST_F(PanelShadersWindow, PhosphorsTubeCoversTheWindowPastItsCurve) {
    design::set_theme_light(true, design::Clock::now());
    panel_kit::refresh_appearance();
    auto package = workspaces::load_workspace_package("Phosphor");
    ASSERT_TRUE(package && package->post_shader);
    core::set_shader_pool(package->shaders);
    const auto text = core::shader_by_name(*package->post_shader->name);
    ASSERT_TRUE(text);
    panel_api::approve_shader_source(text->source);
    core::update_settings([&](core::Settings& s) { s.post_shader = *package->post_shader; });
    refresh_workspace_windows();
    QPointer<QQuickWindow> settings = settings_window::open_settings_window(bundle->context());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    QQuickItem* spread = test::find_named(settings.data(), "window-screen-shader");
    ASSERT_TRUE(spread);
    ASSERT_TRUE(test::wait_until([&] { return drawing(spread); }, 20000));
    Shot shown = shot_showing(settings, spread, 2, "panel-shaders-phosphor-corners");
    EXPECT_GT(qGreen(shown.at(spread, 0.5, 0.5)), 90) << "the light page lit green";
    for (const auto& [fx, fy] : {std::pair{0.004, 0.004}, std::pair{0.996, 0.004},
                                 std::pair{0.004, 0.996}, std::pair{0.996, 0.996}})
        EXPECT_LT(qGray(shown.at(spread, fx, fy)), 24) << fx << "," << fy;
    settings->close();
    EXPECT_TRUE(test::wait_until([&] { return !settings; }));
    design::set_theme_light(false, design::Clock::now());
    panel_kit::refresh_appearance();
}

// How the print treats flat paper two pixels beside a stroke of text, and
// flat paper far from any: on a light page the paper is light and the
// strokes darker than their row neighbours, on a dark one the reverse; a
// dot is a printed pixel of the other tone.
struct PaperBeside {
    int beside = 0, dotted = 0, ground = 0, ground_dotted = 0;
};
PaperBeside paper_beside_strokes(const QImage& plain, const QImage& printed, bool light) {
    const auto gray = [&](int x, int y) {
        const int g = qGray(plain.pixel(x, y));
        return light ? g : 255 - g;
    };
    const auto is_stroke = [&](int x, int y) {
        return x >= 1 && x + 1 < plain.width() && gray(x, y) + 40 <= gray(x - 1, y) &&
               gray(x, y) + 40 <= gray(x + 1, y);
    };
    PaperBeside out;
    for (int y = 1; y + 1 < plain.height(); ++y)
        for (int x = 3; x + 3 < plain.width(); ++x) {
            const int here = gray(x, y);
            if (here < 200) continue;
            bool flat = true;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                flat = flat && std::abs(gray(x + dx, y + dy) - here) <= 6;
            if (!flat) continue;
            const bool near = is_stroke(x - 2, y) || is_stroke(x + 2, y);
            bool far = true;
            for (int dx = -3; dx <= 3 && far; ++dx)
                for (int dy = -1; dy <= 1 && far; ++dy)
                    far = std::abs(gray(x + dx, y + dy) - here) <= 6;
            const int seen = qGray(printed.pixel(x, y));
            const bool dot = light ? seen < 64 : seen > 191;
            if (near) {
                ++out.beside;
                out.dotted += dot;
            } else if (far) {
                ++out.ground;
                out.ground_dotted += dot;
            }
        }
    return out;
}

// Critters' Dither prints the window in ink and paper: flat grounds as dots,
// but the strokes of text, grey small text included, as solid ink, so the
// dots do not break the letters.
TEST_F(PanelShadersWindow, CrittersDitherPrintsTheStrokesOfSmallTextSolid) {
    design::set_theme_light(true, design::Clock::now());
    panel_kit::refresh_appearance();
    auto package = workspaces::load_workspace_package("Critters");
    ASSERT_TRUE(package && package->post_shader && package->post_shader->name);
    core::set_shader_pool(package->shaders);
    const auto text = core::shader_by_name(*package->post_shader->name);
    ASSERT_TRUE(text);
    panel_api::approve_shader_source(text->source);
    QPointer<QQuickWindow> settings = settings_window::open_settings_window(bundle->context());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    const QImage plain = shot(settings, "panel-shaders-critters-plain").image;
    core::update_settings([&](core::Settings& s) { s.post_shader = *package->post_shader; });
    refresh_workspace_windows();
    QQuickItem* spread = test::find_named(settings.data(), "window-screen-shader");
    ASSERT_TRUE(spread);
    ASSERT_TRUE(test::wait_until([&] { return drawing(spread); }, 20000));
    const QImage printed = shot_showing(settings, spread, 1, "panel-shaders-critters-dither").image;
    ASSERT_EQ(plain.size(), printed.size());
    // A stroke: a pixel clearly darker than both its neighbours on the row.
    int strokes = 0, inked = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 1; x + 1 < plain.width(); ++x) {
            const int here = qGray(plain.pixel(x, y));
            if (here + 40 > qGray(plain.pixel(x - 1, y)) ||
                here + 40 > qGray(plain.pixel(x + 1, y)))
                continue;
            ++strokes;
            if (qGray(printed.pixel(x, y)) < 64) ++inked;
        }
    ASSERT_GT(strokes, 200) << "the page shows text";
    EXPECT_GE(double(inked) / strokes, 0.9) << inked << " of " << strokes << " stroke pixels inked";
    // The paper two pixels beside a stroke stays clear: a dot there reads as
    // a stroke of the letter's own ("Fable" read as "Eable").
    const PaperBeside paper = paper_beside_strokes(plain, printed, true);
    ASSERT_GT(paper.beside, 100);
    EXPECT_LE(double(paper.dotted) / paper.beside, 0.02)
        << paper.dotted << " of " << paper.beside << " dotted";
    EXPECT_GE(double(paper.ground_dotted) / paper.ground, 0.05) << "the flat ground keeps its dots";
    settings->close();
    EXPECT_TRUE(test::wait_until([&] { return !settings; }));
    design::set_theme_light(false, design::Clock::now());
    panel_kit::refresh_appearance();
}

// On the dark page the same: the dark paper two pixels beside grey text
// prints dark, with no light dot standing against a letter.
TEST_F(PanelShadersWindow, CrittersDitherKeepsTheDarkPaperBesideGreyTextClear) {
    design::set_theme_light(false, design::Clock::now());
    panel_kit::refresh_appearance();
    auto package = workspaces::load_workspace_package("Critters");
    ASSERT_TRUE(package && package->post_shader && package->post_shader->name);
    core::set_shader_pool(package->shaders);
    const auto text = core::shader_by_name(*package->post_shader->name);
    ASSERT_TRUE(text);
    panel_api::approve_shader_source(text->source);
    QPointer<QQuickWindow> settings = settings_window::open_settings_window(bundle->context());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    const QImage plain = shot(settings, "panel-shaders-critters-dark-plain").image;
    core::update_settings([&](core::Settings& s) { s.post_shader = *package->post_shader; });
    refresh_workspace_windows();
    QQuickItem* spread = test::find_named(settings.data(), "window-screen-shader");
    ASSERT_TRUE(spread);
    ASSERT_TRUE(test::wait_until([&] { return drawing(spread); }, 20000));
    const QImage printed =
        shot_showing(settings, spread, 1, "panel-shaders-critters-dark-dither").image;
    ASSERT_EQ(plain.size(), printed.size());
    const PaperBeside paper = paper_beside_strokes(plain, printed, false);
    ASSERT_GT(paper.beside, 100);
    EXPECT_LE(double(paper.dotted) / paper.beside, 0.02)
        << paper.dotted << " of " << paper.beside << " dotted";
    EXPECT_GE(double(paper.ground_dotted) / paper.ground, 0.02) << "the flat ground keeps its dots";
    settings->close();
    EXPECT_TRUE(test::wait_until([&] { return !settings; }));
}

}  // namespace
}  // namespace zyv::workspace
