// The MilkDrop panel: its record (defaults, key order, round trip, errors),
// presets and status record; its decisions over a scripted render thread
// (what it sends at start, a hidden view pausing, the idle rule, a frame
// taken once per seq, preset events, the menu); then its view offscreen with
// a real host rendering one of our own presets, found by objectName.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <fstream>
#include <mutex>

#include "base/log.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "design/oklch.h"
#include "design/state/token_access.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "milkdrop/host.h"
#include "milkdrop/preset_library.h"
#include "milkdrop/thumbs.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/slider/slider_spec.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/milkdrop/milkdrop_config.h"
#include "panels/milkdrop/milkdrop_empty.h"
#include "panels/milkdrop/milkdrop_panel.h"
#include "panels/panels.h"
#include "panels/settings_view_support.h"
#include "services/player/player_rig.h"

namespace zyv::panels::milkdrop {
namespace {

// Takes value() without a check, so it is meant for text that must parse. The tests of refused
// input hand it well-formed JSON with a wrong value, such as {"fps": -1}, and look for the error
// in config_from_json.
core::Json parse(std::string_view text) {
    return core::parse_json(text).value();
}

// Gives the keys in iteration order, which is what the order tests compare. That needs core::Json
// to keep the order of insertion: the expected lists are not alphabetical, so a sorting object
// type would fail them.
std::vector<std::string> keys(const core::Json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

// ---- record

TEST(MilkdropConfig, EmptyObjectIsTheDefaultAndWritesEveryKeyButTheTwoOptionalOnesInOrder) {
    // No key is present, so every field has to come from the record's own default. The result is
    // compared with milkdrop_config_default() first; the literal values after it also catch a
    // default that moved in both places at once.
    auto c = core::config_from_json<MilkdropConfig>(parse("{}"));
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, milkdrop_config_default());
    EXPECT_EQ(c->duration_secs, 30.0);
    EXPECT_EQ(c->fps, 60u);
    EXPECT_TRUE(c->hard_cuts);
    EXPECT_EQ(c->tint_strength, 0.35f);
    EXPECT_EQ(c->color, MilkdropColor::theme);
    // The unset preset, rotation_folder and chrome title leave no key behind, not even a null, so
    // the default record writes exactly these 17 keys. The order is part of the check.
    EXPECT_EQ(keys(core::config_to_json(*c).value()),
              (std::vector<std::string>{"flip_horizontal", "flip_vertical", "preset_locked", "duration_secs",
                                        "beat_sensitivity", "hard_cuts", "fps", "scale", "show_preset_name",
                                        "name_always", "show_controls", "fade", "fade_secs", "run_focused",
                                        "tint_strength", "favorites_only", "color"}));
}

TEST(MilkdropConfig, SetOptionalKeysAreWrittenInTheirPlacesAndEverythingRoundTrips) {
    // The fractional values, 12.5 and 2.25, have exact binary forms, so the equality at the end
    // cannot fail on rounding. An fps of 0 and a scale of 3.0 lie outside what the sliders allow:
    // the record itself does not clamp, the slider functions do.
    MilkdropConfig c;
    c.chrome.title = "Visuals";
    c.preset = "Flexi - mind.milk";
    c.rotation_folder = "";  // an empty text is a key of its own
    c.flip_vertical = true;
    c.duration_secs = 12.5;
    c.beat_sensitivity = 2.25f;
    c.fps = 0;  // kept as read
    c.scale = 3.0f;
    c.fade = true;
    c.color = MilkdropColor::cover;
    const auto json = core::config_to_json(c).value();
    const auto k = keys(json);
    ASSERT_GE(k.size(), 3u);
    EXPECT_EQ(k.front(), "title") << "chrome first";
    EXPECT_EQ(k[1], "preset");
    // Gives the position of a key, or k.size() when it is missing. A missing rotation_folder could
    // match the line below only if tint_strength were the last key, and favorites_only and color
    // come after it.
    auto at = [&](std::string_view key) { return std::find(k.begin(), k.end(), key) - k.begin(); };
    EXPECT_EQ(at("rotation_folder"), at("tint_strength") + 1);
    EXPECT_EQ(json["color"], "cover");
    auto back = core::config_from_json<MilkdropConfig>(json);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, c);
}

TEST(MilkdropConfig, ReadsEnumFormsNullsAndRefusesWrongForms) {
    // An enum is read in two forms: as a plain string such as "cover", or as an object with the
    // variant as its one key and null as the value. Writing uses the string form.
    auto palette = core::config_from_json<MilkdropConfig>(parse(R"({"color": {"palette": null}})"));
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->color, MilkdropColor::palette);
    // A null reads like an absent key and leaves the optional unset. That differs from an empty
    // text, which the round-trip test keeps as a set value.
    auto nulls = core::config_from_json<MilkdropConfig>(parse(R"({"preset": null, "rotation_folder": null})"));
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->preset);
    EXPECT_FALSE(nulls->rotation_folder);
    struct Case {
        const char* json;
        const char* error;
    };
    // The messages separate a wrong type from a number out of range. fps is an unsigned 32-bit
    // value whose largest number is 4294967295, so 4294967296 and -1 are "invalid value", while
    // 1.5 is "invalid type" because it is no integer at all.
    for (const Case& k : {Case{R"({"fps": -1})", "invalid value: integer `-1`, expected u32"},
                          Case{R"({"fps": 1.5})", "invalid type: floating point `1.5`, expected u32"},
                          Case{R"({"fps": 4294967296})", "invalid value: integer `4294967296`, expected u32"},
                          Case{R"({"hard_cuts": "yes"})", "invalid type: string \"yes\", expected a boolean"},
                          Case{R"({"duration_secs": "30"})", "invalid type: string \"30\", expected f64"},
                          Case{R"({"color": "neon"})",
                               "unknown variant `neon`, expected one of `preset`, `theme`, `palette`, `cover`"},
                          Case{R"({"preset": 3})", "invalid type: integer `3`, expected a string"}}) {
        auto r = core::config_from_json<MilkdropConfig>(parse(k.json));
        ASSERT_FALSE(r) << k.json;
        EXPECT_EQ(r.error().message, k.error) << k.json;
    }
}

TEST(MilkdropConfig, FourPresetsAsTheKindOffersThem) {
    const auto p = milkdrop_presets();
    // The checks below go by position, so the order in which the kind offers its presets is fixed
    // here as well as their ids.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].first, "milkdrop-preset-ambient");
    EXPECT_EQ(p[0].second.duration_secs, 90);
    EXPECT_TRUE(p[0].second.fade);
    EXPECT_EQ(p[0].second.fade_secs, 2.5f);
    EXPECT_EQ(p[1].first, "milkdrop-preset-party");
    EXPECT_TRUE(p[1].second.hard_cuts);
    EXPECT_EQ(p[1].second.color, MilkdropColor::preset);
    EXPECT_EQ(p[2].first, "milkdrop-preset-browse");
    EXPECT_TRUE(p[2].second.name_always);
    EXPECT_EQ(p[3].first, "milkdrop-preset-low-power");
    EXPECT_EQ(p[3].second.fps, 30u);
    EXPECT_EQ(p[3].second.scale, 0.5f);
    // None of the four names a preset file, a rotation folder or a lock. Those depend on the
    // library on one machine, while these records are offered whatever the library holds.
    for (const auto& [id, c] : p) EXPECT_FALSE(c.preset || c.rotation_folder || c.preset_locked) << id;
}

TEST(MilkdropSnapshot, WritesTenKeysInOrderWithNulls) {
    // A snapshot with nothing loaded. Unlike the config record, it writes its unset optionals as
    // null, so a reader finds the same ten keys in whatever state the panel is.
    Snapshot s;
    s.rotation = "all";
    s.engine = "idle";
    s.frames = 7;
    const auto j = snapshot_to_json(s);
    ASSERT_TRUE(j) << j.error().message;
    EXPECT_EQ(
        j->dump(),
        R"({"preset":null,"locked":false,"presets":0,"rotation":"all","failed":null,"error":null,)"
        R"("engine":"idle","renderer":null,"projectm_version":null,"frames":7})");
}

// The answer names the preset file as it is on disk or not at all: a name
// that is not UTF-8 fails the write rather than naming another file.
TEST(MilkdropSnapshot, APresetPathThatIsNotUtf8FailsTheWrite) {
    Snapshot s;
    s.rotation = "all";
    s.engine = "idle";
    // The byte 0xff occurs in no valid UTF-8 text. The config record treats such a name
    // differently: it stores the name as text with the bad byte replaced, as
    // NamesThatAreNotUtf8ComeBackThroughTheirText shows.
    s.preset = md::fs::path("/p/\xff.milk");
    const auto bad = snapshot_to_json(s);
    ASSERT_FALSE(bad) << core::dump_compact(*bad);
    EXPECT_EQ(bad.error().message, "path contains invalid UTF-8 characters");
    // The bytes c3 a9 are the UTF-8 form of one accented letter, so being outside ASCII is no
    // reason to refuse a path. It has to come out byte for byte.
    s.preset = md::fs::path("/p/\xc3\xa9t\xc3\xa9.milk");
    const auto good = snapshot_to_json(s);
    ASSERT_TRUE(good) << good.error().message;
    EXPECT_EQ((*good)["preset"], "/p/\xc3\xa9t\xc3\xa9.milk");
}

TEST(MilkdropNames, FileNameAndDisplayName) {
    EXPECT_EQ(preset_file_name("/p/a/Flexi - x.milk"), "Flexi - x.milk");
    // A root path has no file name part, so the whole path is given back instead of an empty name.
    EXPECT_EQ(preset_file_name("/"), "/");
    EXPECT_EQ(preset_display_name("/p/a/Flexi - x.milk"), "Flexi - x");
}

// ---- decisions over a scripted render thread

struct Script {
    // Guards the commands, the shared state, the config and the count of starts, which a scripted
    // render thread writes while the test thread reads them.
    std::mutex m;
    std::condition_variable cv;
    // Every scripted thread of a test appends to this one list, so its length counts over all
    // panels started. Two panels make ten entries from their start settings alone, and a test that
    // cares about later commands has to remember where they begin.
    std::vector<md::RenderCommand> commands;
    // The state the panel reads its frames, events and status from. Tests write to it in place of
    // a real render thread. A second renderer replaces it, so it belongs to the one started last.
    std::shared_ptr<md::RendererShared> shared;
    md::RendererConfig config;
    // Counts the threads that have handed over their config. A test that starts several panels in
    // turn uses it to tell the newest config from the one left by the panel before.
    int starts = 0;

    // Counts the recorded commands of one type, pauses and resumes included, which
    // settings_from_locked leaves out. It does not wait, so a test first waits for the total it
    // expects.
    template <class C>
    std::size_t count() {
        std::lock_guard lock(m);
        return std::size_t(std::count_if(commands.begin(), commands.end(),
                                         [](const auto& c) { return std::holds_alternative<C>(c); }));
    }
    /// Waits for `n` commands in all; false when they never come.
    bool wait_commands(std::size_t n) {
        // The predicate is tested before the first sleep, so commands that came earlier count as
        // well. A started panel sends five settings, so a wait for 5 means they have all been
        // recorded, and also that shared and config are set, since serve_script stores those
        // before it receives anything.
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return commands.size() >= n; });
    }
    std::size_t size() {
        std::lock_guard lock(m);
        return commands.size();
    }
    /// The commands from `from` on, leaving out the pauses and resumes the
    /// idle rule sends by itself at a render (a renderer of a panel whose
    /// player is not playing is paused; the recording thread may take it down
    /// after the test has counted what came before).
    std::vector<md::RenderCommand> settings_from_locked(std::size_t from) const {
        // The caller must hold m. Taking the lock here would deadlock, as wait_settings calls this
        // from its wait predicate with the lock already held and std::mutex is not recursive.
        std::vector<md::RenderCommand> out;
        for (std::size_t i = from; i < commands.size(); ++i)
            if (!std::holds_alternative<md::cmd::Pause>(commands[i]) &&
                !std::holds_alternative<md::cmd::Resume>(commands[i]))
                out.push_back(commands[i]);
        return out;
    }
    /// Waits for `n` such commands from `from` on and gives them.
    std::vector<md::RenderCommand> wait_settings(std::size_t from, std::size_t n) {
        // The result of the wait is not looked at: after ten seconds the caller gets whatever has
        // come, and its own size check reports the shortfall. With n = 0 the condition holds at
        // once, so the call is a plain look at the list so far.
        std::unique_lock lock(m);
        cv.wait_for(lock, std::chrono::seconds(10),
                    [&] { return settings_from_locked(from).size() >= n; });
        return settings_from_locked(from);
    }
    void frame(std::uint64_t seq) {
        // A 4 x 4 frame of 4 bytes a pixel, 64 bytes in all, each set to the low byte of seq. The
        // colour then tells which frame is on show: seq 2 gives a red of 2. The renderer must have
        // started, since shared is empty before that; tests wait for the start settings first.
        auto px = std::make_shared<md::PixelBuffer>(4 * 4 * 4, std::uint8_t(seq));
        shared->publish(md::RenderedFrame{px, seq, 4, 4});
    }
};
// The thread bodies are passed as plain function pointers and cannot capture the fixture, so they
// find the running test's script through this pointer. SetUp sets it before any panel is made.
Script* g_script = nullptr;

// Hands the script the renderer's shared state and config, then records
// every command until the channel closes.
void serve_script(base::Receiver<md::RenderCommand>& rx, md::RendererConfig config,
                  std::shared_ptr<md::RendererShared> shared) {
    {
        // The handover comes before the first receive. Once a test has seen a command it may
        // therefore count on shared, config and starts being those of a thread that is running.
        std::lock_guard lock(g_script->m);
        g_script->shared = std::move(shared);
        g_script->config = std::move(config);
        ++g_script->starts;
    }
    g_script->cv.notify_all();
    while (auto c = rx.recv()) {
        {
            // The lock covers the append and nothing more. Holding it across recv(), which blocks
            // until a command comes, would keep the test thread from ever reading the list.
            std::lock_guard lock(g_script->m);
            g_script->commands.push_back(std::move(*c));
        }
        g_script->cv.notify_all();
    }
}

// Reports itself running before it serves, so the panel sees a working engine although nothing is
// rendered. The status has to be set first because shared is moved into serve_script on the next
// line.
void scripted_body(base::Receiver<md::RenderCommand> rx, md::RendererConfig config,
                   std::shared_ptr<md::RendererShared> shared, base::Sender<int>) {
    shared->set_status(md::StatusRunning{"3.1.12", "scripted", "gl", std::nullopt});
    serve_script(rx, std::move(config), std::move(shared));
}

// As the scripted thread, but its set-up never ends: the status stays Starting.
void starting_body(base::Receiver<md::RenderCommand> rx, md::RendererConfig config,
                   std::shared_ptr<md::RendererShared> shared, base::Sender<int>) {
    serve_script(rx, std::move(config), std::move(shared));
}

class MilkdropPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        g_script = &script;
        // The library the tests count on: one preset directly in the root and one in a subfolder,
        // two in all. The files hold a header and nothing more, which is enough here because the
        // scripted thread records commands and renders nothing.
        std::filesystem::create_directories(dir / "pack" / "sub");
        for (const char* n : {"pack/a.milk", "pack/sub/b.milk"}) std::ofstream(dir / n) << "[preset00]\n";
        core::set_milkdrop_roots({dir / "pack"});
    }
    void TearDown() override {
        // The saved roots are shared by the whole process, not owned by the fixture. Left in
        // place, they would point the next test at a temporary folder that is gone.
        core::set_milkdrop_roots({});
        g_script = nullptr;
    }
    // Builds a panel with its two outside dependencies replaced: time comes from the fixture's
    // clock member, read anew at each call, and the renderer is a thread running body. Passing
    // starting_body instead gives a renderer whose set-up never ends.
    std::shared_ptr<MilkdropPanel> make(MilkdropConfig c = {}, panel_api::PanelContext ctx = {},
                                        decltype(&scripted_body) body = &scripted_body) {
        return std::make_shared<MilkdropPanel>(
            *dock::find_panel_kind("milkdrop"), std::move(ctx), std::move(c), [this] { return clock; },
            [body](md::RendererConfig rc) { return md::start_with(body, std::move(rc)); });
    }
    // One render over a canvas of that size.
    static void render(MilkdropPanel& p, float w = 200, float h = 100) {
        // The size is set before each render because the panel derives the renderer's size from it
        // there. Each call stands for one paint, so the number of calls matters wherever a test
        // speaks of two renders in a row.
        p.set_canvas_size(w, h);
        p.render();
    }

    zyv::playback::testing::TempDir dir;
    Script script;
    // The panel's time in seconds. It stands still until a test adds to it, so fades and delays
    // can be checked at exact moments without sleeping.
    double clock = 100;
};

TEST_F(MilkdropPanelTest, NoRendererUntilTheCanvasHasASizeThenTheSettingsInOrder) {
    MilkdropConfig c;
    c.preset = "/elsewhere/b.milk";  // only the file name is kept
    c.preset_locked = true;
    c.duration_secs = 12;
    c.scale = 0.5f;
    auto p = make(c);
    EXPECT_EQ(p->config().preset, "b.milk");
    render(*p, 0, 0);
    EXPECT_FALSE(p->has_renderer()) << "a panel never given a size starts nothing";
    render(*p, 200, 100);
    ASSERT_TRUE(p->has_renderer());
    ASSERT_TRUE(script.wait_commands(5));
    std::lock_guard lock(script.m);
    // The stored name alone is enough: b.milk is looked up in the scanned library and found in
    // pack/sub, although the config named another folder.
    EXPECT_EQ(script.config.initial_preset, dir / "pack" / "sub" / "b.milk");
    // At half scale 200 x 100 becomes 100 x 50, and both sides are below the least size of 128.
    EXPECT_EQ(script.config.width, 128u) << "200 at half scale, raised to what a renderer makes";
    EXPECT_EQ(script.config.height, 128u);
    EXPECT_EQ(script.config.library.presets.size(), 2u);
    ASSERT_GE(script.commands.size(), 5u);
    // The five start settings come in a fixed order: duration, beat sensitivity, hard cuts, lock,
    // rotation. Other tests build on this, waiting for 5 commands, reading the lock at index 3 and
    // looking for their own commands from index 5 on. A setting added or moved here breaks them.
    EXPECT_EQ(std::get<md::cmd::SetPresetDuration>(script.commands[0]).seconds, 12);
    EXPECT_EQ(std::get<md::cmd::SetBeatSensitivity>(script.commands[1]).value, 1.0f);
    EXPECT_TRUE(std::get<md::cmd::SetHardCuts>(script.commands[2]).on);
    EXPECT_TRUE(std::get<md::cmd::SetLocked>(script.commands[3]).locked);
    EXPECT_TRUE(std::holds_alternative<md::RotateAll>(std::get<md::cmd::SetRotation>(script.commands[4]).filter));
}

// The panel's picture is drawn over the frame's own buffer: it keeps the
// buffer while it lives and lets go with its last copy.
TEST(MilkdropPicture, HoldsItsFramesBufferWhileItLivesAndRefusesAShortOne) {
    md::RenderedFrame frame;
    frame.width = 2;
    frame.height = 2;
    frame.seq = 1;
    // Four pixels with all different colours, stored left to right and top to bottom, so a swapped
    // row, column or channel shows in the pixel checks below.
    frame.pixels = std::make_shared<const md::PixelBuffer>(md::PixelBuffer{
        10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255});
    // A weak pointer watches the buffer without keeping it alive. Whether it has expired tells if
    // some picture still holds the pixels.
    std::weak_ptr<const md::PixelBuffer> buffer = frame.pixels;
    QImage picture = image_of_frame(frame);
    ASSERT_EQ(picture.size(), QSize(2, 2));
    EXPECT_EQ(picture.constBits(), frame.pixels->data()) << "no copy of the pixels";
    // Drops the frame's own reference. From here on the picture is the one owner left, and reading
    // its pixels depends on that hold.
    frame.pixels.reset();
    ASSERT_FALSE(buffer.expired()) << "the picture keeps the buffer";
    QImage copy = picture;
    picture = QImage();
    ASSERT_FALSE(buffer.expired()) << "as long as any copy of it lives";
    EXPECT_EQ(copy.pixel(1, 1), qRgba(100, 110, 120, 255)) << "rows top-down";
    EXPECT_EQ(copy.pixel(1, 0), qRgba(40, 50, 60, 255));
    copy = QImage();
    EXPECT_TRUE(buffer.expired());

    // One byte short of the 2 x 2 x 4 = 16 that the size calls for. The answer is a null image,
    // since a picture drawn over this buffer would read past its end.
    frame.pixels = std::make_shared<const md::PixelBuffer>(md::PixelBuffer(15, 0));
    EXPECT_TRUE(image_of_frame(frame).isNull()) << "a buffer short of 2 x 2 x 4 bytes";
}

TEST_F(MilkdropPanelTest, TheRenderSizeIsInDevicePixelsAtThePanelsScale) {
    // The size sent is logical size times ratio times scale, rounded, then clamped to 128..4096 a
    // side. For example 101 x 301 at ratio 1.5 is 151.5 x 451.5 and gives 152 x 452, while 50 x
    // 5000 at ratio 1 gives 128 x 4096.
    const struct {
        float ratio, scale, width, height;
        std::uint32_t w, h;
        const char* what;
    } cases[] = {
        {1, 1, 300, 200, 300, 200, "a plain window"},
        {2, 1, 300, 200, 600, 400, "a window of scale factor 2: its device pixels"},
        {2, 0.5f, 300, 200, 300, 200, "scale factor 2 at half scale: the logical size"},
        {1.5f, 1, 101, 301, 152, 452, "rounded"},
        {1, 1, 50, 5000, 128, 4096, "clamped to what a renderer makes"},
    };
    int started = 0;
    for (const auto& c : cases) {
        MilkdropConfig config;
        config.scale = c.scale;
        auto p = make(config);
        p->set_device_ratio(c.ratio);
        render(*p, c.width, c.height);
        ++started;
        // Waits for the count of starts to reach this panel's turn. The script keeps one config,
        // and without the wait the checks could read the one left by the previous case.
        std::unique_lock lock(script.m);
        ASSERT_TRUE(script.cv.wait_for(lock, std::chrono::seconds(10), [&] { return script.starts == started; }))
            << c.what;
        EXPECT_EQ(script.config.width, c.w) << c.what;
        EXPECT_EQ(script.config.height, c.h) << c.what;
    }
}

TEST_F(MilkdropPanelTest, ANewSizeIsSentOnceTwoRendersAskForItClampedToWhatARendererMakes) {
    MilkdropConfig c;
    c.run_focused = true;
    auto p = make(c);
    // Focus together with run_focused makes the panel active with no player, so the idle rule adds
    // no pause to the commands counted below.
    p->set_focused(true);
    render(*p, 300, 200);
    ASSERT_TRUE(script.wait_commands(5));
    const std::size_t start = script.size();
    // Picks out the resizes sent after the start settings, oldest first. Comparing the whole list
    // shows that the right size was sent and also that nothing was sent in between.
    const auto resizes = [&] {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
        std::lock_guard lock(script.m);
        for (std::size_t i = start; i < script.commands.size(); ++i)
            if (auto* r = std::get_if<md::cmd::Resize>(&script.commands[i])) out.emplace_back(r->width, r->height);
        return out;
    };
    using Sizes = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // A drag: every render another size, so none is applied, and the panel
    // asks for the render that may settle it.
    for (float w : {320.f, 340.f, 360.f}) {
        render(*p, w, 200);
        EXPECT_TRUE(p->wants_frames());
    }
    // The render before this one asked for 360 x 200 as well, so the size now counts as settled
    // and is sent.
    render(*p, 360, 200);
    ASSERT_TRUE(script.wait_commands(start + 1));
    EXPECT_EQ(resizes(), (Sizes{{360, 200}})) << "the size two renders in a row asked for";
    render(*p, 360, 200);
    render(*p, 50, 5000);
    render(*p, 50, 5000);
    ASSERT_TRUE(script.wait_commands(start + 2));
    EXPECT_EQ(resizes(), (Sizes{{360, 200}, {128, 4096}}));
    // 60 x 6000 clamps to 128 x 4096, the size already in force. The comparison is made on the
    // clamped size, so moving the window about beyond the limits costs the renderer nothing.
    render(*p, 60, 6000);
    render(*p, 60, 6000);
    EXPECT_EQ(resizes(), (Sizes{{360, 200}, {128, 4096}})) << "a size that clamps to the one sent is no change";
    // Back and forth within one render does not count as two.
    render(*p, 400, 300);
    render(*p, 60, 6000);
    render(*p, 400, 300);
    // Each of the three renders asked for a size other than the render before it, so 400 x 300 was
    // asked for twice but never twice in a row.
    EXPECT_EQ(resizes().size(), 2u);
}

TEST_F(MilkdropPanelTest, TheFlipsMirrorThePaintedFrameAndBothTurnItHalfAround) {
    MilkdropConfig c;
    c.run_focused = true;  // shown at full strength with nothing playing
    auto p = make(c);
    p->set_focused(true);
    render(*p, 200, 200);
    ASSERT_TRUE(script.wait_commands(5));
    // A 4 x 4 frame of four 2 x 2 quadrants, rows top-down: red, green / blue, white.
    const QRgb quadrant[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 255)}};
    // A frame with distinct quadrants is built by hand because script.frame fills all pixels with
    // one value, which would look the same under any flip.
    auto px = std::make_shared<md::PixelBuffer>(4 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb q = quadrant[y / 2][x / 2];
            // Four bytes a pixel and four pixels a row: the pixel at x = 2, y = 1 starts at byte
            // (1 * 4 + 2) * 4 = 24. The order within a pixel is red, green, blue, alpha.
            std::uint8_t* at = px->data() + (y * 4 + x) * 4;
            at[0] = std::uint8_t(qRed(q)), at[1] = std::uint8_t(qGreen(q)), at[2] = std::uint8_t(qBlue(q)), at[3] = 255;
        }
    script.shared->publish(md::RenderedFrame{px, 1, 4, 4});
    render(*p, 200, 200);
    ASSERT_EQ(p->frames_drawn(), 1u);
    // Three corners are enough to tell the four orientations apart. With both flips on, the white
    // bottom-right quadrant comes to the top left, which is a half turn.
    const struct {
        bool horizontal, vertical;
        QRgb top_left, top_right, bottom_left;
    } cases[] = {
        {false, false, quadrant[0][0], quadrant[0][1], quadrant[1][0]},
        {true, false, quadrant[0][1], quadrant[0][0], quadrant[1][1]},
        {false, true, quadrant[1][0], quadrant[1][1], quadrant[0][0]},
        {true, true, quadrant[1][1], quadrant[1][0], quadrant[0][1]},
    };
    for (const auto& k : cases) {
        // The record is changed and then painted with no render between. The flips are applied
        // while painting the frame already held, so they show at once, even on a picture that no
        // longer moves.
        p->edit_config([&](MilkdropConfig& r) {
            r.flip_horizontal = k.horizontal;
            r.flip_vertical = k.vertical;
        });
        QImage canvas(40, 40, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            // The painter lives in its own scope so that it has finished with the image before the
            // pixels are read.
            QPainter painter(&canvas);
            p->paint(painter, 40, 40);
        }
        const std::string what = std::string(k.horizontal ? "horizontal" : "") + (k.vertical ? " vertical" : "");
        // The 4 x 4 frame fills the 40 x 40 canvas, so each quadrant is 20 pixels wide. The points
        // at 10 and 30 are quadrant centres, far from the seams where scaling may blend colours.
        EXPECT_EQ(canvas.pixel(10, 10), k.top_left) << what;
        EXPECT_EQ(canvas.pixel(30, 10), k.top_right) << what;
        EXPECT_EQ(canvas.pixel(10, 30), k.bottom_left) << what;
    }
}

TEST_F(MilkdropPanelTest, AFrameIsTakenOncePerSeqAndDrawn) {
    // With no player and no focus this panel is held paused by the idle rule. A frame that has
    // been published is still taken at the next render.
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    script.frame(1);
    render(*p);
    EXPECT_EQ(p->frames_drawn(), 1u);
    EXPECT_EQ(p->last_seq(), 1u);
    EXPECT_EQ(p->frame_image().size(), QSize(4, 4));
    EXPECT_EQ(qRed(p->frame_image().pixel(0, 0)), 1);
    render(*p);
    render(*p);
    EXPECT_EQ(p->frames_drawn(), 1u) << "the same seq is not taken again";
    script.frame(2);
    render(*p);
    EXPECT_EQ(p->frames_drawn(), 2u);
    EXPECT_EQ(qRed(p->frame_image().pixel(3, 3)), 2);
    EXPECT_EQ(p->status_snapshot().frames, 2u);
    EXPECT_EQ(p->status_snapshot().engine, "running");
}

// ---- the colour grade and the album tint: the frame shader's slots

float hue_gap(float a, float b) {
    // The gap between two hues in radians, by the shorter way round. std::remainder brings the
    // difference into -pi..pi: for 0.1 and 6.2 the plain difference is 6.1, while the gap given is
    // about 0.18.
    return std::abs(std::remainder(a - b, 2 * 3.14159265f));
}

// Stands in for the cover of the playing track for as long as it lives. The tint is shared by the
// whole process, so the destructor clears it for the next test. It clears rather than restores:
// when two of these nest, the end of the inner one leaves no tint at all.
struct CoverTint {
    explicit CoverTint(std::optional<design::Rgb> colour) {
        design::ArtTint t;
        t.primary = colour;
        panel_kit::set_playing_art_tint(colour ? std::optional(t) : std::nullopt);
    }
    ~CoverTint() { panel_kit::set_playing_art_tint(std::nullopt); }
};

const design::Rgb kGreenCover{0.1f, 0.8f, 0.1f};

TEST_F(MilkdropPanelTest, TheColourChoiceSetsTheFrameShadersSlotsFromThePaletteAndCover) {
    const design::Instant now = design::Clock::now();
    const design::Color bg = design::themed_color(design::Token::bg_root, {}, now);
    // The theme choice grades the frame on a light background and leaves it alone on a dark one.
    // The expectation is worked out from the current theme, so the test holds under either.
    const bool light = design::oklch_from_color(bg).l > 0.5f;
    auto p = make();
    struct Case {
        MilkdropColor color;
        bool graded;
    };
    const Case cases[] = {{MilkdropColor::preset, false},
                          {MilkdropColor::theme, light},
                          {MilkdropColor::palette, true},
                          {MilkdropColor::cover, true}};
    for (const Case& c : cases) {
        p->edit_config([&](MilkdropConfig& r) { r.color = c.color; });
        // The spy is made after the edit and before the render, because the slots are computed in
        // the render. One signal from the first render and none from the second shows that it
        // follows a change of the slots and not the render itself.
        QSignalSpy spy(p.get(), &MilkdropPanel::gradeChanged);
        render(*p);
        SCOPED_TRACE(int(c.color));
        const auto& slots = p->grade_slots();
        // The expected slots come from the same kit functions the shader's layout is defined by,
        // with no cover given. The two checks after it then pin what matters to the panel: slot 3
        // holds the mode, and graded() tells whether the shader has work to do.
        std::array<float, 16> want{};
        panel_kit::write_grade_slots(panel_kit::grade_theme_from_palette(std::uint8_t(c.color), std::nullopt), want);
        EXPECT_EQ(slots, want) << "mode, theme colours, accent as the cover's stand-in; no tint without a cover";
        EXPECT_EQ(slots[3], float(int(c.color)));
        EXPECT_EQ(p->graded(), c.graded);
        EXPECT_EQ(spy.count(), 1) << "told when the slots move";
        render(*p);
        EXPECT_EQ(spy.count(), 1) << "and only then";
    }
    // The playing cover's colour is the grading colour.
    const CoverTint cover(kGreenCover);
    // The last case left the choice at cover, so the cover's own hue now takes the place of the
    // accent. Slot 11 holds that hue in radians.
    render(*p);
    const float green = design::oklch_from_color({kGreenCover.r, kGreenCover.g, kGreenCover.b, 1}).h;
    EXPECT_NEAR(p->grade_slots()[11], green, 1e-5f);
    EXPECT_GE(p->grade_slots()[12], 0.1f);
}

TEST_F(MilkdropPanelTest, TheAlbumTintTurnsTowardTheCoverOverOnePointTwoSeconds) {
    MilkdropConfig c;
    // The preset choice grades nothing by itself, so graded() and the slots show the album tint
    // alone.
    c.color = MilkdropColor::preset;
    c.tint_strength = 1.0f;
    auto p = make(c);
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    EXPECT_FALSE(p->graded()) << "no cover, no tint";
    EXPECT_FALSE(p->wants_frames()) << "nothing to animate while paused";

    const CoverTint cover(kGreenCover);
    const float green = design::oklch_from_color({kGreenCover.r, kGreenCover.g, kGreenCover.b, 1}).h;
    // The blend moves evenly over 1.2 seconds, by the time passed since the last render: 0.6 s is
    // half the way, hence 0.5. The render before the cover was set gives the time to count from.
    clock += 0.6;
    render(*p);
    EXPECT_FLOAT_EQ(p->tint_hue(), green) << "the first target is taken at once";
    EXPECT_NEAR(p->tint_blend(), 0.5f, 1e-4f);
    EXPECT_TRUE(p->graded());
    // The tint's hue goes in slot 1 and its amount in slot 2. The amount is the blend times the
    // configured strength, here 0.5 times 1.
    EXPECT_EQ(p->grade_slots()[1], p->tint_hue());
    EXPECT_NEAR(p->grade_slots()[2], 0.5f, 1e-4f);
    EXPECT_TRUE(p->wants_frames()) << "the tint fades in";
    clock += 0.6;
    render(*p);
    EXPECT_FLOAT_EQ(p->tint_blend(), 1.0f);
    EXPECT_FALSE(p->wants_frames()) << "at rest on the cover's hue";

    // A new cover: the hue walks there at most half a turn per 1.2 s.
    const design::Rgb blue{0.1f, 0.2f, 0.9f};
    const CoverTint other(blue);
    const float to = design::oklch_from_color({blue.r, blue.g, blue.b, 1}).h;
    const float before = hue_gap(p->tint_hue(), to);
    // The step checked next is a tenth of half a turn, about 0.314 radians. If the two hues were
    // closer than that, the walk would stop early at its target and the difference would prove
    // nothing.
    ASSERT_GT(before, 0.1f * 3.14159265f);
    // 0.12 s is a tenth of 1.2 s, so the hue may move by a tenth of pi. The blend stays at 1
    // meanwhile: a change of cover turns the colour and does not fade it out first.
    clock += 0.12;
    render(*p);
    EXPECT_NEAR(before - hue_gap(p->tint_hue(), to), 0.1f * 3.14159265f, 1e-3f);
    EXPECT_TRUE(p->wants_frames());
    // Half a turn is the widest gap there can be and takes ten steps of 0.12 s. With the one
    // above, these ten make eleven, so any pair of hues has met by the end.
    for (int i = 0; i < 10; ++i) {
        clock += 0.12;
        render(*p);
    }
    EXPECT_LT(hue_gap(p->tint_hue(), to), 1e-3f) << "arrived within 1.2 s";

    // Strength scales the amount; the palette and cover choices take none.
    p->edit_config([](MilkdropConfig& r) { r.tint_strength = 0.4f; });
    render(*p);
    // The blend is at 1, so slot 2 is the strength itself. No time passed since the edit: the
    // strength takes effect at the next render and is not faded.
    EXPECT_NEAR(p->grade_slots()[2], 0.4f, 1e-6f);
    for (MilkdropColor mode : {MilkdropColor::palette, MilkdropColor::cover}) {
        p->edit_config([&](MilkdropConfig& r) { r.color = mode; });
        render(*p);
        EXPECT_EQ(p->grade_slots()[2], 0.0f) << int(mode);
    }
}

TEST_F(MilkdropPanelTest, WithoutACoverTheTintFadesOutOverOnePointTwoSeconds) {
    MilkdropConfig c;
    c.color = MilkdropColor::preset;
    c.tint_strength = 1.0f;
    auto p = make(c);
    {
        const CoverTint cover(kGreenCover);
        // Rendered twice on purpose. The first render sees the cover and sets the time to count
        // from, and the second, 1.2 s later, completes the fade in. The block then ends and takes
        // the cover away.
        render(*p);
        clock += 1.2;
        render(*p);
        ASSERT_FLOAT_EQ(p->tint_blend(), 1.0f);
    }
    // Fading out takes as long as fading in: 0.3 s of 1.2 s removes a quarter and leaves 0.75, and
    // the 0.9 s below removes the rest. The panel asks for frames until it reaches 0, or the fade
    // would stop half way while nothing else moves.
    clock += 0.3;
    render(*p);
    EXPECT_NEAR(p->tint_blend(), 0.75f, 1e-4f);
    EXPECT_TRUE(p->graded());
    EXPECT_TRUE(p->wants_frames());
    clock += 0.9;
    render(*p);
    EXPECT_EQ(p->tint_blend(), 0.0f);
    EXPECT_FALSE(p->graded()) << "the frame's own colours again";
    // A strength of 0 never sets a target, even with a cover.
    const CoverTint cover(kGreenCover);
    p->edit_config([](MilkdropConfig& r) { r.tint_strength = 0; });
    clock += 1;
    render(*p);
    EXPECT_EQ(p->tint_blend(), 0.0f);
}

// ---- the quit

// A render thread that ignores its hang-up until the test lets it go.
struct Stuck {
    std::mutex m;
    std::condition_variable cv;
    // Set by the test to let the thread end. Until then the thread stays up whatever the panel
    // does to its channel.
    bool go = false;
    // Set by the thread once it is inside its body, so the test can be sure it hangs up on a
    // thread that is really there.
    bool running = false;
};
Stuck g_stuck;

void stuck_body(base::Receiver<md::RenderCommand> rx, md::RendererConfig, std::shared_ptr<md::RendererShared> shared,
                base::Sender<int>) {
    // Reports running like the scripted body, but never reads a command. The receiver is kept to
    // the end of the function, and the closing of its channel goes unnoticed.
    shared->set_status(md::StatusRunning{"3.1.12", "stuck", "gl", std::nullopt});
    std::unique_lock lock(g_stuck.m);
    g_stuck.running = true;
    g_stuck.cv.notify_all();
    // The wait lets go of the mutex, which is how the test gets in to see running and later to set
    // go.
    g_stuck.cv.wait(lock, [] { return g_stuck.go; });
    (void)rx;
}

// Collects the panel's own log lines as "LEVEL text" while it lives. The sink captures this
// object, so the destructor has to remove it. A test makes one just before the step it watches,
// and so leaves out lines from the start.
struct LogLines {
    std::mutex m;
    std::vector<std::string> lines;
    LogLines() {
        base::set_log_sink([this](const base::LogRecord& r) {
            if (r.target != "zyv_panels::milkdrop") return;
            std::lock_guard lock(m);
            lines.push_back(std::string(base::level_name(r.level)) + " " + std::string(r.text));
        });
    }
    ~LogLines() { base::set_log_sink({}); }
    std::vector<std::string> take() {
        std::lock_guard lock(m);
        // Hands the lines over and leaves the list empty, so a second call gives what was logged
        // since the first.
        return std::exchange(lines, {});
    }
};

// A preset and a rotation folder whose names are not UTF-8 are kept, and
// saved, as text with the bad bytes replaced; read back, that text still
// finds them: the preset whose file name reads so, the folder whose own name
// does.
TEST_F(MilkdropPanelTest, NamesThatAreNotUtf8ComeBackThroughTheirText) {
    // Neither 0xfe nor 0xff can occur in UTF-8, so both names turn into the replacement character,
    // ef bf bd, when read as text.
    const std::string folder = "odd\xfe";
    const std::string file = "\xff.milk";
    std::filesystem::create_directories(dir / "pack" / folder);
    std::ofstream(dir / "pack" / folder / file) << "[preset00]\n";
    MilkdropConfig c;
    // The preset is given with its raw byte, the folder already in its replaced form. The first
    // shows the conversion when a panel is made, the second that a saved text passes through
    // unchanged.
    c.preset = "/elsewhere/" + file;
    c.rotation_folder = "odd\xef\xbf\xbd";
    c.fps = 30;
    auto p = make(c);
    EXPECT_EQ(p->config().preset, "\xef\xbf\xbd.milk") << "the file name as text";
    const auto saved = p->dump();
    EXPECT_EQ(saved.value("preset", core::Json()), "\xef\xbf\xbd.milk") << core::dump_compact(saved);
    EXPECT_EQ(saved.value("rotation_folder", core::Json()), "odd\xef\xbf\xbd");
    // Goes through real JSON text, not just the tree. A raw 0xff left in the record would not
    // survive this.
    auto back = core::config_from_json<MilkdropConfig>(parse(core::dump_compact(saved)));
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, p->config());

    // A fresh panel from the saved record, as after a restart. The saved text is not the name on
    // disk, so the match has to compare each file's name in its replaced form; the path handed on
    // is the real one with the raw bytes.
    auto again = make(*back);
    render(*again);
    ASSERT_TRUE(script.wait_commands(5));
    {
        std::lock_guard lock(script.m);
        EXPECT_EQ(script.config.initial_preset, dir / "pack" / folder / file);
    }
    EXPECT_EQ(std::get<md::RotateFolder>(again->rotation_filter()).folder, dir / "pack" / folder);
}

TEST_F(MilkdropPanelTest, AtQuitEveryPanelHangsUpAtOnceAndTheQuitWaitsOnTheirTasks) {
    auto a = make();
    auto b = make();
    auto idle = make();  // never painted: nothing to wait on
    render(*a);
    render(*b);
    render(*idle, 0, 0);
    ASSERT_TRUE(a->has_renderer() && b->has_renderer());
    // Two running panels with five start settings each. Waiting for all ten makes sure both
    // threads are up before they are hung up.
    ASSERT_TRUE(script.wait_commands(10));
    LogLines log;
    // Takes no panels as arguments: it reaches all that are alive, hangs up on their renderers and
    // gives one task for each renderer there was. The panel that was never given a size adds none.
    auto tasks = stand_down_milkdrop_panels();
    ASSERT_EQ(tasks.size(), 2u);
    for (auto* p : {a.get(), b.get(), idle.get()}) {
        EXPECT_FALSE(p->has_renderer());
        // A paint can still come in after the hang-up while the program closes. It must not bring
        // up a new renderer that nobody would wait for.
        render(*p);
        EXPECT_FALSE(p->has_renderer()) << "a panel that stood down never starts again";
    }
    // Both were hung up before either is waited on: one deadline for all.
    const auto deadline = tasks[0].hung_up + std::chrono::milliseconds(400);
    // The deadline is shared, counted from the first hang-up. Waiting on one after the other still
    // takes 400 ms at the most, since the second task gets what the first has left over.
    for (auto& t : tasks) EXPECT_TRUE(finish_stand_down(std::move(t), deadline));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_TRUE(l.starts_with("INFO milkdrop panel: engine stood down ")) << l;
        EXPECT_TRUE(l.ends_with(" us after the hang-up")) << l;
    }
    EXPECT_TRUE(stand_down_milkdrop_panels().empty()) << "nothing is left to hang up";
}

TEST_F(MilkdropPanelTest, ARenderThreadStillUpAtQuitIsReportedAndLeftBehind) {
    auto p = std::make_shared<MilkdropPanel>(
        *dock::find_panel_kind("milkdrop"), panel_api::PanelContext{}, MilkdropConfig{}, [this] { return clock; },
        [](md::RendererConfig rc) { return md::start_with(&stuck_body, std::move(rc)); });
    render(*p);
    {
        // Waits until the thread is inside its body. Without this the hang-up could come before
        // the thread has begun, and the test would not show a thread that ignores it.
        std::unique_lock lock(g_stuck.m);
        ASSERT_TRUE(g_stuck.cv.wait_for(lock, std::chrono::seconds(10), [] { return g_stuck.running; }));
    }
    LogLines log;
    auto tasks = stand_down_milkdrop_panels();
    ASSERT_EQ(tasks.size(), 1u);
    // A deadline already past: the quit's 400 ms went to the others.
    EXPECT_FALSE(finish_stand_down(std::move(tasks[0]), std::chrono::steady_clock::now()));
    // With the deadline reached there is no more waiting: the task is given up, the call answers
    // false and one warning says so. The program can then quit although the thread is still
    // running.
    EXPECT_EQ(log.take(), std::vector<std::string>{"WARN milkdrop panel: engine still up at quit"});
    {
        // Lets the thread out of its wait so that it can end.
        std::lock_guard lock(g_stuck.m);
        g_stuck.go = true;
    }
    g_stuck.cv.notify_all();
}

TEST_F(MilkdropPanelTest, TheStatusMessageWaitsFiveSecondsOfRunningUnpausedThenNamesWhatIsMissing) {
    MilkdropConfig c;
    c.run_focused = true;  // active without a player, so the idle rule holds nothing
    // The status stays at Starting, so the passing of time is all that can bring the message up.
    auto p = make(c, {}, &starting_body);
    p->set_focused(true);
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    ASSERT_FALSE(p->paused());
    const auto message = [&] { return std::pair(p->status_title().toStdString(), p->status_detail().toStdString()); };
    using Message = std::pair<std::string, std::string>;
    // A pair of empty texts stands for having nothing to say. Title and detail are compared
    // together, so one left behind without the other would show.
    const Message none;
    const Message starting{"Milkdrop is still starting.", "Waiting on the graphics driver for an OpenGL context."};
    EXPECT_EQ(message(), none);
    // The count begins at the render that started the renderer, at 100. At 104.9 nothing shows and
    // at 105 the message does: the fifth second itself counts as due.
    clock += 4.9;
    render(*p);
    EXPECT_EQ(message(), none) << "before five seconds";
    clock += 0.1;
    render(*p);
    EXPECT_EQ(message(), starting);
    // Paused (the focus left): nothing; resumed, the five seconds count again.
    p->set_focused(false);
    render(*p);
    ASSERT_TRUE(p->paused());
    EXPECT_EQ(message(), none) << "never while paused";
    p->set_focused(true);
    render(*p);
    ASSERT_FALSE(p->paused());
    // The clock stands five seconds after the first start, so a count that went on through the
    // pause would show the message here. It starts over at the resume and the message returns five
    // seconds after that.
    EXPECT_EQ(message(), none);
    clock += 5;
    render(*p);
    EXPECT_EQ(message(), starting);
    // Running without a frame, then with one.
    script.shared->set_status(md::StatusRunning{"3.1.12", "llvmpipe", "4.5 Mesa", std::nullopt});
    // The clock has not moved since the message came up. A change of status swaps the text
    // straight away and does not begin a new wait.
    render(*p);
    EXPECT_EQ(message(), (Message{"Milkdrop is running but no frame has arrived.",
                                  "Rendering on llvmpipe, 4.5 Mesa. The console has the details."}));
    script.frame(1);
    render(*p);
    EXPECT_EQ(message(), none);
}

TEST_F(MilkdropPanelTest, HidingPausesAndAnIdlePanelPausesOnce) {
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    // Nothing plays and the panel was never active: it fades out at once (no fade time) and pauses.
    ASSERT_TRUE(p->paused());
    // paused() changes inside the render, while the command reaches the recording thread a little
    // later. The sixth command is the pause after the five start settings, and it has to be waited
    // for before it is counted.
    ASSERT_TRUE(script.wait_commands(6));
    EXPECT_EQ(script.count<md::cmd::Pause>(), 1u);
    render(*p);
    EXPECT_EQ(script.count<md::cmd::Pause>(), 1u) << "a paused renderer is not paused again";
    EXPECT_FALSE(p->wants_frames());
}

TEST_F(MilkdropPanelTest, RunWhileFocusedKeepsAHeldRendererGoingOnlyWhileFocusedAndOnlyWhenHolding) {
    MilkdropConfig c;
    c.run_focused = true;
    auto p = make(c);
    // The focus is set before the first render. An idle panel pauses in its very first render, so
    // a later focus would put an extra pause and resume among the commands.
    p->set_focused(true);
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    EXPECT_FALSE(p->paused()) << "focused counts as active while nothing plays";
    p->set_focused(false);
    render(*p);
    EXPECT_TRUE(p->paused());
    // A panel that has been active keeps its last frame on show when it stops, at full opacity.
    // Pausing and fading are separate: with fade off only the renderer rests.
    EXPECT_EQ(p->opacity(), 1.0f) << "held after having been active";
    p->set_focused(true);
    render(*p);
    EXPECT_FALSE(p->paused());
    // Five start settings, the pause when the focus left and the resume when it came back make
    // seven.
    ASSERT_TRUE(script.wait_commands(7));
    EXPECT_EQ(script.count<md::cmd::Resume>(), 1u);
    // With fade on, focus plays no part.
    p->edit_config([](MilkdropConfig& r) { r.fade = true; });
    // The first render with fade on begins the fade and the second, two seconds later, finds it
    // over and pauses. The panel still has the focus and run_focused is still on, so it is the
    // fade that sets them aside.
    render(*p);
    clock += 2;  // past the one-second fade
    render(*p);
    EXPECT_TRUE(p->paused());
    // And without the switch neither.
    auto q = make();
    q->set_focused(true);
    render(*q);
    EXPECT_TRUE(q->paused());
}

TEST_F(MilkdropPanelTest, AHiddenViewPausesItsRenderer) {
    // The player is given an opener from devices and uses it while it lives. Locals are destroyed
    // in reverse order, so devices is declared before the player and the panel comes after both.
    services::PlayerEnv env;
    services::testing::MemoryDevices devices;
    *devices.held = true;  // the entry stays playing
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    const auto tone = services::testing::make_tone(dir, "t.wav", 2.0);
    player.play_items({services::testing::local(tone)}, 0);
    ASSERT_TRUE(services::testing::wait_until([&] { return player.is_playing(); }));
    panel_api::PanelContext ctx;
    ctx.player = &player;
    auto p = make({}, ctx);
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    EXPECT_FALSE(p->paused()) << "playing: active";
    EXPECT_TRUE(p->wants_frames());
    // Hiding pauses within the call itself, with no render after it, because a hidden view is not
    // painted and no render would come. Showing it again does need a render: the panel resumes
    // from there.
    p->set_shown(false);
    EXPECT_TRUE(p->paused());
    ASSERT_TRUE(script.wait_commands(6));
    EXPECT_EQ(script.count<md::cmd::Pause>(), 1u);
    p->set_shown(true);
    render(*p);
    EXPECT_FALSE(p->paused());
    ASSERT_TRUE(script.wait_commands(7));
    EXPECT_EQ(script.count<md::cmd::Resume>(), 1u);
    // Stopped after having been active, without fading: held, paused once more.
    player.stop();
    ASSERT_TRUE(services::testing::wait_until([&] { return !player.is_playing(); }));
    render(*p);
    EXPECT_TRUE(p->paused());
    EXPECT_EQ(p->opacity(), 1.0f) << "the held frame stays at full opacity";
}

TEST_F(MilkdropPanelTest, PresetEventsSetTheCurrentPresetFailureAndOverlay) {
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    const auto a = dir / "pack" / "a.milk";
    // Events wait in the shared state until a render takes them out, so each push here is followed
    // by a render before anything is checked.
    script.shared->push_event(md::PresetFailed{"/x/bad.milk", "no shader"});
    render(*p);
    EXPECT_EQ(p->last_failure(), "no shader");
    EXPECT_EQ(p->overlay_text(), "no shader");
    // Made after the failure was handled, so the one signal counted belongs to the load.
    QSignalSpy changes(p.get(), &panel_api::PanelView::changed);
    script.shared->push_event(md::PresetLoaded{a});
    render(*p);
    EXPECT_EQ(p->current_preset(), a);
    EXPECT_EQ(changes.count(), 1) << "an open Presets page is built again on the new preset";
    // The record takes on the preset that was loaded, by file name alone, so the panel comes back
    // with it. The successful load also clears the failure kept from before.
    EXPECT_EQ(p->config().preset, "a.milk");
    EXPECT_FALSE(p->last_failure());
    EXPECT_EQ(p->overlay_text(), "a");
    // The overlay text is worked out from the clock when it is asked for, so it is gone after two
    // seconds even though no render came between.
    clock += 2.0;
    EXPECT_EQ(p->overlay_text(), "") << "the name goes after two seconds";
    const auto s = snapshot_to_json(p->status_snapshot());
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_EQ((*s)["preset"], a.string());
    EXPECT_EQ((*s)["presets"], 2);
}

// The view's texts are read again only on a wake: a render that changes
// them by itself (no player or settings change to wake it) has to say so.
TEST_F(MilkdropPanelTest, ARenderThatChangesWhatTheViewShowsWakesIt) {
    // Emptied before the panel is made, so the panel starts out with no presets and the note for
    // an empty library is already on show.
    core::set_milkdrop_roots({});
    MilkdropConfig c;
    c.run_focused = true;  // stays unpaused without a player
    auto p = make(c, {}, &starting_body);
    p->set_focused(true);
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    ASSERT_TRUE(p->no_presets());
    QSignalSpy wakes(p.get(), &MilkdropPanel::wake);
    // Tells whether the view was woken since the last question, and starts the count over. Each
    // step below is then judged by its own wakes.
    const auto woke = [&] {
        const bool any = !wakes.isEmpty();
        wakes.clear();
        return any;
    };
    render(*p);
    EXPECT_FALSE(woke()) << "nothing shown changed";

    // A root saved elsewhere: the render's rescan finds presets, and the
    // empty library's note has to go.
    std::vector<md::fs::path> roots{dir / "pack"};
    // Changes the saved roots behind the panel's back, as another panel or a settings window
    // would. Nothing is sent to this panel; its next render notices the change by itself.
    core::set_milkdrop_roots(roots);
    render(*p);
    ASSERT_FALSE(p->no_presets());
    EXPECT_TRUE(woke()) << "the library filled";

    // A preset name, then its two seconds over.
    script.shared->push_event(md::PresetLoaded{dir / "pack" / "a.milk"});
    render(*p);
    ASSERT_EQ(p->overlay_text(), "a");
    // The name appearing has woken the view as well. That wake is dropped here, so the one checked
    // next can come from the name's end alone.
    wakes.clear();
    clock += 2.0;
    render(*p);
    EXPECT_TRUE(woke()) << "the name's time is over";

    // Five seconds of a renderer still starting bring its status.
    clock += 5.0;
    render(*p);
    ASSERT_FALSE(p->status_title().isEmpty());
    EXPECT_TRUE(woke()) << "the status is due";
    // The status is still on show but has not changed since the last render. A wake on each render
    // would have the view read all its texts again for every frame.
    render(*p);
    EXPECT_FALSE(woke());
}

TEST_F(MilkdropPanelTest, MenuEntriesAndWhatTheyDo) {
    auto p = make();
    // Asked for before any render, so there is no renderer and no current preset. The menu has to
    // work in that state too.
    auto menu = p->popup_menu({}, {});
    std::vector<std::string> ids;
    // A separator is written as "-", so the grouping is checked along with the order.
    for (const auto& e : menu.entries()) ids.push_back(e.kind == panel_api::MenuEntry::Kind::Separator ? "-" : e.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"milkdrop-next", "milkdrop-previous", "milkdrop-random",
                                             "milkdrop-choose", "milkdrop-locked", "-", "milkdrop-favorite", "milkdrop-favorites-only",
                                             "-", "milkdrop-flip-horizontal", "milkdrop-flip-vertical", "-",
                                             "milkdrop-reveal", "milkdrop-open-folder"}));
    // Looks in the menu opened first and throws on an unknown id, as it gives back a reference and
    // has nothing to refer to. The entries stay valid as long as menu does.
    auto find = [&](std::string_view id) -> const panel_api::MenuEntry& {
        for (const auto& e : menu.entries())
            if (e.id == id) return e;
        throw std::runtime_error("no entry");
    };
    EXPECT_FALSE(find("milkdrop-reveal").enabled) << "no current preset yet";
    // Without a renderer the lock is still stored, and sent once one starts.
    EXPECT_FALSE(find("milkdrop-locked").checked());
    panel_api::activate(find("milkdrop-locked"));
    EXPECT_TRUE(p->config().preset_locked);
    // checked is a function asked each time, so the entry of the same open menu follows the change
    // at once.
    EXPECT_TRUE(find("milkdrop-locked").checked());
    panel_api::activate(find("milkdrop-favorite"));  // nothing loaded: nothing happens
    EXPECT_TRUE(core::milkdrop_favorites().empty());
    panel_api::activate(find("milkdrop-flip-vertical"));
    EXPECT_TRUE(p->config().flip_vertical);

    render(*p);
    // The lock set while there was no renderer arrives with the start settings, at index 3.
    ASSERT_TRUE(script.wait_commands(5));
    EXPECT_TRUE(std::get<md::cmd::SetLocked>(script.commands[3]).locked);
    const auto a = dir / "pack" / "a.milk";
    script.shared->push_event(md::PresetLoaded{a});
    render(*p);
    panel_api::activate(find("milkdrop-next"));
    panel_api::activate(find("milkdrop-random"));
    // After the five start settings.
    const auto sent = script.wait_settings(5, 2);
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<md::cmd::Next>(sent[0]));
    ASSERT_TRUE(std::holds_alternative<md::cmd::Next>(sent[1]));
    EXPECT_TRUE(std::get<md::cmd::Next>(sent[0]).smooth) << "next blends";
    EXPECT_FALSE(std::get<md::cmd::Next>(sent[1]).smooth) << "random cuts";
    // Whether an entry is enabled is fixed when the menu is built, unlike its check mark. The
    // first menu still has the entry disabled, so a new one is opened now that a preset is loaded.
    auto again = p->popup_menu({}, {});
    for (const auto& e : again.entries())
        if (e.id == "milkdrop-reveal") {
            EXPECT_TRUE(e.enabled);
        }
    QSignalSpy changes(p.get(), &panel_api::PanelView::changed);
    panel_api::activate(find("milkdrop-favorite"));
    EXPECT_TRUE(core::is_milkdrop_favorite(a));
    EXPECT_TRUE(find("milkdrop-favorite").checked());
    EXPECT_EQ(changes.count(), 1) << "an open Presets page shows the new star";
    panel_api::activate(find("milkdrop-favorite"));
    EXPECT_FALSE(core::is_milkdrop_favorite(a));
}

TEST_F(MilkdropPanelTest, FavouritesOnlySendsTheFavouritesAndADuplicateCopiesTheRecord) {
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    const auto b = dir / "pack" / "sub" / "b.milk";
    // Favourites belong to the whole process and not to a panel. The test takes this one back
    // below, so that others start with none.
    core::set_milkdrop_favorite(b, true);
    p->set_favorites_only(true);
    // After the five start settings.
    const auto sent = script.wait_settings(5, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<md::cmd::SetRotation>(sent[0]));
    // The renderer is given the favourites as a list of paths. It knows nothing of stars, so the
    // panel has to work the list out and send it.
    const auto& f = std::get<md::RotateFavourites>(std::get<md::cmd::SetRotation>(sent[0]).filter);
    EXPECT_EQ(f.presets, std::vector<md::fs::path>{b});
    EXPECT_EQ(p->status_snapshot().rotation, "favorites");
    core::set_milkdrop_favorite(b, false);
    p->edit_config([](MilkdropConfig& c) { c.flip_horizontal = true; });
    auto copy = std::static_pointer_cast<MilkdropPanel>(p->duplicate());
    EXPECT_EQ(copy->config(), p->config());
}

TEST_F(MilkdropPanelTest, AsThePickersHostThePanelListsLoadsNamesAndTellsOfItsEnd) {
    auto p = make();
    // The host is held apart from the panel and does not keep it alive: p.reset() below ends the
    // panel while the host goes on answering.
    auto host = p->picker_host();
    EXPECT_EQ(host->name(), "Milkdrop");
    p->edit_config([](MilkdropConfig& c) { c.chrome.title = "Left"; });
    EXPECT_EQ(host->name(), "Left");
    const auto a = (dir / "pack" / "a.milk").string(), b = (dir / "pack" / "sub" / "b.milk").string();
    // Nothing has been rendered yet. The picker may ask before the panel is ever painted, so the
    // question itself brings on the scan.
    EXPECT_EQ(host->library(), (std::vector<std::string>{a, b})) << "scanned for the picker";
    EXPECT_EQ(host->current(), std::nullopt);
    int changes = 0, releases = 0;
    // The connections last as long as the returned value is held. Letting go of it would end both
    // callbacks.
    auto watch = host->watch([&] { ++changes; }, [&] { ++releases; });
    EXPECT_EQ(watch.size(), 3u);
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    const int before = changes;
    host->load(b);
    // A chosen preset is current at once, before the renderer has reported it loaded; the scripted
    // thread never does so.
    EXPECT_EQ(host->current(), b);
    EXPECT_EQ(p->config().preset, "b.milk");
    EXPECT_GT(changes, before);
    host->random();
    const auto sent = script.wait_settings(5, 2);
    ASSERT_EQ(sent.size(), 2u);
    const auto& load = std::get<md::cmd::LoadPreset>(sent[0]);
    EXPECT_EQ(load.path, b);
    EXPECT_TRUE(load.smooth) << "a chosen preset blends in";
    EXPECT_FALSE(std::get<md::cmd::Next>(sent[1]).smooth) << "random cuts";
    // Drops the last reference to the panel. The watcher is told once, and from then on the host
    // answers as if nothing were loaded, ignores a load and falls back to the kind's own name.
    p.reset();
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(host->library().empty()) << "a closed panel lists nothing";
    host->load(a);
    EXPECT_EQ(host->current(), std::nullopt);
    EXPECT_EQ(host->name(), "Milkdrop");
}

// ---- the two pages

std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// The pointer goes into the sections it was given. With a page built in the same statement it
// holds to the end of that statement, enough to call set on it; a test that keeps the row has to
// keep the page in a variable first.
const panel_api::SettingRow* find_row(const std::vector<panel_api::SettingSection>& sections, std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

TEST_F(MilkdropPanelTest, TuningRowsFollowColourFadeAndName) {
    const auto all = panel_kit::settings_search("");
    auto p = make();
    EXPECT_EQ(row_ids(p->kind_page("Tuning", all)),
              (std::vector<std::string>{"milkdrop-beat-sensitivity", "milkdrop-hard-cuts", "milkdrop-fps",
                                        "milkdrop-scale", "milkdrop-color", "milkdrop-tint", "milkdrop-idle",
                                        "milkdrop-run-focused", "milkdrop-show-name", "milkdrop-name-always",
                                        "milkdrop-show-controls", "milkdrop-flip-horizontal",
                                        "milkdrop-flip-vertical"}));
    // The choices have the order of the enum: preset, theme, palette, cover. Palette and cover
    // take no album tint, so the row for its strength goes away with them and returns with theme,
    // choice 1.
    find_row(p->kind_page("Tuning", all), "milkdrop-color")->set(2);  // palette
    EXPECT_EQ(p->config().color, MilkdropColor::palette);
    EXPECT_FALSE(find_row(p->kind_page("Tuning", all), "milkdrop-tint"));
    find_row(p->kind_page("Tuning", all), "milkdrop-color")->set(1);
    EXPECT_TRUE(find_row(p->kind_page("Tuning", all), "milkdrop-tint")) << "back on the same render";
    // Choice 1 is fading out when idle. It brings the row for the fade's length and removes the
    // one for running while focused, which has no effect while fade is on.
    find_row(p->kind_page("Tuning", all), "milkdrop-idle")->set(1);
    EXPECT_TRUE(p->config().fade);
    auto page = p->kind_page("Tuning", all);
    EXPECT_TRUE(find_row(page, "milkdrop-fade-duration"));
    EXPECT_FALSE(find_row(page, "milkdrop-run-focused"));
    find_row(page, "milkdrop-show-name")->set(0);
    EXPECT_FALSE(find_row(p->kind_page("Tuning", all), "milkdrop-name-always"));
    // The word is not part of the row's id, so the search has to look at more than that. Rows that
    // do not match are left out of the page.
    EXPECT_EQ(row_ids(p->kind_page("Tuning", panel_kit::settings_search("snap"))),
              std::vector<std::string>{"milkdrop-hard-cuts"});
    EXPECT_EQ(row_ids(p->kind_page("Tuning", panel_kit::settings_search("mirror"))),
              (std::vector<std::string>{"milkdrop-flip-horizontal", "milkdrop-flip-vertical"}));
}

// Every Tuning row says under its title what it does, in either idle mode.
TEST_F(MilkdropPanelTest, EveryTuningRowIsDescribed) {
    const auto all = panel_kit::settings_search("");
    // Run twice because the two idle modes show different rows: the fade's length in one and
    // running while focused in the other.
    for (const bool fade : {false, true}) {
        MilkdropConfig c;
        c.fade = fade;
        auto p = make(c);
        for (const auto& s : p->kind_page("Tuning", all))
            for (const auto& r : s.rows) {
                ASSERT_TRUE(r.description) << r.id;
                EXPECT_FALSE(r.description->empty()) << r.id;
                EXPECT_NE(*r.description, r.label) << r.id;
            }
    }
}

// Every number of the two pages is a slider over its range, with the
// decimals and unit of its readout, and the step an arrow key moves it by:
// one frame per second for the rate, a fortieth of the range elsewhere.
TEST_F(MilkdropPanelTest, TheNumbersAreSlidersWithTheirReadouts) {
    struct Case {
        const char* page;
        const char* id;
        float min, max;
        int decimals;
        const char* unit;
        bool tight;  // the seconds read "0.0s" and "30s", against the number
        float key;   // the value one key press moves, before rounding
    };
    // The last column is the range divided by 40, except for the frame rate with its fixed step of
    // 1. For the duration it is (120 - 1) / 40 = 2.975, for the scale (100 - 25) / 40 = 1.875.
    // Scale and tint are shown in percent, though the record keeps them as fractions.
    const Case cases[] = {
        {"Tuning", "milkdrop-beat-sensitivity", 0, 5, 2, "", false, 0.125f},
        {"Tuning", "milkdrop-fps", 10, 240, 0, "fps", false, 1},
        {"Tuning", "milkdrop-scale", 25, 100, 0, "%", false, 1.875f},
        {"Tuning", "milkdrop-tint", 0, 100, 0, "%", false, 2.5f},
        {"Tuning", "milkdrop-fade-duration", 0, 5, 1, "s", true, 0.125f},
        {"Presets", "milkdrop-duration", 1, 120, 0, "s", true, 2.975f},
    };
    const auto all = panel_kit::settings_search("");
    MilkdropConfig c;
    // Without fade the row for its length is not on the page and could not be checked.
    c.fade = true;
    auto p = make(c);
    for (const Case& k : cases) {
        const auto page = p->kind_page(k.page, all);
        const auto* row = find_row(page, k.id);
        ASSERT_TRUE(row) << k.id;
        EXPECT_EQ(row->kind, panel_api::SettingRow::Kind::Slider) << k.id;
        EXPECT_EQ(row->min, k.min) << k.id;
        EXPECT_EQ(row->max, k.max) << k.id;
        EXPECT_EQ(row->decimals, k.decimals) << k.id;
        EXPECT_EQ(row->unit, k.unit) << k.id;
        EXPECT_EQ(row->tight_unit, k.tight) << k.id;
        // The scale the settings window's strip is given for the row.
        panel_kit::SliderSpec spec;
        spec.min = row->min;
        spec.max = row->max;
        spec.decimals = std::size_t(row->decimals);
        spec.log = row->log;
        spec.fine_step = row->fine_step;
        // The key step comes as a share of the whole range, so it is multiplied by the range to
        // compare it in the row's own unit.
        EXPECT_NEAR(panel_kit::slider_key_step(spec) * (row->max - row->min), k.key, 1e-4) << k.id;
    }
    // One decimal is shown and one decimal is stored: 2.46 becomes 2.5, so the record agrees with
    // the readout.
    find_row(p->kind_page("Tuning", all), "milkdrop-fade-duration")->set(2.46f);
    EXPECT_EQ(p->config().fade_secs, 2.5f);
}

TEST_F(MilkdropPanelTest, SlidersStoreTheirRangesAndTellTheRenderer) {
    struct Limit {
        float in, out;
    };
    // The slider functions clamp to the range and round to what the readout shows: 3 gives 10, 999
    // gives 240 and 59.6 gives 60. The lines below do the same for the other numbers, with 0.456
    // becoming a scale of 0.46.
    for (const Limit& l : {Limit{3, 10}, Limit{999, 240}, Limit{59.6f, 60}}) EXPECT_EQ(fps_for_slider(l.in), l.out);
    EXPECT_EQ(duration_for_slider(0), 1.0);
    EXPECT_EQ(duration_for_slider(500), 120.0);
    EXPECT_EQ(scale_for_slider(0.1f), 0.25f);
    EXPECT_EQ(scale_for_slider(0.456f), 0.46f);
    EXPECT_EQ(fade_for_slider(9), 5.0f);
    EXPECT_EQ(fade_for_slider(1.26f), 1.3f);
    const auto all = panel_kit::settings_search("");
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    find_row(p->kind_page("Tuning", all), "milkdrop-fps")->set(60);  // the value it has
    // 5 is below the least rate, so 10 is stored, and 10 is also what the renderer is told. The
    // commands carry the stored value and not the one the slider gave.
    find_row(p->kind_page("Tuning", all), "milkdrop-fps")->set(5);
    EXPECT_EQ(p->config().fps, 10u);
    find_row(p->kind_page("Tuning", all), "milkdrop-beat-sensitivity")->set(2.345f);
    EXPECT_EQ(p->config().beat_sensitivity, 2.35f);
    find_row(p->kind_page("Presets", all), "milkdrop-duration")->set(45);
    EXPECT_EQ(p->config().duration_secs, 45.0);
    // After the five start settings.
    const auto sent = script.wait_settings(5, 3);
    ASSERT_EQ(sent.size(), 3u) << "no SetFps for the value already held";
    ASSERT_TRUE(std::holds_alternative<md::cmd::SetFps>(sent[0]));
    EXPECT_EQ(std::get<md::cmd::SetFps>(sent[0]).fps, 10u);
    ASSERT_TRUE(std::holds_alternative<md::cmd::SetBeatSensitivity>(sent[1]));
    EXPECT_EQ(std::get<md::cmd::SetBeatSensitivity>(sent[1]).value, 2.35f);
    ASSERT_TRUE(std::holds_alternative<md::cmd::SetPresetDuration>(sent[2]));
    EXPECT_EQ(std::get<md::cmd::SetPresetDuration>(sent[2]).seconds, 45.0);
}

TEST_F(MilkdropPanelTest, PresetsPageRotationChoicesAndFavouritesCount) {
    const auto all = panel_kit::settings_search("");
    auto p = make();
    const auto b = dir / "pack" / "sub" / "b.milk";
    core::set_milkdrop_favorite(b, true);
    auto page = p->kind_page("Presets", all);
    EXPECT_EQ(row_ids(page), (std::vector<std::string>{"milkdrop-roots", "milkdrop-folder", "milkdrop-current",
                                                        "milkdrop-locked", "milkdrop-duration", "milkdrop-rotation"}));
    const auto* rot = find_row(page, "milkdrop-rotation");
    // Two fixed choices come first, all and favourites, followed by one for each folder that holds
    // presets. The root itself is written as "." because a.milk lies directly in it. The
    // favourites' label carries their number, here 1.
    ASSERT_EQ(rot->choices.size(), 4u);
    EXPECT_EQ(rot->choices[0].label_id, "milkdrop-rotation-all");
    EXPECT_EQ(rot->choices[1].label, i18n::tr("milkdrop-rotation-favorites", {{"count", "1"}}));
    EXPECT_EQ(rot->choices[2].label, ".");
    EXPECT_EQ(rot->choices[3].label, "sub");
    EXPECT_EQ(rot->value, 0);
    // A library holds dozens of folders: the choice drops down from a field
    // naming the chosen entry, its menu one checked entry per choice.
    EXPECT_EQ(rot->menu_label, i18n::tr("milkdrop-rotation-all"));
    // The row holds a function that builds the menu, so the check marks are worked out when it
    // opens.
    ASSERT_TRUE(rot->menu);
    {
        auto menu = rot->menu();
        ASSERT_EQ(menu.entries().size(), 4u);
        std::vector<std::string> labels;
        for (const auto& e : menu.entries()) labels.push_back(e.label);
        EXPECT_EQ(labels, (std::vector<std::string>{i18n::tr("milkdrop-rotation-all"),
                                                    rot->choices[1].label, ".", "sub"}));
        EXPECT_TRUE(menu.entries()[0].checked && menu.entries()[0].checked());
        EXPECT_FALSE(menu.entries()[3].checked());
        // The last entry is the folder sub. Setting the row by value and pressing an entry must
        // end in the same record, so both ways are tried, with a return to choice 0 between them.
        menu.entries()[3].action();
        EXPECT_EQ(p->config().rotation_folder, "sub") << "an entry chooses as the row does";
        const auto again = p->kind_page("Presets", all);
        const auto* chosen = find_row(again, "milkdrop-rotation");
        EXPECT_EQ(chosen->menu_label, "sub");
        EXPECT_TRUE(chosen->menu().entries()[3].checked());
        find_row(p->kind_page("Presets", all), "milkdrop-rotation")->set(0);
    }
    rot->set(3);
    EXPECT_EQ(p->config().rotation_folder, "sub");
    // The record keeps the folder as a short key, and the filter for the renderer turns it into
    // the full path under the root that has it.
    EXPECT_EQ(std::get<md::RotateFolder>(p->rotation_filter()).folder, dir / "pack" / "sub");
    EXPECT_EQ(find_row(p->kind_page("Presets", all), "milkdrop-rotation")->value, 3);
    // Favourites go before the folder while they are on. Choosing all, below, clears both:
    // otherwise the kept key would narrow the rotation again as soon as the favourites were off.
    find_row(p->kind_page("Presets", all), "milkdrop-rotation")->set(1);
    EXPECT_TRUE(p->config().favorites_only);
    EXPECT_EQ(p->config().rotation_folder, "sub") << "favourites leave the folder key";
    find_row(p->kind_page("Presets", all), "milkdrop-rotation")->set(0);
    EXPECT_FALSE(p->config().favorites_only || p->config().rotation_folder);
    core::set_milkdrop_favorite(b, false);
    // A saved key naming no folder rotates all and stays saved.
    MilkdropConfig c;
    c.rotation_folder = "gone";
    auto q = make(c);
    EXPECT_EQ(find_row(q->kind_page("Presets", all), "milkdrop-rotation")->value, 0);
    EXPECT_EQ(q->config().rotation_folder, "gone");
}

// Drawn: the rotation is a field naming the chosen entry (a library's
// folders outgrow any row of segments), and a press drops its menu down.
TEST_F(MilkdropPanelTest, TheRotationDropsDownFromAFieldInTheSettingsWindow) {
    auto p = make();
    panel_api::PanelSettingsController settings(p, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));  // Presets
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 700, 1400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* field = nullptr;
    // The field exists before layout has given it a size. The click below goes to its centre, so
    // the wait is for a width as well.
    ASSERT_TRUE(test::wait_until([&] {
        field = test::find_named<QQuickItem>(window, "choice-field:milkdrop-rotation");
        return field && field->width() > 0;
    })) << "the rotation row shows a drop-down field";
    auto* label = test::find_named<QQuickItem>(field, "select-label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString().toStdString(), i18n::tr("milkdrop-rotation-all"));
    // Drawing the window once brings the layout up to date, so the position worked out for the
    // click is where the field really is.
    window->grabWindow();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      field->mapToScene({field->width() / 2, field->height() / 2}).toPoint());
    EXPECT_TRUE(test::wait_until([&] {
        auto* menu = test::find_named<QObject>(window, "dropdown-menu:milkdrop-rotation");
        return menu && menu->property("visible").toBool();
    })) << "a press opens its menu";
    root.reset();  // before the objects it shows
}

// Accepts a null row, so the result of find_row can be passed straight in and a missing row reads
// as a missing button. The pointer goes into the row, which has to outlive it.
const panel_api::SectionButton* find_button(const panel_api::SettingRow* row, std::string_view id) {
    if (!row) return nullptr;
    for (const auto& b : row->buttons)
        if (b.id == id) return &b;
    return nullptr;
}

TEST_F(MilkdropPanelTest, PresetsPageRootsFolderCurrentPresetAndTheFavouritesNote) {
    const auto all = panel_kit::settings_search("");
    auto p = make();
    auto page = p->kind_page("Presets", all);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].title_id, "milkdrop-roots");
    EXPECT_EQ(page[1].title_id, "milkdrop-folder");
    EXPECT_EQ(page[2].title_id, "milkdrop-presets");
    ASSERT_EQ(page[2].buttons.size(), 1u);
    EXPECT_EQ(page[2].buttons[0].id, "milkdrop-rescan");
    const auto* roots = find_row(page, "milkdrop-roots");
    ASSERT_TRUE(roots);
    EXPECT_EQ(roots->notes, std::vector<std::string>{(dir / "pack").string()}) << "the default folder is not listed";
    // Each saved root has a remove button whose id ends in the root's position, and the add button
    // follows after them all.
    ASSERT_EQ(roots->buttons.size(), 2u);
    EXPECT_EQ(roots->buttons[0].id, "milkdrop-remove-root:0");
    EXPECT_EQ(roots->buttons[0].icon, "icons/close.svg");
    EXPECT_EQ(roots->buttons[1].id, "milkdrop-add-root");
    const auto* folder = find_row(page, "milkdrop-folder");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->notes.at(0), (core::milkdrop_dir() / "presets").string());
    EXPECT_EQ(folder->notes.at(1), i18n::tr("milkdrop-packs-hint"));
    EXPECT_TRUE(find_button(folder, "milkdrop-open-folder"));

    // The current preset line: nothing loaded, so only Choose acts.
    const auto* current = find_row(page, "milkdrop-current");
    ASSERT_TRUE(current);
    EXPECT_EQ(current->notes, std::vector<std::string>{i18n::tr("milkdrop-no-preset")});
    std::vector<std::string> ids;
    for (const auto& b : current->buttons) ids.push_back(b.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"milkdrop-favorite", "milkdrop-reveal-short", "milkdrop-choose"}));
    EXPECT_FALSE(current->buttons[0].enabled);
    EXPECT_FALSE(current->buttons[1].enabled);
    EXPECT_TRUE(current->buttons[2].enabled);
    const auto b = dir / "pack" / "sub" / "b.milk";
    // Sets the preset directly, without a renderer or an event. The page depends on the panel's
    // state and not on an engine running.
    p->set_current_preset(b);
    // A page is a picture of the moment it was built. It has to be built again to show the new
    // preset, and the row looked up again, since assigning to page makes the old pointer invalid.
    page = p->kind_page("Presets", all);
    current = find_row(page, "milkdrop-current");
    EXPECT_EQ(current->notes, std::vector<std::string>{"b"});
    EXPECT_EQ(current->buttons[0].label, i18n::tr("milkdrop-favorite-short"));
    ASSERT_TRUE(current->buttons[0].enabled);
    current->buttons[0].press();
    EXPECT_TRUE(core::is_milkdrop_favorite(b));
    page = p->kind_page("Presets", all);
    current = find_row(page, "milkdrop-current");
    EXPECT_EQ(current->buttons[0].label, i18n::tr("milkdrop-favorited"));
    EXPECT_EQ(current->buttons[0].icon, "icons/star-filled.svg");
    core::set_milkdrop_favorite(b, false);

    // The note shows only with favourites-only on and no favourite.
    EXPECT_FALSE(find_row(p->kind_page("Presets", all), "milkdrop-no-favorites"));
    // The favourite was taken back one line above the first check, so turning favourites-only on
    // leaves a rotation with nothing in it. That is the state the note explains.
    p->set_favorites_only(true);
    EXPECT_TRUE(find_row(p->kind_page("Presets", all), "milkdrop-no-favorites"));
    EXPECT_EQ(row_ids(p->kind_page("Presets", panel_kit::settings_search("starred"))),
              std::vector<std::string>{"milkdrop-no-favorites"});
    core::set_milkdrop_favorite(b, true);
    EXPECT_FALSE(find_row(p->kind_page("Presets", all), "milkdrop-no-favorites"));
    core::set_milkdrop_favorite(b, false);
}

TEST_F(MilkdropPanelTest, SavedRootsAreAddedOnceRemovedByPositionAndRescannedOnTheNextRender) {
    const auto all = panel_kit::settings_search("");
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    const auto start = script.size();
    // The folder is already saved, so the list stays as it is. Saved twice, it would show two rows
    // and two remove buttons for the same place.
    p->add_root(dir / "pack");
    EXPECT_EQ(core::milkdrop_roots(), std::vector<md::fs::path>{dir / "pack"}) << "already saved";
    std::filesystem::create_directories(dir / "more");
    std::ofstream(dir / "more" / "c.milk") << "[preset00]\n";
    p->add_root(dir / "more");
    EXPECT_EQ(core::milkdrop_roots(), (std::vector<md::fs::path>{dir / "pack", dir / "more"}));
    render(*p);
    EXPECT_EQ(p->library()->presets.size(), 3u);
    const auto sent = script.wait_settings(start, 2);
    // The library goes out first and the rotation after it, because the rotation is chosen from
    // the presets just scanned.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<md::cmd::SetLibrary>(sent[0]));
    EXPECT_TRUE(std::holds_alternative<md::cmd::SetRotation>(sent[1]));

    // There are two roots, at positions 0 and 1, so 2 is the first position past the end. A button
    // from a page built before another root was removed could ask for such a position.
    p->remove_root(2);
    EXPECT_EQ(core::milkdrop_roots().size(), 2u) << "a position past the end changes nothing";
    const auto page = p->kind_page("Presets", all);
    const auto* roots = find_row(page, "milkdrop-roots");
    ASSERT_TRUE(find_button(roots, "milkdrop-remove-root:1"));
    find_button(roots, "milkdrop-remove-root:1")->press();
    EXPECT_EQ(core::milkdrop_roots(), std::vector<md::fs::path>{dir / "pack"});
    render(*p);
    EXPECT_EQ(p->library()->presets.size(), 2u);
}

TEST_F(MilkdropPanelTest, ThePresetsPageRescansWhenAFolderChangedOnDiskAndShowsTheEmptyState) {
    const auto all = panel_kit::settings_search("");
    auto p = make();
    // Building the page is what scans here; the panel has no renderer and was never rendered.
    p->kind_page("Presets", all);
    ASSERT_EQ(p->library()->presets.size(), 2u);
    const auto entries = p->root_entries();
    ASSERT_EQ(entries.size(), 2u) << "the default folder and the saved root";
    // A preset folder added under the saved root moves the root's time.
    std::filesystem::create_directories(dir / "pack" / "new");
    std::ofstream(dir / "pack" / "new" / "d.milk") << "[preset00]\n";
    // The time is moved on by hand. A folder made within the same tick of the file system's clock
    // could otherwise keep its old time, and the change would go unseen.
    const auto t = std::filesystem::last_write_time(dir / "pack");
    std::filesystem::last_write_time(dir / "pack", t + std::chrono::seconds(2));
    p->kind_page("Presets", all);
    EXPECT_EQ(p->library()->presets.size(), 3u);
    EXPECT_NE(p->root_entries(), entries);
    // Nothing moved: no rescan, even with a file added inside a subfolder.
    std::ofstream(dir / "pack" / "new" / "e.milk") << "[preset00]\n";
    // Sets the same time as before, so the root looks untouched. The new file changed the time of
    // pack/new and not that of pack, and only the roots' own times are compared, so the count
    // stays at 3 with four files on disk.
    std::filesystem::last_write_time(dir / "pack", t + std::chrono::seconds(2));
    p->kind_page("Presets", all);
    EXPECT_EQ(p->library()->presets.size(), 3u);

    // No preset anywhere: the empty state, with the roots and folder still there.
    core::set_milkdrop_roots({});
    auto q = make();
    auto page = q->kind_page("Presets", all);
    EXPECT_EQ(row_ids(page), (std::vector<std::string>{"milkdrop-roots", "milkdrop-folder", "milkdrop-empty"}));
    const auto* empty = find_row(page, "milkdrop-empty");
    EXPECT_EQ(empty->label, i18n::tr("milkdrop-empty"));
    ASSERT_TRUE(empty->description);
    std::vector<std::string> ids;
    for (const auto& b : empty->buttons) ids.push_back(b.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"presets-cream-of-the-crop", "presets-milkdrop-original",
                                             "presets-milkdrop-texture-pack", "milkdrop-open-folder"}));
    std::vector<std::string> urls;
    // The desktop functions are shared by the whole process. They are swapped for ones that note
    // the address, so no browser opens, and put back before the checks because the replacement
    // refers to a local list.
    panel_api::DesktopOps saved = panel_api::desktop_ops(), ops = saved;
    ops.open_url = [&](const std::string& u) { urls.push_back(u); };
    panel_api::set_desktop_ops(ops);
    empty->buttons[0].press();
    panel_api::set_desktop_ops(saved);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_TRUE(panel_api::is_web_link(urls[0]));
    EXPECT_EQ(row_ids(q->kind_page("Presets", panel_kit::settings_search("none"))),
              std::vector<std::string>{"milkdrop-empty"});
}

// With no preset anywhere the engine shows only its idle logo: the panel
// leaves the frame out and says where presets go, offering the folder the
// MilkDrop library installed its own presets in until a root reaches it.
TEST_F(MilkdropPanelTest, AnEmptyLibrarySaysWhereToPutPresetsAndOffersTheInstalledOnes) {
    core::set_milkdrop_roots({});
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    EXPECT_TRUE(p->no_presets());
    const std::string folder = (core::milkdrop_dir() / "presets").string();
    EXPECT_EQ(p->status_title().toStdString(), i18n::tr("milkdrop-empty"));
    EXPECT_EQ(p->status_detail().toStdString(),
              i18n::tr("milkdrop-empty-where", {{"folder", folder}}));
    const auto installed = md::installed_presets_folder();
    ASSERT_TRUE(installed) << "setup's MilkDrop library comes with its presets";
    EXPECT_EQ(p->status_action().toStdString(),
              i18n::tr("milkdrop-add-installed", {{"folder", installed->string()}}));
    // Saves the library's own preset folder as a root and does nothing else to the panel. The
    // presets turn up at the next render.
    p->add_installed_presets();
    EXPECT_EQ(core::milkdrop_roots(), std::vector<md::fs::path>{*installed});
    render(*p);  // the revision bump rescans
    EXPECT_FALSE(p->no_presets());
    EXPECT_TRUE(p->status_title().isEmpty());
    EXPECT_TRUE(p->status_action().isEmpty());
}

TEST(MilkdropEmptyLibrary, TheInstalledFolderIsOfferedOnlyWhileNoRootReachesIt) {
    const md::fs::path home = "/home/u/.local/share/zyv/milkdrop/presets";
    const md::fs::path installed = "/usr/share/library/presets";
    struct Case {
        std::vector<md::fs::path> roots;
        std::optional<md::fs::path> installed;
        bool offered;
    };
    // A root reaches the folder when it is the folder or lies above it, since a scan goes into
    // subfolders. A root below it, such as its subfolder pack, covers just a part, so the folder
    // is still offered. With none installed there is nothing to offer.
    for (const Case& c : {Case{{home}, installed, true}, Case{{home}, std::nullopt, false},
                          Case{{home, installed}, installed, false},
                          Case{{home, "/usr/share/library"}, installed, false},
                          Case{{home, installed / "pack"}, installed, true}}) {
        const auto note = empty_library_note(c.roots, c.installed);
        EXPECT_EQ(note.title, i18n::tr("milkdrop-empty"));
        // The folder named is the first root of the list, which is the default folder in all five
        // cases.
        EXPECT_EQ(note.detail, i18n::tr("milkdrop-empty-where", {{"folder", home.string()}}));
        EXPECT_EQ(note.installed.has_value(), c.offered) << c.roots.back();
    }
}

TEST_F(MilkdropPanelTest, ALoadedPresetForgetsItsFailedThumbnail) {
    const auto a = dir / "pack" / "a.milk";
    auto thumbs = md::preset_thumbs_service(core::milkdrop_dir());
    // A failure is remembered as a file beside the picture's place, with the same name and the
    // extension failed, and the reason as its text. The test writes one by hand, and the state
    // check below proves that it is read as a failure.
    auto marker = thumbs->png_path(a);
    marker.replace_extension("failed");
    std::filesystem::create_directories(marker.parent_path());
    std::ofstream(marker) << "took too long to compile";
    ASSERT_TRUE(std::holds_alternative<md::ThumbFailed>(thumbs->thumb_state(a)));
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    QSignalSpy changes(p.get(), &panel_api::PanelView::changed);
    script.shared->push_event(md::PresetLoaded{a});
    render(*p);
    EXPECT_EQ(p->current_preset(), a);
    EXPECT_EQ(changes.count(), 1) << "an open Presets page is built again on the new preset";
    // The preset has just loaded, so the old failure no longer says anything true. With the marker
    // gone the state is missing and not failed, so a thumbnail may be tried again.
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(std::holds_alternative<md::ThumbMissing>(thumbs->thumb_state(a)));
}

TEST_F(MilkdropPanelTest, TheOverlayControlsAndTheStar) {
    auto p = make();
    render(*p);
    ASSERT_TRUE(script.wait_commands(5));
    const auto start = script.size();

    QQmlEngine engine;
    // The QML types have to be registered before the text below imports them.
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n "
                                 "width: 320; height: 200\n id: win\n property var panel: null\n "
                                 "MilkdropPanel { panel: win.panel; anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    // The view is created with no panel and given one afterwards, so its bindings have to hold
    // while panel is null.
    root->setProperty("panel", QVariant::fromValue<QObject*>(p.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    auto* controls = test::find_named<QQuickItem>(window, "milkdrop-controls");
    ASSERT_TRUE(controls);
    EXPECT_TRUE(controls->isVisible());
    p->set_hovered(false);
    // The controls stay in place and fade by opacity alone; isVisible() is still true. Hiding them
    // for good is what show_controls does, at the end of the test.
    EXPECT_EQ(controls->opacity(), 0.0) << "unseen while the pointer is away";
    p->set_hovered(true);
    EXPECT_EQ(controls->opacity(), 1.0);
    auto* star = test::find_named<QQuickItem>(window, "milkdrop-favorite");
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->property("disabled").toBool()) << "nothing loaded yet";

    auto click = [&](const char* name) {
        auto* item = test::find_named<QQuickItem>(window, name);
        // A fatal assertion leaves just this lambda and not the test, so a missing button is
        // reported by name and the test goes on.
        ASSERT_TRUE(item) << name;
        window->grabWindow();
        const QPointF at = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    };
    click("milkdrop-previous");
    click("milkdrop-next");
    click("milkdrop-random");
    // The canvas's own size may come in between.
    std::vector<md::RenderCommand> sent;
    ASSERT_TRUE(services::testing::wait_until([&] {
        sent.clear();
        // Asking for 0 commands gives what is there now without waiting; the waiting is done by
        // the loop around it. The list is cleared on each round, as the whole range is read again.
        for (auto& c : script.wait_settings(start, 0))
            if (std::holds_alternative<md::cmd::Next>(c) || std::holds_alternative<md::cmd::Previous>(c))
                sent.push_back(c);
        return sent.size() >= 3;
    }));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(std::get<md::cmd::Previous>(sent[0]).smooth);
    EXPECT_TRUE(std::get<md::cmd::Next>(sent[1]).smooth);
    EXPECT_FALSE(std::get<md::cmd::Next>(sent[2]).smooth);

    const auto a = dir / "pack" / "a.milk";
    script.shared->push_event(md::PresetLoaded{a});
    render(*p);
    ASSERT_FALSE(star->property("disabled").toBool());
    click("milkdrop-favorite");
    EXPECT_TRUE(core::is_milkdrop_favorite(a));
    auto* icon = test::find_named<QQuickItem>(window, "milkdrop-favorite-icon");
    EXPECT_EQ(icon->property("path").toString(), "icons/star-filled.svg");
    click("milkdrop-favorite");
    EXPECT_FALSE(core::is_milkdrop_favorite(a));

    // A click on the body gives the panel the focus.
    EXPECT_FALSE(p->focused());
    // Qt gives an item the active focus only in the active window, so the window has to be
    // activated before the click can tell.
    window->requestActivate();
    ASSERT_TRUE(test::wait_until([&] { return window->isActive(); }));
    auto* body = test::find_named<QQuickItem>(window, "milkdrop-body");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      body->mapToScene({body->width() / 3, body->height() / 3}).toPoint());
    ASSERT_TRUE(test::wait_until([&] { return p->focused(); }));

    p->edit_config([](MilkdropConfig& c) { c.show_controls = false; });
    EXPECT_FALSE(controls->isVisible());
}

// ---- the view offscreen with a real host

TEST(MilkdropQml, TheViewDrawsAHostRenderedFrameAndPausesWhenItOrItsWindowIsHidden) {
    services::testing::app();
    // From here the panel starts the real host program, whose path is set by the build. No
    // scripted thread takes part in this test.
    zyv::milkdrop::testing::set_host_program(ZYV_MILKDROP_HOST);
    zyv::playback::testing::TempDir dir;
    std::filesystem::create_directories(dir / "pack");
    // A solid red outer border on black.
    std::ofstream(dir / "pack" / "border.milk") << "[preset00]\nfDecay=0.0\nzoom=1.0\nrot=0.0\nwarp=0.0\n"
                                                   "fWaveAlpha=0.0\nwave_a=0.0\nob_size=0.05\nob_r=1.0\n"
                                                   "ob_g=0.0\nob_b=0.0\nob_a=1.0\nib_size=0.0\nib_a=0.0\n";
    core::set_milkdrop_roots({dir / "pack"});
    services::PlayerEnv env;
    services::testing::MemoryDevices devices;
    *devices.held = true;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    player.play_items({services::testing::local(services::testing::make_tone(dir, "t.wav", 2.0))}, 0);
    ASSERT_TRUE(services::testing::wait_until([&] { return player.is_playing(); }));
    panel_api::PanelContext ctx;
    ctx.player = &player;
    // Made without a clock or a start function, so the panel uses its real ones, and the waits
    // below take real time.
    auto panel = std::make_shared<MilkdropPanel>(*dock::find_panel_kind("milkdrop"), ctx, MilkdropConfig{});

    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n "
                                 "width: 256; height: 144\n id: win\n property var panel: null\n "
                                 "MilkdropPanel { panel: win.panel; anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    // A window is painted only once it is exposed, and the panel starts its renderer from a paint.
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* body = test::find_named<QQuickItem>(window, "milkdrop-body");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(test::find_named<VizCanvasItem>(window, "milkdrop-canvas"), nullptr);
    // Until frames arrive or the renderer gives up.
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return panel->frames_drawn() >= 3 || panel->startup_error(); }, std::chrono::seconds(60)));
    // The wait above also ends when the renderer gives up, so a failed start is reported here with
    // its own message and not as a timeout.
    ASSERT_FALSE(panel->startup_error()) << *panel->startup_error();
    const auto s = panel->status_snapshot();
    EXPECT_EQ(s.engine, "running");
    EXPECT_EQ(s.preset, (dir / "pack" / "border.milk").string());
    // A frame counted as drawn need not be in the window yet. This waits for the left edge, at
    // half the height of 144, to stop being black.
    ASSERT_TRUE(services::testing::wait_until([&] { return window->grabWindow().pixel(1, 72) != qRgb(0, 0, 0); }));
    const QImage grab = window->grabWindow();
    // With this variable set the picture is also written to that folder to be looked at. The
    // checks do not depend on it.
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/milkdrop.png");
    const QColor edge = grab.pixelColor(1, 72), middle = grab.pixelColor(128, 72);
    // Bounds and not exact colours: the default theme choice grades the frame on a light
    // background, which shifts red and black a little.
    EXPECT_GT(edge.red(), 150) << "the red border at the left edge";
    EXPECT_LT(edge.green(), 80);
    EXPECT_LT(middle.red(), 80) << "black inside";

    // Hiding the item pauses at once, so it is checked directly. The resume comes with a later
    // paint and is waited for. The same holds for the window below.
    body->setVisible(false);
    EXPECT_TRUE(panel->paused()) << "a hidden view pauses its renderer";
    body->setVisible(true);
    ASSERT_TRUE(services::testing::wait_until([&] { return !panel->paused(); }));
    // A window that is hidden or minimised paints nothing: the panel pauses too.
    window->hide();
    EXPECT_TRUE(panel->paused()) << "a hidden window pauses its panel's renderer";
    window->show();
    ASSERT_TRUE(services::testing::wait_until([&] { return !panel->paused(); }));
    window->showMinimized();
    // The window system carries out a minimise in its own time, so the test waits for the new
    // state before it looks at the panel.
    ASSERT_TRUE(test::wait_until([&] { return window->visibility() == QWindow::Minimized; }, 3000));
    EXPECT_TRUE(panel->paused()) << "a minimised window pauses its panel's renderer";
    window->showNormal();
    ASSERT_TRUE(services::testing::wait_until([&] { return !panel->paused(); }));
    // Ends the renderer while the player, the window and the folder with the preset still exist,
    // before the locals are destroyed.
    panel->stand_down();
    core::set_milkdrop_roots({});
}

}  // namespace
}  // namespace zyv::panels::milkdrop
