// The Shader page on the offscreen platform: which rows each section shows
// (off, on, a compile problem, a search), the screen shader's three picks
// and its switch with the keep-or-revert window they open, the knobs and
// routes shown at once and saved once per burst, the backdrop record made
// from its default, clamped and kept through an editor save, and the page
// drawn with its picker, Add Route and slot list.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/shader_page.h"
#include "app/workspace/window_shader.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/store/state_reads.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu.h"
#include "panel_api/routes/route_editor.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;

// The tests recognise the keep-or-revert window by this exact title. If the window's title
// changes, confirm_windows() finds nothing, and the checks that expect no window then pass without
// testing anything.
const QString kConfirmTitle = QStringLiteral("zyv - Overlay Shader");

// Looks through the application's top-level windows on each call, so a result is a snapshot.
// Hidden windows are left out, so a closed window that has not been deleted yet does not count.
// The pointers are not owned and should be fetched again after events have run.
std::vector<QQuickWindow*> confirm_windows() {
    std::vector<QQuickWindow*> out;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w);
            quick && quick->isVisible() && quick->title() == kConfirmTitle)
            out.push_back(quick);
    return out;
}

// Both sources are picked by position in the preset table, and the tests rely on those positions:
// picking preset 0 must store kPlasma, the scene note is expected for kPlasma and not for kSheen,
// and the drawn picker must label kSheen as "Sheen". Reordering the table breaks these tests.
const std::string kPlasma(panel_api::BUILTIN_SHADERS[0].source);
const std::string kSheen(panel_api::BUILTIN_SHADERS[2].source);

// Each test gets a new SettingsWindow opened on the Shader page, but the stored settings, the live
// backdrop record and the published screen shader belong to the whole process. SetUp therefore
// resets them before the window is made. The helpers find rows through the keys in w->shown(), so
// most tests check the page's model without drawing it.
class ShaderPage : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        // Several tests compare shown English text, such as "This shader didn't compile", so the
        // language is fixed first.
        i18n::select_locale(std::string("en-CA"));
        install_app_qml(engine);
        app_actions::register_app_actions();
        keymap::build_key_bindings({});
        // Earlier tests leave their shader settings stored, so both records are put back here: the
        // screen shader to its default and the backdrop to no record at all.
        core::update_settings([](core::Settings& s) {
            s.post_shader = core::PostShaderConfig{};
            s.look.bundle.backdrop_shader.reset();
        });
        // The live backdrop record is held apart from the stored one and needs its own reset. The
        // first test depends on there being none, because it checks what the page makes from
        // nothing.
        core::set_shader_pass_config(std::nullopt);
        // This clears the backdrop's error. The screen shader's error is not reset in SetUp, so a
        // test that causes one clears it itself.
        workspace::set_backdrop_shader_error(std::nullopt);
        workspace::set_screen_shader_manual({});
        workspace::set_screen_shader_routes({});
        // Built after the resets, so whatever the window reads while it is made is the clean
        // state. The empty seams are enough here; the file picking test replaces this window with
        // one that has its own pick_file.
        w.emplace(panel_api::PanelContext{}, WindowSeams{});
        w->selectPage(int(SettingsPage::Shader));
    }
    // A keep-or-revert window left open by a test is closed while the settings window still
    // exists, and the wait lets it go before w is destroyed. Otherwise it could still be up when
    // the next test counts such windows.
    void TearDown() override {
        for (QQuickWindow* window : confirm_windows()) window->close();
        ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); }));
        w.reset();
    }

    // The row ids shown, in order, of the section titled `title_id`.
    std::vector<std::string> rows_of(const char* title_id) const {
        std::vector<std::string> out;
        // Row keys are parts joined by "|", with the row id last and the section's title id just
        // before it. The leading "|" makes the title id match as a whole part, not as the tail of
        // a longer id.
        const QString section = QStringLiteral("|") + QString::fromLatin1(title_id);
        for (const auto& it : w->shown().items()) {
            // Keys that begin with "s|" are not counted as rows.
            if (it.key.startsWith(QStringLiteral("s|"))) continue;
            // Drops the last part of the key. For
            // "x|settings-shader-section-overlay|screen-shader" the head is
            // "x|settings-shader-section-overlay", which ends with the wanted section, and
            // "screen-shader" is what gets listed.
            const QString head = it.key.section(QLatin1Char('|'), 0, -2);
            if (head.endsWith(section)) out.push_back(it.key.section(QLatin1Char('|'), -1).toStdString());
        }
        return out;
    }
    // Gives the full key of the first shown row with this id, in whichever section it is. An empty
    // string means the row is not shown, and many tests use that as their check for absence. The
    // "|" keeps "screen-shader" from matching an id that merely ends in those words.
    QString key_of(const char* row) const {
        for (const auto& it : w->shown().items())
            if (it.key.endsWith(QStringLiteral("|") + QString::fromLatin1(row))) return it.key;
        return {};
    }
    // Switches the row through the window's setValue, so the page's own handling runs, including
    // the question about keeping the shader. A failed ASSERT here leaves this helper and not the
    // calling test, which carries on with the failure recorded.
    void flip(const char* row, bool on) {
        const QString key = key_of(row);
        ASSERT_FALSE(key.isEmpty()) << row;
        w->setValue(key, on ? 1 : 0);
    }
    // The window closed by its close button: the previous shader comes back.
    void revert_by_close() {
        auto open = confirm_windows();
        ASSERT_EQ(open.size(), 1u);
        open.front()->close();
        // This waits for the window to be gone, not for the old setting to be back. Callers that
        // check the restored setting wait for it separately.
        ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); }));
    }

    // The engine is declared before the window, so it is destroyed after it. Tests that draw the
    // page hand the engine a plain pointer to the window, and they destroy their QML window before
    // TearDown resets w.
    QQmlEngine engine;
    std::optional<SettingsWindow> w;
};

TEST_F(ShaderPage, SectionsShowTheirRowsOnlyWhileTheirShaderIsOn) {
    // The error is set while the backdrop is still off, to show that the switch decides whether
    // the error row appears.
    workspace::set_backdrop_shader_error("line 3: expected ';'");
    const std::vector<std::string> overlay_off{"settings-shader-overlay-enabled"};
    const std::vector<std::string> backdrop_off{"settings-shader-backdrop-enabled"};
    EXPECT_EQ(rows_of("settings-shader-section-overlay"), overlay_off);
    EXPECT_EQ(rows_of("settings-shader-section-backdrop"), backdrop_off)
        << "a stored compile error shows only while the shader is on";

    flip("settings-shader-backdrop-enabled", true);
    const std::vector<std::string> backdrop_on{
        "settings-shader-backdrop-enabled",     "backdrop-shader",
        "settings-shader-backdrop-all-windows", "settings-shader-backdrop-run-idle",
        "backdrop-shader-compile-error",        "backdrop-shader-signals",
        "backdrop-shader-slots"};
    // The comparison covers order as well as content, so moving a row within its section fails
    // here.
    EXPECT_EQ(rows_of("settings-shader-section-backdrop"), backdrop_on);
    // No record before: the one made is the default with the switch on.
    ASSERT_TRUE(core::shader_pass_config());
    EXPECT_TRUE(core::shader_pass_config()->enabled);
    EXPECT_TRUE(core::shader_pass_config()->all_windows);
    EXPECT_FALSE(core::shader_pass_config()->run_when_idle);
    // The switch must reach the stored settings as well as the live record. Both are read straight
    // after the flip with no wait, so neither change may be put off.
    ASSERT_TRUE(core::load_settings().look.bundle.backdrop_shader);
    EXPECT_TRUE(core::load_settings().look.bundle.backdrop_shader->all_windows);

    const QVariantMap error = w->shown().extra(key_of("backdrop-shader-compile-error"));
    EXPECT_EQ(error.value("title").toString(), QStringLiteral("This shader didn't compile"));
    EXPECT_EQ(error.value("lines").toStringList(), QStringList{"line 3: expected ';'"});
    // The word "unsupported" is a special value, not compiler text: it selects another title and
    // must not show up among the lines. The rebuild makes the page read the new error at once.
    workspace::set_backdrop_shader_error("unsupported");
    w->rebuild();
    const QVariantMap unsupported = w->shown().extra(key_of("backdrop-shader-compile-error"));
    EXPECT_EQ(unsupported.value("title").toString(),
              QStringLiteral("Shaders don't run on this build"));
    EXPECT_FALSE(unsupported.value("lines").toStringList().join(' ').contains("unsupported"));

    flip("settings-shader-overlay-enabled", true);
    const std::vector<std::string> overlay_on{
        "settings-shader-overlay-enabled",   "screen-shader",
        "settings-shader-screen-all-windows", "settings-shader-screen-run-idle",
        "screen-shader-signals",             "screen-shader-slots"};
    // There is no compile error row here because the error set above belongs to the backdrop. Each
    // section shows its own shader's error.
    EXPECT_EQ(rows_of("settings-shader-section-overlay"), overlay_on);
    // Nothing routed yet: the note on the pool's own order.
    EXPECT_TRUE(w->shown().extra(key_of("screen-shader-signals")).contains("legacy"));
    EXPECT_FALSE(w->shown().extra(key_of("backdrop-shader-signals")).contains("legacy"));
}

TEST_F(ShaderPage, ASearchKeepsTheRowsItsWordsName) {
    // Both shaders are switched on so that all their rows can be found. With a shader off, its
    // section would offer little more than the switch, and the expected lists below would come out
    // shorter.
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = true; });
    core::PostShaderConfig backdrop = default_backdrop_shader();
    backdrop.enabled = true;
    core::set_shader_pass_config(backdrop);
    workspace::set_backdrop_shader_error("line 1: no entry point");
    // One search text with the rows that should be left in each section. An empty list means no
    // row of that section matched.
    struct Case {
        const char* text;
        std::vector<std::string> overlay, backdrop;
    };
    // Some words single out one section and others hit both. "crt" finds just the overlay's switch
    // and "bokeh" just the backdrop's, though neither word is in the row's id. "compile" finds the
    // backdrop alone because no error is set for the screen shader. "knob" finds both the signals
    // and the slots rows.
    const std::vector<Case> cases{
        {"crt", {"settings-shader-overlay-enabled"}, {}},
        {"bokeh", {}, {"settings-shader-backdrop-enabled"}},
        {"mouse", {"settings-shader-screen-run-idle"}, {}},
        {"compile", {}, {"backdrop-shader-compile-error"}},
        {"preset", {"screen-shader"}, {"backdrop-shader"}},
        {"knob",
         {"screen-shader-signals", "screen-shader-slots"},
         {"backdrop-shader-signals", "backdrop-shader-slots"}},
        {"child windows",
         {"settings-shader-screen-all-windows"},
         {"settings-shader-backdrop-all-windows"}},
    };
    for (const Case& c : cases) {
        // Each text replaces the one before, so the cases do not build on each other, and the rows
        // are filtered by the time the call returns.
        w->set_search_text(c.text);
        EXPECT_EQ(rows_of("settings-shader-section-overlay"), c.overlay) << c.text;
        EXPECT_EQ(rows_of("settings-shader-section-backdrop"), c.backdrop) << c.text;
    }
}

TEST_F(ShaderPage, ThePicksStoreNameSourceAndPathTogether) {
    // Name and path are filled in so that a pick which leaves one of them behind is caught. The
    // all-windows flag and the knob value are there to show that a pick does not touch them.
    core::update_settings([](core::Settings& s) {
        s.post_shader.name = "Glow";
        s.post_shader.path = "/shaders/glow.wgsl";
        s.post_shader.all_windows = true;
        s.post_shader.manual = {{1, 0.25f}};
    });
    screen_shader_from_preset(*w, 0);
    core::PostShaderConfig stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.source, kPlasma);
    EXPECT_EQ(stored.name, std::nullopt);
    EXPECT_EQ(stored.path, std::nullopt);
    EXPECT_TRUE(stored.all_windows);
    EXPECT_EQ(stored.manual, (std::vector<core::SlotValue>{{1, 0.25f}}));
    EXPECT_TRUE(confirm_windows().empty()) << "the shader was off: nothing to keep or revert";

    // Neither index belongs to a preset. The whole record is compared, so a pick out of range must
    // change nothing, not even clear the source.
    for (std::size_t index : {std::size_t(10), std::size_t(99)}) {
        screen_shader_from_preset(*w, index);
        EXPECT_EQ(core::load_settings().post_shader, stored) << index;
    }

    screen_shader_from_pool(*w, "Glow");
    stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.name, std::optional<std::string>("Glow"));
    EXPECT_EQ(stored.source, "");
    EXPECT_EQ(stored.path, std::nullopt);

    // The name "Glow" is still stored from the pool pick, so with these two fields name, source
    // and path are all set, and switching off has to clear each one.
    core::update_settings([](core::Settings& s) {
        s.post_shader.source = "fn main() {}";
        s.post_shader.path = "/shaders/x.wgsl";
    });
    screen_shader_off(*w);
    stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.name, std::nullopt);
    EXPECT_EQ(stored.source, "");
    EXPECT_EQ(stored.path, std::nullopt);
}

TEST_F(ShaderPage, APickOverARunningShaderAsksAndRevertRestoresIt) {
    // The shader is on and has source text, so a pick now replaces something that is running. That
    // is what opens the window, unlike in the test before.
    core::update_settings([](core::Settings& s) {
        s.post_shader.enabled = true;
        s.post_shader.source = kSheen;
        s.post_shader.path = "/shaders/sheen.wgsl";
    });
    screen_shader_from_preset(*w, 0);
    ASSERT_EQ(confirm_windows().size(), 1u);
    // A second pick while the window is open: one window, and Revert goes
    // back past both.
    screen_shader_from_pool(*w, "Glow");
    ASSERT_EQ(confirm_windows().size(), 1u);
    revert_by_close();
    // The source goes back to kSheen, the state before the first pick, not to kPlasma, which the
    // first pick stored. The wait is there because the setting may be restored after the window
    // has closed.
    ASSERT_TRUE(test::wait_until([] { return core::load_settings().post_shader.source == kSheen; }));
    const core::PostShaderConfig stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.name, std::nullopt);
    EXPECT_EQ(stored.path, std::optional<fs::path>("/shaders/sheen.wgsl"));
    EXPECT_TRUE(stored.enabled);

    // Picking None never asks.
    screen_shader_off(*w);
    EXPECT_TRUE(confirm_windows().empty());
}

TEST_F(ShaderPage, SwitchingOnAsksOnlyForASettingThatResolvesToAShader) {
    // With no source text and a path that cannot be read, there is nothing to run, yet the switch
    // below must still be stored as on.
    core::update_settings([](core::Settings& s) {
        s.post_shader.path = "/nowhere/missing.wgsl";
    });
    flip("settings-shader-overlay-enabled", true);
    EXPECT_TRUE(core::load_settings().post_shader.enabled);
    // window_shader_on() follows the switch here, even though the file behind it cannot be read.
    EXPECT_TRUE(core::window_shader_on());
    EXPECT_TRUE(confirm_windows().empty()) << "an unreadable file is no shader to keep";

    flip("settings-shader-overlay-enabled", false);
    EXPECT_FALSE(core::load_settings().post_shader.enabled);
    // The path is taken out so that the inline text is what the setting resolves to. This is done
    // while the shader is off, so the next flip is a real change from off to on.
    core::update_settings([](core::Settings& s) {
        s.post_shader.path.reset();
        s.post_shader.source = kPlasma;
    });
    flip("settings-shader-overlay-enabled", true);
    ASSERT_EQ(confirm_windows().size(), 1u);
    revert_by_close();
    // Reverting undoes just the switch. The source was stored before the flip, so it is part of
    // the state that comes back.
    ASSERT_TRUE(test::wait_until([] { return !core::load_settings().post_shader.enabled; }));
    EXPECT_EQ(core::load_settings().post_shader.source, kPlasma);
    // The page follows the restored setting.
    EXPECT_TRUE(test::wait_until([&] {
        return rows_of("settings-shader-section-overlay") ==
               std::vector<std::string>{"settings-shader-overlay-enabled"};
    }));
}

TEST_F(ShaderPage, KnobsShowAtOnceAndABurstIsSavedOnceWithTheLastValue) {
    // The window's copy of the screen shader, as taken from the one in effect.
    w->record().screen_shader.manual = {{3, 0.5f}};
    // The counter runs for the whole process and has already counted the setup, so the test
    // compares against this starting value.
    const auto writes = core::state_file_writes();
    // The last value, 1.7, lies above 1 and has to come through unchanged. The screen shader's
    // knobs are not clamped, while the backdrop's are.
    for (float v : {0.1f, 0.2f, 0.3f, 0.4f, 1.7f}) {
        set_screen_slot_value(*w, 0, v);
        EXPECT_EQ(workspace::published_screen_shader().manual.front(), (core::SlotValue{3, 0.5f}))
            << "slot 3 came first";
        // The first call adds a pair for slot 0 behind the one for slot 3, and later calls change
        // that pair in place. Pairs keep the order in which they were first set, not the order of
        // their slots.
        EXPECT_EQ(workspace::published_screen_shader().manual.back(), (core::SlotValue{0, v}));
    }
    set_screen_slot_value(*w, 3, 0.75f);
    // Not finite: neither shown nor saved.
    set_screen_slot_value(*w, 3, std::numeric_limits<float>::quiet_NaN());
    set_screen_slot_value(*w, 2, std::numeric_limits<float>::infinity());
    // Slot 3 was changed in place and stays in front with 0.75, ignoring the NaN. Slot 0 holds the
    // last value of the burst. Slot 2 has no pair at all, because its single value was infinite.
    const std::vector<core::SlotValue> expected{{3, 0.75f}, {0, 1.7f}};
    EXPECT_EQ(workspace::published_screen_shader().manual, expected)
        << "one pair per slot, the value as given";
    // This has to be checked before the wait below, which lets the delayed save run.
    EXPECT_EQ(core::state_file_writes(), writes) << "nothing written during the burst";
    ASSERT_TRUE(test::wait_until([&] { return core::load_settings().post_shader.manual == expected; }));
    // Gives a second save that might still be queued the chance to run before the count. Six
    // accepted changes must add up to a single write.
    QCoreApplication::processEvents();
    EXPECT_EQ(core::state_file_writes(), writes + 1);
}

TEST_F(ShaderPage, RoutesFromTheEditorShowAtOnceAndAreSavedAfterTheBurst) {
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = true; });
    // The signals row is part of the section only while the shader is on, and the setting was
    // changed behind the page, so the page is rebuilt before the row is looked up.
    w->rebuild();
    // The row carries its editor as a QObject pointer inside the extra map. A missing row or an
    // object of another type ends up as null here and is stopped by the ASSERT.
    auto* editor = qobject_cast<panel_api::RouteEditor*>(
        w->shown().extra(key_of("screen-shader-signals")).value("editor").value<QObject*>());
    ASSERT_TRUE(editor);
    const auto writes = core::state_file_writes();
    editor->addRoute();
    editor->setSlot(0, 5);
    ASSERT_EQ(workspace::published_screen_shader().routes.size(), 1u);
    // A route names its slot by text: slot 5 chosen in the editor becomes the target "slot5".
    EXPECT_EQ(workspace::published_screen_shader().routes[0].target, "slot5");
    // The note on the pool's own order goes away as soon as there is a route, without a rebuild.
    EXPECT_FALSE(w->shown().extra(key_of("screen-shader-signals")).contains("legacy"));
    ASSERT_TRUE(
        test::wait_until([] { return core::load_settings().post_shader.routes.size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(core::load_settings().post_shader.routes, workspace::published_screen_shader().routes);
    // Adding the route and choosing its slot are two edits, but they are stored with one write.
    EXPECT_EQ(core::state_file_writes(), writes + 1);
}

TEST_F(ShaderPage, BackdropValuesAreClampedAndAnEditorSaveKeepsTheRest) {
    // Each field is given a value whose fate can be told afterwards. The name must be dropped by
    // the editor save, while the routes and the idle flag, which is off by default, must survive
    // it.
    core::PostShaderConfig backdrop = default_backdrop_shader();
    backdrop.enabled = true;
    backdrop.name = "Wash";
    backdrop.run_when_idle = true;
    backdrop.routes = {core::Route{true, 7, "2", 0.0f, 1.0f}};
    core::set_shader_pass_config(backdrop);
    // Backdrop values are limited as they are set: 1.3 becomes 1.0. The NaN for slot 4 is dropped
    // before it makes a pair, so one pair remains.
    set_backdrop_slot_value(*w, 1, 1.3f);
    set_backdrop_slot_value(*w, 4, std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(core::shader_pass_config());
    const std::vector<core::SlotValue> clamped{{1, 1.0f}};
    EXPECT_EQ(core::shader_pass_config()->manual, clamped) << "live at once, NaN ignored";
    // Knob values go live at once but are stored later, hence the wait. It also has to finish
    // before the editor save, so that the stored record checked there already holds the clamped
    // value.
    ASSERT_TRUE(test::wait_until([&] {
        const auto stored = core::load_settings().look.bundle.backdrop_shader;
        return stored && stored->manual == clamped;
    }));

    // An editor save replaces the source and the path and clears the name, since the edited text
    // is no longer what the named entry holds.
    save_edited_backdrop_shader(fs::path("/shaders/wash.wgsl"), "fn edited() {}");
    const auto stored = core::load_settings().look.bundle.backdrop_shader;
    ASSERT_TRUE(stored) << "stored at once";
    EXPECT_EQ(stored->source, "fn edited() {}");
    EXPECT_EQ(stored->path, std::optional<fs::path>("/shaders/wash.wgsl"));
    EXPECT_EQ(stored->name, std::nullopt);
    EXPECT_EQ(stored->routes, backdrop.routes);
    EXPECT_EQ(stored->manual, clamped);
    EXPECT_TRUE(stored->enabled);
    EXPECT_TRUE(stored->all_windows);
    EXPECT_TRUE(stored->run_when_idle);
    // The live record and the stored one must be equal as a whole, so a field updated in just one
    // of them is caught here.
    EXPECT_EQ(core::shader_pass_config(), stored);
}

TEST_F(ShaderPage, AnEditorSaveOfTheScreenShaderLeavesThePool) {
    core::update_settings([](core::Settings& s) {
        s.post_shader.enabled = true;
        s.post_shader.name = "Glow";
        s.post_shader.manual = {{0, 0.5f}};
    });
    // With no path given, the text itself becomes the setting's source. Unlike a pick from the
    // page, this opens no keep-or-revert window even though a shader is running.
    save_edited_screen_shader(std::nullopt, "fn mine() {}");
    const core::PostShaderConfig stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.source, "fn mine() {}");
    EXPECT_EQ(stored.name, std::nullopt);
    EXPECT_EQ(stored.path, std::nullopt);
    EXPECT_TRUE(stored.enabled);
    EXPECT_EQ(stored.manual, (std::vector<core::SlotValue>{{0, 0.5f}}));
    EXPECT_TRUE(confirm_windows().empty());
}

// The windows republish the screen shader's error on their own when its file
// changes: the open page follows, both ways, with nothing done on it.
TEST_F(ShaderPage, TheOpenPageFollowsTheErrorTheWindowsPublish) {
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = true; });
    w->rebuild();
    // Starting without the row is what makes its appearance below mean something.
    ASSERT_TRUE(key_of("screen-shader-compile-error").isEmpty());
    workspace::set_screen_shader_error("wgsl:4:20: error: unknown type vec9");
    // The page picks up the published error while events run, so the test waits and never calls
    // rebuild() itself.
    ASSERT_TRUE(test::wait_until([&] { return !key_of("screen-shader-compile-error").isEmpty(); }));
    EXPECT_EQ(w->shown().extra(key_of("screen-shader-compile-error")).value("lines").toStringList(),
              QStringList{"wgsl:4:20: error: unknown type vec9"});
    workspace::set_screen_shader_error(std::nullopt);
    EXPECT_TRUE(test::wait_until([&] { return key_of("screen-shader-compile-error").isEmpty(); }));
}

// The note appears for a shader that draws a scene over the window, not for an overlay, and not
// when there is no text to judge.
TEST_F(ShaderPage, ASceneOverTheWindowIsNoted) {
    struct Case {
        const char* name;
        std::string source;
        bool noted;
    };
    for (const Case& c : {Case{"Plasma, a scene", kPlasma, true},
                          Case{"Sheen, an overlay", kSheen, false},
                          Case{"no text", "", false}}) {
        core::update_settings([&](core::Settings& s) { s.post_shader.enabled = true; });
        // The source goes into the window's own copy of the screen shader, not into the stored
        // settings, and the rebuild reads it from there.
        w->record().screen_shader.source = c.source;
        w->rebuild();
        EXPECT_EQ(!key_of("settings-shader-scene-covers-window").isEmpty(), c.noted) << c.name;
    }
}

TEST_F(ShaderPage, FromFileBindsTheScreenToTheFileAndReadsItForTheBackdrop) {
    const fs::path dir = core::testing::temp_home() / "shader-page-files";
    fs::create_directories(dir);
    const fs::path file = dir / "glow.wgsl";
    // The stream that writes this text is a temporary, so the file is closed and complete before
    // the page reads it.
    const std::string text = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n";
    { std::ofstream(file) << text; }
    // The seam below captures this variable by reference, so giving it a new value changes what
    // the next pick returns. It is a local, so the seam must not be called after the test body has
    // ended.
    std::optional<fs::path> answer = file;
    WindowSeams seams;
    // The answer is given inside the call, without a dialog or a wait, so the results can be
    // checked right after the pick.
    seams.pick_file = [&](WindowSeams::PathAnswer reply) { reply(answer); };
    // Replaces the window made in SetUp, because the seams are handed over at construction. The
    // new window needs its page selected again.
    w.emplace(panel_api::PanelContext{}, std::move(seams));
    w->selectPage(int(SettingsPage::Shader));
    core::update_settings([](core::Settings& s) {
        s.post_shader.enabled = false;
        s.post_shader.source = "fn old() {}";
    });
    core::PostShaderConfig backdrop = default_backdrop_shader();
    backdrop.enabled = true;
    core::set_shader_pass_config(backdrop);
    flip("settings-shader-overlay-enabled", true);
    for (QQuickWindow* window : confirm_windows()) window->close();
    ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); }));
    w->rebuild();

    // Chooses the From File entry the way the picker's menu would: the row makes its menu, the
    // entry is looked up by id and activated. The menu is kept in a local because the entry is a
    // pointer found in it.
    auto pick_file = [&](const char* row) {
        const auto* item = w->shown().find(key_of(row));
        ASSERT_TRUE(item && item->row.menu) << row;
        const panel_api::Menu menu = item->row.menu();
        const auto* entry = menu.find("shader-from-file");
        ASSERT_TRUE(entry) << row;
        panel_api::activate(*entry);
    };
    pick_file("screen-shader");
    core::PostShaderConfig stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.path, std::optional<fs::path>(file));
    EXPECT_EQ(stored.source, "") << "the screen reads its file when it draws";
    EXPECT_EQ(stored.name, std::nullopt);

    pick_file("backdrop-shader");
    ASSERT_TRUE(core::shader_pass_config());
    // The backdrop takes a copy of the file's text and remembers the path as well, whereas the
    // screen shader above stores the path with an empty source.
    EXPECT_EQ(core::shader_pass_config()->source, text);
    EXPECT_EQ(core::shader_pass_config()->path, std::optional<fs::path>(file));
    EXPECT_TRUE(panel_api::shader_source_approved(text)) << "chosen by the user";

    // The next pick returns a file that does not exist, so reading it fails. The record must stay
    // as it was, and the reason goes into the backdrop's error.
    answer = dir / "missing.wgsl";
    pick_file("backdrop-shader");
    EXPECT_EQ(core::shader_pass_config()->path, std::optional<fs::path>(file)) << "left as it was";
    ASSERT_TRUE(workspace::backdrop_shader_error());
    // rfind with position 0 looks for the text at the very start, so a result of 0 means the error
    // begins with it. What follows the colon depends on the system and is not checked.
    EXPECT_EQ(workspace::backdrop_shader_error()->rfind("reading " + answer->string() + ": ", 0), 0u);
    // The recursive delete runs only when the folder's name starts with "shader-page-", as
    // "shader-page-files" does.
    if (dir.filename().string().rfind("shader-page-", 0) == 0) fs::remove_all(dir);
}

// Edit as File writes the shader out and opens the file: an inline screen
// shader then follows its file (the text leaves the setting), the backdrop
// keeps its text beside the file, a pool shader's setting stays; a folder
// that cannot be written is the shader's error line.
TEST_F(ShaderPage, EditAsFileWritesTheShaderOutAndFollowsIt) {
    std::vector<fs::path> opened;
    // The desktop operations are shared by the process, and the replacement writes into a local
    // vector, so the old set is kept and put back at the end. Starting from a copy means just
    // open_file is changed.
    const panel_api::DesktopOps saved = panel_api::desktop_ops();
    panel_api::DesktopOps ops = saved;
    ops.open_file = [&](const fs::path& f) { opened.push_back(f); };
    panel_api::set_desktop_ops(ops);
    // The test changes settings behind the page's back, so the page is rebuilt before the row is
    // looked up and its action pressed.
    const auto eject = [&](const char* row) {
        w->rebuild();
        const QString key = key_of(row);
        ASSERT_FALSE(key.isEmpty()) << row;
        w->press(key, QStringLiteral("shader-edit-as-file"));
    };
    // Reads the whole file, line breaks included. A file that cannot be opened gives an empty
    // string, which then fails the comparison with the shader's text.
    auto read = [](const fs::path& f) {
        std::ifstream in(f);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // The pickers show while their shaders are on.
    core::update_settings([](core::Settings& s) {
        s.post_shader.enabled = true;
        s.post_shader.source = kSheen;
    });
    eject("screen-shader");
    ASSERT_EQ(opened.size(), 1u);
    // Just the start of the file's name is checked, so the rest of it is free to vary.
    EXPECT_TRUE(opened[0].stem().string().starts_with("Screen")) << opened[0];
    EXPECT_EQ(read(opened[0]), kSheen);
    core::PostShaderConfig stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.path, std::optional<fs::path>(opened[0]));
    EXPECT_EQ(stored.source, "");

    core::PostShaderConfig backdrop = default_backdrop_shader();
    backdrop.enabled = true;
    backdrop.source = kPlasma;
    core::set_shader_pass_config(backdrop);
    eject("backdrop-shader");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].stem().string().starts_with("Backdrop")) << opened[1];
    ASSERT_TRUE(core::shader_pass_config());
    EXPECT_EQ(core::shader_pass_config()->path, std::optional<fs::path>(opened[1]));
    EXPECT_EQ(core::shader_pass_config()->source, kPlasma);

    // The setting now holds a name and nothing else, so the text for the file has to come from the
    // pool entry.
    core::store_shader_pool({core::NamedShader{"glow", kSheen, std::nullopt, {}}});
    core::update_settings([](core::Settings& s) {
        s.post_shader.name = "glow";
        s.post_shader.source.clear();
        s.post_shader.path.reset();
    });
    eject("screen-shader");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(read(opened[2]), kSheen);
    EXPECT_EQ(core::load_settings().post_shader.name, "glow") << "the setting is kept";
    // The path stays empty, so the setting goes on naming the pool entry instead of following the
    // file just written.
    EXPECT_EQ(core::load_settings().post_shader.path, std::nullopt);

    // The shaders folder is a file: nothing is written, the error says why.
    core::update_settings([](core::Settings& s) {
        s.post_shader.name.reset();
        s.post_shader.source = kSheen;
    });
    const fs::path folder = core::shaders_dir();
    // Only ever this test process's own temporary home.
    const std::string home = core::testing::temp_home().string();
    ASSERT_TRUE(home.starts_with(core::testing::kTempHomePrefix)) << home;
    // The added slash makes sure the folder lies inside the home. Without it, a neighbouring
    // folder whose name begins with the home's name would pass as well. Both checks have to come
    // before the recursive delete.
    ASSERT_TRUE(folder.string().starts_with(home + "/")) << folder;
    // A plain file under the folder's name makes the write fail for any user, which changed
    // permissions would not do for an administrator.
    fs::remove_all(folder);
    { std::ofstream(folder) << "not a folder"; }
    eject("screen-shader");
    // The count is still 3, so nothing is opened when the file could not be written.
    EXPECT_EQ(opened.size(), 3u);
    ASSERT_TRUE(workspace::screen_shader_error());
    EXPECT_EQ(workspace::screen_shader_error()->rfind("ejecting: ", 0), 0u)
        << *workspace::screen_shader_error();
    EXPECT_EQ(core::load_settings().post_shader.source, kSheen) << "left as it was";
    fs::remove(folder);
    workspace::set_screen_shader_error(std::nullopt);
    core::store_shader_pool({});
    panel_api::set_desktop_ops(saved);
}

// Save to Workspace puts the shader's text into the pool under the typed
// name, or the section's own, and the shader then names that entry; a
// shader naming a pool entry has no such field.
TEST_F(ShaderPage, SaveToWorkspaceStoresTheTextInThePoolAndNamesIt) {
    // The pool is emptied first, so an entry found later can only come from the saves in this
    // test.
    core::store_shader_pool({});
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = true; });
    // Neither a name nor a path is passed, which leaves the shader as inline text, the kind that
    // is offered the save field.
    set_screen_shader(*w, std::nullopt, kSheen, std::nullopt, false);
    w->rebuild();
    const QString field = key_of("screen-shader-save");
    ASSERT_FALSE(field.isEmpty());
    // The spaces around the name are there on purpose: both the hint and the pool entry must use
    // "glow" without them.
    w->setText(field, QStringLiteral("  glow "));
    w->rebuild();
    const auto* hint = w->shown().find(key_of("screen-shader-save-hint"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->row.label, "This adds glow to the workspace's shaders");
    w->press(key_of("screen-shader-save"), QStringLiteral("shader-save-to-workspace"));
    const auto glow = core::shader_by_name("glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->source, kSheen);
    core::PostShaderConfig stored = core::load_settings().post_shader;
    EXPECT_EQ(stored.name, "glow");
    // The text now lives in the pool entry, so the setting keeps the name and gives up its own
    // copy.
    EXPECT_EQ(stored.source, "");
    EXPECT_TRUE(stored.enabled);
    w->rebuild();
    EXPECT_TRUE(key_of("screen-shader-save").isEmpty()) << "a pool shader is saved already";

    core::PostShaderConfig backdrop = default_backdrop_shader();
    backdrop.enabled = true;
    backdrop.source = kPlasma;
    core::set_shader_pass_config(backdrop);
    w->rebuild();
    ASSERT_FALSE(key_of("backdrop-shader-save").isEmpty());
    // The field is left alone this time, so the save has to fall back to the section's name,
    // "Backdrop".
    w->press(key_of("backdrop-shader-save"), QStringLiteral("shader-save-to-workspace"));
    const auto named = core::shader_by_name("Backdrop");
    ASSERT_TRUE(named) << "nothing typed: the section's own name";
    EXPECT_EQ(named->source, kPlasma);
    ASSERT_TRUE(core::shader_pass_config());
    EXPECT_EQ(core::shader_pass_config()->name, "Backdrop");
    EXPECT_EQ(core::shader_pass_config()->source, "");
    // SetUp does not reset the pool, so each test that fills it empties it again.
    core::store_shader_pool({});
}

// The page drawn: the overlay section's picker with its label, Add Route and
// the slot list read the window's editors, and a route added there shows.
TEST_F(ShaderPage, TheDrawnPageReachesItsEditors) {
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = true; });
    w->record().screen_shader.source = kSheen;
    w->rebuild();
    // The name has to exist before the QML is created, because the markup binds to it. The engine
    // gets a plain pointer and does not own the window.
    engine.rootContext()->setContextProperty("controller", &*w);
    QString errors;
    // release() hands the created object over to this pointer. If the QML fails, or its root is
    // not a window, the cast gives null and the ASSERT prints the collected errors.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        test::create_qml(engine,
                         "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                         "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                         "Window { width: 900; height: 900; color: Theme.bgRoot\n"
                         "SettingsWindowView { settings: controller } }",
                         &errors)
            .release()));
    ASSERT_TRUE(window) << errors.toStdString();
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }));
    QQuickItem* picker = nullptr;
    QQuickItem* add = nullptr;
    QQuickItem* slots = nullptr;
    // The named items may appear some time after the window does, so all three are searched for
    // again until they are found.
    ASSERT_TRUE(test::wait_until([&] {
        picker = test::find_named<QQuickItem>(window.get(), "screen-shader");
        add = test::find_named<QQuickItem>(window.get(), "screen-shader-signals-add");
        slots = test::find_named<QQuickItem>(window.get(), "slot-editor");
        return picker && add && slots;
    }));
    // Only the source text was set, with no name, so the picker must have recognised the text as
    // that preset.
    EXPECT_EQ(picker->property("label").toString(), QStringLiteral("Sheen"));
    ASSERT_TRUE(test::wait_until([&] { return test::find_named<QQuickItem>(window.get(), "slot-row-15"); }));
    // Calls the button's "activated" by name, which spares the test from aiming at a position on
    // screen. It returns false if the item has nothing by that name.
    ASSERT_TRUE(QMetaObject::invokeMethod(add, "activated"));
    ASSERT_TRUE(test::wait_until([] { return workspace::published_screen_shader().routes.size() == 1; }));
    EXPECT_TRUE(test::wait_until([&] { return test::find_named<QQuickItem>(window.get(), "slot-route-0") != nullptr; }));
    // The drawn page is bound to the settings window, so it has to be destroyed before TearDown
    // resets w.
    window.reset();
}

// A pool shader's picker carries three buttons (Edit, Edit as File, Make
// Private Copy): in a narrow window the field gives way, so the line stays
// inside its row instead of running out past its left edge.
TEST_F(ShaderPage, APickerWithThreeButtonsStaysInsideItsRow) {
    core::store_shader_pool({core::NamedShader{"glow", kSheen, std::nullopt, {}}});
    core::update_settings([](core::Settings& s) { s.post_shader.enabled = true; });
    w->record().screen_shader.name = "glow";
    w->rebuild();
    engine.rootContext()->setContextProperty("controller", &*w);
    QString errors;
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        test::create_qml(engine,
                         "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                         "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                         "Window { width: 600; height: 700; color: Theme.bgRoot\n"
                         "SettingsWindowView { settings: controller } }",
                         &errors)
            .release()));
    ASSERT_TRUE(window) << errors.toStdString();
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }));
    QQuickItem* picker = nullptr;
    QQuickItem* copy = nullptr;
    // Finding the items is not enough: a button with no width has not been laid out yet, and the
    // positions measured below would mean nothing.
    ASSERT_TRUE(test::wait_until([&] {
        picker = test::find_named<QQuickItem>(window.get(), "screen-shader");
        copy = test::find_named<QQuickItem>(window.get(), "shader-make-private-copy");
        return picker && copy &&
               test::find_named<QQuickItem>(window.get(), "shader-edit-as-file") &&
               copy->width() > 0;
    }));
    // The row: the picker's line, its label line, the setting row.
    QQuickItem* row = picker->parentItem()->parentItem()->parentItem()->parentItem();
    ASSERT_TRUE(row);
    // The picture is not used. Grabbing it forces the window to finish its layout and render, so
    // the positions below are final.
    window->grabWindow();
    EXPECT_GE(picker->mapToItem(row, QPointF(0, 0)).x(), 0) << "the field starts inside the row";
    // The right edge of the last button, in the row's coordinates, may pass the row's width by
    // half a pixel to allow for rounding: in a row 560 wide, 560.4 passes and 561 fails.
    EXPECT_LE(copy->mapToItem(row, QPointF(copy->width(), 0)).x(), row->width() + 0.5);
    // The field may shrink to make room for the buttons, but it must not vanish.
    EXPECT_GT(picker->width(), 0);
    window.reset();
    core::store_shader_pool({});
}

}  // namespace
}  // namespace zyv::settings_window
