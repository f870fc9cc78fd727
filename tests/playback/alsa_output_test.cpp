// ALSA outputs on a machine without a sound card: the "null" PCM opens and
// takes writes (unpaced), which is enough for opening, parameters and the
// writer thread.

#include "playback/output/open_output.h"

#include <gtest/gtest.h>

#include <thread>

#include "playback/output/alsa/alsa_pcm.h"
#include "playback/rt/realtime.h"

namespace zyv::playback {
namespace {

bool has_card() { return !list_alsa_devices().empty(); }

TEST(AlsaOutput, SharedModeOnTheNullDeviceRunsItsWriter) {
    auto shared = engine_shared_new(0);
    OutputRequest req;
    req.device = "null";
    auto out = open_shared_output(req, shared);
    ASSERT_TRUE(out) << out.error().message;
    EXPECT_EQ(out->device_name, "null");
    EXPECT_FALSE(out->exclusive);
    EXPECT_EQ(out->sample_format, "f32");
    EXPECT_EQ(out->rate, 48000u);
    EXPECT_EQ(out->engine_rate, out->rate);
    EXPECT_EQ(out->capacity_frames, 24000u);
    EXPECT_TRUE(find_task_by_name("/proc/self/task", kSharedOutputThread));
    std::vector<float> block(2000, 0.1f);
    ASSERT_EQ(out->producer.push(block.data(), block.size()), block.size());
    // A loaded machine may hold the writer back: wait up to 10 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shared->frames_played.load() < 1000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(shared->frames_played.load(), 1000u);
    EXPECT_FALSE(shared->device_lost.load());
    // Dropping the stream stops the writer thread. The kernel drops a joined
    // thread's task entry a moment after the join returns, so look again
    // for a while.
    out->stream.reset();
    const auto gone_by = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (find_task_by_name("/proc/self/task", kSharedOutputThread) &&
           std::chrono::steady_clock::now() < gone_by)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(find_task_by_name("/proc/self/task", kSharedOutputThread));
}

// The null device takes every write at once: the writer paces itself, so
// the engine's audio is taken no faster than it would play.
TEST(AlsaOutput, TheNullDeviceTakesAudioNoFasterThanItPlays) {
    auto shared = engine_shared_new(0);
    OutputRequest req;
    req.device = "null";
    auto out = open_shared_output(req, shared);
    ASSERT_TRUE(out) << out.error().message;
    // Three seconds of audio through the ring, as the engine would feed it.
    const std::uint64_t frames = 3 * std::uint64_t(out->rate);
    std::vector<float> block(2000, 0.1f);
    const auto began = std::chrono::steady_clock::now();
    const auto deadline = began + std::chrono::seconds(30);
    std::uint64_t pushed = 0;
    while (shared->frames_played.load() < frames && std::chrono::steady_clock::now() < deadline) {
        const std::size_t want = std::min<std::uint64_t>(block.size(), 2 * (frames - pushed));
        if (want > 0) pushed += out->producer.push(block.data(), want) / 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(shared->frames_played.load(), frames);
    // Unpaced, it all went in a few milliseconds; paced, all but about a
    // buffer of it takes its playing time (a slower machine only takes
    // longer).
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_GT(took, 1.5) << took;
}

TEST(AlsaOutput, ExclusiveWithoutACardFallsBackToShared) {
    if (has_card()) GTEST_SKIP() << "this machine has a sound card";
    auto shared = engine_shared_new(0);
    OutputRequest req;
    req.exclusive = true;
    req.device = "null";
    auto direct = open_exclusive_output(req, shared);
    ASSERT_FALSE(direct);
    EXPECT_EQ(direct.error().message, "no ALSA playback device");
    auto out = open_output(req, shared);
    ASSERT_TRUE(out) << out.error().message;
    EXPECT_FALSE(out->exclusive);
    EXPECT_EQ(out->fallback_reason, "no ALSA playback device");
}

TEST(AlsaOutput, DeviceLists) {
    auto shared_devices = list_output_devices(false);
    EXPECT_TRUE(std::any_of(shared_devices.begin(), shared_devices.end(),
                            [](const OutputDevice& d) { return d.id == "null" && d.label == "null"; }));
    for (const auto& d : list_output_devices(true)) EXPECT_EQ(d.id.rfind("hw:CARD=", 0), 0u) << d.id;
}

TEST(AlsaOutput, ParametersFollowTheWish) {
    struct Case {
        std::optional<std::string> format;
        double period_secs;
        std::uint32_t rate;
        alsa::Format chosen;
        std::uint64_t period, buffer;
    };
    const Case cases[] = {
        {std::nullopt, 0.01, 48000, alsa::Format::F32, 480, 1920},
        {"s16", 0.01, 48000, alsa::Format::S16, 480, 1920},
        {"s24", 0.02, 44100, alsa::Format::F32, 882, 3528},
        {"s32", 0.1, 96000, alsa::Format::S32, 9600, 38400},
    };
    for (const Case& c : cases) {
        auto pcm = alsa::open_playback("null");
        ASSERT_TRUE(pcm) << pcm.error().message;
        alsa::PcmWish wish;
        wish.format = c.format;
        wish.period_secs = c.period_secs;
        wish.rate = c.rate;
        wish.disable_resampling = true;
        auto cfg = alsa::configure(pcm->get(), wish);
        ASSERT_TRUE(cfg) << cfg.error().message;
        EXPECT_EQ(cfg->format, c.chosen);
        EXPECT_EQ(cfg->rate, c.rate);
        EXPECT_EQ(cfg->channels, 2u);
        EXPECT_EQ(cfg->period_frames, c.period);
        EXPECT_EQ(cfg->buffer_frames, c.buffer);
    }
}

TEST(AlsaOutput, TheWriterTakesOnlyTheFormatItWrites) {
    // ALSA's numbers: S16_LE 2, U16_LE 4, S24_LE 6, S32_LE 10, FLOAT_LE 14.
    struct Case {
        alsa::Format writes;
        int installed;
        std::string error;  // empty: fits
    };
    const Case cases[] = {
        {alsa::Format::F32, 14, ""},
        {alsa::Format::S32, 10, ""},
        {alsa::Format::S16, 2, ""},
        {alsa::Format::U16, 4, ""},
        {alsa::Format::F32, 10, "the device holds format S32_LE where FLOAT_LE (f32) is written"},
        {alsa::Format::S16, 4, "the device holds format U16_LE where S16_LE (s16) is written"},
        {alsa::Format::S32, 6, "the device holds format S24_LE where S32_LE (s32) is written"},
        {alsa::Format::S16, -1, "the device holds format unknown where S16_LE (s16) is written"},
        {alsa::Format::F32, 100000, "the device holds format unknown where FLOAT_LE (f32) is written"},
    };
    for (const Case& c : cases) {
        auto fits = alsa::format_fits(c.writes, c.installed);
        EXPECT_EQ(fits ? "" : fits.error().message, c.error) << c.installed;
    }
}

// Runs the writer loop on the null PCM until it stops or fails; the failure
// text, or empty when it ran and was stopped.
std::string run_writer_on_null(bool configure_pcm, alsa::Format negotiated, alsa::Format written) {
    auto pcm = alsa::open_playback("null");
    EXPECT_TRUE(pcm) << pcm.error().message;
    if (!pcm) return "no null PCM";
    alsa::PcmConfig config;
    if (configure_pcm) {
        alsa::PcmWish wish;
        wish.format = std::string(alsa::format_name(negotiated));
        auto cfg = alsa::configure(pcm->get(), wish);
        EXPECT_TRUE(cfg) << cfg.error().message;
        if (!cfg) return "not configured";
        EXPECT_EQ(cfg->format, negotiated);
        auto installed = alsa::installed_format(pcm->get());
        EXPECT_TRUE(installed && alsa::format_fits(negotiated, *installed)) << alsa::format_name(negotiated);
        config = *cfg;
    } else {
        config.rate = 48000;
        config.period_frames = 480;
    }
    config.format = written;
    auto shared = engine_shared_new(0);
    OutputRings rings = make_output_rings(config.rate);
    std::vector<float> block(960, 0.1f);
    rings.producer.push(block.data(), block.size());
    auto stop = std::make_shared<std::atomic<bool>>(false);
    std::string failure;
    alsa::WriterState w;
    w.pcm = std::move(*pcm);
    w.config = config;
    w.shared = shared;
    w.ring = rings.consumer;
    w.tap = rings.tap_producer;
    w.stop = stop;
    w.on_failure = [&](const std::string& text) { failure = text; };
    std::thread writer([&] { alsa::writer_loop(std::move(w)); });
    // A writer that got past its checks plays the queued block.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (failure.empty() && shared->frames_played.load() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stop->store(true);
    writer.join();
    return failure;
}

TEST(AlsaOutput, TheWriterChecksTheInstalledFormatBeforeWriting) {
    EXPECT_EQ(run_writer_on_null(true, alsa::Format::S16, alsa::Format::S16), "");
    EXPECT_EQ(run_writer_on_null(true, alsa::Format::S32, alsa::Format::S32), "");
    EXPECT_EQ(run_writer_on_null(true, alsa::Format::S16, alsa::Format::F32),
              "alsa io: the device holds format S16_LE where FLOAT_LE (f32) is written");
    // Nothing installed at all: reading the parameters back fails.
    std::string unset = run_writer_on_null(false, alsa::Format::F32, alsa::Format::F32);
    EXPECT_TRUE(unset.starts_with("alsa io: snd_pcm_hw_params_current failed: ")) << unset;
}

// Waits up to ten seconds for `ready`; whether it came.
template <class F>
bool wait_for(F ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ready();
}

TEST(AlsaOutput, APausedWriterStopsTheDeviceUntilThereIsSoundAgain) {
    auto pcm = alsa::open_playback("null");
    ASSERT_TRUE(pcm) << pcm.error().message;
    auto config = alsa::configure(pcm->get(), alsa::PcmWish{});
    ASSERT_TRUE(config) << config.error().message;
    void* device = pcm->get();
    auto shared = engine_shared_new(0);
    OutputRings rings = make_output_rings(config->rate);
    std::vector<float> block(960, 0.1f);
    rings.producer.push(block.data(), block.size());
    auto stop = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> failed{false};
    alsa::WriterState w;
    w.pcm = std::move(*pcm);
    w.config = *config;
    w.shared = shared;
    w.ring = rings.consumer;
    w.tap = rings.tap_producer;
    w.stop = stop;
    w.on_failure = [&](const std::string&) { failed = true; };
    std::thread writer([&] { alsa::writer_loop(std::move(w)); });

    EXPECT_TRUE(wait_for([&] { return shared->frames_played.load() == 480; }));
    shared->playing = false;
    EXPECT_TRUE(wait_for([&] { return alsa::pcm_state(device) == "SETUP"; }))
        << alsa::pcm_state(device);
    // A seek while paused is acknowledged by the stopped writer, which stays stopped.
    shared->flush_request.fetch_add(1);
    EXPECT_TRUE(wait_for([&] { return shared->flush_ack.load() == shared->flush_request.load(); }));
    EXPECT_EQ(alsa::pcm_state(device), "SETUP");
    EXPECT_EQ(shared->frames_played.load(), 480u);
    // Resuming plays what was queued, every frame of it.
    rings.producer.push(block.data(), block.size());
    shared->playing = true;
    EXPECT_TRUE(wait_for([&] { return shared->frames_played.load() >= 960; }));
    EXPECT_EQ(shared->frames_played.load(), 960u);
    stop->store(true);
    writer.join();
    EXPECT_FALSE(failed);
}

// A writer told to keep running (the exclusive output's) goes on writing
// silence to the device through a pause and after the queue's end, far past
// the buffer after which the shared writer stops it; the clock stands still,
// and the sound comes back at once.
TEST(AlsaOutput, AWriterThatKeepsRunningWritesSilenceThroughAPauseAndTheQueuesEnd) {
    struct Case {
        const char* name;
        bool pause;  // else the queue ends while playing stays on
    };
    for (const Case& c : {Case{"paused", true}, Case{"queue ended", false}}) {
        auto pcm = alsa::open_playback("null");
        ASSERT_TRUE(pcm) << pcm.error().message;
        auto config = alsa::configure(pcm->get(), alsa::PcmWish{});
        ASSERT_TRUE(config) << config.error().message;
        void* device = pcm->get();
        auto shared = engine_shared_new(0);
        OutputRings rings = make_output_rings(config->rate);
        std::vector<float> block(2 * config->period_frames, 0.1f);
        rings.producer.push(block.data(), block.size());
        auto stop = std::make_shared<std::atomic<bool>>(false);
        std::atomic<bool> failed{false};
        alsa::WriterState w;
        w.pcm = std::move(*pcm);
        w.config = *config;
        w.shared = shared;
        w.ring = rings.consumer;
        w.tap = rings.tap_producer;
        w.stop = stop;
        w.keep_running = true;
        w.on_failure = [&](const std::string&) { failed = true; };
        std::thread writer([&] { alsa::writer_loop(std::move(w)); });

        const std::uint64_t first = config->period_frames;
        EXPECT_TRUE(wait_for([&] { return shared->frames_played.load() == first; })) << c.name;
        // The null device may never leave PREPARED; a stopped one is in SETUP.
        const std::string playing_state(alsa::pcm_state(device));
        ASSERT_NE(playing_state, "SETUP");
        if (c.pause)
            shared->playing = false;
        else
            shared->queue_ended = true;
        // Each flush is answered by a render of its own, a period written
        // after it: more of them than the device's buffer holds.
        const std::uint64_t turns = config->buffer_frames / config->period_frames + 3;
        for (std::uint64_t i = 0; i < turns; ++i) {
            const std::uint64_t asked = shared->flush_request.fetch_add(1) + 1;
            ASSERT_TRUE(wait_for([&] { return shared->flush_ack.load() == asked; })) << c.name;
        }
        EXPECT_EQ(alsa::pcm_state(device), playing_state)
            << c.name << ": the device was not stopped";
        EXPECT_EQ(shared->frames_played.load(), first) << c.name;
        rings.producer.push(block.data(), block.size());
        if (c.pause)
            shared->playing = true;
        else
            shared->queue_ended = false;
        EXPECT_TRUE(wait_for([&] { return shared->frames_played.load() == 2 * first; })) << c.name;
        stop->store(true);
        writer.join();
        EXPECT_FALSE(failed) << c.name;
    }
}

TEST(AlsaOutput, UnopenableDeviceNamesTheCall) {
    auto pcm = alsa::open_playback("hw:CARD=nosuchcard,DEV=0");
    ASSERT_FALSE(pcm);
    EXPECT_NE(pcm.error().message.find("snd_pcm_open"), std::string::npos);
}

}  // namespace
}  // namespace zyv::playback
