// Plugin tracks in playback with the real fixture plugin: streams opened
// ahead of time, joined while opening or opened cold, the chapters of the
// last openings, and the engine playing a plugin track through the opener.
#include "plugins/host/host.h"
#include "services/jobs/job_threads.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/item_helpers.h"
#include "services/plugins/plugin_playback.h"
#include "services/plugins/plugin_rig.h"

namespace zyv::services::plugins {
namespace {

using namespace testing;
using Clock = std::chrono::steady_clock;

constexpr char kShelf[] = "shelf-py";
constexpr char kShelfKey[] = "plugin:shelf-py";

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

class PluginPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        rig();
        core::set_plugins_enabled(true);
        std::error_code ec;
        fs::remove(core::plugin_data_dir(kShelf) / "requests.log", ec);
        install_fixture(kShelf);
        ASSERT_TRUE(approve_and_load(kShelf));
    }
    void TearDown() override {
        auto gone = remove_plugin(kShelf);
        if (gone) await(*gone);
    }
    // A plugin whose "source.open" takes a second.
    void slow_opens() {
        set_plugin_config_value(kShelf, "open_delay", 1);
        reload_plugins();
        ASSERT_TRUE(wait_until(
            [] { return plugin_by_id(kShelfKey) && plugin_by_id(kShelfKey)->config.is_object(); }));
    }
};

TEST_F(PluginPlayback, APreOpenedStreamOpensAtOnceAndAPendingOneIsJoined) {
    slow_opens();
    LogLines log;
    pre_open(kShelfKey, "ahead");
    pre_open(kShelfKey, "ahead");  // already pending: nothing more
    EXPECT_EQ(pre_open_count(), 1u);
    // The plugin starts and takes its second for the stream.
    ASSERT_TRUE(
        wait_until([&] { return !log.with("plugin:shelf-py: pre-opened ahead in ").empty(); }));
    wait_until([] { return false; }, 50ms);
    auto began = Clock::now();
    auto opened = open_plugin_track(kShelfKey, "ahead", 0);
    const double took = ms_since(began);
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_LT(took, 20.0);
    EXPECT_EQ(log.with("zyv_services::plugins plugin:shelf-py: open ahead pre-opened in ").size(),
              1u);
    EXPECT_EQ(pre_open_count(), 0u);

    pre_open(kShelfKey, "joined");
    began = Clock::now();
    auto joined = open_plugin_track(kShelfKey, "joined", 0);
    ASSERT_TRUE(joined);
    EXPECT_LT(ms_since(began), 1500.0);
    EXPECT_EQ(log.with("plugin:shelf-py: open joined joined a pre-open in ").size(), 1u);

    began = Clock::now();
    auto cold = open_plugin_track(kShelfKey, "cold", 0);
    ASSERT_TRUE(cold);
    EXPECT_GE(ms_since(began), 1000.0);
    EXPECT_EQ(log.with("plugin:shelf-py: open cold cold in ").size(), 1u);
    EXPECT_EQ(requests_of(kShelf, "source.open").size(), 3u);

    // A pre-open less than a minute old outlives a sweep.
    pre_open(kShelfKey, "kept");
    sweep_pre_opens();
    EXPECT_EQ(pre_open_count(), 1u);
    EXPECT_EQ(open_plugin_track("plugin:nope", "x", 0).error().message, "no plugin host");
}

TEST_F(PluginPlayback, ChaptersOfTheLastEightOpeningsAreRemembered) {
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(open_plugin_track(kShelfKey, "c" + std::to_string(i), 0));
    EXPECT_TRUE(plugin_chapters(kShelfKey, "c0")->empty());
    EXPECT_EQ(*plugin_chapters(kShelfKey, "c8"),
              (std::vector<ChapterMark>{{"Intro", 0.0}, {"c8", 0.5}}));
    // A reopen of a playing entry records nothing.
    ASSERT_TRUE(open_plugin_track(kShelfKey, "again", 1));
    EXPECT_TRUE(plugin_chapters(kShelfKey, "again")->empty());
    EXPECT_EQ(plugin_chapters(kShelfKey, "c1")->size(), 2u);
}

TEST_F(PluginPlayback, TheEnginePlaysAPluginTrackAndItsFlagsAreAskedAtTheEnd) {
    auto* player = rig().player;
    player->play_items({ItemKey{"t-play", kShelfKey, 0}}, 0);
    ASSERT_TRUE(
        wait_until([&] { return player->now_playing() && player->now_playing()->position > 0.2; }));
    EXPECT_EQ(player->now_playing()->item.path, "t-play");
    // The read that reaches the end asks for the item's flags (its plugin's
    // "tag" action depends on them).
    ASSERT_TRUE(wait_until([] { return flag_override(kShelfKey, "t-play").has_value(); }));
    EXPECT_EQ(flag_override(kShelfKey, "t-play"), std::vector<std::string>{"flagged"});
    player->stop();
}

TEST_F(PluginPlayback, AFlagsRequestWaitingOutItsDelayEndsAtShutdownWithoutAsking) {
    std::shared_ptr<zyv::plugins::PluginHost> host;
    read_registry([&](const Registry& map) {
        if (auto it = map.find(kShelfKey); it != map.end()) host = it->second->host;
    });
    ASSERT_TRUE(host);
    // The hour-long delay is cut short by the quit: a detached wait would
    // have outlived the program, a plain sleep would hold its shutdown.
    request_item_flags(kShelfKey, "t-wait", host, std::chrono::hours(1));
    EXPECT_GE(job_thread_count(), 1u);
    stop_and_join_jobs();
    EXPECT_EQ(job_thread_count(), 0u);
    EXPECT_FALSE(flag_override(kShelfKey, "t-wait").has_value());
}

}  // namespace
}  // namespace zyv::services::plugins
