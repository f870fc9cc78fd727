// A real renderer on our own tiny presets, offscreen (llvmpipe through EGL):
// frames, their rows and borders, seq, Pause, Resize, events, stopping, and
// the handle's edge cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <thread>
#include <fstream>
#include <signal.h>
#include <unistd.h>

#include "base/log.h"
#include "milkdrop/host.h"
#include "milkdrop/presets.h"
#include "milkdrop/render_thread.h"
#include "milkdrop/renderer.h"
#include "milkdrop/renderer_testing.h"
#include "milkdrop/scratch.h"

namespace zyv::milkdrop {
namespace {

using testing::Scratch;

// Counts the render thread's reads, so a test can wait for ticks instead of time.
class CountingFeed final : public PcmSource {
public:
    explicit CountingFeed(std::uint64_t start) : written_(start) {}
    std::uint64_t generation() const override { return written_; }
    std::uint64_t recent_into(std::uint64_t since, std::vector<float>& out) const override {
        std::lock_guard lock(mutex_);
        sinces_.push_back(since);
        out.assign(std::size_t(written_ - std::min(since, written_.load())), 0.25f);
        ++reads_;
        changed_.notify_all();
        return written_;
    }
    void write(std::uint64_t values) { written_ += values; }
    std::uint64_t reads() const {
        std::lock_guard lock(mutex_);
        return reads_;
    }
    std::vector<std::uint64_t> sinces() const {
        std::lock_guard lock(mutex_);
        return sinces_;
    }
    /// Waits until `n` more reads (ticks) happened than `from`; wakes at least
    /// every 100 ms so a caller can look at the renderer's status again.
    void wait_reads(std::uint64_t from, std::uint64_t n) const {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(100), [&] { return reads_ >= from + n; });
    }

private:
    std::atomic<std::uint64_t> written_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::vector<std::uint64_t> sinces_;
    mutable std::uint64_t reads_ = 0;
};

// Waits tick by tick (never on a clock) until `done`. Once the renderer has
// failed it stops ticking, so the wait gives up: false, and a test failure
// with the renderer's message.
template <typename Done>
[[nodiscard]] bool wait_until(const MilkdropRenderer& r, const CountingFeed& feed, Done done) {
    for (;;) {
        if (done()) return true;
        RendererStatus status = renderer_status(r);
        if (auto* failed = std::get_if<StatusFailed>(&status)) {
            ADD_FAILURE() << "the renderer failed: " << failed->message;
            return false;
        }
        feed.wait_reads(feed.reads(), 1);
    }
}

// The hosts this process started that are still running.
std::vector<pid_t> host_children() {
    std::vector<pid_t> pids;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::ifstream stat(e.path() / "stat");
        std::string pid, comm, state, ppid;
        if (!(stat >> pid >> comm >> state >> ppid) || ppid != std::to_string(::getpid())) continue;
        if (state != "Z") pids.push_back(std::stoi(pid));
    }
    return pids;
}

// Waits (each look is bounded by the handle's own stand-down) until `r` ended.
void wait_ended(const MilkdropRenderer& r) {
    while (!wait_renderer_stopped(r)) {
    }
}

// A log sink for one test: taken away however the test ends, so a later
// test never logs into one whose captures are gone.
struct ScopedLogSink {
    explicit ScopedLogSink(base::LogSink sink) { base::set_log_sink(std::move(sink)); }
    ~ScopedLogSink() { base::set_log_sink({}); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;
};

enum class Where { InProcess, Host };

class Renderer : public ::testing::TestWithParam<Where> {
protected:
    void SetUp() override {
        testing::set_host_program(ZYV_MILKDROP_HOST);
        border_ = scratch_.write("presets/border.milk", testing::kBorderPreset);
        square_ = scratch_.write("presets/square.milk", testing::kHighSquarePreset);
        library_ = scan_preset_library({scratch_ / "presets"}, std::nullopt);
        feed_ = std::make_shared<CountingFeed>(4096);
    }

    MilkdropRenderer start(std::optional<fs::path> initial, std::uint32_t w = 256, std::uint32_t h = 144) {
        RendererConfig c;
        c.library = library_;
        c.initial_preset = std::move(initial);
        c.feed = feed_;
        c.fps = 120;
        c.width = w;
        c.height = h;
        return launch(std::move(c));
    }
    MilkdropRenderer launch(RendererConfig c) {
        return GetParam() == Where::Host ? start_renderer(std::move(c)) : start_renderer_in_process(std::move(c));
    }

    template <typename Done>
    [[nodiscard]] bool wait_until(const MilkdropRenderer& r, Done done) {
        return milkdrop::wait_until(r, *feed_, std::move(done));
    }

    // A frame newer than `after` (that `ok` accepts); no pixels when the
    // renderer failed first.
    RenderedFrame wait_frame(const MilkdropRenderer& r, std::uint64_t after = 0,
                             std::function<bool(const RenderedFrame&)> ok = {}) {
        RenderedFrame found;
        (void)wait_until(r, [&] {
            auto f = latest_frame(r, after);
            if (!f || (ok && !ok(*f))) return false;
            found = *f;
            return true;
        });
        return found;
    }

    // Every event up to and including the Loaded event of `path` (what came
    // before the renderer failed, if it did).
    std::vector<PresetEvent> wait_loaded(const MilkdropRenderer& r, const fs::path& path) {
        std::vector<PresetEvent> all;
        (void)wait_until(r, [&] {
            for (auto& e : take_preset_events(r)) all.push_back(std::move(e));
            return std::any_of(all.begin(), all.end(), [&](const PresetEvent& e) {
                auto* l = std::get_if<PresetLoaded>(&e);
                return l && l->path == path;
            });
        });
        return all;
    }

    Scratch scratch_;
    fs::path border_, square_;
    PresetLibrary library_;
    std::shared_ptr<CountingFeed> feed_;
};

std::array<std::uint8_t, 4> pixel(const RenderedFrame& f, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = f.pixels->data() + (std::size_t(y) * f.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool is_red(std::array<std::uint8_t, 4> p) { return p[0] > 200 && p[1] < 40 && p[2] < 40; }
bool is_blue(std::array<std::uint8_t, 4> p) { return p[2] > 200 && p[0] < 40 && p[1] < 40; }

TEST_P(Renderer, FirstFrameHasTheBorderAndTheRightSize) {
    MilkdropRenderer r = start(border_);
    EXPECT_FALSE(latest_frame(r, 0)) << "nothing before the first frame";
    RenderedFrame f = wait_frame(r);
    ASSERT_TRUE(f.pixels);
    // Seq 1 is the first frame published; a busy machine may hand over a
    // later one first, as frames published between two looks are skipped.
    EXPECT_GE(f.seq, 1u);
    EXPECT_EQ(f.width, 256u);
    EXPECT_EQ(f.height, 144u);
    EXPECT_EQ(f.pixels->size(), 256u * 144u * 4u);
    for (auto [x, y] : {std::pair{0u, 0u}, {255u, 0u}, {0u, 143u}, {255u, 143u}, {128u, 1u}, {1u, 72u}})
        EXPECT_TRUE(is_red(pixel(f, x, y))) << x << "," << y;
    EXPECT_FALSE(is_red(pixel(f, 128, 72))) << "the middle is not border";

    auto status = renderer_status(r);
    ASSERT_TRUE(std::holds_alternative<StatusRunning>(status));
    const auto& running = std::get<StatusRunning>(status);
    EXPECT_EQ(running.preset, border_);
    EXPECT_FALSE(running.engine_version.empty());
    EXPECT_NE(running.renderer, "unknown");
}

TEST_P(Renderer, RowsRunTopDownAndSeqAdvances) {
    MilkdropRenderer r = start(square_);
    RenderedFrame f = wait_frame(r, 0, [](const RenderedFrame& f) {
        // The square fades in as the preset starts.
        for (std::uint32_t y = 0; y < f.height; ++y)
            if (is_blue(pixel(f, f.width / 2, y))) return true;
        return false;
    });
    std::uint32_t top = f.height, bottom = 0;
    for (std::uint32_t y = 0; y < f.height; ++y) {
        if (is_blue(pixel(f, f.width / 2, y))) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_LT(bottom, f.height / 2) << "a square high in the picture lies in the first rows";
    EXPECT_GT(top, 0u);

    EXPECT_FALSE(latest_frame(r, f.seq + 1000));
    RenderedFrame later = wait_frame(r, f.seq);
    EXPECT_GT(later.seq, f.seq);
}

TEST_P(Renderer, AHeldFrameNeverChangesUnderItsReader) {
    MilkdropRenderer r = start(square_);
    RenderedFrame held = wait_frame(r);
    ASSERT_TRUE(held.pixels);
    PixelBuffer copy = *held.pixels;
    RenderedFrame later = wait_frame(r, held.seq + 6);
    ASSERT_TRUE(later.pixels);
    EXPECT_NE(later.pixels.get(), held.pixels.get());
    EXPECT_TRUE(copy == *held.pixels) << "the buffer a reader holds is not reused";
}

TEST_P(Renderer, PausedConsumesAudioButRendersNothing) {
    MilkdropRenderer r = start(border_);
    ASSERT_TRUE(wait_frame(r).pixels);
    send_render_command(r, cmd::Pause{});
    send_render_command(r, cmd::LoadPreset{square_, false});  // a marker: Pause is handled before it
    wait_loaded(r, square_);
    auto before = latest_frame(r, 0);
    ASSERT_TRUE(before);
    std::uint64_t seq = before->seq;
    std::uint64_t reads = feed_->reads();
    feed_->write(2000);
    ASSERT_TRUE(wait_until(r, [&] { return feed_->reads() >= reads + 8; }));
    EXPECT_EQ(latest_frame(r, 0)->seq, seq) << "no frame while paused";
    auto sinces = feed_->sinces();
    EXPECT_EQ(sinces.back(), 6096u) << "the audio was still read";
    send_render_command(r, cmd::Resume{});
    EXPECT_GT(wait_frame(r, seq).seq, seq);
}

TEST_P(Renderer, AudioFromBeforeTheStartIsNeverRead) {
    MilkdropRenderer r = start(border_);
    ASSERT_TRUE(wait_frame(r).pixels);
    auto sinces = feed_->sinces();
    ASSERT_FALSE(sinces.empty());
    EXPECT_EQ(sinces.front(), 4096u);
}

TEST_P(Renderer, ResizeClampsAndTheNextFramesHaveTheNewSize) {
    MilkdropRenderer r = start(border_);
    RenderedFrame first = wait_frame(r);
    struct Case {
        std::uint32_t w, h, want_w, want_h;
    } cases[] = {{320, 200, 320, 200}, {50, 9000, 128, 4096}, {10, 10, 128, 128}};
    std::uint64_t seq = first.seq;
    for (const auto& c : cases) {
        send_render_command(r, cmd::Resize{c.w, c.h});
        RenderedFrame f = wait_frame(
            r, seq, [&](const RenderedFrame& f) { return f.width == c.want_w && f.height == c.want_h; });
        ASSERT_TRUE(f.pixels);
        EXPECT_EQ(f.height, c.want_h);
        EXPECT_EQ(f.pixels->size(), std::size_t(c.want_w) * c.want_h * 4);
        EXPECT_TRUE(is_red(pixel(f, 0, 0)));
        seq = f.seq;
    }
}

TEST_P(Renderer, LoadsReportEventsAndAFailedFileFailsAfterItsLoad) {
    // The warning reaches this process's log also from a host.
    std::mutex lock;
    std::vector<std::string> warnings;
    ScopedLogSink sink([&](const base::LogRecord& rec) {
        std::lock_guard g(lock);
        if (rec.level == base::LogLevel::Warn && rec.target == "zyv_milkdrop::worker")
            warnings.emplace_back(rec.text);
    });
    MilkdropRenderer r = start(border_);
    wait_loaded(r, border_);
    fs::path missing = scratch_ / "presets/gone.milk";
    send_render_command(r, cmd::LoadPreset{missing, true});
    std::vector<PresetEvent> events = wait_loaded(r, missing);
    // The failure follows its Loaded event (in the same batch with this engine).
    std::optional<PresetFailed> failed;
    bool loaded_first = false;
    ASSERT_TRUE(wait_until(r, [&] {
        for (const auto& e : events) {
            if (auto* l = std::get_if<PresetLoaded>(&e); l && l->path == missing) loaded_first = true;
            if (auto* f = std::get_if<PresetFailed>(&e)) {
                EXPECT_TRUE(loaded_first);
                failed = *f;
            }
        }
        events = take_preset_events(r);
        return failed.has_value();
    }));
    EXPECT_EQ(failed->path, missing.string());
    EXPECT_EQ(failed->message, "libprojectM could not load this preset");
    // The status names the file too; it may trail the events by a message.
    auto names_missing = [&] {
        auto s = renderer_status(r);
        return std::holds_alternative<StatusRunning>(s) && std::get<StatusRunning>(s).preset == missing;
    };
    EXPECT_TRUE(wait_until(r, names_missing));
    std::string want = "milkdrop preset " + missing.string() + " failed: libprojectM could not load this preset";
    auto warned = [&] {
        std::lock_guard g(lock);
        return std::find(warnings.begin(), warnings.end(), want) != warnings.end();
    };
    EXPECT_TRUE(wait_until(r, warned));
}

TEST_P(Renderer, EngineSettingsKeepThePresetAndTheFramesComing) {
    // The engine takes these only when it is built, so each one replaces it
    // on the preset in hand; every old engine is torn down on the way.
    MilkdropRenderer r = start(border_);
    RenderedFrame f = wait_frame(r);
    ASSERT_TRUE(f.pixels);
    const RenderCommand changes[] = {cmd::SetFps{60}, cmd::SetBeatSensitivity{2.5f}, cmd::SetHardCuts{false}};
    for (const auto& change : changes) {
        send_render_command(r, change);
        // A resize after it marks the frames made once it was handled.
        std::uint32_t width = f.width == 256 ? 320 : 256;
        send_render_command(r, cmd::Resize{width, 144});
        f = wait_frame(r, f.seq, [&](const RenderedFrame& g) { return g.width == width; });
        ASSERT_TRUE(f.pixels) << change.index();
        EXPECT_TRUE(is_red(pixel(f, 0, 0))) << change.index();
        EXPECT_FALSE(is_red(pixel(f, f.width / 2, 72))) << change.index();
        auto status = renderer_status(r);
        ASSERT_TRUE(std::holds_alternative<StatusRunning>(status));
        EXPECT_EQ(std::get<StatusRunning>(status).preset, border_);
    }
}

TEST_P(Renderer, EventListHoldsAtMost64) {
    MilkdropRenderer r = start(border_);
    wait_loaded(r, border_);
    for (int i = 0; i < 70; ++i) send_render_command(r, cmd::LoadPreset{i % 2 ? border_ : square_, false});
    // Commands are handled in order: a frame of the new size means all 70 were.
    send_render_command(r, cmd::Resize{300, 200});
    ASSERT_TRUE(wait_frame(r, 0, [](const RenderedFrame& f) { return f.width == 300; }).pixels);
    auto events = take_preset_events(r);
    EXPECT_EQ(events.size(), RendererShared::kMaxEvents);
    send_render_command(r, cmd::LoadPreset{border_, false});
    auto after = wait_loaded(r, border_);
    EXPECT_EQ(after.size(), 1u) << "room again once taken";
}

TEST_P(Renderer, StopHandlesWhatIsQueuedThenEnds) {
    {
        ScopedLogSink sink([](const base::LogRecord& rec) {
            EXPECT_EQ(std::string(rec.text).find("did not stand down"), std::string::npos);
        });
        MilkdropRenderer r = start(border_);
        ASSERT_TRUE(wait_frame(r).pixels);
        EXPECT_FALSE(wait_renderer_stopped(r)) << "still rendering after 400 ms";
        send_render_command(r, cmd::LoadPreset{square_, false});
        stop_renderer(r);
        send_render_command(r, cmd::LoadPreset{border_, false});  // dropped
        // How long the queued load takes is the machine's business; that the
        // renderer then ends is the behaviour.
        wait_ended(r);
        EXPECT_TRUE(wait_renderer_stopped(r)) << "at once for a thread that ended";
        auto events = take_preset_events(r);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), PresetEvent(PresetLoaded{square_}));
        ASSERT_TRUE(std::holds_alternative<StatusRunning>(renderer_status(r)));
        EXPECT_EQ(std::get<StatusRunning>(renderer_status(r)).preset, square_) << "the status keeps its value";
    }
    EXPECT_EQ(live_render_threads(), 0);
}

TEST_P(Renderer, EmptyLibraryStartsWhenPresetsArrive) {
    RendererConfig c;
    c.feed = feed_;
    c.fps = 0;  // treated as one frame a second
    MilkdropRenderer r = launch(std::move(c));
    ASSERT_TRUE(wait_until(r, [&] { return !std::holds_alternative<StatusStarting>(renderer_status(r)); }));
    ASSERT_TRUE(std::holds_alternative<StatusRunning>(renderer_status(r)));
    EXPECT_EQ(std::get<StatusRunning>(renderer_status(r)).preset, std::nullopt);
    send_render_command(r, cmd::SetFps{120});
    send_render_command(r, cmd::SetLibrary{RotateAll{}, library_});
    std::vector<PresetEvent> events;
    ASSERT_TRUE(wait_until(r, [&] {
        events = take_preset_events(r);
        return !events.empty();
    }));
    auto* loaded = std::get_if<PresetLoaded>(&events.front());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->path == border_ || loaded->path == square_);
}

INSTANTIATE_TEST_SUITE_P(Both, Renderer, ::testing::Values(Where::InProcess, Where::Host),
                         [](const auto& info) { return info.param == Where::Host ? "Host" : "InProcess"; });

TEST(RendererHost, AKilledHostIsAFailedRenderer) {
    Scratch scratch;
    testing::set_host_program(ZYV_MILKDROP_HOST);
    auto feed = std::make_shared<CountingFeed>(0);
    RendererConfig c;
    c.initial_preset = scratch.write("border.milk", testing::kBorderPreset);
    c.feed = feed;
    c.fps = 120;
    MilkdropRenderer r = start_renderer(std::move(c));
    ASSERT_TRUE(wait_until(r, *feed, [&] { return latest_frame(r, 0).has_value(); }));
    // The host is the child of this process running the host program.
    std::string pids;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::error_code ec;
        fs::path exe = fs::read_symlink(e.path() / "exe", ec);
        if (!ec && exe.filename() == "zyv-milkdrop-host") {
            std::ifstream stat(e.path() / "stat");
            std::string pid, comm, state, ppid;
            stat >> pid >> comm >> state >> ppid;
            if (ppid == std::to_string(::getpid())) pids = pid;
        }
    }
    ASSERT_FALSE(pids.empty());
    ::kill(std::stoi(pids), SIGKILL);
    while (!std::holds_alternative<StatusFailed>(renderer_status(r))) feed->wait_reads(feed->reads(), 1);
    EXPECT_EQ(std::get<StatusFailed>(renderer_status(r)).message,
              "the Milkdrop host stopped unexpectedly (signal 9, Killed)");
    wait_ended(r);
    EXPECT_TRUE(host_children().empty()) << "the killed host was reaped";
}

TEST(RendererHost, AtQuitAllHangUpTogether) {
    Scratch scratch;
    testing::set_host_program(ZYV_MILKDROP_HOST);
    auto feed = std::make_shared<CountingFeed>(0);
    fs::path preset = scratch.write("border.milk", testing::kBorderPreset);
    std::vector<MilkdropRenderer> all;
    for (int i = 0; i < 3; ++i) {
        RendererConfig c;
        c.initial_preset = preset;
        c.feed = feed;
        all.push_back(start_renderer(std::move(c)));
    }
    for (const auto& r : all) ASSERT_TRUE(wait_until(r, *feed, [&] { return latest_frame(r, 0).has_value(); }));
    send_render_command(all[1], cmd::LoadPreset{preset, false});
    // Whether each host ended by itself in time or had to be killed depends on
    // the machine's load; what never does is that all of them end.
    (void)stop_renderers_together(all);
    for (const auto& r : all) {
        wait_ended(r);
        EXPECT_TRUE(std::holds_alternative<StatusRunning>(renderer_status(r))) << "a stop is no failure";
    }
    EXPECT_TRUE(host_children().empty()) << "every host was reaped";
}

TEST(RendererHost, AHostThatIgnoresTheHangUpIsKilled) {
    Scratch scratch;
    fs::path program = scratch.write("deaf-host", "#!/bin/sh\nexec sleep 600\n");
    fs::permissions(program, fs::perms::owner_all);
    std::mutex lock;
    bool warned = false;
    ScopedLogSink sink([&](const base::LogRecord& rec) {
        std::lock_guard g(lock);
        if (std::string(rec.text) == "milkdrop host did not end after its hang-up; killing it") warned = true;
    });
    testing::set_host_program(program);
    {
        MilkdropRenderer r = start_renderer(RendererConfig{});
        stop_renderer(r);
        wait_ended(r);
        EXPECT_FALSE(std::holds_alternative<StatusFailed>(renderer_status(r))) << "a stop is no failure";
    }
    testing::set_host_program({});
    std::lock_guard g(lock);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(host_children().empty()) << "the deaf host was killed and reaped";
}

TEST(RendererHost, AHostProgramThatCannotStartIsTheSpawnFailure) {
    testing::set_host_program("/nonexistent/zyv-milkdrop-host");
    MilkdropRenderer r = start_renderer(RendererConfig{});
    wait_ended(r);
    EXPECT_EQ(renderer_status(r), RendererStatus(StatusFailed{kSpawnFailedText}));
    testing::set_host_program({});
}

TEST(RendererHandle, SpawnFailureIsAFailedStatusWithoutFrames) {
    testing::fail_next_spawn();
    MilkdropRenderer r = start_renderer(RendererConfig{});
    EXPECT_EQ(renderer_status(r), RendererStatus(StatusFailed{kSpawnFailedText}));
    send_render_command(r, cmd::Next{true});
    EXPECT_FALSE(latest_frame(r, 0));
    EXPECT_TRUE(wait_renderer_stopped(r));
}

}  // namespace
}  // namespace zyv::milkdrop
