// A window's cover binding: which track's art it holds, when its generation
// moves, the art fitted to 512, copies between windows, and the contexts and
// bindings of closed windows let go. Tracks are empty files in folders of a
// temporary directory, each with or without a cover image beside it.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "panel_api/panel/panel_context.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/player.h"
#include "viz/signals/signal_router.h"

namespace {

namespace fs = std::filesystem;
using namespace zyv::panel_api;
using zyv::services::NowPlaying;
using zyv::services::SourceKind;

class CoverBinding : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of our own making, so only it is removed afterwards.
        std::string made = (fs::temp_directory_path() / "zyv-cover-binding-XXXXXX").string();
        ASSERT_NE(::mkdtemp(made.data()), nullptr);
        root_ = made;
        track("wide", QSize(3000, 1000));
        track("small", QSize(400, 300));
        track("bare", std::nullopt);
    }
    void TearDown() override {
        if (root_.filename().string().starts_with("zyv-cover-binding-")) fs::remove_all(root_);
    }
    // An empty track file, with a cover.png of `art`'s size beside it.
    fs::path track(const std::string& name, std::optional<QSize> art) {
        const fs::path folder = root_ / name;
        fs::create_directories(folder);
        std::ofstream(folder / "track.flac").put('\0');
        if (art) {
            QImage image(*art, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(QString::fromStdString((folder / "cover.png").string()), "PNG");
        }
        return folder / "track.flac";
    }
    fs::path at(const std::string& name) const { return root_ / name / "track.flac"; }
    fs::path root_;
};

// Each step on one window: the track given, the generation afterwards and
// the art's size (empty for none). The same handle after an unchanged
// track shows the art was not decoded again.
TEST_F(CoverBinding, FollowsTheTrackAndMovesOnlyOnAChange) {
    constexpr WindowId window = 9001;
    struct Step {
        const char* what;
        std::optional<std::string> track;
        std::uint64_t generation;
        QSize size;
        bool same_art;
    } steps[] = {
        {"no track and no entry stores nothing", std::nullopt, 0, {}, false},
        {"wide art fits 512 on its larger side", "wide", 1, {512, 171}, false},
        {"the same track is not decoded again", "wide", 1, {512, 171}, true},
        {"the same track by another spelling", "wide//track.flac", 1, {512, 171}, true},
        {"small art keeps its size", "small", 2, {400, 300}, false},
        {"a track without art binds no image", "bare", 3, {}, false},
        {"and is not retried", "bare", 3, {}, false},
        {"a stream clears the binding", std::nullopt, 4, {}, false},
        {"and leaves it while it plays", std::nullopt, 4, {}, false},
        {"art again after a stream", "small", 5, {400, 300}, false},
    };
    std::shared_ptr<const QImage> last;
    for (const Step& step : steps) {
        std::optional<fs::path> path;
        if (step.track)
            path = *step.track == "wide//track.flac" ? root_ / "wide//track.flac" : at(*step.track);
        EXPECT_EQ(update_cover_binding(window, path), step.generation) << step.what;
        const auto art = cover_image_for_window(window);
        EXPECT_EQ(art ? art->size() : QSize(), step.size) << step.what;
        if (art) {
            EXPECT_EQ(art->format(), QImage::Format_RGBA8888) << step.what;
        }
        if (step.same_art) {
            EXPECT_EQ(art, last) << step.what;
        }
        last = art;
    }
    // A window without an audio context reports what it holds.
    EXPECT_EQ(shader_cover_image(window), 5u);
    prune_window_covers({});
}

// Which file a window binds while something plays.
TEST(CoverTrack, OnlyALocalTrackPlayingBindsItsFile) {
    struct Case {
        std::optional<SourceKind> playing;
        bool binds;
    } cases[] = {
        {std::nullopt, false},         {SourceKind::local, true},   {SourceKind::radio, false},
        {SourceKind::subsonic, false}, {SourceKind::plugin, false}, {SourceKind::unknown, false},
    };
    for (const Case& c : cases) {
        std::optional<NowPlaying> now;
        if (c.playing) {
            now.emplace();
            now->item.path = "/music/a/track.flac";
            now->source_kind = *c.playing;
        }
        const auto track = cover_track_of(now);
        EXPECT_EQ(track.has_value(), c.binds) << int(c.playing.value_or(SourceKind(99)));
        if (track) {
            EXPECT_EQ(*track, fs::path("/music/a/track.flac"));
        }
    }
}

TEST_F(CoverBinding, ACopyCarriesTheTrackAndArtOnce) {
    constexpr WindowId from = 9101, to = 9102, none = 9103, fresh = 9104;
    copy_cover_binding(none, to);
    EXPECT_EQ(shader_cover_image(to), 0u) << "a window without a binding copies nothing";

    update_cover_binding(from, at("small"));
    copy_cover_binding(from, to);
    EXPECT_EQ(shader_cover_image(to), 1u);
    EXPECT_EQ(cover_image_for_window(to), cover_image_for_window(from)) << "the art is shared";
    copy_cover_binding(from, to);
    EXPECT_EQ(shader_cover_image(to), 1u) << "the same track again changes nothing";
    EXPECT_EQ(update_cover_binding(to, at("small")), 1u) << "the copy holds the track's path";

    update_cover_binding(from, std::nullopt);
    copy_cover_binding(from, to);
    EXPECT_EQ(shader_cover_image(to), 2u) << "a cleared binding clears the copy";
    EXPECT_EQ(cover_image_for_window(to), nullptr);
    copy_cover_binding(from, fresh);
    EXPECT_EQ(shader_cover_image(fresh), 0u) << "no track to no entry is no change";
    prune_window_covers({});
}

// Windows registered with a context; the second is closed and a third
// registered, which forgets the closed one's context and binding.
TEST_F(CoverBinding, AClosedWindowsContextAndBindingGo) {
    zyv::services::PlayerEnv env;
    env.library_db = root_ / "library.db";
    zyv::services::Player player(std::move(env));
    PanelContext context;
    context.player = &player;
    context.signals = zyv::viz::signal_router_with_feed({}, player.analysis_feed());

    auto kept = std::make_unique<QQuickWindow>();
    auto closed = std::make_unique<QQuickWindow>();
    prune_panel_shader_state(kept.get(), context);
    prune_panel_shader_state(closed.get(), context);
    const WindowId kept_id = *zyv::panel_kit::window_id(kept.get());
    const WindowId closed_id = *zyv::panel_kit::window_id(closed.get());
    const auto audio = window_audio_context(closed_id);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->player, &player);
    EXPECT_EQ(audio->router, context.signals);
    EXPECT_EQ(window_player(kept_id), &player);
    update_cover_binding(closed_id, at("small"));
    EXPECT_EQ(update_cover_binding(kept_id, at("small")), 1u);

    // Nothing plays, so a window with its player drops the cover it held.
    EXPECT_EQ(shader_cover_image(kept_id), 2u);
    EXPECT_EQ(cover_image_for_window(kept_id), nullptr);

    closed.reset();
    auto later = std::make_unique<QQuickWindow>();
    prune_panel_shader_state(later.get(), context);
    EXPECT_FALSE(window_audio_context(closed_id));
    EXPECT_EQ(cover_image_for_window(closed_id), nullptr);
    EXPECT_EQ(shader_cover_image(closed_id), 0u) << "the binding went with its window";
    EXPECT_TRUE(window_audio_context(kept_id));

    // A context whose player has gone counts as none and goes at the next prune.
    PanelContext orphan = context;
    {
        zyv::services::PlayerEnv gone_env;
        gone_env.library_db = root_ / "gone.db";
        zyv::services::Player gone(std::move(gone_env));
        orphan.player = &gone;
        prune_panel_shader_state(later.get(), orphan);
        EXPECT_EQ(window_player(*zyv::panel_kit::window_id(later.get())), &gone);
    }
    EXPECT_EQ(window_player(*zyv::panel_kit::window_id(later.get())), nullptr);
    prune_window_contexts({kept_id, *zyv::panel_kit::window_id(later.get())});
    EXPECT_TRUE(window_audio_context(kept_id));
    prune_window_contexts({});
    EXPECT_FALSE(window_audio_context(kept_id)) << "an empty set lets every context go";
}

}  // namespace
