// The application's lyrics watch: the panels it registers hear the reload
// broadcast and the lyrics windows' notices, and panels that closed drop
// out of the list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "app/lyrics/lyrics_target.h"
#include "app/lyrics/lyrics_watch.h"
#include "app/settings_window/providers_page.h"
#include "dock/kinds/panel_kinds.h"
#include "library/lyrics/lrc.h"
#include "net/providers/switches.h"
#include "panel_api/panel_api_support.h"
#include "panels/lyrics/lyrics_panel.h"

namespace zyv::lyrics {
namespace {

using panels::lyrics::LyricsPanel;

// Fixture that builds panels on scripted dependencies. Their work is queued in `jobs` and runs
// only in settle(), and their lyrics come from `store`, so a test decides both when a load happens
// and what it finds.
class LyricsWatch : public ::testing::Test {
protected:
    void SetUp() override {
        panel_api::testing::gui_app();
        install_lyrics_listeners(watched_panel_listeners());
    }
    // The listeners are process-wide, so an empty set replaces them and later tests do not notify
    // panels through them.
    void TearDown() override { install_lyrics_listeners({}); }

    std::shared_ptr<LyricsPanel> make(
        const std::string& playing, std::function<bool()> lrclib = [] { return false; }) {
        return watched(deps(playing, std::move(lrclib)));
    }
    panels::lyrics::LyricsDeps deps(
        const std::string& playing, std::function<bool()> lrclib = [] { return false; }) {
        panels::lyrics::LyricsDeps d;
        // Queuing the job instead of starting it keeps everything on the test's thread. The lambda
        // holds `this`, which is fine as long as panels are locals of the test body and go before
        // the fixture.
        d.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        d.now = [] { return 0.0; };
        // Only the key's text is looked up, not its kind. A text that is not in `store` leaves
        // `out.lyrics` unset, which the panel shows as its "empty" face.
        d.load = [this](const library::LyricsKey& key) {
            panels::lyrics::LoadedLyrics out;
            if (auto it = store.find(key.text); it != store.end()) {
                library::SavedLyrics s;
                s.raw = it->second;
                s.parsed = library::parse_lyrics(it->second);
                out.lyrics = s;
            }
            return out;
        };
        d.is_marked = [](const library::LyricsKey&) { return false; };
        d.lrclib_enabled = std::move(lrclib);
        // The path alone makes the key here, so tests built with make() can use the file path for
        // both `store` and the notices.
        d.target = [](const library::TrackLocation& at, const std::optional<services::LiveTitle>&) {
            services::LyricsRequest r;
            r.identity = {library::LyricsKeyKind::File, at.path};
            return std::optional<services::LyricsRequest>(r);
        };
        d.now_playing = [playing]() -> std::optional<services::NowPlaying> {
            services::NowPlaying n;
            n.item = {playing, "local", 0};
            return n;
        };
        return d;
    }
    // A panel that keys what plays as the application's panels do.
    std::shared_ptr<LyricsPanel> playing(services::ItemKey item,
                                         std::optional<services::LiveTitle> live) {
        // Starts from the common dependencies, so `jobs` and `store` stay shared, then replaces
        // what decides the track and its key. The empty path given here is never used, because
        // now_playing is replaced below.
        auto d = deps("");
        // Here the key comes from services::lyrics_request, so source, sub and live title all
        // count. `at.source` is dereferenced and must not be null.
        d.target = [](const library::TrackLocation& at,
                      const std::optional<services::LiveTitle>& title) {
            return services::lyrics_request(
                services::ItemKey{at.path, *at.source, at.sub}, title, {},
                [](std::string_view) { return std::optional<std::string>(); });
        };
        d.now_playing = [item, live]() -> std::optional<services::NowPlaying> {
            services::NowPlaying n;
            n.item = item;
            // The flag is derived from the title, so now_playing and live_tags cannot disagree on
            // whether this is a live stream.
            n.live = live.has_value();
            n.position = 12.5;
            return n;
        };
        d.tags_revision = [] { return std::optional<std::uint64_t>(1); };
        d.live_tags = [live] { return live; };
        return watched(std::move(d));
    }
    std::shared_ptr<LyricsPanel> watched(panels::lyrics::LyricsDeps d) {
        auto p = std::make_shared<LyricsPanel>(*dock::find_panel_kind("lyrics"),
                                               panel_api::PanelContext{},
                                               panels::lyrics::LyricsConfig{}, std::move(d));
        // The watch gets a QPointer, which does not own the panel and turns null when it is
        // destroyed. The returned shared_ptr therefore decides how long the panel lives.
        watch_lyrics_panel(QPointer<QObject>(p.get()), 0);
        return p;
    }
    void settle() {
        // A job can post events and an event can queue another job, so one pass may not be enough.
        // Three rounds cover a load whose result comes back through the event loop.
        for (int i = 0; i < 3; ++i) {
            while (!jobs.empty()) {
                // The job is taken off the queue before it runs, so anything it queues lands
                // behind it and is picked up by the same inner loop.
                auto job = std::move(jobs.front());
                jobs.pop_front();
                job();
            }
            QCoreApplication::processEvents();
        }
    }
    std::deque<std::function<void()>> jobs;
    std::map<std::string, std::string> store;
};

TEST_F(LyricsWatch, BroadcastsAndNoticesReachTheWatchedPanels) {
    // The count covers the whole process, so the test compares against this starting value and not
    // against zero.
    const std::size_t before = watched_lyrics_panels();
    auto a = make("/m/a.flac");
    auto b = make("/m/b.flac");
    watch_lyrics_panel(QPointer<QObject>(a.get()), 0);  // once only
    QObject not_a_panel;
    watch_lyrics_panel(QPointer<QObject>(&not_a_panel), 0);
    // Four registrations have been made by now, two inside make() and two here. The repeated panel
    // and the plain QObject add nothing, which leaves two.
    EXPECT_EQ(watched_lyrics_panels(), before + 2);
    settle();
    EXPECT_EQ(a->face().toStdString(), "empty");

    // A save in a lyrics window reloads the panels of that track only.
    store["/m/a.flac"] = "saved words";
    // Both tracks now have words but only the first is announced, so the second panel staying
    // "empty" shows that the notice was matched by key.
    store["/m/b.flac"] = "other words";
    announce_lyrics_changed({library::LyricsKeyKind::File, "/m/a.flac"});
    settle();
    EXPECT_EQ(a->face().toStdString(), "plain");
    EXPECT_EQ(b->face().toStdString(), "empty");
    // The framework's broadcast reloads every panel.
    reload_watched_lyrics();
    settle();
    EXPECT_EQ(b->face().toStdString(), "plain");

    // The editor's preview shows in the panel of its track, and ends.
    announce_lyrics_preview({library::LyricsKeyKind::File, "/m/b.flac"},
                            std::string("[00:01.00]typed"));
    // There is no settle() before this check: the preview has to reach the panel during the call,
    // without a load.
    EXPECT_EQ(b->face().toStdString(), "synced");
    EXPECT_EQ(a->face().toStdString(), "plain");
    announce_lyrics_preview({library::LyricsKeyKind::File, "/m/b.flac"}, std::nullopt);
    // The stored words come back at once when the preview ends, again with no job run.
    EXPECT_EQ(b->face().toStdString(), "plain");

    // This was the only shared_ptr the test held to the panel, so the reset destroys it.
    b.reset();
    EXPECT_EQ(watched_lyrics_panels(), before + 1) << "a closed panel drops out";
}

// Lyrics the matcher or the editor saves for a track of another source are
// saved under the key the panel reads that track by, and its reload notice
// reaches the panel; the editor stamps the time that track plays at.
TEST_F(LyricsWatch, LyricsSavedForASourceTrackShowInItsPanel) {
    // A sub of 0 is left out of the key and 2 is appended as "#2". The live title gives a
    // lowercased artist and title joined by \x01. That escape ends there because 's' is not a hex
    // digit; a title starting with a digit or a to f would need the literal split.
    const struct {
        std::string source, path;
        std::uint16_t sub;
        std::optional<services::LiveTitle> live;
        std::string key;
    } cases[] = {
        {"plugin:tunes", "t-9", 0, {}, "track:plugin:tunes|t-9"},
        {"subsonic:home", "s-1", 2, {}, "track:subsonic:home|s-1#2"},
        {"radio", "http://127.0.0.1:8790/live", 0, services::LiveTitle{"Band", "Song"},
         "song:band\x01song"},
    };
    for (const auto& c : cases) {
        auto panel = playing({c.path, c.source, c.sub}, c.live);
        settle();
        ASSERT_EQ(panel->face().toStdString(), "empty") << c.source;
        // TrackLocation takes the source before the path, while the ItemKey passed to playing()
        // takes the path first.
        const auto target = lyrics_target_of(nullptr,
                                             panel_api::LyricsTarget(library::TrackLocation{
                                                 library::source_name(c.source), c.path, c.sub}),
                                             c.live);
        EXPECT_EQ(target.key.kind, library::LyricsKeyKind::Text) << c.source;
        EXPECT_EQ(target.key.text, c.key) << c.source;
        // The words are stored under the key from lyrics_target_of, while the panel looks them up
        // under the one from lyrics_request. The "plain" face below appears only if the two agree.
        store[target.key.text] = "saved for " + c.source;
        announce_lyrics_changed(target.key);
        settle();
        EXPECT_EQ(panel->face().toStdString(), "plain") << c.source;
        EXPECT_EQ(panel->plain_lines().value(0).toStdString(), "saved for " + c.source);

        services::NowPlaying now;
        now.item = {c.path, c.source, c.sub};
        now.position = 12.5;
        // The live title has to be passed as well, since the key of the third case holds no path
        // or source to compare with.
        EXPECT_EQ(edited_track_position(target.key, now, c.live), 12.5) << c.source;
    }
}

// The LRCLIB switch of the providers page takes Search Online off the
// empty face of every open lyrics panel at once, and puts it back.
TEST_F(LyricsWatch, TheLrclibSwitchRedrawsTheEmptyFaces) {
    // The switch is process-wide, so the test sets its own starting point before the panel is
    // drawn.
    net::set_lrclib_enabled(true);
    // The panel is given a function and not a value, so it can ask for the switch again when it
    // redraws.
    auto a = make("/m/a.flac", [] { return net::lrclib_enabled(); });
    settle();
    ASSERT_EQ(a->face().toStdString(), "empty");
    ASSERT_TRUE(a->button_shown());
    settings_window::SettingsWindow w(panel_api::PanelContext{}, {});
    using S = settings_window::ProviderSwitch;
    settings_window::set_provider(w, S::Lrclib, false);
    // Neither switch change is followed by settle(), so the redraw has to happen inside
    // set_provider().
    EXPECT_FALSE(a->button_shown());
    settings_window::set_provider(w, S::Lrclib, true);
    EXPECT_TRUE(a->button_shown());
}

}  // namespace
}  // namespace zyv::lyrics
