// The MilkDrop backdrop: its sizes, weight, fade, crop and random pick; the
// paint step's decisions over a scripted render thread (one renderer at the
// largest size, resizes after two paints, the idle rules, the lock pinning a
// loaded preset, turning it off, a failed renderer let go); then its item
// offscreen drawing what a real host renders from one of our own presets,
// and a killed host leaving the backdrop failed.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>

#include <signal.h>
#include <unistd.h>

#include "app/actions/action_targets.h"
#include "app/backdrop_visual/backdrop_item.h"
#include "app/backdrop_visual/backdrop_visual.h"
#include "app/startup/backdrop_quit.h"
#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "milkdrop/host.h"
#include "services/player/player_rig.h"

namespace zyv::backdrop_visual {
namespace {

using namespace std::chrono_literals;

// ---- pure parts

TEST(BackdropSizes, TargetSizeRoundsScalesAndClamps) {
    // Each side is multiplied by the pixel ratio and the scale, rounded, then clamped to 128 to
    // 4096. For 601 that is 601 * 2 * 0.25 = 300.5, so 301; for 100 it is 50, raised to 128.
    struct Case {
        double w, h, ratio;
        float scale;
        PixelSize want;
    } cases[] = {
        {100, 80, 1, 0.5f, {128, 128}},       // too small both ways
        {8000, 8000, 1, 1.0f, {4096, 4096}},  // too large
        {1920, 1080, 1, 0.5f, {960, 540}},
        {1000, 601, 2, 0.25f, {500, 301}},  // 300.5 rounds away from zero
        {0, 0, 1, 0.5f, {128, 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backdrop_target_size(c.w, c.h, c.ratio, c.scale), c.want) << c.w << "x" << c.h;
}

TEST(BackdropWeight, StrengthTimesOpacityToFifteenElevenths) {
    EXPECT_FLOAT_EQ(backdrop_weight(1, 1), 1);
    EXPECT_FLOAT_EQ(backdrop_weight(0.35f, 1), 0.35f);
    // Only the opacity goes through the curve, strength stays linear: half opacity weighs about
    // 0.389, while a strength of 0.35 above stays 0.35.
    EXPECT_FLOAT_EQ(backdrop_weight(1, 0.5f), std::pow(0.5f, 1.3636364f));
    EXPECT_FLOAT_EQ(backdrop_weight(2, 2), 1) << "both clamped";
    EXPECT_FLOAT_EQ(backdrop_weight(-1, 1), 0);
    // NaN passes through ordinary comparisons as false, so a plain clamp may let it through; the
    // weight has to come out as 0.
    EXPECT_FLOAT_EQ(backdrop_weight(std::nanf(""), 1), 0);
}

TEST(BackdropFader, TweensFromTheValueAtTheChangeAndRestsAtZero) {
    const Clock::time_point t0{};
    OpacityFader f;
    f.duration = 1.0;
    // A new fader rests at 0 and is not animating, so a layer that was never shown asks for no
    // frames.
    EXPECT_EQ(f.value(t0), 0);
    EXPECT_FALSE(f.animating(t0));
    f.set_target(1, t0);
    EXPECT_FLOAT_EQ(f.value(t0 + 250ms), 0.25f);
    EXPECT_TRUE(f.animating(t0 + 250ms));
    // Turning back halfway starts from where it stood.
    f.set_target(0, t0 + 500ms);
    EXPECT_FLOAT_EQ(f.value(t0 + 500ms), 0.5f);
    // The way back takes the full duration again, however short the distance: from 0.5 to 0 in one
    // second, so half a second in it stands at 0.25. At a constant speed it would already be at 0.
    EXPECT_FLOAT_EQ(f.value(t0 + 1000ms), 0.25f);
    EXPECT_FLOAT_EQ(f.value(t0 + 5s), 0);
    EXPECT_FALSE(f.animating(t0 + 5s));
    OpacityFader now;
    now.duration = 0;
    now.set_target(1, t0);
    EXPECT_EQ(now.value(t0), 1) << "no duration: the target at once";
    EXPECT_FALSE(now.animating(t0));
}

TEST(BackdropCrop, TheFrameCoversTheAreaCentredCroppingTheOverflow) {
    // A wide frame in a tall area: the sides are cut.
    SourceRect r = cover_source_rect(200, 100, 100, 100);
    // The rectangle is in pixels of the frame, not of the area. A 200 x 100 frame covers 100 x 100
    // at its own size, so 100 columns are spare and 50 go from either side.
    EXPECT_DOUBLE_EQ(r.x, 50);
    EXPECT_DOUBLE_EQ(r.y, 0);
    EXPECT_DOUBLE_EQ(r.width, 100);
    EXPECT_DOUBLE_EQ(r.height, 100);
    // Same aspect: the whole frame.
    r = cover_source_rect(960, 540, 1920, 1080);
    EXPECT_DOUBLE_EQ(r.x, 0);
    EXPECT_DOUBLE_EQ(r.width, 960);
    // A tall frame in a wide area: top and bottom are cut.
    r = cover_source_rect(100, 200, 200, 100);
    // To cover 200 across, the 100 wide frame is doubled, so 50 of its rows fill the height of
    // 100. The other 150 are split evenly, which puts the top at 75.
    EXPECT_DOUBLE_EQ(r.y, 75);
    EXPECT_DOUBLE_EQ(r.height, 50);
}

TEST(BackdropRandom, NeverThePresetShowingWhenThereIsAnotherAndStaysInRange) {
    for (std::int64_t nanos : {std::int64_t(0), std::int64_t(-5), std::int64_t(1735480000123456789),
                               std::int64_t(42)}) {
        EXPECT_EQ(random_preset_index(nanos, 1, 0), 0u) << "a single candidate is picked again";
        for (std::size_t n : {2u, 3u, 17u}) {
            const std::size_t free = random_preset_index(nanos, n, std::nullopt);
            ASSERT_LT(free, n);
            // Passing the free pick back as the preset showing, with the same seed, is the case
            // where a plain draw would land on it again.
            EXPECT_NE(random_preset_index(nanos, n, free), free);
        }
    }
    // Before the epoch the seed is the fixed constant: every such reading agrees.
    EXPECT_EQ(random_preset_index(-1, 1000, std::nullopt), random_preset_index(-99, 1000, std::nullopt));
}

// ---- the paint step over a scripted render thread

struct Script {
    // Guards the fields below, which scripted_body fills on the render thread while the test
    // thread reads them. cv is rung after the start and after each recorded command.
    std::mutex m;
    std::condition_variable cv;
    // In order of arrival and never cleared, so counts run from the start of the test and go on
    // across a second renderer.
    std::vector<md::RenderCommand> commands;
    // Replaced at each start, so frames and events go to the latest renderer.
    std::shared_ptr<md::RendererShared> shared;
    md::RendererConfig config;
    int starts = 0;

    // Returns copies taken under the lock, so a test can look at them while the render thread goes
    // on recording.
    template <class C>
    std::vector<C> all() {
        std::lock_guard lock(m);
        std::vector<C> out;
        for (const auto& c : commands)
            if (auto* x = std::get_if<C>(&c)) out.push_back(*x);
        return out;
    }
    // False after ten seconds without enough commands, so a command that never comes fails the
    // assertion instead of hanging the test.
    bool wait_commands(std::size_t n) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, 10s, [&] { return commands.size() >= n; });
    }
    // `n` is the total of that command so far, not the number still to come: a second Pause is
    // awaited with 2.
    template <class C>
    bool wait_for(std::size_t n) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, 10s, [&] {
            return std::size_t(std::count_if(commands.begin(), commands.end(), [](const auto& c) {
                       return std::holds_alternative<C>(c);
                   })) >= n;
        });
    }
    std::size_t size() {
        std::lock_guard lock(m);
        return commands.size();
    }
    // Publishes a frame as the renderer would, with four bytes per pixel. The wait is needed
    // because `shared` is set on the render thread some time after the paint that started it. The
    // lock is dropped before publishing, so nothing that sets off runs under it.
    void frame(std::uint64_t seq, std::uint32_t w, std::uint32_t h) {
        std::shared_ptr<md::RendererShared> s;
        {
            std::unique_lock lock(m);
            cv.wait_for(lock, 10s, [&] { return shared != nullptr; });
            s = shared;
        }
        s->publish(md::RenderedFrame{std::make_shared<md::PixelBuffer>(std::size_t(w) * h * 4, 7), seq, w, h});
    }
};
// scripted_body is handed over as a plain function and can carry no state, so it finds the script
// of the running test here. It must be set before a renderer starts.
Script* g_script = nullptr;

// Plays the render thread without rendering: it reports itself running, leaves its shared state
// and config in the script, then records commands until recv gives nothing. `shared` is stored
// before the first command is recorded, so a test that has seen a command may use it.
void scripted_body(base::Receiver<md::RenderCommand> rx, md::RendererConfig config,
                   std::shared_ptr<md::RendererShared> shared, base::Sender<int>) {
    shared->set_status(md::StatusRunning{"3.1.12", "scripted", "gl", std::nullopt});
    {
        std::lock_guard lock(g_script->m);
        g_script->shared = shared;
        g_script->config = std::move(config);
        ++g_script->starts;
    }
    g_script->cv.notify_all();
    while (auto c = rx.recv()) {
        {
            std::lock_guard lock(g_script->m);
            g_script->commands.push_back(std::move(*c));
        }
        g_script->cv.notify_all();
    }
}

// Drives the paint step directly, without a window or a host process. The backdrop, its config,
// the preset roots and the starter are shared by the whole process, so each test starts from a
// reset and puts them back afterwards. Time moves only when a test changes `now`.
class BackdropPaint : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        g_script = &script;
        testing::reset();
        // From here a paint that needs a renderer gets a thread running scripted_body. The reset
        // comes first, so no renderer from an earlier test is taken over.
        testing::set_starter([](md::RendererConfig rc) { return md::start_with(&scripted_body, std::move(rc)); });
        std::filesystem::create_directories(dir / "pack" / "sub");
        // Two presets, one of them in a subfolder: the tests count on the library holding two, on
        // `sub` holding one, and on a random pick having one alternative.
        for (const char* n : {"pack/a.milk", "pack/sub/b.milk"}) std::ofstream(dir / n) << "[preset00]\n";
        core::set_milkdrop_roots({dir / "pack"});
        config.look.enabled = true;
        config.look.strength = 1.0f;
        config.scale = 1.0f;
        config.fade = true;
        // A one-second fade makes the elapsed seconds the opacity, so 500 ms into a fade is 0.5.
        config.fade_secs = 1.0f;
        config.locked = false;
        config.preset.reset();
        core::set_backdrop_visual_config(config);
    }
    void TearDown() override {
        // The reset comes before g_script is cleared, because scripted_body reads that pointer on
        // its own thread.
        testing::reset();
        testing::set_starter({});
        core::set_backdrop_visual_config({});
        core::set_milkdrop_roots({});
        g_script = nullptr;
    }
    // One frame of window `w` at the current `now`, which it leaves as it is. Between paints the
    // tests step 16 ms for a next frame, or longer to get past a fade.
    PaintOutcome paint(panel_api::WindowId w, double width, double height, bool playing,
                       std::uintptr_t player = 1) {
        PaintInput in;
        in.window = w;
        in.width = width;
        in.height = height;
        in.show = true;
        in.playing = playing;
        in.player_context = player;
        in.now = now;
        return paint_milkdrop_backdrop(in);
    }
    // Edits the fixture's own copy and stores the whole of it, so anything the backdrop has
    // written to the live config since, such as a pinned preset, is overwritten.
    void set(const std::function<void(core::BackdropVisualConfig&)>& edit) {
        edit(config);
        core::set_backdrop_visual_config(config);
    }

    playback::testing::TempDir dir;
    Script script;
    core::BackdropVisualConfig config;
    // Far ahead of the steady clock: the engine's watch reads the real clock,
    // and to it every window here painted just now.
    Clock::time_point now = Clock::now() + 1000h;
};

TEST_F(BackdropPaint, OneRendererAtTheLargestSizeOfTheWindowsShowingItWithItsSettingsInOrder) {
    set([](auto& c) {
        c.duration_secs = 12;
        c.beat_sensitivity = 2.5f;
        c.hard_cuts = false;
        c.locked = true;
    });
    paint(1, 1920, 1080, true);
    ASSERT_TRUE(backdrop_probe().engine);
    // A new renderer first gets five settings: preset duration, beat sensitivity, hard cuts, lock
    // and rotation. Other tests wait for the same five before they count or go on.
    ASSERT_TRUE(script.wait_commands(5));
    {
        std::lock_guard lock(script.m);
        EXPECT_EQ(script.config.width, 1920u);
        EXPECT_EQ(script.config.height, 1080u);
        EXPECT_EQ(script.config.library.presets.size(), 2u);
        ASSERT_GE(script.commands.size(), 5u);
        EXPECT_EQ(std::get<md::cmd::SetPresetDuration>(script.commands[0]).seconds, 12);
        EXPECT_EQ(std::get<md::cmd::SetBeatSensitivity>(script.commands[1]).value, 2.5f);
        EXPECT_FALSE(std::get<md::cmd::SetHardCuts>(script.commands[2]).on);
        EXPECT_TRUE(std::get<md::cmd::SetLocked>(script.commands[3]).locked);
        EXPECT_TRUE(std::holds_alternative<md::RotateAll>(std::get<md::cmd::SetRotation>(script.commands[4]).filter));
    }
    // A second, taller window: the size moves only once it was seen twice.
    now += 16ms;
    paint(2, 1000, 1600, true);
    EXPECT_EQ(backdrop_probe().engine_size, (PixelSize{1920, 1080}));
    // The largest width and the largest height are taken separately: 1920 from window 1 and 1600
    // from window 2, a size neither window has.
    EXPECT_EQ(backdrop_probe().pending_size, (PixelSize{1920, 1600}));
    now += 16ms;
    paint(1, 1920, 1080, true);
    // The second sighting may come from another window: window 2 raised the size and the paint of
    // window 1 confirms it.
    EXPECT_EQ(backdrop_probe().engine_size, (PixelSize{1920, 1600}));
    EXPECT_FALSE(backdrop_probe().pending_size);
    ASSERT_TRUE(script.wait_for<md::cmd::Resize>(1));
    const auto resizes = script.all<md::cmd::Resize>();
    EXPECT_EQ(resizes.back().width, 1920u);
    EXPECT_EQ(resizes.back().height, 1600u);
    EXPECT_EQ(script.starts, 1) << "one renderer serves both windows";
    EXPECT_EQ(backdrop_probe().textures, 2u);
}

TEST_F(BackdropPaint, AFrameIsUploadedOncePerSeqAtTheRendererSizeAndWeighedByTheFade) {
    auto out = paint(1, 400, 300, true);
    EXPECT_FALSE(out.draw) << "nothing rendered yet";
    // With no frame to draw, the window still has to ask for another paint, or it would not come
    // back to pick up the first frame.
    EXPECT_TRUE(out.again);
    script.frame(1, 400, 300);
    now += 500ms;
    out = paint(1, 400, 300, true);
    ASSERT_TRUE(out.upload);
    EXPECT_EQ(out.upload->seq, 1u);
    EXPECT_TRUE(out.draw);
    EXPECT_FLOAT_EQ(out.weight, std::pow(0.5f, 1.3636364f)) << "halfway into a one-second fade";
    now += 16ms;
    out = paint(1, 400, 300, true);
    EXPECT_FALSE(out.upload) << "the same seq is not taken twice";
    // The texture uploaded before is drawn again, so a paint without a new frame does not blank
    // the layer.
    EXPECT_TRUE(out.draw);
    // A frame of another size (made before a resize) is not taken.
    script.frame(2, 128, 128);
    now += 16ms;
    EXPECT_FALSE(paint(1, 400, 300, true).upload);
    set([](auto& c) { c.look.flip_vertical = true; });
    now += 1s;
    out = paint(1, 400, 300, true);
    // By now 1.532 s have passed since the first paint, so the one-second fade is over.
    EXPECT_FLOAT_EQ(out.weight, 1.0f);
    EXPECT_TRUE(out.flip_vertical);
    EXPECT_FALSE(out.flip_horizontal);
}

TEST_F(BackdropPaint, WithFadeAPauseFadesOutThenPausesAndPlayResumes) {
    paint(1, 400, 300, true);
    now += 2s;
    EXPECT_FLOAT_EQ(paint(1, 400, 300, true).weight, 1.0f);
    now += 16ms;
    // The fade out starts at the first paint that reports the pause, so the 500 ms and 600 ms
    // below count from here. The renderer keeps running until the layer is gone, so the picture
    // does not freeze while it fades.
    auto out = paint(1, 400, 300, false);
    EXPECT_TRUE(out.again) << "fading";
    EXPECT_FALSE(backdrop_probe().paused);
    now += 500ms;
    EXPECT_NEAR(paint(1, 400, 300, false).weight, std::pow(0.5f, 1.3636364f), 0.02);
    now += 600ms;
    // 1.1 s after the pause the one-second fade is over: nothing is drawn, no further paint is
    // asked for and the renderer is paused.
    out = paint(1, 400, 300, false);
    EXPECT_FALSE(out.draw);
    EXPECT_FALSE(out.again);
    EXPECT_TRUE(backdrop_probe().paused);
    ASSERT_TRUE(script.wait_for<md::cmd::Pause>(1));
    now += 16ms;
    paint(1, 400, 300, true);
    EXPECT_FALSE(backdrop_probe().paused);
    ASSERT_TRUE(script.wait_for<md::cmd::Resume>(1));
}

// While only the renderer moves the layer, the window waits for its next
// frame instead of drawing again at once: each frame it publishes rings the
// windows once, on the UI thread.
TEST_F(BackdropPaint, ARunningRendererIsAwaitedAndEachFrameItPublishesRingsTheWindows) {
    auto out = paint(1, 400, 300, true);
    EXPECT_TRUE(out.again);
    EXPECT_FALSE(out.await_frame) << "fading in: every frame of the window counts";
    QSignalSpy rings(backdrop_frames(), &BackdropFrames::arrived);
    script.frame(1, 400, 300);
    // The ring is delivered through the event loop, which wait() runs; without it none would
    // arrive on this thread.
    ASSERT_TRUE(rings.wait(10000));
    now += 2s;
    out = paint(1, 400, 300, true);
    ASSERT_TRUE(out.upload);
    EXPECT_TRUE(out.again);
    EXPECT_TRUE(out.await_frame) << "faded in: the renderer sets the pace";
    const auto before = rings.count();
    script.frame(2, 400, 300);
    ASSERT_TRUE(rings.wait(10000));
    // The count is compared with the one before, so a second ring for the same frame would show up
    // here.
    EXPECT_EQ(rings.count(), before + 1);
    // A resize on its way is not waited for.
    now += 16ms;
    out = paint(1, 640, 300, true);
    EXPECT_TRUE(backdrop_probe().pending_size);
    // The new size needs one more paint to be confirmed, and that paint must not depend on the
    // renderer publishing a frame.
    EXPECT_FALSE(out.await_frame);
}

TEST_F(BackdropPaint, WithoutFadeHiddenUntilTheFirstPlayThenHeldAndFrozenWhileIdle) {
    set([](auto& c) { c.fade = false; });
    auto out = paint(1, 400, 300, false);
    EXPECT_FALSE(out.draw);
    EXPECT_FALSE(backdrop_probe().engine) << "nothing played yet: nothing starts";
    now += 16ms;
    paint(1, 400, 300, true);
    ASSERT_TRUE(backdrop_probe().engine);
    script.frame(1, 400, 300);
    now += 1s;  // the fade-in of 0.7 s is over
    EXPECT_FLOAT_EQ(paint(1, 400, 300, true).weight, 1.0f);
    now += 16ms;
    out = paint(1, 400, 300, false);
    EXPECT_TRUE(out.draw) << "held at full strength";
    EXPECT_FLOAT_EQ(out.weight, 1.0f);
    EXPECT_TRUE(backdrop_probe().paused) << "frozen: the renderer paused";
    // Held still, the layer needs no further paints. Unlike with fade on, the pause takes effect
    // in the first idle paint, as no fade out has to finish first.
    EXPECT_FALSE(out.again);
    ASSERT_TRUE(script.wait_for<md::cmd::Pause>(1));
}

TEST_F(BackdropPaint, ARendererNoWindowPaintedLatelyIsPausedOnceAndTheNextPaintResumesIt) {
    paint(1, 400, 300, true);
    now += 16ms;
    paint(2, 400, 300, true);
    ASSERT_TRUE(script.wait_commands(5));
    // Window 2 is minimised (it paints no more); window 1 still paints.
    now += 600ms;
    paint(1, 400, 300, true);
    now += 600ms;
    // Window 1 painted 600 ms ago and window 2 1.2 s ago; one recent window is enough to keep the
    // renderer going. A second later window 1 is 1.6 s old and the renderer rests.
    EXPECT_FALSE(rest_unseen_backdrop(now)) << "window 1 painted lately";
    EXPECT_FALSE(backdrop_probe().paused);
    // Now window 1 is minimised too.
    now += 1s;
    EXPECT_TRUE(rest_unseen_backdrop(now));
    EXPECT_TRUE(backdrop_probe().paused);
    ASSERT_TRUE(script.wait_for<md::cmd::Pause>(1));
    // The result tells whether this call paused the renderer, not whether it is paused, so a
    // repeated call gives false and sends no second Pause.
    EXPECT_FALSE(rest_unseen_backdrop(now)) << "paused once";
    // Restored, its first paint resumes the renderer.
    now += 16ms;
    EXPECT_TRUE(paint(1, 400, 300, true).again);
    EXPECT_FALSE(backdrop_probe().paused);
    ASSERT_TRUE(script.wait_for<md::cmd::Resume>(1));
    // A closed window shows nothing at once.
    forget_backdrop_window(1);
    forget_backdrop_window(2);
    // Window 1 painted at this very `now`, so it is the forgetting and not the time passed that
    // lets the renderer rest.
    EXPECT_TRUE(rest_unseen_backdrop(now));
    // The total includes the Pause from before the restore; the exact count after it shows that
    // the repeated call sent none.
    ASSERT_TRUE(script.wait_for<md::cmd::Pause>(2));
    EXPECT_EQ(script.all<md::cmd::Pause>().size(), 2u);
}

TEST_F(BackdropPaint, LockedALoadedPresetBecomesThePinnedOneAndAFailureIsOneWarning) {
    set([](auto& c) { c.locked = true; });
    paint(1, 400, 300, true);
    ASSERT_TRUE(script.wait_commands(5)) << "the render thread runs";
    std::mutex m;
    std::vector<std::string> warnings;
    base::set_log_sink([&](const base::LogRecord& r) {
        std::lock_guard lock(m);
        if (r.level == base::LogLevel::Warn && r.target == "zyv::backdrop_visual")
            warnings.push_back(std::string(r.text));
    });
    // The sink refers to the local mutex and list, so it has to go before they do, also when an
    // assertion leaves the test early. Declared after them, this is destroyed first.
    struct Unsink {
        ~Unsink() { base::set_log_sink({}); }
    } unsink;
    const auto b = dir / "pack" / "sub" / "b.milk";
    // Uses script.shared without the wait in frame(), which is allowed because the five commands
    // have been seen. The events take effect in the next paint.
    script.shared->push_events({md::PresetLoaded{b}, md::PresetFailed{"/x/bad.milk", "no parse"}});
    now += 16ms;
    paint(1, 400, 300, true);
    EXPECT_EQ(core::backdrop_visual_config().preset, b);
    EXPECT_EQ(backdrop_current_preset(), b);
    // Records may reach the sink from another thread.
    ASSERT_TRUE(services::testing::wait_until([&] {
        std::lock_guard lock(m);
        return !warnings.empty();
    }));
    {
        std::lock_guard lock(m);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], "milkdrop backdrop preset /x/bad.milk failed: no parse");
    }
    // Unlocked, a loaded preset changes only what shows.
    core::BackdropVisualConfig live = core::backdrop_visual_config();
    // Starts from the live config, not through set(): the fixture's copy has no preset and would
    // wipe the pin that must survive below.
    live.locked = false;
    core::set_backdrop_visual_config(live);
    const auto a = dir / "pack" / "a.milk";
    script.shared->push_event(md::PresetLoaded{a});
    now += 16ms;
    paint(1, 400, 300, true);
    EXPECT_EQ(backdrop_current_preset(), a);
    EXPECT_EQ(core::backdrop_visual_config().preset, b);
}

TEST_F(BackdropPaint, ChangedSettingsReachTheRendererOnlyWhenTheyChange) {
    paint(1, 400, 300, true);
    ASSERT_TRUE(script.wait_commands(5));
    // Taken after the opening five commands, so the unchanged repaint that follows has to add
    // nothing and the edit exactly two.
    const std::size_t start = script.size();
    now += 16ms;
    paint(1, 400, 300, true);
    set([](auto& c) {
        c.fps = 50;
        c.favorites_only = true;
    });
    now += 16ms;
    paint(1, 400, 300, true);
    ASSERT_TRUE(script.wait_for<md::cmd::SetFps>(1));
    // Two in all: one from the opening settings and one for the switch to favourites.
    ASSERT_TRUE(script.wait_for<md::cmd::SetRotation>(2));
    EXPECT_EQ(script.all<md::cmd::SetFps>().back().fps, 50u);
    EXPECT_TRUE(std::holds_alternative<md::RotateFavourites>(script.all<md::cmd::SetRotation>().back().filter));
    EXPECT_EQ(script.size(), start + 2) << "nothing else was sent again";
}

TEST_F(BackdropPaint, TurningItOffFadesOutThenLetsTheRendererGoAndOnStartsANewOne) {
    paint(1, 400, 300, true);
    now += 2s;
    paint(1, 400, 300, true);
    set([](auto& c) { c.look.enabled = false; });
    EXPECT_TRUE(backdrop_layer(1, true)) << "its texture is left to fade out";
    now += 16ms;
    paint(1, 400, 300, true);
    // Turned off, the renderer is kept while the layer fades. The fade begins at this paint, so
    // the 2 s that follow take it past its one second.
    EXPECT_TRUE(backdrop_probe().engine);
    now += 2s;
    paint(1, 400, 300, true);
    // Letting go happens in a paint: the first one after the fade has ended drops the renderer and
    // the texture together.
    EXPECT_FALSE(backdrop_probe().engine);
    EXPECT_EQ(backdrop_probe().textures, 0u);
    EXPECT_FALSE(backdrop_layer(1, true));
    set([](auto& c) { c.look.enabled = true; });
    now += 16ms;
    paint(1, 400, 300, true);
    EXPECT_TRUE(backdrop_probe().engine);
    {
        // The counter is raised on the new render thread, which may not have run yet when the
        // paint returns.
        std::unique_lock lock(script.m);
        script.cv.wait_for(lock, 10s, [&] { return script.starts == 2; });
    }
    EXPECT_EQ(script.starts, 2);
}

TEST_F(BackdropPaint, AFailedRendererIsLetGoWithItsErrorAndStartsAgainOnlyAfterOffAndOn) {
    paint(1, 400, 300, true);
    script.frame(1, 400, 300);
    now += 2s;
    // A frame must be on screen before the failure, or drawing nothing afterwards would prove
    // nothing.
    ASSERT_TRUE(paint(1, 400, 300, true).draw);
    {
        std::lock_guard lock(script.m);
        script.shared->set_status(md::StatusFailed{"the engine fell over"});
    }
    now += 16ms;
    const PaintOutcome out = paint(1, 400, 300, true);
    EXPECT_FALSE(out.draw) << "no frozen last frame";
    // The next paint notices the failed status, drops the renderer and keeps its message. That
    // message stays while the backdrop is on, and no paint starts a new renderer until it has been
    // off and faded out.
    EXPECT_FALSE(backdrop_probe().engine);
    EXPECT_EQ(backdrop_engine_error(), std::optional<std::string>("the engine fell over"));
    now += 1s;
    paint(1, 400, 300, true);
    EXPECT_EQ(script.starts, 1) << "not started again on every frame";
    // Off, faded out: the error goes; on again: a new renderer.
    set([](auto& c) { c.look.enabled = false; });
    now += 16ms;
    paint(1, 400, 300, true);
    now += 2s;
    paint(1, 400, 300, true);
    // The error is cleared together with the finished fade out, which also opens the way for a new
    // start.
    EXPECT_FALSE(backdrop_engine_error());
    set([](auto& c) { c.look.enabled = true; });
    now += 16ms;
    paint(1, 400, 300, true);
    EXPECT_TRUE(backdrop_probe().engine);
    {
        std::unique_lock lock(script.m);
        script.cv.wait_for(lock, 10s, [&] { return script.starts == 2; });
    }
    EXPECT_EQ(script.starts, 2);
}

TEST_F(BackdropPaint, ShutdownHandsTheRendererOverAndNothingStartsAfter) {
    paint(1, 400, 300, true);
    auto engine = shutdown_backdrop();
    ASSERT_TRUE(engine);
    // The caller now owns the engine and has to end it. Hanging up comes first, because
    // scripted_body leaves its loop only when recv gives nothing, and waiting before that would
    // use up the whole time allowed.
    engine->hang_up();
    EXPECT_TRUE(engine->wait_exit(startup::kBackdropQuitWait));
    now += 16ms;
    // Shutdown is final for the paint step: the backdrop is still enabled and playing, yet no
    // renderer starts. A second shutdown has nothing to hand over.
    EXPECT_FALSE(paint(1, 400, 300, true).again);
    EXPECT_FALSE(backdrop_probe().engine);
    EXPECT_FALSE(shutdown_backdrop());
}

TEST_F(BackdropPaint, RandomPicksFromThePlaylistAndPinsIt) {
    const auto b = dir / "pack" / "sub" / "b.milk";
    set([&](auto& c) { c.rotation_folder = (dir / "pack" / "sub").string(); });
    random_backdrop_preset();
    EXPECT_EQ(core::backdrop_visual_config().preset, b) << "the only preset of that folder";
    EXPECT_EQ(backdrop_current_preset(), b);
    // Unrotated, with two presets, the one showing is never picked again.
    set([](auto& c) { c.rotation_folder.reset(); });
    // With two presets the pick has to alternate between them, so a single repeat in five rounds
    // would fail.
    for (int i = 0; i < 5; ++i) {
        const auto before = backdrop_current_preset();
        random_backdrop_preset();
        EXPECT_NE(backdrop_current_preset(), before);
    }
    const auto folders = backdrop_folders();
    // Two entries for one subfolder: `sub` comes second.
    ASSERT_EQ(folders->size(), 2u);
    EXPECT_EQ((*folders)[1].label, "sub");
}

TEST_F(BackdropPaint, TheActionsSwitchAndStoreAndTheLockPinsWhatShows) {
    using app_actions::run_action_target;
    install_backdrop_actions();
    // The targets are registered for the whole process, so they are replaced by empty ones when
    // the test ends, also after a failed ASSERT.
    struct Uninstall {
        ~Uninstall() {
            for (const char* a : {"zyv::RandomMilkdropPreset", "zyv::ToggleMilkdropBackdrop",
                                  "zyv::ToggleMilkdropHardCuts", "zyv::ToggleMilkdropLock"})
                app_actions::install_action_target(a, {});
        }
    } uninstall;
    ASSERT_TRUE(run_action_target("zyv::ToggleMilkdropBackdrop", nullptr));
    EXPECT_FALSE(core::backdrop_visual_config().look.enabled);
    // An action has to change both the live config, which the paint step follows, and the stored
    // settings; the toggles below are checked in both places as well.
    EXPECT_FALSE(core::load_settings().look.bundle.appearance.milkdrop.enabled);
    const bool cuts = core::backdrop_visual_config().hard_cuts;
    ASSERT_TRUE(run_action_target("zyv::ToggleMilkdropHardCuts", nullptr));
    EXPECT_EQ(core::backdrop_visual_config().hard_cuts, !cuts);
    EXPECT_EQ(core::load_settings().backdrop_visual.hard_cuts, !cuts);

    // Random pins one of the library's presets; locking keeps it, unlocking clears it.
    ASSERT_TRUE(run_action_target("zyv::RandomMilkdropPreset", nullptr));
    const auto shown = backdrop_current_preset();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(md::path_within(*shown, dir / "pack")) << shown->string();
    // The toggles go by the present state, so the lock has to be off here for the next call to
    // turn it on.
    ASSERT_FALSE(core::backdrop_visual_config().locked);
    ASSERT_TRUE(run_action_target("zyv::ToggleMilkdropLock", nullptr));
    EXPECT_TRUE(core::load_settings().backdrop_visual.locked);
    EXPECT_EQ(core::load_settings().backdrop_visual.preset, shown);
    ASSERT_TRUE(run_action_target("zyv::ToggleMilkdropLock", nullptr));
    EXPECT_FALSE(core::load_settings().backdrop_visual.locked);
    // Unlocking clears the stored preset too, so no pin is left behind in the settings.
    EXPECT_FALSE(core::load_settings().backdrop_visual.preset);
}

// ---- the item offscreen, a real host

TEST(MilkdropBackdropItem, DrawsWhatAHostRendersCoveringTheWindow) {
    services::testing::app();
    testing::reset();
    zyv::milkdrop::testing::set_host_program(ZYV_MILKDROP_HOST);
    playback::testing::TempDir dir;
    std::filesystem::create_directories(dir / "pack");
    // A solid red outer border on black.
    std::ofstream(dir / "pack" / "border.milk") << "[preset00]\nfDecay=0.0\nzoom=1.0\nrot=0.0\nwarp=0.0\n"
                                                   "fWaveAlpha=0.0\nwave_a=0.0\nob_size=0.05\nob_r=1.0\n"
                                                   "ob_g=0.0\nob_b=0.0\nob_a=1.0\nib_size=0.0\nib_a=0.0\n";
    core::set_milkdrop_roots({dir / "pack"});
    core::BackdropVisualConfig c;
    c.look.enabled = true;
    c.look.strength = 1.0f;
    c.scale = 1.0f;
    // No fade, so the layer is at full weight at once and the pixel checks need not wait for one.
    c.fade_secs = 0.0f;
    core::set_backdrop_visual_config(c);
    services::PlayerEnv env;
    services::testing::MemoryDevices devices;
    *devices.held = true;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    player.play_items({services::testing::local(services::testing::make_tone(dir, "t.wav", 2.0))}, 0);
    ASSERT_TRUE(services::testing::wait_until([&] { return player.is_playing(); }));

    QQuickWindow window;
    // Both sides are above the least size of 128 and the scale is 1, so at a pixel ratio of 1 the
    // renderer gets exactly 256 x 144.
    window.resize(256, 144);
    // Blue is in neither the preset's border nor its inside, so blue in a grab means the layer
    // does not cover the window there.
    window.setColor(Qt::blue);
    auto* item = new MilkdropBackdropItem(window.contentItem());
    item->setObjectName("workspace-milkdrop-backdrop");
    item->setSize(QSizeF(256, 144));
    item->set_source(7, &player);
    window.show();
    // An error ends the wait too, so a host that cannot start is reported with its reason and not
    // as a 60 second timeout.
    ASSERT_TRUE(services::testing::wait_until([&] {
        const auto error = backdrop_engine_error();
        return (item->drawing() && item->frames_uploaded() >= 3) || error;
    }, 60s)) << "engine " << backdrop_probe().engine << " paused " << backdrop_probe().paused
             << " textures " << backdrop_probe().textures << " drawing " << item->drawing()
             << " uploads " << item->frames_uploaded();
    ASSERT_FALSE(backdrop_engine_error()) << *backdrop_engine_error();
    ASSERT_EQ(window.contentItem()->findChild<QQuickItem*>("workspace-milkdrop-backdrop"), item);
    EXPECT_EQ(backdrop_probe().engine_size, (PixelSize{256, 144}));
    // Grabbed until the border shows, since three uploads alone do not say what is in the picture.
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return window.grabWindow().pixelColor(1, 72).red() > 150; }, 10s));
    const QImage grab = window.grabWindow();
    // Set ZYV_SHOT_DIR to a folder to keep the picture for a look by eye.
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/milkdrop-backdrop.png");
    // Both points lie on the middle row: x = 1 is inside the border at the left edge, and 128 is
    // the centre.
    const QColor edge = grab.pixelColor(1, 72), middle = grab.pixelColor(128, 72);
    EXPECT_GT(edge.red(), 150) << "the red border at the left edge";
    EXPECT_LT(edge.blue(), 80) << "fully over the window's blue";
    EXPECT_LT(middle.red(), 80) << "black inside";
    EXPECT_LT(middle.blue(), 80);

    // Off: the layer fades out (at once here) and the renderer goes.
    c.look.enabled = false;
    core::set_backdrop_visual_config(c);
    // The renderer is let go in a paint, so one is asked for after the change.
    window.requestUpdate();
    ASSERT_TRUE(services::testing::wait_until([&] { return !backdrop_probe().engine; }, 10s));
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return window.grabWindow().pixelColor(1, 72).blue() > 200; }, 10s));
    EXPECT_FALSE(item->drawing());
    // Deleted by hand before the window goes, to check that the item takes its entry out of the
    // shared state.
    delete item;
    EXPECT_EQ(backdrop_probe().entries, 0u);
    core::set_backdrop_visual_config({});
    core::set_milkdrop_roots({});
    testing::reset();
}

// This process's children named as the host names itself.
std::vector<pid_t> host_processes() {
    // Reads the stat file of each numbered folder in /proc, so this works on Linux only. Only
    // direct children count, which keeps hosts of other test processes out.
    std::vector<pid_t> out;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(e.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The name stands in brackets and may hold brackets itself, so it is taken from the first
        // opening to the last closing one.
        const auto open = line.find('('), close = line.rfind(')');
        // A process can end between the listing and the read; the line is then empty and the entry
        // is passed over.
        if (open == std::string::npos || close == std::string::npos) continue;
        // After the name come the state letter and the parent's id.
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == ::getpid() && line.substr(open + 1, close - open - 1) == "zyv-milkdrop")
            out.push_back(pid_t(std::stoi(name)));
    }
    return out;
}

TEST(MilkdropBackdropHost, AHostThatVanishesLeavesTheBackdropFailedWithItsReason) {
    services::testing::app();
    testing::reset();
    zyv::milkdrop::testing::set_host_program(ZYV_MILKDROP_HOST);
    playback::testing::TempDir dir;
    std::filesystem::create_directories(dir / "pack");
    std::ofstream(dir / "pack" / "plain.milk") << "[preset00]\nfDecay=0.9\n";
    core::set_milkdrop_roots({dir / "pack"});
    core::BackdropVisualConfig c;
    c.look.enabled = true;
    c.look.strength = 1.0f;
    c.scale = 1.0f;
    c.fade_secs = 0.0f;
    core::set_backdrop_visual_config(c);
    // Paints without a window or an item: the paint step needs just these values.
    PaintInput in;
    in.window = 3;
    in.width = 160;
    in.height = 90;
    in.show = true;
    in.playing = true;
    in.player_context = 1;
    // Painted until the host's first frame arrives.
    ASSERT_TRUE(services::testing::wait_until([&] {
        // The real clock here, not the fixture's far-off one, since the wait for a real host takes
        // real time.
        in.now = Clock::now();
        return paint_milkdrop_backdrop(in).upload.has_value() || backdrop_engine_error();
    }, 60s));
    ASSERT_FALSE(backdrop_engine_error()) << *backdrop_engine_error();
    const auto hosts = host_processes();
    // Exactly one, so the signal below is sure to hit the host of this backdrop.
    ASSERT_EQ(hosts.size(), 1u);
    ASSERT_EQ(::kill(hosts[0], SIGKILL), 0);
    // No paint: the backdrop may be resting when its host goes.
    ASSERT_TRUE(services::testing::wait_until([&] { return !backdrop_probe().engine; }, 10s));
    // SIGKILL leaves the host no chance to report anything, so the reason has to come from how the
    // process ended.
    EXPECT_EQ(backdrop_engine_error(),
              std::optional<std::string>("the Milkdrop host stopped unexpectedly (signal 9, Killed)"));
    in.now = Clock::now();
    // The backdrop is still enabled and playing, yet this paint neither draws the last frame nor
    // starts another host.
    EXPECT_FALSE(paint_milkdrop_backdrop(in).draw);
    EXPECT_TRUE(host_processes().empty()) << "none started again";
    core::set_backdrop_visual_config({});
    core::set_milkdrop_roots({});
    testing::reset();
}

}  // namespace
}  // namespace zyv::backdrop_visual
